// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The order the class list and the pupil lists are kept and shown in:
// ascending, French collation, without regard to case. Names equal but for
// case are ordered lower case first, so the order never depends on the order
// of the lines in a file.
namespace NameOrder {

bool lessThan(const QString &a, const QString &b);
// Where a new entry goes in a list kept in that order: after its equals.
qsizetype insertPosition(const QStringList &sorted, const QString &entry);
QStringList sorted(QStringList names);

} // namespace NameOrder
