// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Class and pupil names become parts of file names: "ELEVES<class>.txt" and
// "<pupil>.txt". These rules refuse the names that would write outside the
// working folder, over one of the program's own files, or that the file
// system or the Windows-1252 code page cannot hold.
namespace NameRules {

// The settings file of the program; no class or pupil name can produce it.
inline const char *settingsFileName() { return "Clignomot.ini"; }
// The flash durations the teacher sets for classes and pupils.
inline const char *durationsFileName() { return "DUREES.txt"; }

// What the teacher is told when a class is needed and none is chosen.
inline QString noClassMessage() { return QStringLiteral("Vous n'avez pas choisi la classe !"); }

// False for a name that cannot be part of a file name in the working folder
// whatever else it holds: empty, ".", "..", or with a path separator or a
// NUL. Every function that turns a name into a file name asks this first.
bool staysInFolder(const QString &name);

// An empty text when the name can be used, else a sentence saying why not.
QString classNameProblem(const QString &name);
QString pupilNameProblem(const QString &name);

// The nearest name the files can hold, for a name with characters that
// Windows-1252 lacks: each of them replaced by its base letter ("Çağla"
// gives "Çagla"). Nothing when the name holds no such character, or when one
// of them has no base letter the files can hold (a letter of another
// alphabet, an emoji).
std::optional<QString> nearestEncodable(const QString &name);

// True for a file name that belongs to the program itself: a word list,
// "CLASSES.txt", "DEFAUT.txt" or a computer's "DEFAUT-….txt", a pupil list "ELEVES….txt", the
// durations "DUREES.txt" or the settings file, compared without regard to case.
bool isProgramFile(const QString &fileName);

} // namespace NameRules
