// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Syllables.h"
#include "core/pupils/ReadingAids.h"
#include "ui/widgets/AidedText.h"
#include <QFont>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVector>

class QLabel;

// Writes the items of a trial in the exercise screen's boxes: as they are,
// or with the reading aids of the pupil at the screen. With aids, the
// flashed item and every candidate of the trial are drawn in one font and
// one size, the largest at which all of them fit their boxes, on one
// baseline, so that nothing singles out the answer and nothing is cut.
// Without aids the labels show their text exactly as they always did.
class ItemLabels : public QObject
{
public:
    // The labels' fonts and sizes now are their usual ones, at the window's
    // design size.
    ItemLabels(QLabel *flashed, const QVector<QLabel *> &boxes, QObject *parent);

    void setAids(const ReadingAids::Profile &profile, const Syllables::Splitter &splitter);
    const ReadingAids::Profile &aids() const { return m_profile; }

    // The design height the boxes want for the pupil's aids to draw any of
    // `items` with small letters as high as the usual font's, or `scale`
    // times as high (the school cursive's ink band is much taller for the
    // same small letters); 0 when the aids leave the items as they are.
    int wantedHeight(const QStringList &items, qreal scale = 1.0) const;
    // The boxes' design height now (the flashed item's and the
    // candidates'), and how much larger than the usual font's the aided
    // small letters may be drawn in them.
    void setDesignHeight(int height, qreal scale = 1.0);

    // Sizes the trial's items alike and draws them, ahead of the flash so
    // that showing them costs nothing; again for the same items does
    // nothing.
    void prepareTrial(const QString &flashed, const QStringList &candidates);
    void showFlashed(const QString &item);
    void showBox(int index, const QString &item);

protected:
    // A label resized with its window (full screen) draws its item again at
    // the new size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(QLabel *label, const QString &item);
    // The aids' font, its small letters `scale` times as high as the usual
    // font's.
    QFont aidedFont(qreal scale) const;
    void draw(QLabel *label);
    QPixmap picture(const QString &item, qreal factor, qreal pixelRatio) const;

    QLabel *m_flashed;
    QVector<QLabel *> m_boxes;
    QFont m_usual;
    QSize m_flashedRoom;
    QSize m_boxRoom;
    int m_designHeight;
    qreal m_scale = 1.0;
    ReadingAids::Profile m_profile;
    Syllables::Splitter m_splitter;
    // The trial's shared font and ink band, at the design size.
    QFont m_font;
    AidedText::Band m_band;
    QHash<QLabel *, QString> m_shown;
    // The trial's items, drawn ahead at one scale of the window.
    QStringList m_prepared;
    QHash<QString, QPixmap> m_pictures;
    qreal m_picturesFactor = 0;
};
