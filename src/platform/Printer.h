// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The system printer, with exactly the operations the reports use.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    // Prints the text and ends the line.
    virtual void printLine(const QString &text) = 0;
    // Prints the text and stays on the line.
    virtual void printText(const QString &text) = 0;
    // Sends the document. Returns a message for the teacher when the document
    // could not go to a printer and was kept elsewhere, else an empty string.
    virtual QString endDoc() = 0;
    // A document will be printed soon: a printer that needs time to get
    // ready starts now.
    virtual void prepare() {}
};
