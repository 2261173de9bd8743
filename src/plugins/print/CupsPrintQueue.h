// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/services/PrintQueue.h"
#include <QObject>

// The default printer through Qt Print Support, the jobs handed to CUPS
// itself, to know when one is refused.
class CupsPrintQueue : public PrintQueue
{
public:
    Destination defaultDestination() override;
    QString send(const QString &printer, const QString &pdfFile, const QString &jobTitle,
                 const QString &pageKey) override;
};

// The plugin's root object.
class CupsPrintPlugin : public QObject, public PrintQueuePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.PrintQueue/1")
    Q_INTERFACES(PrintQueuePlugin)
public:
    std::unique_ptr<PrintQueue> create() override { return std::make_unique<CupsPrintQueue>(); }
};
