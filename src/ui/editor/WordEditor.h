// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/editing/EditorLines.h"
#include "core/editing/ListHints.h"
#include <QVector>
#include <QWidget>
#include <functional>

class Classroom;
class Messages;
struct Services;
class QLabel;
class QPushButton;
class Ticker;
class WordBox;

// A single-page word editor (frmChange1 .. frmChange9 but 5): every line of
// the level's file in a box Mot0 .. Mot(n-1), arranged by groups. The teacher
// overwrites boxes, stores them with cmdEnregistrer (also Enter and Escape),
// then leaves with cmdQuitter, which locks the word editors again. The close
// box leaves without storing and keeps them unlocked.
//
// While the teacher types, each box shows what is wrong with its entry (too
// long, against the level's rule, unknown to the dictionary) once typing
// pauses; a store with hints left asks once before writing. A list can be
// exported to a text file and imported from one.
class WordEditor : public QWidget
{
    Q_OBJECT
public:
    WordEditor(const EditorPage &page, Classroom &classroom, const Services &services);
    ~WordEditor() override;

    const EditorPage &page() const { return m_page; }
    // The boxes, or an imported list, differ from what the file held when
    // this page last read or stored it.
    bool changed() const;
    // Saved: the file was written and cmdQuitter is the way out.
    bool saved() const { return m_saved; }

    // An imported list in place of the lines read, from a line on: the
    // whole list for an import here; from the page's first line for one
    // made on an earlier page, whose stores are in the file now.
    void showImportedList(const QStringList &lines, int fromLine = 0);

signals:
    // The teacher imported a list into the boxes (not stored yet).
    void listImported(const QStringList &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // EcrireMots: checks the boxes and rewrites the file, telling the teacher
    // why when it cannot. True when the file was written.
    bool store();
    // The whole list as it stands on screen.
    QStringList currentList() const;

    Classroom &m_classroom;
    const Services &m_services;
    Messages &m_messages;
    const EditorPage &m_page;
    // Where the buttons go, below the boxes.
    int m_buttonsTop = 0;

private:
    void buildControls();
    int placeBoxes(int top);
    QLabel *addLabel(const char *name, const QString &text, const QFont &font);
    void save();
    // True when this page's boxes are in the file now.
    bool storePage();
    void quit();
    void placeExchangeButtons(int width);
    void showLines();
    void refreshHints();
    void importList();
    // Asks the teacher how the word is cut into syllables and keeps it for
    // the whole folder.
    void correctSyllables(const QString &word);
    void exportList();
    // Gives the focus to the first box whose text is faulty; its index, or -1.
    int showFirstBox(const std::function<bool(const QString &)> &faulty);

    EditorLines m_lines;
    // The whole list as read or last stored here.
    QStringList m_storedList;
    QVector<WordBox *> m_boxes;
    QList<EntryHint> m_hints;
    Ticker *m_idle = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    bool m_saved = false;
    // A store was refused for an empty box: empty boxes are framed.
    bool m_emptyRefused = false;
};
