// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/AidedText.h"
#include "ui/widgets/Look.h"
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

using ReadingAids::Font;
using ReadingAids::Profile;
using ReadingAids::Spacing;

// How an item is drawn with a pupil's reading aids: colours that read on
// every background of the exercise, the two fonts from the system with
// nothing drawn as a box, and one size that fits every item of a trial.
class TestAidedText : public QObject
{
    Q_OBJECT
private slots:
    void coloursReadOnEveryBackground_data();
    void coloursReadOnEveryBackground();
    void fontsFromTheSystemWithoutBoxes_data();
    void fontsFromTheSystemWithoutBoxes();
    void sharedSizeFitsEveryItem();
    void syllablesDrawnInTheirColours();
};

namespace {
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

void TestAidedText::coloursReadOnEveryBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("least");
    // The ratio asked of ordinary text; beside the masks, of large text.
    QTest::newRow("candidate boxes") << QColor(0x80, 0xFF, 0xFF) << 4.5;
    QTest::newRow("flashed item") << QColor(0xFF, 0xFF, 0xC0) << 4.5;
    QTest::newRow("level 3 masks") << QColor(0xC0, 0xC0, 0xC0) << 3.0;
}

void TestAidedText::coloursReadOnEveryBackground()
{
    QFETCH(QColor, background);
    QFETCH(double, least);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(contrast(AidedText::syllableColour(i), background) >= least,
                 qPrintable(AidedText::syllableColour(i).name()));
    QVERIFY(AidedText::syllableColour(0) != AidedText::syllableColour(1));
}

void TestAidedText::fontsFromTheSystemWithoutBoxes_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("family");
    QTest::newRow("school cursive") << int(Font::Cursive) << "Ecolier_court";
    QTest::newRow("for dyslexic readers") << int(Font::Dyslexia) << "OpenDyslexic";
}

// The font is the system's; a character it lacks (the cursive has no Œ)
// comes from the usual font, never as an empty box.
void TestAidedText::fontsFromTheSystemWithoutBoxes()
{
    QFETCH(int, font);
    QFETCH(QString, family);
    const QFont aided = AidedText::font(Look::times(27.75, true), Profile{false, Font(font)});
    QCOMPARE(QFontInfo(aided).family(), family);
    const QString text = QStringLiteral("Œuf, Æ, Ÿ, l'œil, à côté, ça, où, naïf");
    QTextLayout layout(text, aided);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        QVERIFY2(!runs.isEmpty(), qPrintable(text.at(i)));
        for (const QGlyphRun &run : runs) {
            QVERIFY2(run.rawFont().supportsCharacter(text.at(i)),
                     qPrintable(QStringLiteral("%1 in %2").arg(text.at(i), run.rawFont().familyName())));
            for (const quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0, qPrintable(text.at(i)));
        }
    }
    QCOMPARE(layout.glyphRuns(1, 1).value(0).rawFont().familyName(), family);
}

// The size of the longest item is the size of all; nothing is made larger
// than the usual size, nor smaller than 6 points.
void TestAidedText::sharedSizeFitsEveryItem()
{
    const QFont usual = AidedText::font(Look::times(27.75, true),
                                        Profile{false, Font::Usual, Spacing::VeryWide});
    const QSize room(179, 47);
    const QFont fitting = AidedText::sharedFont(usual, {{QStringLiteral("os"), room},
                                                        {QStringLiteral("lit"), room}});
    QCOMPARE(fitting, usual);
    const QString longest = QStringLiteral("chaussures");
    const QFont shared = AidedText::sharedFont(usual, {{QStringLiteral("os"), room}, {longest, room}});
    QVERIFY(shared.pointSizeF() < usual.pointSizeF());
    QVERIFY(AidedText::width(shared, longest) <= room.width());
    QVERIFY(AidedText::width(shared, longest) > AidedText::width(usual, QStringLiteral("os")));
    QCOMPARE(shared.letterSpacing(), usual.letterSpacing());
    // Wider letters need more room.
    const QFont normal = AidedText::font(Look::times(27.75, true), Profile());
    QVERIFY(AidedText::width(usual, longest) > AidedText::width(normal, longest));
    QCOMPARE(AidedText::sharedFont(usual, {{QString(200, u'm'), room}}).pointSizeF(), 6.0);
}

// "table" coloured: both colours in the picture, the first syllable in the
// first; without the aid, only the ink's own colour.
void TestAidedText::syllablesDrawnInTheirColours()
{
    const QFont font = Look::times(27.75, true);
    const QString item = QStringLiteral("table");
    const AidedText::Band band = AidedText::inkBand(font, {item});
    const auto colours = [&](bool syllables) {
        const QImage image = AidedText::picture(item, font, band, Profile{syllables},
                                                Syllables::Splitter(), Qt::black, 1.0)
                                 .toImage();
        QList<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                // Fully drawn pixels, not the soft edges.
                if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255 && !found.contains(p))
                    found.append(p);
        return found;
    };
    const QList<QRgb> coloured = colours(true);
    QVERIFY(coloured.contains(AidedText::syllableColour(0).rgb()));
    QVERIFY(coloured.contains(AidedText::syllableColour(1).rgb()));
    QCOMPARE(colours(false), QList<QRgb>{QColor(Qt::black).rgb()});
    // The band holds the ink: the picture is as high as the band says.
    QCOMPARE(AidedText::picture(item, font, band, Profile{true}, Syllables::Splitter(), Qt::black,
                                1.0).height(),
             int(std::ceil(band.height())) + 1);
}

QTEST_MAIN(TestAidedText)
#include "tst_aidedtext.moc"
