// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/DifferenceElision.h"
#include <algorithm>

namespace DifferenceElision {
namespace {

const QChar kEllipsis(0x2026);
// A free part shorter than this is left alone: "…" would take its place
// without saving anything.
constexpr int kShortest = 4;

bool isSpace(const QString &text, int i)
{
    return text.at(i).isSpace();
}

// The free parts of text between the kept spans, merged and sorted.
QList<Span> freeParts(int length, QList<Span> kept)
{
    std::sort(kept.begin(), kept.end());
    QList<Span> parts;
    int from = 0;
    for (const Span &k : std::as_const(kept)) {
        if (k.first > from)
            parts.append({from, k.first});
        from = std::max(from, k.second);
    }
    if (from < length)
        parts.append({from, length});
    parts.removeIf([](const Span &p) { return p.second - p.first < kShortest; });
    return parts;
}

// The text with `removed` characters taken out of the free parts, shared
// in proportion to their lengths, each cut from its middle.
QString cut(const QString &text, const QList<Span> &parts, int removed)
{
    int total = 0;
    for (const Span &p : parts)
        total += p.second - p.first - 2; // a character kept on each side
    QString out;
    int from = 0;
    int left = removed;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Span &p = parts.at(i);
        const int room = p.second - p.first - 2;
        int r = i + 1 == parts.size() ? left : int(qint64(removed) * room / std::max(1, total));
        r = std::clamp(r, 0, std::min(room, left));
        left -= r;
        if (r == 0)
            continue;
        const int start = p.first + 1 + (room - r) / 2;
        out += text.mid(from, start - from) + kEllipsis;
        from = start + r;
    }
    return out + text.mid(from);
}

// The text with the fewest characters cut from its free parts that fits;
// empty when none does.
QString leastCut(const QString &text, const QList<Span> &parts,
                 const std::function<bool(const QString &)> &fits)
{
    int most = 0;
    for (const Span &p : parts)
        most += p.second - p.first - 2;
    int low = 1, high = most;
    QString best;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const QString candidate = cut(text, parts, mid);
        if (fits(candidate)) {
            best = candidate;
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    return best;
}

} // namespace

Span differingSpan(const QString &text, const QString &other)
{
    const int n = int(text.size());
    const int m = int(other.size());
    int head = 0;
    while (head < n && head < m && text.at(head) == other.at(head))
        ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && text.at(n - 1 - tail) == other.at(m - 1 - tail))
        ++tail;
    int start = head;
    int end = n - tail;
    if (start == end && n == m)
        return {start, start};
    // Whole words: back to the start of the word, on to its end.
    while (start > 0 && !isSpace(text, start - 1))
        --start;
    while (end < n && !isSpace(text, end))
        ++end;
    return {start, std::max(start, end)};
}

QString elide(const QString &text, QList<Span> kept, const std::function<bool(const QString &)> &fits)
{
    if (fits(text))
        return text;
    const QList<Span> parts = freeParts(int(text.size()), kept);
    if (const QString kept = leastCut(text, parts, fits); !kept.isEmpty())
        return kept;
    // Even the kept words are too long: the middle of the whole text.
    const QList<Span> whole = freeParts(int(text.size()), {});
    if (const QString middle = leastCut(text, whole, fits); !middle.isEmpty())
        return middle;
    return text.left(1) + kEllipsis;
}

} // namespace DifferenceElision
