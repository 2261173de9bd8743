// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QUrl>

// The fields of the files this computer keeps for itself (results kept
// aside, caches, settings' keys): percent-encoded UTF-8, so that the file is
// plain ASCII and a space or a separator inside a field never splits it,
// whatever a folder's path or a pupil's name holds.
namespace FieldEncoding {

inline QString encode(const QString &field)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(field));
}

inline QString decode(const QString &field)
{
    return QUrl::fromPercentEncoding(field.toLatin1());
}

} // namespace FieldEncoding
