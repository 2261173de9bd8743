// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ResultsReader.h"
#include "core/platform/Charts.h"
#include "core/platform/Services.h"
#include <QWidget>

class Chart;
class ChartLegend;
class QComboBox;
class QLabel;
class QTreeWidget;

// A pupil's progress (frmProgrèsElève): the scores over time, one line per level and speed,
// with the best and the last score of each level beside the chart. For the
// pupil as much as for the teacher; it prints the chart and exports the
// pupil's records for a spreadsheet. Reads the results file once, when it
// opens.
class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    ProgressWindow(const Services &services, const QString &className, const QString &pupil,
                   QWidget *parent = nullptr);

    // The most points a line is drawn with; longer lines keep their outline.
    static constexpr int MaxPointsPerLine = 800;
    // The printed chart's width, in the screen's pixels: 18 cm at 96 dots
    // per inch, within an A4 or a Letter page's printed width.
    static constexpr int PrintedWidth = 680;

    const PupilScores &scores() const { return m_scores; }
    // The chart as printed: larger than on screen, the legend included; a
    // null image when no chart can be drawn on this computer.
    QImage printedImage() const;

private:
    void showLevel(int index);
    void fillLevels();
    void print();
    void exportScores();

    Services m_services;
    QString m_className;
    QString m_pupil;
    PupilScores m_scores;
    QString m_title;
    // None without the charts plugin: a note stands in its place.
    Chart *m_chart = nullptr;
    QWidget *m_view = nullptr;
    QComboBox *m_levelChoice = nullptr;
    QTreeWidget *m_levelList = nullptr;
    QLabel *m_ignorees = nullptr;
    ChartLegend *m_legend = nullptr;
    ChartPicture m_picture;
};
