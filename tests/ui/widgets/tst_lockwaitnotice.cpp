// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/share/FolderLock.h"
#include "core/share/LockedEdits.h"
#include "core/store/TextFile.h"
#include "ui/widgets/LockWaitNotice.h"
#include "core/pupils/NameLists.h"
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <unistd.h>

// While a save waits for another computer's lock, the window keeps
// painting and its timers run, under a busy cursor and a note naming who
// saves; all of it goes once the lock is got.
class TestLockWaitNotice : public QObject
{
    Q_OBJECT
private slots:
    void windowsLiveWhileTheLockIsAwaited();
};

void TestLockWaitNotice::windowsLiveWhileTheLockIsAwaited()
{
    WorkDir dir;
    QWidget window;
    window.setObjectName(QStringLiteral("frmDébut"));
    window.resize(600, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    LockHolder other = LockHolder::thisProcess();
    other.host = QStringLiteral("poste12");
    other.pid = ::getppid();
    WorkDir::writeBytes(FolderLock::fileName(), other.toBytes());

    // A wait this long would stand still for a minute if nothing else ran:
    // the other computer lets go from a timer of this program.
    FolderLock::setTiming({60000, 60000});
    LockWaitNotice notice(0);
    FolderLock::setWaiter(&notice);
    QString noteSeen;
    Qt::CursorShape cursorSeen = Qt::ArrowCursor;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("lblAttenteVerrou") && w->isVisible())
                noteSeen = static_cast<QLabel *>(w)->text();
        if (const QCursor *cursor = QApplication::overrideCursor())
            cursorSeen = cursor->shape();
        QFile::remove(FolderLock::fileName());
    });
    const LockedEdits::Outcome outcome =
        NameLists::addNames(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    FolderLock::setWaiter(nullptr);

    QVERIFY(outcome.ok());
    QCOMPARE(TextFile::readLines(QStringLiteral("CLASSES.txt")), QStringList{QStringLiteral("CM1")});
    QCOMPARE(noteSeen, LockedEdits::waitingMessage(other));
    QVERIFY(noteSeen.contains(QStringLiteral("« poste12 »")));
    QCOMPARE(cursorSeen, Qt::WaitCursor);
    QVERIFY(!QApplication::overrideCursor());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QLatin1String("lblAttenteVerrou"));
}

QTEST_MAIN(TestLockWaitNotice)
#include "tst_lockwaitnotice.moc"
