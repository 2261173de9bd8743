// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/CharacterNames.h"
#include "core/store/TextFile.h"
#include <QStringList>

namespace CharacterNames {
namespace {

// What nameOf gives back: `noun` is the form describe() puts in a sentence, `bare` is what shown()
// puts between brackets, and `drawn` decides both whether describe() quotes the character and
// whether shown() keeps it as it is.
struct Name
{
    QString noun;   // with its article, for a sentence
    QString bare;   // without it, for the brackets of shown()
    bool drawn;     // the usual fonts draw it: it may be quoted
};

struct Space
{
    char32_t code;
    const char *name;
};
// Looked up only for the three separator categories. A separator whose code is not listed here
// gets the general name "une espace spéciale".
constexpr Space kSpaces[] = {
    {0x202F, "espace fine insécable"}, {0x2009, "espace fine"},
    {0x200A, "espace ultrafine"},      {0x2002, "espace demi-cadratin"},
    {0x2003, "espace cadratin"},       {0x2007, "espace de chiffre"},
    {0x3000, "espace idéographique"},
};

// Checked before the Unicode category, so a code in these ranges is always called an émoji. For
// example, U+2600 falls in the second range and gets "un émoji", where the script test further
// down would have called it "le signe".
bool isEmoji(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF)
           || (c >= 0x2B00 && c <= 0x2BFF);
}

Name nameOf(char32_t c)
{
    if (isEmoji(c))
        return {QStringLiteral("un émoji"), QStringLiteral("émoji"), false};
    // Spaces, invisible characters and unassigned codes are named by their category alone,
    // whatever their script. Every other category falls through to the script and letter tests
    // below.
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        for (const Space &space : kSpaces)
            if (space.code == c)
                return {QStringLiteral("une ") + QString::fromUtf8(space.name),
                        QString::fromUtf8(space.name), false};
        return {QStringLiteral("une espace spéciale"), QStringLiteral("espace spéciale"), false};
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return {QStringLiteral("un caractère invisible"), QStringLiteral("caractère invisible"),
                false};
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return {QStringLiteral("un caractère inconnu"), QStringLiteral("caractère inconnu"), false};
    default:
        break;
    }
    // Common counts as a usual script only for signs: a letter must itself be Latin, Greek or
    // Cyrillic to be quoted.
    const QChar::Script script = QChar::script(c);
    const bool usualScript = script == QChar::Script_Latin || script == QChar::Script_Greek
                             || script == QChar::Script_Cyrillic || script == QChar::Script_Common;
    // For example, U+01DD is a Latin letter, so it reads "la lettre « ǝ »". A letter of any other
    // script gets a name without the character itself.
    if (QChar::isLetter(c)) {
        if (script == QChar::Script_Latin || script == QChar::Script_Greek
            || script == QChar::Script_Cyrillic)
            return {QStringLiteral("la lettre"), QStringLiteral("lettre"), true};
        return {QStringLiteral("une lettre d'une autre écriture"),
                QStringLiteral("lettre d'une autre écriture"), false};
    }
    // Signs of the usual fonts' blocks: punctuation, arrows, mathematics.
    if (usualScript && c < 0x2E00)
        return {QStringLiteral("le signe"), QStringLiteral("signe"), true};
    // A sign outside the usual scripts, or at or above U+2E00, is named but not quoted.
    return {QStringLiteral("un signe"), QStringLiteral("signe"), false};
}

QString codePoint(char32_t c)
{
    // Pads to at least four hex digits and upper-cases the letters: 0x202F gives "U+202F", 0x41
    // gives "U+0041", and 0x1F600 keeps its five digits as "U+1F600".
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

char32_t codeOf(const QString &character)
{
    const QList<uint> codes = character.toUcs4();
    // Only the first code point counts; any others are ignored. An empty string gives 0.
    return codes.isEmpty() ? 0 : char32_t(codes.first());
}

} // namespace

QString describe(const QString &character)
{
    const char32_t c = codeOf(character);
    const Name name = nameOf(c);
    // Only a character the usual fonts draw is quoted between guillemets. Any other character is
    // given by its name and code point alone, since quoting it would show an empty square or
    // nothing.
    if (name.drawn)
        return QStringLiteral("%1 « %2 » (%3)").arg(name.noun, character, codePoint(c));
    return QStringLiteral("%1 (%2)").arg(name.noun, codePoint(c));
}

QString notKept(const QString &character)
{
    return describe(character) + QStringLiteral(", un caractère que la liste ne peut pas garder");
}

QString shown(const QString &text)
{
    QString out;
    bool afterEmoji = false;
    // A high surrogate followed by a low one is taken as one character, and `i` skips its second
    // unit. A surrogate without its partner is taken alone.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
                          && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        const char32_t c = codeOf(character);
        const Name name = nameOf(c);
        // The joiners and variation selectors of an emoji are part of it.
        const bool invisible = !name.drawn && name.bare == QStringLiteral("caractère invisible");
        // A character is kept as it is when the code page holds it or the fonts draw it. Otherwise
        // it becomes "[name]", unless it is an invisible character in an émoji run. For example,
        // U+1F468 U+200D U+1F469 gives "[émoji][émoji]": the joiner U+200D is Other_Format and
        // follows an émoji, so it is dropped.
        if (TextFile::encodable(character) || name.drawn)
            out += character;
        else if (!(afterEmoji && invisible))
            out += u'[' + name.bare + u']';
        // The émoji run goes on through any number of invisible characters; the first character of
        // any other kind ends it.
        afterEmoji = isEmoji(c) || (afterEmoji && invisible);
    }
    return out;
}

} // namespace CharacterNames
