// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QPageLayout>
#include <QString>

// The system's printers, as far as the printed reports need them: the
// default printer with its page, and a queue that takes a drawn PDF as one
// job. Implemented by the print plugin (Qt Print Support and CUPS), loaded at
// the first report.
class PrintQueue
{
public:
    struct Destination
    {
        QString name;     // empty when no printer is installed
        QPageLayout page; // the printer's default page, with its margins
    };
    virtual ~PrintQueue() = default;
    virtual Destination defaultDestination() = 0;
    // Hands the PDF file to the printer, asking for the paper named by
    // pageKey (e.g. "A4"); an empty string when the job was accepted, else
    // the printing system's reason.
    virtual QString send(const QString &printer, const QString &pdfFile, const QString &jobTitle,
                         const QString &pageKey) = 0;
};

CLIGNOMOT_PLUGIN_INTERFACE(PrintQueue, "fr.clignomot.PrintQueue/1")
