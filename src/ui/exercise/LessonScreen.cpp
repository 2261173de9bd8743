// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/LessonScreen.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Random.h"
#include "core/platform/Services.h"
#include "core/pupils/SyllableFile.h"
#include "core/store/DataFiles.h"
#include "core/trial/FrameTiming.h"
#include "ui/exercise/FlashPacer.h"
#include "ui/widgets/AidedText.h"
#include "ui/widgets/BringForward.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Look.h"
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {
// The height the design is drawn for: lengths are given at 1080 lines and
// follow the screen's height, since a projector reports no physical size.
constexpr double kDesignLines = 1080;
// place() scales this by height/1080, so on a 720-line screen a control is 43 pixels high.
constexpr int kControlHeight = 64; // at least 48 at 1080 lines, for a finger
QFont boldTimes(int pixels)
{
    QFont f = Look::times(12, true);
    // The pixel size replaces the 12-point size, and it never drops below 6 pixels.
    f.setPixelSize(std::max(6, pixels));
    return f;
}

// The smallest bold Times whose small letters stand at least `xHeight`
// pixels high.
QFont fontForXHeight(double xHeight)
{
    // The first guess takes the x-height as half the pixel size. The first loop grows the size
    // until the x-height is reached, and the second shrinks it while one pixel less still reaches
    // it, so the result is the smallest such size whichever side the guess falls on. For 7 % of
    // 1080 lines (75.6 pixels), the search starts at 151.
    int pixels = std::max(6, int(xHeight / 0.5));
    while (QFontMetrics(boldTimes(pixels)).xHeight() < xHeight)
        ++pixels;
    while (pixels > 6 && QFontMetrics(boldTimes(pixels - 1)).xHeight() >= xHeight)
        --pixels;
    return boldTimes(pixels);
}

// The text's height wrapped between words at that width.
int wrappedHeight(const QFont &font, const QString &text, int width)
{
    // The 100000-pixel height only leaves room for any number of lines, so the width alone decides
    // where the text wraps.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignHCenter, text)
        .height();
}

// The two halves of an item split at the space nearest its middle.
QStringList twoLines(const QString &item)
{
    // The strict < keeps the earlier space when two are equally near the middle. For "le petit
    // chat noir" (size 18, middle 9), the spaces sit at 2, 8 and 13, so 8 wins and the halves are
    // "le petit" and "chat noir". An item with no space stays on one line.
    const qsizetype middle = item.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < item.size(); ++i)
        if (item.at(i) == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    if (best < 0)
        return {item};
    return {item.left(best), item.mid(best + 1)};
}
} // namespace

// The engine takes *m_random by reference, so m_random has to be declared, and therefore built,
// before m_engine. The engine is parented to this widget.
LessonScreen::LessonScreen(const Level &level, const LessonEngine::Speed &speed,
                           const Services &services, Classroom &classroom)
    : m_services(services),
      m_classroom(classroom),
      m_random(services.randoms->create()),
      m_engine(new LessonEngine(level, *services.tickers, *m_random, this))
{
    setObjectName(QStringLiteral("frmLeçonTableau"));
    // Closing the screen also deletes it, so nothing should keep using the pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Leçon au tableau : niveau %1").arg(level.number));
    // Above everything, pupil mode included.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Look::background(this, Look::ScreenGround);
    m_engine->setSpeed(speed);
    m_engine->table().load(DataFiles::wordListFile(level.number));
    // Seeding from the clock gives each lesson a different run of draws.
    m_random->seedFromClock();
    // The class's own aids, as its pupils read with them.
    m_aids = ReadingAids::read().inForce(classroom.className(), QString());
    // The syllable splitter is read only when the class uses the syllable aid.
    if (m_aids.syllables)
        m_splitter = Syllables::read();
    buildControls();
    // The pacer needs m_flashed, which buildControls() creates, so it has to be built after it.
    // The engine is then told whether the pacer counts frames.
    m_pacer = new FlashPacer(m_flashed, services.frames, FlashPacer::windowSystemPaces(), this);
    m_engine->setFramePaced(m_pacer->paced());
    connect(m_engine, &LessonEngine::changed, this, &LessonScreen::render);
    connect(m_engine, &LessonEngine::flashShown, this, &LessonScreen::showFlash);
    connect(m_engine, &LessonEngine::candidatesShown, this, &LessonScreen::showCandidates);
}

LessonScreen::~LessonScreen() = default;

double LessonScreen::xHeightShare(const Level &level)
{
    return wraps(level) ? 0.05 : 0.07;
}

bool LessonScreen::wraps(const Level &level)
{
    return level.number >= 9; // noun groups and sentences
}

void LessonScreen::buildControls()
{
    m_flashFrame = new QFrame(this);
    m_flashFrame->setObjectName(QStringLiteral("CadreMotDép"));
    m_flashed = new QLabel(this);
    m_flashed->setObjectName(QStringLiteral("lblMotDép"));
    m_flashed->setAccessibleName(QStringLiteral("Mot montré"));
    m_flashed->setAlignment(Qt::AlignCenter);
    // Only levels that wrap, 9 and up, may break the flashed item across lines.
    m_flashed->setWordWrap(wraps(m_engine->level()));
    Look::paint(m_flashed, Qt::black, Look::FlashGround, false);

    // Every candidate gets a box and a hidden frame with the same index. The frame lets mouse
    // events through, so a touch reaches the box underneath it.
    const int n = m_engine->level().candidates;
    for (int i = 0; i < n; ++i) {
        auto *box = new ClickLabel(this);
        box->setObjectName(QStringLiteral("lblMotFin%1").arg(i));
        box->setAccessibleName(QStringLiteral("Case %1").arg(i + 1));
        box->setAlignment(Qt::AlignCenter);
        Look::paint(box, Qt::black, Look::CandidateGround, true);
        // The captured index i matches the index in boxTexts() and frames(), so a click on box i
        // reports candidate i.
        connect(box, &ClickLabel::clicked, this, [this, i] {
            acted();
            m_engine->click(i);
        });
        m_boxes.append(box);
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("CadreMotFin%1").arg(i));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->hide();
        m_frames.append(frame);
    }

    const auto button = [this](const char *name, const QString &caption, const QString &tip) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus); // Space and Enter belong to the lesson
        return b;
    };
    m_next = button("cmdSuivant", QStringLiteral("Suivant"),
                    QStringLiteral("Montrer le mot suivant (Espace ou Entrée)."));
    m_answer = button("cmdRéponse", QStringLiteral("Réponse"),
                      QStringLiteral("Encadrer la bonne réponse (touche A)."));
    m_end = button("cmdFinLeçon", QStringLiteral("Fin de la leçon"),
                   QStringLiteral("Revenir à Clignomot (Échap)."));
    connect(m_next, &QPushButton::clicked, this, [this] {
        acted();
        advance();
    });
    connect(m_answer, &QPushButton::clicked, this, [this] {
        acted();
        answer();
    });
    // Closing passes through closeEvent(), which stops the engine and the pacer.
    connect(m_end, &QPushButton::clicked, this, &QWidget::close);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("lblConsigne"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setText(m_engine->untimed()
                        ? QStringLiteral("Espace ou « Suivant » montre un mot, puis le cache quand la "
                                         "classe l'a lu.")
                        : QStringLiteral("Espace ou « Suivant » montre un mot."));
}

void LessonScreen::open()
{
    // If the widget is not yet on a screen, the primary screen is used.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    // The frame period comes from this screen's refresh rate and is set before show(), so flash
    // durations follow the display actually in use.
    m_engine->setFramePeriod(FrameTiming::period(screen->refreshRate()));
    show();
    bringForward(this);
    // The buttons never take focus, so the widget itself must hold it for keyPressEvent() to
    // receive Space, Enter, A and Escape.
    setFocus(Qt::OtherFocusReason);
}

void LessonScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every resize, including the one setGeometry() causes in open(), rebuilds the whole layout.
    place();
}

void LessonScreen::place()
{
    // u scales the 1080-line design to the actual height. At 720 lines, u is 0.667, which gives a
    // margin of 16, a gap of 11 and a border of 4.
    const double u = height() / kDesignLines;
    const int margin = int(std::lround(24 * u));
    const int gap = int(std::lround(16 * u));
    const int border = std::max(2, int(std::lround(6 * u)));
    const Level &level = m_engine->level();

    // The flashed item: one line, or two for the long ones.
    const QFont flashFont = fontForXHeight(xHeightShare(level) * height());
    // This size is kept as the lesson's size, and prepareFlash() shrinks down from it for each
    // item.
    m_flashFont = flashFont;
    m_flashed->setFont(flashFont);
    const int lines = wraps(level) ? 2 : 1;
    // The flash area holds one or two line spacings, plus a gap above and a gap below.
    const int flashHeight = QFontMetrics(flashFont).lineSpacing() * lines + 2 * gap;
    const QRect flash(margin, margin, width() - 2 * margin, flashHeight);
    // The frame grows the flash rectangle by border on every side. Both the frame and the label
    // move down by border, so the frame's top edge lands at margin rather than at margin minus
    // border.
    m_flashFrame->setGeometry(flash.adjusted(-border, -border, border, border).translated(0, border));
    m_flashFrame->setStyleSheet(QStringLiteral("border: %1px solid #800080;").arg(border));
    m_flashed->setGeometry(flash.translated(0, border));

    // The teacher's row, at the bottom.
    const int controlHeight = int(std::lround(kControlHeight * u));
    const int controlsTop = height() - margin - controlHeight;
    QFont controlFont = Look::sansSerif(12);
    controlFont.setPixelSize(std::max(8, int(std::lround(28 * u))));
    // From the right: the end, the answer, the next item; the hint fills
    // what is left.
    const int buttonWidth = std::min(int(std::lround(300 * u)), (width() - 2 * margin - 3 * gap) / 4);
    int right = width() - margin;
    // The buttons are placed from the right edge toward the left: first Fin, then Réponse, then
    // Suivant.
    for (QPushButton *b : {m_end, m_answer, m_next}) {
        b->setFont(controlFont);
        b->setGeometry(right - buttonWidth, controlsTop, buttonWidth, controlHeight);
        right -= buttonWidth + gap;
    }
    QFont hintFont = Look::times(12, true, true);
    hintFont.setPixelSize(std::max(8, int(std::lround(24 * u))));
    m_hint->setFont(hintFont);
    // The hint runs from the left margin and stops one margin short of Suivant.
    m_hint->setGeometry(margin, controlsTop, m_next->x() - 2 * margin, controlHeight);

    // The candidates fill the rest, in the exercise's columns.
    const int columns = level.columns;
    // Boxes fill column by column: i / rows is the column and i % rows is the row. With 6
    // candidates in 2 columns there are 3 rows, and box 4 goes to column 1, row 1. Rows are
    // separated by half a gap.
    const int rows = level.candidates / columns;
    const int top = m_flashFrame->geometry().bottom() + gap + border;
    const int room = controlsTop - gap - top;
    const int cellWidth = (width() - 2 * margin - (columns - 1) * gap) / columns;
    const int cellHeight = (room - (rows - 1) * gap / 2) / rows;
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QRect r(margin + (i / rows) * (cellWidth + gap), top + (i % rows) * (cellHeight + gap / 2),
                      cellWidth, cellHeight);
        m_boxes[i]->setGeometry(r);
        m_frames[i]->setGeometry(r);
    }
    // Drawn again at the new size.
    m_fittedFor.clear();
    m_shownItems.clear();
    render();
}

void LessonScreen::fitCandidates()
{
    const QStringList &items = m_engine->boxTexts();
    const QString key = items.join(u'\n');
    // The candidates joined by newlines serve as a key, so an unchanged set of candidates is not
    // fitted again.
    if (m_boxes.isEmpty() || key == m_fittedFor)
        return;
    m_fittedFor = key;
    // One size for all of them: the largest at which each fits its box.
    const QSize cell = m_boxes.first()->size();
    const int pad = std::max(4, cell.height() / 10);
    // The search starts at 70 % of the cell height and drops one pixel at a time until the text
    // height fits inside the cell height minus the padding, and every item fits inside the width
    // minus two paddings. It stops at 8 pixels even if the text still does not fit. A 200-pixel
    // cell gives a padding of 20 and a starting size of 140.
    int pixels = std::max(8, int(cell.height() * 0.7));
    const auto fits = [&](int px) {
        const QFontMetrics metrics(boldTimes(px));
        if (metrics.height() > cell.height() - pad)
            return false;
        for (const QString &item : items)
            if (metrics.horizontalAdvance(item) > cell.width() - 2 * pad)
                return false;
        return true;
    };
    while (pixels > 8 && !fits(pixels))
        --pixels;
    // All boxes share one size, so the widest candidate sets it for the others.
    for (ClickLabel *box : std::as_const(m_boxes))
        box->setFont(boldTimes(pixels));
}

QPixmap LessonScreen::aided(QLabel *label, const QString &item) const
{
    // With no aids, or an empty item, the result is a null pixmap, and write() then shows plain
    // text.
    if (m_aids.none() || item.isEmpty())
        return QPixmap();
    const QFont font = AidedText::font(label->font(), m_aids);
    // Only the flashed label splits into two lines, and only when the aided text is wider than the
    // label; candidates always stay on one line.
    const QStringList lines = label == m_flashed && AidedText::width(font, item) > label->width()
                                  ? twoLines(item)
                                  : QStringList{item};
    // For the candidates, the band is measured over all box texts, so every box is drawn with the
    // same band.
    const AidedText::Band band
        = AidedText::inkBand(font, label == m_flashed ? lines : m_engine->boxTexts());
    // Sizes are computed in device-independent pixels by dividing each picture's size by the pixel
    // ratio.
    const qreal ratio = devicePixelRatioF();
    QVector<QPixmap> pictures;
    int w = 0, h = 0;
    for (const QString &line : lines) {
        pictures.append(AidedText::picture(line, font, band, m_aids, m_splitter, Qt::black, ratio));
        w = std::max(w, int(pictures.last().width() / ratio));
        h += int(pictures.last().height() / ratio);
    }
    if (pictures.size() == 1)
        return pictures.first();
    // Two lines are stacked on a transparent pixmap as wide as the wider line and as tall as both
    // together, each line centred horizontally.
    QPixmap both(QSize(w, h) * ratio);
    both.setDevicePixelRatio(ratio);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    int y = 0;
    for (const QPixmap &p : std::as_const(pictures)) {
        painter.drawPixmap((w - int(p.width() / ratio)) / 2, y, p);
        y += int(p.height() / ratio);
    }
    return both;
}

void LessonScreen::write(QLabel *label, const QString &item, const QPixmap &picture)
{
    // A null picture means no aids, so the plain text is shown instead.
    if (picture.isNull()) {
        label->setPixmap(QPixmap());
        label->setText(item);
    } else {
        label->setPixmap(picture);
    }
}

void LessonScreen::prepareFlash()
{
    // Ahead of the flash, so that showing the item costs nothing: its size,
    // and its picture with the aids. A sentence too long for two lines at
    // the lesson's size takes a smaller one rather than a third line.
    const QString item = m_engine->currentDraw().flashed;
    QFont font = m_flashFont;
    const int lines = wraps(m_engine->level()) ? 2 : 1;
    const int room = m_flashed->width();
    // The font loses one pixel at a time, stopping at 8, until the wrapped text fits in the
    // allowed number of lines. For a single-line level, the unwrapped width must also fit.
    while (font.pixelSize() > 8
           && (wrappedHeight(font, item, room) > lines * QFontMetrics(font).lineSpacing()
               || (lines == 1 && QFontMetrics(font).horizontalAdvance(item) > room)))
        font.setPixelSize(font.pixelSize() - 1);
    if (font != m_flashed->font())
        m_flashed->setFont(font);
    // The picture is made before the flash, so showFlash() only has to write it.
    m_flashPicture = aided(m_flashed, item);
}

void LessonScreen::render()
{
    const LessonEngine &e = *m_engine;
    const bool candidates = e.phase() == LessonEngine::Phase::Candidates;
    if (candidates)
        fitCandidates();
    if (e.phase() == LessonEngine::Phase::WaitingFlash)
        prepareFlash();
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString item = e.boxTexts().at(i);
        // A box is redrawn only when its text has changed, or when a resize has emptied
        // m_shownItems.
        if (m_shownItems.size() != m_boxes.size() || m_shownItems.at(i) != item)
            write(m_boxes[i], item, aided(m_boxes[i], item));
        m_boxes[i]->setAccessibleName(item.isEmpty() ? QStringLiteral("Case %1").arg(i + 1)
                                                     : QStringLiteral("Case %1 : %2").arg(i + 1).arg(item));
        const LessonEngine::Frame f = e.frames().at(i);
        if (f != LessonEngine::Frame::None)
            m_frames[i]->setStyleSheet(
                Look::feedbackFrameSheet(f, std::max(2, int(std::lround(6 * height() / kDesignLines)))));
        m_frames[i]->setVisible(f != LessonEngine::Frame::None);
        // Raising the frame keeps it above its box.
        m_frames[i]->raise();
    }
    m_shownItems = e.boxTexts();
    m_answer->setEnabled(candidates);
    m_hint->setVisible(e.phase() == LessonEngine::Phase::Waiting);
}

void LessonScreen::showFlash()
{
    write(m_flashed, m_engine->flashText(), m_flashPicture);
    // Without a time limit, the item stays on screen until advance() calls endFlash().
    if (m_engine->untimed())
        return;
    // The pacer is told about a new exercise once, before the lesson's first timed flash.
    if (!m_started) {
        m_pacer->newExercise();
        m_started = true;
    }
    // The pacer holds the item for flashFrames() frames and then ends the flash in the engine.
    m_pacer->flash(m_engine->flashFrames(), [this] { m_engine->endFlash(); });
}

void LessonScreen::showCandidates()
{
    write(m_flashed, QString(), QPixmap());
    m_pacer->hideNow();
}

void LessonScreen::advance()
{
    // During an untimed flash, Space or Suivant hides the item; in every other case it moves to
    // the next trial.
    if (m_engine->phase() == LessonEngine::Phase::Flash && m_engine->untimed())
        m_engine->endFlash();
    else
        m_engine->next();
}

void LessonScreen::answer()
{
    m_engine->showAnswer();
}

void LessonScreen::acted()
{
    // The teacher is at the board: the lock waits.
    m_classroom.teacherAction();
}

void LessonScreen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        acted();
        advance();
        return;
    case Qt::Key_A:
        acted();
        answer();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        // Any other key goes to QWidget's default handling.
        QWidget::keyPressEvent(event);
    }
}

void LessonScreen::closeEvent(QCloseEvent *event)
{
    // The engine and the pacer are stopped before closing, so neither keeps running while the
    // widget closes and is deleted.
    m_engine->stop();
    m_pacer->abandon();
    QWidget::closeEvent(event);
}
