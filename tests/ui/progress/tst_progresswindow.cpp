// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "WorkDir.h"
#include "core/results/ResultRecord.h"
#include "core/store/TextFile.h"
#include "core/reports/ProgressChart.h"
#include "ui/progress/ProgressWindow.h"
#include <QChartView>
#include <QComboBox>
#include <QCategoryAxis>
#include "ui/progress/ChartLegend.h"
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QTreeWidget>
#include <QValueAxis>
#include <QtTest>

// frmProgrèsElève opened on its own, as the menu and the class table open it.
class TestProgressWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linesLegendAndScores();
    void oneLevelOrAll();
    void thresholdLineBesideScores();
    void sensibleChart_data();
    void sensibleChart();
    void printsChartWithNameClassAndDate();
    void chartReadsWell();
    void printedAtPageSizeWithLegend();
    void withoutTheChartsPlugin();
    void exportsThePupilsRecords();

private:
    // Opens the window for class CM1 and the given pupil, and records it in m_window so cleanup
    // deletes it.
    ProgressWindow *open(const QString &pupil)
    {
        auto *w = new ProgressWindow(m_ts->services, QStringLiteral("CM1"), pupil);
        w->show();
        m_window = w;
        return w;
    }
    // The chart the plugin drew.
    static QChart *chart(ProgressWindow *w)
    {
        auto *view = w->findChild<QChartView *>(QStringLiteral("chtProgrès"));
        return view ? view->chart() : nullptr;
    }
    static QCategoryAxis *dateAxis(ProgressWindow *w)
    {
        // The first horizontal axis. The cast gives null if it is not a category axis.
        return qobject_cast<QCategoryAxis *>(chart(w)->axes(Qt::Horizontal).value(0));
    }
    // Axis values are milliseconds since the epoch; only the day is kept.
    static QDate day(double ms) { return QDateTime::fromMSecsSinceEpoch(qint64(ms)).date(); }
    // The vertical axis aligned on the right, or null. The tests expect it to exist even when
    // hidden.
    static QValueAxis *thresholdAxis(ProgressWindow *w)
    {
        for (QAbstractAxis *axis : chart(w)->axes(Qt::Vertical))
            if (axis->alignment() == Qt::AlignRight)
                return qobject_cast<QValueAxis *>(axis);
        return nullptr;
    }
    static QList<QLineSeries *> lines(ProgressWindow *w)
    {
        QList<QLineSeries *> out;
        // A series that is not a line series becomes a null entry rather than being skipped.
        for (QAbstractSeries *s : chart(w)->series())
            out.append(qobject_cast<QLineSeries *>(s));
        return out;
    }
    // The legend under the chart (the chart's own is hidden).
    static QStringList legend(ProgressWindow *w)
    {
        QStringList labels;
        // If the chart's built-in legend is showing, a marker entry is added so that every legend
        // comparison fails.
        if (chart(w)->legend()->isVisible())
            labels.append(QStringLiteral("the chart's own legend"));
        for (const ChartLine &e : w->findChild<ChartLegend *>(QStringLiteral("lgdGraphique"))->entries())
            labels.append(e.name);
        return labels;
    }

    std::unique_ptr<WorkDir> m_dir;
    std::unique_ptr<TestServices> m_ts;
    QPointer<QWidget> m_window;
};

void TestProgressWindow::init()
{
    m_dir = std::make_unique<WorkDir>();
    m_ts = std::make_unique<TestServices>();
    // The accented letter is written as a single byte rather than as UTF-8; the legend and the
    // export below expect it back as « très rapide ». The lines are not in date order: the level 4
    // records are on the 10th, 5th and 11th.
    WorkDir::writeBytes(QStringLiteral("Léa.txt"),
                        "   4         60         10/03/2008               rapide\r\n"
                        "   4         80         05/03/2008               tr\xE8s rapide\r\n"
                        "   1         95         12/03/2008               rapide\r\n"
                        "   4         92         11/03/2008               rapide\r\n");
}

void TestProgressWindow::cleanup()
{
    // The window goes before the services it was built with.
    delete m_window;
    m_ts.reset();
    m_dir.reset();
}

void TestProgressWindow::linesLegendAndScores()
{
    ProgressWindow *w = open(QStringLiteral("Léa"));
    QCOMPARE(w->objectName(), QStringLiteral("frmProgrèsElève"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Progrès de Léa (CM1)"));
    // Level 1 rapide, level 4 rapide, level 4 très rapide, and the 90 line.
    const auto series = lines(w);
    // Level 1 at rapide, level 4 at rapide, level 4 at très rapide, and the 90 line.
    QCOMPARE(series.size(), 4);
    // Level 4 at rapide has two points, 60 and 92.
    QCOMPARE(series[1]->points().size(), 2);
    QCOMPARE(series[1]->pen().style(), Qt::SolidLine);
    QCOMPARE(series[2]->pen().style(), Qt::DashLine);
    // The colour marks the level and the pen style marks the speed.
    QCOMPARE(series[1]->pen().color(), series[2]->pen().color());
    QVERIFY(series[0]->pen().color() != series[1]->pen().color());
    QCOMPARE(series[3]->points().first().y(), 90.0);
    // Each level's colour, the speeds' line styles, the 90 line.
    QCOMPARE(legend(w), (QStringList{"Niveau 1", "Niveau 4", "rapide", "très rapide",
                                     "« Bravo ! » (90)"}));
    auto *axis = dateAxis(w);
    // The axis covers the earliest and the latest record day.
    QVERIFY(day(axis->min()) <= QDate(2008, 3, 5));
    QVERIFY(day(axis->max()) >= QDate(2008, 3, 12));

    auto *levels = w->findChild<QTreeWidget *>(QStringLiteral("lstNiveaux"));
    QCOMPARE(levels->topLevelItemCount(), 2);
    const QTreeWidgetItem *four = levels->topLevelItem(1);
    QCOMPARE(four->text(0), ProgressChart::levelLabel(4));
    QCOMPARE(four->text(1), QStringLiteral("92")); // best
    // The last score is taken by date, not by file order: the latest level 4 day holds 92, while
    // the first line in the file holds 60.
    QCOMPARE(four->text(2), QStringLiteral("92")); // last, by date
    // 60, 80 and 92, across both speeds.
    QCOMPARE(four->text(3), QStringLiteral("3"));
    QVERIFY(w->findChild<QLabel *>(QStringLiteral("lblIgnorées"))->isHidden());
    // Only the two standard speeds: no threshold axis.
    QVERIFY(!thresholdAxis(w)->isVisible());
    // A fifth column, the threshold used in the next test, is not there when there are no own-pace
    // records.
    QCOMPARE(levels->columnCount(), 4);
}

void TestProgressWindow::oneLevelOrAll()
{
    ProgressWindow *w = open(QStringLiteral("Léa"));
    auto *niveau = w->findChild<QComboBox *>(QStringLiteral("cboNiveau"));
    // "All levels" plus one entry for each level played, here 1 and 4.
    QCOMPARE(niveau->count(), 3);
    QCOMPARE(niveau->itemText(0), QStringLiteral("Tous les niveaux"));
    niveau->setCurrentIndex(2); // level 4
    auto series = lines(w);
    // Level 4's two speeds and the 90 line.
    QCOMPARE(series.size(), 3);
    QCOMPARE(series[0]->name(), ProgressChart::levelLabel(4));
    niveau->setCurrentIndex(0);
    QCOMPARE(lines(w).size(), 4);
}

// The thresholds found "à ma vitesse" on an axis in ms at the right, in the
// level's colour; the other speeds' scores in lines of their own.
void TestProgressWindow::thresholdLineBesideScores()
{
    // Level 4 has two own-pace thresholds, 620 and 480, and one rapide score. Level 2 has a 1500
    // ms set duration and an untimed score.
    WorkDir::writeLines(QStringLiteral("Tom.txt"),
                        {"   4         70         10/03/2008               à ma vitesse 620 ms",
                         "   4         75         12/03/2008               à ma vitesse 480 ms",
                         "   4         60         11/03/2008               rapide",
                         "   2         90         11/03/2008               1500 ms",
                         "   2         80         12/03/2008               sans limite"});
    ProgressWindow *w = open(QStringLiteral("Tom"));
    QValueAxis *ms = thresholdAxis(w);
    QVERIFY(ms->isVisible());
    // Labelled from 0 to 1000, with room for the dots around.
    QCOMPARE(ms->tickAnchor(), 0.0);
    QCOMPARE(ms->tickInterval(), 100.0);
    // The range reaches a little past 0 and 1000, so dots at the ends are not cut off.
    QVERIFY(ms->min() < 0 && ms->max() > 1000 && ms->max() < 1100);
    QList<QLineSeries *> thresholds;
    for (QLineSeries *s : lines(w))
        if (s->attachedAxes().contains(ms))
            thresholds.append(s);
    // Only level 4 has own-pace records, so there is a single threshold line.
    QCOMPARE(thresholds.size(), 1);
    QCOMPARE(thresholds[0]->points().size(), 2);
    // In date order: 620 first, then 480.
    QCOMPARE(thresholds[0]->points()[0].y(), 620.0);
    QCOMPARE(thresholds[0]->points()[1].y(), 480.0);
    QCOMPARE(thresholds[0]->pen().color(), ProgressChart::levelColor(4));
    // Scores of level 2 (1500 ms, no limit), level 4 (rapide, à ma vitesse),
    // the threshold, and the 90 line; the legend names each level once.
    QCOMPARE(lines(w).size(), 6);
    QCOMPARE(legend(w), (QStringList{"Niveau 2", "Niveau 4", "rapide", "à ma vitesse",
                                     "durée fixée (une ligne par durée)", "sans limite de temps",
                                     "seuil à ma vitesse, en ms (à droite)", "« Bravo ! » (90)"}));
    QList<Qt::PenStyle> styles;
    for (QLineSeries *s : lines(w).mid(0, 4))
        styles.append(s->pen().style());
    QCOMPARE(styles, (QList<Qt::PenStyle>{ProgressChart::speedStyle(ScoreRecord::SetDuration),
                                          ProgressChart::speedStyle(ScoreRecord::Untimed),
                                          Qt::SolidLine,
                                          ProgressChart::speedStyle(ScoreRecord::OwnPace)}));
    // Each of the four speeds has a pen style of its own.
    for (int i = 0; i < styles.size(); ++i)
        QCOMPARE(styles.count(styles[i]), 1);
    // The levels' table gives the last threshold.
    auto *levels = w->findChild<QTreeWidget *>(QStringLiteral("lstNiveaux"));
    // The last threshold and the shortest are both 480.
    QCOMPARE(levels->topLevelItem(1)->text(4), QStringLiteral("480 ms (le plus court : 480 ms)"));
    QCOMPARE(levels->topLevelItem(0)->text(4), QString());
    // One level shown: its threshold stays.
    auto *niveau = w->findChild<QComboBox *>(QStringLiteral("cboNiveau"));
    // Level 2 has no own-pace records, so the axis hides.
    niveau->setCurrentIndex(1); // level 2
    QVERIFY(!ms->isVisible());
    niveau->setCurrentIndex(2); // level 4
    QVERIFY(ms->isVisible());
    // Level 4's two score lines, its threshold and the 90 line.
    QCOMPARE(lines(w).size(), 4);
}

void TestProgressWindow::sensibleChart_data()
{
    // Good records, unreadable lines placed before them, and the number of lines expected on the
    // chart.
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("damaged");
    QTest::addColumn<int>("series");
    // With no file, only the 90 line is drawn.
    QTest::newRow("no file") << 0 << 0 << 1;
    QTest::newRow("one record") << 1 << 0 << 2;
    QTest::newRow("damaged lines only") << 0 << 3 << 1;
    // 50 records at a single speed over 10 levels give 10 lines plus the 90 line.
    QTest::newRow("damaged lines among good") << 50 << 2 << 11;
    // i/10%2 switches speed every ten records, so 10 levels × 2 speeds + 1 = 21, and each line's
    // points are capped.
    QTest::newRow("100,000 records") << 100000 << 0 << 21;
}

void TestProgressWindow::sensibleChart()
{
    QFETCH(int, records);
    QFETCH(int, damaged);
    QFETCH(int, series);
    QStringList fileLines;
    for (int i = 0; i < records; ++i)
        fileLines.append(ResultRecord::format(QString::number(i % 10 + 1), (i * 37) % 101,
                                              QDate(2020, 9, 1).addDays(i % 2000),
                                              ResultRecord::speedText(records == 50 ? 0 : i / 10 % 2)));
    for (int i = 0; i < damaged; ++i)
        fileLines.insert(i, QStringLiteral("   4         8"));
    // With nothing to write, no file is created, which is the "no file" row.
    if (!fileLines.isEmpty())
        TextFile::rewrite(QStringLiteral("Tom.txt"), fileLines);
    ProgressWindow *w = open(QStringLiteral("Tom"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const auto all = lines(w);
    QCOMPARE(all.size(), series);
    for (QLineSeries *s : all)
        QVERIFY(s->points().size() <= ProgressWindow::MaxPointsPerLine);
    auto *axis = dateAxis(w);
    // Even with no records or a single day the axis range is not empty.
    QVERIFY(axis->min() < axis->max());
    auto *note = w->findChild<QLabel *>(QStringLiteral("lblIgnorées"));
    // The note appears when nothing was read or something was skipped.
    QCOMPARE(note->isVisibleTo(w), records == 0 || damaged > 0);
    if (damaged > 1)
        QVERIFY(note->text().contains(QStringLiteral("%1 lignes").arg(damaged)));
    QCOMPARE(w->scores().skipped, damaged);
}

void TestProgressWindow::printsChartWithNameClassAndDate()
{
    ProgressWindow *w = open(QStringLiteral("Léa"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdImprimer")), Qt::LeftButton);
    // The printer test double asks only this question before printing.
    QCOMPARE(m_ts->messages.texts(), QStringList{QStringLiteral("L'imprimante est-elle prête ?")});
    const QStringList ops = m_ts->printer.ops;
    QVERIFY(ops.contains(QStringLiteral("line Progrès de Léa")));
    QVERIFY(ops.contains(QStringLiteral("line Classe : CM1")));
    QVERIFY(ops.contains(QStringLiteral("line Imprimé le 07/03/2007")));
    QVERIFY(ops.contains(QStringLiteral(
        "line 4. Trouver un mot parmi 12 mots de même longueur (première lettre différente) : "
        "meilleure note 92, dernière note 92, 3 exercices")));
    // The page ends the print.
    QCOMPARE(ops.last(), QStringLiteral("end"));
    QCOMPARE(m_ts->printer.images.size(), 1);
    const QImage image = m_ts->printer.images.first();
    // Printed images are wider than 1500 pixels.
    QVERIFY(image.width() > 1500);
    // The chart was drawn into it: the lines of level 4 are there.
    const QRgb four = ProgressChart::levelColor(4).rgb();
    int drawn = 0;
    // Checks every other pixel in both directions for the exact level 4 colour; 50 hits show the
    // lines were drawn.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            drawn += image.pixel(x, y) == four;
    QVERIFY2(drawn > 50, qPrintable(QString::number(drawn)));
}

// Dates labelled on the days that hold scores, every dot whole inside the
// chart (a 100 and a 0 too), every legend entry whole, and after another
// level the chart of a window opened on that level, nothing more.
void TestProgressWindow::chartReadsWell()
{
    QStringList records;
    // Every level is scored on days 1, 9 and 20, and day 9 uses the other speed. Level 4 adds a
    // 100 on day 14 and a 0 at its own pace on day 15, which are the extreme dots.
    for (int level = 1; level <= 10; ++level)
        for (int day : {1, 9, 20})
            records.append(ResultRecord::format(QString::number(level), (level * 37 + day * 11) % 101,
                                                QDate(2008, 3, day),
                                                ResultRecord::speedText(day == 9 ? 1 : 0)));
    records.append(ResultRecord::format(QStringLiteral("4"), 100, QDate(2008, 3, 14),
                                        ResultRecord::speedText(0)));
    records.append(ResultRecord::format(QStringLiteral("4"), 0, QDate(2008, 3, 15),
                                        ResultRecord::ownPaceText(650)));
    TextFile::rewrite(QStringLiteral("Tom.txt"), records);
    ProgressWindow *w = open(QStringLiteral("Tom"));
    w->resize(1000, 740);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *niveau = w->findChild<QComboBox *>(QStringLiteral("cboNiveau"));

    QCategoryAxis *dates = dateAxis(w);
    QCOMPARE(dates->titleText(), QStringLiteral("Date (2008)"));
    QCOMPARE(dates->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    const QStringList labels = dates->categoriesLabels();
    QCOMPARE(labels, (QStringList{"01/03", "09/03", "14/03", "20/03"}));
    for (const QString &label : labels) {
        // Each label sits at noon of its day.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(dates->endValue(label)));
        QCOMPARE(at.toString(QStringLiteral("dd/MM")), label);
        QCOMPARE(at.time(), QTime(12, 0));
    }

    // Index 0 is all levels and index 4 is level 4.
    for (int index : {0, 4}) {
        niveau->setCurrentIndex(index);
        QChart *c = chart(w);
        const QRectF plot = c->plotArea();
        for (QLineSeries *s : lines(w)) {
            if (!s->pointsVisible())
                continue;
            const qreal radius = s->markerSize() / 2;
            for (const QPointF &p : s->points()) {
                const QPointF at = c->mapToPosition(p, s);
                // The plot area is widened by half a pixel for rounding; each dot's whole square
                // has to fit inside it.
                QVERIFY2(plot.adjusted(-0.5, -0.5, 0.5, 0.5)
                             .contains(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius)),
                         qPrintable(QStringLiteral("%1 at %2").arg(s->name()).arg(p.y())));
            }
        }
        auto *legendBox = w->findChild<ChartLegend *>(QStringLiteral("lgdGraphique"));
        QVERIFY(legendBox->isVisible());
        // Each entry's rectangle for the current width has to lie inside the legend widget.
        const QList<QRect> rects = legendBox->entryRects(legendBox->width());
        QCOMPARE(rects.size(), legendBox->entries().size());
        for (const QRect &r : rects)
            QVERIFY2(legendBox->rect().contains(r), qPrintable(QStringLiteral("%1 %2").arg(r.right()).arg(r.bottom())));
    }

    // Level 4 after all levels: the very chart of a window opened on it.
    niveau->setCurrentIndex(0);
    niveau->setCurrentIndex(4);
    // A signature of the chart: each line's name, point count and pen style, then the legend and
    // the date labels.
    auto shown = [](ProgressWindow *window) {
        QStringList out;
        for (QLineSeries *s : lines(window))
            out.append(QStringLiteral("%1 %2 %3").arg(s->name()).arg(s->points().size()).arg(int(s->pen().style())));
        out += legend(window);
        out += dateAxis(window)->categoriesLabels();
        return out;
    };
    const QStringList after = shown(w);
    // Built with the same services and never shown; the level is chosen before it is compared.
    ProgressWindow fresh(m_ts->services, QStringLiteral("CM1"), QStringLiteral("Tom"));
    fresh.findChild<QComboBox *>(QStringLiteral("cboNiveau"))->setCurrentIndex(4);
    // Equal signatures mean switching back from all levels leaves nothing behind.
    QCOMPARE(after, shown(&fresh));
    QVERIFY(after.contains(QStringLiteral("Niveau 4")));
    QVERIFY(!after.contains(QStringLiteral("Niveau 1")));
}

// However large the window, the chart is printed laid out for the page,
// three dots per screen pixel, its legend under it.
void TestProgressWindow::printedAtPageSizeWithLegend()
{
    ProgressWindow *w = open(QStringLiteral("Léa"));
    w->resize(1800, 1000);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdImprimer")), Qt::LeftButton);
    QCOMPARE(m_ts->printer.images.size(), 1);
    const QImage image = m_ts->printer.images.first();
    // The width comes from PrintedWidth alone, however large the window on screen is.
    QCOMPARE(image.width(), 3 * ProgressWindow::PrintedWidth);
    // The chart is 3/5 as high as it is wide, times three; a PrintedWidth of 800, for instance,
    // would give 3 × 480 = 1440 rows.
    const int chartHeight = 3 * (ProgressWindow::PrintedWidth * 3 / 5);
    QVERIFY(image.height() > chartHeight);
    // The legend's line of level 4 is drawn below the chart.
    const QRgb four = ProgressChart::levelColor(4).rgb();
    int legendDots = 0;
    // Only the rows below the chart are checked, where the legend's level 4 line should be.
    for (int y = chartHeight; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            legendDots += image.pixel(x, y) == four;
    QVERIFY2(legendDots > 20, qPrintable(QString::number(legendDots)));
}

// Without the plugin the window shows the scores without a chart, the
// teacher is told once, and the report is printed without the picture.
void TestProgressWindow::withoutTheChartsPlugin()
{
    // Looks for the charts library only in the working folder, where it is not found.
    LazyCharts none(&m_ts->messages, {m_dir->path()});
    m_ts->services.charts = &none;
    // Two windows but only one message, so the warning has to be given once, not once per window.
    for (int i = 0; i < 2; ++i) {
        ProgressWindow *w = open(QStringLiteral("Léa"));
        QVERIFY(!w->findChild<QChartView *>());
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("lblSansGraphique"))->isVisible());
        QCOMPARE(w->findChild<QTreeWidget *>(QStringLiteral("lstNiveaux"))->topLevelItemCount(), 2);
        w->findChild<QComboBox *>(QStringLiteral("cboNiveau"))->setCurrentIndex(2);
        // Lets queued events run before the window is deleted.
        QCoreApplication::processEvents();
        delete m_window;
    }
    QCOMPARE(m_ts->messages.shown.size(), 1);
    QVERIFY(m_ts->messages.shown[0].text.startsWith(
        QStringLiteral("Les graphiques ne peuvent pas être dessinés")));
    QVERIFY(m_ts->messages.shown[0].text.contains(QStringLiteral("libclignomot_charts.so")));

    // Without the plugin the page still gets its text, but no picture.
    ProgressWindow *w = open(QStringLiteral("Léa"));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdImprimer")), Qt::LeftButton);
    QVERIFY(m_ts->printer.ops.contains(QStringLiteral("line Progrès de Léa")));
    QVERIFY(m_ts->printer.images.isEmpty());
    QCOMPARE(m_ts->printer.ops.last(), QStringLiteral("end"));
    delete m_window;
    // Restores the services' charts pointer, since none is a local that goes away at the end of
    // this function.
    m_ts->services.charts = &m_ts->charts;
}

void TestProgressWindow::exportsThePupilsRecords()
{
    ProgressWindow *w = open(QStringLiteral("Léa"));
    auto *exporter = w->findChild<QPushButton *>(QStringLiteral("cmdExporter"));
    // Cancelled: no file.
    QTest::mouseClick(exporter, Qt::LeftButton);
    // The save dialog offers a path built from the pupil's name and a date.
    QCOMPARE(m_ts->messages.shown.last().kind, QStringLiteral("save"));
    QCOMPARE(m_ts->messages.shown.last().text,
             QDir::current().filePath(QStringLiteral("Résultats Léa du 07-03-2007.csv")));
    QVERIFY(QDir::current().entryList({QStringLiteral("*.csv")}).isEmpty());

    QCOMPARE(exporter->text(), QStringLiteral("E&xporter pour un tableur…"));
    m_ts->messages.saveAnswers.append(QDir::current().filePath(QStringLiteral("léa.csv")));
    QTest::mouseClick(exporter, Qt::LeftButton);
    QCOMPARE(m_ts->messages.shown.last().text,
             QStringLiteral("Enregistré dans « %1 ».").arg(QDir::current().filePath("léa.csv")));
    const QString text = QString::fromUtf8(WorkDir::readBytes(QStringLiteral("léa.csv")));
    // A heading plus Léa's four records.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 5);
    // The record written with a single-byte letter is exported as UTF-8, with the level's full
    // wording.
    QVERIFY(text.contains(QStringLiteral("CM1;Léa;4;Trouver un mot parmi 12 mots de même longueur "
                                         "(première lettre différente);80;05/03/2008;très rapide\r\n")));
}

// Creates the application and runs the slots, with init and cleanup around each one.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
