// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MainWindow.h"
#include "core/classroom/PasswordStore.h"
#include "core/classroom/Classroom.h"
#include "core/classroom/MenuTable.h"
#include "core/share/ComputerSettings.h"
#include "core/platform/Messages.h"
#include "core/platform/PasswordHasher.h"
#include "core/pupils/DefaultPupil.h"
#include "core/pupils/NameLists.h"
#include "core/platform/GuideFiles.h"
#include "core/pupils/NameRules.h"
#include "core/levels/LevelTable.h"
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include "core/platform/Ticker.h"
#include "core/share/Settings.h"
#include "ui/widgets/ClickLabel.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace {
// The title alternates between this red and the blue below.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// The title changes colour every 500 ms, that is twice a second.
constexpr int kBlinkMs = 500;
// The setting that lets screen readers say the flashed item.
const QString kAnnounceKey = QStringLiteral("AnnonceLecteurEcran");

// The objectName of the description label of each level button.
const char *const kLevelLabels[] = {"Label1", "Label4", "Label5", "Label3", "Label6",
                                    "Label7", "Label8", "Label9", "Label2", "Label11"};
} // namespace

// The order matters: applyState looks up an action for every menu row and uses m_wordsMenu, so the
// controls and menus are built before the first applyState.
MainWindow::MainWindow(Classroom &classroom, Messages &messages, TickerFactory &tickers,
                       PasswordHasher *hasher)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher),
      m_blinkTimer(tickers.create(this))
{
    setObjectName(QStringLiteral("frmDébut"));
    setWindowTitle(QStringLiteral("CLIGNOMOT     Février 2007"));
    setFont(Look::times(12));
    buildControls();
    buildMenus();
    // The timer only runs once load starts it.
    connect(m_blinkTimer, &Ticker::timeout, this, &MainWindow::blinkTick);
    connect(&m_classroom, &Classroom::classNameChanged, this, &MainWindow::showNames);
    connect(&m_classroom, &Classroom::pupilNameChanged, this, &MainWindow::showNames);
    // Any change to the menu state greys, checks and shows the controls again.
    connect(&m_classroom, &Classroom::menuChanged, this, &MainWindow::applyState);
    showNames();
    applyState();
    // 820×600 is the size the absolute geometries below are laid out for.
    setFixedSize(820, 600);
    // The menu bar takes its height before the design is recorded.
    layout()->activate();
    // Built after the fixed size and the layout pass, so it records the finished design.
    m_fill = std::make_unique<FullScreenWindow>(this, centralWidget());
    const auto followScreenMode = [this] {
        m_fill->set(m_classroom.fillsScreen(), m_classroom.staysOnTop());
    };
    connect(&m_classroom, &Classroom::screenModeChanged, this, followScreenMode);
    // Applied once now. Later changes arrive through screenModeChanged.
    followScreenMode();
    Look::keyboardFocusFrame(centralWidget(), {m_levelButtons.cbegin(), m_levelButtons.cend()});
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto *central = new QWidget(this);
    Look::background(central, QColor(255, 255, 0));
    setCentralWidget(central);

    auto *titleFrame = new QFrame(central);
    titleFrame->setObjectName(QStringLiteral("Shape1"));
    titleFrame->setGeometry(12, 12, 336, 84);
    Look::border(titleFrame, 5);

    m_title = new QLabel(QStringLiteral(" CLIGNOMOT "), central);
    m_title->setObjectName(QStringLiteral("lblTitre"));
    m_title->setGeometry(24, 24, 312, 60);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Look::times(36));
    // The blink changes the text's colour alone.
    Look::framed(m_title, kRed, Qt::white);

    m_pupilLabel = new QLabel(central);
    m_pupilLabel->setObjectName(QStringLiteral("lblNomElève"));
    m_pupilLabel->setGeometry(420, 14, 386, 40);
    m_pupilLabel->setAlignment(Qt::AlignCenter);
    m_pupilLabel->setFont(Look::times(16, true));
    m_pupilLabel->setToolTip(QStringLiteral("Pour faire appraître ton nom ici, utilise le menu Elèves."));
    Look::framed(m_pupilLabel, kBlue, QColor(192, 192, 255));

    m_classLabel = new QLabel(central);
    m_classLabel->setObjectName(QStringLiteral("lblClasse"));
    m_classLabel->setGeometry(420, 60, 386, 34);
    m_classLabel->setAlignment(Qt::AlignCenter);
    m_classLabel->setFont(Look::times(14, true));
    m_classLabel->setToolTip(
        QStringLiteral("Pour faire apparaître ici le nom de ta classe, utilise le menu Elèves."));
    Look::framed(m_classLabel, Qt::black, QColor(255, 224, 192));

    // Row y = 110 + (level − 1) × 44: level 1 at 110 and level 10 at 506, with 38-pixel buttons
    // leaving 6 pixels between rows. kLevelLabels has ten names indexed by level − 1, so
    // Levels::Count must not exceed ten.
    for (int level = 1; level <= Levels::Count; ++level) {
        const int y = 110 + (level - 1) * 44;
        auto *button = new QPushButton(QString::number(level), central);
        button->setObjectName(QStringLiteral("cmd%1").arg(level));
        button->setGeometry(14, y, 38, 38);
        button->setFont(Look::times(12, true));
        button->setToolTip(QStringLiteral("Clique ici pour passer au niveau indiqué."));
        // A screen reader says the exercise, not a bare number.
        button->setAccessibleName(
            QStringLiteral("Niveau %1 : %2").arg(level).arg(Levels::level(level).title));
        // level is captured by value, so each button opens its own level.
        connect(button, &QPushButton::clicked, this, [this, level] { openLevel(level); });
        // The list is in level order, and openLevel relies on first() being the level 1 button.
        m_levelButtons.append(button);

        auto *label = new QLabel(Levels::level(level).title, central);
        label->setObjectName(QString::fromLatin1(kLevelLabels[level - 1]));
        label->setGeometry(60, y + 3, 540, 32);
        label->setFont(Look::times(12));
        label->setIndent(6);
        Look::paint(label, QColor(0, 0, 192), Qt::white);
    }

    m_chooseNameHint = new QLabel(
        QStringLiteral("Tu dois d'abord choisir le nom de ta classe et ton nom. Pour cela, utilise le menu Elèves."),
        central);
    m_chooseNameHint->setObjectName(QStringLiteral("Label10"));
    m_chooseNameHint->setGeometry(614, 180, 196, 220);
    m_chooseNameHint->setAlignment(Qt::AlignCenter);
    m_chooseNameHint->setWordWrap(true);
    m_chooseNameHint->setFont(Look::times(14, true));
    Look::paint(m_chooseNameHint, QColor(192, 0, 192), Qt::white);
    m_chooseNameHint->setMargin(2); // the lines never touch the edges
    Look::keepWrappedTextInside(m_chooseNameHint);

    // While a teacher item is open the window says which, and one click
    // locks them all.
    auto *mode = new ClickLabel(QStringLiteral("Mode enseignant"), central);
    mode->setObjectName(QStringLiteral("lblModeEnseignant"));
    mode->setGeometry(614, 406, 196, 86);
    mode->setAlignment(Qt::AlignCenter);
    mode->setWordWrap(true);
    mode->setFont(Look::times(11, true));
    mode->setCursor(Qt::PointingHandCursor);
    mode->setToolTip(QStringLiteral("Les fonctions de l'enseignant sont ouvertes. Cliquez ici pour "
                                    "les verrouiller."));
    Look::framed(mode, Qt::white, QColor(192, 0, 0));
    // The lock goes through the classroom. The resulting menuChanged then runs applyState, which
    // hides this line.
    connect(mode, &ClickLabel::clicked, &m_classroom,
            [this] { m_classroom.menuEvent(&MenuState::lock); });
    m_teacherModeLine = mode;

    // On a first start every teacher item is greyed, and the guide that
    // gives the password opens in the program only after it: the line says
    // where the teacher reads it.
    m_firstStartLine = new QLabel(central);
    m_firstStartLine->setObjectName(QStringLiteral("lblPremierDépart"));
    m_firstStartLine->setGeometry(14, 549, 792, 24);
    m_firstStartLine->setFont(Look::times(10));
    // Selectable with the mouse, so the teacher can copy the guide's path.
    m_firstStartLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Look::paint(m_firstStartLine, QColor(0, 0, 192), QColor(255, 255, 0));
    // Stays hidden unless load finds no class listed.
    m_firstStartLine->hide();

    auto *quitButton = new QPushButton(QStringLiteral("&Quitter"), central);
    quitButton->setObjectName(QStringLiteral("cmdQuitter"));
    quitButton->setGeometry(676, 500, 130, 40);
    quitButton->setFont(Look::times(14, true));
    quitButton->setToolTip(QStringLiteral("Clique ici pour quitter le logiciel."));
    // Goes through quitProgram, which may ask for the password first.
    connect(quitButton, &QPushButton::clicked, this, &MainWindow::quitProgram);
}

void MainWindow::buildMenus()
{
    // Names both the menu and its menu action, so that item() can find a submenu by the same row
    // name.
    const auto named = [](QMenu *menu, const char *name) {
        menu->setObjectName(QString::fromUtf8(name));
        menu->menuAction()->setObjectName(QString::fromUtf8(name));
        return menu;
    };
    // For each bar entry every row is scanned and those of that menu are kept, so the table's
    // order is the order of the items.
    for (const MenuTable::MenuRow &bar : MenuTable::menus()) {
        QMenu *menu = named(menuBar()->addMenu(QString::fromUtf8(bar.caption)), bar.name);
        for (const MenuTable::Row &row : MenuTable::rows()) {
            if (row.menu != bar.menu)
                continue;
            // separatorBefore holds the separator's name, and a null value means no separator.
            if (row.separatorBefore)
                menu->addSeparator()->setObjectName(QString::fromUtf8(row.separatorBefore));
            // This row becomes a submenu with one editor per level, and nothing is connected to it
            // directly.
            if (row.command == MenuTable::Command::ChangeWords) {
                m_wordsMenu = named(menu->addMenu(QString::fromUtf8(row.caption)), row.name);
                addLevelEditors(m_wordsMenu);
                continue;
            }
            QAction *action = menu->addAction(QString::fromUtf8(row.caption));
            action->setObjectName(QString::fromUtf8(row.name));
            action->setCheckable(row.checkable);
            connect(action, &QAction::triggered, this, [this, &row](bool checked) {
                // Teacher rows are reported to the classroom before the command is emitted.
                // checked is the new state of a checkable item.
                if (row.teacher)
                    m_classroom.teacherAction();
                emit commandChosen(row.command, checked);
            });
        }
    }
    // The switches show the state they stand for, whoever changes it.
    QAction *sounds = item(MenuTable::Command::Sounds);
    // Set from the classroom now, then kept in step by the signal.
    sounds->setChecked(m_classroom.soundsOn());
    connect(&m_classroom, &Classroom::soundsOnChanged, sounds, &QAction::setChecked);
    QAction *announce = item(MenuTable::Command::AnnounceFlash);
    announce->setChecked(m_classroom.announceFlash());
    connect(&m_classroom, &Classroom::announceFlashChanged, announce, &QAction::setChecked);
    // Full screen has no signal here. load sets the check mark again once the computer's setting
    // is read.
    item(MenuTable::Command::FullScreen)->setChecked(m_classroom.fullScreen());
}

// Each entry counts as a teacher action and then asks for the editor of its level.
void MainWindow::addLevelEditors(QMenu *menu)
{
    for (int level = 1; level <= Levels::Count; ++level) {
        QAction *entry = menu->addAction(QString::number(level));
        entry->setObjectName(QStringLiteral("mnuNiveau%1").arg(level));
        connect(entry, &QAction::triggered, this, [this, level] {
            m_classroom.teacherAction();
            emit editorAsked(level);
        });
    }
}

// The flag is applied before it is saved, so a failed save still leaves it on for this session.
// load reads "1" as on, and any other value or a missing key as off.
void MainWindow::setAnnounceFlash(bool on)
{
    m_classroom.setAnnounceFlash(on);
    if (Settings::setValue(kAnnounceKey, on ? QStringLiteral("1") : QStringLiteral("0"))
        != TextFile::WriteStatus::Ok)
        m_messages.error(this, QStringLiteral("Ce réglage n'a pas pu être enregistré dans le "
                                              "fichier %1 : il ne vaut que jusqu'à la fermeture "
                                              "du logiciel.")
                                   .arg(Settings::fileName()));
}

QAction *MainWindow::item(MenuTable::Command command) const
{
    return item(QString::fromUtf8(MenuTable::row(command).name));
}

// A recursive search by objectName that returns null when no action has that name. The callers use
// the result without checking for null.
QAction *MainWindow::item(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

// The text shown in the label, which fitName set from the classroom.
QString MainWindow::className() const
{
    return m_classLabel->text();
}

QString MainWindow::pupilName() const
{
    return m_pupilLabel->text();
}

void MainWindow::applyState()
{
    const MenuState &state = m_classroom.menu();
    // All level buttons share one enabled flag.
    for (QPushButton *button : std::as_const(m_levelButtons))
        button->setEnabled(state.levels);
    // Covers every row, the words submenu included, since its menu action carries the row's name.
    for (const MenuTable::Row &row : MenuTable::rows())
        item(QString::fromUtf8(row.name))->setEnabled(state.enabled(row.enabling));
    // A submenu passes its own enabled state to its menu item whenever the
    // main window is enabled again (after any dialog): lock the submenu too.
    m_wordsMenu->setEnabled(state.enabled(MenuTable::row(MenuTable::Command::ChangeWords).enabling));
    // The check mark is always set from the state and never left to the click.
    item(MenuTable::Command::PupilMode)->setChecked(state.pupilMode);
    // Hidden, it keeps its last words: a screen reader still names it.
    const QString modeLine = state.teacherModeLine();
    // An empty line only hides the label, so the earlier text stays.
    if (!modeLine.isEmpty())
        m_teacherModeLine->setText(modeLine);
    m_teacherModeLine->setVisible(!modeLine.isEmpty());
    // Run after every state or name change, so the first-start line goes away as soon as a class
    // exists.
    followFirstStart();
}

void MainWindow::showNames()
{
    // Chosen while the window fills the screen, the names keep its scale.
    FullScreenWindow::fitName(m_fill.get(), m_classLabel, m_classroom.className());
    FullScreenWindow::fitName(m_fill.get(), m_pupilLabel, m_classroom.pupilName());
    m_classLabel->setAccessibleName(m_classroom.className().isEmpty()
                                    ? QStringLiteral("Classe : aucune classe choisie")
                                    : QStringLiteral("Classe : ") + m_classroom.className());
    m_pupilLabel->setAccessibleName(m_classroom.pupilName().isEmpty()
                                      ? QStringLiteral("Élève : aucun nom choisi")
                                      : QStringLiteral("Élève : ") + m_classroom.pupilName());
    // The hint is true only while no pupil is chosen.
    m_chooseNameHint->setVisible(m_classroom.pupilName().isEmpty());
    followFirstStart();
}

// With no guide found: "…votre guide, livré avec le logiciel." With a guide: "…votre guide : "
// followed by its path.
QString MainWindow::firstStartText(const QString &guide)
{
    const QString start = QStringLiteral("Enseignant : vos menus, grisés, s'ouvrent avec votre mot "
                                         "de passe, donné dans votre guide");
    if (guide.isEmpty())
        return start + QStringLiteral(", livré avec le logiciel.");
    return start + QStringLiteral(" : ") + guide;
}

// Can only hide the line, never show it. Only load shows it.
void MainWindow::followFirstStart()
{
    // Once a class is listed the teacher has found the way in.
    if (m_firstStartLine->isHidden() || !NameLists::classNames().isEmpty())
        m_firstStartLine->hide();
}

// The announcement flag, the default pupil and the full-screen mode are all read before
// classroom.startup, so the start sees them.
void MainWindow::load()
{
    m_blinkTimer->start(kBlinkMs);
    m_classroom.setAnnounceFlash(Settings::value(kAnnounceKey) == QLatin1String("1"));
    // A problem met while reading is kept in m_startProblem for tellStartProblems, and the result
    // is then empty.
    const auto names = DefaultPupil::read(&m_startProblem);
    // What this computer remembers: "Plein écran", and the pupil mode of a
    // pupil's computer, which starts in it.
    m_classroom.setFullScreen(ComputerSettings::fullScreen());
    // The check mark is set again here because buildMenus ran before the setting was read.
    item(MenuTable::Command::FullScreen)->setChecked(m_classroom.fullScreen());
    if (NameLists::classNames().isEmpty()) {
        // A guide installed far down the folders takes a smaller size,
        // never a shortened path.
        Look::fitName(m_firstStartLine, firstStartText(GuideFiles::installed()));
        m_firstStartLine->show();
    }
    // With nothing read the names are empty. Otherwise only names still listed are kept.
    const DefaultPupil::Names shown = names ? DefaultPupil::listedAtStart(*names)
                                            : DefaultPupil::Names{};
    // A name dropped is no default pupil: the teacher chooses again.
    const bool whole = names && shown.className == names->className
                       && shown.pupilName == names->pupilName;
    // whole is false when either name was dropped, so the classroom is not given a partial default
    // as a full one.
    m_classroom.startup(shown.className, shown.pupilName, whole, ComputerSettings::pupilMode());
}

// The problem is shown at most once and then cleared.
void MainWindow::tellStartProblems()
{
    if (!m_startProblem.isEmpty())
        m_messages.error(this, m_startProblem + QStringLiteral("\n\nLe logiciel démarre sans "
                                                               "élève par défaut."));
    m_startProblem.clear();
}

// Saved for this computer first, then applied to the window.
void MainWindow::setFullScreenOption(bool on)
{
    ComputerSettings::setFullScreen(on);
    m_classroom.setFullScreen(on);
}

// Entering the pupil mode needs no password, but leaving it needs the right one.
void MainWindow::togglePupilMode()
{
    if (!m_classroom.menu().pupilMode)
        m_classroom.menuEvent(&MenuState::pupilModeEntered);
    else if (askPassword())
        m_classroom.leavePupilMode();
    applyState(); // the check mark follows the mode, a wrong password included
    // The mode is saved after every attempt, so a pupil's computer starts in the mode it was left
    // in.
    ComputerSettings::setPupilMode(m_classroom.menu().pupilMode);
}

// A null parent means the main window. An empty prompt gets the default wording.
bool MainWindow::askPassword(QWidget *parent, const QString &prompt)
{
    if (!parent)
        parent = this;
    bool ok = false;
    QString typed = m_messages.input(parent, QStringLiteral("Mot de passe"),
                                     prompt.isEmpty() ? QStringLiteral("Tapez le mot de passe :") : prompt,
                                     &ok, true);
    // Stays Wrong when the box is cancelled, but no message follows because ok is false.
    auto check = PasswordStore::Check::Wrong;
    if (ok)
        check = m_hasher ? PasswordStore::check(*m_hasher, typed) : PasswordStore::Check::CannotCheck;
    // The typed password is forgotten right after the check, before any message.
    PasswordStore::forget(typed);
    if (ok && check == PasswordStore::Check::Wrong)
        m_messages.error(parent, PasswordStore::wrongMessage());
    else if (ok && check == PasswordStore::Check::CannotCheck)
        m_messages.error(parent, PasswordStore::cannotCheckMessage(PasswordStore::whyCannotCheck(m_hasher)));
    // Only Right opens the way. Cancel, a wrong password and an impossible check all return false.
    return check == PasswordStore::Check::Right;
}

void MainWindow::quitProgram()
{
    // In the pupil mode only the teacher ends the program.
    if (m_classroom.menu().pupilMode && !askPassword())
        return;
    QApplication::quit();
}

void MainWindow::blinkTick()
{
    // The count goes back to 0 after its largest value, 32767, which is odd:
    // the colours keep alternating however long the window stays open.
    m_blinkCount = static_cast<qint16>(m_blinkCount == 32767 ? 0 : m_blinkCount + 1);
    // Odd counts show blue and even counts show red.
    Look::setTextColour(m_title, m_blinkCount % 2 ? kBlue : kRed);
}

// The menu state changes before the write, so it changes even when the file cannot be written.
void MainWindow::setDefaultPupil()
{
    m_classroom.menuEvent(&MenuState::setDefaultPupil);
    const auto written = DefaultPupil::write({m_classroom.className(), m_classroom.pupilName()});
    // The failure message is built from the write's outcome together with the file's name.
    if (!written.ok())
        m_messages.error(this, LockedEdits::message(written, QStringLiteral("L'élève par défaut n'a pas pu être "
                                                                        "enregistré dans le fichier %1.")
                                                             .arg(DefaultPupil::fileName())));
}

void MainWindow::removeDefaultPupil()
{
    m_classroom.menuEvent(&MenuState::removeDefaultPupil);
    // When the file cannot be removed the pupil stays the default at the next start, and the
    // message says so.
    if (!DefaultPupil::remove())
        m_messages.error(
            this, QStringLiteral("Le fichier %1 n'a pas pu être effacé : l'élève par défaut "
                                 "reviendra au prochain démarrage.")
                      .arg(DefaultPupil::fileName()));
}

void MainWindow::chooseClass()
{
    m_classroom.chooseClass();
    emit classDialogAsked();
}

void MainWindow::choosePupil()
{
    // A false result means there is no class to choose a pupil from, and the dialog is not opened.
    if (!m_classroom.choosePupil()) {
        m_messages.error(this, NameRules::noClassMessage());
        return;
    }
    emit pupilDialogAsked();
}

void MainWindow::openLevel(int level)
{
    // For the last level, focus moves back to the first button before the level is asked for.
    if (level == Levels::Count)
        m_levelButtons.first()->setFocus();
    emit levelAsked(level);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box, Alt+F4, the window manager's close request: in the pupil
    // mode only the teacher closes the program.
    if (m_classroom.menu().pupilMode && !askPassword()) {
        event->ignore();
        return;
    }
    // A window holding the teacher's work not yet stored may keep the
    // program open (the teacher's "Annuler").
    bool kept = false;
    // Only a receiver that sets kept during the emit can keep the program open.
    emit closeAsked(&kept);
    if (kept) {
        event->ignore();
        return;
    }
    // The program ends with its main window: no other window stays behind.
    event->accept();
    // Emitted only once the close is accepted, never for a refused one.
    emit closing();
}
