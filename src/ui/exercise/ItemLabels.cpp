// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/ItemLabels.h"
#include <QEvent>
#include <QLabel>
#include <cmath>

namespace {
// A one-pixel border and two pixels of air each side, as the word lists'
// fit rules leave.
constexpr int kAir = 2 * (1 + 2);

QSize room(const QLabel *label)
{
    return {label->width() - kAir, label->height() - kAir};
}
} // namespace

ItemLabels::ItemLabels(QLabel *flashed, const QVector<QLabel *> &boxes, QObject *parent)
    : QObject(parent), m_flashed(flashed), m_boxes(boxes),
      // The flashed item and the candidates are drawn in one font, the
      // smaller of the two usual ones (they are one on every level).
      m_usual(!boxes.isEmpty() && boxes.first()->font().pointSizeF() < flashed->font().pointSizeF()
                  ? boxes.first()->font()
                  : flashed->font()),
      m_flashedRoom(room(flashed)), m_boxRoom(boxes.isEmpty() ? QSize() : room(boxes.first())),
      m_designHeight(flashed->height())
{
}

void ItemLabels::setAids(const ReadingAids::Profile &profile, const Syllables::Splitter &splitter)
{
    const bool wasAided = m_profile.changesText();
    m_profile = profile;
    m_splitter = splitter;
    if (!wasAided && !profile.changesText())
        return;
    // Only the pictures of aided items follow their labels' size: a screen
    // without aids leaves its labels alone.
    QVector<QLabel *> labels = m_boxes;
    labels.append(m_flashed);
    for (QLabel *label : std::as_const(labels)) {
        if (profile.changesText())
            label->installEventFilter(this);
        else
            label->removeEventFilter(this);
    }
    // The items shown now, drawn the new way.
    m_font = aidedFont(m_scale);
    m_band = AidedText::inkBand(m_font, m_shown.values());
    m_prepared.clear();
    m_pictures.clear();
    const auto shown = m_shown;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        show(it.key(), it.value());
}

QFont ItemLabels::aidedFont(qreal scale) const
{
    QFont font = AidedText::font(m_usual, m_profile);
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

int ItemLabels::wantedHeight(const QStringList &items, qreal scale) const
{
    if (!m_profile.changesText() || items.isEmpty())
        return 0;
    // The size the widths of the boxes allow, whatever their height: more
    // height would not make the items any larger.
    constexpr int kAnyHeight = 1 << 20;
    QVector<AidedText::Placed> placed;
    for (const QString &item : items)
        placed.append({item, QSize(std::min(m_flashedRoom.width(), m_boxRoom.width()), kAnyHeight)});
    const QFont font = AidedText::sharedFont(aidedFont(scale), placed);
    const int band = int(std::ceil(AidedText::inkBand(font, items).height()));
    return band + kAir;
}

void ItemLabels::setDesignHeight(int height, qreal scale)
{
    if (height == m_designHeight && scale == m_scale)
        return;
    m_scale = scale;
    m_flashedRoom.setHeight(height - kAir);
    m_boxRoom.setHeight(height - kAir);
    m_designHeight = height;
    // Drawn again for the new boxes.
    m_prepared.clear();
    m_pictures.clear();
}

void ItemLabels::prepareTrial(const QString &flashed, const QStringList &candidates)
{
    if (!m_profile.changesText())
        return;
    const QStringList all = QStringList(candidates) << flashed;
    if (all == m_prepared)
        return;
    QVector<AidedText::Placed> items{{flashed, m_flashedRoom}};
    for (const QString &candidate : candidates)
        items.append({candidate, m_boxRoom});
    m_font = AidedText::sharedFont(aidedFont(m_scale), items);
    m_band = AidedText::inkBand(m_font, all);
    m_prepared = all;
    m_pictures.clear();
    // Every box is as high as the flashed item's.
    m_picturesFactor = m_designHeight > 0 ? qreal(m_flashed->height()) / m_designHeight : 1.0;
    for (const QString &item : all)
        m_pictures.insert(item, picture(item, m_picturesFactor, m_flashed->devicePixelRatioF()));
}

QPixmap ItemLabels::picture(const QString &item, qreal factor, qreal pixelRatio) const
{
    QFont font = m_font;
    font.setPointSizeF(m_font.pointSizeF() * factor);
    const AidedText::Band band{m_band.top * factor, m_band.bottom * factor};
    return AidedText::picture(item, font, band, m_profile, m_splitter,
                              m_flashed->palette().color(QPalette::WindowText), pixelRatio);
}

void ItemLabels::showFlashed(const QString &item)
{
    show(m_flashed, item);
}

void ItemLabels::showBox(int index, const QString &item)
{
    show(m_boxes.at(index), item);
}

void ItemLabels::show(QLabel *label, const QString &item)
{
    if (!m_profile.changesText()) {
        m_shown.remove(label);
        label->setText(item);
        return;
    }
    if (m_shown.contains(label) && m_shown.value(label) == item && !label->pixmap().isNull())
        return;
    m_shown.insert(label, item);
    draw(label);
}

void ItemLabels::draw(QLabel *label)
{
    const QString item = m_shown.value(label);
    if (item.isEmpty()) {
        label->clear();
        return;
    }
    // The window may be scaled to its screen: the item follows its box.
    const qreal factor = m_designHeight > 0 ? qreal(label->height()) / m_designHeight : 1.0;
    const auto ready = m_pictures.constFind(item);
    if (ready != m_pictures.cend() && qFuzzyCompare(factor, m_picturesFactor))
        label->setPixmap(*ready);
    else
        label->setPixmap(picture(item, factor, label->devicePixelRatioF()));
}

bool ItemLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_profile.changesText()) {
        auto *label = static_cast<QLabel *>(watched);
        if (m_shown.contains(label))
            draw(label);
    }
    return false;
}
