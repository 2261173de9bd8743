/*
 * Converts between QString and Windows-1252 bytes and reads and writes whole data files in that
 * encoding. The set of representable characters is built once, and appendLine and rewrite check
 * every line against it before anything is opened, so an unencodable text writes nothing.
 * linesToBytes ends each encoded line with CR LF. rewrite and rewriteRaw go through QSaveFile,
 * which replaces the file only on commit, while appendLine writes into the existing file. readRaw
 * and rewriteRaw pass bytes through without any encoding.
 */
#include "TextFile.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {
namespace {

const char *const kCodePage = "windows-1252";

// The characters that have a byte in Windows-1252, found by decoding every
// byte once, so that a text is checked before it is encoded.
const QSet<char16_t> &representable()
{
    // A function-local static, so the table is built on first use and then shared.
    static const QSet<char16_t> set = [] {
        QSet<char16_t> s;
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QStringDecoder decoder(kCodePage);
        const QString text = decoder(all);
        // Bytes that the code page leaves undefined decode to the replacement character and are
        // left out, so the characters they would stand for are refused.
        for (QChar c : text)
            if (c != QChar::ReplacementCharacter)
                s.insert(c.unicode());
        return s;
    }();
    return set;
}

QByteArray linesToBytes(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

} // namespace

QByteArray encode(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    return encoder(text);
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder(bytes);
}

QChar firstUnencodable(const QString &text)
{
    const auto &set = representable();
    for (QChar c : text)
        if (!set.contains(c.unicode()))
            return c;
    // A null QChar means every character was found; encodable() relies on this.
    return QChar();
}

bool encodable(const QString &text)
{
    return firstUnencodable(text).isNull();
}

bool exists(const QString &name)
{
    return QFileInfo(name).isFile();
}

QStringList readLines(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte is one character in this code page, so decoding the whole
    // file first and then splitting it gives the same lines.
    const QString text = decode(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    // Example: "a\r\nb\nc" gives "a", "b", "c". A file that ends in "\n" gets no empty last line,
    // because start then reaches the end and the loop stops.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype stop = end;
        // A CR is dropped only when it directly precedes a LF; a lone CR stays in the line.
        if (!last && stop > start && text.at(stop - 1) == u'\r')
            --stop;
        lines.append(text.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

QString readAll(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll());
}

WriteStatus appendLine(const QString &name, const QString &line)
{
    // Checked before the file is opened, so an Unencodable result neither creates nor touches the
    // file.
    if (!encodable(line))
        return WriteStatus::Unencodable;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return WriteStatus::Failed;
    const QByteArray bytes = linesToBytes({line});
    if (file.write(bytes) != bytes.size() || !file.flush())
        return WriteStatus::Failed;
    return WriteStatus::Ok;
}

WriteStatus rewrite(const QString &name, const QStringList &lines)
{
    // Every line is checked before the QSaveFile is opened, so one bad line writes nothing at all.
    for (const QString &line : lines)
        if (!encodable(line))
            return WriteStatus::Unencodable;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return WriteStatus::Failed;
    const QByteArray bytes = linesToBytes(lines);
    // Returning without commit() lets QSaveFile discard its temporary file, which leaves the old
    // file in place.
    if (file.write(bytes) != bytes.size())
        return WriteStatus::Failed;
    return file.commit() ? WriteStatus::Ok : WriteStatus::Failed;
}

bool remove(const QString &name)
{
    return QFile::remove(name);
}

QByteArray readRaw(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WriteStatus rewriteRaw(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(name);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    return written && file.commit() ? WriteStatus::Ok : WriteStatus::Failed;
}

} // namespace TextFile
