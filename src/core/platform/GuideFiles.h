// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The teacher's guide as installed beside the program, for a browser: on a
// first start it is the only place where the teacher reads the password,
// since the program shows the guide only after it.
namespace GuideFiles {

// The guide's web page (share/doc/clignomot/guide.html as seen from the
// program's folder, the same in the build tree), else its Markdown text,
// when one of them is there; an empty string otherwise.
QString installed(const QString &programFolder);
// The same from this program's own folder.
QString installed();

} // namespace GuideFiles
