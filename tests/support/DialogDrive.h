// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ProgramFixture.h"
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The program in a fresh working folder (the fixture of every window test)
// and the gestures a teacher makes in the class and pupil dialogs.
using Session = ProgramFixture;

namespace Drive {

inline QLineEdit *box(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("Combo1"));
}

inline QListWidget *list(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("Combo1List"));
}

inline QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromUtf8(name));
}

inline void click(QWidget *dialog, const char *name)
{
    QTest::mouseClick(button(dialog, name), Qt::LeftButton);
}

inline QStringList shown(QWidget *dialog)
{
    QStringList texts;
    for (int i = 0; i < list(dialog)->count(); ++i)
        texts.append(list(dialog)->item(i)->text());
    return texts;
}

inline void type(QWidget *dialog, const QString &text)
{
    box(dialog)->clear();
    // One key per character, beyond Latin-1 too.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box(dialog), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks the first entry of the list showing this text.
inline bool clickEntry(QWidget *dialog, const QString &text)
{
    QListWidget *l = list(dialog);
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->text() != text)
            continue;
        l->scrollToItem(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
        return true;
    }
    return false;
}

// Types a new name, adds it, clicks it in the list and confirms.
inline void addAndChoose(QWidget *dialog, const QString &name)
{
    type(dialog, name);
    click(dialog, "cmdAjouter");
    clickEntry(dialog, name);
    click(dialog, "cmdOK");
}

// A level 1 word list of eight groups of five words: mot11 .. mot85.
inline void writeLevel1()
{
    QStringList words;
    for (int g = 1; g <= 8; ++g)
        for (int k = 1; k <= 5; ++k)
            words << QStringLiteral("mot%1%2").arg(g).arg(k);
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), words);
}

// The dialogs delete themselves once closed.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Drive
