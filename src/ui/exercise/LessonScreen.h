// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Syllables.h"
#include "core/pupils/ReadingAids.h"
#include "core/trial/LessonEngine.h"
#include <QFont>
#include <QPixmap>
#include <QVector>
#include <QWidget>
#include <memory>

class ClickLabel;
class Classroom;
class FlashPacer;
class QFrame;
class QLabel;
class QPushButton;
class Random;
struct Services;

// The lesson at the board (frmLeçonTableau): the whole screen, above every
// other window, holds the flashed item, sized for the back of the room, the
// candidates as large as their grid allows, and the teacher's buttons.
// Space, Enter or "Suivant" starts each trial; A, or "Réponse", frames the
// answer; a touch on a candidate frames it green or red; Escape or "Fin de
// la leçon" ends it. Nothing is written anywhere.
class LessonScreen : public QWidget
{
    Q_OBJECT
public:
    LessonScreen(const Level &level, const LessonEngine::Speed &speed, const Services &services,
                 Classroom &classroom);
    ~LessonScreen() override;

    LessonEngine &engine() { return *m_engine; }
    // Fills the screen it is on and shows itself above every other window.
    void open();

    // The share of the screen's height the small letters of the flashed
    // item take at least: 7 % for a word, 5 % for a noun group or a
    // sentence, which may then take two lines.
    static double xHeightShare(const Level &level);
    static bool wraps(const Level &level);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void place();
    void render();
    void showFlash();
    void showCandidates();
    // Space, Enter, "Suivant": the next trial; without a time limit, the
    // item shown is hidden first.
    void advance();
    void answer();
    void acted();
    void fitCandidates();
    // The item drawn with the class's reading aids, in the label's font;
    // none without aids.
    QPixmap aided(QLabel *label, const QString &item) const;
    void write(QLabel *label, const QString &item, const QPixmap &picture);
    void prepareFlash();

    const Services &m_services;
    Classroom &m_classroom;
    std::unique_ptr<Random> m_random;
    LessonEngine *m_engine;
    FlashPacer *m_pacer = nullptr;
    ReadingAids::Profile m_aids;
    Syllables::Splitter m_splitter;
    bool m_started = false;

    QFrame *m_flashFrame = nullptr;
    QLabel *m_flashed = nullptr;
    QVector<ClickLabel *> m_boxes;
    QVector<QFrame *> m_frames;
    QPushButton *m_next = nullptr;
    QPushButton *m_answer = nullptr;
    QPushButton *m_end = nullptr;
    QLabel *m_hint = nullptr;
    QString m_fittedFor; // the candidates the boxes' font was fitted to
    QStringList m_shownItems; // what the boxes show; none after a resize
    QFont m_flashFont;   // the lesson's size for the flashed item
    QPixmap m_flashPicture;
};
