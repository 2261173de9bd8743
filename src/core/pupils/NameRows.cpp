// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NameRows.h"

namespace NameRows {
namespace {

// "Prénom", "PRENOM", " prénom " all name the same column.
QString columnKey(const QString &cell)
{
    // Decomposed to NFD, with the non-spacing accents dropped and the rest lowercased, "Prénom"
    // becomes "prenom".
    QString key;
    for (const QChar c : cell.trimmed().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            key += c.toLower();
    return key;
}

// Blank cells are dropped, so a row of empty cells gives "", which names() skips.
QString joined(const QStringList &cells)
{
    QStringList kept;
    for (const QString &cell : cells)
        if (!cell.trimmed().isEmpty())
            kept.append(cell.trimmed());
    return kept.join(u' ');
}

} // namespace

// The first line, outside quotes, chooses the separator: ';' over tab over ','. With none of them,
// tab makes each plain line a single cell.
QChar separator(const QString &text)
{
    // Outside quotes: a quoted first cell may hold a comma, or a line end.
    QString outside;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\r' || c == u'\n'))
            break;
        else if (!quoted)
            outside += c;
    }
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')})
        if (outside.contains(candidate))
            return candidate;
    return u'\t';
}

QList<QStringList> rows(const QString &text)
{
    const QChar sep = separator(text);
    QList<QStringList> out;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    const auto endCell = [&] {
        row.append(cell);
        cell.clear();
        cellStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes, separators and line ends stay in the cell, a doubled quote is one literal
        // quote, and a lone quote closes the quoting.
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                cell += text.at(++i);
            else
                quoted = false;
            continue;
        }
        // A quote opens quoting only before any other text in the cell. Later in the cell it is
        // kept as a letter.
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == sep) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end, not two rows.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endCell();
            out.append(row);
            row.clear();
        } else {
            cell += c;
            // Spaces before a quote do not open a cell's text yet.
            if (!c.isSpace())
                cellStarted = true;
        }
    }
    // A last row without a line end is still kept, while a final line end adds no empty row.
    if (cellStarted || !cell.isEmpty() || !row.isEmpty()) {
        endCell();
        out.append(row);
    }
    return out;
}

QStringList names(const QString &text)
{
    QList<QStringList> table = rows(text);
    qsizetype surname = -1;
    qsizetype given = -1;
    if (!table.isEmpty()) {
        const QStringList &header = table.first();
        for (qsizetype c = 0; c < header.size(); ++c) {
            const QString key = columnKey(header.at(c));
            // Only the first "nom" and first "prenom" columns count. The header row is dropped
            // only when both are found.
            if (key == QLatin1String("nom") && surname < 0)
                surname = c;
            else if (key == QLatin1String("prenom") && given < 0)
                given = c;
        }
    }
    const bool named = surname >= 0 && given >= 0;
    if (named)
        table.removeFirst();
    QStringList out;
    for (const QStringList &row : std::as_const(table)) {
        // value() gives "" for a row shorter than the header, so "Martin;Léa" under "Nom;Prénom"
        // gives "Léa Martin".
        const QString name = named ? joined({row.value(given), row.value(surname)}) : joined(row);
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

} // namespace NameRows
