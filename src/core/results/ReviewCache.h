// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// For each pupil, the first day an item of their review (any level) is or
// was due, as the class table needs it to mark late reviews. Working it out
// reads the pupil's whole trial log; the answer is kept on this computer,
// beside the log's size and time and the word lists' own, and worked out
// again as soon as any of them differs. The logs stay the only record: the
// kept answers may be deleted at any time.
namespace ReviewCache {

// The file on this computer that keeps the answers.
QString filePath();

using Due = std::optional<QDate>; // none: nothing in review
// The answer for each pupil of the working folder. `stop` is asked between
// pupils: when it says true, the pupils not yet reached are left out.
QHash<QString, Due> firstDue(const QStringList &pupils, const std::function<bool()> &stop = {});

// Some item has been due for more than a week.
inline bool late(const Due &due, const QDate &today)
{
    return due && due->daysTo(today) > 7;
}

} // namespace ReviewCache
