#pragma once
#include <QString>
#include <QStringList>

// The one way the program reads and writes its data files: single-byte
// Windows-1252 text, every written line ended by CR LF, no byte-order mark.
// Names are relative to the working folder. Whole rewrites are atomic, so a
// crash or a full disk leaves the previous file intact.
namespace TextFile {

enum class WriteStatus {
    Ok,
    Unencodable, // a character Windows-1252 cannot hold; nothing was written
    Failed,      // the file could not be written; the old file is intact
};

bool exists(const QString &name);

// Every line of the file; CR LF and bare LF both end a line, and a last line
// without a line end is read whole. A missing or unreadable file gives an
// empty list.
QStringList readLines(const QString &name);

// The whole text as stored, line ends included, decoded from Windows-1252.
QString readAll(const QString &name);

// Appends one line and its CR LF, creating the file when it is missing.
WriteStatus appendLine(const QString &name, const QString &line);

// Replaces the whole file with these lines, each followed by CR LF.
WriteStatus rewrite(const QString &name, const QStringList &lines);

bool remove(const QString &name);

// True when every character of the text has a Windows-1252 byte.
bool encodable(const QString &text);
// The first character Windows-1252 cannot hold, or a null QChar.
QChar firstUnencodable(const QString &text);

QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Files the teacher brings or takes away in their own encoding (a word list
// exchanged as UTF-8): the bytes as they are, read whole or rewritten whole
// and atomically. A missing or unreadable file gives no bytes.
QByteArray readRaw(const QString &name);
WriteStatus rewriteRaw(const QString &name, const QByteArray &bytes);

} // namespace TextFile
