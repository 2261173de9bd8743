// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/print/CupsPrintQueue.h"
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

// Returns an empty destination when there is no default printer. Otherwise the page layout comes
// from a high-resolution QPrinter, set to the printer's default page size when that size is valid.
PrintQueue::Destination CupsPrintQueue::defaultDestination()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    QPrinter printer(info, QPrinter::HighResolution);
    if (info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    return {info.printerName(), printer.pageLayout()};
}

QString CupsPrintQueue::send(const QString &printer, const QString &pdfFile,
                             const QString &jobTitle, const QString &pageKey)
{
    // The destination without its instance, as CUPS knows it.
    const QByteArray destination = printer.section(u'/', 0, 0).toLocal8Bit();
    cups_option_t *options = nullptr;
    // A single option, media set to pageKey; cupsAddOption returns the new option count.
    const int count = cupsAddOption("media", pageKey.toUtf8().constData(), 0, &options);
    // The PDF path is encoded for the file system. A job number of 0 or less means CUPS refused
    // the job.
    const int job = cupsPrintFile(destination.constData(), QFile::encodeName(pdfFile).constData(),
                                  jobTitle.toUtf8().constData(), count, options);
    // Freed whether or not the job was accepted.
    cupsFreeOptions(count, options);
    if (job > 0)
        return QString();
    // Trailing spaces and full stops are trimmed so the reason reads inside a sentence. An empty
    // text falls back to "erreur" followed by CUPS's numeric status.
    QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason.isEmpty() ? QStringLiteral("erreur %1").arg(int(cupsLastError())) : reason;
}
