// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Class and pupil names become parts of file names: "ELEVES<class>.txt" and
// "<pupil>.txt" (store/DataFiles.h). These rules refuse the names that would write outside the
// working folder, over one of the program's own files, or that the file
// system or the Windows-1252 code page cannot hold.
namespace NameRules {

// What the teacher is told when a class is needed and none is chosen.
inline QString noClassMessage() { return QStringLiteral("Vous n'avez pas choisi la classe !"); }

// An empty text when the name can be used, else a sentence saying why not.
QString classNameProblem(const QString &name);
QString pupilNameProblem(const QString &name);

// The nearest name the files can hold, for a name with characters that
// Windows-1252 lacks: each of them replaced by its base letter ("Çağla"
// gives "Çagla"). Nothing when the name holds no such character, or when one
// of them has no base letter the files can hold (a letter of another
// alphabet, an emoji).
std::optional<QString> nearestEncodable(const QString &name);

} // namespace NameRules
