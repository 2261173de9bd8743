// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/QtFrench.h"
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace {
// Contexts of Qt 6 and the context under which the translation holds their
// texts.
struct Moved
{
    const char *context;
    const char *translatedUnder;
};
// Each entry pairs the context Qt 6 asks under with the context the translation file keeps the
// text under. A context missing from this table gets no second lookup.
constexpr Moved kMoved[] = {
    {"QAbstractFileIconProvider", "QFileDialog"},
};
} // namespace

bool QtFrench::loadFromQt()
{
    // The French locale, the "qtbase" prefix and the "_" separator make QTranslator look for
    // qtbase_fr.qm and its more specific variants in Qt's translations folder.
    return m_qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool QtFrench::isEmpty() const
{
    return m_qt.isEmpty();
}

QString QtFrench::translate(const char *context, const char *sourceText,
                            const char *disambiguation, int n) const
{
    const QString found = m_qt.translate(context, sourceText, disambiguation, n);
    // A text found at once is returned as is. A null context also returns here, so that strcmp
    // below is never handed a null pointer.
    if (!found.isEmpty() || !context)
        return found;
    // Only a miss under a listed context is looked up a second time, under the context the table
    // pairs it with.
    for (const Moved &moved : kMoved)
        if (std::strcmp(context, moved.context) == 0)
            return m_qt.translate(moved.translatedUnder, sourceText, disambiguation, n);
    return found;
}
