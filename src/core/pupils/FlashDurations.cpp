// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/FlashDurations.h"
#include "core/pupils/NameRules.h"
#include "core/store/TextFile.h"
#include "core/store/DataFiles.h"

namespace FlashDurations {

namespace {
// Keywords of the file, matched without regard to case when read and written in this form.
const QString kClass = QStringLiteral("classe");
const QString kPupil = QStringLiteral("élève");
const QString kStandard = QStringLiteral("habituelles");
const QString kUntimed = QStringLiteral("sans limite");
constexpr QChar kTab = u'\t';

// The field is trimmed and then read as an integer. Text that is not a number gives nothing, so
// the line is kept among the others.
std::optional<int> duration(const QString &field)
{
    bool ok = false;
    const int ms = field.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A hand-edited value out of range becomes the nearest one the screen
    // offers (the dialog refuses one typed out of range).
    return std::clamp(ms, MinMs, MaxMs);
}

// Three fields ending in "habituelles" give Standard, and three ending in "sans limite" give
// Untimed. Four fields whose last two are numbers give Fixed, for example "classe, CP, 1500,
// 1200". Anything else, such as three fields ending in a number, or five fields, gives nothing.
std::optional<Setting> parseSetting(const QStringList &fields)
{
    if (fields.size() == 3 && fields.at(2).trimmed().compare(kStandard, Qt::CaseInsensitive) == 0)
        return Setting();
    if (fields.size() == 3 && fields.at(2).trimmed().compare(kUntimed, Qt::CaseInsensitive) == 0)
        return Setting::untimed();
    if (fields.size() == 4) {
        const auto rapide = duration(fields.at(2));
        const auto tresRapide = duration(fields.at(3));
        if (rapide && tresRapide)
            return Setting::fixed(*rapide, *tresRapide);
    }
    return std::nullopt;
}

// Only the fields after the name are built here; the caller puts the kind and the name in front.
QString settingFields(const Setting &setting)
{
    switch (setting.kind) {
    case Setting::Kind::Standard:
        return kStandard;
    case Setting::Kind::Untimed:
        return kUntimed;
    case Setting::Kind::Fixed:
        break;
    }
    // Fixed writes its two durations joined by a tab, so the line splits back into four fields.
    return QString::number(setting.rapideMs) + kTab + QString::number(setting.tresRapideMs);
}
} // namespace

// The durations count only for Fixed. Two Standard settings with different leftover rapideMs
// values compare equal.
bool Setting::operator==(const Setting &other) const
{
    return kind == other.kind
           && (kind != Kind::Fixed
               || (rapideMs == other.rapideMs && tresRapideMs == other.tresRapideMs));
}

Table Table::parse(const QStringList &lines)
{
    Table table;
    for (const QString &line : lines) {
        // Blank lines are dropped rather than kept among the others, so a rewrite of the file
        // loses them.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(kTab);
        // split() returns at least one field, so at(0) always exists even on a line without a tab.
        const QString kind = fields.at(0).trimmed();
        const bool isClass = kind.compare(kClass, Qt::CaseInsensitive) == 0;
        const bool isPupil = kind.compare(kPupil, Qt::CaseInsensitive) == 0;
        const auto setting = parseSetting(fields);
        // fields.at(1) is reached only once a setting has parsed, which needs three or four
        // fields. A line with an unknown kind, a bad setting or an empty name is kept word for
        // word.
        if ((!isClass && !isPupil) || !setting || fields.at(1).isEmpty()) {
            // Kept lines keep their order among themselves but are written after the understood
            // ones.
            table.m_others.append(line);
            continue;
        }
        // The last line of a name is the one in force, as set() leaves one.
        table.set(isClass ? Scope::Class : Scope::Pupil, fields.at(1), *setting);
    }
    return table;
}

QStringList Table::lines() const
{
    QStringList out;
    for (const auto &entry : entries())
        out.append((entry.scope == Scope::Class ? kClass : kPupil) + kTab + entry.name + kTab
                   + settingFields(entry.setting));
    // Understood entries come first, in the order entries() gives, and the kept lines follow, so a
    // hand-edited file may come back reordered.
    return out + m_others;
}

QString fileName()
{
    // The name comes from DataFiles as Latin-1 bytes.
    return QString::fromLatin1(DataFiles::durationsFileName());
}

Table read()
{
    return ScopedSettingsFile::read<Table>(fileName());
}

LockedEdits::Outcome change(Scope scope, const QString &name, const std::optional<Setting> &setting)
{
    // A nullopt setting is passed on as is to ScopedSettingsFile::change with this Table type.
    return ScopedSettingsFile::change<Table>(fileName(), scope, name, setting);
}

QString describe(const Setting &setting)
{
    switch (setting.kind) {
    case Setting::Kind::Standard:
        return QStringLiteral("durées habituelles");
    case Setting::Kind::Untimed:
        return QStringLiteral("sans limite de temps");
    case Setting::Kind::Fixed:
        break;
    }
    // Fixed with 1500 and 1200 gives "1500 ms et 1200 ms".
    return QStringLiteral("%1 ms et %2 ms").arg(setting.rapideMs).arg(setting.tresRapideMs);
}

} // namespace FlashDurations
