// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Program.h"
#include "ui/widgets/BringForward.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/HelpWindow.h"
#include "core/classroom/TeacherTimeout.h"
#include "ui/shell/FolderCheck.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Teacher.h"
#include "ui/editor/Editors.h"
#include "ui/exercise/EndScreens.h"
#include "ui/exercise/LessonDialog.h"
#include "ui/exercise/LessonScreen.h"
#include "ui/exercise/ExerciseScreen.h"
#include "core/levels/LevelTable.h"
#include "core/share/LockedEdits.h"
#include "core/platform/Messages.h"
#include "ui/progress/ProgressViews.h"
#include "ui/pupils/Pupils.h"
#include "ui/results/Reports.h"
#include "ui/results/ResultWindows.h"
#include "core/platform/SoundPlayer.h"
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/ScreenBound.h"
#include "ui/widgets/WindowKeeper.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <functional>

Program::Program(const Services &services, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_teacherTimeout(std::make_unique<TeacherTimeout>(m_classroom, *m_services.tickers)),
      m_pupils(std::make_unique<Pupils>(m_classroom, m_services, *this)),
      m_resultWindows(std::make_unique<ResultWindows>(m_classroom, m_services, *this)),
      m_progress(std::make_unique<ProgressViews>(m_classroom, m_services, *this)),
      m_reports(std::make_unique<Reports>(m_classroom, m_services, *this)),
      m_teacher(std::make_unique<Teacher>(m_classroom, *m_services.messages, m_services.passwords, *this)),
      m_editors(std::make_unique<Editors>(m_classroom, m_services)),
      m_endScreens(std::make_unique<EndScreens>(m_services, m_classroom))
{
    // Every window opened above a full-screen one is kept in front of it,
    // and F1 opens the guide from any window.
    qApp->installEventFilter(this);
    // No window grows past its screen.
    qApp->installEventFilter(new ScreenBound(this));
    // The sound libraries load while the pupil works towards the first end
    // screen.
    connect(&m_classroom, &Classroom::soundsOnChanged, this, [this](bool on) {
        if (SoundPlayer *player = m_services.sounds; on && player)
            player->prepare();
    });
    // A change another computer left unfinished, finished or undone when
    // this one took the lock: the teacher hears of it above whatever window
    // saved.
    // Shown once the windows have read the lists again (the start reads
    // the default pupil anew): the names behind the message are the new ones.
    LockedEdits::setRecoveryReporter([this](const QString &message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                QWidget *parent = QApplication::activeWindow();
                m_services.messages->notice(parent ? parent : m_main.get(),
                                            QStringLiteral("Clignomot"), message);
            },
            Qt::QueuedConnection);
    });
}

Program::~Program()
{
    m_closing = true; // the windows going now release nothing
    LockedEdits::setRecoveryReporter({});
    qApp->removeEventFilter(this);
    // The main window's close asked about the editors' changes already.
    m_editors.reset();
    closeAll();
    for (auto &screen : m_screens)
        delete screen.data();
    delete m_about.data();
    delete m_help.data();
}

void Program::start()
{
    m_main = std::make_unique<MainWindow>(m_classroom, *m_services.messages, *m_services.tickers,
                                          m_services.passwords);
    connect(m_main.get(), &MainWindow::levelAsked, this, &Program::openExercise);
    connect(m_main.get(), &MainWindow::editorAsked, this,
            [this](int level) { m_editors->openEditor(level); });
    connect(m_main.get(), &MainWindow::classDialogAsked, this,
            [this] { m_pupils->openClassDialog(); });
    connect(m_main.get(), &MainWindow::pupilDialogAsked, this, &Program::openPupilDialog);
    connect(m_main.get(), &MainWindow::closeAsked, this,
            [this](bool *kept) { *kept = !m_closing && m_editors && !m_editors->closeAll(); });
    connect(m_main.get(), &MainWindow::closing, this, &Program::closeAll);
    connect(m_main.get(), &MainWindow::commandChosen, this, &Program::run);
    m_main->load();
    if (!FullScreenWindow::fills(m_main.get()))
        Look::centre(m_main.get());
    m_main->show();
    m_main->tellStartProblems();
    // The share mounted while the teacher waited: the default pupil and the
    // folder's settings are read again, from it.
    if (FolderCheck::atStart(m_main.get(), *m_services.messages, m_services.passwords))
        m_main->load();
    FolderCheck::announceReadOnly(m_main.get(), *m_services.messages);
}

void Program::run(MenuTable::Command command, bool checked)
{
    using C = MenuTable::Command;
    switch (command) {
    case C::Sounds:
        m_classroom.setSoundsOn(checked);
        break;
    case C::ChangeWords: // a submenu: each of its levels asks for its editor
        break;
    case C::Quit:
        m_main->close();
        break;
    case C::ChooseClass:
        m_main->chooseClass();
        break;
    case C::ChoosePupil:
        m_main->choosePupil();
        break;
    case C::PupilResults:
        m_resultWindows->openPupilResults();
        break;
    case C::PupilProgress:
        m_progress->openPupilProgress();
        break;
    case C::PrintPupilResults:
        m_reports->printPupilReport();
        break;
    case C::ClassResults:
        m_resultWindows->openClassResults();
        break;
    case C::PrintClassResults:
        m_reports->printLevelReport();
        break;
    case C::DeletePupilResults:
        m_resultWindows->deletePupilResults();
        break;
    case C::DeleteClassResults:
        m_resultWindows->deleteClassResults();
        break;
    case C::ManageLists:
        m_pupils->openListsWindow();
        break;
    case C::ClassTable:
        m_progress->openClassTable();
        break;
    case C::ExportResults:
        m_progress->exportClass();
        break;
    case C::WordsToReview:
        m_resultWindows->openWordsToReview();
        break;
    case C::SetDefaultPupil:
        m_main->setDefaultPupil();
        break;
    case C::RemoveDefaultPupil:
        m_main->removeDefaultPupil();
        break;
    case C::FlashDurations:
        m_pupils->openDurationsDialog();
        break;
    case C::ReadingAids:
        m_pupils->openReadingAidsDialog();
        break;
    case C::Lesson:
        openLessonDialog();
        break;
    case C::AnnounceFlash:
        m_main->setAnnounceFlash(checked);
        break;
    case C::FullScreen:
        m_main->setFullScreenOption(checked);
        break;
    case C::PupilMode:
        m_main->togglePupilMode();
        break;
    case C::EnterPassword:
        m_teacher->openPasswordDialog();
        break;
    case C::ChangePassword:
        m_teacher->changePassword();
        break;
    case C::Lock:
        m_classroom.menuEvent(&MenuState::lock);
        break;
    case C::Help:
        openHelp(m_main.get());
        break;
    case C::About:
        openAbout();
        break;
    }
}

void Program::openLessonDialog()
{
    for (QWidget *open : {static_cast<QWidget *>(m_lessonDialog.data()), static_cast<QWidget *>(m_lesson.data())})
        if (open && open->isVisible()) {
            bringForward(open);
            return;
        }
    m_lessonDialog = new LessonDialog(m_main.get());
    m_lessonDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_lessonDialog, &QDialog::accepted, this, [this, dialog = m_lessonDialog.data()] {
        m_lesson = new LessonScreen(Levels::level(dialog->level()), dialog->speed(), m_services,
                                    m_classroom);
        m_lesson->open();
    });
    m_lessonDialog->show();
    bringForward(m_lessonDialog);
}

LessonScreen *Program::lessonScreen() const
{
    return m_lesson;
}

ExerciseScreen *Program::exerciseScreen(int level) const
{
    return m_screens.at(static_cast<size_t>(level - 1));
}

void Program::openExercise(int level)
{
    auto &slot = m_screens.at(static_cast<size_t>(level - 1));
    if (!slot) {
        slot = new ExerciseScreen(Levels::level(level), m_services, m_classroom, *this);
        TrialEngine &engine = slot->engine();
        connect(&engine, &TrialEngine::showEndScreen, slot,
                [this, screen = slot.data()](bool bravo) { m_endScreens->show(bravo, screen); });
        connect(&engine, &TrialEngine::closeEndScreen, this,
                [this](bool bravo) { m_endScreens->close(bravo); });
    }
    slot->show();
    bringForward(slot);
}

void Program::closeAll()
{
    // Every top-level window but the main one: exercise screens, editors,
    // dialogs and end screens, hidden ones included.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window != m_main.get())
            window->close();
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        // In the guide itself F1 leaves it where the reader is.
        if (window != m_help.data())
            openHelp(window);
        return true;
    }
    // Dialogs, results windows and editors keep their size over a window
    // that fills the screen, and stay in front of it: they are transient
    // for the window they were opened from.
    if (event->type() == QEvent::Show && m_classroom.fillsScreen() && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !FullScreenWindow::fills(window) && window->windowHandle()
            && !window->windowHandle()->transientParent()) {
            QWidget *below = QApplication::activeWindow();
            if (!below || !FullScreenWindow::fills(below))
                below = m_main.get();
            if (below && below != window && below->windowHandle())
                window->windowHandle()->setTransientParent(below->windowHandle());
        }
    }
    return QObject::eventFilter(watched, event);
}

void Program::holdMainWindow(QObject *holder)
{
    if (!m_mainHolders.contains(holder)) {
        m_mainHolders.insert(holder);
        connect(holder, &QObject::destroyed, this, [this, holder] { releaseMainWindow(holder); });
    }
    if (m_main)
        m_main->setEnabled(false);
}

void Program::releaseMainWindow(QObject *holder)
{
    if (m_closing)
        return;
    m_mainHolders.remove(holder);
    if (m_mainHolders.isEmpty() && m_main)
        m_main->setEnabled(true);
}

void Program::openClassDialog()
{
    m_pupils->openClassDialog();
}

void Program::openPupilDialog()
{
    m_pupils->openPupilDialog();
}

bool Program::teacherPassword(QWidget *parent, const QString &prompt)
{
    return m_main && m_main->askPassword(parent, prompt);
}

void Program::openAbout()
{
    if (!m_about)
        m_about = new AboutBox(*this);
    m_about->show();
    m_about->raise();
}

void Program::openHelp(QWidget *from)
{
    const auto reader = [this] {
        return m_classroom.menu().teacherMode() ? HelpWindow::Reader::Teacher
                                                : HelpWindow::Reader::Pupil;
    };
    if (!m_help) {
        m_help = new HelpWindow(reader());
        // The guide tells the password: it goes as soon as the teacher mode does.
        connect(&m_classroom, &Classroom::menuChanged, m_help, [this, reader] {
            if (m_help->reader() == HelpWindow::Reader::Teacher)
                m_help->setReader(reader());
        });
    }
    m_help->setReader(reader());
    m_help->showSectionFor(from ? from->objectName() : QString());
    // Over a window that stays on top (the pupil mode) the help must too.
    if (const bool onTop = m_classroom.staysOnTop();
        m_help->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        m_help->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!m_help->isVisible()) {
        m_help->placeOver(from);
        Look::keepAbove(m_help, from);
    }
    WindowKeeper::showInFront(m_help);
}

HelpWindow *Program::helpWindow() const
{
    return m_help;
}
