// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program fixture with the teacher's access given; helpers to open the
// editors through the menu and read files.
#include "ProgramFixture.h"
#include "core/store/TextFile.h"
#include "core/editing/EditorLayouts.h"
#include "ui/editor/Editors.h"
#include "ui/editor/WordEditor.h"
#include "core/levels/LevelTable.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace editortest {

inline int lineCount(int level)
{
    return Levels::level(level).lineCount();
}

// Entry n of a word list: accents (one byte each in the file, œ included),
// and leading and trailing spaces on some.
inline QString entry(int n)
{
    switch (n % 5) {
    case 0:
        return QStringLiteral(" é%1 ").arg(n);
    case 1:
        return QStringLiteral("çà%1").arg(n);
    case 2:
        return QStringLiteral("mot%1 ô").arg(n);
    case 3:
        return QStringLiteral("è%1").arg(n);
    default:
        return QStringLiteral("l'œuf %1").arg(n);
    }
}

// Entries first .. last (lines counted from 1).
inline QStringList entries(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list.append(entry(n));
    return list;
}

inline QString fileName(int level)
{
    return QStringLiteral("Fichier%1.txt").arg(level);
}

inline void writeList(int level, const QStringList &lines)
{
    WorkDir::writeLines(fileName(level), lines);
}

inline void writeFullList(int level)
{
    writeList(level, entries(1, lineCount(level)));
}

inline QByteArray bytesOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextFile::encode(line) + "\r\n";
    return bytes;
}

// The lines of a file, split strictly on CR LF (a last CR LF ends the file).
inline QStringList fileLines(int level)
{
    const QByteArray bytes = WorkDir::readBytes(fileName(level));
    QStringList lines = TextFile::decode(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Harness : ProgramFixture
{
    TestServices &doubles = ts;

    Harness()
    {
        // The lists of these tests break the levels' rules on purpose (outer
        // spaces): the teacher saves them anyway when a save asks.
        doubles.messages.questionDefault = true;
        start();
        unlock();
    }
    ~Harness() { flushDeletes(); }

    bool changerEnabled() const { return item("mnuChanger")->isEnabled(); }

    // Chooses mnuNiveau<level> under mnuChanger; null if the menu is locked.
    WordEditor *open(int level)
    {
        if (!changerEnabled())
            return nullptr;
        item(QStringLiteral("mnuNiveau%1").arg(level))->trigger();
        return program.editors().window(level);
    }

    // The open page of a level's editor.
    WordEditor *editor(int level) { return program.editors().window(level); }

    // Opens the level and goes on with cmdSuivants up to the page, storing
    // the earlier pages unchanged.
    WordEditor *openPage(int level, int page)
    {
        WordEditor *window = open(level);
        for (int p = 1; p < page && window; ++p) {
            QTest::mouseClick(button(window, "cmdSuivants"), Qt::LeftButton);
            window = editor(level);
        }
        flushDeletes();
        return window;
    }

    // Every message but the question a save asks about hints left in the
    // boxes (these lists have outer spaces on purpose).
    QStringList shownBesidesHints() const
    {
        QStringList texts;
        for (const auto &shown : doubles.messages.shown)
            if (shown.kind != QStringLiteral("question"))
                texts.append(shown.text);
        return texts;
    }

    static QLineEdit *box(QWidget *window, int i)
    {
        return window->findChild<QLineEdit *>(QStringLiteral("Mot%1").arg(i));
    }
    static QPushButton *button(QWidget *window, const char *name)
    {
        return window->findChild<QPushButton *>(QString::fromUtf8(name));
    }
    // The button that stores the page: cmdEnregistrer, or cmdSuivants before
    // the last page.
    static QPushButton *storeButton(WordEditor *window)
    {
        return button(window, window->page().last() ? "cmdEnregistrer" : "cmdSuivants");
    }
    static int boxCount(QWidget *window)
    {
        return static_cast<int>(window->findChildren<QLineEdit *>().size());
    }
};

} // namespace editortest
