// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ProgressWindow.h"
#include "ui/progress/ChartLegend.h"
#include "core/reports/ProgressChart.h"
#include "ui/progress/ResultsExport.h"
#include "core/results/ProgressSeries.h"
#include "core/platform/Clock.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Export.h"
#include "core/platform/Charts.h"
#include "core/platform/Messages.h"
#include "core/platform/Printer.h"
#include "ui/widgets/WordsToReviewPanel.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// A 14 by 14 square of the level's colour. The same icon marks the level in both the choice box
// and the list, so that they match the chart's lines.
QIcon swatch(const QColor &color)
{
    QPixmap p(14, 14);
    p.fill(color);
    return QIcon(p);
}

} // namespace

ProgressWindow::ProgressWindow(const Services &services, const QString &className,
                               const QString &pupil, QWidget *parent)
    : QWidget(parent, Qt::Window), m_services(services), m_className(className), m_pupil(pupil)
{
    setObjectName(QStringLiteral("frmProgrèsElève"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Progrès de %1 (%2)").arg(pupil, className));
    setFont(Look::times(11));
    // The pupil's results are read once, here. The chart, the list, printing and export all use
    // this copy in m_scores.
    m_scores = ResultsReader::readPupil(pupil);

    // The chart, and the pupil's own items to work on: never the class's,
    // never another pupil's. A bar of tabs over two pages shown in turn.
    auto *tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("tabProgrès"));
    tabs->setAccessibleName(QStringLiteral("Pages de la fenêtre"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    auto *notes = new QWidget(this);
    notes->setObjectName(QStringLiteral("tabNotes"));
    auto *wordsPage = new QWidget(this);
    wordsPage->setObjectName(QStringLiteral("tabMotsÀRetravailler"));
    // The words page starts hidden, and tab 0 shows the chart page.
    wordsPage->hide();
    // Scope::PupilOnly limits the panel to this pupil's items.
    auto *words = new WordsToReviewPanel(m_services, pupil, className,
                                         WordsToReviewPanel::Scope::PupilOnly, wordsPage);

    auto *top = new QHBoxLayout;
    auto *heading = new QLabel(QStringLiteral("Progrès de %1").arg(pupil), notes);
    heading->setObjectName(QStringLiteral("lblNomElève"));
    heading->setFont(Look::times(16, true));
    top->addWidget(heading, 1);
    auto *prompt = new QLabel(QStringLiteral("&Niveau :"), notes);
    prompt->setObjectName(QStringLiteral("lblNiveau"));
    m_levelChoice = new QComboBox(notes);
    m_levelChoice->setObjectName(QStringLiteral("cboNiveau"));
    m_levelChoice->setAccessibleName(QStringLiteral("Niveau montré"));
    prompt->setBuddy(m_levelChoice);
    top->addWidget(prompt);
    top->addWidget(m_levelChoice);

    // The chart's title is the pupil alone when no class is given.
    m_title = className.isEmpty() ? pupil : QStringLiteral("%1 (%2)").arg(pupil, className);
    // Either the chart service is missing or create may give no chart. In both cases a label takes
    // the chart's place, and m_view is set either way so that the layout stays the same.
    if (m_services.charts)
        m_chart = m_services.charts->create(notes);
    if (m_chart) {
        m_view = m_chart->widget();
        m_view->setObjectName(QStringLiteral("chtProgrès"));
        m_view->setAccessibleName(QStringLiteral("Graphique des notes de %1").arg(pupil));
    } else {
        auto *none = new QLabel(QStringLiteral("Le graphique ne peut pas être dessiné sur cet "
                                               "ordinateur. Les notes de chaque niveau sont "
                                               "dans le tableau ci-dessous."),
                                notes);
        none->setAlignment(Qt::AlignCenter);
        none->setObjectName(QStringLiteral("lblSansGraphique"));
        none->setWordWrap(true);
        m_view = none;
    }
    // Small enough for the whole window to stand on a 1024 x 768 screen.
    m_view->setMinimumSize(560, 260);

    m_levelList = new QTreeWidget(notes);
    m_levelList->setObjectName(QStringLiteral("lstNiveaux"));
    m_levelList->setAccessibleName(QStringLiteral("Meilleure et dernière note de chaque niveau"));
    m_levelList->setRootIsDecorated(false);
    m_levelList->setHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Meilleure note"),
                                QStringLiteral("Dernière note"), QStringLiteral("Exercices")});
    m_levelList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_levelList->header()->setStretchLastSection(false);

    m_legend = new ChartLegend(notes);
    // The legend is shown only when there is a chart to explain.
    m_legend->setVisible(m_chart != nullptr);
    m_ignorees = new QLabel(notes);
    m_ignorees->setObjectName(QStringLiteral("lblIgnorées"));
    m_ignorees->setWordWrap(true);

    auto *printButton = button(notes, "cmdImprimer", QStringLiteral("&Imprimer"));
    auto *exportButton = button(notes, "cmdExporter", Export::spreadsheetCaption());
    auto *closeButton = button(notes, "cmdFermer", QStringLiteral("&Fermer"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(notes);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_legend);
    layout->addWidget(m_levelList);
    layout->addWidget(m_ignorees);
    layout->addLayout(buttons);

    auto *wordsLayout = new QVBoxLayout(wordsPage);
    wordsLayout->addWidget(words);
    auto *closeWordsButton = button(wordsPage, "cmdFermer", QStringLiteral("&Fermer"));
    // The close button is added to the panel's own row of buttons, so that the words page can also
    // be closed.
    words->buttons().addWidget(closeWordsButton);
    connect(closeWordsButton, &QPushButton::clicked, this, &QWidget::close);
    tabs->addTab(QStringLiteral("&Graphique des notes"));
    tabs->addTab(QStringLiteral("&Mots à retravailler"));
    connect(tabs, &QTabBar::currentChanged, this, [notes, wordsPage](int page) {
        // The page that goes is hidden first: for a moment both would be
        // laid out one above the other, and the window would keep their
        // height.
        QWidget *shown = page == 0 ? notes : wordsPage;
        (page == 0 ? wordsPage : notes)->hide();
        shown->show();
    });
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(tabs);
    window->addWidget(notes);
    window->addWidget(wordsPage);

    connect(printButton, &QPushButton::clicked, this, &ProgressWindow::print);
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportScores);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The levels are filled before the signal is connected. Adding the first item to the box makes
    // it current, and would otherwise trigger an early redraw. showLevel(0) then draws all the
    // levels once.
    fillLevels();
    connect(m_levelChoice, &QComboBox::currentIndexChanged, this, &ProgressWindow::showLevel);
    showLevel(0);
    // Whole on a classroom's 1024 x 768 screen too, frame included.
    QSize size(1100, 700);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    // Expanded to the minimum size hint, so that on a small screen the content is not squeezed
    // below what it needs.
    resize(size.expandedTo(minimumSizeHint()));
    Look::centre(this);
}

void ProgressWindow::fillLevels()
{
    const QList<ProgressSeries::LevelStats> stats = ProgressSeries::stats(m_scores.records);
    // Item 0 carries level 0, which showLevel reads as "all levels". Each later item carries its
    // level's number.
    m_levelChoice->addItem(QStringLiteral("Tous les niveaux"), 0);
    for (const auto &s : stats) {
        m_levelChoice->addItem(swatch(ProgressChart::levelColor(s.level)),
                          ProgressChart::levelLabel(s.level), s.level);
        auto *item = new QTreeWidgetItem(m_levelList);
        item->setIcon(0, swatch(ProgressChart::levelColor(s.level)));
        item->setText(0, ProgressChart::levelLabel(s.level));
        item->setToolTip(0, ProgressChart::levelLabel(s.level));
        item->setText(1, QString::number(s.best));
        item->setText(2, QString::number(s.last));
        item->setText(3, QString::number(s.count));
        // Threshold text appears only for levels that have a last threshold. Column 4 exists only
        // once at least one level has one, as set below.
        if (s.lastThresholdMs > 0)
            item->setText(4, QStringLiteral("%1 ms (le plus court : %2 ms)")
                                 .arg(s.lastThresholdMs)
                                 .arg(s.bestThresholdMs));
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
    // The column of the thresholds, once there is one.
    const bool thresholds = std::any_of(stats.cbegin(), stats.cend(), [](const auto &s) {
        return s.lastThresholdMs > 0;
    });
    if (thresholds) {
        m_levelList->setColumnCount(5);
        m_levelList->headerItem()->setText(4, QStringLiteral("Dernier seuil à ma vitesse"));
    }
    // Every level played in view, up to ten.
    const int rows = int(std::clamp<qsizetype>(stats.size(), 1, 10));
    m_levelList->setFixedHeight(m_levelList->header()->sizeHint().height()
                              + rows * m_levelList->fontMetrics().height() * 6 / 5
                              + 2 * m_levelList->frameWidth() + 4);
    // With no level played the box holds only "Tous les niveaux", so it is disabled.
    m_levelChoice->setEnabled(!stats.isEmpty());
    m_levelChoice->setMinimumContentsLength(30);
    m_levelChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The note for no results and the note for skipped lines are joined with a space. The label is
    // hidden when there is neither.
    QStringList notes;
    if (m_scores.records.isEmpty())
        notes.append(QStringLiteral("Pas encore de note : fais un exercice, et tes progrès "
                                    "s'afficheront ici."));
    if (m_scores.skipped > 0)
        notes.append(m_scores.skipped == 1
                         ? QStringLiteral("Une ligne du fichier de résultats n'a pas pu être lue ; "
                                          "elle n'est pas dans le graphique.")
                         : QStringLiteral("%1 lignes du fichier de résultats n'ont pas pu être "
                                          "lues ; elles ne sont pas dans le graphique.")
                               .arg(m_scores.skipped));
    m_ignorees->setText(notes.join(u' '));
    m_ignorees->setVisible(!notes.isEmpty());
}

void ProgressWindow::showLevel(int index)
{
    // Without a chart there is nothing to draw.
    if (!m_chart)
        return;
    const int level = m_levelChoice->itemData(index).toInt();
    // Lines and thresholds are built for the chosen level, 0 meaning all levels, each capped at
    // MaxPointsPerLine points. The picture is kept in m_picture so that printing draws the same
    // thing.
    const auto lines = ProgressSeries::build(m_scores.records, level, MaxPointsPerLine);
    const auto thresholds = ProgressSeries::thresholds(m_scores.records, level, MaxPointsPerLine);
    m_picture = ProgressChart::picture(m_title, lines, thresholds);
    m_chart->draw(m_picture);
    m_legend->setEntries(ProgressChart::legend(lines, thresholds));
}

// Builds the chart for paper, not from the window's widget. A new chart with no parent is drawn
// from m_picture. It is sized PrintedWidth wide and three fifths of that high, and shown off
// screen so that it lays itself out. A copy of the legend is sized 16 pixels narrower, at its
// height for that width plus 8. The image is three times both sizes. The chart is rendered into
// its scaled rectangle. The painter then moves to (24, chart height) and scales by 3, so that the
// legend lands under the chart with an 8-pixel margin.
QImage ProgressWindow::printedImage() const
{
    if (!m_chart)
        return {};
    // Laid out for the page, whatever the window's size: as wide as a
    // page's printed width at the screen's 96 dots per inch, so that text
    // keeps its size in points on paper; drawn three times finer, so that
    // it stays sharp.
    const std::unique_ptr<Chart> paper(m_services.charts->create(nullptr));
    // create may give no chart, and then nothing is printed in the chart's place.
    if (!paper)
        return {};
    paper->draw(m_picture);
    QWidget *view = paper->widget();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(PrintedWidth, PrintedWidth * 3 / 5);
    view->show(); // laid out at that size, never on screen
    ChartLegend legend;
    legend.setFont(m_legend->font());
    legend.setEntries(m_legend->entries());
    legend.resize(PrintedWidth - 16, legend.heightForWidth(PrintedWidth - 16) + 8);
    constexpr int fine = 3;
    const QSize chartSize = paper->widget()->size() * fine;
    QImage image(QSize(chartSize.width(), chartSize.height() + legend.height() * fine),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paper->render(painter, QRectF(QPointF(0, 0), chartSize));
    painter.translate(8 * fine, chartSize.height());
    painter.scale(fine, fine);
    legend.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void ProgressWindow::print()
{
    // Without a printer service, printing does nothing and shows no message.
    Printer *printer = m_services.printer;
    if (!printer)
        return;
    m_services.messages->notice(this, QStringLiteral("Clignomot"),
                                QStringLiteral("L'imprimante est-elle prête ?"));
    // The date comes from the clock service, or from the system when there is no clock.
    const QDate today = m_services.clock ? m_services.clock->today() : QDate::currentDate();
    printer->setFontName(QStringLiteral("Times New Roman"));
    printer->setFontSize(14);
    printer->setBold(false);
    printer->setItalic(false);
    printer->setUnderline(true);
    // An underlined 14-point heading, then the class and the date in 12 points, then a blank line.
    // The chart image follows only when one could be drawn.
    printer->printLine(QStringLiteral("Progrès de ") + m_pupil);
    printer->setUnderline(false);
    printer->setFontSize(12);
    printer->printLine(QStringLiteral("Classe : ") + m_className);
    printer->printLine(QStringLiteral("Imprimé le ") + today.toString(QStringLiteral("dd/MM/yyyy")));
    printer->printLine(QString());
    if (const QImage chart = printedImage(); !chart.isNull()) {
        printer->printImage(chart);
        printer->printLine(QString());
    }
    printer->setFontSize(10);
    // One 10-point line per level, from the same stats as the list. "exercice" takes an "s" above
    // one, and the threshold is added only when the level has one.
    for (const auto &s : ProgressSeries::stats(m_scores.records))
        printer->printLine(QStringLiteral("%1 : meilleure note %2, dernière note %3, %4 exercice%5")
                               .arg(ProgressChart::levelLabel(s.level))
                               .arg(s.best)
                               .arg(s.last)
                               .arg(s.count)
                               .arg(s.count > 1 ? QStringLiteral("s") : QString())
                           + (s.lastThresholdMs > 0
                                  ? QStringLiteral(", dernier seuil à ma vitesse %1 ms")
                                        .arg(s.lastThresholdMs)
                                  : QString()));
    // endDoc returns a note to pass on to the user, and an empty note means there is nothing to
    // say.
    const QString note = printer->endDoc();
    if (!note.isEmpty())
        m_services.messages->notice(this, QStringLiteral("Clignomot"), note);
}

void ProgressWindow::exportScores()
{
    // Exports the results already read into m_scores, so the file matches what the window shows.
    ResultsExport::exportPupil(this, m_services, m_className, m_pupil, m_scores);
}
