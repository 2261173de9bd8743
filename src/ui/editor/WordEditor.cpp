// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/WordEditor.h"
#include "ui/editor/WordBox.h"
#include "core/levels/ListExchange.h"
#include "core/pupils/SyllableFile.h"
#include "core/store/TextFile.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Services.h"
#include "core/platform/Ticker.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Export.h"
#include "core/platform/Messages.h"
#include "core/classroom/Classroom.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// kWindow is also painted behind the labels so that they blend into the window, and kBox is the
// base colour every word box shares.
const QColor kWindow(255, 128, 255);
const QColor kBox(192, 255, 255);
const QColor kHintRed(192, 0, 0);

// Spacings in pixels; buildControls and placeBoxes each work out the grid width from kColumnGap,
// kMargin and kMinWidth in the same way, so the two must stay in step or the boxes drift off
// centre.
constexpr int kMargin = 12;
constexpr int kColumnGap = 16;
constexpr int kBlockGap = 10;
constexpr int kHeaderHeight = 54;
constexpr int kLetterLabelHeight = 22;
constexpr int kButtonHeight = 46;
// The window is never narrower than this: with 2 columns of 200-pixel boxes the grid is 2*200+16 =
// 416 wide, the window max(600, 440) = 600, and the grid starts at (600-416)/2 = 92.
constexpr int kMinWidth = 600;
// Hints wait for the teacher to pause, so that typing never waits on them.
constexpr int kIdleMs = 400;

// Where a line of the list stands, as a screen reader says it.
QString linePlace(const EditorPage &page, int line)
{
    return QStringLiteral("Groupe %1, mot %2")
        .arg(line / page.positions() + 1)
        .arg(line % page.positions() + 1);
}
} // namespace

// The boxes must exist before the lines are loaded into them. The textChanged connections come
// after the first showLines, so filling the boxes at opening neither starts the idle ticker nor
// clears underlines.
WordEditor::WordEditor(const EditorPage &page, Classroom &classroom, const Services &services)
    : m_classroom(classroom), m_services(services), m_messages(*services.messages), m_page(page),
      m_lines(page)
{
    setObjectName(QString::fromUtf8(page.windowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(page.caption);
    Look::background(this, kWindow);
    buildControls();

    // The ticker is stopped in its own timeout, so it fires once per pause; each keystroke
    // restarts it, and hints are worked out only after 400 ms without typing.
    m_idle = m_services.tickers->create(this);
    connect(m_idle, &Ticker::timeout, this, [this] {
        m_idle->stop();
        refreshHints();
    });

    // Opening: ChargerMots then AfficherMots.
    m_lines.load();
    // showLines already computes the hints once, so the freshly opened page is framed without
    // waiting for the ticker.
    showLines();
    // Taken after the boxes are filled, so changed() compares the screen with what was just read.
    m_storedList = currentList();
    for (WordBox *box : std::as_const(m_boxes))
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            // The underlines are placed by character position in the old text, which no longer
            // matches after an edit.
            box->clearUnderlines();
            m_idle->start(kIdleMs);
        });
    if (!m_boxes.isEmpty())
        m_boxes.first()->setFocus();
    Look::centre(this);
}

// m_storedList is left as it was, so an import makes changed() true until it is stored. The
// setText calls restart the ticker, but refreshHints in showLines stops it again.
void WordEditor::showImportedList(const QStringList &lines, int fromLine)
{
    m_lines.replace(lines, fromLine);
    showLines();
}

// texts is read at each box index, so boxTexts must give at least one entry per box.
void WordEditor::showLines()
{
    const QStringList texts = m_lines.boxTexts();
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(texts.at(i));
    refreshHints();
}

// The box texts go through m_lines.withBoxes, which fills in the lines of the list that have no
// box on this page.
QStringList WordEditor::currentList() const
{
    QStringList boxes;
    for (const WordBox *box : m_boxes)
        boxes.append(box->text());
    return m_lines.withBoxes(boxes);
}

void WordEditor::refreshHints()
{
    // A direct call from a store or an import stops a pending idle pass, so the same hints are not
    // worked out twice.
    m_idle->stop();
    const QStringList list = currentList();
    m_hints = ListHints::compute(m_page.level, list, m_services.speller);
    // Once a store refused them, the empty boxes stay framed until filled.
    if (m_emptyRefused)
        ListHints::markEmpty(m_hints, list, m_page.firstLine, m_page.boxCount());
    // The hints cover the whole list, so box i takes the hint of line firstLine + i.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->showHint(m_hints.at(m_page.firstLine + i));
}

WordEditor::~WordEditor() = default;

QLabel *WordEditor::addLabel(const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(font);
    return label;
}

void WordEditor::buildControls()
{
    const int gridWidth = m_page.columns * m_page.boxWidth + (m_page.columns - 1) * kColumnGap;
    const int width = std::max(kMinWidth, gridWidth + 2 * kMargin);
    const int inner = width - 2 * kMargin;

    QLabel *title = addLabel("lblTitre", QStringLiteral(" CLIGNOMOT "), Look::times(27.75, true));
    title->setAlignment(Qt::AlignCenter);
    Look::paint(title, QColor(255, 0, 0), QColor(224, 224, 224), true);
    // The title is as wide as its text plus 24 pixels, at the left margin.
    title->setGeometry(kMargin, 10, title->sizeHint().width() + 24, kHeaderHeight);

    QLabel *levelLabel = addLabel("lblNiveau", m_page.levelText(), Look::times(26.25));
    levelLabel->setAlignment(Qt::AlignCenter);
    Look::paint(levelLabel, Qt::black, QColor(255, 255, 128), true);
    const int niveauWidth = levelLabel->sizeHint().width() + 32;
    // The level label is sized to its text plus 32 pixels and set flush with the right margin.
    levelLabel->setGeometry(width - kMargin - niveauWidth, 10, niveauWidth, kHeaderHeight);

    // y is the running top of the next row: 10 + 54 + 8 = 72 below the header.
    int y = 10 + kHeaderHeight + 8;
    QLabel *instruction = addLabel("Label1", m_page.instruction, Look::times(12, true, true));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    Look::paint(instruction, QColor(0, 0, 192), kWindow);
    // With word wrap on, heightForWidth gives the height the instruction needs at the full inner
    // width.
    const int instructionHeight = instruction->heightForWidth(inner);
    instruction->setGeometry(kMargin, y, inner, instructionHeight);
    y += instructionHeight + 6;

    // The hint only goes above the boxes for HintPlace::Top; placeBoxes draws it for
    // BetweenBlocks.
    if (m_page.hintPlace == EditorPage::HintPlace::Top) {
        QLabel *hint = addLabel("Label2", m_page.hint, Look::times(12, true));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        Look::paint(hint, kHintRed, kWindow);
        const int h = hint->heightForWidth(inner);
        hint->setGeometry(kMargin, y, inner, h);
        y += h + 6;
    }

    // placeBoxes returns the bottom of the last block, and the buttons' row starts 14 pixels below
    // it.
    m_buttonsTop = placeBoxes(y + 4) + 14;

    // Only the last page gets the storing buttons; elsewhere m_saveButton and m_quitButton stay
    // null, which keyPressEvent checks for.
    if (m_page.last()) {
        const QFont font = Look::times(20.25, true);
        m_saveButton = new QPushButton(QStringLiteral("&Enregistrer"), this);
        m_saveButton->setObjectName(QStringLiteral("cmdEnregistrer"));
        m_quitButton = new QPushButton(QStringLiteral("&Quitter"), this);
        m_quitButton->setObjectName(QStringLiteral("cmdQuitter"));
        // Starting at -40 leaves exactly one 40-pixel gap between the two buttons: widths 150 and
        // 160 give total 310, save at (600-310)/2 = 145, and quit at right() + 41 = 145+149+41 =
        // 335, since right() is x + width - 1.
        int total = -40;
        for (QPushButton *button : {m_saveButton, m_quitButton}) {
            button->setFont(font);
            button->resize(std::max(150, button->sizeHint().width() + 30), kButtonHeight);
            total += button->width() + 40;
        }
        m_saveButton->move((width - total) / 2, m_buttonsTop);
        m_quitButton->move(m_saveButton->geometry().right() + 41, m_buttonsTop);
        // Enter and Escape press cmdEnregistrer (keyPressEvent); the default
        // look tells the teacher so.
        m_saveButton->setDefault(true);
        // Quitting is only possible once save has written the file and enabled this button.
        m_quitButton->setEnabled(false);
        connect(m_saveButton, &QPushButton::clicked, this, &WordEditor::save);
        connect(m_quitButton, &QPushButton::clicked, this, &WordEditor::quit);
    }

    placeExchangeButtons(width);
    // The height follows the buttons' row, so the window grows with the instruction, the hint and
    // the number of groups.
    setFixedSize(width, m_buttonsTop + kButtonHeight + 12);
}

// In the corners of the buttons' row, away from the buttons that store.
void WordEditor::placeExchangeButtons(int width)
{
    // Without a file chooser there are no import or export buttons, and m_importButton stays null,
    // which save checks for.
    if (!m_services.files)
        return;
    const QFont font = Look::times(12, true);
    m_importButton = new QPushButton(QStringLiteral("Importer…"), this);
    m_importButton->setObjectName(QStringLiteral("cmdImporter"));
    m_importButton->setToolTip(QStringLiteral("Remplir les cases avec une liste écrite dans un fichier "
                                          "texte (un mot ou une phrase par ligne, une ligne vide "
                                          "entre deux groupes). Rien n'est enregistré avant "
                                          "« Enregistrer »."));
    auto *exportButton = new QPushButton(QStringLiteral("Exporter…"), this);
    exportButton->setObjectName(QStringLiteral("cmdExporter"));
    exportButton->setToolTip(QStringLiteral("Écrire la liste du niveau dans un fichier texte, pour la "
                                        "garder ou la donner à un collègue."));
    for (QPushButton *button : {m_importButton, exportButton}) {
        button->setFont(font);
        // Not auto-default, so focusing them does not turn them into the button that Enter would
        // press.
        button->setAutoDefault(false);
        button->resize(button->sizeHint().width() + 16, 32);
    }
    // The 32-pixel buttons are centred in the 46-pixel row: (46-32)/2 = 7 pixels lower.
    const int top = m_buttonsTop + (kButtonHeight - 32) / 2;
    m_importButton->move(kMargin, top);
    exportButton->move(width - kMargin - exportButton->width(), top);
    connect(m_importButton, &QPushButton::clicked, this, &WordEditor::importList);
    connect(exportButton, &QPushButton::clicked, this, &WordEditor::exportList);
}

void WordEditor::correctSyllables(const QString &word)
{
    // The teacher's action is reported before the dialog opens.
    m_classroom.teacherAction();
    const QString title = QStringLiteral("Syllabes");
    const QString prompt = QStringLiteral("Comment « %1 » se coupe-t-il en syllabes ? Mettez un "
                                          "tiret entre deux syllabes (aujourd'hui : %2).")
                               .arg(word, Syllables::read().hyphenated(word));
    bool ok = false;
    // Cancelling or answering nothing leaves the syllable file untouched and says nothing.
    const QString split = m_services.messages->input(this, title, prompt, &ok).trimmed();
    if (!ok || split.isEmpty())
        return;
    QString problem = Syllables::splitProblem(split);
    // The copy is needed because remove changes the string it is called on. Typing "mai-son" for
    // "Maison" passes, because the hyphens are dropped and the case is ignored; "mai-sons" is
    // refused.
    if (problem.isEmpty() && QString(split).remove(u'-').compare(word, Qt::CaseInsensitive) != 0)
        problem = QStringLiteral("« %1 » n'a pas les lettres de « %2 » : seuls les tirets "
                                 "changent.")
                      .arg(split, word);
    if (problem.isEmpty()) {
        const auto outcome = Syllables::correct(split);
        // A failed write is explained by LockedEdits, with a default message that names the
        // syllable file.
        if (!outcome.ok())
            problem = LockedEdits::messageFor(outcome, Syllables::fileName(),
                                              QStringLiteral("Le découpage n'a pas pu être "
                                                             "enregistré dans le fichier %1.")
                                                  .arg(Syllables::fileName()));
    }
    if (!problem.isEmpty()) {
        m_services.messages->error(this, problem);
        return;
    }
    // The hints are recomputed so that the tooltips show the new syllable cut at once.
    refreshHints();
}

void WordEditor::importList()
{
    const QString name = m_services.files->openFile(this, QStringLiteral("Importer une liste"));
    // An empty name means the teacher cancelled the chooser.
    if (name.isEmpty())
        return;
    const ListExchange::Import import = ListExchange::read(m_page.level, TextFile::readRaw(name));
    // Nothing is written now; the later pages show it as they open.
    showImportedList(import.entries);
    emit listImported(import.entries);
    const QString report = ListExchange::report(import);
    // The import report is only shown when ListExchange has something to say about the file.
    if (!report.isEmpty())
        m_messages.notice(this, QStringLiteral("Importer une liste"), report);
}

void WordEditor::exportList()
{
    // Niveau<level>.txt is offered as the default file name.
    const QString name = m_services.files->saveFile(
        this, QStringLiteral("Exporter la liste"), QStringLiteral("Niveau%1.txt").arg(m_page.level));
    if (name.isEmpty())
        return;
    // currentList() is exported, so text typed but not yet stored goes into the file too.
    if (TextFile::rewriteBytes(name, ListExchange::write(m_page.level, currentList())) !=
        TextFile::WriteStatus::Ok)
        m_messages.error(this, QStringLiteral("La liste n'a pas pu être écrite dans « %1 ».").arg(name));
    else
        m_messages.notice(this, QStringLiteral("Exporter la liste"), Export::savedText(name));
}

int WordEditor::placeBoxes(int top)
{
    // rows is the number of boxes in one block, one per word position.
    const int rows = m_page.positions();
    const int gridWidth = m_page.columns * m_page.boxWidth + (m_page.columns - 1) * kColumnGap;
    // The same centring as buildControls: the grid is placed inside the window width that
    // buildControls will fix.
    const int left = (std::max(kMinWidth, gridWidth + 2 * kMargin) - gridWidth) / 2;
    const int labelHeight = m_page.letterLabels ? kLetterLabelHeight : 0;
    // With letter labels and 5 rows of 30 pixels, a block is 22 + 150 = 172 pixels high.
    const int blockHeight = labelHeight + rows * m_page.boxHeight;

    int gap = kBlockGap;
    // The hint is drawn once, below the first block, and the gap between every pair of blocks
    // widens to its height plus 12 so that the blocks stay evenly spaced.
    if (m_page.hintPlace == EditorPage::HintPlace::BetweenBlocks) {
        QLabel *hint = addLabel("Label2", m_page.hint, Look::times(12, true, true));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        Look::paint(hint, kHintRed, kWindow);
        const int h = hint->heightForWidth(gridWidth);
        hint->setGeometry(left, top + blockHeight + 6, gridWidth, h);
        gap = h + 12;
    }

    // With top 100, blockHeight 172 and gap 10, block 1 starts at 100 + 182 = 282.
    auto blockTop = [&](int block) { return top + block * (blockHeight + gap); };

    if (m_page.letterLabels) {
        for (int column = 0; column < m_page.columns; ++column)
            for (int block = 0; block < m_page.blocksPerColumn; ++block) {
                const int index = EditorLayouts::letterLabelIndex(m_page, column, block);
                auto *label = new QLabel(EditorLayouts::letterLabelText(m_page, column, block), this);
                label->setObjectName(QStringLiteral("lblNbL%1").arg(index));
                label->setFont(Look::times(11.25, true));
                label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                Look::paint(label, QColor(0, 128, 0), kWindow);
                // The label is 2 pixels shorter than its slot, which leaves a small space above
                // the first box of the block.
                label->setGeometry(left + column * (m_page.boxWidth + kColumnGap),
                                   blockTop(block), m_page.boxWidth, labelHeight - 2);
            }
    }

    // One palette and one font are built here and then given to every box.
    QPalette palette;
    palette.setColor(QPalette::Base, kBox);
    palette.setColor(QPalette::Text, Qt::black);
    const QFont font = Look::times(m_page.boxFontPt, true);
    for (int i = 0; i < m_page.boxCount(); ++i) {
        const EditorLayouts::Place p = EditorLayouts::place(m_page, i);
        auto *box = new WordBox(m_services.speller, this);
        box->setObjectName(QStringLiteral("Mot%1").arg(i));
        // A screen reader says where the box stands in the list.
        box->setAccessibleName(linePlace(m_page, EditorLayouts::line(m_page, i) - 1));
        box->setFont(font);
        box->setPalette(palette);
        box->setGeometry(left + p.column * (m_page.boxWidth + kColumnGap),
                         blockTop(p.block) + labelHeight + p.row * m_page.boxHeight,
                         m_page.boxWidth, m_page.boxHeight);
        connect(box, &WordBox::syllablesCorrectionAsked, this, &WordEditor::correctSyllables);
        m_boxes.append(box);
    }
    // The bottom of the last block, with no gap after it.
    return blockTop(m_page.blocksPerColumn - 1) + blockHeight;
}

void WordEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Only unmodified presses count; Shift+Enter and the like go to the base handler.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_saveButton && m_saveButton->isEnabled())
            m_saveButton->click();
        // The key is consumed even when there is no enabled save button, so after saving, or on a
        // page that is not the last, these keys do nothing.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WordEditor::store()
{
    QStringList texts;
    // texts is indexed like m_boxes, so clash.box and the box indices below point to the same
    // entries.
    for (const WordBox *box : std::as_const(m_boxes))
        texts.append(box->text());
    Messages &messages = m_messages;
    // Hints never stop a save, but the teacher hears of them once. A store
    // that an empty box or a character the list cannot hold will refuse
    // asks nothing.
    const bool refused = (m_page.refusesEmpty && texts.contains(QString()))
                         || !TextFile::encodable(texts.join(QString()));
    if (!refused) {
        // The hints are recomputed first, because an idle pass may still be pending when the
        // teacher saves.
        refreshHints();
        const QString question = ListHints::saveQuestion(m_page.level, currentList(), m_hints,
                                                         m_page.firstLine, m_page.boxCount());
        // A "no" to the question leaves the boxes as they are and writes nothing.
        if (!question.isEmpty() && !messages.question(this, QStringLiteral("Clignomot"), question))
            return false;
    }
    EditorLines::Outcome outcome = m_lines.store(texts);
    // Another editor of the list changed some of the same boxes meanwhile:
    // the teacher says, box by box, which text the list keeps.
    while (outcome.result == EditorLines::Result::Clash) {
        for (const EditorLines::Clash &clash : std::as_const(outcome.clashes)) {
            const QString place = linePlace(m_page, m_page.firstLine + clash.box);
            const bool mine = messages.question(
                this, QStringLiteral("Clignomot"),
                QStringLiteral("Pendant que vous changiez cette liste, la case « %1 » a aussi été "
                               "changée ailleurs (dans une autre fenêtre ou sur un autre "
                               "ordinateur) : elle contient maintenant « %2 ».\n\n"
                               "Voulez-vous la remplacer par votre texte « %3 » ?\n\n"
                               "Oui : « %3 » est enregistré. Non : « %2 » est gardé et remis dans "
                               "la case.")
                    .arg(place, clash.theirs, clash.mine));
            // Every clash is acknowledged whatever the answer, so the next store does not report
            // it again; the loop only ends when a store gives something other than Clash.
            m_lines.acknowledge(clash);
            if (!mine) {
                texts[clash.box] = clash.theirs;
                // A kept foreign text is put back on screen too, so the boxes match what the next
                // store writes.
                m_boxes[clash.box]->setText(clash.theirs);
            }
        }
        outcome = m_lines.store(texts);
    }
    switch (outcome.result) {
    case EditorLines::Result::Stored:
        // Taken after a successful store, so changed() is false until the next edit.
        m_storedList = currentList();
        return true;
    case EditorLines::Result::EmptyBox:
        // From now on refreshHints keeps framing empty boxes, so the teacher can find them after
        // this message.
        m_emptyRefused = true;
        refreshHints();
        showFirstBox([](const QString &text) { return text.isEmpty(); });
        messages.error(this, EditorLayouts::emptyBoxMessage());
        break;
    case EditorLines::Result::Unencodable: {
        refreshHints();
        const int box = showFirstBox([](const QString &text) { return !TextFile::encodable(text); });
        messages.error(this, EditorLayouts::unencodableMessage(
                                 linePlace(m_page, m_page.firstLine + std::max(box, 0)),
                                 outcome.boxText));
        break;
    }
    case EditorLines::Result::Failed:
        // The message from EditorLines is used if there is one; otherwise a general one names the
        // level.
        messages.error(this, outcome.message.isEmpty() ? EditorLayouts::writeFailedMessage(m_page.level)
                                                       : outcome.message);
        break;
    case EditorLines::Result::Clash:
        break;
    }
    // Every outcome other than Stored leaves the window open and editable.
    return false;
}

int WordEditor::showFirstBox(const std::function<bool(const QString &)> &faulty)
{
    for (int i = 0; i < m_boxes.size(); ++i)
        if (faulty(m_boxes.at(i)->text())) {
            m_boxes.at(i)->setFocus();
            return i;
        }
    return -1;
}

void WordEditor::save()
{
    // m_saved makes a second save a no-op. A refused store leaves everything unlocked so the
    // teacher can correct and try again.
    if (m_saved || !store())
        return;
    m_saved = true;
    // A window saves once: what would be typed now could never be kept.
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setReadOnly(true);
    if (m_importButton)
        m_importButton->setEnabled(false);
    // save runs only on the last page, where both storing buttons exist.
    m_saveButton->setEnabled(false);
    m_quitButton->setEnabled(true);
}

bool WordEditor::storePage()
{
    // As the page's buttons store it, but the next page does not open.
    if (!m_page.last())
        return store();
    // The last page goes through save so that the boxes lock just as with the button. m_saved is
    // also true if the page had been saved before.
    save();
    return m_saved;
}

bool WordEditor::changed() const
{
    // A saved window never counts as changed, even though its boxes can no longer be compared with
    // the file.
    return !m_saved && currentList() != m_storedList;
}

void WordEditor::closeEvent(QCloseEvent *event)
{
    if (changed()) {
        switch (m_messages.yesNoCancel(this, QStringLiteral("Clignomot"),
                                       QStringLiteral("Enregistrer les changements ?"))) {
        case Messages::Reply::Yes:
            // A refused or failed store keeps the window open; with WA_DeleteOnClose an accepted
            // close deletes it.
            if (!storePage()) {
                event->ignore();
                return;
            }
            break;
        case Messages::Reply::No:
            break;
        // Cancel keeps the window open with its edits.
        case Messages::Reply::Cancel:
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void WordEditor::quit()
{
    // The menu is told first; quit is only enabled after save, so changed() is false and close
    // asks nothing.
    m_classroom.menuEvent(&MenuState::editorQuit);
    close();
}
