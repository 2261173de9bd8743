// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DataFiles.h"
#include <QRegularExpression>

namespace DataFiles {

bool staysInFolder(const QString &name)
{
    // The name "." or "..", an empty name, a slash, a backslash or a NUL anywhere all give false.
    // So a name like "../x" or "a/b" can never become a path.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}

bool isProgramFile(const QString &fileName)
{
    // The pattern is anchored at both ends and ignores case. For example, "eleves cm1.txt" and
    // "defaut-poste3.txt" match, but "Fichier11.txt" does not, since only 1 to 10 are word lists.
    // "DUREES.txt" and the journal files are matched here rather than by name below.
    static const QRegularExpression own(
        QStringLiteral("^(CLASSES\\.txt|DUREES\\.txt|DEFAUT(-.*)?\\.txt|Fichier([1-9]|10)\\.txt|ELEVES.*\\.txt|CHANGEMENT(-\\d+)?\\.jnl)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // These four names are compared whole and without regard to case.
    return own.match(fileName).hasMatch()
           || fileName.compare(QLatin1String(settingsFileName()), Qt::CaseInsensitive) == 0
           || fileName.compare(QLatin1String(readingAidsFileName()), Qt::CaseInsensitive) == 0
           || fileName.compare(QLatin1String(syllablesFileName()), Qt::CaseInsensitive) == 0
           || fileName.compare(QLatin1String(renamesFileName()), Qt::CaseInsensitive) == 0;
}

QString stagedFile(int n)
{
    return QStringLiteral("CHANGEMENT-%1.jnl").arg(n);
}

std::optional<QString> pupilListFile(const QString &className)
{
    if (!staysInFolder(className))
        return std::nullopt;
    // Since staysInFolder() has passed, the result has no separator, so it names a file in the
    // data folder itself.
    return QStringLiteral("ELEVES") + className + QStringLiteral(".txt");
}

std::optional<QString> resultsFile(const QString &pupil)
{
    if (!staysInFolder(pupil))
        return std::nullopt;
    const QString name = pupil + QStringLiteral(".txt");
    // For example, a pupil named "CLASSES" or "Fichier3" would turn into a program file, so they
    // get nothing.
    if (isProgramFile(name))
        return std::nullopt;
    return name;
}

std::optional<QString> trialLogFile(const QString &pupil)
{
    const auto results = resultsFile(pupil);
    if (!results)
        return std::nullopt;
    // The trial log and frame log take the results file's name, so a pupil refused there is
    // refused here too.
    return trialLogFolder() + u'/' + *results;
}

std::optional<QString> frameLogFile(const QString &pupil)
{
    const auto results = resultsFile(pupil);
    if (!results)
        return std::nullopt;
    return trialLogFolder() + QStringLiteral("/Images/") + *results;
}

std::optional<QString> pupilOf(const QString &file)
{
    QStringView name(file);
    // The Images folder is tried first because it also starts with the "Essais/" prefix. Taken the
    // other way, "Essais/Images/Léa.txt" would leave "Images/Léa.txt", whose slash resolveFile()
    // refuses.
    for (const QString &folder :
         {trialLogFolder() + QStringLiteral("/Images/"), trialLogFolder() + u'/'}) {
        if (name.startsWith(folder)) {
            name = name.mid(folder.size());
            break;
        }
    }
    if (!name.endsWith(QLatin1String(".txt")))
        return std::nullopt;
    const QString pupil = name.chopped(4).toString();
    // The name must make the same results file when turned back. So "Essais/CLASSES.txt" and
    // "a/b.txt" both give nothing.
    if (resultsFile(pupil) != pupil + QStringLiteral(".txt"))
        return std::nullopt;
    return pupil;
}

} // namespace DataFiles
