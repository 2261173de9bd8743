// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NameLists.h"
#include "data/NameRules.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace NameLists {
namespace {

// A collator for French as used in France, with the case rule the caller asks for.
QCollator frenchCollator(Qt::CaseSensitivity cs)
{
    QCollator c(QLocale(QLocale::French, QLocale::France));
    c.setCaseSensitivity(cs);
    return c;
}

int collate(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    // Both collators are built once, on the first call, and then reused. compare gives a negative,
    // zero or positive number, as strcmp does.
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
    // A name such as ".." or "a/b" gets no file name, so nothing is ever read or written through
    // it.
    if (!NameRules::staysInFolder(className))
        return std::nullopt;
    // The class name goes in unchanged: "CM1" gives "ELEVESCM1.txt" and "CM1 " gives "ELEVESCM1
    // .txt".
    return QStringLiteral("ELEVES") + className + QStringLiteral(".txt");
}

TextFile::Lines classList()
{
    return TextFile::read(classListFile());
}

TextFile::Lines pupilList(const QString &className)
{
    const auto file = pupilListFile(className);
    // With no usable file name the result holds no lines and is marked missing, which makes it an
    // empty list for the callers.
    if (!file) {
        TextFile::Lines none;
        none.missing = true;
        return none;
    }
    return TextFile::read(*file);
}

QStringList ChargerClasses()
{
    return classList().lines;
}

QStringList ChargerEleves(const QString &className)
{
    return pupilList(className).lines;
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
    // staysInFolder alone lets through names that classNameProblem refuses, such as one holding
    // ':' or '*', one ending in a dot, one that is too long or one that cannot be encoded. Both
    // checks must pass before a list is written.
    if (!file || !NameRules::classNameProblem(className).isEmpty())
        return TextFile::WriteStatus::Failed;
    return TextFile::rewrite(*file, pupils);
}

LockedEdits::Outcome ajouterClasses(const QStringList &added, QStringList *now)
{
    return LockedEdits::addNames(classListFile(), added, now);
}

LockedEdits::Outcome ajouterEleves(const QString &className, const QStringList &added,
                                   QStringList *now)
{
    const auto file = pupilListFile(className);
    // A default Outcome has status Failed, so a refused class name reports Failed and nothing is
    // written.
    if (!file || !NameRules::classNameProblem(className).isEmpty())
        return LockedEdits::Outcome{};
    return LockedEdits::addNames(*file, added, now);
}

std::optional<Listing> otherClassListing(const QString &pupil, const QString &className)
{
    // On a folder that does not tell case apart, "cm1" and "CM1" are one
    // pupil list.
    return firstListing(pupil, ChargerClasses(), [&](const Listing &listing) {
        // Listings in the class being edited are skipped, and sameName decides whether two class
        // names are one class.
        return LockedEdits::sameName(listing.className, className);
    });
}

std::optional<Listing> firstListing(const QString &pupil, const QStringList &classes,
                                    const std::function<bool(const Listing &)> &skip)
{
    for (const QString &className : classes) {
        // A class name that cannot name a list (from an old file) has none.
        if (!NameRules::classNameProblem(className).isEmpty())
            continue;
        const QStringList pupils = ChargerEleves(className);
        for (const QString &listed : pupils) {
            const Listing listing{className, listed};
            // The comparison ignores case, so typing "paul" finds "Paul", and the listing carries
            // the form the list holds. The search follows the order of the classes, then the order
            // of the lines in each file.
            if (listed.compare(pupil, Qt::CaseInsensitive) == 0 && !skip(listing))
                return listing;
        }
    }
    return std::nullopt;
}

bool lessThan(const QString &a, const QString &b)
{
    // The order is decided in three steps. First comes French collation without regard to case;
    // when that ties, as "paul" and "Paul" do, case-sensitive collation decides.
    if (const int c = collate(a, b, Qt::CaseInsensitive))
        return c < 0;
    if (const int c = collate(a, b, Qt::CaseSensitive))
        return c < 0;
    // Only strings that both collations call equal get here; comparing their UTF-16 code units
    // then makes distinct strings differ, so the resulting order does not depend on the order of
    // the input.
    return a < b;
}

qsizetype insertPosition(const QStringList &sorted, const QString &entry)
{
    // upper_bound gives the first entry greater than `entry`, and `sorted` must already be in
    // lessThan order. Inserting "Marc" into ["Anne", "Paul", "Zoé"] gives 1.
    return std::upper_bound(sorted.cbegin(), sorted.cend(), entry, lessThan) - sorted.cbegin();
}

QStringList sorted(QStringList names)
{
    // lessThan only ties strings that are identical, so stability matters only for exact duplicate
    // lines.
    std::stable_sort(names.begin(), names.end(), lessThan);
    return names;
}

} // namespace NameLists
