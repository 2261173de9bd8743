// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/MenuState.h"
#include "core/classroom/MenuTable.h"
#include <QSet>
#include <QtTest>
#include <functional>

// Registering MenuState as a metatype lets it be a QTest data column and be fetched with QFETCH;
// QCOMPARE then relies on its equality operator.
Q_DECLARE_METATYPE(MenuState)

// Every event of the main window's table of enabled states, from a state
// where every group is on and from one where every group is off.
class TestMenuState : public QObject
{
    Q_OBJECT
private slots:
    void events_data();
    void events();
    void items_data();
    void items();
    void oneRowPerCommand();
};

namespace {
// Fills the eight groups in the same order as the column header in events_data, so each row reads
// left to right against that header; the tables pass only 0 or 1.
MenuState make(int levels, int pupilResults, int changer, int pupilTeacher, int classTeacher,
               int defaultPupil, int pupilModeItem, int pupilMode)
{
    MenuState s;
    s.levels = levels;
    s.pupilResults = pupilResults;
    s.changer = changer;
    s.pupilTeacher = pupilTeacher;
    s.classTeacher = classTeacher;
    s.defaultPupil = defaultPupil;
    s.pupilModeItem = pupilModeItem;
    s.pupilMode = pupilMode;
    return s;
}
using Event = std::function<void(MenuState &)>;
} // namespace
// Registering the std::function type lets each data row carry the event as a callable, so one test
// body can apply any sequence of MenuState calls.
Q_DECLARE_METATYPE(Event)

void TestMenuState::events_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<MenuState>("fromOn");
    QTest::addColumn<MenuState>("fromOff");
    // Each row gives the event and two expected results: the state reached from all groups on, and
    // the one reached from the default state.
    const auto row = [](const char *name, Event e, MenuState on, MenuState off) {
        QTest::newRow(name) << e << on << off;
    };
    //                                                   levels results changer pupilT classT default modeItem mode
    row("start-up, no DEFAUT.txt", [](MenuState &s) { s.startup(false); },
        make(0, 0, 0, 0, 0, 0, 0, 0), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("start-up, DEFAUT.txt present", [](MenuState &s) { s.startup(true); },
        make(1, 1, 0, 0, 0, 0, 0, 0), make(1, 1, 0, 0, 0, 0, 0, 0));
    // Choosing a class from all-on clears only the pupil results, giving 1,0,1,1,1,1,1,1. From
    // all-off nothing is switched on, so this event only takes groups away.
    row("class item chosen", [](MenuState &s) { s.chooseClass(); },
        make(1, 0, 1, 1, 1, 1, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("pupil item, no class", [](MenuState &s) { s.choosePupil(false); },
        make(1, 1, 1, 1, 1, 1, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("pupil item, class set", [](MenuState &s) { s.choosePupil(true); },
        make(1, 1, 1, 1, 1, 1, 1, 1), make(1, 1, 0, 0, 0, 0, 0, 0));
    // The flag decides only the pupil results: true keeps it on in both columns and even turns it
    // on from all-off, while false clears it as in the next row.
    row("pupil OK, results file", [](MenuState &s) { s.pupilConfirmed(true); },
        make(1, 1, 1, 1, 1, 1, 1, 1), make(0, 1, 0, 0, 0, 0, 0, 0));
    row("pupil OK, no results file", [](MenuState &s) { s.pupilConfirmed(false); },
        make(1, 0, 1, 1, 1, 1, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    // The two flags control the pupil-teacher and class-teacher groups separately. From all-off
    // the password turns on changer and the mode item but leaves the mode itself at 0.
    row("right password, no names", [](MenuState &s) { s.rightPassword(false, false); },
        make(1, 1, 1, 0, 0, 0, 1, 1), make(0, 0, 1, 0, 0, 0, 1, 0));
    row("right password, class only", [](MenuState &s) { s.rightPassword(false, true); },
        make(1, 1, 1, 0, 1, 1, 1, 1), make(0, 0, 1, 0, 1, 1, 1, 0));
    row("right password, class and pupil", [](MenuState &s) { s.rightPassword(true, true); },
        make(1, 1, 1, 1, 1, 1, 1, 1), make(0, 0, 1, 1, 1, 1, 1, 0));
    row("password Annuler", [](MenuState &s) { s.passwordCancelled(); },
        make(1, 1, 0, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("Verrouiller chosen", [](MenuState &s) { s.lock(); },
        make(1, 1, 0, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("default pupil set", [](MenuState &s) { s.setDefaultPupil(); },
        make(1, 1, 1, 0, 0, 0, 1, 1), make(0, 1, 0, 0, 0, 0, 0, 0));
    row("default pupil removed", [](MenuState &s) { s.removeDefaultPupil(); },
        make(1, 0, 1, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("editor Quitter", [](MenuState &s) { s.editorQuit(); },
        make(1, 1, 0, 1, 1, 1, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("all-pupils results opened", [](MenuState &s) { s.allResultsOpened(); },
        make(1, 1, 1, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("print item chosen", [](MenuState &s) { s.reportChosen(); },
        make(1, 1, 1, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("deletion item chosen", [](MenuState &s) { s.deletionChosen(); },
        make(1, 0, 1, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    // The deletion is chosen first, so the expected state follows both calls. From all-on this
    // clears the levels as well as the results, leaving 0,0,1,0,0,0,1,1.
    row("deletion done", [](MenuState &s) { s.deletionChosen(); s.deletionDone(); },
        make(0, 0, 1, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 0, 0));
    row("result recorded", [](MenuState &s) { s.resultRecorded(); },
        make(1, 1, 1, 1, 1, 1, 1, 1), make(0, 1, 0, 0, 0, 0, 0, 0));
    // The second argument keeps the mode item and the mode on even from the all-off start, unlike
    // the one-argument start-up rows.
    row("start-up, pupil mode remembered", [](MenuState &s) { s.startup(true, true); },
        make(1, 1, 0, 0, 0, 0, 1, 1), make(1, 1, 0, 0, 0, 0, 1, 1));
    row("pupil mode entered", [](MenuState &s) { s.pupilModeEntered(); },
        make(1, 1, 0, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 1, 1));
    row("pupil mode left, class and pupil", [](MenuState &s) { s.pupilModeLeft(true, true); },
        make(1, 1, 1, 1, 1, 1, 1, 0), make(0, 0, 1, 1, 1, 1, 1, 0));
    row("pupil mode left, no names", [](MenuState &s) { s.pupilModeLeft(false, false); },
        make(1, 1, 1, 0, 0, 0, 1, 0), make(0, 0, 1, 0, 0, 0, 1, 0));
    // Entering the mode before the cancel keeps the mode item and the mode at 1 from all-off,
    // whereas a plain cancel from all-off leaves every group at 0.
    row("password Annuler in the pupil mode", [](MenuState &s) { s.pupilModeEntered(); s.passwordCancelled(); },
        make(1, 1, 0, 0, 0, 0, 1, 1), make(0, 0, 0, 0, 0, 0, 1, 1));
}

void TestMenuState::events()
{
    QFETCH(Event, event);
    QFETCH(MenuState, fromOn);
    QFETCH(MenuState, fromOff);
    // The same event runs on two fresh states, so the rows check each event alone and not its
    // effect after earlier rows.
    MenuState on = make(1, 1, 1, 1, 1, 1, 1, 1);
    event(on);
    QCOMPARE(on, fromOn);
    // A default-constructed state is the all-off start, matching the zeros in the second expected
    // column.
    MenuState off;
    event(off);
    QCOMPARE(off, fromOff);
}

// The items that follow a group of the table: the pupil's progress goes with
// the pupil's results, the class table, its export and its flash durations
// with the class items.
void TestMenuState::items_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Event>("events");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const QByteArray &name, const char *item, Event e, bool on) {
        QTest::newRow(name.constData()) << QString::fromUtf8(item) << e << on;
    };
    // DEFAUT.txt present, then the right password with a class and a pupil named: the fullest
    // unlocked state that the class-item rows start from.
    const Event unlocked = [](MenuState &s) { s.startup(true); s.rightPassword(true, true); };
    row("progress, default pupil", "mnuProgrèsElève", [](MenuState &s) { s.startup(true); }, true);
    row("progress, no results file", "mnuProgrèsElève",
        [](MenuState &s) { s.startup(true); s.pupilConfirmed(false); }, false);
    row("progress, result recorded", "mnuProgrèsElève",
        [](MenuState &s) { s.startup(false); s.resultRecorded(); }, true);
    row("progress, deletion chosen", "mnuProgrèsElève",
        [unlocked](MenuState &s) { unlocked(s); s.deletionChosen(); }, false);
    // Each of the three class items gets the same six sequences; the QByteArray name prefixes the
    // row tag so the tags stay distinct across items.
    for (const char *item : {"mnuTableauClasse", "mnuExporterRésultats", "mnuDuréeAffichage"}) {
        const QByteArray name(item);
        row(name + ", locked at start-up", item, [](MenuState &s) { s.startup(true); }, false);
        row(name + ", right password", item, unlocked, true);
        row(name + ", password without a class", item,
            [](MenuState &s) { s.startup(true); s.rightPassword(false, false); }, false);
        row(name + ", password Annuler", item,
            [unlocked](MenuState &s) { unlocked(s); s.passwordCancelled(); }, false);
        row(name + ", all-pupils results opened", item,
            [unlocked](MenuState &s) { unlocked(s); s.allResultsOpened(); }, false);
        row(name + ", class chosen anew", item,
            [unlocked](MenuState &s) { unlocked(s); s.chooseClass(); }, true);
    }
    // A name that matches no table row must read as disabled.
    row("unknown item", "mnuNulle", unlocked, false);
}

void TestMenuState::items()
{
    QFETCH(QString, item);
    QFETCH(Event, events);
    QFETCH(bool, enabled);
    MenuState s;
    events(s);
    // The result stays false unless a row's name matches. Names are unique by oneRowPerCommand, so
    // at most one row sets it.
    bool on = false;
    for (const MenuTable::Row &row : MenuTable::rows())
        if (QString::fromUtf8(row.name) == item)
            on = s.enabled(row.enabling);
    QCOMPARE(on, enabled);
}

// Every command has its one row, every item its own name, and an item that
// only the password opens is never enabled in a state where every teacher
// group is locked.
void TestMenuState::oneRowPerCommand()
{
    QSet<QString> names;
    QMap<MenuTable::Command, int> rows;
    for (const MenuTable::Row &row : MenuTable::rows()) {
        const QString name = QString::fromUtf8(row.name);
        // Duplicate item names would make a name-based lookup such as the one in items ambiguous,
        // so the first repeat fails with that name.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        ++rows[row.command];
    }
    // rows.value returns 0 for an absent command, so a command with no row fails here just as one
    // with two rows would. Every value from 0 through About is checked.
    for (int c = 0; c <= int(MenuTable::Command::About); ++c)
        QCOMPARE(rows.value(MenuTable::Command(c)), 1);
    // After startup(true) the events table expects 1,1,0,0,0,0,0,0, so every teacher group is off;
    // a teacher row that is still enabled here would not depend on the password.
    MenuState locked;
    locked.startup(true);
    for (const MenuTable::Row &row : MenuTable::rows())
        if (row.teacher)
            QVERIFY2(!locked.enabled(row.enabling), row.name);
}

// The tests need no widgets, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestMenuState)
#include "tst_menustate.moc"
