// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressWindow.h"
#include "progress/ProgressChart.h"
#include "progress/ResultsExport.h"
#include "data/ProgressSeries.h"
#include "platform/Clock.h"
#include "widgets/Look.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Every button gets an object name and this window as its parent.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// A 14×14 square of the level's colour, shown beside the level in both the combo box and the tree.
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
    // Closing deletes the window, which is what lets ProgressViews track it with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Progrès de ") + pupil + QStringLiteral("     ") + className);
    setFont(Look::times(11));
    // The scores are read once here; the chart, the table, printing and export all use this copy.
    m_scores = ResultsReader::readPupil(pupil);

    auto *top = new QHBoxLayout;
    auto *nom = new QLabel(QStringLiteral("Progrès de %1").arg(pupil), this);
    nom->setObjectName(QStringLiteral("lblNomElève"));
    nom->setFont(Look::times(16, true));
    top->addWidget(nom, 1);
    auto *prompt = new QLabel(QStringLiteral("&Niveau :"), this);
    prompt->setObjectName(QStringLiteral("lblNiveau"));
    m_niveau = new QComboBox(this);
    m_niveau->setObjectName(QStringLiteral("cboNiveau"));
    m_niveau->setAccessibleName(QStringLiteral("Niveau montré"));
    // The buddy makes the label's Alt+N shortcut give focus to the combo box.
    prompt->setBuddy(m_niveau);
    top->addWidget(prompt);
    top->addWidget(m_niveau);

    m_chart = new ProgressChart;
    // The class name goes in parentheses only when there is one.
    m_chart->setTitle(className.isEmpty() ? pupil
                                          : QStringLiteral("%1 (%2)").arg(pupil, className));
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chtProgrès"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(640, 380);
    m_view->setAccessibleName(QStringLiteral("Graphique des notes de %1").arg(pupil));

    m_niveaux = new QTreeWidget(this);
    m_niveaux->setObjectName(QStringLiteral("lstNiveaux"));
    m_niveaux->setAccessibleName(QStringLiteral("Meilleure et dernière note de chaque niveau"));
    m_niveaux->setRootIsDecorated(false);
    m_niveaux->setHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Meilleure note"),
                                QStringLiteral("Dernière note"), QStringLiteral("Exercices")});
    m_niveaux->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_niveaux->header()->setStretchLastSection(false);

    auto *vitesses = new QLabel(QStringLiteral("Trait plein : rapide       Tirets : très rapide       "
                                               "Pointillé vert : 90, « Bravo ! »"),
                                this);
    vitesses->setObjectName(QStringLiteral("lblVitesses"));
    m_ignorees = new QLabel(this);
    m_ignorees->setObjectName(QStringLiteral("lblIgnorées"));
    m_ignorees->setWordWrap(true);

    auto *imprimer = button(this, "cmdImprimer", QStringLiteral("&Imprimer"));
    auto *exporter = button(this, "cmdExporter", QStringLiteral("E&xporter (tableur)…"));
    auto *fermer = button(this, "cmdFermer", QStringLiteral("&Fermer"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imprimer);
    buttons->addWidget(exporter);
    buttons->addStretch(1);
    buttons->addWidget(fermer);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_niveaux);
    layout->addWidget(vitesses);
    layout->addWidget(m_ignorees);
    layout->addLayout(buttons);

    connect(imprimer, &QPushButton::clicked, this, &ProgressWindow::print);
    connect(exporter, &QPushButton::clicked, this, &ProgressWindow::exportScores);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);

    // The combo box is filled before it is connected. The first addItem moves the current index
    // from -1 to 0, and with the connection already made that change would call showLevel while
    // the combo box was still being filled. showLevel(0) then draws all levels explicitly.
    fillLevels();
    connect(m_niveau, &QComboBox::currentIndexChanged, this, &ProgressWindow::showLevel);
    showLevel(0);
    resize(1100, 700);
    Look::centre(this);
}

void ProgressWindow::fillLevels()
{
    // One entry per level that has records; it fills both the combo box and the tree.
    const QList<ProgressSeries::LevelStats> stats = ProgressSeries::stats(m_scores.records);
    // Item 0 carries level 0, which showLevel passes on to mean every level.
    m_niveau->addItem(QStringLiteral("Tous les niveaux"), 0);
    for (const auto &s : stats) {
        m_niveau->addItem(swatch(ProgressChart::levelColor(s.level)),
                          ProgressChart::levelLabel(s.level), s.level);
        auto *item = new QTreeWidgetItem(m_niveaux);
        item->setIcon(0, swatch(ProgressChart::levelColor(s.level)));
        item->setText(0, ProgressChart::levelLabel(s.level));
        item->setToolTip(0, ProgressChart::levelLabel(s.level));
        item->setText(1, QString::number(s.best));
        item->setText(2, QString::number(s.last));
        item->setText(3, QString::number(s.count));
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
    // Every level played in view, up to ten.
    const int rows = int(std::clamp<qsizetype>(stats.size(), 1, 10));
    // The height is the header plus 1 to 10 rows at 6/5 of the font's line height, plus the frame.
    // For example, with 3 levels and a 15-pixel font the rows take 3 × 15 × 6 / 5 = 54 pixels.
    // With more than ten levels the tree scrolls, and with none it still keeps room for one row.
    m_niveaux->setFixedHeight(m_niveaux->header()->sizeHint().height()
                              + rows * m_niveaux->fontMetrics().height() * 6 / 5
                              + 2 * m_niveaux->frameWidth() + 4);
    // With no records only "Tous les niveaux" exists, so there is nothing to choose.
    m_niveau->setEnabled(!stats.isEmpty());
    m_niveau->setMinimumContentsLength(30);
    m_niveau->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    QStringList notes;
    if (m_scores.records.isEmpty())
        notes.append(QStringLiteral("Pas encore de note : fais un exercice, et tes progrès "
                                    "s'afficheront ici."));
    // The singular and plural messages differ, so one unreadable line is not reported as "1
    // lignes".
    if (m_scores.skipped > 0)
        notes.append(m_scores.skipped == 1
                         ? QStringLiteral("Une ligne du fichier de résultats n'a pas pu être lue ; "
                                          "elle n'est pas dans le graphique.")
                         : QStringLiteral("%1 lignes du fichier de résultats n'ont pas pu être "
                                          "lues ; elles ne sont pas dans le graphique.")
                               .arg(m_scores.skipped));
    m_ignorees->setText(notes.join(u' '));
    // The label takes no space when there is nothing to say.
    m_ignorees->setVisible(!notes.isEmpty());
}

void ProgressWindow::showLevel(int index)
{
    // The level number is read from the item's data, not from its position, so index 0 gives 0,
    // meaning all levels.
    const int level = m_niveau->itemData(index).toInt();
    // MaxPointsPerLine bounds the points in each line that ProgressSeries builds.
    m_chart->show(ProgressSeries::build(m_scores.records, level, MaxPointsPerLine));
}

QImage ProgressWindow::printedImage() const
{
    // Drawn three times larger than on screen: text and lines stay sharp
    // on paper.
    const QSize size = m_view->size() * 3;
    QImage image(size, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised; the white fill gives the print a paper background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_view->render(&painter, QRectF(QPointF(0, 0), size), m_view->viewport()->rect());
    return image;
}

void ProgressWindow::print()
{
    Printer *printer = m_services.printer;
    // Without a printer service, Imprimer does nothing.
    if (!printer)
        return;
    m_services.messages->notice(this, QStringLiteral("Clignomot"),
                                QStringLiteral("L'imprimante est-elle prête ?"));
    // The clock service is optional; without it the system date is printed.
    const QDate today = m_services.clock ? m_services.clock->today() : QDate::currentDate();
    printer->setFontName(QStringLiteral("Times New Roman"));
    printer->setFontSize(14);
    printer->setBold(false);
    printer->setItalic(false);
    // Only the pupil's name is underlined, at 14 points; underlining is turned off before the
    // class and date lines.
    printer->setUnderline(true);
    printer->printLine(QStringLiteral("Progrès de ") + m_pupil);
    printer->setUnderline(false);
    printer->setFontSize(12);
    printer->printLine(QStringLiteral("Classe : ") + m_className);
    printer->printLine(QStringLiteral("Imprimé le ") + today.toString(QStringLiteral("dd/MM/yyyy")));
    printer->printLine(QString());
    printer->printImage(printedImage());
    printer->printLine(QString());
    printer->setFontSize(10);
    // The summary lines are recomputed from the same scores as the table. "exercice" takes an s
    // only when the count is above 1.
    for (const auto &s : ProgressSeries::stats(m_scores.records))
        printer->printLine(QStringLiteral("%1 : meilleure note %2, dernière note %3, %4 exercice%5")
                               .arg(ProgressChart::levelLabel(s.level))
                               .arg(s.best)
                               .arg(s.last)
                               .arg(s.count)
                               .arg(s.count > 1 ? QStringLiteral("s") : QString()));
    // endDoc returns a message to show, or an empty string when there is nothing to report.
    const QString note = printer->endDoc();
    if (!note.isEmpty())
        m_services.messages->notice(this, QStringLiteral("Clignomot"), note);
}

void ProgressWindow::exportScores()
{
    // The scores exported are the ones read when the window opened, not a fresh read of the file.
    ResultsExport::exportPupil(this, m_services, m_className, m_pupil, m_scores);
}
