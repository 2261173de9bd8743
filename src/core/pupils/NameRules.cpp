// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NameRules.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <QFile>
#include <algorithm>

namespace NameRules {
namespace {

// The longest file name a file system commonly takes is 255 bytes, counted
// as the file system stores them: an accented letter takes two. List file
// names keep 7 bytes spare, as when their temporary file was named after
// them: the names accepted then are the names accepted now.
constexpr qsizetype kMaxFileName = 255;
constexpr qsizetype kTemporarySuffix = 7;

QString commonProblem(const QString &name, const QString &what, const QString &fileName,
                      qsizetype maxBytes)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return QStringLiteral("Le nom %1 ne peut pas contenir le caractère « %2 », car il sert "
                                  "à nommer un fichier.")
                .arg(what, c);
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Le nom %1 ne peut pas contenir de caractère de contrôle.").arg(what);
    }
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Le nom %1 ne peut pas être « %2 ».").arg(what, name);
    if (name.endsWith(u'.'))
        return QStringLiteral("Le nom %1 ne peut pas se terminer par un point.").arg(what);
    if (QFile::encodeName(fileName).size() > maxBytes)
        return QStringLiteral("Le nom %1 est trop long pour servir de nom de fichier.").arg(what);
    const QString bad = TextFile::firstUnencodableCharacter(name);
    if (!bad.isNull())
        return QStringLiteral("Le nom %1 contient le caractère « %2 », que le logiciel ne sait pas "
                              "enregistrer.")
            .arg(what, bad);
    return QString();
}

} // namespace

QString classNameProblem(const QString &name)
{
    return commonProblem(name, QStringLiteral("de la classe"), DataFiles::pupilListFile(name).value_or(name),
                         kMaxFileName - kTemporarySuffix);
}

QString pupilNameProblem(const QString &name)
{
    // Results files only grow by appending: no temporary file.
    const QString problem = commonProblem(name, QStringLiteral("de l'élève"),
                                          DataFiles::resultsFile(name).value_or(name),
                                          kMaxFileName);
    if (!problem.isEmpty())
        return problem;
    if (DataFiles::isProgramFile(name + QStringLiteral(".txt")))
        return QStringLiteral("Le nom « %1 » est réservé aux fichiers du logiciel ; choisissez un "
                              "autre nom.")
            .arg(name);
    return QString();
}

std::optional<QString> nearestEncodable(const QString &name)
{
    if (TextFile::encodable(name))
        return std::nullopt;
    QString nearest;
    for (const char32_t c : name.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (TextFile::encodable(character)) {
            nearest += character;
            continue;
        }
        // "ğ" is "g" and a breve: the letter alone is kept.
        const QString parts = character.normalized(QString::NormalizationForm_D);
        const QChar base = parts.isEmpty() ? QChar() : parts.at(0);
        const bool marksOnly = std::all_of(parts.cbegin() + 1, parts.cend(), [](QChar m) {
            return m.category() == QChar::Mark_NonSpacing;
        });
        if (parts.size() < 2 || !marksOnly || !base.isLetter() || !TextFile::encodable(base))
            return std::nullopt;
        nearest += base;
    }
    return nearest;
}

} // namespace NameRules
