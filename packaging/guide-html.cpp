// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the teacher's guide (Markdown) as a web page: clignomot_guide_html
// guide.md guide.html. The pictures keep their names, beside the page.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: clignomot_guide_html guide.md guide.html\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)), qPrintable(in.errorString()));
        return 1;
    }
    QTextDocument guide;
    // A browser's reading size, not the toolkit's small default.
    guide.setDefaultFont(QFont(QStringLiteral("sans-serif"), 12));
    guide.setMarkdown(QString::fromUtf8(in.readAll()));
    guide.setMetaInformation(QTextDocument::DocumentTitle,
                             QStringLiteral("Clignomot : guide de l'enseignant"));
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(guide.toHtml().toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(2)), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
