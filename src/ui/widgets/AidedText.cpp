// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/AidedText.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace AidedText {

namespace {
constexpr qreal kSmallestPt = 6.0;
// Letter spacing in per cent of each character's own advance.
constexpr qreal kWide = 112.0;
constexpr qreal kVeryWide = 125.0;

bool fits(const QFont &font, const QVector<Placed> &items)
{
    const QFontMetricsF metrics(font);
    qreal top = 0, bottom = 0, lowestRoom = std::numeric_limits<qreal>::max();
    for (const Placed &placed : items) {
        // The cursive's first and last strokes reach past the advance: the
        // picture holds both, and so must the box.
        const QRectF ink = metrics.tightBoundingRect(placed.item);
        const qreal drawn = std::max(metrics.horizontalAdvance(placed.item), ink.right())
                            - std::min<qreal>(0, ink.left());
        if (drawn > placed.room.width())
            return false;
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
        lowestRoom = std::min(lowestRoom, qreal(placed.room.height()));
    }
    return bottom - top <= lowestRoom;
}

} // namespace

QColor syllableColour(int index)
{
    return index % 2 == 0 ? QColor(0x00, 0x00, 0xA0) : QColor(0xC0, 0x00, 0x00);
}

QFont font(const QFont &usual, const ReadingAids::Profile &profile)
{
    QFont aided = usual;
    const QStringList families = usual.families().isEmpty() ? QStringList{usual.family()}
                                                            : usual.families();
    QString own;
    switch (profile.font) {
    case ReadingAids::Font::Usual:
        break;
    case ReadingAids::Font::Cursive:
        own = QStringLiteral("Ecolier_court");
        // The cursive has one weight: a bold made up by the renderer would
        // blur its joined letters.
        aided.setBold(false);
        break;
    case ReadingAids::Font::Dyslexia:
        own = QStringLiteral("OpenDyslexic");
        break;
    }
    if (!own.isEmpty()) {
        aided.setFamilies(QStringList{own} + families);
        // Small letters as high as the usual font's: the cursive's are much
        // smaller at the same size, its loops taking the rest.
        const qreal usualX = QFontMetricsF(usual).xHeight();
        const qreal ownX = QFontMetricsF(aided).xHeight();
        if (usualX > 0 && ownX > 0)
            aided.setPointSizeF(usual.pointSizeF() * usualX / ownX);
    }
    // The cursive joins its letters: spaced, they would come apart.
    switch (profile.font == ReadingAids::Font::Cursive ? ReadingAids::Spacing::Normal
                                                       : profile.spacing) {
    case ReadingAids::Spacing::Normal:
        break;
    case ReadingAids::Spacing::Wide:
        aided.setLetterSpacing(QFont::PercentageSpacing, kWide);
        break;
    case ReadingAids::Spacing::VeryWide:
        aided.setLetterSpacing(QFont::PercentageSpacing, kVeryWide);
        break;
    }
    return aided;
}

qreal width(const QFont &font, const QString &item)
{
    return QFontMetricsF(font).horizontalAdvance(item);
}

Band inkBand(const QFont &font, const QStringList &items)
{
    const QFontMetricsF metrics(font);
    Band band;
    for (const QString &item : items) {
        const QRectF ink = metrics.tightBoundingRect(item);
        band.top = std::min(band.top, ink.top());
        band.bottom = std::max(band.bottom, ink.bottom());
    }
    return band;
}

QFont sharedFont(const QFont &font, const QVector<Placed> &items)
{
    if (fits(font, items))
        return font;
    // Quarter points between the smallest size and the font's own.
    const qreal top = font.pointSizeF();
    int low = 0;                                          // kSmallestPt, kept if nothing fits
    int high = std::max(0, int((top - kSmallestPt) * 4)); // known not to fit
    QFont tried = font;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        tried.setPointSizeF(kSmallestPt + middle / 4.0);
        if (fits(tried, items))
            low = middle;
        else
            high = middle;
    }
    tried.setPointSizeF(kSmallestPt + low / 4.0);
    return tried;
}

QPixmap picture(const QString &item, const QFont &font, const Band &band,
                const ReadingAids::Profile &profile, const Syllables::Splitter &splitter,
                const QColor &ink, qreal pixelRatio)
{
    // Shaped whole, in one format: the cursive joins its letters (and a font
    // kerns its pairs) across the syllables' edges.
    QTextLayout layout(item, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();

    // The ink may reach past the advance (the cursive's first and last
    // strokes): the picture holds both.
    const QFontMetricsF metrics(font);
    const QRectF drawn = metrics.tightBoundingRect(item);
    const qreal left = std::min<qreal>(0, drawn.left());
    const qreal right = std::max(line.naturalTextWidth(), drawn.right());
    const QSize size(int(std::ceil((right - left) * pixelRatio)) + 1,
                     int(std::ceil(band.height() * pixelRatio)) + 1);
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    if (item.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF origin(-left, -band.top - line.ascent());
    // Each piece in its colour: the whole line drawn again, cut to the
    // piece's place. The first and last pieces reach the picture's edges.
    struct Part
    {
        int end;
        QColor colour;
    };
    QVector<Part> parts;
    int at = 0;
    for (const Syllables::Piece &piece :
         profile.syllables ? splitter.pieces(item) : QVector<Syllables::Piece>{{item, -1}}) {
        at += int(piece.text.size());
        parts.append({at, piece.colour >= 0 ? syllableColour(piece.colour) : ink});
    }
    qreal from = -std::numeric_limits<int>::max() / 4.0;
    for (int i = 0; i < parts.size(); ++i) {
        // On whole pixels, so that two pieces meet without a gap.
        const qreal to = i + 1 == parts.size()
                             ? std::numeric_limits<int>::max() / 4.0
                             : std::round((origin.x() + line.cursorToX(parts.at(i).end)) * pixelRatio)
                                   / pixelRatio;
        painter.save();
        painter.setClipRect(QRectF(QPointF(from, 0), QPointF(to, pixmap.height())));
        painter.setPen(parts.at(i).colour);
        layout.draw(&painter, origin);
        painter.restore();
        from = to;
    }
    return pixmap;
}

} // namespace AidedText
