// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/PupilResultsWindow.h"
#include "core/results/ResultsFiles.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/Look.h"
#include "core/platform/Messages.h"
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The text box's height, counted in lines.
constexpr int kVisibleLines = 14;
} // namespace

PupilResultsWindow::PupilResultsWindow(Classroom &classroom, Navigator &navigator,
                                       Messages &messages)
    : ResultsScreen(classroom, navigator, messages)
{
    setObjectName(QStringLiteral("frmLecRésElCh"));
    setWindowTitle(QStringLiteral("Résultats de l'élève choisi"));
    Look::background(this, QColor(128, 255, 128));

    m_resultats = new QPlainTextEdit(this);
    m_resultats->setObjectName(QStringLiteral("txtRésultats"));
    m_resultats->setFont(Look::courier(10));
    m_resultats->setReadOnly(true);
    m_resultats->setAccessibleName(QStringLiteral("Résultats de l'élève"));
    m_resultats->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics fm(m_resultats->font());
    // The inset adds the frame to the document margin, so headings placed with it line up with the
    // text.
    const int inset = m_resultats->frameWidth()
                      + static_cast<int>(m_resultats->document()->documentMargin());
    m_resultats->setGeometry(12, 40, recordsWidth(m_resultats, inset),
                             fm.lineSpacing() * kVisibleLines + 2 * inset);

    heading("lblNiveau", QStringLiteral("Niveau "), m_resultats, inset, 1);
    heading("lblScore", QStringLiteral("Score sur 100"), m_resultats, inset, 8);
    heading("lblDate", QStringLiteral("Date"), m_resultats, inset, 28);
    heading("lblCritère", QStringLiteral("Critère"), m_resultats, inset, 50);

    auto *closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    closeButton->setObjectName(QStringLiteral("cmdFermer"));
    closeButton->setDefault(true);
    const int width = m_resultats->width() + 24;
    // The button is centred: in a window 500 wide, it sits at x (500 − 110) / 2 = 195.
    closeButton->setGeometry((width - 110) / 2, m_resultats->geometry().bottom() + 12, 110, 34);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    resize(width, closeButton->geometry().bottom() + 12);
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    load();
}

// The title names the current pupil and class. The file's text is shown even when a problem is
// reported; the message follows it.
void PupilResultsWindow::load()
{
    m_navigator.holdMainWindow(this);
    const QString pupil = m_classroom.pupilName();
    setWindowTitle(QStringLiteral("Résultats de ") + pupil + QStringLiteral("     ")
                   + m_classroom.className());
    m_resultats->clear();
    QString problem;
    m_resultats->setPlainText(ResultsFiles::pupilText(pupil, &problem));
    if (!problem.isEmpty())
        m_messages.error(this, problem);
}
