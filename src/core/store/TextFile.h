// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QDateTime;

// The one way the program reads and writes its data files: single-byte
// Windows-1252 text, every written line ended by CR LF, no byte-order mark.
// Names are relative to the working folder. Whole rewrites are atomic, so a
// crash or a full disk leaves the previous file intact.
namespace TextFile {

enum class WriteStatus {
    Ok,
    Unencodable, // a character Windows-1252 cannot hold; nothing was written
    Failed,      // the file could not be written; the old file is intact
};

// The system's error number of the last write that failed in this thread
// (ENOSPC for a full disk, EROFS for a read-only folder…); ENOLCK when a
// commit check refused it.
int lastError();

// While one lives, every write of this thread asks `stillAllowed` just
// before it lands (the rename of a rewrite, the write of an append, a move,
// a removal): a save
// made under a folder lock that another computer has meanwhile taken over
// is abandoned and fails, leaving the file as the other computer left it.
// Guards nest; the innermost is asked.
class CommitCheck
{
public:
    explicit CommitCheck(std::function<bool()> stillAllowed);
    ~CommitCheck();
    CommitCheck(const CommitCheck &) = delete;
    CommitCheck &operator=(const CommitCheck &) = delete;
    bool allows() const;

private:
    std::function<bool()> m_check;
    CommitCheck *m_outer;
};

// Only regular files count: a folder, a FIFO or a device in place of a data
// file is never opened, so nothing blocks; neither is a link that leads out
// of the working folder or nowhere. A link inside the folder is followed.
bool exists(const QString &name);
// As exists(), asked of the file's server itself: a network mount may
// answer a name's existence from what it learnt seconds ago (sshfs keeps
// it for 20 seconds), before another computer moved the file.
bool existsNow(const QString &name);
// Why the file cannot be used, naming it: not a regular file, a link that
// leads out, or a file that is there but cannot be read (another account's,
// say). Empty when it is a usable file or is missing.
QString problem(const QString &name);

// Every line of the file; CR LF and bare LF both end a line, so does a CR
// that ends the file, and a last line without a line end is read whole. A missing or unreadable file gives an
// empty list.
QStringList readLines(const QString &name);

// No entry of the program's lists (a name, a word, a sentence, a results
// record) comes near this length: a longer line means the file is not one
// of them, and showing it would hold a window up for seconds.
inline constexpr qsizetype kLongestEntry = 255;

// The lines of a file, or why the file cannot be used.
struct Lines
{
    QStringList lines;
    QString problem; // names the file; empty when it was read or is missing
    bool missing = false;
    bool ok() const { return problem.isEmpty(); }
};

// The lines as readLines gives them, or why a file that is there cannot be
// used: what problem() says, a read that fails, or a line longer than
// `longestLine` characters, found before anything is decoded. A missing
// file gives no line and no problem.
Lines read(const QString &name, qsizetype longestLine = kLongestEntry);

// The whole text as stored, line ends included, decoded from Windows-1252.
QString readAll(const QString &name);

// Appends one line and its CR LF, creating the file when it is missing. A
// last line left without its CR LF (or with a bare CR) is ended first, in
// the same write, so that the new line never joins it. On failure the file
// is left exactly as it was.
WriteStatus appendLine(const QString &name, const QString &line);

// Replaces the whole file with these lines, each followed by CR LF. A file
// that is there but cannot be read is never replaced (Failed): what it
// holds would be lost unseen.
WriteStatus rewrite(const QString &name, const QStringList &lines);

// False when the file stays (lastError() says why).
bool remove(const QString &name);

// Appends these lines, each with its CR LF, in one write (after the end
// owed to an unended last line, as appendLine): when anything fails the file
// is cut back to its old length, so it holds all of them or none.
WriteStatus appendLines(const QString &name, const QStringList &lines);

// Replaces the whole file with these bytes as they are, atomically: for the
// files made for other programs (a spreadsheet export), not the data files.
WriteStatus rewriteBytes(const QString &name, const QByteArray &bytes);

// True when a file can be made in the working folder: false for a folder
// that is read-only, or that this account may not write to.
bool folderTakesFiles();

bool isFolder(const QString &name);
// Makes the folder and its parents; true when it stands.
bool makeFolder(const QString &name);
// Renames a file, never over another one; false when `to` is taken
// (lastError() EEXIST) or the rename failed.
bool moveTo(const QString &from, const QString &to);

// A name that only the program's saves give their temporary files.
bool isTemporary(const QString &fileName);
// Deletes the temporary files of the working folder and of the Corbeille's
// folders that no save can still be writing (older than ten minutes);
// returns how many went.
int removeStaleTemporaries(const QDateTime &now);

// True when every character of the text has a Windows-1252 byte.
bool encodable(const QString &text);
// The first character Windows-1252 cannot hold, or a null QChar.
QChar firstUnencodable(const QString &text);
// The same character whole, as the reader sees it: both halves of a
// character beyond the 16-bit range (an emoji, say); empty when there is none.
QString firstUnencodableCharacter(const QString &text);

QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Files the teacher brings or takes away in their own encoding (a word list
// exchanged as UTF-8): the bytes as they are, read whole or rewritten whole
// and atomically (rewriteBytes). A missing or unreadable file gives no
// bytes.
QByteArray readRaw(const QString &name);

// The text of a file the teacher brings: UTF-8 when its bytes are valid
// UTF-8 (a byte-order mark dropped), else Windows-1252. `utf8` tells which.
QString decodeBrought(const QByteArray &bytes, bool *utf8 = nullptr);

// The regular files of the working folder whose name starts with `prefix`
// and ends with `suffix`, in no particular order.
QStringList fileNames(const QString &prefix, const QString &suffix);

} // namespace TextFile
