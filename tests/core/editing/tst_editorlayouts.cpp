// SPDX-License-Identifier: GPL-3.0-or-later
// The editor pages without their windows: which lines each page holds, and
// the size of a level-10 cell against the exercise that shows the sentence.
#include "core/editing/EditorLayouts.h"
#include "core/levels/LevelTable.h"
#include <QFontMetrics>
#include <QTest>

class TestEditorLayouts : public QObject
{
    Q_OBJECT
private slots:
    void pagesCoverEveryLineOnce();
    void sentenceCellFitsTheExercise();
};

// Each level's pages, in order, show every line of its file exactly once and
// in file order, whole groups per page; level 5 has two pages, level 10 five.
void TestEditorLayouts::pagesCoverEveryLineOnce()
{
    for (int level = 1; level <= Levels::Count; ++level) {
        const int lines = Levels::level(level).lineCount();
        const int positions = Levels::level(level).positions;
        QCOMPARE(EditorLayouts::pageCount(level), level == 5 ? 2 : level == 10 ? 5 : 1);
        int next = 1;
        for (int p = 1; p <= EditorLayouts::pageCount(level); ++p) {
            const EditorPage &page = EditorLayouts::page(level, p);
            QCOMPARE(page.level, level);
            QCOMPARE(page.page, p);
            QCOMPARE(page.firstLine % positions, 0);
            QSet<int> places;
            for (int box = 0; box < page.boxCount(); ++box) {
                QCOMPARE(EditorLayouts::line(page, box), next++);
                const auto place = EditorLayouts::place(page, box);
                QVERIFY(place.column < page.columns && place.block < page.blocksPerColumn &&
                        place.row < positions);
                places.insert((place.column * page.blocksPerColumn + place.block) * positions +
                              place.row);
                // The block shows the group the line belongs to.
                QCOMPARE(EditorLayouts::group(page, place.column, place.block),
                         (EditorLayouts::line(page, box) - 1) / positions + 1);
            }
            QCOMPARE(places.size(), page.boxCount());
        }
        QCOMPARE(next - 1, lines);
    }
}

// The hint of level 10 asks for sentences no longer than a cell: a text that
// fills a cell must still fit a candidate box of the level-10 exercise.
void TestEditorLayouts::sentenceCellFitsTheExercise()
{
    const EditorPage &page = EditorLayouts::page(10, 1);
    const Level &level = Levels::level(10);
    QFont cellFont(QStringLiteral("Times New Roman"));
    cellFont.setPointSizeF(page.boxFontPt);
    cellFont.setBold(true);
    QFont candidateFont(QStringLiteral("Times New Roman"));
    candidateFont.setPointSizeF(level.boxFontPt);
    candidateFont.setBold(true);

    const QString sample =
        QStringLiteral("Le petit garçon mange une grosse pomme rouge dans le jardin de sa "
                       "grand-mère pendant que le chat dort.");
    // The longest start of the sample that the cell's text area shows; the
    // candidate box has a border of one pixel.
    const int cellText = page.boxWidth - 8;
    QString fits;
    for (const QChar c : sample) {
        if (QFontMetrics(cellFont).horizontalAdvance(fits + c) > cellText)
            break;
        fits += c;
    }
    QVERIFY(fits.size() > 40); // a sentence, readable
    const int candidateWidth = (level.boxWidth + 7) / 15;
    QVERIFY(QFontMetrics(candidateFont).horizontalAdvance(fits) <= candidateWidth - 2);
}

QTEST_MAIN(TestEditorLayouts)
#include "tst_editorlayouts.moc"
