// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QStringView>
#include <optional>

// The numbers and dates of the program's own lines, read exactly as they are
// written: digits only, no sign, no space.
namespace Digits {

// The value of one to `maxDigits` decimal digits (at most 9); none for
// anything else.
inline std::optional<int> value(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "DD/MM/YYYY", two digits for the day and the month, four for the year;
// invalid for anything else, 31/02 included.
inline QDate date(QStringView text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return QDate();
    const auto day = value(text.mid(0, 2), 2);
    const auto month = value(text.mid(3, 2), 2);
    const auto year = value(text.mid(6, 4), 4);
    if (!day || !month || !year)
        return QDate();
    return QDate(*year, *month, *day);
}

} // namespace Digits
