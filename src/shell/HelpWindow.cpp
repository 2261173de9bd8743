// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Which section of the guide speaks of which window, by the window's name or
// the start of it (the ten exercise screens share one section).
struct Page
{
    // Matched as a prefix of the objectName, so "frmNiv" covers every window whose name starts
    // with it.
    const char *window;
    // Compared exactly with the text of the guide's heading blocks.
    const char *heading;
};
// Entries are tried in order and the first matching prefix wins, so a name that starts with
// another entry's name must come before it.
const Page kPages[] = {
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
    {"frmGérerListes", "Gérer les listes de classes et d'élèves"},
    {"frmLectRésultElèves", "Imprimer les résultats"},
    {"frmLecRésElCh", "Imprimer les résultats"},
    {"frmEntréeChoix", "Où sont les données ?"},
    {"frmDébut", "Qu'est-ce que Clignomot ?"},
};
} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAide"));
    setWindowTitle(QStringLiteral("Aide de Clignomot"));
    resize(760, 640);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("txtAide"));
    m_text->setAccessibleName(QStringLiteral("Guide de l'enseignant"));
    m_text->setOpenExternalLinks(true);
    // The guide is loaded as Markdown from the Qt resources, so its headings become blocks that
    // carry a heading level.
    m_text->setSource(QUrl(QStringLiteral("qrc:/aide/guide.md")), QTextDocument::MarkdownResource);

    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("cmdFermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(close, 0, Qt::AlignRight);
}

// For example "frmNiv3" gives "Les dix exercices"; a name that matches no entry gives an empty
// string.
QString HelpWindow::sectionFor(const QString &windowName)
{
    for (const Page &page : kPages)
        if (windowName.startsWith(QString::fromUtf8(page.window)))
            return QString::fromUtf8(page.heading);
    return {};
}

void HelpWindow::showSectionFor(const QString &windowName)
{
    const QString heading = sectionFor(windowName);
    // The first block of the document is the target whenever no heading matches or the name has no
    // section.
    QTextBlock target = m_text->document()->begin();
    if (!heading.isEmpty())
        for (QTextBlock block = target; block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
                target = block;
                break;
            }
    // Moving the cursor from the end brings its block to the top of the view.
    m_text->moveCursor(QTextCursor::End);
    // Each move needs its own ensureCursorVisible so the view really reaches the end before the
    // cursor goes back up.
    m_text->ensureCursorVisible();
    m_text->setTextCursor(QTextCursor(target));
    m_text->ensureCursorVisible();
}

QString HelpWindow::currentSection() const
{
    // Walks back from the cursor's block to the nearest heading; text before the first heading
    // gives an empty string.
    for (QTextBlock block = m_text->textCursor().block(); block.isValid(); block = block.previous())
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    return {};
}
