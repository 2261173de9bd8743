/*
 * Checks the class and pupil names that become parts of file names, returning a French sentence
 * that says why a name is refused, or an empty text when it can be used. commonProblem holds the
 * rules both kinds of name share and returns at the first problem it finds; classNameProblem and
 * pupilNameProblem only add the noun that goes into the message. A pupil name is also refused when
 * "<name>.txt" would be one of the files that isProgramFile recognizes.
 */
#include "NameRules.h"
#include "TextFile.h"
#include <QRegularExpression>

namespace NameRules {
namespace {

// The longest name a file system commonly takes is 255 bytes; the prefix
// "ELEVES" and the suffix ".txt" take 10 of them.
constexpr int kMaxName = 245;

QString commonProblem(const QString &name, const QString &what)
{
    // The characters are checked in the order of the name, and the first forbidden or control
    // character found is the one the message names.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return QStringLiteral("Le nom %1 ne peut pas contenir le caractère « %2 », car il sert "
                                  "à nommer un fichier.")
                .arg(what, c);
        // Below 0x20 takes in NUL, tab and line ends; 0x7F is DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("Le nom %1 ne peut pas contenir de caractère de contrôle.").arg(what);
    }
    // These whole-name checks run only after every character has passed.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Le nom %1 ne peut pas être « %2 ».").arg(what, name);
    if (name.endsWith(u'.'))
        return QStringLiteral("Le nom %1 ne peut pas se terminer par un point.").arg(what);
    // The size counts UTF-16 code units, so 246 characters are refused.
    if (name.size() > kMaxName)
        return QStringLiteral("Le nom %1 est trop long : %2 caractères au plus.").arg(what).arg(kMaxName);
    // A null QChar means Windows-1252 can encode every character of the name.
    const QChar bad = TextFile::firstUnencodable(name);
    if (!bad.isNull())
        return QStringLiteral("Le nom %1 contient le caractère « %2 », que le logiciel ne sait pas "
                              "enregistrer.")
            .arg(what, bad);
    return QString();
}

} // namespace

QString classNameProblem(const QString &name)
{
    return commonProblem(name, QStringLiteral("de la classe"));
}

QString pupilNameProblem(const QString &name)
{
    const QString problem = commonProblem(name, QStringLiteral("de l'élève"));
    if (!problem.isEmpty())
        return problem;
    // "CLASSES" gives "CLASSES.txt", and "eleves3A" gives "eleves3A.txt", which matches
    // "ELEVES.*\.txt" when case is ignored. Both names are refused.
    if (isProgramFile(name + QStringLiteral(".txt")))
        return QStringLiteral("Le nom « %1 » est réservé aux fichiers du logiciel ; choisissez un "
                              "autre nom.")
            .arg(name);
    return QString();
}

bool isProgramFile(const QString &fileName)
{
    // The pattern is anchored at both ends and ignores case. It matches "Fichier1.txt" through
    // "Fichier10.txt", and its ".*" also spans line ends.
    static const QRegularExpression own(
        QStringLiteral("^(CLASSES\\.txt|DEFAUT\\.txt|Fichier([1-9]|10)\\.txt|ELEVES.*\\.txt)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The settings file name is compared without regard to case as well.
    return own.match(fileName).hasMatch()
           || fileName.compare(QLatin1String(settingsFileName()), Qt::CaseInsensitive) == 0;
}

} // namespace NameRules
