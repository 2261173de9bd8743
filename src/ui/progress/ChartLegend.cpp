// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ChartLegend.h"
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kSample = 34; // the length of an entry's line
constexpr int kGap = 6;     // between a line and its name
constexpr int kSpacing = 18; // between two entries
// This is the smallest width minimumSizeHint() asks for.
constexpr int kNarrowest = 560;

} // namespace

ChartLegend::ChartLegend(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lgdGraphique"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height is fixed by policy but answered through heightForWidth(), so a layout can give
    // the legend as many rows as its width needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChartLegend::setEntries(const QList<ChartLine> &entries)
{
    m_entries = entries;
    QStringList names;
    for (const ChartLine &e : entries)
        names.append(e.name);
    setAccessibleName(QStringLiteral("Légende : ") + names.join(QStringLiteral(" ; ")));
    // New entries change the height for any given width, so the layout has to ask again.
    updateGeometry();
    update();
}

QList<QRect> ChartLegend::entryRects(int width) const
{
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 4;
    QList<QRect> rects;
    int x = 0, y = 0;
    for (const ChartLine &e : m_entries) {
        const int w = kSample + kGap + metrics.horizontalAdvance(e.name);
        // An entry moves to a new row when it would overflow, unless it is first in its row; a
        // first entry is placed even if it is wider than the legend. At width 300, two entries of
        // 140 share a row (158 + 140 = 298), and a third one wraps.
        if (x > 0 && x + w > width) {
            x = 0;
            y += height;
        }
        rects.append(QRect(x, y, w, height));
        x += w + kSpacing;
    }
    return rects;
}

int ChartLegend::heightForWidth(int width) const
{
    const QList<QRect> rects = entryRects(width);
    // QRect::bottom() is inclusive, hence the +1; with no entries the height is 0.
    return rects.isEmpty() ? 0 : rects.last().bottom() + 1;
}

QSize ChartLegend::sizeHint() const
{
    return QSize(600, heightForWidth(600));
}

QSize ChartLegend::minimumSizeHint() const
{
    // As wide as the chart at its narrowest, so that the rows stay few; and
    // as the longest entry, which is never cut.
    int widest = kNarrowest;
    // At width 0 every entry sits alone on its row, so each rectangle has the entry's natural
    // width.
    for (const QRect &r : entryRects(0))
        widest = std::max(widest, r.width());
    return QSize(widest, heightForWidth(widest));
}

void ChartLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> rects = entryRects(width());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const ChartLine &e = m_entries.at(i);
        // rects is built from m_entries in the same order, so index i matches entry i.
        const QRect &r = rects.at(i);
        const int mid = r.center().y();
        painter.setPen(e.pen);
        painter.drawLine(r.left() + 2, mid, r.left() + kSample - 2, mid);
        if (e.marked) {
            painter.setBrush(e.pen.color());
            painter.setPen(Qt::NoPen);
            // A marked entry gets a dot of radius 3 at the middle of its sample line, filled with
            // the pen's colour.
            painter.drawEllipse(QPointF(r.left() + kSample / 2.0, mid), 3, 3);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r.adjusted(kSample + kGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         e.name);
    }
}
