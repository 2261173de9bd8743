// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/LevelTable.h"
#include "core/results/ReviewBoxes.h"
#include "core/trial/FrameTiming.h"
#include "core/trial/TrialEngine.h"
#include <QVector>
#include <QWidget>
#include <memory>

class ClickLabel;
class FlashPacer;
class ItemLabels;
class KeyboardPlay;
class Classroom;
class FullScreenWindow;
class Navigator;
struct Services;
class QFrame;
class QLabel;
class QProgressBar;
class QScreen;
class QPushButton;
class Random;

// One exercise screen (frmNiveau1 .. frmNiveau9, frmNiv10), configured by its
// level. It shows what its TrialEngine holds and passes the pupil's clicks on.
class ExerciseScreen : public QWidget
{
    Q_OBJECT
public:
    ExerciseScreen(const Level &level, const Services &services, Classroom &classroom,
                   Navigator &navigator);
    ~ExerciseScreen() override;

    TrialEngine &engine() { return *m_engine; }
    // The frames each flash of the exercise asked for, and those shown.
    QVector<FrameTiming::Count> frameCounts() const;
    // The pupil whose results file receives the record.
    QString pupilName() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void placeBoxes();
    // An aided trial's boxes grow in height until its items' small letters
    // stand as high as without aids, as far as the screen allows; the
    // boxes keep their order, and what stands under them moves down.
    void fitBoxes();
    void growBoxes(int by, qreal scale);
    void place(QWidget *widget, const QRect &design);
    void render();
    void showFlash();
    void showCandidates();
    void copyNames();
    // Fills the word table; when the level's list is missing, cannot be
    // used or holds no word, m_wordsProblem says so.
    void loadWords();
    // False, saying so to the pupil, when the level's list gave no word: a
    // score without words would be no result at all.
    bool hasWords();
    // False, saying so to the pupil, when the screen shows no pupil name.
    bool hasPupil();
    void record(int points);
    // One line per trial of the exercise just finished: the frames its
    // flash asked for and those the pupil saw.
    QStringList frameLines(const QDateTime &when);
    void followRefreshRate(QScreen *screen);
    // The durations in force and the pupil's own pace, before each start.
    void prepareStart();
    void applyDurations();
    // The reading aids of the pupil at the screen, read anew like the
    // durations.
    void applyAids();
    void sayAnswer(const QString &answer);
    // The review of the pupil at the screen, from their trial log, read
    // anew like the durations.
    void offerReview();
    // What lblSeuil says at the end: the threshold found "à ma vitesse",
    // what a review achieved.
    QString bannerText() const;
    // What lblConsDép asks, for the speeds the pupil has.
    QString instruction() const;
    void otherPupil();
    void showPupil(const QString &name);
    void nameControls();
    // Fills the screen, scaled, or keeps the design size, as the classroom
    // says.
    void followScreenMode();
    // A name shown whole in its label, measured at the window's design size
    // and scaled like the rest of the window.
    void fitName(QLabel *label, const QString &text);
    // A style set at run time, scaled like the rest of the window.
    void restyle(QWidget *widget, const QString &sheet);

    const Level &m_level;
    const Services &m_services;
    Classroom &m_classroom;
    Navigator &m_navigator;
    std::unique_ptr<Random> m_random;
    TrialEngine *m_engine;
    KeyboardPlay *m_keys = nullptr;
    FlashPacer *m_pacer = nullptr;
    ItemLabels *m_items = nullptr;

    QLabel *m_flashedLabel = nullptr;
    QFrame *m_flashFrame = nullptr;
    QLabel *m_instruction = nullptr;
    QLabel *m_aidsLine = nullptr;
    bool m_speaking = false;
    ClickLabel *m_speedChoices[TrialEngine::Choices] = {};
    ReviewBoxes::Session m_review;
    QString m_reviewProgress;
    QLabel *m_thresholdLabel = nullptr;
    QPushButton *m_startButton = nullptr;
    QVector<ClickLabel *> m_boxes;
    QVector<QFrame *> m_frames;
    QVector<QFrame *> m_masks;
    // The design places of the flashed item and the boxes without aids,
    // of what stands under the boxes, and the room left between the two.
    QRect m_flashedDesign;
    QVector<QRect> m_boxDesigns;
    QVector<QPair<QWidget *, QRect>> m_underBoxes;
    int m_roomUnderBoxes = 0;
    int m_grown = 0;
    qreal m_grownScale = 1.0;
    QLabel *m_trialsCaption = nullptr;
    QLabel *m_trialCount = nullptr;
    QLabel *m_scoreCaption = nullptr;
    QLabel *m_pointCount = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_pupilLabel = nullptr;
    QLabel *m_classLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_otherPupilButton = nullptr;
    QPushButton *m_restartButton = nullptr;
    QVector<TrialEngine::Frame> m_shownFrames;
    int m_shownCriterion = -2;
    QString m_wordsProblem;
    std::unique_ptr<FullScreenWindow> m_fill;
};
