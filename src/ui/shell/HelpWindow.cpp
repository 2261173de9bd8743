// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/HelpWindow.h"
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Which section speaks of which window, by the window's name or the start
// of it (the ten exercise screens share one section).
struct Page
{
    // A prefix of the objectName, so "frmNiv" also matches names that go on after it.
    const char *window;
    // Must equal a heading's text exactly, or showSectionFor falls back to the top of the text.
    const char *heading;
};
// Searched in order and the first prefix that matches wins, so a new entry whose name begins with
// an existing one must come before it.
const Page kGuidePages[] = {
    {"frmNiv", "Les dix exercices"},
    {"frmBravo", "Les dix exercices"},
    {"frmFin", "Les dix exercices"},
    {"frmMotDePasse", "Le mot de passe de l'enseignant"},
    {"frmModif", "Le mot de passe de l'enseignant"},
    {"frmChange", "Écrire une bonne liste de mots"},
    {"frmProgrèsElève", "Suivre les progrès"},
    {"frmTableauClasse", "Suivre les progrès"},
    {"frmMotsÀRetravailler", "Les mots à retravailler"},
    {"frmDuréeAffichage", "Des durées pour une classe ou un élève"},
    {"frmAidesLecture", "Des aides à la lecture pour un élève"},
    {"frmLeçon", "La leçon au tableau"},
    {"frmGérerListes", "Gérer les listes de classes et d'élèves"},
    {"frmLectRésultElèves", "Imprimer les résultats"},
    {"frmLecRésElCh", "Imprimer les résultats"},
    {"frmEntréeChoix", "Où sont les données ?"},
    {"frmDébut", "Qu'est-ce que Clignomot ?"},
};
// A window missing from this table gets no heading, and the pupils' help then opens at its top.
const Page kPupilPages[] = {
    {"frmNiv", "Jouer"},
    {"frmBravo", "Jouer"},
    {"frmFin", "Jouer"},
    {"frmProgrèsElève", "Suivre les progrès"},
    {"frmEntréeChoix", "Choisir ton nom"},
    {"frmDébut", "Choisir ton nom"},
};

// The room the pictures leave between the text and the view's edges.
constexpr int kPictureMargin = 24;
} // namespace

// m_reader is set here and set again by setReader at the end, once the view exists.
HelpWindow::HelpWindow(Reader reader, QWidget *parent)
    : QWidget(parent, Qt::Window), m_reader(reader)
{
    setObjectName(QStringLiteral("frmAide"));
    resize(760, 640);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("txtAide"));
    // Web links open in the system browser instead of replacing the help text.
    m_text->setOpenExternalLinks(true);

    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("cmdFermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The filter sits on the viewport, because that is the widget whose width the pictures must
    // follow.
    m_text->viewport()->installEventFilter(this);
    // The new browser has no source yet, so this call always loads a text.
    setReader(reader);
}

void HelpWindow::setReader(Reader reader)
{
    // A teacher gets guide.md and anyone else gets aide-eleve.md, both from the Qt resources.
    const bool teacher = reader == Reader::Teacher;
    const QUrl source(teacher ? QStringLiteral("qrc:/aide/guide.md") : QStringLiteral("qrc:/aide/aide-eleve.md"));
    m_reader = reader;
    // m_reader is updated before this test, so setting the same reader again keeps the text and
    // its scroll position.
    if (m_text->source() == source)
        return;
    setWindowTitle(teacher ? QStringLiteral("Guide de l'enseignant") : QStringLiteral("Aide de Clignomot"));
    m_text->setAccessibleName(teacher ? QStringLiteral("Guide de l'enseignant")
                                      : QStringLiteral("Aide de Clignomot"));
    // The resource is parsed as Markdown and not as HTML.
    m_text->setSource(source, QTextDocument::MarkdownResource);
    // A newly loaded document shows its pictures at their natural width, so they are fitted again.
    fitPictures();
}

// Static, so it can be used without a window. An empty string means that no entry's prefix starts
// windowName.
QString HelpWindow::sectionFor(const QString &windowName, Reader reader)
{
    const auto find = [&windowName](const auto &pages) {
        for (const Page &page : pages)
            if (windowName.startsWith(QString::fromUtf8(page.window)))
                return QString::fromUtf8(page.heading);
        return QString();
    };
    return reader == Reader::Teacher ? find(kGuidePages) : find(kPupilPages);
}

// Searches the blocks for the first heading whose text equals the section name. When there is
// none, the target stays the first block of the document.
void HelpWindow::showSectionFor(const QString &windowName)
{
    const QString heading = sectionFor(windowName, m_reader);
    QTextBlock target = m_text->document()->begin();
    if (!heading.isEmpty())
        for (QTextBlock block = target; block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
                target = block;
                break;
            }
    // Moving the cursor from the end brings its block to the top of the view.
    m_text->moveCursor(QTextCursor::End);
    m_text->ensureCursorVisible();
    m_text->setTextCursor(QTextCursor(target));
    // The second call scrolls up only until the target block shows, which puts it at the top of
    // the view.
    m_text->ensureCursorVisible();
}

// Walks back from the cursor's block to the nearest heading. Text before the first heading gives
// an empty string.
QString HelpWindow::currentSection() const
{
    for (QTextBlock block = m_text->textCursor().block(); block.isValid(); block = block.previous())
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    return {};
}

// Falls back to the primary screen when over is null or has no screen, and does nothing when there
// is no screen at all.
void HelpWindow::placeOver(QWidget *over)
{
    QScreen *screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Room to read on a board, never wider than a line is easy to follow,
    // and the whole window on a small screen.
    const int width = std::min(area.width() - 40, std::max(760, area.width() * 11 / 20));
    const int height = std::min(area.height() - 60, std::max(640, area.height() * 17 / 20));
    // On a 1920×1080 area: width = min(1880, max(760, 1056)) = 1056 and height = min(1020,
    // max(640, 918)) = 918. On an 800-wide area the 760 minimum meets the 40-pixel margin and
    // gives 760.
    resize(width, height);
    const QPoint centre = over ? over->frameGeometry().center() : area.center();
    QRect placed(QPoint(), QSize(width, height));
    placed.moveCenter(centre);
    // area.right() + 1 − width is the last left edge that still keeps the whole window on the
    // screen. The same holds for the top edge below.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - width));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - height));
    move(placed.topLeft());
}

// Only watches for resizes and never swallows an event, so the view still gets every one.
bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::Resize)
        fitPictures();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::fitPictures()
{
    QTextDocument *document = m_text->document();
    // At least 80 pixels, so a very narrow view still shows something of each picture.
    const int room = std::max(80, m_text->viewport()->width() - kPictureMargin);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            // Uses the document's cached copy of the picture, with the name resolved against the
            // help's URL. When nothing is cached it loads the file straight from the resources:
            // qrc:/aide/x.png becomes ":/aide/x.png".
            const QVariant resource = document->resource(QTextDocument::ImageResource,
                                                         m_text->source().resolved(QUrl(picture.name())));
            const QImage image = resource.value<QImage>().isNull()
                                     ? QImage(QLatin1Char(':') + m_text->source().resolved(QUrl(picture.name())).path())
                                     : resource.value<QImage>();
            if (image.isNull())
                continue;
            // A picture is only ever made narrower, never wider than its own pixels.
            const double width = std::min<double>(image.width(), room);
            // A picture already at this width is left as it is, so a resize that does not change
            // the room edits nothing.
            if (qFuzzyCompare(picture.width(), width))
                continue;
            picture.setWidth(width);
            // The height keeps the picture's proportions: a 1600×900 picture in a 776-pixel room
            // becomes 776×436.5.
            picture.setHeight(width * image.height() / image.width());
            // The cursor selects exactly this picture's fragment and gives it the new format. Only
            // the format changes, not the text.
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}
