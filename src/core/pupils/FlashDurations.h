// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/pupils/ScopedSettings.h"
#include "core/share/LockedEdits.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The flash durations the teacher sets for a class or for one pupil: the
// usual two speeds, two fixed durations in their place, or no time limit.
// They are kept in the data folder, in "DUREES.txt", so that every computer
// of a shared folder applies them; one line per class or pupil:
//
//     classe<TAB>CP<TAB>1500<TAB>1200
//     élève<TAB>Léa Martin<TAB>sans limite
//     élève<TAB>Paul<TAB>habituelles
//
// A pupil's own line wins over the line of the class; a pupil of a class
// without a line, and without one of their own, keeps the usual speeds. A
// pupil is known by name alone, as their results file is. Names cannot hold
// a tab, so a tab always separates fields.
namespace FlashDurations {

// Bounds of a fixed duration, the range of a speech therapist's tachistoscope.
constexpr int MinMs = 100;
constexpr int MaxMs = 3000;

struct Setting
{
    enum class Kind { Standard, Fixed, Untimed };
    Kind kind = Kind::Standard;
    // The durations that replace "rapide" and "très rapide", when Fixed.
    int rapideMs = 1000;
    int tresRapideMs = 600;

    static Setting fixed(int rapide, int tresRapide) { return {Kind::Fixed, rapide, tresRapide}; }
    static Setting untimed() { return {Kind::Untimed}; }
    bool operator==(const Setting &other) const;
};

using Scope = SettingScope;

// The file's lines, read and written without widgets or files. A class set
// to the usual speeds keeps no line; a pupil keeps one, which wins over the
// class's.
class Table : public ScopedSettings<Setting>
{
public:
    static Table parse(const QStringList &lines);
    QStringList lines() const;

private:
    // Lines this version does not understand, kept as they are for the one
    // that wrote them.
    QStringList m_others;
};

QString fileName();

Table read();
// Re-reads the file under the folder's lock, changes the line of that class
// or pupil, and rewrites the file: a change made on another computer in the
// meantime is kept.
LockedEdits::Outcome change(Scope scope, const QString &name, const std::optional<Setting> &setting);

// What the teacher reads: "1500 ms et 1200 ms", "sans limite de temps",
// "durées habituelles".
QString describe(const Setting &setting);

} // namespace FlashDurations
