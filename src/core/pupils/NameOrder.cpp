// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NameOrder.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace NameOrder {
namespace {

// Both collators use French as spoken in France, and differ only in whether case counts.
QCollator frenchCollator(Qt::CaseSensitivity cs)
{
    QCollator c(QLocale(QLocale::French, QLocale::France));
    c.setCaseSensitivity(cs);
    return c;
}

int collate(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    // Each collator is built once, on the first call, and reused by every comparison after it.
    static const QCollator insensitive = frenchCollator(Qt::CaseInsensitive);
    static const QCollator sensitive = frenchCollator(Qt::CaseSensitive);
    return (cs == Qt::CaseSensitive ? sensitive : insensitive).compare(a, b);
}

} // namespace

bool lessThan(const QString &a, const QString &b)
{
    // Names are compared without case first, then with case, then by raw code units, so two
    // different strings never compare equal.
    if (const int c = collate(a, b, Qt::CaseInsensitive))
        return c < 0;
    if (const int c = collate(a, b, Qt::CaseSensitive))
        return c < 0;
    return a < b;
}

qsizetype insertPosition(const QStringList &sorted, const QString &entry)
{
    // upper_bound returns the place after every entry equal to `entry`, and needs `sorted` to be
    // in lessThan order.
    return std::upper_bound(sorted.cbegin(), sorted.cend(), entry, lessThan) - sorted.cbegin();
}

QStringList sorted(QStringList names)
{
    // A stable sort keeps identical lines in the order the file gives them.
    std::stable_sort(names.begin(), names.end(), lessThan);
    return names;
}

} // namespace NameOrder
