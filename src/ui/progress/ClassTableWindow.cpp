// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ClassTableWindow.h"
#include "ui/progress/ClassTableModel.h"
#include "ui/progress/ResultsExport.h"
#include "core/platform/Clock.h"
#include "core/results/ReviewCache.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Export.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds one legend swatch: the text on a background of the band's colour, taken from
// ClassTableModel::bandColor so that the legend and the cells show the same colours. QColor::name
// gives the colour as "#rrggbb" for the style sheet.
QLabel *swatchLabel(QWidget *parent, ClassSummary::Band band, const QString &text)
{
    auto *label = new QLabel(text, parent);
    const QColor c = ClassTableModel::bandColor(band);
    label->setStyleSheet(QStringLiteral("background-color: %1; padding: 2px 8px;").arg(c.name()));
    return label;
}

// A selected row keeps the colours of its cells, a shade darker, so that
// the teacher still reads the bands of the pupil picked.
class BandDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Cells that are not selected keep the default look. For a selected cell, the highlight
    // becomes the cell's own background darkened by QColor::darker(130), which divides its
    // brightness by 1.3, with black text. Cells with no background colour, such as the name
    // column, get a light blue instead, so that the whole row still reads as selected.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        const QColor band = index.data(Qt::BackgroundRole).value<QColor>();
        const QColor base = band.isValid() ? band : QColor(200, 215, 240);
        option->palette.setColor(QPalette::Highlight, base.darker(130));
        option->palette.setColor(QPalette::HighlightedText, Qt::black);
    }
};

// Holds the table and gives it the height of a whole number of rows: the
// last row in view is never cut, and scrolled to the end the last pupil
// stands whole above the bottom edge. What is left stays empty below.
class WholeRows : public QWidget
{
public:
    // The view is reparented into this holder and placed by hand in fit(), not by a layout.
    // ScrollPerItem makes each scroll step one whole row, and the whole-row height depends on
    // that.
    WholeRows(QTableView *view, QWidget *parent) : QWidget(parent), m_view(view)
    {
        view->setParent(this);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    }
    // Both size hints are forwarded, so the outer layout gives the holder the room the table
    // itself asks for.
    QSize sizeHint() const override { return m_view->sizeHint(); }
    QSize minimumSizeHint() const override { return m_view->minimumSizeHint(); }

protected:
    // fit runs on every resize and again when the widget is first shown, once its size is final.
    void resizeEvent(QResizeEvent *) override { fit(); }
    void showEvent(QShowEvent *) override { fit(); }

private:
    // Cuts the view's height by the part of the viewport that does not fill a whole row. For
    // example, with 30-pixel rows, a 400-pixel holder and a 20-pixel header, the viewport is 380
    // pixels and the cut is 20. The view becomes 380 pixels high, and its viewport shows 12 whole
    // rows. The loop stops when nothing is left to cut, or when cutting would leave less than one
    // row.
    void fit()
    {
        const int row = m_view->verticalHeader()->defaultSectionSize();
        int height = this->height();
        // The scroll bars come and go with the height: settle in a few steps.
        for (int step = 0; step < 3; ++step) {
            m_view->setGeometry(0, 0, width(), height);
            const int cut = m_view->viewport()->height() % row;
            // When the holder is shorter than one row plus the cut, the full height is kept rather
            // than shrinking the view to nothing.
            if (cut == 0 || height - cut < row)
                break;
            height -= cut;
        }
    }

    QTableView *m_view;
};

} // namespace

ClassTableWindow::ClassTableWindow(const Services &services, const QString &className,
                                   OpenProgress openProgress, QWidget *parent)
    : QWidget(parent, Qt::Window), m_services(services), m_className(className),
      m_openProgress(std::move(openProgress))
{
    setObjectName(QStringLiteral("frmTableauClasse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tableau de la classe ") + className);
    setFont(Look::times(11));

    auto *title = new QLabel(QStringLiteral("Classe %1 : meilleure note de chaque élève à chaque "
                                            "niveau, et entre parenthèses le nombre d'exercices")
                                 .arg(className),
                             this);
    title->setObjectName(QStringLiteral("lblTitre"));
    title->setWordWrap(true);

    // The class summary is read once, here. The proxy sorts on the Qt::UserRole keys of the model,
    // locale-aware and case-insensitive, so that accented names sort among the others.
    m_model = new ClassTableModel(ClassSummary::forClass(className), this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    m_sorted->setSortLocaleAware(true);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tblClasse"));
    m_view->setAccessibleName(QStringLiteral("Tableau des résultats de la classe %1").arg(className));
    m_view->setAccessibleDescription(QStringLiteral("Une ligne par élève, une colonne par niveau ; "
                                                    "Entrée ouvre les progrès de l'élève."));
    // The view shows the proxy, not the model. Its indexes must be mapped back to the source
    // before the model is read, as open() does.
    m_view->setModel(m_sorted);
    m_view->setItemDelegate(new BandDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of stepping from cell to cell.
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    // Fixed rows keep every row at defaultSectionSize, which is the row height that WholeRows
    // divides by.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The list's order until the teacher sorts by a column.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once on the indicator's section. That section was set to -1 just
    // before, so the rows keep the list's order.
    m_view->setSortingEnabled(true);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Columns as narrow as their texts allow, so that the ten levels stand
    // beside the names on a 1024-pixel screen.
    const QFontMetrics metrics(m_view->font());
    // The name column is as wide as the widest of the header and each pupil's name followed by the
    // late-review mark. Room is kept for the mark because the background search may add it later.
    // Sixteen pixels of padding are added, and the total is clamped to between 120 and 220.
    int names = metrics.horizontalAdvance(QStringLiteral("Élève"));
    for (int r = 0; r < m_model->rowCount(); ++r)
        names = std::max(names, metrics.horizontalAdvance(m_model->pupil(r)
                                                          + ClassTableModel::lateReviewMark()));
    m_view->setColumnWidth(0, std::clamp(names + 16, 120, 220));
    // Every level column shares one width: the wider of the header "Niveau 10" and a full cell
    // "100* (99)", plus 14 pixels.
    const int level = std::max(metrics.horizontalAdvance(QStringLiteral("Niveau 10")),
                               metrics.horizontalAdvance(QStringLiteral("100* (99)")))
                      + 14;
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, level);
    // Both a click and activation, by Enter or a double-click, lead to open().
    connect(m_view, &QTableView::clicked, this, &ClassTableWindow::open);
    connect(m_view, &QTableView::activated, this, &ClassTableWindow::open);

    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Meilleure note :"), this));
    legend->addWidget(swatchLabel(this, ClassSummary::Band::Red, QStringLiteral("moins de 50")));
    legend->addWidget(swatchLabel(this, ClassSummary::Band::Orange, QStringLiteral("de 50 à 89")));
    legend->addWidget(swatchLabel(this, ClassSummary::Band::Green, QStringLiteral("90 et plus")));
    legend->addWidget(new QLabel(QStringLiteral("Case vide : niveau pas encore fait."), this));
    // Uses the same ClassSummary::UntimedMark character that the cells carry.
    auto *mark = new QLabel(QStringLiteral("%1 : meilleure note à ma vitesse ou sans limite de temps.")
                                .arg(QChar(ClassSummary::UntimedMark)),
                            this);
    mark->setObjectName(QStringLiteral("lblSansChrono"));
    // Trimmed because the mark as appended to names carries its own spacing. The label stays
    // hidden until the background search finds at least one late pupil.
    auto *late = new QLabel(QStringLiteral("%1 : des mots attendent la révision de l'élève depuis "
                                           "plus d'une semaine.")
                                .arg(ClassTableModel::lateReviewMark().trimmed()),
                            this);
    late->setObjectName(QStringLiteral("lblÀRevoir"));
    late->hide();
    legend->addStretch(1);

    auto *leftOut = new QLabel(this);
    leftOut->setObjectName(QStringLiteral("lblIgnorées"));
    // Picks singular or plural: one skipped line gives "ligne … n'a … lue", more add "s" and use
    // "ont". The label is hidden when no line was skipped.
    const int skipped = m_model->skippedLines();
    leftOut->setText(QStringLiteral("%1 ligne%2 des fichiers de résultats n'%3 pas pu être lue%2 ; "
                                     "le tableau ne les compte pas.")
                          .arg(skipped)
                          .arg(skipped > 1 ? QStringLiteral("s") : QString())
                          .arg(skipped > 1 ? QStringLiteral("ont") : QStringLiteral("a")));
    leftOut->setVisible(skipped > 0);

    auto *hint = new QLabel(QStringLiteral("Cliquez sur un élève (ou Entrée) pour voir ses progrès ; "
                                           "cliquez sur le titre d'une colonne pour trier."),
                            this);
    hint->setObjectName(QStringLiteral("lblAide"));

    auto *exportButton = new QPushButton(Export::spreadsheetCaption(), this);
    exportButton->setObjectName(QStringLiteral("cmdExporter"));
    auto *closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    closeButton->setObjectName(QStringLiteral("cmdFermer"));
    // The export reads the class's results itself through ResultsExport and does not use the
    // table's model.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { ResultsExport::exportClass(this, m_services, m_className); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    // The table goes inside the WholeRows holder, with stretch 1 so that it takes any height left
    // over.
    layout->addWidget(new WholeRows(m_view, this), 1);
    layout->addLayout(legend);
    layout->addWidget(mark);
    layout->addWidget(late);
    layout->addWidget(leftOut);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // Whole on a classroom's 1024 x 768 screen, frame included.
    QSize size(1040, 600);
    // Kept within the screen's free area, less 16 by 48 pixels for the frame and title bar. On
    // 1024 by 738 free pixels this gives 1008 by 600.
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
    Look::centre(this);
    m_view->setFocus();
    // The first row becomes current without being selected (NoUpdate). Arrow keys and Enter then
    // start from the top, but no row is highlighted.
    if (m_sorted->rowCount() > 0)
        m_view->selectionModel()->setCurrentIndex(m_sorted->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
    // Started last, once m_model and the legend label exist, because the search's result is
    // written into both.
    findLateReviews(late);
}

// Waits for the background search before the members go. The thread's function holds this, m_model
// and the legend label.
ClassTableWindow::~ClassTableWindow()
{
    stopLateReviews();
}

void ClassTableWindow::closeEvent(QCloseEvent *event)
{
    // A closed window reads no more logs, though it is deleted later.
    stopLateReviews();
    QWidget::closeEvent(event);
}

// Asks the thread to stop, then blocks until it returns. ReviewCache::firstDue polls the same
// interruption flag. If the thread has already finished, wait returns at once, so a close followed
// by the destructor does no harm.
void ClassTableWindow::stopLateReviews()
{
    if (m_lateReviews) {
        m_lateReviews->requestInterruption();
        m_lateReviews->wait();
    }
}

void ClassTableWindow::findLateReviews(QLabel *legend)
{
    // Every trial log of the class that changed since this computer last
    // read it is read again: on a large class that takes seconds, so it is
    // done beside the window, which marks the names when it is done.
    QStringList pupils;
    // The pupils' names are copied for the thread, each name once. Today's date is read here on
    // the window's thread and passed by value.
    for (const ClassSummary::Row &row : m_model->rows())
        pupils.append(row.pupil);
    pupils.removeDuplicates();
    const QDate today = m_services.clock->today();
    // The thread is owned by m_lateReviews. Its function captures copies of the names and the
    // date, plus the legend pointer. It touches the window only through the queued call below.
    m_lateReviews.reset(QThread::create([this, pupils, today, legend] {
        const auto stop = [] { return QThread::currentThread()->isInterruptionRequested(); };
        const QHash<QString, ReviewCache::Due> due = ReviewCache::firstDue(pupils, stop);
        // When interrupted it returns without posting anything, so a closing window receives no
        // update.
        if (stop())
            return;
        QSet<QString> late;
        // A pupil is late when ReviewCache::late judges that pupil's first due item late on
        // today's date.
        for (auto it = due.cbegin(); it != due.cend(); ++it)
            if (ReviewCache::late(it.value(), today))
                late.insert(it.key());
        // Queued onto the window's thread, so the model and the label change only there. The
        // call's context is this, so Qt drops it if the window is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this, late, legend] {
                m_model->setLateReviews(late);
                legend->setVisible(!late.isEmpty());
                emit lateReviewsMarked();
            },
            Qt::QueuedConnection);
    }));
    // Low priority, so that reading the logs does not slow the rest of the program.
    m_lateReviews->start(QThread::LowPriority);
}

// Ignores invalid indexes and a missing callback. The proxy index is mapped to its source row so
// that, after sorting, the pupil of the clicked row is the one opened, whichever column was
// clicked.
void ClassTableWindow::open(const QModelIndex &index)
{
    if (!index.isValid() || !m_openProgress)
        return;
    m_openProgress(m_model->pupil(m_sorted->mapToSource(index).row()));
}
