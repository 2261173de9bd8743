// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

// The fonts and sizes the windows are drawn in, where the widget-free rules
// need them too (a word must fit its box in the exercise's font): twips at
// 15 per pixel, the classic Windows font names mapped by fontconfig.
namespace Fonts {

constexpr int twips(int value) { return (value + 7) / 15; }

inline QFont font(const QString &family, double points, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
inline QFont times(double points, bool bold = false, bool italic = false)
{
    return font(QStringLiteral("Times New Roman"), points, bold, italic);
}
inline QFont sansSerif(double points, bool bold = false)
{
    return font(QStringLiteral("MS Sans Serif"), points, bold);
}
inline QFont courier(double points) { return font(QStringLiteral("Courier New"), points); }

} // namespace Fonts
