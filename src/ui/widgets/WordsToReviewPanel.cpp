// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/WordsToReviewPanel.h"
#include "core/results/ReviewBoxes.h"
#include "core/results/Csv.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/results/ConfusionModel.h"
#include "core/platform/Clock.h"
#include "core/platform/Messages.h"
#include "core/platform/Printer.h"
#include "core/reports/PrintedTable.h"
#include "ui/widgets/DifferenceDelegate.h"
#include "ui/widgets/Export.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>
#include <algorithm>

namespace {
// Serves both as the table's accessible name and as the head of the printed title, so the two read
// alike.
const QString kTitle = QStringLiteral("Mots à retravailler");
// The table in the report's own font, each column as wide as its texts, as
// wide as the page allows.
const QString kPrintedFont = QStringLiteral("Times New Roman");
// Set on the printer and handed to the font measure alike, so the column widths the layout
// computes are those of the text as printed.
constexpr double kPrintedPoints = 10;
constexpr double kPrintedGap = 9; // points between two columns
// Indices of the period combo's items, in the order they are added; refresh, print and the period
// handler compare currentIndex with them, so the items and these values must stay in step.
enum Period { AllTime, LastThirtyDays, SinceDate };

// The buddy makes the &-letter of the caption move the focus to that widget; names go through
// UTF-8 because some carry accents.
QLabel *caption(const char *name, const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setBuddy(buddy);
    return label;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}
} // namespace

// Outside PupilOrClass the class name is dropped here, so readLogs stops after the pupil's own log
// and no class choice can exist.
WordsToReviewPanel::WordsToReviewPanel(const Services &services, const QString &pupil,
                                       const QString &className, Scope scope, QWidget *parent)
    : QWidget(parent),
      m_services(services),
      m_pupil(pupil),
      m_className(scope == Scope::PupilOrClass ? className : QString()),
      m_model(new ConfusionModel(this)),
      m_sorted(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("pnlMotsÀRetravailler"));
    // The who-combo exists only in PupilOrClass; elsewhere m_qui stays null, which classChosen,
    // the layout and the connections test. Each item is added only for a non-empty name, so the
    // combo may hold one item, both, or none.
    if (scope == Scope::PupilOrClass) {
        m_qui = new QComboBox(this);
        m_qui->setObjectName(QStringLiteral("cboQui"));
        if (!m_pupil.isEmpty())
            m_qui->addItem(QStringLiteral("L'élève : ") + m_pupil);
        if (!m_className.isEmpty())
            m_qui->addItem(QStringLiteral("Toute la classe : ") + m_className);
    }
    m_levelChoice = new QComboBox(this);
    m_levelChoice->setObjectName(QStringLiteral("cboNiveau"));
    // Item 0 means every level and item n means level n: refresh passes currentIndex straight on
    // as the level, so this order carries meaning.
    m_levelChoice->addItem(QStringLiteral("Tous les niveaux"));
    for (int level = 1; level <= 10; ++level)
        m_levelChoice->addItem(QStringLiteral("Niveau %1").arg(level));
    m_periode = new QComboBox(this);
    m_periode->setObjectName(QStringLiteral("cboPériode"));
    m_periode->addItems({QStringLiteral("Depuis le début"), QStringLiteral("Les 30 derniers jours"),
                         QStringLiteral("Depuis le…")});
    // Starts at the service clock's today and stays disabled until the third period is chosen;
    // refresh reads it only then.
    m_depuis = new QDateEdit(m_services.clock->today(), this);
    m_depuis->setObjectName(QStringLiteral("txtDepuis"));
    m_depuis->setCalendarPopup(true);
    m_depuis->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_depuis->setAccessibleName(QStringLiteral("Date de début"));
    m_depuis->setEnabled(false);

    // Sorting compares the model's Qt::UserRole values instead of the shown text, and strings by
    // the user's locale, so accented letters are not sorted by raw code.
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    m_sorted->setSortLocaleAware(true);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("lstMots"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    // One line per item; a long one is shortened where it does not hide
    // what it was taken for, and only when its column is too narrow.
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new DifferenceDelegate(ConfusionModel::KeptSpansRole, m_table));
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(kTitle);
    m_table->setAccessibleDescription(
        QStringLiteral("Chaque mot manqué au moins une fois, avec ce qui a été cliqué à sa place."));
    m_table->setMinimumSize(640, 320);

    // Text and visibility are set by refresh, from the count of damaged log lines in the scope
    // shown.
    m_abimees = new QLabel(this);
    m_abimees->setObjectName(QStringLiteral("lblLignesAbîmées"));

    auto *printButton = button("cmdImprimer", QStringLiteral("&Imprimer"), this);
    printButton->setToolTip(QStringLiteral("Cliquez ici pour imprimer le tableau tel qu'il est affiché."));
    auto *exportButton = button("cmdExporter", Export::spreadsheetCaption(), this);
    exportButton->setToolTip(
        QStringLiteral("Cliquez ici pour enregistrer le tableau dans un fichier pour un tableur."));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the who-choice only when it exists; the other rows keep their numbers, so
    // without it nothing sits above row 1.
    if (m_qui) {
        grid->addWidget(caption("lblQui", QStringLiteral("É&lève ou classe :"), m_qui, this), 0, 0);
        grid->addWidget(m_qui, 0, 1, 1, 3);
    }
    grid->addWidget(caption("lblNiveauChoisi", QStringLiteral("&Niveau :"), m_levelChoice, this), 1, 0);
    grid->addWidget(m_levelChoice, 1, 1);
    grid->addWidget(caption("lblPériode", QStringLiteral("&Période :"), m_periode, this), 2, 0);
    grid->addWidget(m_periode, 2, 1);
    grid->addWidget(m_depuis, 2, 2);
    grid->addWidget(m_table, 3, 0, 1, 4);
    grid->addWidget(m_abimees, 4, 0, 1, 4);
    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(printButton);
    m_buttons->addWidget(exportButton);
    m_buttons->addStretch();
    grid->addLayout(m_buttons, 5, 0, 1, 4);
    // Only the last column stretches, so the combos and the date keep their natural width while
    // the table, the damaged-lines note and the buttons span all four columns.
    grid->setColumnStretch(3, 1);

    if (m_qui)
        connect(m_qui, &QComboBox::currentIndexChanged, this, &WordsToReviewPanel::refresh);
    connect(m_levelChoice, &QComboBox::currentIndexChanged, this, &WordsToReviewPanel::refresh);
    // The date edit is enabled only for SinceDate; a date change still triggers refresh under the
    // other periods, and refresh then ignores the date.
    connect(m_periode, &QComboBox::currentIndexChanged, this, [this](int period) {
        m_depuis->setEnabled(period == SinceDate);
        refresh();
    });
    connect(m_depuis, &QDateEdit::dateChanged, this, &WordsToReviewPanel::refresh);
    // In the pupil's progress window the panel speaks to the pupil.
    if (scope == Scope::PupilOnly) {
        printButton->setToolTip(QStringLiteral("Clique ici pour imprimer le tableau tel qu'il est "
                                            "affiché."));
        exportButton->setToolTip(QStringLiteral("Clique ici pour enregistrer le tableau dans un "
                                            "fichier pour un tableur."));
    }
    connect(printButton, &QPushButton::clicked, this, &WordsToReviewPanel::print);
    connect(exportButton, &QPushButton::clicked, this, &WordsToReviewPanel::exportTable);

    // Logs are read once, before the first refresh, which only filters them. Sorting by share,
    // highest first, comes after the rows exist; with sorting enabled the view keeps that column
    // and order through later refreshes until a header is clicked.
    readLogs();
    refresh();
    m_table->sortByColumn(ConfusionModel::Share, Qt::DescendingOrder);
}

// The pupil's own log is read in every scope and alone gives the review boxes; class logs are read
// only when a class name survived the constructor.
void WordsToReviewPanel::readLogs()
{
    const TrialLog::Contents own = TrialLog::read(m_pupil);
    m_pupilExercises = own.exercises;
    m_pupilDamaged = own.damaged;
    m_reviews = ReviewBoxes::reviews(m_pupilExercises);
    if (m_className.isEmpty())
        return;
    // Two pupils of one name share their files: each file is read once.
    QStringList pupils = NameLists::pupilNames(m_className);
    pupils.removeDuplicates();
    for (const QString &pupil : std::as_const(pupils)) {
        const TrialLog::Contents c = TrialLog::read(pupil);
        m_classLogs.append({pupil, c.exercises});
        // Damaged lines are summed over each distinct pupil's file; refresh shows this sum when
        // the whole class is chosen.
        m_classDamaged += c.damaged;
    }
}

// Decided by the prefix of the current item's text, which only the class item carries: the class
// item gives true, the pupil item false, and a missing combo false.
bool WordsToReviewPanel::classChosen() const
{
    return m_qui && m_qui->currentText().startsWith(QStringLiteral("Toute la classe"));
}

// Names the subject in the printed title: "la classe " followed by the class name, else the
// pupil's name alone.
QString WordsToReviewPanel::who() const
{
    return classChosen() ? QStringLiteral("la classe ") + m_className : m_pupil;
}

// Rebuilds the rows from what readLogs kept, with the level and period currently chosen; nothing
// is read from disk here.
void WordsToReviewPanel::refresh()
{
    ConfusionFilter filter;
    filter.level = m_levelChoice->currentIndex();
    // Under AllTime no since date is set; LastThirtyDays counts back from the service clock's
    // today.
    if (m_periode->currentIndex() == LastThirtyDays)
        filter.since = Confusions::lastThirtyDays(m_services.clock->today());
    else if (m_periode->currentIndex() == SinceDate)
        filter.since = m_depuis->date();
    // The class table gets no review-box marks: m_reviews comes from the pupil's log alone and is
    // applied only to the pupil's rows, for the chosen level.
    const bool wholeClass = classChosen();
    if (wholeClass)
        m_model->setRows(Confusions::table(m_classLogs, filter), true);
    else {
        QVector<ConfusionRow> rows = Confusions::table(m_pupilExercises, filter);
        ReviewBoxes::markBoxes(rows, m_reviews, filter.level);
        m_model->setRows(rows);
    }
    // Column widths depend on the new rows' texts, so they are fitted again.
    fitColumns();
    const int damaged = wholeClass ? m_classDamaged : m_pupilDamaged;
    // The note follows the scope shown, the class sum or the pupil's own count, and is hidden at
    // zero.
    m_abimees->setText(damaged == 0 ? QString()
                                    : QStringLiteral("%1 ligne(s) abîmée(s) du fichier des essais "
                                                     "ont été ignorée(s).")
                                          .arg(damaged));
    m_abimees->setVisible(damaged > 0);
}

// The numbers as wide as their headers; the text columns as wide as their
// texts while the table has room, so that nothing is shortened that could
// be whole. Short of room, the pupils' names come first (up to half of it:
// a shortened sentence keeps where it differs, a shortened name says
// nothing), then the shortest texts stay whole and the longest share what
// is left, every column in view. The teacher widens one at will.
void WordsToReviewPanel::fitColumns()
{
    // Natural widths first: every later step only narrows a text column to at most this width,
    // never widens it.
    m_table->resizeColumnsToContents();
    QList<int> texts{ConfusionModel::Item, ConfusionModel::Confusions};
    // The pupils' column exists only when the model has more columns than its index, as in a class
    // table.
    if (m_model->columnCount() > ConfusionModel::Pupils)
        texts.append(ConfusionModel::Pupils);
    int numbers = 0;
    int whole = 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        whole += m_table->columnWidth(c);
        if (!texts.contains(c))
            numbers += m_table->columnWidth(c);
    }
    // The missing pixels are asked for only while the panel is visible; a hidden panel asks
    // nothing.
    if (const int more = whole - m_table->viewport()->width(); more > 0 && isVisible())
        emit widthWanted(more);
    // Number columns keep their natural width; what is left of the viewport is shared among the
    // text columns.
    int room = m_table->viewport()->width() - numbers;
    if (texts.removeOne(ConfusionModel::Pupils)) {
        int others = 0;
        for (int c : std::as_const(texts))
            others += m_table->columnWidth(c);
        // Names get their natural width, capped at the largest of 120 px, half the room and what
        // the other texts leave. Example: room 800, others 500, names 400 wide: max(120, 400, 300)
        // is 400, so names keep 400 and room drops to 400.
        const int names = std::min(m_table->columnWidth(ConfusionModel::Pupils),
                                   std::max({120, room / 2, room - others}));
        m_table->setColumnWidth(ConfusionModel::Pupils, names);
        room -= names;
    }
    // Narrowest first, so short texts keep their whole width and each wider column gets an equal
    // share of what remains, never under 120 px. Continuing: Item 150 and Confusions 600 in 400
    // px; Item's share is 200 so it keeps 150, room 250, and Confusions gets 250.
    std::sort(texts.begin(), texts.end(),
              [this](int a, int b) { return m_table->columnWidth(a) < m_table->columnWidth(b); });
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const int share = std::max(120, room / int(texts.size() - i));
        const int width = std::min(m_table->columnWidth(texts.at(i)), share);
        m_table->setColumnWidth(texts.at(i), width);
        room -= width;
    }
}

// Room depends on the viewport width, so every resize refits the columns.
void WordsToReviewPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

// Only shows the program asks for refit, not those the window system sends, such as a restore from
// minimised; once shown, isVisible holds and widthWanted can be emitted.
void WordsToReviewPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        fitColumns();
}

// Without a printer service the button does nothing. The notice comes first so the printer can be
// readied before any line is sent.
void WordsToReviewPanel::print()
{
    if (!m_services.printer)
        return;
    Printer &p = *m_services.printer;
    m_services.messages->notice(this, QStringLiteral("Clignomot"),
                                QStringLiteral("L'imprimante est-elle prête ?"));
    // Every font attribute is set explicitly before the title rather than taken from the printer's
    // current state.
    p.setBold(false);
    p.setItalic(false);
    p.setFontName(kPrintedFont);
    p.setFontSize(14);
    p.setUnderline(true);
    p.printLine(kTitle + QStringLiteral(" : ") + who());
    p.setUnderline(false);
    p.setFontSize(kPrintedPoints);
    // The second line repeats the filter: level and period texts, plus the date only under
    // SinceDate.
    p.printLine(m_levelChoice->currentText() + QStringLiteral(", ") + m_periode->currentText()
                + (m_periode->currentIndex() == SinceDate
                       ? u' ' + m_depuis->date().toString(QStringLiteral("dd/MM/yyyy"))
                       : QString()));
    p.printLine(QString());
    // Laid out from the sorted proxy, so the page shows the rows in the order the screen shows,
    // fitted to the printer's line width with the same font and gap.
    const PrintedTable::Layout table =
        PrintedTable::layout(ConfusionModel::shownTable(*m_sorted), p.lineWidth(), kPrintedGap,
                             PrintedTable::fontMeasure(kPrintedFont, kPrintedPoints));
    // The header underlined, as the report's title.
    p.setUnderline(true);
    // The first headerLines lines are the header and stay underlined; underlining stops at the
    // first body line.
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        if (i == table.headerLines)
            p.setUnderline(false);
        p.printCells(table.lines.at(i), table.lefts);
    }
    p.setUnderline(false);
    // endDoc returns a text to pass on; when it is not empty the user sees it in a notice.
    const QString kept = p.endDoc();
    if (!kept.isEmpty())
        m_services.messages->notice(this, QStringLiteral("Clignomot"), kept);
}

// The name carries the clock's now with 'h' between hours and minutes, so it holds no ':' or '/',
// which Windows file names refuse.
void WordsToReviewPanel::exportTable()
{
    const QString name = QStringLiteral("Mots à retravailler du %1.csv")
                             .arg(m_services.clock->now().toString(QStringLiteral("dd-MM-yyyy HH'h'mm")));
    // The CSV is built from the sorted proxy, as shown, and only once the user has chosen a path.
    Export::toSpreadsheet(this, m_services, name,
                            [this] { return Csv::format(ConfusionModel::shownTable(*m_sorted)); });
}
