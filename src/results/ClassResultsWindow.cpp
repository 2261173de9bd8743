// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ClassResultsWindow.h"
#include "data/ResultsFiles.h"
#include "core/Classroom.h"
#include "widgets/Navigator.h"
#include "widgets/Look.h"
#include "platform/Messages.h"
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The list's height, counted in lines of its monospace font.
constexpr int kVisibleLines = 18;
} // namespace

ClassResultsWindow::ClassResultsWindow(Classroom &classroom, Navigator &navigator,
                                       Messages &messages)
    : ResultsScreen(classroom, navigator, messages)
{
    setObjectName(QStringLiteral("frmLectRésultElèves"));
    setWindowTitle(QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
    Look::background(this, QColor(0, 192, 0));

    auto *prompt = new QLabel(QStringLiteral("Tapez le niveau (Ex : 4) :"), this);
    prompt->setObjectName(QStringLiteral("lblNiveau"));
    Look::paint(prompt, Qt::black, QColor(255, 255, 192));
    prompt->setContentsMargins(4, 2, 4, 2);
    // The label is sized to its text before it is placed, because its right edge positions the
    // line edit.
    prompt->adjustSize();
    prompt->move(12, 16);

    m_niveau = new QLineEdit(this);
    m_niveau->setObjectName(QStringLiteral("txtNiveau"));
    m_niveau->setGeometry(prompt->geometry().right() + 8, 12, 50, 30);
    m_niveau->setAccessibleName(QStringLiteral("Niveau"));

    // The buttons are 96 wide and 104 apart, leaving gaps of 8 pixels. For example, with the line
    // edit ending at x = 250, the buttons start at 270, 374 and 478.
    const auto button = [this](const char *name, const QString &text, int x) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(x, 10, 96, 34);
        return b;
    };
    const int buttonsX = m_niveau->geometry().right() + 20;
    QPushButton *afficherButton = button("cmdAfficher", QStringLiteral("&Afficher"), buttonsX);
    afficherButton->setToolTip(QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
    // As the default button, Afficher is triggered by Enter in the level field.
    afficherButton->setDefault(true);
    connect(afficherButton, &QPushButton::clicked, this, &ClassResultsWindow::afficher);
    QPushButton *effacer = button("cmdEffacer", QStringLiteral("&Effacer"), buttonsX + 104);
    QPushButton *fermer = button("cmdFermer", QStringLiteral("&Fermer"), buttonsX + 208);
    fermer->setToolTip(QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("lstRésultElèves"));
    m_liste->setFont(Look::courier(10));
    m_liste->setAccessibleName(QStringLiteral("Résultats de tous les élèves"));
    // Every row has the height of one line: the list need not measure a
    // class of 100,000 records before it shows.
    m_liste->setUniformItemSizes(true);
    // Effacer empties only the list; the typed level stays.
    connect(effacer, &QPushButton::clicked, m_liste, &QListWidget::clear);
    const QFontMetrics fm(m_liste->font());
    // Items are drawn a few pixels inside the frame.
    const int inset = m_liste->frameWidth() + 3;
    // The list is at least wide enough for a record line, and at least wide enough to reach under
    // Fermer's right edge. For example, if Fermer ends at x = 573, the width is 561 and the list
    // spans x 12 to 572.
    const int listWidth = std::max(recordsWidth(m_liste, inset), fermer->geometry().right() - 12);
    // 18 lines of text plus the inset above and below.
    m_liste->setGeometry(12, 82, listWidth, fm.height() * kVisibleLines + 2 * inset);

    heading("Label1", QStringLiteral("Niveau"), m_liste, inset, 1);
    heading("lblScore", QStringLiteral("Score"), m_liste, inset, 12);
    heading("lblDate", QStringLiteral("Date"), m_liste, inset, 28);
    heading("lblCritère", QStringLiteral("Critère"), m_liste, inset, 50);

    setTabOrder(m_niveau, afficherButton);
    setTabOrder(afficherButton, effacer);
    setTabOrder(effacer, fermer);
    m_niveau->setFocus();

    // The window keeps a 12-pixel margin on each side of the list, and 13 pixels under it.
    resize(listWidth + 24, m_liste->geometry().bottom() + 13);
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    // Called last, once every widget exists.
    load();
}

void ClassResultsWindow::load()
{
    m_classroom.allResultsOpened();
    m_navigator.holdMainWindow(this);
}

void ClassResultsWindow::afficher()
{
    // Each click adds a whole new set of blocks after what the list holds.
    QStringList problems;
    m_liste->addItems(
        ResultsFiles::levelBlocks(m_classroom.className(), m_niveau->text(), &problems));
    if (!problems.isEmpty())
        m_messages.error(this, problems.join(u'\n'));
}
