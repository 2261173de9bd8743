// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// The system's file dialogs, for the files the teacher takes in or out of
// the program (a word list shared with a colleague). Tests answer them.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // A file to read, or empty when the teacher cancels.
    virtual QString openFile(QWidget *parent, const QString &title) = 0;
    // A file to write, proposing a name; empty when the teacher cancels.
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &proposed) = 0;
};
