// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Long items shortened for a narrow column without hiding what matters: the
// words where an item and what was taken for it differ stay whole, and "…"
// stands in the middle of what they share.
namespace DifferenceElision {

// [start, end) in text: where text stops matching other from the left and
// from the right, widened to whole words. Empty (start == end) when equal.
using Span = QPair<int, int>;
Span differingSpan(const QString &text, const QString &other);

// The text itself when fits() accepts it; else the text with the middle of
// its free parts (outside every kept span) replaced by "…", as little as
// fits() allows. When even the kept spans alone are too long, the middle of
// the whole text gives way.
QString elide(const QString &text, QList<Span> kept, const std::function<bool(const QString &)> &fits);

} // namespace DifferenceElision
