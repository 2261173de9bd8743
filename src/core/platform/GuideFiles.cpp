// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/GuideFiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace GuideFiles {

QString installed(const QString &programFolder)
{
    // CLIGNOMOT_DOCS_FROM_BINDIR: the documents' folder as seen from bin/.
    const QDir docs(QDir::cleanPath(programFolder + u'/' + QStringLiteral(CLIGNOMOT_DOCS_FROM_BINDIR)));
    // The web page is looked for before the Markdown text, and only a regular file counts, so a
    // folder named guide.html is passed over.
    for (const QString &name : {QStringLiteral("guide.html"), QStringLiteral("guide.md")})
        if (QFileInfo(docs.filePath(name)).isFile())
            return QDir::toNativeSeparators(docs.filePath(name));
    return QString();
}

QString installed()
{
    return installed(QCoreApplication::applicationDirPath());
}

} // namespace GuideFiles
