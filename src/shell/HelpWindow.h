// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QTextBrowser;

// frmAide: the teacher's guide, the same text as the README's, with its
// pictures. It opens at the section about the window the user was in.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Scrolls to the guide's section about the window of this objectName,
    // or to the top when the guide has none.
    void showSectionFor(const QString &windowName);
    // The heading of the guide's section about that window; empty for none.
    static QString sectionFor(const QString &windowName);
    // The heading the view now starts with.
    QString currentSection() const;

private:
    QTextBrowser *m_text;
};
