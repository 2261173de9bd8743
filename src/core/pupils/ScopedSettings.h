// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/share/LockedEdits.h"
#include "core/store/TextFile.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <optional>

// Whom a teacher's setting is for: a whole class, or one pupil.
enum class SettingScope { Class, Pupil };

// Settings a teacher gives to a class or to one pupil: the flash durations,
// the reading aids. A pupil's own setting wins over the class's; a pupil is
// known by name alone, as their results file is. What a setting's file holds
// for an entry that this version does not understand stays with the entry.
template <class Setting>
class ScopedSettings
{
public:
    struct Entry
    {
        SettingScope scope;
        QString name;
        Setting setting;
        QStringList others;
    };

    std::optional<Setting> find(SettingScope scope, const QString &name) const
    {
        for (const Entry &entry : m_entries)
            if (entry.scope == scope && entry.name == name)
                return entry.setting;
        return std::nullopt;
    }

    // What a pupil of that class gets: their own, else the class's, else the
    // default setting.
    Setting inForce(const QString &className, const QString &pupilName) const
    {
        if (!pupilName.isEmpty())
            if (const auto own = find(SettingScope::Pupil, pupilName))
                return *own;
        if (!className.isEmpty())
            if (const auto ofClass = find(SettingScope::Class, className))
                return *ofClass;
        return Setting();
    }

    // Nothing removes the entry: a class goes back to the default, a pupil
    // to the class's setting. A class set to the default keeps no entry
    // either, unless it holds what a later version wrote there, which a
    // file promises to keep. The last entry of a name is the one in force;
    // what an earlier one held that this version does not understand stays
    // with it.
    void set(SettingScope scope, const QString &name, const std::optional<Setting> &setting,
             const QStringList &others = {})
    {
        const auto at = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
            return entry.scope == scope && entry.name == name;
        });
        QStringList kept = at != m_entries.end() ? at->others : QStringList();
        const qsizetype earlier = kept.size();
        for (const QString &line : others)
            if (!kept.first(earlier).contains(line))
                kept.append(line);
        const bool isClass = scope == SettingScope::Class;
        const std::optional<Setting> value =
            setting || !isClass || kept.isEmpty() ? setting : std::optional(Setting());
        const bool keep = value && !(isClass && *value == Setting() && kept.isEmpty());
        if (!keep) {
            if (at != m_entries.end())
                m_entries.erase(at);
            return;
        }
        if (at != m_entries.end()) {
            at->setting = *value;
            at->others = kept;
        } else {
            m_entries.append(Entry{scope, name, *value, kept});
        }
    }

    // The entry of a class or pupil now renamed follows the name; true when
    // there was one.
    bool rename(SettingScope scope, const QString &from, const QString &to)
    {
        bool renamed = false;
        for (Entry &entry : m_entries)
            if (entry.scope == scope && entry.name == from) {
                entry.name = to;
                renamed = true;
            }
        return renamed;
    }

    const QVector<Entry> &entries() const { return m_entries; }

private:
    QVector<Entry> m_entries;
};

// The file of a table of such settings (its parse() and lines()), read, and
// rewritten under the folder's lock with one entry changed: a change made on
// another computer in the meantime is kept.
namespace ScopedSettingsFile {

template <class Table>
Table read(const QString &file)
{
    return Table::parse(TextFile::readLines(file));
}

template <class Table, class Setting>
LockedEdits::Outcome change(const QString &file, SettingScope scope, const QString &name,
                            const std::optional<Setting> &setting)
{
    return LockedEdits::underLock([&](FolderLock &) {
        Table table = read<Table>(file);
        table.set(scope, name, setting);
        return LockedEdits::fromWrite(TextFile::rewrite(file, table.lines()));
    });
}

} // namespace ScopedSettingsFile
