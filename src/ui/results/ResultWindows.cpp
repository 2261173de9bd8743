// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/ResultWindows.h"
#include "ui/widgets/BringForward.h"
#include "ui/results/ClassResultsWindow.h"
#include "ui/results/PupilResultsWindow.h"
#include "ui/results/WordsToReviewWindow.h"
#include "core/results/ResultsDeletion.h"
#include "core/classroom/Classroom.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Clock.h"
#include "ui/widgets/Navigator.h"
#include "core/platform/Messages.h"
#include "core/platform/Services.h"

namespace {
// Title shared by both deletion confirmations.
const QString kConfirmation = QStringLiteral("Confirmation");

// QPointer clears itself when the window it watches is destroyed. A destroyed window is therefore
// built anew, while a live one is only shown again and brought forward.
template <typename Window>
void open(QPointer<Window> &window, Classroom &classroom, Navigator &navigator,
          Messages &messages)
{
    if (!window)
        window = new Window(classroom, navigator, messages);
    window->show();
    bringForward(window);
}
} // namespace

ResultWindows::ResultWindows(Classroom &classroom, const Services &services, Navigator &navigator)
    : m_classroom(classroom),
      m_services(services),
      m_messages(*services.messages),
      m_clock(*services.clock),
      m_navigator(navigator)
{
}

// Deleting through data() on a cleared QPointer deletes a null pointer, which does nothing, so
// windows already destroyed are skipped.
ResultWindows::~ResultWindows()
{
    delete m_pupilResults.data();
    delete m_classResults.data();
}

void ResultWindows::openPupilResults()
{
    open(m_pupilResults, m_classroom, m_navigator, m_messages);
}

void ResultWindows::openClassResults()
{
    open(m_classResults, m_classroom, m_navigator, m_messages);
}

void ResultWindows::openWordsToReview()
{
    const QString pupil = m_classroom.pupilName();
    const QString className = m_classroom.className();
    // The key joins both names with a newline, so pupil "Léa" in class "CE1" gives "Léa\nCE1", and
    // each pupil and class pair has its own window. The factory builds from the names read just
    // above.
    m_wordsToReview.open<WordsToReviewWindow>(pupil + u'\n' + className, [&] {
        return new WordsToReviewWindow(m_services, pupil, className);
    });
}

void ResultWindows::lockBeforeDeletion()
{
    // The items are locked whatever the answer to the confirmation.
    m_classroom.menuEvent(&MenuState::deletionChosen);
}

void ResultWindows::reportFailures(const QStringList &failed)
{
    // The files that stayed as they were; nothing else is said on success.
    if (failed.isEmpty())
        return;
    m_messages.error(
        m_navigator.mainWindow(),
        QStringLiteral("Les résultats n'ont pas pu être entièrement effacés : ces fichiers n'ont pas "
                       "pu être modifiés ou supprimés :\n")
            + failed.join(u'\n'));
}

void ResultWindows::deletePupilResults()
{
    lockBeforeDeletion();
    QWidget *main = m_navigator.mainWindow();
    const QString pupil = m_classroom.pupilName();
    if (!m_messages.confirm(
            main, kConfirmation,
            QStringLiteral("Voulez-vous réellement effacer les résultats de ") + pupil
                + QStringLiteral(" ?")))
        return;
    // The deletion is stamped with the clock's present time. The class name is cleared only when
    // the deletion removed the class itself.
    const auto outcome = ResultsDeletion::deletePupil(pupil, m_classroom.className(), m_clock.now());
    if (outcome.classRemoved)
        m_classroom.setClassName(QString());
    // After a confirmed deletion the pupil is always cleared before the menu is told the deletion
    // is done.
    m_classroom.setPupilName(QString());
    m_classroom.menuEvent(&MenuState::deletionDone);
    // Files that could not be changed are listed first; any further problem comes in a separate
    // error box.
    reportFailures(outcome.failed);
    if (!outcome.problem.isEmpty())
        m_messages.error(main, outcome.problem);
}

void ResultWindows::deleteClassResults()
{
    lockBeforeDeletion();
    QWidget *main = m_navigator.mainWindow();
    Messages &messages = m_messages;
    const QString className = m_classroom.className();
    // Without a class there is nothing to delete: the teacher is told and nothing is asked.
    if (className.isEmpty()) {
        messages.error(main, NameRules::noClassMessage());
        return;
    }
    if (!messages.confirm(main, kConfirmation,
                          QStringLiteral("Voulez-vous réellement effacer les résultats de tous les "
                                         "élèves de cette classe ?")))
        return;
    // The pupil is cleared before the class deletion runs, whatever its outcome.
    m_classroom.setPupilName(QString());
    const auto outcome = ResultsDeletion::deleteClass(className, m_clock.now());
    // Unlike the pupil deletion, the menu is told the deletion is done only when the class itself
    // was removed.
    if (outcome.classRemoved) {
        m_classroom.setClassName(QString());
        m_classroom.menuEvent(&MenuState::deletionDone);
    }
    reportFailures(outcome.failed);
    if (!outcome.problem.isEmpty())
        messages.error(main, outcome.problem);
}
