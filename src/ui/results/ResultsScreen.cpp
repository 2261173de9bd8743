// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/ResultsScreen.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/Look.h"
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

namespace {
// The widest record (level 10, "à ma vitesse 3000 ms", the longest flash
// the program finds) is 70 characters.
constexpr int kRecordColumns = 71;
} // namespace

ResultsScreen::ResultsScreen(Classroom &classroom, Navigator &navigator, Messages &messages)
    : m_classroom(classroom), m_navigator(navigator), m_messages(messages)
{
    // Each opening builds a fresh window, so closing deletes it instead of keeping it hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Look::times(12));
}

void ResultsScreen::done(int result)
{
    // Every way of closing reaches done(), so the main window is released here before QDialog ends
    // the dialog.
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}

QLabel *ResultsScreen::heading(const char *name, const QString &text, QWidget *view, int inset,
                               int column)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromUtf8(name));
    Look::paint(label, QColor(0, 0, 255), palette().color(QPalette::Window));
    label->adjustSize();
    // Digit "0" gives the column width of the fixed-pitch text. With 8 px digits, inset 4 and
    // column 11, the label's left edge is view.x + 4 + 80, and it sits two pixels above the view.
    const int charWidth = QFontMetrics(view->font()).horizontalAdvance(u'0');
    label->move(view->x() + inset + (column - 1) * charWidth, view->y() - label->height() - 2);
    return label;
}

int ResultsScreen::recordsWidth(QWidget *view, int inset)
{
    // This is 71 digit widths, plus the inset on both sides, plus a vertical scroll bar. With 8 px
    // digits and inset 4, that is 568 + 8 + the bar's width.
    return QFontMetrics(view->font()).horizontalAdvance(QString(kRecordColumns, u'0')) + 2 * inset
           + QScrollBar(Qt::Vertical).sizeHint().width();
}
