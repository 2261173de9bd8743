// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include "core/platform/Printer.h"
#include "ui/services/PrintQueue.h"
#include <QDateTime>
#include <functional>
#include <memory>

// The system's default printer. Text is laid out line after line from the
// left margin of the printer's page, and a full page is followed by a new
// one. Each document is drawn into a PDF (Qt Gui) and handed to the print
// plugin (Qt Print Support and CUPS, loaded at the first document) as one
// job, so that a refused job is known: without a printer, without the print
// plugin, or when the printer refuses the job, the PDF is kept in the
// working folder and endDoc says where.
class QtPrinter : public Printer
{
public:
    // now: the moment that names a kept PDF; the print plugin is looked for
    // in folders.
    explicit QtPrinter(std::function<QDateTime()> now = &QDateTime::currentDateTime,
                       const QStringList &folders = Plugins::folders());
    ~QtPrinter() override;

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    void printLine(const QString &text) override;
    void printText(const QString &text) override;
    void printCells(const QStringList &cells, const QList<double> &lefts) override;
    double lineWidth() override;
    void printImage(const QImage &image) override;
    QString endDoc() override;
    // Loads the print plugin's libraries in the background.
    void prepare() override { m_queue.prepare(); }

    // The name of the print jobs in the printer's queue; "Clignomot" unless
    // told otherwise.
    void setJobTitle(const QString &title) { m_jobTitle = title; }

    // The file name under which a document printed at that moment is kept
    // when it cannot be printed.
    static QString keptFileName(const QDateTime &when);

    static QString pluginName() { return QStringLiteral("clignomot_print"); }

private:
    struct Document;
    void begin();
    void put(const QString &text);
    void endLine();

    std::function<QDateTime()> m_now;
    LazyPlugin<PrintQueue> m_queue;
    QString m_jobTitle = QStringLiteral("Clignomot");
    // The font stays from one document to the next, like the printer's.
    QString m_fontName = QStringLiteral("Times New Roman");
    double m_points = 12;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    std::unique_ptr<Document> m_doc;
};
