// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

// Root reads and writes every file whatever its mode, so a file of another
// account, or a folder the teacher may not write to, can only be made real
// for a process that is not root. A test that needs one runs as the
// ordinary account "nobody" when it is started as root (as in CI), from the
// first line of main(), before any thread exists.
inline void becomeOrdinaryUser()
{
    if (::geteuid() != 0)
        return;
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
        std::perror("cannot leave the root account");
        std::exit(1);
    }
    // The leak checker of a sanitized build stops the process through
    // ptrace, which a process that changed its account refuses by default.
    ::prctl(PR_SET_DUMPABLE, 1);
}

// QTEST_MAIN, run as an ordinary account.
#define QTEST_MAIN_AS_ORDINARY_USER(TestObject)                                                    \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        becomeOrdinaryUser();                                                                      \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
