// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Look.h"
#include "ui/widgets/BringForward.h"
#include <QFontMetricsF>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <functional>
#include <QFocusEvent>
#include <qdrawutil.h>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Look {

// Builds the sheet from the colours' "#rrggbb" names; black text on white with a border gives
// "color: #000000; background-color: #ffffff; border: 1px solid black;", and without a border the
// third argument is empty, so the sheet ends at the semicolon.
QString paintSheet(const QColor &text, const QColor &background, bool border)
{
    return QStringLiteral("color: %1; background-color: %2;%3")
        .arg(text.name(), background.name(),
             border ? QStringLiteral(" border: 1px solid black;") : QString());
}

void paint(QWidget *widget, const QColor &text, const QColor &background, bool border)
{
    // A bordered widget takes the style-sheet path and returns at once, so its palette is left as
    // it was.
    if (border) {
        // Kept for the windows that later restyle or rescale their boxes
        // through style sheets; framed() gives the same pixels without one.
        widget->setStyleSheet(paintSheet(text, background, border));
        return;
    }
    // The palette gives the same pixels without the style-sheet machinery
    // that each styled widget brings to the first paint.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    widget->setPalette(pal);
    // Without auto-fill the Window colour set above would never be painted behind the widget.
    widget->setAutoFillBackground(true);
}

namespace {

// A plain frame is drawn in the colour of the text: once the label has
// painted itself, its border is drawn again in black.
class BlackBorder : public QObject
{
public:
    using QObject::QObject;
    // Only paint events are handled; every other event passes on to the label unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *label = static_cast<QLabel *>(watched);
        // event() is public on QObject but protected on QLabel, hence the cast; the call is still
        // virtual, so the label's own paint runs, and since it is called directly rather than
        // sent, this filter is not entered again.
        static_cast<QObject *>(label)->event(event); // its own painting, past this filter
        QPainter painter(label);
        qDrawPlainRect(&painter, label->rect(), Qt::black, label->lineWidth());
        // Returning true stops the usual delivery, which would otherwise paint the label a second
        // time over the black border.
        return true;
    }
};

} // namespace

void framed(QLabel *label, const QColor &text, const QColor &background)
{
    // The palette path of paint(), since no border is asked of it.
    paint(label, text, background);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // A label framed more than once keeps a single filter: the parented filter is looked for among
    // the label's direct children before a new one is made.
    if (!label->findChild<BlackBorder *>(QString(), Qt::FindDirectChildrenOnly))
        label->installEventFilter(new BlackBorder(label));
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    // The label's foreground role is used rather than a fixed role, so textColour() reads back
    // exactly the colour set here.
    pal.setColor(label->foregroundRole(), colour);
    label->setPalette(pal);
}

QColor textColour(const QLabel *label)
{
    return label->palette().color(label->foregroundRole());
}

void border(QFrame *frame, int width)
{
    QPalette pal = frame->palette();
    // A plain box frame is drawn in WindowText, so setting only that colour makes the border
    // black; auto-fill is left off, so nothing paints over the parent's background.
    pal.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(pal);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(width);
}

void background(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Needed for the Window colour to be filled at all.
    widget->setAutoFillBackground(true);
}

namespace {
// The font, or the largest smaller size of it (by half points, never under
// 6) in which `fits` holds.
QFont shrunkUntil(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    QFont fitted = font;
    constexpr double kSmallest = 6.0;
    // Steps down half a point at a time and clamps at 6: a 7.2-point font that never fits goes
    // 6.7, 6.2, then 6.0 and stops. A font sized in pixels reports a point size of -1, so the loop
    // never runs and the font comes back as given.
    while (!fits(fitted) && fitted.pointSizeF() > kSmallest)
        fitted.setPointSizeF(std::max(kSmallest, fitted.pointSizeF() - 0.5));
    return fitted;
}
} // namespace

QFont fittingFont(const QFont &font, const QString &text, int width)
{
    return shrunkUntil(font, [&](const QFont &f) {
        // Compared in fractional pixels, so a text exactly as wide as `width` still fits.
        return QFontMetricsF(f).horizontalAdvance(text) <= width;
    });
}

void centre(QWidget *window)
{
    // A window not yet on a screen falls back to the primary one; with no screen at all it is left
    // where it is.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size is taken only once the window is shown, since only then does it include the
    // desktop's frame; before that the client size is used.
    const QSize size = window->frameSize().isValid() && window->isVisible() ? window->frameSize()
                                                                             : window->size();
    // With an available area of 1920×1040 at the origin and an 800×600 window, the centre (959,
    // 519) less (400, 300) puts the window at (559, 219).
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QFont nameFont(QLabel *label, const QString &text, int width)
{
    const char *base = "clignomotNameFont";
    // The label's font is stored on the first call only, so later calls shrink from that font
    // rather than from a size already reduced for a longer name.
    if (!label->property(base).isValid())
        label->setProperty(base, label->font());
    return fittingFont(label->property(base).value<QFont>(), text, width);
}

void fitName(QLabel *label, const QString &text)
{
    // The border and a little air on each side.
    const int width = label->contentsRect().width() - 2 * label->margin() - 8;
    // A label 200 pixels wide inside with a margin of 2 leaves 200 − 4 − 8 = 188 pixels for the
    // name.
    label->setFont(nameFont(label, text, width));
    label->setText(text);
}

bool wrappedTextFits(const QFont &font, const QString &text, const QSize &room)
{
    // A rectangle of height 0 lets the word-wrapped bounding rect report the height the text needs
    // at that width.
    const QRect drawn = QFontMetrics(font).boundingRect(QRect(QPoint(), QSize(room.width(), 0)),
                                                        Qt::TextWordWrap | Qt::AlignCenter, text);
    // The width is checked as well, since a single word wider than the room is not broken and
    // overflows sideways.
    return drawn.width() <= room.width() && drawn.height() <= room.height();
}

namespace {
// The font the label is given, and the size of it that fits.
class WrappedFit : public QObject
{
public:
    // Parented to the label, so it is deleted with it; the wanted font is the label's font at this
    // point, and the text is fitted at once.
    WrappedFit(QLabel *label) : QObject(label), m_label(label), m_wanted(label->font()) { fit(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Set while fit() gives the label its font, so the FontChange that this sends does not
        // replace the wanted size with the shrunken one.
        if (m_fitting)
            return false;
        if (event->type() == QEvent::FontChange) {
            m_wanted = m_label->font();
            fit();
        } else if (event->type() == QEvent::Resize) {
            fit();
        }
        // Never consumes the event: the label still handles every resize and font change itself.
        return false;
    }

private:
    void fit()
    {
        const int margin = 2 * m_label->margin();
        // Room is the contents rectangle less the margins on both sides, in both directions.
        const QSize room = m_label->contentsRect().size() - QSize(margin, margin);
        const QFont font = shrunkUntil(m_wanted, [&](const QFont &f) {
            return wrappedTextFits(f, m_label->text(), room);
        });
        // Setting an equal font would only send yet another FontChange, so it is skipped.
        if (font == m_label->font())
            return;
        m_fitting = true;
        m_label->setFont(font);
        m_fitting = false;
    }

    QLabel *m_label;
    QFont m_wanted;
    bool m_fitting = false;
};

// Shows the frame around the target that the keyboard focused.
class FocusFollower : public QObject
{
public:
    FocusFollower(QFrame *frame) : QObject(frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *target = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Only Tab, Shift+Tab and shortcuts mark the target; any other reason, a click
            // included, clears it, so the frame hides.
            m_target = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                               || reason == Qt::ShortcutFocusReason
                           ? target
                           : nullptr;
            place();
            break;
        }
        case QEvent::FocusOut:
            // Losing focus because another window became active keeps the frame, so it is still
            // there when this window comes back.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
                m_target = nullptr;
                place();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Changes to other targets are ignored; only the one being framed moves or hides the
            // frame.
            if (target == m_target)
                place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        // The QPointer becomes null if the target is destroyed, and this hides the frame.
        if (!m_target || !m_target->isVisible()) {
            m_frame->hide();
            return;
        }
        constexpr int kMargin = 4;
        // mapTo needs the frame's parent to be an ancestor of the target, so every target must lie
        // inside that parent.
        const QPoint at = m_target->mapTo(m_frame->parentWidget(), QPoint());
        m_frame->setGeometry(QRect(at, m_target->size()).adjusted(-kMargin, -kMargin, kMargin, kMargin));
        // Raised so that sibling widgets made later do not cover the frame.
        m_frame->raise();
        m_frame->show();
    }

    QFrame *m_frame;
    QPointer<QWidget> m_target;
};

class KeepShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && event->type() == QEvent::WindowStateChange && window->isMinimized())
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->show();
                bringForward(window);
            });
        return false;
    }
};
} // namespace

QWidget *keyboardFocusFrame(QWidget *parent, const QList<QWidget *> &targets)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("CadreFocus"));
    frame->setStyleSheet(QStringLiteral("border: 3px dashed #000000; background: transparent;"));
    // Clicks go through the frame to the target under it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    // A single follower is shared by all the targets, so at most one of them is framed at a time.
    auto *follower = new FocusFollower(frame);
    for (QWidget *target : targets)
        target->installEventFilter(follower);
    return frame;
}

void keepWrappedTextInside(QLabel *label)
{
    label->installEventFilter(new WrappedFit(label));
}

void keepAbove(QWidget *window, QWidget *owner)
{
    if (!owner)
        return;
    // Creating the native window now ensures windowHandle() is not null for the link below.
    window->winId(); // the native window the transient link is made on
    // The owner's top-level window is used, so any widget inside it may be passed as the owner.
    if (QWindow *own = owner->window()->windowHandle(); own && window->windowHandle())
        window->windowHandle()->setTransientParent(own);
}

void ownedBy(QWidget *window, QWidget *owner)
{
    window->installEventFilter(new KeepShown(window));
    keepAbove(window, owner);
}

void makeFixedDialog(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixes the current size, so the window must be sized before this is called.
    window->setFixedSize(window->size());
}

} // namespace Look

QLabel *Look::label(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                    const QFont &font, const QColor &textColour, const QColor &background,
                    bool border, Qt::Alignment alignment)
{
    return dress(new QLabel(parent), name, text, geometry, font, textColour, background, border,
                 alignment);
}

QLabel *Look::dress(QLabel *label, const char *name, const QString &text, const QRect &geometry,
                    const QFont &font, const QColor &textColour, const QColor &background,
                    bool border, Qt::Alignment alignment)
{
    label->setText(text);
    label->setObjectName(QString::fromUtf8(name));
    // An empty rectangle leaves the label's geometry to its layout.
    if (!geometry.isEmpty())
        label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    // With `border`, the label gets a style sheet instead of a palette.
    paint(label, textColour, background, border);
    return label;
}

QString Look::feedbackFrameSheet(FeedbackFrame frame, int width)
{
    // Any value other than Green or Red gives blue.
    const char *colour = frame == FeedbackFrame::Green ? "#00FF00"
                         : frame == FeedbackFrame::Red ? "#FF0000"
                                                       : "#0000FF";
    return QStringLiteral("border: %1px solid %2; background: transparent;")
        .arg(width)
        .arg(QLatin1String(colour));
}
