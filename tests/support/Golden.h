// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTest>

// A window as drawn now against the image of it kept in the sources, pixel
// for pixel once both are 32-bit RGB. On a difference the image as drawn now
// is saved in the temporary folder and the test fails with both paths, the
// number of differing pixels and the rectangle that holds them. After a
// change of look that is meant, CLIGNOMOT_UPDATE_REFERENCE=1 writes the kept
// image anew instead (then look at it). Call it last in a test: a failure
// returns from here, not from the test.
inline void compareWithReference(const QImage &now, const QString &referencePath)
{
    const QImage drawn = now.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("CLIGNOMOT_UPDATE_REFERENCE")) {
        QVERIFY2(drawn.save(referencePath), qPrintable(referencePath));
        QSKIP("reference image written");
    }
    const QImage kept = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!kept.isNull(), qPrintable(referencePath));

    const QString saved =
        QDir::temp().filePath(QFileInfo(referencePath).completeBaseName() + QStringLiteral("-now.png"));
    if (drawn.size() != kept.size())
        drawn.save(saved);
    QVERIFY2(drawn.size() == kept.size(),
             qPrintable(QStringLiteral("%1 is %2x%3, %4 is %5x%6")
                            .arg(saved)
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(referencePath)
                            .arg(kept.width())
                            .arg(kept.height())));
    int differing = 0;
    QRect where;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (drawn.pixel(x, y) != kept.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    if (differing)
        drawn.save(saved);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ from %2, within (%3, %4) to (%5, %6); "
                                       "the window as drawn now is in %7")
                            .arg(differing)
                            .arg(referencePath)
                            .arg(where.left())
                            .arg(where.top())
                            .arg(where.right())
                            .arg(where.bottom())
                            .arg(saved)));
}
