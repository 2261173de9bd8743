// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NameLists.h"
#include "data/NameRules.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace NameLists {
namespace {

QCollator frenchCollator(Qt::CaseSensitivity cs)
{
    QCollator c(QLocale(QLocale::French, QLocale::France));
    c.setCaseSensitivity(cs);
    return c;
}

int collate(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    static const QCollator insensitive = frenchCollator(Qt::CaseInsensitive);
    static const QCollator sensitive = frenchCollator(Qt::CaseSensitive);
    return (cs == Qt::CaseSensitive ? sensitive : insensitive).compare(a, b);
}

} // namespace

QString classListFile()
{
    return QStringLiteral("CLASSES.txt");
}

std::optional<QString> pupilListFile(const QString &className)
{
    if (!NameRules::staysInFolder(className))
        return std::nullopt;
    return QStringLiteral("ELEVES") + className + QStringLiteral(".txt");
}

QStringList ChargerClasses()
{
    return TextFile::readLines(classListFile());
}

QStringList ChargerEleves(const QString &className)
{
    const auto file = pupilListFile(className);
    return file ? TextFile::readLines(*file) : QStringList();
}

TextFile::WriteStatus EnregistrerClasses(const QStringList &classes)
{
    return TextFile::rewrite(classListFile(), classes);
}

TextFile::WriteStatus EnregistrerEleves(const QString &className, const QStringList &pupils)
{
    // A class name that cannot name a file (read from an old DEFAUT.txt, say)
    // never gets a list written: it could point outside the working folder.
    const auto file = pupilListFile(className);
    if (!file || !NameRules::classNameProblem(className).isEmpty())
        return TextFile::WriteStatus::Failed;
    return TextFile::rewrite(*file, pupils);
}

QString otherClassListing(const QString &pupil, const QString &className)
{
    const QStringList classes = ChargerClasses();
    for (const QString &other : classes) {
        // A class name that cannot name a list (from an old file) has none.
        if (other == className || !NameRules::classNameProblem(other).isEmpty())
            continue;
        if (ChargerEleves(other).contains(pupil))
            return other;
    }
    return QString();
}

bool lessThan(const QString &a, const QString &b)
{
    if (const int c = collate(a, b, Qt::CaseInsensitive))
        return c < 0;
    if (const int c = collate(a, b, Qt::CaseSensitive))
        return c < 0;
    return a < b;
}

qsizetype insertPosition(const QStringList &sorted, const QString &entry)
{
    return std::upper_bound(sorted.cbegin(), sorted.cend(), entry, lessThan) - sorted.cbegin();
}

QStringList sorted(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), lessThan);
    return names;
}

} // namespace NameLists
