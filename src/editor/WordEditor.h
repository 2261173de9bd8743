// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "editor/EditorLines.h"
#include <QVector>
#include <QWidget>

class Classroom;
class Messages;
class QLabel;
class QLineEdit;
class QPushButton;

// A single-page word editor (frmChange1 .. frmChange9 but 5): every line of
// the level's file in a box Mot0 .. Mot(n-1), arranged by groups. The teacher
// overwrites boxes, stores them with cmdEnregistrer (also Enter and Escape),
// then leaves with cmdQuitter, which locks the word editors again. The close
// box leaves without storing and keeps them unlocked.
class WordEditor : public QWidget
{
    Q_OBJECT
public:
    WordEditor(const EditorPage &page, Classroom &classroom, Messages &messages);
    ~WordEditor() override;

    const EditorPage &page() const { return m_page; }
    // Saved: the file was written and cmdQuitter is the way out.
    bool saved() const { return m_saved; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

    // EcrireMots: checks the boxes and rewrites the file, telling the teacher
    // why when it cannot. True when the file was written.
    bool store();

    Classroom &m_classroom;
    Messages &m_messages;
    const EditorPage &m_page;
    // Where the buttons go, below the boxes.
    int m_buttonsTop = 0;

private:
    void buildControls();
    int placeBoxes(int top);
    QLabel *addLabel(const char *name, const QString &text, const QFont &font);
    void save();
    void quit();

    EditorLines m_lines;
    QVector<QLineEdit *> m_boxes;
    QPushButton *m_enregistrer = nullptr;
    QPushButton *m_quitter = nullptr;
    bool m_saved = false;
};
