// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QTextBrowser;

// The help (frmAide), with its pictures, opened at the section about the
// window the user was in. A pupil gets the pupils' help (how to play, the
// keys); only the teacher, after the password, gets the teacher's guide
// (docs/guide.md), which tells the password and how to reset it.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Reader { Pupil, Teacher };

    explicit HelpWindow(Reader reader = Reader::Pupil, QWidget *parent = nullptr);

    Reader reader() const { return m_reader; }
    // Shows the text for that reader (the view goes back to its top).
    void setReader(Reader reader);

    // Scrolls to the section about the window of this objectName, or to the
    // top when the text has none.
    void showSectionFor(const QString &windowName);
    // The heading of the section about that window; empty for none.
    static QString sectionFor(const QString &windowName, Reader reader = Reader::Teacher);
    // The heading the view now starts with.
    QString currentSection() const;

    // Sized to the screen of `over` and centred on it, inside that screen.
    void placeOver(QWidget *over);

protected:
    // The text's view resized: the pictures follow its width.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Pictures no wider than the text: a screenshot of a board would not fit.
    void fitPictures();

    Reader m_reader;
    QTextBrowser *m_text;
};
