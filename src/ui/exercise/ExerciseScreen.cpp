// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/ExerciseScreen.h"
#include "core/pupils/FlashDurations.h"
#include "core/pupils/ReadingAids.h"
#include "core/pupils/SyllableFile.h"
#include "core/platform/Speaker.h"
#include "ui/exercise/ItemLabels.h"
#include "core/results/ExerciseSaving.h"
#include "core/results/ResultsFiles.h"
#include "core/results/ReviewBoxes.h"
#include "core/results/TrialLog.h"
#include "core/trial/FrameTiming.h"
#include "core/trial/Staircase.h"
#include "ui/widgets/ClickLabel.h"
#include "core/trial/AnswerKeys.h"
#include "ui/exercise/FlashPacer.h"
#include "ui/exercise/KeyboardPlay.h"
#include "ui/widgets/FullScreenWindow.h"
#include "core/platform/Clock.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Scaler.h"
#include "core/platform/Messages.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Services.h"
#include "ui/widgets/Navigator.h"
#include "core/store/DataFiles.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
constexpr int kWidth = 792;  // 11880 twips
constexpr int kHeight = 577; // 8655 twips
constexpr int kSpeeds = 3;    // rapide, très rapide, à ma vitesse
constexpr int kChoices = TrialEngine::Choices; // and the review, beside them
// "Commencer" under the speeds, or lower to leave room for the line of the
// reading aids.
const QRect kStartPlace((kWidth - 190) / 2, 280 + kSpeeds * 52 + 8, 190, 44);
const QRect kStartBelowAids((kWidth - 190) / 2, 476, 190, 44);

} // namespace

ExerciseScreen::ExerciseScreen(const Level &level, const Services &services, Classroom &classroom,
                               Navigator &navigator)
    : m_level(level),
      m_services(services),
      m_classroom(classroom),
      m_navigator(navigator),
      m_random(services.randoms->create()),
      m_engine(new TrialEngine(level, *services.tickers, *m_random, this))
{
    setObjectName(QString::fromUtf8(level.screenName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(level.title);
    setFixedSize(kWidth, kHeight);
    Look::background(this, Look::ScreenGround);
    buildControls();
    m_pacer = new FlashPacer(m_flashedLabel, services.frames, FlashPacer::windowSystemPaces(), this);
    m_engine->setFramePaced(m_pacer->paced());
    m_items = new ItemLabels(m_flashedLabel, QVector<QLabel *>(m_boxes.begin(), m_boxes.end()), this);
    m_keys = new KeyboardPlay(this, *m_engine,
                              {{m_speedChoices[0], m_speedChoices[1], m_speedChoices[2], m_speedChoices[3]},
                               m_startButton, m_restartButton, m_boxes});
    // What stands under the boxes while they show: the counts, the names,
    // the buttons, the keys' hint. "Commencer" and the aids' line show
    // instead of the boxes, and keep their places.
    int lastRow = 0;
    for (const QRect &box : std::as_const(m_boxDesigns))
        lastRow = std::max(lastRow, box.bottom());
    int firstUnder = kHeight;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->y() > lastRow && w != m_startButton && w != m_aidsLine && !m_masks.contains(w)
            && !m_frames.contains(w)) {
            m_underBoxes.append({w, w->geometry()});
            firstUnder = std::min(firstUnder, w->y());
        }
    m_roomUnderBoxes = std::max(0, firstUnder - 4 - lastRow);

    connect(m_engine, &TrialEngine::changed, this, &ExerciseScreen::render);
    connect(m_engine, &TrialEngine::flashShown, this, &ExerciseScreen::showFlash);
    connect(m_engine, &TrialEngine::candidatesShown, this, &ExerciseScreen::showCandidates);
    connect(m_engine, &TrialEngine::finished, this, &ExerciseScreen::record);
    connect(m_engine, &TrialEngine::missedTrialEnded, this, &ExerciseScreen::sayAnswer);
    // A pupil confirmed in the pupil dialog takes the screen, and while the
    // dialog is open the screen waits for that pupil.
    connect(&m_classroom, &Classroom::pupilConfirmed, this, &ExerciseScreen::showPupil);
    connect(&m_classroom, &Classroom::announceFlashChanged, this, &ExerciseScreen::nameControls);
    connect(&m_classroom, &Classroom::choosingPupilChanged, this,
            [this](bool choosing) { setEnabled(!choosing); });
    setEnabled(!m_classroom.choosingPupil());

    // The load step.
    m_random->seedFromClock();
    // The words first: the pupil's review is drawn from them.
    loadWords();
    copyNames();
    render();
    Look::centre(this);
    m_fill = std::make_unique<FullScreenWindow>(this);
    connect(&m_classroom, &Classroom::screenModeChanged, this, &ExerciseScreen::followScreenMode);
    followScreenMode();
}

ExerciseScreen::~ExerciseScreen() = default;

void ExerciseScreen::followScreenMode()
{
    m_fill->set(m_classroom.fillsScreen(), m_classroom.staysOnTop());
    fitBoxes();
    render();
}

void ExerciseScreen::fitBoxes()
{
    const int height = m_boxDesigns.isEmpty() ? 0 : m_boxDesigns.first().height();
    const QStringList &words = m_engine->table().lines();
    const int rows = m_level.candidates / m_level.columns;
    const auto grownBy = [&](qreal scale) {
        return std::max(0, m_items->wantedHeight(words, scale) - height);
    };
    const auto under = [&](int by) { return std::max(0, (rows + 1) * by - m_roomUnderBoxes); };
    int by = grownBy(1.0);
    qreal scale = 1.0;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (by > 0 && !(m_fill && m_fill->isOn())) {
        // A window with a title bar grows no taller than its screen.
        const int frame = isVisible() && frameGeometry().height() > this->height()
                              ? frameGeometry().height() - this->height()
                              : style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        const int room = screen->availableGeometry().height() - frame - kHeight;
        by = std::clamp((room + m_roomUnderBoxes) / (rows + 1), 0, by);
    } else if (by > 0) {
        // Filling its screen, the window is drawn smaller as it grows: the
        // aided letters are drawn larger until they stand on the screen as
        // high as without aids, as far as the screen allows.
        const QSize area = screen->geometry().size();
        const double usual = Scaler::fitFactor(QSize(kWidth, kHeight), area);
        const auto onScreen = [&](qreal s) {
            return s * Scaler::fitFactor(QSize(kWidth, kHeight + under(grownBy(s))), area);
        };
        for (qreal s = 1.0; s <= 3.0 && onScreen(scale) < usual; s += 0.05)
            if (onScreen(s) > onScreen(scale))
                scale = s;
        by = grownBy(scale);
    }
    growBoxes(by, scale);
}

void ExerciseScreen::growBoxes(int by, qreal scale)
{
    if (by == m_grown && scale == m_grownScale)
        return;
    m_grown = by;
    m_grownScale = scale;
    const int rows = m_level.candidates / m_level.columns;
    // The flashed item and each row of boxes take `by` more, one under the
    // other; what stands under the boxes moves down by what the room left
    // under them cannot take.
    place(m_flashedLabel, m_flashedDesign.adjusted(0, 0, 0, by));
    place(m_flashFrame, m_flashedDesign.adjusted(-6, -6, 6, 6 + by));
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QRect box = m_boxDesigns.at(i).translated(0, by * (1 + i % rows)).adjusted(0, 0, 0, by);
        place(m_boxes[i], box);
        place(m_frames[i], box);
        if (i < m_masks.size()) {
            const int maskHeight = Look::twips(Levels::MaskHeightTwips);
            place(m_masks[i], QRect(box.left(), box.bottom() + 1 - maskHeight, box.width(), maskHeight));
        }
    }
    const int under = std::max(0, (rows + 1) * by - m_roomUnderBoxes);
    for (const auto &[widget, design] : std::as_const(m_underBoxes))
        place(widget, design.translated(0, under));
    m_items->setDesignHeight(m_flashedDesign.height() + by, scale);
    if (m_fill)
        m_fill->setDesignSize(QSize(kWidth, kHeight + under));
    else
        setFixedSize(kWidth, kHeight + under);
}

void ExerciseScreen::place(QWidget *widget, const QRect &design)
{
    if (m_fill)
        m_fill->scaler().setDesignGeometry(widget, design);
    else
        widget->setGeometry(design);
}

void ExerciseScreen::buildControls()
{
    const QColor grey(0xE0, 0xE0, 0xE0);
    const QColor cyan(0xC0, 0xFF, 0xFF);
    Look::label(this, "lblTitre", QStringLiteral(" CLIGNOMOT "), {10, 8, 312, 58},
                Look::times(36), QColor(0xFF, 0, 0), grey, true);
    Look::label(this, "lblNiveau", m_level.levelText(), {kWidth - 10 - 236, 8, 236, 58},
                Look::times(36), Qt::black, QColor(0xFF, 0xFF, 0x80), true);

    const int refW = Look::twips(m_level.refWidth);
    const int refH = Look::twips(m_level.refHeight);
    const QRect ref((kWidth - refW) / 2, 82, refW, refH);
    m_flashFrame = new QFrame(this);
    m_flashFrame->setObjectName(QStringLiteral("Shape1"));
    m_flashFrame->setGeometry(ref.adjusted(-6, -6, 6, 6));
    m_flashedDesign = ref;
    m_flashFrame->setStyleSheet(QStringLiteral("border: 6px solid #800080;"));
    // Without a time limit the pupil clicks the item once it is read.
    auto *flashed = new ClickLabel(this);
    Look::dress(flashed, "lblMotDép", QString(), ref, Look::times(m_level.refFontPt, true), Qt::black,
                Look::FlashGround, true);
    connect(flashed, &ClickLabel::clicked, this, [this] { m_engine->reveal(); });
    m_flashedLabel = flashed;

    m_instruction = Look::label(this, "lblConsDép", instruction(),
                            {70, 150, kWidth - 140, 110}, Look::times(21.75, true),
                            QColor(0x80, 0, 0x80), cyan, false);
    m_instruction->setWordWrap(true);

    // The reading aids in force, under the speeds, while they are chosen.
    m_aidsLine = Look::label(this, "lblAides", QString(), {40, 432, kWidth - 80, 38},
                             Look::times(21.75, true), QColor(0x80, 0, 0x80), cyan, false);
    m_aidsLine->hide();

    const QString speeds[kChoices] = {QStringLiteral("rapide"), QStringLiteral("très rapide"),
                                      QStringLiteral("à ma vitesse"), QString()};
    for (int i = 0; i < kChoices; ++i) {
        m_speedChoices[i] = new ClickLabel(speeds[i], this);
        m_speedChoices[i]->setObjectName(QStringLiteral("Critère%1").arg(i));
        m_speedChoices[i]->setProperty("index", i);
        // The speeds in a column; the review, when there is one, beside
        // the middle one.
        if (i < kSpeeds)
            m_speedChoices[i]->setGeometry((kWidth - 220) / 2, 280 + i * 52, 220, 44);
        else
            m_speedChoices[i]->setGeometry((kWidth + 220) / 2 + 24, 280 + 52, 236, 44);
        if (speeds[i].isEmpty())
            m_speedChoices[i]->setAccessibleName(QStringLiteral("révision"));
        m_speedChoices[i]->setFont(Look::times(24));
        m_speedChoices[i]->setAlignment(Qt::AlignCenter);
        connect(m_speedChoices[i], &ClickLabel::clicked, this, [this, i] { m_engine->chooseSpeed(i); });
    }

    const QString commencerTip = QStringLiteral("Clique ici pour valider ta réponse.");
    m_startButton = new QPushButton(QStringLiteral("&Commencer"), this);
    m_startButton->setObjectName(QStringLiteral("CmdCommencer"));
    m_startButton->setGeometry(kStartPlace);
    m_startButton->setFont(Look::sansSerif(18));
    m_startButton->setToolTip(commencerTip);
    connect(m_startButton, &QPushButton::clicked, this, [this] {
        copyNames();
        if (!hasPupil() || !hasWords())
            return;
        prepareStart();
        m_engine->start();
    });

    // Between the title and the top of the highest boxes.
    m_thresholdLabel = Look::label(this, "lblSeuil", QString(), {40, 72, kWidth - 80, 56},
                        Look::times(18, true), QColor(0x80, 0, 0x80), cyan, true);
    m_thresholdLabel->setWordWrap(true);
    Look::keepWrappedTextInside(m_thresholdLabel);
    m_thresholdLabel->hide();

    placeBoxes();

    const QFont small = Look::times(12, true, true);
    m_trialsCaption = Look::label(this, "lblEssais", QStringLiteral("Nombre d'essais sur 20"),
                           {10, 462, 180, 26}, small, QColor(0, 0, 0xFF), cyan, false);
    m_trialCount = Look::label(this, "lblNbEssais", QString(), {196, 456, 60, 38}, Look::times(24),
                             Qt::black, grey, true);
    m_scoreCaption = Look::label(this, "lblScore", QStringLiteral("Score sur 100"), {556, 462, 130, 26},
                          small, QColor(0xC0, 0, 0xC0), cyan, false);
    m_pointCount = Look::label(this, "lblNbPoints", QString(), {692, 456, 90, 38}, Look::times(24),
                             Qt::black, grey, true);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(10, 542, 270, 24);

    m_pupilLabel
        = Look::label(this, "lblNomElève", QString(), {10, 500, 270, 36},
                      Look::times(18.75, true), QColor(0, 0, 0xFF), QColor(0xC0, 0xC0, 0xFF), true);
    m_classLabel = Look::label(this, "lblClasse", QString(), {612, 500, 170, 36},
                           Look::times(18.75, true), Qt::black, QColor(0xFF, 0xE0, 0xC0), true);

    m_closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdFermer"));
    m_closeButton->setGeometry(300, 536, 180, 36);
    m_closeButton->setFont(Look::sansSerif(18));
    m_closeButton->setToolTip(
        QStringLiteral("Clique ici pour fermer cette fenêtre et revenir à la page de départ."));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_restartButton = new QPushButton(QStringLiteral("&Commencer"), this);
    m_restartButton->setObjectName(QStringLiteral("cmdRecommencer"));
    m_restartButton->setGeometry(300, 496, 180, 36);
    m_restartButton->setFont(Look::sansSerif(18));
    m_restartButton->setToolTip(commencerTip);
    connect(m_restartButton, &QPushButton::clicked, this, [this] {
        if (!hasPupil() || !hasWords())
            return;
        prepareStart();
        m_engine->restart();
    });

    m_otherPupilButton = new QPushButton(QStringLiteral("Autre élève"), this);
    m_otherPupilButton->setObjectName(QStringLiteral("cmdNE"));
    m_otherPupilButton->setGeometry(488, 496, 118, 36);
    m_otherPupilButton->setFont(Look::times(14.25, true));
    m_otherPupilButton->setToolTip(QStringLiteral("Cliquez ici pour changer d'élève et garder la même activité."));
    connect(m_otherPupilButton, &QPushButton::clicked, this, &ExerciseScreen::otherPupil);
}

void ExerciseScreen::placeBoxes()
{
    const int n = m_level.candidates;
    const int rows = n / m_level.columns;
    const int w = Look::twips(m_level.boxWidth);
    const int h = Look::twips(m_level.boxHeight);
    const int hGap = m_level.columns == 1 ? 0 : std::min(40, (kWidth - 20 - m_level.columns * w) / (m_level.columns - 1));
    const int vGap = rows > 4 ? 5 : 14;
    const int left = (kWidth - m_level.columns * w - (m_level.columns - 1) * hGap) / 2;
    const int top = m_level.boxHeight < 700 ? 132 : 150;
    const QFont font = Look::times(m_level.boxFontPt, true);

    for (int i = 0; i < n; ++i) {
        const QRect r(left + (i / rows) * (w + hGap), top + (i % rows) * (h + vGap), w, h);
        auto *box = new ClickLabel(this);
        box->setObjectName(QStringLiteral("lblMotFin%1").arg(i));
        box->setProperty("index", i);
        box->setGeometry(r);
        m_boxDesigns.append(r);
        box->setFont(font);
        box->setAlignment(Qt::AlignCenter);
        Look::paint(box, Qt::black, Look::CandidateGround, true);
        connect(box, &ClickLabel::clicked, this, [this, i] { m_engine->click(i); });
        m_boxes.append(box);
    }
    if (m_level.masks) {
        const int maskH = Look::twips(Levels::MaskHeightTwips);
        for (int i = 0; i < n; ++i) {
            auto *mask = new QFrame(this);
            mask->setObjectName(QStringLiteral("Cache%1").arg(i));
            const QRect r = m_boxes[i]->geometry();
            mask->setGeometry(r.x(), r.bottom() + 1 - maskH, r.width(), maskH);
            mask->setStyleSheet(QStringLiteral("background-color: #C0C0C0; border: none;"));
            mask->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_masks.append(mask);
        }
    }
    for (int i = 0; i < n; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("CadreMotFin%1").arg(i));
        frame->setGeometry(m_boxes[i]->geometry());
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_frames.append(frame);
    }
    m_shownFrames = QVector<TrialEngine::Frame>(n, TrialEngine::Frame::None);
}

QString ExerciseScreen::pupilName() const
{
    return m_pupilLabel->text();
}

bool ExerciseScreen::hasPupil()
{
    // A score needs a name to be kept under: without one nothing starts.
    if (!pupilName().isEmpty())
        return true;
    m_services.messages->error(
        this, QStringLiteral("Choisis d'abord ta classe, puis ton nom, dans la fenêtre principale."));
    return false;
}

void ExerciseScreen::copyNames()
{
    fitName(m_classLabel, m_classroom.className());
    m_classLabel->setAccessibleName(QStringLiteral("Classe : ") + m_classroom.className());
    showPupil(m_classroom.pupilName());
}

void ExerciseScreen::showPupil(const QString &name)
{
    fitName(m_pupilLabel, name);
    m_pupilLabel->setAccessibleName(QStringLiteral("Élève : ") + name);
    applyDurations();
    applyAids();
    offerReview();
}

// Read anew for each pupil and each start: the teacher may have changed
// them on another computer of the shared folder since the screen opened.
void ExerciseScreen::applyDurations()
{
    m_engine->setDurations(FlashDurations::read().inForce(m_classroom.className(), pupilName()));
}

void ExerciseScreen::applyAids()
{
    const ReadingAids::Profile aids = ReadingAids::read().inForce(m_classroom.className(), pupilName());
    m_items->setAids(aids, aids.syllables ? Syllables::read() : Syllables::Splitter());
    // The voice gets ready while the pupil chooses a speed, not at the first
    // mistake, where it would hold the trial up.
    if (aids.speech && m_services.speech)
        m_services.speech->prepare();
    const bool shown = !aids.none();
    if (shown)
        fitName(m_aidsLine, QStringLiteral("Aides : ") + ReadingAids::describe(aids));
    // Only a screen with aids moves "Commencer": without them it is as it
    // always was.
    place(m_startButton, shown ? kStartBelowAids : kStartPlace);
    fitBoxes();
    render();
}

void ExerciseScreen::offerReview()
{
    const ReviewBoxes::Offer &offer = m_review.plan(pupilName(), m_level, m_engine->table(),
                                                    m_services.clock->today(), *m_random);
    m_engine->offerReview(offer.plan, int(offer.practised.size()),
                          m_engine->criterionOf(offer.usualSpeed));
}

void ExerciseScreen::sayAnswer(const QString &answer)
{
    if (!m_items->aids().speech || !m_services.speech)
        return;
    m_services.speech->say(answer);
    m_speaking = true;
}

QString ExerciseScreen::instruction() const
{
    if (m_engine->untimed())
        return QStringLiteral("Clique sur commencer. Quand tu as lu le mot, clique dessus ou "
                              "appuie sur Espace.");
    // Only what the pupil sees: the speeds, or the teacher's durations, and
    // the review when one is offered.
    return QStringLiteral("Cliquez sur la vitesse de lecture du mot de référence (%1), "
                          "puis cliquez sur commencer.")
        .arg(m_engine->offeredChoices());
}

void ExerciseScreen::nameControls()
{
    // Each candidate says its text and its place, which is also its key.
    const QStringList &texts = m_engine->boxTexts();
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString place
            = QStringLiteral("Case %1").arg(AnswerKeys::readingPosition(m_level, i) + 1);
        const QString name = texts.at(i).isEmpty() ? place : place + QStringLiteral(" : ") + texts.at(i);
        if (m_boxes[i]->accessibleName() != name)
            m_boxes[i]->setAccessibleName(name);
    }
    // The flashed item is the answer: a screen reader says it only when the
    // teacher has asked for it.
    const QString flash = m_classroom.announceFlash() && !m_engine->flashText().isEmpty()
                              ? m_engine->flashText()
                              : QStringLiteral("Mot montré");
    if (m_flashedLabel->accessibleName() != flash)
        m_flashedLabel->setAccessibleName(flash);
}

void ExerciseScreen::render()
{
    const TrialEngine &e = *m_engine;
    // While the screen waits for the next pupil, the speeds are offered
    // again in place of the empty boxes.
    const bool choosing = e.choosingSpeed();
    const bool running = !choosing;

    if (m_shownCriterion != e.choice()) {
        for (int i = 0; i < kChoices; ++i)
            restyle(m_speedChoices[i], Look::paintSheet(Qt::black, e.choice() == i ? kGreen : kWhite, true));
        m_shownCriterion = e.choice();
    }
    setWindowTitle(e.windowTitle());
    for (int i = 0; i < kChoices; ++i) {
        // "sans limite de temps" is longer than the speeds the labels were
        // drawn for: it takes a smaller size of their font.
        if (const QString label = e.speedLabel(i); m_speedChoices[i]->text() != label) {
            fitName(m_speedChoices[i], label);
            if (i == TrialEngine::Review)
                m_speedChoices[i]->setAccessibleName(label.isEmpty() ? QStringLiteral("révision") : label);
        }
        m_speedChoices[i]->setVisible(choosing && e.offers(i));
    }
    if (const QString text = instruction(); m_instruction->text() != text)
        m_instruction->setText(text);
    const QString threshold = bannerText();
    if (!threshold.isEmpty() && m_thresholdLabel->text() != threshold) {
        m_thresholdLabel->setText(threshold);
        m_thresholdLabel->raise();
    }
    m_thresholdLabel->setVisible(!threshold.isEmpty());
    m_instruction->setVisible(choosing);
    m_aidsLine->setVisible(choosing && !m_items->aids().none());
    m_startButton->setVisible(!e.started());
    m_startButton->setEnabled(e.phase() == TrialEngine::Phase::Ready);

    // The banner of "à ma vitesse" takes the place of the empty item box.
    // The next trial's items are drawn while the screen waits to flash them.
    if (e.phase() == TrialEngine::Phase::WaitingFlash)
        m_items->prepareTrial(e.currentDraw().flashed, e.currentDraw().candidates);
    m_flashFrame->setVisible(running && threshold.isEmpty());
    m_flashedLabel->setVisible(running && threshold.isEmpty());
    m_items->showFlashed(e.flashText());
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setVisible(running);
        m_items->showBox(i, e.boxTexts().at(i));
        const TrialEngine::Frame f = e.frames().at(i);
        if (f != m_shownFrames[i]) {
            if (f != TrialEngine::Frame::None)
                restyle(m_frames[i], Look::feedbackFrameSheet(f, 4));
            m_shownFrames[i] = f;
        }
        m_frames[i]->setVisible(f != TrialEngine::Frame::None);
    }
    for (QFrame *mask : std::as_const(m_masks))
        mask->setVisible(e.masksShown());

    m_trialsCaption->setVisible(running);
    m_scoreCaption->setVisible(running);
    m_pointCount->setVisible(running);
    m_trialCount->setVisible(running);
    m_progress->setVisible(running);
    m_trialCount->setText(e.trialText());
    m_pointCount->setText(e.pointsText());
    m_progress->setValue(e.points());

    // Without a title bar (full screen, pupil mode) "Fermer" is the only way
    // out a pupil at a touch board has: it shows before the first start too.
    const bool noTitleBar = m_fill && m_fill->isOn();
    m_closeButton->setVisible(e.started() || noTitleBar);
    m_closeButton->setEnabled(e.closeEnabled() || (noTitleBar && !e.started()));
    m_otherPupilButton->setVisible(e.otherPupilVisible());
    m_restartButton->setVisible(e.restartVisible());
    nameControls();
    m_keys->sync();
}

QString ExerciseScreen::bannerText() const
{
    QStringList parts{m_engine->thresholdText()};
    if (m_engine->phase() == TrialEngine::Phase::Finished && m_engine->review())
        parts.append(m_reviewProgress);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void ExerciseScreen::fitName(QLabel *label, const QString &text)
{
    FullScreenWindow::fitName(m_fill.get(), label, text);
}

void ExerciseScreen::restyle(QWidget *widget, const QString &sheet)
{
    // Before the window is complete its scaler does not exist yet; it then
    // records the style as it finds it.
    if (m_fill)
        m_fill->scaler().setDesignStyleSheet(widget, sheet);
    else
        widget->setStyleSheet(sheet);
}

void ExerciseScreen::showFlash()
{
    // The answer of the trial before is said no longer.
    if (m_speaking) {
        m_services.speech->stop();
        m_speaking = false;
    }
    m_items->prepareTrial(m_engine->flashText(), m_engine->currentDraw().candidates);
    m_items->showFlashed(m_engine->flashText());
    nameControls();
    if (m_engine->untimed())
        return;
    if (m_engine->trial() == 1)
        m_pacer->newExercise();
    m_pacer->flash(m_engine->flashFrames(), [this] { m_engine->endFlash(); });
}

void ExerciseScreen::showCandidates()
{
    m_flashedLabel->clear();
    const QStringList &texts = m_engine->boxTexts();
    for (int i = 0; i < m_boxes.size(); ++i)
        m_items->showBox(i, texts.at(i));
    m_pacer->hideNow();
    nameControls();
}

QVector<FrameTiming::Count> ExerciseScreen::frameCounts() const
{
    return m_pacer->counts();
}

QStringList ExerciseScreen::frameLines(const QDateTime &when)
{
    if (m_engine->untimed())
        return {};
    return FrameLog::lines(TrialLog::whenText(when), frameCounts());
}

void ExerciseScreen::record(int points)
{
    const QDateTime now = m_services.clock->now();
    const LoggedExercise done = m_engine->logged(now);
    // What the review achieved, from the log it was planned from: the
    // pupil reads it whatever becomes of the record.
    m_reviewProgress = m_engine->review() ? m_review.progressText(done) : QString();
    render();
    const ExerciseSaving::Saved saved = ExerciseSaving::save(
        {pupilName(), m_level.recordLevel(), points, m_services.clock->today(), m_engine->speed(),
         TrialLog::format(done), frameLines(now)});
    const QString title = QStringLiteral("Clignomot");
    if (!saved.replayed.isEmpty())
        m_services.messages->notice(this, title, saved.replayed);
    if (saved.recorded)
        m_classroom.menuEvent(&MenuState::resultRecorded);
    if (!saved.notice.isEmpty())
        m_services.messages->notice(this, title, saved.notice);
    if (!saved.error.isEmpty())
        m_services.messages->error(this, saved.error);
}

// Each pupil starts from the threshold of their last exercise "à ma
// vitesse" at this level, kept in their results.
void ExerciseScreen::prepareStart()
{
    applyDurations();
    applyAids();
    offerReview();

    const auto last = ResultsFiles::lastOwnPace(pupilName(), m_level.recordLevel());
    m_engine->setOwnPace(last.value_or(Staircase::FirstMs),
                         FrameTiming::period(screen() ? screen()->refreshRate() : 0));
    // The window may move to a screen of another refresh rate.
    if (QWindow *window = this->window()->windowHandle())
        connect(window, &QWindow::screenChanged, this, &ExerciseScreen::followRefreshRate,
                Qt::UniqueConnection);
}

void ExerciseScreen::followRefreshRate(QScreen *screen)
{
    m_engine->setFramePeriod(FrameTiming::period(screen ? screen->refreshRate() : 0));
}

void ExerciseScreen::otherPupil()
{
    m_engine->otherPupil();
    showPupil(QString());
    // The pupil list belongs to a class: without one, the class comes first.
    if (m_classroom.className().isEmpty())
        m_navigator.openClassDialog();
    else
        m_navigator.openPupilDialog();
}

void ExerciseScreen::loadWords()
{
    const QString file = DataFiles::wordListFile(m_level.number);
    const TextFile::Lines read = m_engine->table().load(file);
    if (!read.ok())
        m_wordsProblem = read.problem;
    else if (read.missing)
        m_wordsProblem = QStringLiteral("La liste de mots de ce niveau, « %1 », n'est pas dans le "
                                        "dossier des données.")
                             .arg(file);
    else if (m_engine->table().blank())
        m_wordsProblem = QStringLiteral("La liste de mots de ce niveau, « %1 », ne contient aucun "
                                        "mot.")
                             .arg(file);
    else
        m_wordsProblem.clear();
}

bool ExerciseScreen::hasWords()
{
    // The teacher may have put the list right since the screen opened.
    if (!m_wordsProblem.isEmpty())
        loadWords();
    if (m_wordsProblem.isEmpty())
        return true;
    // The pupil reads the first line; the cause, written for the teacher,
    // comes apart under it.
    m_services.messages->error(this, QStringLiteral("L'exercice ne peut pas commencer : demande à "
                                                    "ton enseignant de venir voir.\n\n"
                                                    "Pour l'enseignant : ")
                                         + m_wordsProblem);
    return false;
}

void ExerciseScreen::showEvent(QShowEvent *event)
{
    // A screen left open overnight offers the new day's review when it is
    // shown again.
    if (m_engine->choosingSpeed() && !event->spontaneous())
        offerReview();
    QWidget::showEvent(event);
}

void ExerciseScreen::keyPressEvent(QKeyEvent *event)
{
    // Without a title bar, Escape does what "Fermer" does while it is
    // offered; a window with one keeps its close box for that.
    if (event->key() == Qt::Key_Escape && m_fill && m_fill->isOn() && m_closeButton->isVisible()
        && m_closeButton->isEnabled()) {
        m_closeButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExerciseScreen::closeEvent(QCloseEvent *event)
{
    m_engine->stopAll();
    if (m_speaking)
        m_services.speech->stop();
    QWidget::closeEvent(event);
}
