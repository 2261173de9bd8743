// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/trial/TrialEngine.h"
#include <QObject>
#include <QVector>

class ClickLabel;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The keyboard on an exercise screen, for a pupil who plays without a mouse:
// R, T and V (or Tab and Space) choose the speed, E the review, Enter
// starts, the digit keys answer the boxes in reading order, and the arrow
// keys move a focus frame that Enter or Space answers; without a time limit
// Space also says the item has been read. A key goes to the engine exactly as
// a click on the same box would, at the tick it arrives. The boxes show their
// key in a corner, and the screen says which keys answer, once a key has been
// used: the mouse player sees the screen unchanged.
class KeyboardPlay : public QObject
{
    Q_OBJECT
public:
    // rapide, très rapide, à ma vitesse, révision
    static constexpr int Speeds = TrialEngine::Choices;
    struct Controls
    {
        ClickLabel *critere[Speeds];
        QPushButton *commencer;
        QPushButton *recommencer;
        QVector<ClickLabel *> boxes;
    };
    KeyboardPlay(QWidget *screen, TrialEngine &engine, const Controls &controls);

    bool keysUsed() const { return m_used; }
    // Shows the marks, the hint and the focus frame as the screen now stands.
    void sync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFocus();
    bool handleKey(int key, const QString &text, bool keypad);
    bool speedKey(int key);
    bool answerKey(int key, const QString &text, bool keypad);
    int focusedBox() const;
    int focusedSpeed() const;
    void focusBox(int box);
    void placeFrame();

    QWidget *m_screen;
    TrialEngine &m_engine;
    Controls m_controls;
    QVector<QLabel *> m_marks;
    QLabel *m_hint;
    QFrame *m_focusFrame;
    bool m_used = false;
    bool m_focusable = false;
};
