// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringList>

// A level's word list as a teacher writes it in a text editor or shares it
// with a colleague: UTF-8 text, one entry per line, the groups separated by
// a blank line. Reading also takes Windows-1252 text (what older Windows
// editors save), told apart from UTF-8 by its bytes.
namespace ListExchange {

QByteArray write(int level, const QStringList &entries);

struct Import
{
    QStringList entries;  // G x P, file order; what the file lacks is empty
    QStringList problems; // one sentence per line or group that does not fit
    bool utf8 = true;     // false when read as Windows-1252
};
Import read(int level, const QByteArray &bytes);

// The file's own words for the problems found, in French, or empty.
QString report(const Import &import);

} // namespace ListExchange
