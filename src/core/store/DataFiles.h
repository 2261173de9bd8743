// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// The names of the program's own files in the data folder, in one place,
// and the guards that keep a class or pupil name from turning into a file
// the program does not own: a name that would write outside the folder, or
// over one of these files, gives no file at all. Old lists and DEFAUT.txt
// were written before names were checked, so every name is guarded here,
// whatever rules it passed when it was typed.
namespace DataFiles {

// The settings file of the folder; no class or pupil name can produce it.
inline const char *settingsFileName() { return "Clignomot.ini"; }
// The flash durations the teacher sets for classes and pupils.
inline const char *durationsFileName() { return "DUREES.txt"; }
// The reading aids the teacher sets for classes and pupils, and the
// teacher's own splits of words into written syllables.
inline const char *readingAidsFileName() { return "AIDES.ini"; }
inline const char *syllablesFileName() { return "SYLLABES.ini"; }
// The pupils renamed this school year: where results still made under an
// old name belong. Not ".txt": older versions take any unknown "X.txt" for
// the results of a pupil "X".
inline const char *renamesFileName() { return "RENOMMAGES.log"; }
// A change of several files written down before its first step, so that
// the next computer to take the lock finishes or undoes it after a crash,
// and the new contents of the files it rewrites, staged beside it
// ("CHANGEMENT-1.jnl", "CHANGEMENT-2.jnl"…). Not ".txt", which any version
// may take for a pupil's results, and not a temporary file's name, which
// versions delete at start.
inline QString journalFile() { return QStringLiteral("CHANGEMENT.jnl"); }
QString stagedFile(int n);
// The class list.
inline QString classListFile() { return QStringLiteral("CLASSES.txt"); }
// The word list of a level.
inline QString wordListFile(int level) { return QStringLiteral("Fichier%1.txt").arg(level); }

// False for a name that cannot be part of a file name in the working folder
// whatever else it holds: empty, ".", "..", or with a path separator or a
// NUL. Every function that turns a name into a file name asks this first.
bool staysInFolder(const QString &name);

// True for a file name that belongs to the program itself: a word list,
// "CLASSES.txt", "DEFAUT.txt" or a computer's "DEFAUT-….txt", a pupil list
// "ELEVES….txt", the durations "DUREES.txt", the reading aids "AIDES.ini",
// the syllables "SYLLABES.ini", the renames "RENOMMAGES.log", the settings
// file or the journal of a change and its staged files, compared
// without regard to case.
bool isProgramFile(const QString &fileName);

// "ELEVES<class>.txt": the class name goes into the file name unchanged
// ("CM1 " and "CM1" have two lists). Nothing for a name that could leave the
// working folder.
std::optional<QString> pupilListFile(const QString &className);

// pupil + ".txt", never one of the program's own files.
std::optional<QString> resultsFile(const QString &pupil);

// The folder of the trial logs, and a pupil's log in it ("Essais/<pupil>.txt"),
// refused for the names the results file refuses.
inline QString trialLogFolder() { return QStringLiteral("Essais"); }
std::optional<QString> trialLogFile(const QString &pupil);
// The frames each flash of the pupil's exercises lasted, beside the trial
// log: "Essais/Images/<pupil>.txt".
std::optional<QString> frameLogFile(const QString &pupil);

// The pupil whose results file, trial log or frames file this is; nothing
// for any other file.
std::optional<QString> pupilOf(const QString &file);

} // namespace DataFiles
