// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reports/PrintedTable.h"
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <memory>

namespace PrintedTable {
namespace {

// A column is never narrowed below six characters' room, nor below its
// header's longest word.
const QString kNarrowest = QStringLiteral("000000");

// The cell's text in lines no wider than `width`.
QStringList wrap(const QString &text, double width, const Measure &measure)
{
    // The wrap is greedy. Words join the current line while they fit; a word wider than the column
    // is cut into the longest leading pieces that fit. At a width of 4 characters, "abcdefghij"
    // gives "abcd", "efgh", then "ij" starts the next line.
    QStringList out;
    QString line;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The length check stops at one character: a single character wider than the column is
        // kept whole instead of looping forever.
        while (measure(word) > width && word.size() > 1) {
            if (!line.isEmpty()) {
                out.append(line);
                line.clear();
            }
            qsizetype fits = 1;
            while (fits < word.size() && measure(word.left(fits + 1)) <= width)
                ++fits;
            out.append(word.left(fits));
            word = word.mid(fits);
        }
        if (line.isEmpty())
            line = word;
        else if (measure(line + u' ' + word) <= width)
            line += u' ' + word;
        else {
            out.append(line);
            line = word;
        }
    }
    // An empty cell still yields one empty line, so every cell takes at least one line.
    if (!line.isEmpty() || out.isEmpty())
        out.append(line);
    return out;
}

double longestWord(const QString &text, const Measure &measure)
{
    double longest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, measure(word));
    return longest;
}

} // namespace

Layout layout(const QList<QStringList> &rows, double width, double gap, const Measure &measure)
{
    QList<double> widths;
    QList<double> floors;
    const double narrowest = measure(kNarrowest);
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            const double w = measure(row.at(c));
            if (widths.size() <= c) {
                widths.append(0);
                floors.append(std::min(narrowest, w));
            }
            widths[c] = std::max(widths[c], w);
        }
    if (!rows.isEmpty())
        for (qsizetype c = 0; c < rows.first().size(); ++c)
            floors[c] = std::max(floors[c], longestWord(rows.first().at(c), measure));
    const auto total = [&] {
        // There are n - 1 gaps between n columns, and none for an empty table.
        double sum = gap * double(std::max<qsizetype>(0, widths.size() - 1));
        for (double w : std::as_const(widths))
            sum += w;
        return sum;
    };
    // A header wider than its column's texts ("Part manquée" over "100 %")
    // wraps first, word by word: room for the texts.
    QList<double> texts(widths.size(), 0);
    // Body rows only, from row 1 on, give the room a column needs for its texts.
    for (qsizetype r = 1; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            texts[c] = std::max(texts[c], measure(rows.at(r).at(c)));
    QList<double> headersWrapped(widths.size(), 0);
    for (qsizetype c = 0; c < widths.size(); ++c)
        headersWrapped[c] = std::min(widths[c], std::max(floors[c], texts[c]));
    // Then the widest column that may still give some room, a step at a
    // time: a character, or a point.
    const double step = std::max(1.0, narrowest / 24);
    // Two passes: first, columns shrink only down to their wrapped-header width; then down to
    // their floors. The loop stops when the table fits or no column can give more room, so the
    // result may still be wider than width.
    for (const QList<double> *least : {&headersWrapped, &floors}) {
        while (total() > width) {
            int widest = -1;
            // With the strict '>', a tie between equally wide columns goes to the leftmost.
            for (int c = 0; c < widths.size(); ++c)
                if (widths[c] > least->at(c) && (widest < 0 || widths[c] > widths[widest]))
                    widest = c;
            if (widest < 0)
                break;
            widths[widest] = std::max(least->at(widest), widths[widest] - step);
        }
    }

    Layout out;
    double left = 0;
    for (double w : std::as_const(widths)) {
        // Each column starts after the widths and gaps before it: widths 10 and 5 with a gap of 2
        // give lefts 0 and 12.
        out.lefts.append(left);
        left += w + gap;
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        QList<QStringList> cells;
        qsizetype height = 1;
        for (qsizetype c = 0; c < row.size(); ++c) {
            cells.append(wrap(row.at(c), widths.at(c), measure));
            height = std::max(height, cells.last().size());
        }
        // A row is as tall as its tallest cell; value(l) gives an empty text for cells with fewer
        // lines.
        for (qsizetype l = 0; l < height; ++l) {
            QStringList line;
            for (const QStringList &cell : std::as_const(cells))
                line.append(cell.value(l));
            out.lines.append(line);
        }
        if (r == 0)
            out.headerLines = int(height);
    }
    return out;
}

QStringList lines(const QList<QStringList> &rows, int width)
{
    const Layout table = layout(rows, width, 2, [](const QString &text) { return double(text.size()); });
    QStringList out;
    for (const QStringList &cells : table.lines) {
        QString line;
        for (qsizetype c = 0; c < cells.size(); ++c)
            line = line.leftJustified(int(table.lefts.at(c))) + cells.at(c);
        // Empty cells at the end of a line leave trailing spaces, which are cut off.
        while (line.endsWith(u' '))
            line.chop(1);
        out.append(line);
    }
    return out;
}

Measure fontMeasure(const QString &fontName, double points)
{
    // The printer draws at 1200 dots per inch: measured at that resolution,
    // a text is as wide as it will print.
    constexpr double kDpi = 1200;
    // The 1x1 image serves only as a device carrying the resolution. The shared pointers are
    // captured so that the image and the metrics live as long as any copy of the returned
    // function.
    auto device = std::make_shared<QImage>(1, 1, QImage::Format_Mono);
    // Qt takes the resolution per metre: 1200 / 0.0254 is about 47244 dots per metre.
    device->setDotsPerMeterX(int(kDpi / 0.0254));
    device->setDotsPerMeterY(int(kDpi / 0.0254));
    QFont font(fontName);
    font.setPointSizeF(points);
    auto metrics = std::make_shared<QFontMetricsF>(font, device.get());
    return [device, metrics](const QString &text) {
        // The advance is in device dots; 1200 dots make an inch, or 72 points, hence the factor 72
        // / 1200.
        return metrics->horizontalAdvance(text) * 72 / kDpi;
    };
}

} // namespace PrintedTable
