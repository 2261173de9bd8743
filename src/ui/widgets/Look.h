// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Fonts.h"
#include "core/trial/FeedbackFrame.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QFrame;
class QLabel;
class QRect;
class QWidget;

// Fonts, colours and sizes as the windows are drawn: twips at 15 per pixel,
// colours as RGB, the classic Windows font names mapped by fontconfig.
namespace Look {

// The fonts, as the widget-free rules measure in them too.
using Fonts::courier;
using Fonts::font;
using Fonts::sansSerif;
using Fonts::times;
using Fonts::twips;

// Text and background colours of a label or a window, with an optional
// thin border.
void paint(QWidget *widget, const QColor &text, const QColor &background, bool border = false);
// A label in its text and background colours inside a thin black border,
// drawn from its palette and frame: the same pixels as paint(label, text,
// background, true) without a style sheet, cheaper for the first paint of a
// window. textColour() reads its text colour and setTextColour() changes it.
void framed(QLabel *label, const QColor &text, const QColor &background);
void setTextColour(QLabel *label, const QColor &colour);
QColor textColour(const QLabel *label);
// A black border of `width` pixels around a frame that lets its parent's
// background show through.
void border(QFrame *frame, int width);
QString paintSheet(const QColor &text, const QColor &background, bool border = false);
// A label as the windows draw them: named, in its font and colours, its text
// aligned; placed at `geometry` unless that is empty (a layout places it).
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
              const QFont &font, const QColor &textColour, const QColor &background,
              bool border = false, Qt::Alignment alignment = Qt::AlignCenter);
// The same look given to a label already made (one that takes clicks).
QLabel *dress(QLabel *label, const char *name, const QString &text, const QRect &geometry,
              const QFont &font, const QColor &textColour, const QColor &background,
              bool border = false, Qt::Alignment alignment = Qt::AlignCenter);

// Background only.
void background(QWidget *widget, const QColor &color);

// The grounds of the exercise screens, of the flashed item and of the
// candidates.
inline const QColor ScreenGround{0xC0, 0xFF, 0xC0};
inline const QColor FlashGround{0xFF, 0xFF, 0xC0};
inline const QColor CandidateGround{0x80, 0xFF, 0xFF};
// The style of a candidate's feedback frame, `width` pixels wide, over the
// candidate.
QString feedbackFrameSheet(FeedbackFrame frame, int width);

// The font, or the same font in a smaller size, in which the text fits the
// width on one line; never smaller than 6 points.
QFont fittingFont(const QFont &font, const QString &text, int width);

// Shows a name in the label whole: in the label's font, or in a smaller size
// of it when the name is too wide, never clipped. The label's font when first
// called is the size it comes back to for a shorter name.
void fitName(QLabel *label, const QString &text);
// The font fitName() gives the label for the text, for a width of text.
QFont nameFont(QLabel *label, const QString &text, int width);

// Keeps a word-wrapped label's text whole inside it: whenever the label is
// resized or given a font (as a window scaled to its screen does), the text
// takes that font, or a smaller size of it when the lines would overflow
// the label's margins.
void keepWrappedTextInside(QLabel *label);
// Whether a word-wrapped text fits the rectangle in that font.
bool wrappedTextFits(const QFont &font, const QString &text, const QSize &room);

// A dashed frame, "CadreFocus" in `parent`, around whichever of `targets`
// the keyboard has brought the focus to (Tab, Shift+Tab, a shortcut): the
// style's own mark is too faint to be seen from a pupil's seat. A click
// gives the focus without it. Made after the window's scaler, so that the
// frame follows its target at any size.
QWidget *keyboardFocusFrame(QWidget *parent, const QList<QWidget *> &targets);

// A window that opens centred on the screen it belongs to.
void centre(QWidget *window);

// A dialog with a fixed border, no close, minimise or maximise box, and no
// entry in the task bar.
void makeFixedDialog(QWidget *window);

// The window manager keeps the window above the owner's window (a window
// that does not take the focus, such as an end screen, included).
void keepAbove(QWidget *window, QWidget *owner);
// A window that belongs to the one that opened it: the window manager keeps
// it above its owner and offers no way to minimise it; should it be
// minimised anyway, it comes back at once, since its owner waits for it.
void ownedBy(QWidget *window, QWidget *owner);

} // namespace Look
