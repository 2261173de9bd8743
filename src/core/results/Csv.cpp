// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/Csv.h"

namespace Csv {
namespace {

QString field(const QString &text)
{
    // Text with no ";", quote, CR or LF goes out unchanged. Otherwise a"b becomes "a""b", quoted
    // and with its quote doubled.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r')
        && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray format(const QList<QStringList> &rows)
{
    // The UTF-8 byte-order mark comes first. An empty list of rows gives only these three bytes.
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList fields;
        for (const QString &f : row)
            fields.append(field(f));
        out += fields.join(u';').toUtf8();
        out += "\r\n";
    }
    return out;
}

} // namespace Csv
