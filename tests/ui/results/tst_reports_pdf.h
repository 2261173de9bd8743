// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading printed PDFs back with poppler-utils (pdftotext, pdfinfo, pdffonts),
// shared by the printer tests.
#include "core/store/TextFile.h"
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace PdfText {

// Returns false as soon as any one of the four poppler tools cannot be found on the executable
// search path.
inline bool toolsPresent()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to two minutes; a timeout or a non-zero exit code gives an empty string, so callers
    // then see no lines, -1 pages or no fonts.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed lines, spaces runs made single, empty lines left out; each page
// ends with a line "<page>".
inline QStringList lines(const QString &pdf)
{
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-enc"),
                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QStringList out;
    // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
    // last piece; that piece is skipped below, giving a, <page>, b, <page>.
    const QStringList pages = text.split(u'\f');
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Only a blank final piece is dropped; a blank page in the middle still yields its
        // "<page>" line.
        if (i == pages.size() - 1 && pages[i].trimmed().isEmpty())
            break;
        for (const QString &line : pages[i].split(u'\n')) {
            const QString s = line.simplified();
            if (!s.isEmpty())
                out.append(s);
        }
        out.append(QStringLiteral("<page>"));
    }
    return out;
}

inline int pages(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ match the start of the "Pages:" line inside pdfinfo's multi-line
    // output.
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                      QRegularExpression::MultilineOption)
                       .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Font names without their subset prefix ("ABCDEF+").
inline QStringList fonts(const QString &pdf)
{
    QStringList names;
    const QStringList rows = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
    // Starts at 2 to skip pdffonts' column titles and the dashed rule under them; the name is the
    // first field of each row.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const QString name = rows[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names.append(name.section(u'+', -1));
    }
    return names;
}

// Page numbers count from 1, because the counter rises at each page tag before that page's words
// are read.
struct Word
{
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Every word with its box in points, from the top left of its page.
inline QList<Word> words(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // One pattern matches both page tags and word tags, so a single pass keeps words in page
    // order; groups 1 to 4 are the box and group 5 the text.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    QList<Word> out;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        // The text is still XML-escaped as pdftotext writes it, so the common entities are turned
        // back into characters.
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&#39;"), QLatin1String("'"));
        out.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble(), m.captured(4).toDouble(), text});
    }
    return out;
}

} // namespace PdfText
