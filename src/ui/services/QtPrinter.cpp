// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/QtPrinter.h"
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

// Printers that print to the very edge of the sheet (a PDF printer) would
// put the text against it; no line starts closer to the edge than this.
constexpr qreal kMinimumMarginMm = 10;

// Each margin is raised to at least 10 mm and larger ones are kept. Margins of 3/5/15/5 mm become
// 10/10/15/10.
QPageLayout withMinimumMargins(const QPageLayout &layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QMarginsF kept(qMax(m.left(), kMinimumMarginMm), qMax(m.top(), kMinimumMarginMm),
                         qMax(m.right(), kMinimumMarginMm), qMax(m.bottom(), kMinimumMarginMm));
    return QPageLayout(layout.pageSize(), layout.orientation(), kept, QPageLayout::Millimeter);
}

// The page of the default printer, or the paper of the country without one.
QPageLayout pageOf(const PrintQueue::Destination &printer)
{
    // With a printer, its own page is used. Without one, locales measuring in US units get Letter
    // and all others get A4, with zero margins raised to the minimum.
    if (!printer.name.isEmpty())
        return withMinimumMargins(printer.page);
    const auto paper = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                           ? QPageSize::Letter
                           : QPageSize::A4;
    return withMinimumMargins(
        QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

// Wraps text in French guillemets for the messages to the teacher.
QString quoted(const QString &text)
{
    return QStringLiteral("« %1 »").arg(text);
}

} // namespace

// Holds one document, from its first output to endDoc.
struct QtPrinter::Document
{
    QString printer;      // CUPS destination; empty when there is none
    QString pageKey;      // the paper the job asks for, e.g. "A4"
    QTemporaryFile file;  // the drawn document
    // Members are destroyed in reverse order: the painter first, then the writer, then the
    // temporary file it wrote into.
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    qreal top = 0;        // top of the current line, in device units
    qreal x = 0;          // where the next text of the line starts
    qreal lineHeight = 0; // the tallest font used on the current line
    // True once the current line has received text; page breaks are checked only when a line
    // opens.
    bool lineOpen = false;
};

// The print plugin is only named here and is looked for in folders when first needed.
QtPrinter::QtPrinter(std::function<QDateTime()> now, const QStringList &folders)
    : m_now(std::move(now)), m_queue(pluginName(), folders)
{
}

QtPrinter::~QtPrinter() = default;

void QtPrinter::setFontName(const QString &name) { m_fontName = name; }
void QtPrinter::setFontSize(double points) { m_points = points; }
void QtPrinter::setBold(bool on) { m_bold = on; }
void QtPrinter::setItalic(bool on) { m_italic = on; }
void QtPrinter::setUnderline(bool on) { m_underline = on; }

void QtPrinter::printLine(const QString &text)
{
    put(text);
    endLine();
}

// Without endLine, the next text continues on the same line after this one.
void QtPrinter::printText(const QString &text)
{
    put(text);
}

void QtPrinter::printCells(const QStringList &cells, const QList<double> &lefts)
{
    if (!m_doc)
        begin();
    // The lefts are given in points. At the writer's resolution, for example 1200 dpi, one point
    // is 1200 / 72 ≈ 16.7 dots, so a cell at 72 pt starts 1200 dots in. Without a writer, the
    // factor is 1.
    const qreal dotsPerPoint = m_doc->writer ? m_doc->writer->resolution() / 72.0 : 1;
    // Cells or lefts beyond the shorter of the two lists are ignored.
    for (qsizetype c = 0; c < cells.size() && c < lefts.size(); ++c) {
        m_doc->x = lefts.at(c) * dotsPerPoint;
        put(cells.at(c));
    }
    // An empty row still opens a line, so it leaves a blank line as tall as the current font.
    if (cells.isEmpty())
        put(QString());
    endLine();
}

double QtPrinter::lineWidth()
{
    if (!m_doc)
        begin();
    // Returns 0 when the temporary file could not be opened, since nothing can be drawn then.
    if (!m_doc->writer)
        return 0;
    // The drawable width is converted from dots to points: 9600 dots at 1200 dpi give 576 pt.
    return m_doc->writer->width() * 72.0 / m_doc->writer->resolution();
}

void QtPrinter::begin()
{
    m_doc = std::make_unique<Document>();
    PrintQueue *queue = m_queue.get();
    // A plugin that did not load gives an empty destination, hence the locale's paper and no
    // printer name.
    const PrintQueue::Destination printer = queue ? queue->defaultDestination()
                                                  : PrintQueue::Destination();
    const QPageLayout layout = pageOf(printer);
    m_doc->printer = printer.name;
    // The paper key is kept so the job asks the printer for the very paper the PDF was drawn on.
    m_doc->pageKey = layout.pageSize().key();

    m_doc->file.setFileTemplate(QDir::temp().filePath(QStringLiteral("clignomot-XXXXXX.pdf")));
    // Without a file there is no writer and the painter stays inactive, so put and printImage draw
    // nothing until endDoc.
    if (!m_doc->file.open())
        return; // endDoc tells the teacher
    m_doc->writer = std::make_unique<QPdfWriter>(&m_doc->file);
    m_doc->writer->setPageLayout(layout);
    m_doc->writer->setTitle(QStringLiteral("Clignomot"));
    m_doc->writer->setCreator(QStringLiteral("Clignomot"));
    m_doc->painter.begin(m_doc->writer.get());
}

void QtPrinter::put(const QString &text)
{
    if (!m_doc)
        begin();
    Document &doc = *m_doc;
    if (!doc.painter.isActive())
        return;

    // The font is rebuilt from the current settings at each call, so a change of size or style
    // takes effect within a line.
    QFont font(m_fontName);
    font.setPointSizeF(m_points);
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    // Metrics on the writer give sizes in the PDF's dots, the same units as top and x.
    const QFontMetricsF metrics(font, doc.writer.get());

    if (!doc.lineOpen) {
        // A line that does not fit below the last one starts the next page.
        if (doc.top > 0 && doc.top + metrics.lineSpacing() > doc.writer->height()) {
            doc.writer->newPage();
            doc.top = 0;
        }
        doc.lineOpen = true;
    }
    if (!text.isEmpty()) {
        doc.painter.setFont(font);
        // Text is placed by its baseline, ascent below the line's top.
        doc.painter.drawText(QPointF(doc.x, doc.top + metrics.ascent()), text);
        doc.x += metrics.horizontalAdvance(text);
    }
    // Even empty text counts toward the height, so the line is as tall as its tallest font.
    doc.lineHeight = qMax(doc.lineHeight, metrics.lineSpacing());
}

void QtPrinter::printImage(const QImage &image)
{
    if (image.isNull())
        return;
    if (!m_doc)
        begin();
    Document &doc = *m_doc;
    if (!doc.painter.isActive())
        return;
    // An open line is closed first so the picture starts below it.
    if (doc.lineOpen)
        endLine();
    // As wide as the page, but never larger than the picture at 300 dpi.
    const qreal dotsPerPicturePixel = doc.writer->resolution() / 300.0;
    qreal width = qMin<qreal>(doc.writer->width(), image.width() * dotsPerPicturePixel);
    qreal height = width * image.height() / image.width();
    if (height > doc.writer->height()) {
        height = doc.writer->height();
        width = height * image.width() / image.height();
    }
    // The same rule as for text lines: a new page only when the page already holds something.
    if (doc.top > 0 && doc.top + height > doc.writer->height()) {
        doc.writer->newPage();
        doc.top = 0;
    }
    doc.painter.drawImage(QRectF(0, doc.top, width, height), image);
    doc.top += height;
}

// Assumes a document exists, as every caller has called put or checked m_doc first.
void QtPrinter::endLine()
{
    Document &doc = *m_doc;
    doc.top += doc.lineHeight;
    doc.x = 0;
    doc.lineHeight = 0;
    doc.lineOpen = false;
}

// The name is the day as dd-MM-yyyy and the time as 14h07-style hours and minutes, so two
// documents kept within one minute share a base name.
QString QtPrinter::keptFileName(const QDateTime &when)
{
    return QStringLiteral("Impression Clignomot du %1 à %2.pdf")
        .arg(when.toString(QStringLiteral("dd-MM-yyyy")), when.toString(QStringLiteral("HH'h'mm")));
}

QString QtPrinter::endDoc()
{
    // Nothing has been printed since the last endDoc.
    if (!m_doc)
        return QString(); // nothing was printed, nothing to send
    // The document is moved out so the next output starts a new one, whatever happens here. The
    // temporary file goes with it when this method returns.
    const std::unique_ptr<Document> doc = std::move(m_doc);
    if (!doc->painter.isActive())
        return QStringLiteral("Le document n'a pas pu être préparé pour l'imprimante : le "
                              "dossier %1 n'accepte pas de fichier.")
            .arg(quoted(QDir::toNativeSeparators(QDir::tempPath())));
    // Ending the painter and destroying the writer completes the PDF before its file is handed on.
    doc->painter.end();
    doc->writer.reset();
    doc->file.flush();

    QString why;
    PrintQueue *queue = m_queue.get();
    if (!queue) {
        why = QStringLiteral("Clignomot ne peut pas imprimer sur cet ordinateur : %1.")
                  .arg(m_queue.failure());
    } else if (doc->printer.isEmpty()) {
        why = QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.");
    } else {
        const QString refused =
            queue->send(doc->printer, doc->file.fileName(), m_jobTitle, doc->pageKey);
        // An accepted job returns an empty string: success is not reported.
        if (refused.isEmpty())
            return QString();
        why = QStringLiteral("L'imprimante %1 a refusé le document (%2).")
                  .arg(quoted(doc->printer), refused);
    }

    // Kept in the working folder under a name that says when it was printed.
    const QDateTime when = m_now();
    const QString base = keptFileName(when);
    QString name = base;
    // ".pdf" is chopped before numbering, so an existing "… 14h07.pdf" leads to "… 14h07 (2).pdf",
    // then (3), and so on.
    for (int n = 2; QFile::exists(name); ++n)
        name = base.chopped(4) + QStringLiteral(" (%1).pdf").arg(n);
    // The name has no folder, so it is written to and reported from the working folder.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());

    // The temporary file is rewound to be copied whole. QSaveFile writes the copy aside and only
    // commit puts it in place.
    doc->file.seek(0);
    QSaveFile kept(name);
    if (kept.open(QIODevice::WriteOnly) && kept.write(doc->file.readAll()) >= 0
        && kept.commit())
        return why + QStringLiteral(" Le document a été enregistré dans le fichier %1, dans le "
                                    "dossier %2.")
                         .arg(quoted(name), quoted(folder));
    // When the copy also fails, both reasons are given and the teacher is told the document is
    // lost.
    return why + QStringLiteral(" Le document n'a pas pu être enregistré non plus dans le "
                                "dossier %1 (%2) : il n'a pas été imprimé.")
                     .arg(quoted(folder), kept.errorString());
}
