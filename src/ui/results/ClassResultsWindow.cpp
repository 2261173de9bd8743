// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/ClassResultsWindow.h"
#include "core/results/ResultsFiles.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/Look.h"
#include "core/platform/Messages.h"
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The list's height, counted in text lines.
constexpr int kVisibleLines = 18;
} // namespace

ClassResultsWindow::ClassResultsWindow(Classroom &classroom, Navigator &navigator,
                                       Messages &messages)
    : ResultsScreen(classroom, navigator, messages)
{
    setObjectName(QStringLiteral("frmLectRésultElèves"));
    setWindowTitle(QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
    Look::background(this, QColor(0, 192, 0));

    // Widgets are placed by hand: the prompt at (12, 16), the level field just to its right, the
    // buttons after it, and the list below at y 82.
    auto *prompt = new QLabel(QStringLiteral("Tapez le niveau (Ex : 4) :"), this);
    prompt->setObjectName(QStringLiteral("lblNiveau"));
    Look::paint(prompt, Qt::black, QColor(255, 255, 192));
    prompt->setContentsMargins(4, 2, 4, 2);
    prompt->adjustSize();
    prompt->move(12, 16);

    m_levelField = new QLineEdit(this);
    m_levelField->setObjectName(QStringLiteral("txtNiveau"));
    m_levelField->setGeometry(prompt->geometry().right() + 8, 12, 50, 30);
    m_levelField->setAccessibleName(QStringLiteral("Niveau"));

    // Each button is 96 by 34 at y 10. Passing x 104 apart leaves 8 pixels between neighbours.
    const auto button = [this](const char *name, const QString &text, int x) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(x, 10, 96, 34);
        return b;
    };
    // With the field's right edge at 300, for example, Afficher sits at x 320, Effacer at 424 and
    // Fermer at 528.
    const int buttonsX = m_levelField->geometry().right() + 20;
    QPushButton *showButton = button("cmdAfficher", QStringLiteral("&Afficher"), buttonsX);
    showButton->setToolTip(QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
    showButton->setDefault(true);
    connect(showButton, &QPushButton::clicked, this, &ClassResultsWindow::showResults);
    QPushButton *clearButton = button("cmdEffacer", QStringLiteral("&Effacer"), buttonsX + 104);
    QPushButton *closeButton = button("cmdFermer", QStringLiteral("&Fermer"), buttonsX + 208);
    closeButton->setToolTip(QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_resultsList = new QListWidget(this);
    m_resultsList->setObjectName(QStringLiteral("lstRésultElèves"));
    m_resultsList->setFont(Look::courier(10));
    m_resultsList->setAccessibleName(QStringLiteral("Résultats de tous les élèves"));
    // Every row has the height of one line: the list need not measure a
    // class of 100,000 records before it shows.
    m_resultsList->setUniformItemSizes(true);
    // Effacer empties the list at once, with no question asked.
    connect(clearButton, &QPushButton::clicked, m_resultsList, &QListWidget::clear);
    const QFontMetrics fm(m_resultsList->font());
    // Items are drawn a few pixels inside the frame.
    const int inset = m_resultsList->frameWidth() + 3;
    // The list starts at x 12, so a width of Fermer's right edge minus 12 makes it end level with
    // Fermer. It is widened if recordsWidth asks for more.
    const int listWidth = std::max(recordsWidth(m_resultsList, inset), closeButton->geometry().right() - 12);
    m_resultsList->setGeometry(12, 82, listWidth, fm.height() * kVisibleLines + 2 * inset);

    heading("Label1", QStringLiteral("Niveau"), m_resultsList, inset, 1);
    heading("lblScore", QStringLiteral("Score"), m_resultsList, inset, 12);
    heading("lblDate", QStringLiteral("Date"), m_resultsList, inset, 28);
    heading("lblCritère", QStringLiteral("Critère"), m_resultsList, inset, 50);

    // Focus starts in the level field and Afficher is the default button, so the teacher can type
    // a level and press Enter.
    setTabOrder(m_levelField, showButton);
    setTabOrder(showButton, clearButton);
    setTabOrder(clearButton, closeButton);
    m_levelField->setFocus();

    // The window leaves 12 pixels on each side of the list and 13 below it.
    resize(listWidth + 24, m_resultsList->geometry().bottom() + 13);
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    load();
}

// Reports the opening to the classroom's menu state and holds the main window while this window is
// open.
void ClassResultsWindow::load()
{
    m_classroom.menuEvent(&MenuState::allResultsOpened);
    m_navigator.holdMainWindow(this);
}

// Problems are gathered while the blocks load and shown together in one message afterwards, one
// per line. Blocks that did load still appear.
void ClassResultsWindow::showResults()
{
    // Each click adds a whole new set of blocks after what the list holds.
    QStringList problems;
    m_resultsList->addItems(
        ResultsFiles::levelBlocks(m_classroom.className(), m_levelField->text(), &problems));
    if (!problems.isEmpty())
        m_messages.error(this, problems.join(u'\n'));
}
