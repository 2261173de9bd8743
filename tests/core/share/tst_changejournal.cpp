// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/share/ChangeJournal.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <QtTest>
#include <memory>

using Files = QMap<QString, QByteArray>;
using ChangeJournal::Change;
using Recovery = ChangeJournal::Recovery;

namespace {
const QDateTime kWhen(QDate(2007, 3, 7), QTime(10, 5));
const QString kTrash = QStringLiteral("Corbeille/07-03-2007 10h05/");
const QString kWhat = QStringLiteral("renommer l'élève « Paul » en « Pierre »");

// Paul's results and log, the class list and the durations naming him.
void classroom()
{
    WorkDir::writeBytes(QStringLiteral("Paul.txt"), "   1         50         07/03/2007               rapide\r\n");
    QDir().mkdir(QStringLiteral("Essais"));
    WorkDir::writeBytes(QStringLiteral("Essais/Paul.txt"), "Exercice\t1\r\n");
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Paul"});
    WorkDir::writeLines(QStringLiteral("DUREES.txt"), {"élève\tPaul\t900\t700"});
}

// The rename, planned as the lists window plans it.
std::unique_ptr<Change> rename()
{
    auto change = std::make_unique<Change>(kWhen, kWhat);
    change->move(QStringLiteral("Paul.txt"), QStringLiteral("Pierre.txt"));
    change->move(QStringLiteral("Essais/Paul.txt"), QStringLiteral("Essais/Pierre.txt"));
    change->rewrite(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Pierre"});
    change->rewrite(QStringLiteral("DUREES.txt"), {"élève\tPierre\t900\t700"});
    return change;
}

// The lock is lost after `writes` more writes: every later one is refused.
class LockLostAfter
{
public:
    explicit LockLostAfter(int writes) : m_left(writes), m_check([this] { return m_left-- > 0; }) {}

private:
    int m_left;
    TextFile::CommitCheck m_check;
};

} // namespace

// A change of several files written down before its first step, cut at
// every step, then finished or undone by the next holder of the lock.
class TestChangeJournal : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fresh();
        m_old = folderSnapshot();
        QCOMPARE(rename()->run(), Change::Result::Done);
        m_new = folderSnapshot();
        fresh();
    }
    void cleanup() { m_dir.reset(); }

    void journalIsGoneOnceDone();
    void cutAnywhereIsFinished();
    void recovery_data();
    void recovery();
    void olderVersionsLeaveTheJournalAlone();

private:
    void fresh()
    {
        m_dir.reset();
        m_dir = std::make_unique<WorkDir>();
        classroom();
    }

    std::unique_ptr<WorkDir> m_dir;
    Files m_old;
    Files m_new;
};

void TestChangeJournal::journalIsGoneOnceDone()
{
    QVERIFY(!m_new.contains(DataFiles::journalFile()));
    QVERIFY(!m_new.contains(DataFiles::stagedFile(1)));
    QCOMPARE(m_new.value(QStringLiteral("Pierre.txt")), m_old.value(QStringLiteral("Paul.txt")));
    QCOMPARE(m_new.value(kTrash + QStringLiteral("ELEVESCM1.txt")),
             m_old.value(QStringLiteral("ELEVESCM1.txt")));
    QCOMPARE(ChangeJournal::finishPending().kind, Recovery::Kind::None);
}

// Cut after each write in turn (staged contents, journal, steps, marks):
// the files are old or mixed, never lost, and the next holder ends with
// every file new, or every file old when the cut came before the journal.
void TestChangeJournal::cutAnywhereIsFinished()
{
    for (int writes = 0;; ++writes) {
        fresh();
        Change::Result result;
        {
            const LockLostAfter cut(writes);
            result = rename()->run();
        }
        if (result == Change::Result::Done)
            break;
        const bool written = TextFile::exists(DataFiles::journalFile());
        QCOMPARE(result, written ? Change::Result::Stopped : Change::Result::Refused);
        const Recovery recovery = ChangeJournal::finishPending();
        QCOMPARE(recovery.kind, written ? Recovery::Kind::Finished : Recovery::Kind::None);
        if (written)
            QVERIFY2(recovery.message.contains(QStringLiteral("Il vient d'être terminé")),
                     qPrintable(recovery.message));
        QCOMPARE(folderSnapshot(), written ? m_new : m_old);
        QVERIFY(writes < 40);
    }
}

void TestChangeJournal::recovery_data()
{
    QTest::addColumn<QString>("madeMeanwhile"); // files made after the cut, by another computer
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("told");
    // Cut after the results moved: the log's new name is taken, so back.
    QTest::newRow("new name taken: undone")
        << "Essais/Pierre.txt" << int(Recovery::Kind::Undone)
        << "Il vient d'être annulé, car le fichier « Essais/Pierre.txt » a été créé entre-temps";
    QTest::newRow("old name taken: finished")
        << "Paul.txt" << int(Recovery::Kind::Finished) << "vient d'être terminé";
    QTest::newRow("both taken: blocked")
        << "Essais/Pierre.txt,Paul.txt" << int(Recovery::Kind::Blocked)
        << "ni terminé ni annulé : des fichiers ont été créés entre-temps sous les noms qu'il "
           "utilise (« Essais/Pierre.txt » et « Paul.txt »). Déjà changés : « Paul.txt » (devenu « Pierre.txt »). Pas "
           "encore changés : « Essais/Paul.txt », « ELEVESCM1.txt » et « DUREES.txt ».";
}

void TestChangeJournal::recovery()
{
    QFETCH(QString, madeMeanwhile);
    QFETCH(int, kind);
    QFETCH(QString, told);
    // Two staged contents, the journal, the first move and its mark: then cut.
    {
        const LockLostAfter cut(5);
        QCOMPARE(rename()->run(), Change::Result::Stopped);
    }
    QVERIFY(TextFile::exists(QStringLiteral("Pierre.txt")));
    QVERIFY(TextFile::exists(QStringLiteral("Essais/Paul.txt")));
    const QByteArray other("   2         90         08/03/2007               rapide\r\n");
    for (const QString &file : madeMeanwhile.split(u','))
        WorkDir::writeBytes(file, other);
    const Files cut = folderSnapshot();

    const Recovery recovery = ChangeJournal::finishPending();
    QCOMPARE(int(recovery.kind), kind);
    QVERIFY2(recovery.message.contains(told), qPrintable(recovery.message));
    QVERIFY(recovery.message.contains(kWhat));
    Files expected = kind == int(Recovery::Kind::Finished)  ? m_new
                     : kind == int(Recovery::Kind::Undone) ? m_old
                                                           : cut;
    if (kind != int(Recovery::Kind::Blocked))
        for (const QString &file : madeMeanwhile.split(u','))
            expected.insert(file, other);
    QCOMPARE(folderSnapshot(), expected);
    QCOMPARE(ChangeJournal::pending(), kind == int(Recovery::Kind::Blocked));
}

// Names an older version would take for a pupil's results or delete as a
// save's temporary file are never the journal's.
void TestChangeJournal::olderVersionsLeaveTheJournalAlone()
{
    for (const QString &name : {DataFiles::journalFile(), DataFiles::stagedFile(1),
                                DataFiles::stagedFile(12)}) {
        QVERIFY(!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive));
        QVERIFY(!TextFile::isTemporary(name));
        QVERIFY(DataFiles::isProgramFile(name));
    }
}

QTEST_GUILESS_MAIN(TestChangeJournal)
#include "tst_changejournal.moc"
