// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/WordsToReviewWindow.h"
#include "ui/widgets/WordsToReviewPanel.h"
#include "ui/widgets/Look.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Qt::Window keeps it a top-level window even when given a parent.
WordsToReviewWindow::WordsToReviewWindow(const Services &services, const QString &pupil,
                                         const QString &className, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_panel(new WordsToReviewPanel(services, pupil, className,
                                     WordsToReviewPanel::Scope::PupilOrClass, this))
{
    setObjectName(QStringLiteral("frmMotsÀRetravailler"));
    setWindowTitle(QStringLiteral("Mots à retravailler"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    closeButton->setObjectName(QStringLiteral("cmdFermer"));
    m_panel->buttons().addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    // Room for long sentences, whole on a classroom's 1024 x 768 screen.
    QSize size(1000, 600);
    // The screen's free area, less room for the frame and title bar, bounds the size. A 1024 x 728
    // free area bounds it to 1008 x 680, so 1000 x 600 is kept. The minimum size hint then wins
    // over both.
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size.expandedTo(minimumSizeHint()));
    Look::centre(this);
    // Names and sentences whole while the screen has room for them.
    connect(m_panel, &WordsToReviewPanel::widthWanted, this, &WordsToReviewWindow::widen);
}

void WordsToReviewWindow::widen(int more)
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame is the window's outer width minus its inner width. With width 1000, more 200, a
    // 1280-pixel-wide screen and an 8-pixel frame, wanted = min(1200, 1272) = 1200.
    const int frame = frameGeometry().width() - width();
    const int wanted = std::min(width() + more, room.width() - frame);
    if (wanted <= width())
        return;
    resize(wanted, height());
    // The wider window stays centred on its screen.
    move(room.left() + (room.width() - wanted - frame) / 2, y());
}

// These give direct access to the panel's model and table.
ConfusionModel &WordsToReviewWindow::model()
{
    return m_panel->model();
}

QTableView &WordsToReviewWindow::table()
{
    return m_panel->table();
}
