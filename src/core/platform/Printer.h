// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QImage;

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
    // Prints one line of a table, each cell from its left edge (in points
    // from the start of the line), and ends the line.
    virtual void printCells(const QStringList &cells, const QList<double> &lefts) = 0;
    // The width a line may take on the page, in points.
    virtual double lineWidth() = 0;
    // Prints the picture below the last line, as wide as the page allows
    // (never wider than its own width at 300 dots per inch), starting a new
    // page when it does not fit under the lines already printed.
    virtual void printImage(const QImage &image) = 0;
    // Sends the document. Returns a message for the teacher when the document
    // could not go to a printer and was kept elsewhere, else an empty string.
    virtual QString endDoc() = 0;
    // A document will be printed soon: a printer that needs time to get
    // ready starts now.
    virtual void prepare() {}
};
