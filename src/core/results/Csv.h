// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// Tables for a spreadsheet, the way the French versions of the common ones
// open them with a double click: UTF-8 with a byte-order mark, fields
// separated by ";", every line ended by CR LF, a field quoted when it holds
// a ";", a quote or a line end, its quotes doubled (RFC 4180).
namespace Csv {

QByteArray format(const QList<QStringList> &rows);

} // namespace Csv
