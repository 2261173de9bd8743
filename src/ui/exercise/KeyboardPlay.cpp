// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/KeyboardPlay.h"
#include "core/trial/AnswerKeys.h"
#include "core/trial/TrialEngine.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Look.h"
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {
// Around the focused box, outside its feedback frame.
constexpr int kFrameMargin = 4;
// The key of each speed: Rapide, Très rapide, à ma Vitesse, and of the
// rÉvision.
constexpr Qt::Key kSpeedKeys[KeyboardPlay::Speeds] = {Qt::Key_R, Qt::Key_T, Qt::Key_V, Qt::Key_E};
// One accessible description per speed label, in the same order as kSpeedKeys, so index i names
// the key that chooses speed i.
const char *const kSpeedKeyNames[KeyboardPlay::Speeds] = {"Touche R", "Touche T", "Touche V",
                                                          "Touche E"};
} // namespace

// Parented to the screen, so it lives as long as the screen does; the key marks, the hint and the
// focus frame are all made hidden and appear only after sync() once a key has been used.
KeyboardPlay::KeyboardPlay(QWidget *screen, TrialEngine &engine, const Controls &controls)
    : QObject(screen), m_screen(screen), m_engine(engine), m_controls(controls)
{
    const Level &level = engine.level();
    for (int i = 0; i < Speeds; ++i) {
        m_controls.critere[i]->setAccessibleDescription(QString::fromLatin1(kSpeedKeyNames[i]));
    }
    // Each box gets a small mark in its top-left corner naming the key that answers it; the mark
    // lets mouse events through, so a click on the corner still reaches the box.
    for (int box = 0; box < m_controls.boxes.size(); ++box) {
        ClickLabel *label = m_controls.boxes[box];
        auto *mark = new QLabel(AnswerKeys::markForBox(level, box), label);
        mark->setObjectName(QStringLiteral("lblTouche%1").arg(box));
        mark->setFont(Look::times(10, true));
        mark->setStyleSheet(QStringLiteral("color: #404040; background: transparent; border: none;"));
        mark->setGeometry(4, 1, 16, 16);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
        m_marks.append(mark);
    }
    // The focus follows the reading order, whatever order the boxes were made in.
    for (int position = 1; position < m_controls.boxes.size(); ++position)
        QWidget::setTabOrder(m_controls.boxes[AnswerKeys::boxAtReadingPosition(level, position - 1)],
                             m_controls.boxes[AnswerKeys::boxAtReadingPosition(level, position)]);

    m_hint = new QLabel(AnswerKeys::hint(level), screen);
    m_hint->setObjectName(QStringLiteral("lblTouches"));
    m_hint->setFont(Look::times(11, true, true));
    m_hint->setAlignment(Qt::AlignCenter);
    // The hint keeps 150 pixels clear on each side of the screen: on an 800-pixel-wide screen it
    // is 500 pixels wide, starting at x = 150.
    m_hint->setGeometry(150, 436, screen->width() - 300, 20);
    m_hint->hide();

    m_focusFrame = new QFrame(screen);
    m_focusFrame->setObjectName(QStringLiteral("CadreFocus"));
    m_focusFrame->setStyleSheet(
        QStringLiteral("border: 3px dashed #000000; background: transparent;"));
    m_focusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusFrame->hide();

    // Key presses on the screen reach eventFilter before the screen's own key handling, and the
    // focusChanged connection moves the frame after any focus change, a mouse click included.
    screen->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { placeFrame(); });
}

bool KeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    // Any key press, handled or not, first makes the speeds and boxes focusable; only a handled
    // key marks the keyboard as used and is consumed, so an unhandled one such as Tab goes on to
    // the screen.
    if (watched == m_screen && event->type() == QEvent::KeyPress) {
        takeFocus();
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(key->key(), key->text(), key->modifiers() & Qt::KeypadModifier)) {
            m_used = true;
            sync();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardPlay::takeFocus()
{
    // A label that takes the focus draws its text a pixel higher: the
    // speeds and the boxes take it only from the first key on, so that the
    // mouse player's screen stays exactly as it was. Tab, let through after
    // this, then finds them.
    if (m_focusable)
        return;
    m_focusable = true;
    for (ClickLabel *speed : m_controls.critere)
        speed->setFocusPolicy(Qt::StrongFocus);
    for (ClickLabel *box : std::as_const(m_controls.boxes))
        box->setFocusPolicy(Qt::StrongFocus);
}

bool KeyboardPlay::handleKey(int key, const QString &text, bool keypad)
{
    // Enter presses the start button on show, before and between exercises.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int speed = focusedSpeed();
        // Enter on a focused speed that is not yet the chosen one chooses it. Otherwise Enter
        // presses the first visible, enabled button of commencer and recommencer. If neither
        // applies, it falls through to the speed or answer keys.
        if (speed >= 0 && m_engine.choice() != speed) {
            m_engine.chooseSpeed(speed);
            return true;
        }
        for (QPushButton *start : {m_controls.commencer, m_controls.recommencer})
            if (start->isVisible() && start->isEnabled()) {
                start->click();
                return true;
            }
    }
    return m_engine.choosingSpeed() ? speedKey(key) : answerKey(key, text, keypad);
}

bool KeyboardPlay::speedKey(int key)
{
    // The letter keys choose their speed wherever the focus stands.
    for (int i = 0; i < Speeds; ++i)
        if (key == kSpeedKeys[i]) {
            m_engine.chooseSpeed(i);
            return true;
        }
    const int focused = focusedSpeed();
    int step = 0;
    switch (key) {
    case Qt::Key_Space:
        if (focused < 0)
            return false;
        m_engine.chooseSpeed(focused);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    // The speeds stand in a column: the arrows go round the ones offered.
    int speed = focused < 0 ? (step > 0 ? Speeds - 1 : 0) : focused;
    // The loop steps at least once and skips every speed the engine does not offer. With nothing
    // focused, Down starts from Speeds - 1 = 3, and (3 + 1 + 4) % 4 = 0 lands on the top speed; Up
    // starts from 0, and (0 - 1 + 4) % 4 = 3 lands on the bottom one.
    do
        speed = (speed + step + Speeds) % Speeds;
    while (!m_engine.offers(speed));
    m_controls.critere[speed]->setFocus(Qt::OtherFocusReason);
    return true;
}

bool KeyboardPlay::answerKey(int key, const QString &text, bool keypad)
{
    const Level &level = m_engine.level();
    // While the boxes are hidden, no answer key is taken and the key goes on to the screen; the
    // check reads the first box, so at least one box is expected.
    if (!m_controls.boxes.first()->isVisible())
        return false;
    // Without a time limit Space says the item is read, as a click on it.
    if (key == Qt::Key_Space && m_engine.untimed() && m_engine.phase() == TrialEngine::Phase::Flash) {
        m_engine.reveal();
        return true;
    }
    // boxForKey gives -1 for a key that answers no box. The box is focused before the click, so
    // the frame stands on the box just answered.
    if (const int box = AnswerKeys::boxForKey(level, text, keypad); box >= 0) {
        focusBox(box);
        m_engine.click(box);
        return true;
    }
    const int focused = focusedBox();
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space or Enter with no box focused is not handled and passes on.
        if (focused < 0)
            return false;
        m_engine.click(focused);
        return true;
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default:
        return false;
    }
    // An arrow with no box focused lands on the first box in reading order rather than moving from
    // anywhere.
    focusBox(focused < 0 ? AnswerKeys::boxAtReadingPosition(level, 0)
                         : AnswerKeys::boxBeside(level, focused, dx, dy));
    return true;
}

int KeyboardPlay::focusedBox() const
{
    const QWidget *focus = m_screen->focusWidget();
    for (int box = 0; box < m_controls.boxes.size(); ++box)
        if (m_controls.boxes[box] == focus)
            return box;
    return -1;
}

int KeyboardPlay::focusedSpeed() const
{
    for (int i = 0; i < Speeds; ++i)
        if (m_screen->focusWidget() == m_controls.critere[i])
            return i;
    return -1;
}

void KeyboardPlay::focusBox(int box)
{
    m_controls.boxes[box]->setFocus(Qt::OtherFocusReason);
    placeFrame();
}

void KeyboardPlay::sync()
{
    const bool boxesShown = m_controls.boxes.first()->isVisible();
    for (QLabel *mark : std::as_const(m_marks))
        mark->setVisible(m_used && boxesShown);
    m_hint->setVisible(m_used && boxesShown);
    // Once the speed labels are gone, the keyboard stands on the boxes.
    QWidget *focus = m_screen->focusWidget();
    // Once the engine has started and the boxes show, the focus is moved to the first box in
    // reading order if it is lost, hidden or still on a speed label.
    if (m_engine.started() && boxesShown
        && (!focus || !focus->isVisible() || focusedSpeed() >= 0))
        m_controls.boxes[AnswerKeys::boxAtReadingPosition(m_engine.level(), 0)]->setFocus(
            Qt::OtherFocusReason);
    placeFrame();
}

void KeyboardPlay::placeFrame()
{
    QWidget *target = nullptr;
    if (const int box = focusedBox(); box >= 0)
        target = m_controls.boxes[box];
    else if (const int speed = focusedSpeed(); speed >= 0)
        target = m_controls.critere[speed];
    // At the end the boxes are empty: there is nothing left to answer.
    const auto phase = m_engine.phase();
    const bool over = phase == TrialEngine::Phase::Finished || phase == TrialEngine::Phase::WaitingNextPupil;
    // The frame shows only after a key has been used, around a visible focused box or speed; at
    // the end it stays only around a speed label.
    if (!m_used || !target || !target->isVisible() || (over && focusedSpeed() < 0)) {
        m_focusFrame->hide();
        return;
    }
    m_focusFrame->setGeometry(
        target->geometry().adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    // Raised so that it is drawn above the box or label it surrounds.
    m_focusFrame->raise();
    m_focusFrame->show();
}
