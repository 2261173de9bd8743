// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "WorkDir.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The nine menu items the teacher's password governs. Their order sets the position of each digit
// in teacherItems(), so reordering them changes every expected "items" string in ok_data. For
// example, "110000000" means only mnuChanger and mnuChangerMotDePasse are enabled.
const char *const kTeacherItems[] = {"mnuChanger", "mnuChangerMotDePasse",
                                     "mnuImpRésultElèveChoisi", "mnuSupRésultElevChoisi",
                                     "mnuLectRésultElèves", "mnuImpRésultatsElèves",
                                     "mnuSuppRésultatsElèves", "mnuEleveDefaut",
                                     "mnuEnleverEleveDefaut"};
// The exact refusal text. It is compared verbatim in ok() and toldOfResultsUnderANewName(), so a
// change of wording in the program must be made here too.
const QString kWrong = QStringLiteral("Vous n'avez pas tapé le bon mot de passe !");
} // namespace

// frmMotDePasse driven as the teacher uses it, with the default password.
class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    // Each test function, and each data row, gets a freshly started program. The counts of shown
    // messages checked below start from nothing only because of this.
    void init();
    // Destroys the fixture, and the program with it, before the next init builds another.
    void cleanup();
    void look();
    void ok_data();
    void ok();
    void annuler_data();
    void annuler();
    void toldOfResultsUnderANewName();

private:
    // The tests read a null result as the dialog having closed.
    QWidget *dialog() const
    {
        return ProgramFixture::window(QStringLiteral("frmMotDePasse"));
    }
    // The dialog is looked up right after trigger(), so this relies on the menu item showing
    // frmMotDePasse without blocking.
    QWidget *open()
    {
        item("mnuMotDePasse")->trigger();
        return dialog();
    }
    // Names are decoded as UTF-8 because several contain accented letters; otherwise they would
    // not match the actions' object names.
    QAction *item(const char *name) const { return m_main->item(QString::fromUtf8(name)); }
    // The nine items as "1" (enabled) and "0", in the order of kTeacherItems.
    QString teacherItems() const
    {
        // Builds one character per item. For example, with the first two items and the last five
        // enabled, the string is "110011111".
        QString s;
        for (const char *name : kTeacherItems)
            s += item(name)->isEnabled() ? u'1' : u'0';
        return s;
    }
    // Types the text and presses Enter; returns the box as it was left.
    QString submit(const QString &text)
    {
        // A new dialog is opened for every submission; none is reused.
        QWidget *d = open();
        // Held in a QPointer because the box may be destroyed when Return closes the dialog; the
        // pointer then reads as null instead of dangling.
        QPointer<QLineEdit> box = d->findChild<QLineEdit *>(QStringLiteral("txtMotDePasse"));
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        // An empty string results both when the box was destroyed and when it was cleared. The
        // check "typed text does not stay" accepts either.
        return box ? box->text() : QString();
    }

    // m_run owns the fixture. m_ts and m_main point into it and are valid only between init() and
    // cleanup().
    std::unique_ptr<ProgramFixture> m_run;
    TestServices *m_ts = nullptr;
    MainWindow *m_main = nullptr;
};

void TestPassword::init()
{
    m_run = std::make_unique<ProgramFixture>();
    m_run->start();
    // The address of the fixture's own TestServices member. It stays valid as long as m_run does.
    m_ts = &m_run->ts;
    m_main = m_run->main();
}

void TestPassword::cleanup()
{
    m_run.reset();
}

void TestPassword::look()
{
    QWidget *d = open();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Mot de passe"));
    QCOMPARE(d->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(d->font().pointSize(), 12);
    QCOMPARE(d->palette().color(QPalette::Window), QColor(255, 128, 0));
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblMotDePasse"))->text(),
             QStringLiteral("Tapez le mot de passe :"));
    auto *box = d->findChild<QLineEdit *>(QStringLiteral("txtMotDePasse"));
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QCOMPARE(box->toolTip(), QStringLiteral("Tapez le mot de passe dans cette zone."));
    // Focus starts in the box, so keys typed right after opening go there.
    QCOMPARE(d->focusWidget(), box);
    auto *ok = d->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Cliquez ici pour aller à la suite."));
    // As the default button, OK is what Return triggers; submit() depends on this.
    QVERIFY(ok->isDefault());
    auto *annuler = d->findChild<QPushButton *>(QStringLiteral("cmdAnnuler"));
    QCOMPARE(annuler->text(), QStringLiteral("&Annuler"));
    QCOMPARE(annuler->toolTip(), QStringLiteral("Cliquez ici pour annuler."));
    // While the dialog is open, the main window is disabled.
    QVERIFY(!m_main->isEnabled());
}

void TestPassword::ok_data()
{
    QTest::addColumn<bool>("unlockedBefore");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("eleve");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("items"); // as teacherItems() reads them after OK
    QTest::addColumn<bool>("refused");
    // The match is exact: a different case, a trailing space, or an empty entry is refused, and
    // the items stay locked.
    QTest::newRow("small letters") << false << "CM1" << "Zoé" << "kx74mqtd" << "000000000" << true;
    QTest::newRow("trailing space") << false << "CM1" << "Zoé" << "KX74MQTD " << "000000000" << true;
    QTest::newRow("empty") << false << "CM1" << "Zoé" << "" << "000000000" << true;
    // A wrong password does not lock items that an earlier right password enabled; they stay
    // "111111111".
    QTest::newRow("wrong while enabled")
        << true << "CM1" << "Zoé" << "KX74MQTE" << "111111111" << true;
    // Without a class, only the first two items open. Everything about results needs a class.
    QTest::newRow("right, no class") << false << "" << "" << "KX74MQTD" << "110000000" << false;
    // A class without a pupil leaves the two items for the chosen pupil (the third and fourth)
    // closed.
    QTest::newRow("right, class only") << false << "CM1" << "" << "KX74MQTD" << "110011111" << false;
    QTest::newRow("right, class and pupil")
        << false << "CM1" << "Zoé" << "KX74MQTD" << "111111111" << false;
    // The items are recomputed from the classroom each time the right password is given. A pupil
    // removed since the first unlock closes that pupil's two items again.
    QTest::newRow("right while enabled, pupil gone")
        << true << "CM1" << "" << "KX74MQTD" << "110011111" << false;
}

void TestPassword::ok()
{
    QFETCH(bool, unlockedBefore);
    QFETCH(QString, classe);
    QFETCH(QString, eleve);
    QFETCH(QString, typed);
    QFETCH(QString, items);
    QFETCH(bool, refused);
    // A class and a pupil are set first so that the optional earlier unlock enables all nine
    // items. The row's own values replace them afterwards.
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    m_run->classroom().setPupilName(QStringLiteral("Zoé"));
    if (unlockedBefore) {
        submit(QStringLiteral("KX74MQTD"));
        QCOMPARE(teacherItems(), QStringLiteral("111111111"));
    }
    m_run->classroom().setClassName(classe);
    m_run->classroom().setPupilName(eleve);

    // The typed text does not stay in the box once OK has run.
    QCOMPARE(submit(typed), QString());

    QCOMPARE(teacherItems(), items);
    QVERIFY(!dialog());
    QVERIFY(m_main->isEnabled());
    // A refusal shows exactly one message, of kind "error". An accepted password shows none.
    if (refused) {
        QCOMPARE(m_ts->messages.shown.size(), 1);
        QCOMPARE(m_ts->messages.shown.at(0).kind, QStringLiteral("error"));
        QCOMPARE(m_ts->messages.shown.at(0).text, kWrong);
    } else {
        QVERIFY(m_ts->messages.shown.isEmpty());
    }
    // Nothing about the password is written anywhere.
    QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestPassword::annuler_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Annuler") << "Annuler";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("system close") << "close";
}

void TestPassword::annuler()
{
    QFETCH(QString, how);
    m_run->classroom().setClassName(QStringLiteral("CM1"));
    m_run->classroom().setPupilName(QStringLiteral("Zoé"));
    submit(QStringLiteral("KX74MQTD"));
    QCOMPARE(teacherItems(), QStringLiteral("111111111"));

    // The dialog is reopened after the items were unlocked, to show what cancelling does to them.
    QWidget *d = open();
    QPointer<QLineEdit> box = d->findChild<QLineEdit *>(QStringLiteral("txtMotDePasse"));
    QTest::keyClicks(box, QStringLiteral("KX74MQTD"));
    if (how == QLatin1String("Annuler"))
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdAnnuler")), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(box, Qt::Key_Escape);
    else
        d->close();

    // The box may already be destroyed with the dialog. If it survives, the typed password must
    // not remain in it.
    QVERIFY(!box || box->text().isEmpty());
    // Unlike a wrong password, cancelling locks all nine items again, even though they were
    // enabled.
    QCOMPARE(teacherItems(), QStringLiteral("000000000"));
    QVERIFY(!dialog());
    QVERIFY(m_main->isEnabled());
    QVERIFY(m_ts->messages.shown.isEmpty());
}

// Results that another computer saved under a pupil's old name went to the
// new one: the teacher is told once, when the password is given, not the
// pupil at the exercise's end.
void TestPassword::toldOfResultsUnderANewName()
{
    // The log line holds tab-separated fields: the date in dd/MM/yyyy, an old name, a new name,
    // and a count of results. The count marks the rename as not yet told.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString renames = QStringLiteral("RENOMMAGES.log");
    WorkDir::writeLines(renames, {today + QStringLiteral("\tPaul\tPierre\t2")});
    // A wrong password gets only the refusal; the notice waits for the right password.
    submit(QStringLiteral("KX74MQTE"));
    QCOMPARE(m_ts->messages.shown.size(), 1);
    QCOMPARE(m_ts->messages.shown.at(0).text, kWrong);

    submit(QStringLiteral("KX74MQTD"));
    QCOMPARE(m_ts->messages.shown.size(), 2);
    QCOMPARE(m_ts->messages.shown.at(1).kind, QStringLiteral("notice"));
    const QString told = m_ts->messages.shown.at(1).text;
    QVERIFY2(told.contains(QStringLiteral("2 résultats au nom de « Paul », renommé « Pierre » le ")
                           + today),
             qPrintable(told));
    // Once told, the count is dropped from the line, and the file is rewritten with CRLF as
    // single-byte text. The entry stays, but it is no longer pending.
    QCOMPARE(WorkDir::readBytes(renames), (today + QStringLiteral("\tPaul\tPierre\r\n")).toLatin1());

    // With the count gone, a further right password shows nothing new.
    submit(QStringLiteral("KX74MQTD"));
    QCOMPARE(m_ts->messages.shown.size(), 2);
}

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
