// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"
#include "shell/PasswordStore.h"
#include "core/Classroom.h"
#include "data/ComputerSettings.h"
#include "platform/Messages.h"
#include "platform/PasswordHasher.h"
#include "data/DefaultPupil.h"
#include "data/NameRules.h"
#include "exercises/LevelTable.h"
#include "widgets/FullScreenWindow.h"
#include "widgets/Look.h"
#include "platform/Ticker.h"
#include "data/Settings.h"
#include "widgets/ClickLabel.h"
#include "widgets/Export.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace {
// The title alternates between these two text colours.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// One colour change per tick, so a full red and blue cycle takes 1000 ms.
constexpr int kBlinkMs = 500;
// The setting that lets screen readers say the flashed item.
const QString kAnnounceKey = QStringLiteral("AnnonceLecteurEcran");

// Items that only the password opens; using one is a teacher action.
const char *const kTeacherItems[] = {
    "mnuImpRésultElèveChoisi", "mnuSupRésultElevChoisi", "mnuLectRésultElèves",
    "mnuImpRésultatsElèves", "mnuSuppRésultatsElèves", "mnuEleveDefaut", "mnuEnleverEleveDefaut",
    "mnuChangerMotDePasse", "mnuMotsÀRetravailler", "mnuDuréeAffichage", "mnuModeElève",
    "mnuGérerListes"};

// The objectName of the description label of each level button.
const char *const kLevelLabels[] = {"Label1", "Label4", "Label5", "Label3", "Label6",
                                    "Label7", "Label8", "Label9", "Label2", "Label11"};
} // namespace

// The order matters: the labels, buttons and menu items must exist before the classroom signals
// are connected and before showNames and applyState touch them.
MainWindow::MainWindow(Classroom &classroom, Messages &messages, TickerFactory &tickers,
                       PasswordHasher *hasher)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher),
      m_timer1(tickers.create(this))
{
    setObjectName(QStringLiteral("frmDébut"));
    setWindowTitle(QStringLiteral("CLIGNOMOT     Février 2007"));
    setFont(Look::times(12));
    buildControls();
    buildMenus();
    connect(m_timer1, &Ticker::timeout, this, &MainWindow::blinkTick);
    connect(&m_classroom, &Classroom::classNameChanged, this, &MainWindow::showNames);
    connect(&m_classroom, &Classroom::pupilNameChanged, this, &MainWindow::showNames);
    // Any change to the classroom's menu state is shown at once on the level buttons and the menu
    // items.
    connect(&m_classroom, &Classroom::menuChanged, this, &MainWindow::applyState);
    showNames();
    applyState();
    // The fixed size is the one the absolute geometries set in buildControls are laid out for.
    setFixedSize(820, 600);
    // The menu bar takes its height before the design is recorded.
    layout()->activate();
    // The fill helper needs the central widget and the final window size, so it is made only after
    // setFixedSize and the layout pass.
    m_fill = std::make_unique<FullScreenWindow>(this, centralWidget());
    // Reads both the fill flag and the on-top flag each time, so one screenModeChanged updates
    // both; it is also called once directly to apply the starting mode.
    const auto followScreenMode = [this] {
        m_fill->set(m_classroom.fillsScreen(), m_classroom.staysOnTop());
    };
    connect(&m_classroom, &Classroom::screenModeChanged, this, followScreenMode);
    followScreenMode();
    // The level buttons get the keyboard focus frame of the central widget.
    Look::keyboardFocusFrame(centralWidget(), {m_levelButtons.cbegin(), m_levelButtons.cend()});
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto *central = new QWidget(this);
    Look::background(central, QColor(255, 255, 0));
    setCentralWidget(central);

    auto *shape1 = new QFrame(central);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(12, 12, 336, 84);
    // A border five pixels wide around the title area.
    Look::border(shape1, 5);

    m_titre = new QLabel(QStringLiteral(" CLIGNOMOT "), central);
    m_titre->setObjectName(QStringLiteral("lblTitre"));
    m_titre->setGeometry(24, 24, 312, 60);
    m_titre->setAlignment(Qt::AlignCenter);
    m_titre->setFont(Look::times(36));
    // The blink changes the text's colour alone.
    Look::framed(m_titre, kRed, Qt::white);

    m_nomEleve = new QLabel(central);
    m_nomEleve->setObjectName(QStringLiteral("lblNomElève"));
    m_nomEleve->setGeometry(420, 14, 386, 40);
    m_nomEleve->setAlignment(Qt::AlignCenter);
    m_nomEleve->setFont(Look::times(16, true));
    m_nomEleve->setToolTip(QStringLiteral("Pour faire appraître ton nom ici, utilise le menu Elèves."));
    Look::framed(m_nomEleve, kBlue, QColor(192, 192, 255));

    m_classe = new QLabel(central);
    m_classe->setObjectName(QStringLiteral("lblClasse"));
    m_classe->setGeometry(420, 60, 386, 34);
    m_classe->setAlignment(Qt::AlignCenter);
    m_classe->setFont(Look::times(14, true));
    m_classe->setToolTip(
        QStringLiteral("Pour faire apparaître ici le nom de ta classe, utilise le menu Elèves."));
    Look::framed(m_classe, Qt::black, QColor(255, 224, 192));

    // One row per level, each 44 pixels below the last: level 1 at y = 110, level 3 at 110 + 2 ×
    // 44 = 198. kLevelLabels is indexed by level − 1, so Levels::Count must not exceed its ten
    // names.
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
        // The level is captured by value, so each button opens its own level.
        connect(button, &QPushButton::clicked, this, [this, level] { openLevel(level); });
        m_levelButtons.append(button);

        auto *label = new QLabel(Levels::level(level).title, central);
        label->setObjectName(QString::fromLatin1(kLevelLabels[level - 1]));
        // A 32-pixel label at y + 3 is centred on the 38-pixel button: (38 − 32) / 2 = 3.
        label->setGeometry(60, y + 3, 540, 32);
        label->setFont(Look::times(12));
        label->setIndent(6);
        Look::paint(label, QColor(0, 0, 192), Qt::white);
    }

    m_label10 = new QLabel(
        QStringLiteral("Tu dois d'abord choisir le nom de ta classe et ton nom. Pour cela, utilise le menu Elèves."),
        central);
    m_label10->setObjectName(QStringLiteral("Label10"));
    m_label10->setGeometry(614, 180, 196, 220);
    m_label10->setAlignment(Qt::AlignCenter);
    m_label10->setWordWrap(true);
    m_label10->setFont(Look::times(14, true));
    Look::paint(m_label10, QColor(192, 0, 192), Qt::white);
    m_label10->setMargin(2); // the lines never touch the edges
    Look::keepWrappedTextInside(m_label10);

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
    // Clicking the label calls the same classroom slot as the menu's mnuVerrouiller item.
    connect(mode, &ClickLabel::clicked, &m_classroom, &Classroom::lockTeacher);
    m_modeEnseignant = mode;

    auto *quitter = new QPushButton(QStringLiteral("&Quitter"), central);
    quitter->setObjectName(QStringLiteral("cmdQuitter"));
    quitter->setGeometry(676, 500, 130, 40);
    quitter->setFont(Look::times(14, true));
    quitter->setToolTip(QStringLiteral("Clique ici pour quitter le logiciel."));
    // cmdQuitter goes through quitProgram, which asks the password in the pupil mode before
    // quitting.
    connect(quitter, &QPushButton::clicked, this, &MainWindow::quitProgram);
}

// The objectName is what item() later looks up, so each name must be unique in the window.
QAction *MainWindow::addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

void MainWindow::buildMenus()
{
    // A null parent puts the menu on the menu bar; the menu and its menu action get the same
    // objectName, so item() can find the action as well.
    auto submenu = [this](QMenu *parent, const char *name, const QString &caption) {
        QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromUtf8(name));
        menu->menuAction()->setObjectName(QString::fromUtf8(name));
        return menu;
    };

    QMenu *fichier = submenu(nullptr, "mnuFichier", QStringLiteral("&Fichier"));
    QAction *sons = addItem(fichier, "mnuSons", QStringLiteral("&Sons"));
    sons->setCheckable(true);
    // The check mark starts from the classroom, and the two connections keep action and classroom
    // in step both ways; setChecked with the same value emits no toggled, so they do not loop.
    sons->setChecked(m_classroom.soundsOn());
    connect(sons, &QAction::toggled, &m_classroom, &Classroom::setSoundsOn);
    connect(&m_classroom, &Classroom::soundsOnChanged, sons, &QAction::setChecked);
    m_changer = submenu(fichier, "mnuChanger", QStringLiteral("Changer des mots ou phrases du niveau"));
    for (int level = 1; level <= Levels::Count; ++level) {
        // Created with an empty name, then named after its level, for example mnuNiveau4 for level
        // 4.
        QAction *entry = addItem(m_changer, "", QString::number(level));
        entry->setObjectName(QStringLiteral("mnuNiveau%1").arg(level));
        connect(entry, &QAction::triggered, this, [this, level] {
            // The edit counts as a teacher action before the editor is asked for.
            m_classroom.teacherAction();
            emit editorAsked(level);
        });
    }
    // The menu's Quitter closes the window, so it goes through closeEvent and its password check.
    connect(addItem(fichier, "mnuQuitter", QStringLiteral("&Quitter")), &QAction::triggered, this,
            &QWidget::close);

    QMenu *eleves = submenu(nullptr, "mnuElèves", QStringLiteral("&Elèves"));
    connect(addItem(eleves, "mnuEntChoixClasse", QStringLiteral("Entrée et choix de la &classe")),
            &QAction::triggered, this, &MainWindow::chooseClass);
    connect(addItem(eleves, "mnuEntChoixElève", QStringLiteral("Entrée et choix des &noms d'élèves")),
            &QAction::triggered, this, &MainWindow::choosePupil);
    addItem(eleves, "mnuLectRésultElève",
                    QStringLiteral("&Lecture des résultats de l'élève choisi"));
    addItem(eleves, "mnuProgrèsElève", QStringLiteral("Pr&ogrès de l'élève choisi"));
    // The first separator of the pupils' menu is named so that it can be found by objectName.
    eleves->addSeparator()->setObjectName(QStringLiteral("mnuSép"));
    addItem(eleves, "mnuImpRésultElèveChoisi",
                    QStringLiteral("&Impression des résultats de l'élève choisi"));
    addItem(eleves, "mnuLectRésultElèves",
                    QStringLiteral("Lecture des &résultats de tous les élèves pour le niveau choisi"));
    addItem(eleves, "mnuImpRésultatsElèves",
                    QStringLiteral("Im&pression des résultats de tous les élèves pour le niveau choisi"));
    addItem(eleves, "mnuSupRésultElevChoisi",
                    QStringLiteral("&Suppression des résultats de l'élève choisi"));
    addItem(eleves, "mnuSuppRésultatsElèves",
                    QStringLiteral("Suppression des résultats de &tous les élèves de la classe choisie"));
    addItem(eleves, "mnuGérerListes", QStringLiteral("&Gérer les listes…"));
    eleves->addSeparator();
    addItem(eleves, "mnuTableauClasse", QStringLiteral("T&ableau de la classe"));
    addItem(eleves, "mnuExporterRésultats",
            Export::spreadsheetCaption());
    addItem(eleves, "mnuMotsÀRetravailler", QStringLiteral("&Mots à retravailler"));

    QMenu *options = submenu(nullptr, "mnuOptions", QStringLiteral("&Options"));
    connect(addItem(options, "mnuEleveDefaut",
                    QStringLiteral("Mettre l'élève choisi comme élève par défaut")),
            &QAction::triggered, this, &MainWindow::setDefaultPupil);
    connect(addItem(options, "mnuEnleverEleveDefaut", QStringLiteral("Enlever l'élève par défaut")),
            &QAction::triggered, this, &MainWindow::removeDefaultPupil);
    addItem(options, "mnuDuréeAffichage", QStringLiteral("Durée d'affichage des mots…"));
    QAction *announce = addItem(options, "mnuAnnonceLecteur",
                                QStringLiteral("Faire dire le mot montré par le lecteur d'écran"));
    announce->setCheckable(true);
    announce->setChecked(m_classroom.announceFlash());
    // Connected to triggered, not toggled: setChecked from announceFlashChanged does not emit
    // triggered, so only a user's click writes the setting.
    connect(announce, &QAction::triggered, this, [this](bool on) {
        m_classroom.teacherAction();
        m_classroom.setAnnounceFlash(on);
        // When the write fails the classroom keeps the new value anyway, so the choice holds only
        // until the program closes.
        if (Settings::setValue(kAnnounceKey, on ? QStringLiteral("1") : QStringLiteral("0"))
            != TextFile::WriteStatus::Ok)
            m_messages.error(this, QStringLiteral("Ce réglage n'a pas pu être enregistré dans le "
                                                  "fichier %1 : il ne vaut que jusqu'à la fermeture "
                                                  "du logiciel.")
                                       .arg(Settings::fileName()));
    });
    connect(&m_classroom, &Classroom::announceFlashChanged, announce, &QAction::setChecked);
    options->addSeparator();
    QAction *pleinEcran = addItem(options, "mnuPleinEcran", QStringLiteral("Plein écran"));
    pleinEcran->setCheckable(true);
    pleinEcran->setChecked(m_classroom.fullScreen());
    // The option is saved to the computer's settings first, then applied to the classroom.
    connect(pleinEcran, &QAction::triggered, this, &MainWindow::setFullScreenOption);
    QAction *modeEleve = addItem(options, "mnuModeElève", QStringLiteral("Mode élève"));
    modeEleve->setCheckable(true);
    // The check mark of this item is not set here; applyState sets it from the pupil mode.
    connect(modeEleve, &QAction::triggered, this, &MainWindow::togglePupilMode);

    QMenu *mdp = submenu(nullptr, "mnuMDP", QStringLiteral("&MDP"));
    addItem(mdp, "mnuMotDePasse", QStringLiteral("Saisie du mot de passe"));
    addItem(mdp, "mnuChangerMotDePasse", QStringLiteral("Changer le mot de passe"));
    connect(addItem(mdp, "mnuVerrouiller", QStringLiteral("Verrouiller")), &QAction::triggered,
            &m_classroom, &Classroom::lockTeacher);
    // Each teacher item also reports a teacher action; every name listed must already exist as an
    // action here, so this loop runs after all those menus are built.
    for (const char *name : kTeacherItems)
        connect(item(QString::fromUtf8(name)), &QAction::triggered, &m_classroom,
                &Classroom::teacherAction);

    QMenu *infos = submenu(nullptr, "mnuInfos", QStringLiteral("&?"));
    // F1 itself is caught for the whole program by the shell, so that it
    // works in every window, dialogs included.
    connect(addItem(infos, "mnuAide", QStringLiteral("Aide (F1)")), &QAction::triggered, this,
            &MainWindow::helpAsked);
    addItem(infos, "mnuApropos", QStringLiteral("&A propos de Clignomot"));
}

QAction *MainWindow::item(const QString &objectName) const
{
    // findChild searches all descendants, so actions inside menus and submenus are found; an
    // unknown name gives null.
    return findChild<QAction *>(objectName);
}

QString MainWindow::className() const
{
    // Returns what the label shows, as set by showNames, not the classroom's own value.
    return m_classe->text();
}

QString MainWindow::pupilName() const
{
    return m_nomEleve->text();
}

void MainWindow::applyState()
{
    const MenuState &state = m_classroom.menu();
    // std::as_const keeps the loop over the member vector from detaching it.
    for (QPushButton *button : std::as_const(m_levelButtons))
        button->setEnabled(state.levels);
    for (const MenuState::Item &entry : MenuState::items())
        item(QString::fromUtf8(entry.name))->setEnabled(state.*entry.group);
    // A submenu passes its own enabled state to its menu item whenever the
    // main window is enabled again (after any dialog): lock the submenu too.
    m_changer->setEnabled(state.changer);
    // The check mark of mnuModeElève always follows the current mode.
    item(QStringLiteral("mnuModeElève"))->setChecked(state.pupilMode);
    item(QStringLiteral("mnuPleinEcran"))->setEnabled(state.fullScreenItem());
    item(QStringLiteral("mnuQuitter"))->setEnabled(state.quitItem());
    // The screen-reader option is enabled and disabled together with the words editor.
    item(QStringLiteral("mnuAnnonceLecteur"))->setEnabled(state.changer);
    item(QStringLiteral("mnuVerrouiller"))->setEnabled(state.teacherMode());
    // Hidden, it keeps its last words: a screen reader still names it.
    const QString modeLine = state.teacherModeLine();
    // The text changes only when there is a line, and the label is shown only then.
    if (!modeLine.isEmpty())
        m_modeEnseignant->setText(modeLine);
    m_modeEnseignant->setVisible(!modeLine.isEmpty());
}

void MainWindow::showNames()
{
    // Both labels are refreshed together from the classroom whenever either name changes.
    Look::fitName(m_classe, m_classroom.className());
    Look::fitName(m_nomEleve, m_classroom.pupilName());
    m_classe->setAccessibleName(m_classroom.className().isEmpty()
                                    ? QStringLiteral("Classe : aucune classe choisie")
                                    : QStringLiteral("Classe : ") + m_classroom.className());
    m_nomEleve->setAccessibleName(m_classroom.pupilName().isEmpty()
                                      ? QStringLiteral("Élève : aucun nom choisi")
                                      : QStringLiteral("Élève : ") + m_classroom.pupilName());
    // The hint is true only while no pupil is chosen.
    m_label10->setVisible(m_classroom.pupilName().isEmpty());
}

void MainWindow::load()
{
    // The title starts blinking when the window is loaded, not when it is built.
    m_timer1->start(kBlinkMs);
    // Only the exact text "1" turns the announcement on; a missing or other value turns it off.
    m_classroom.setAnnounceFlash(Settings::value(kAnnounceKey) == QLatin1String("1"));
    // A read problem is left in m_startProblem, to be shown later by tellStartProblems.
    const auto names = DefaultPupil::read(&m_startProblem);
    // What this computer remembers: "Plein écran", and the pupil mode of a
    // pupil's computer, which starts in it.
    m_classroom.setFullScreen(ComputerSettings::fullScreen());
    // The check mark is set to match the stored value read just before.
    item(QStringLiteral("mnuPleinEcran"))->setChecked(m_classroom.fullScreen());
    // With no default pupil the classroom starts with two empty names and false.
    m_classroom.startup(names ? names->className : QString(), names ? names->pupilName : QString(),
                        names.has_value(), ComputerSettings::pupilMode());
}

void MainWindow::tellStartProblems()
{
    // Shown once: the problem is cleared afterwards, so a second call says nothing.
    if (!m_startProblem.isEmpty())
        m_messages.error(this, m_startProblem + QStringLiteral("\n\nLe logiciel démarre sans "
                                                               "élève par défaut."));
    m_startProblem.clear();
}

void MainWindow::setFullScreenOption(bool on)
{
    ComputerSettings::setFullScreen(on);
    m_classroom.setFullScreen(on);
}

void MainWindow::togglePupilMode()
{
    // Entering the pupil mode needs no password; leaving it needs the right one.
    if (!m_classroom.menu().pupilMode)
        m_classroom.enterPupilMode();
    else if (askPassword())
        m_classroom.leavePupilMode();
    applyState(); // the check mark follows the mode, a wrong password included
    // Saved after applyState, so a wrong password leaves the stored pupil mode as it was.
    ComputerSettings::setPupilMode(m_classroom.menu().pupilMode);
}

bool MainWindow::askPassword(QWidget *parent, const QString &prompt)
{
    // With no parent the password dialog belongs to this window.
    if (!parent)
        parent = this;
    bool ok = false;
    QString typed = m_messages.input(parent, QStringLiteral("Mot de passe"),
                                     prompt.isEmpty() ? QStringLiteral("Tapez le mot de passe :") : prompt,
                                     &ok, true);
    // Starting at Wrong makes a cancelled dialog return false with no error message, since both
    // messages need ok.
    auto check = PasswordStore::Check::Wrong;
    if (ok)
        check = m_hasher ? PasswordStore::check(*m_hasher, typed) : PasswordStore::Check::CannotCheck;
    // The typed text is forgotten whatever the result, a cancelled entry included.
    PasswordStore::forget(typed);
    if (ok && check == PasswordStore::Check::Wrong)
        m_messages.error(parent, PasswordStore::wrongMessage());
    else if (ok && check == PasswordStore::Check::CannotCheck)
        m_messages.error(parent, PasswordStore::cannotCheckMessage(PasswordStore::whyCannotCheck(m_hasher)));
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
    m_topsTitre = static_cast<qint16>(m_topsTitre == 32767 ? 0 : m_topsTitre + 1);
    // Odd counts show blue and even counts red: tick 1 blue, tick 2 red.
    Look::setTextColour(m_titre, m_topsTitre % 2 ? kBlue : kRed);
}

void MainWindow::setDefaultPupil()
{
    // The classroom changes first; a failed write then only reports that the file was not saved.
    m_classroom.setDefaultPupil();
    const auto written = DefaultPupil::write({m_classroom.className(), m_classroom.pupilName()});
    if (!written.ok())
        m_messages.error(this, LockedEdits::message(written, QStringLiteral("L'élève par défaut n'a pas pu être "
                                                                        "enregistré dans le fichier %1.")
                                                             .arg(DefaultPupil::fileName())));
}

void MainWindow::removeDefaultPupil()
{
    m_classroom.removeDefaultPupil();
    // The classroom forgets the default pupil even when the file cannot be removed.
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
    // choosePupil returns false when no class is chosen, and the dialog is then not asked for.
    if (!m_classroom.choosePupil()) {
        m_messages.error(this, NameRules::noClassMessage());
        return;
    }
    emit pupilDialogAsked();
}

void MainWindow::openLevel(int level)
{
    // For the last level the focus goes back to the first button before the level is asked for.
    if (level == Levels::Count)
        m_levelButtons.first()->setFocus();
    emit levelAsked(level);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box, Alt+F4, the window manager's close request: in the pupil
    // mode only the teacher closes the program.
    if (m_classroom.menu().pupilMode && !askPassword()) {
        // The close is refused and the window stays open.
        event->ignore();
        return;
    }
    // The program ends with its main window: no other window stays behind.
    event->accept();
    // closing is emitted only once the close has been accepted.
    emit closing();
}
