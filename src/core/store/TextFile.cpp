// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TextFile.h"
#include "core/store/FolderShare.h"
#include "core/store/Trash.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <vector>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace TextFile {
namespace {

const char *const kCodePage = "windows-1252";

thread_local int t_lastError = 0;
thread_local CommitCheck *t_commitCheck = nullptr;

// Keeps the error number for lastError(); returns false for use in a
// return statement.
bool failWith(int error)
{
    t_lastError = error;
    return false;
}

// The code page as tables, made once by decoding every byte with the
// system's converter: what each byte reads as, and which byte each character
// that has one is written as. Reading and writing through them gives the
// converter's own results, many times faster.
struct CodePage
{
    std::array<char16_t, 256> toUnicode{};
    std::vector<short> toByte = std::vector<short>(65536, -1); // -1: none
    bool singleUnits = false; // each byte reads as one UTF-16 unit

    CodePage()
    {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QStringDecoder decoder(kCodePage);
        const QString text = decoder(all);
        singleUnits = text.size() == 256;
        if (!singleUnits)
            return;
        for (int i = 0; i < 256; ++i) {
            const char16_t c = text.at(i).unicode();
            toUnicode[size_t(i)] = c;
            if (c != QChar::ReplacementCharacter && toByte[c] < 0)
                toByte[c] = short(i);
        }
    }
    bool has(QChar c) const { return toByte[c.unicode()] >= 0; }
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

QByteArray linesToBytes(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

// One byte is one character in this code page, so decoding the whole file
// first and then splitting it gives the same lines.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype stop = end;
        // A CR that ends the file is the first half of a line end whose
        // second half was lost: the line is the same.
        if (stop > start && text.at(stop - 1) == u'\r')
            --stop;
        lines.append(text.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// Asked just before a write lands.
bool stillAllowed()
{
    return !t_commitCheck || t_commitCheck->allows() || failWith(ENOLCK);
}

} // namespace

int lastError()
{
    return t_lastError;
}

CommitCheck::CommitCheck(std::function<bool()> stillAllowed)
    : m_check(std::move(stillAllowed)), m_outer(t_commitCheck)
{
    t_commitCheck = this;
}

CommitCheck::~CommitCheck()
{
    t_commitCheck = m_outer;
}

bool CommitCheck::allows() const
{
    return !m_check || m_check();
}

namespace {

// Our saves write into a temporary file of this form in the folder of the
// file they replace; nothing else makes such names.
const char kTempPrefix[] = ".clignomot-";

QString canonicalFolder()
{
    return QDir::current().canonicalPath();
}

bool insideFolder(const QString &path, const QString &folder)
{
    return path.startsWith(folder + u'/');
}

// Where a data file's bytes really are, or why the program leaves it alone.
// Links are followed only while they stay inside the data folder, and only
// regular files are opened, so a FIFO or a device never blocks a read.
struct Target
{
    enum Kind { Missing, Regular, Refused } kind = Missing;
    QByteArray path;
    QString problem;
};

Target resolve(const QString &name)
{
    Target target;
    target.path = QFile::encodeName(name);
    struct stat st {};
    if (::lstat(target.path.constData(), &st) != 0) {
        if (errno == ENOENT) {
            target.kind = Target::Missing;
            return target;
        }
        target.kind = Target::Refused;
        target.problem = QStringLiteral("Le fichier « %1 » ne peut pas être ouvert.").arg(name);
        return target;
    }
    if (S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (!::realpath(target.path.constData(), real)) {
            target.kind = Target::Refused;
            target.problem = QStringLiteral("Le fichier « %1 » est un lien qui ne mène à aucun "
                                            "fichier ; le logiciel ne l'utilise pas.")
                                 .arg(name);
            return target;
        }
        if (!insideFolder(QFile::decodeName(real), canonicalFolder())) {
            target.kind = Target::Refused;
            target.problem = QStringLiteral("Le fichier « %1 » est un lien vers un fichier hors "
                                            "du dossier des données ; le logiciel ne l'utilise pas.")
                                 .arg(name);
            return target;
        }
        target.path = real;
        if (::stat(real, &st) != 0) {
            target.kind = Target::Refused;
            target.problem = QStringLiteral("Le fichier « %1 » ne peut pas être ouvert.").arg(name);
            return target;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        target.kind = Target::Refused;
        target.problem = QStringLiteral("« %1 » n'est pas un fichier ordinaire ; le logiciel ne "
                                        "peut ni le lire ni l'écrire.")
                             .arg(name);
        return target;
    }
    target.kind = Target::Regular;
    return target;
}

// Opens without ever waiting, and only a regular file.
int openRegular(const QByteArray &path, int flags, mode_t mode = 0)
{
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failWith(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
    }
    return true;
}

// Reads an open file to its end; false on a read error.
bool readToEnd(int fd, QByteArray &bytes)
{
    // Aligned, as a read past the cache may require.
    alignas(4096) char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, n);
    }
}

// A network mount may answer from its cache with the size a file had before
// another computer replaced it (sshfs keeps it for 20 seconds), and a read
// through the cache stops at that size: the end of a list another computer
// has just made longer would be lost. On such a mount the file is read past
// the cache, straight from the server.
//
// A read past the cache still stops at the size the kernel holds for the
// file, and for a file it holds as empty it asks the server nothing at all:
// the size is asked of the server first. Opening the file has made sshfs
// fetch the file's attributes afresh; a forced stat carries them into the
// kernel.
int openPastTheCache(int fd, const QByteArray &path)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0 || !FolderShare::isNetworkType(qint64(fs.f_type)))
        return fd;
    const int direct = openRegular(path, O_RDONLY | O_DIRECT);
    if (direct < 0)
        return fd;
    ::close(fd);
    struct statx fresh {};
    ::statx(direct, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &fresh);
    return direct;
}

QString unreadableProblem(const QString &name)
{
    return QStringLiteral("Le fichier « %1 » existe mais ne peut pas être lu (il appartient "
                          "peut-être à un autre compte de l'ordinateur) : le logiciel ne "
                          "l'utilise pas et n'y écrit rien.")
        .arg(name);
}

// The bytes of a regular file, or why they could not be had.
struct Bytes
{
    std::optional<QByteArray> bytes;
    QString problem;
    bool missing = false;
};

// Reads a regular file from `tail` bytes before its end (from its start when
// `tail` is negative) to its end, straight from the server on a network
// mount. The first byte read may come a little earlier: a read past the cache
// starts on a block boundary.
std::optional<QByteArray> readEnd(const QByteArray &path, qint64 tail)
{
    const auto from = [tail](int fd) -> bool {
        struct stat st {};
        if (tail < 0 || ::fstat(fd, &st) != 0 || st.st_size <= tail)
            return true;
        const off_t start = (st.st_size - tail) & ~off_t(4095);
        return ::lseek(fd, start, SEEK_SET) == start;
    };
    int fd = openRegular(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    fd = openPastTheCache(fd, path);
    QByteArray bytes;
    bool read = from(fd) && readToEnd(fd, bytes);
    const int error = errno;
    ::close(fd);
    if (!read && error == EINVAL) {
        // A mount that takes O_DIRECT at open but not for this read.
        bytes.clear();
        fd = openRegular(path, O_RDONLY);
        read = fd >= 0 && from(fd) && readToEnd(fd, bytes);
        if (fd >= 0)
            ::close(fd);
    }
    if (!read)
        return std::nullopt;
    return bytes;
}

Bytes readBytes(const QString &name)
{
    Bytes result;
    const Target target = resolve(name);
    if (target.kind != Target::Regular) {
        result.problem = target.problem;
        result.missing = target.kind == Target::Missing;
        return result;
    }
    result.bytes = readEnd(target.path, -1);
    if (!result.bytes)
        result.problem = unreadableProblem(name);
    return result;
}

// What an append writes before its lines so that they start a line of their
// own: a last line that a crash, a copy cut short or an editor left without
// its end gets it, and keeps its text. A bare CR is the first half of one.
// A file that cannot be read is appended to as it stands.
QByteArray lineEndOwed(const Target &target)
{
    if (target.kind != Target::Regular)
        return {};
    const auto last = readEnd(target.path, 1);
    if (!last || last->isEmpty() || last->endsWith('\n'))
        return {};
    return last->endsWith('\r') ? QByteArray("\n") : QByteArray("\r\n");
}

// True when a regular file can be opened for reading: one that cannot is
// never replaced. One that is gone (a network mount's cache still showed
// it, after another computer removed it) holds nothing to lose.
bool readable(const Target &target)
{
    const int fd = openRegular(target.path, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT;
    ::close(fd);
    return true;
}

// The permissions a replaced file keeps; a new file gets what the umask
// lets through, as any file the program creates.
mode_t modeFor(const Target &target)
{
    struct stat st {};
    if (target.kind == Target::Regular && ::stat(target.path.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(slash);
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QByteArray encode(const QString &text)
{
    const CodePage &page = codePage();
    // A character without a byte is written as the converter writes it.
    if (!page.singleUnits || !firstUnencodable(text).isNull()) {
        QStringEncoder encoder(kCodePage);
        return encoder(text);
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar c : text)
        *out++ = static_cast<char>(page.toByte[c.unicode()]);
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    const CodePage &page = codePage();
    if (!page.singleUnits) {
        QStringDecoder decoder(kCodePage);
        return decoder(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes)
        *out++ = QChar(page.toUnicode[static_cast<unsigned char>(b)]);
    return text;
}

QChar firstUnencodable(const QString &text)
{
    const CodePage &page = codePage();
    for (QChar c : text)
        if (!page.has(c))
            return c;
    return QChar();
}

QString firstUnencodableCharacter(const QString &text)
{
    const CodePage &page = codePage();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (page.has(text.at(i)))
            continue;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
                          && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return QString();
}

bool encodable(const QString &text)
{
    return firstUnencodable(text).isNull();
}

bool exists(const QString &name)
{
    return resolve(name).kind == Target::Regular;
}

bool existsNow(const QString &name)
{
    const Target target = resolve(name);
    if (target.kind != Target::Regular)
        return target.kind == Target::Missing ? false : exists(name);
    // Opening a file goes to the server, which says whether it is there.
    const int fd = ::open(target.path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != ENOENT;
}

QString problem(const QString &name)
{
    const Target target = resolve(name);
    if (target.kind == Target::Regular && !readable(target))
        return unreadableProblem(name);
    return target.problem;
}

Lines read(const QString &name, qsizetype longestLine)
{
    Lines result;
    Bytes read = readBytes(name);
    result.missing = read.missing;
    result.problem = read.problem;
    if (!read.bytes)
        return result;
    // One byte is one character: the lengths are those of the lines read.
    const QByteArray &bytes = *read.bytes;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        if (end < bytes.size() && length > 0 && bytes.at(end - 1) == '\r')
            --length;
        if (length > longestLine) {
            result.problem = QStringLiteral("Le fichier « %1 » contient une ligne de plus de %2 "
                                            "caractères, plus longue que tout ce que le logiciel y "
                                            "écrit : il ne l'utilise pas et n'y écrit rien.")
                                 .arg(name)
                                 .arg(longestLine);
            return result;
        }
        start = end + 1;
    }
    result.lines = splitLines(decode(bytes));
    return result;
}

QStringList readLines(const QString &name)
{
    return splitLines(readAll(name));
}

QString readAll(const QString &name)
{
    const auto read = readBytes(name);
    return read.bytes ? decode(*read.bytes) : QString();
}

WriteStatus appendLine(const QString &name, const QString &line)
{
    return appendLines(name, {line});
}

WriteStatus appendLines(const QString &name, const QStringList &lines)
{
    for (const QString &line : lines)
        if (!encodable(line))
            return WriteStatus::Unencodable;
    const Target target = resolve(name);
    if (target.kind == Target::Refused)
        return failWith(EINVAL), WriteStatus::Failed;
    const int fd = openRegular(target.path, O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (fd < 0)
        return failWith(errno), WriteStatus::Failed;
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        failWith(errno);
        ::close(fd);
        return WriteStatus::Failed;
    }
    // A record is written whole or not at all: part of one would glue the
    // next record onto its line. The end owed to the last line goes in the
    // same write, so a failure takes both back.
    const QByteArray bytes = lineEndOwed(target) + linesToBytes(lines);
    // Sizes are not compared on success: on a network file system they may
    // come from a cache that another computer's append has made stale, and
    // cutting the file back to such a size would drop that computer's
    // records. Only a write that failed is undone, and never more than it
    // added.
    const bool allowed = stillAllowed();
    const bool written = allowed && writeAll(fd, bytes) && (::fsync(fd) == 0 || failWith(errno));
    struct stat after {};
    if (!written && ::fstat(fd, &after) == 0 && after.st_size >= before.st_size
        && after.st_size - before.st_size < bytes.size()) {
        if (after.st_size > before.st_size) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        }
        // A file this append made is not left behind empty.
        if (before.st_size == 0 && target.kind == Target::Missing)
            ::unlink(target.path.constData());
    }
    const bool closed = ::close(fd) == 0 || failWith(errno);
    return written && closed ? WriteStatus::Ok : WriteStatus::Failed;
}

WriteStatus rewrite(const QString &name, const QStringList &lines)
{
    for (const QString &line : lines)
        if (!encodable(line))
            return WriteStatus::Unencodable;
    return rewriteBytes(name, linesToBytes(lines));
}

WriteStatus rewriteBytes(const QString &name, const QByteArray &bytes)
{
    const Target target = resolve(name);
    if (target.kind == Target::Refused || (target.kind == Target::Regular && !readable(target)))
        return failWith(EINVAL), WriteStatus::Failed;

    // The new bytes go to a temporary file beside the old one, which is
    // replaced only once every byte is known to be on the disk: a full disk
    // or a lost connection leaves the old file whole.
    const QByteArray folder = folderOf(target.path);
    QByteArray temp = folder + '/' + kTempPrefix + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failWith(errno), WriteStatus::Failed;
    struct stat st {};
    const bool written = (::fchmod(fd, modeFor(target)) == 0 || failWith(errno))
                         && writeAll(fd, bytes) && (::fsync(fd) == 0 || failWith(errno))
                         && (::fstat(fd, &st) == 0 || failWith(errno))
                         && (st.st_size == bytes.size() || failWith(EIO));
    const bool closed = ::close(fd) == 0 || failWith(errno);
    if (!written || !closed || !stillAllowed()
        || (::rename(temp.constData(), target.path.constData()) != 0 && !failWith(errno))) {
        ::unlink(temp.constData());
        return WriteStatus::Failed;
    }
    syncFolder(folder);
    return WriteStatus::Ok;
}

bool remove(const QString &name)
{
    return stillAllowed()
           && (::unlink(QFile::encodeName(name).constData()) == 0 || failWith(errno));
}

bool folderTakesFiles()
{
    QByteArray temp = QByteArray("./") + kTempPrefix + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(temp.constData());
    return true;
}

bool isFolder(const QString &name)
{
    struct stat st {};
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(const QString &name)
{
    return QDir().mkpath(name) && isFolder(name);
}

bool moveTo(const QString &from, const QString &to)
{
    // A move is a step of a change like a rewrite: never once the lock is
    // another computer's, who may have made this very move meanwhile.
    if (!stillAllowed())
        return false;
    const QByteArray target = QFile::encodeName(to);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0 || errno != ENOENT)
        return failWith(EEXIST);
    return ::rename(QFile::encodeName(from).constData(), target.constData()) == 0
           || failWith(errno);
}

namespace {

// The six letters or digits that make a temporary name unique.
bool uniqueSuffix(QStringView s)
{
    return s.size() == 6 && std::all_of(s.begin(), s.end(), [](QChar c) {
               return c.unicode() < 128 && (c.isLetter() || c.isDigit());
           });
}

} // namespace

// Ours (".clignomot-" and six letters or digits), and those that saves of
// earlier versions left beside a data file (the file's name, a dot and six
// letters or digits). Read at every start: plain comparisons, no pattern to
// compile.
bool isTemporary(const QString &fileName)
{
    const QStringView name(fileName);
    const QLatin1String ours(".clignomot-");
    if (name.startsWith(ours))
        return uniqueSuffix(name.mid(ours.size()));
    if (name.size() < 8 || name[name.size() - 7] != u'.' || !uniqueSuffix(name.last(6)))
        return false;
    const QStringView file = name.first(name.size() - 7);
    if (file == QLatin1String("Clignomot.ini"))
        return true;
    if (!file.endsWith(QLatin1String(".txt")))
        return false;
    const QStringView stem = file.chopped(4);
    if (stem == QLatin1String("CLASSES") || stem == QLatin1String("DEFAUT")
        || stem.startsWith(QLatin1String("ELEVES")))
        return true;
    const QLatin1String lists("Fichier");
    if (!stem.startsWith(lists))
        return false;
    const QStringView number = stem.mid(lists.size());
    return (number.size() == 1 && number[0] >= u'1' && number[0] <= u'9')
           || number == QLatin1String("10");
}

namespace {

// Deletes the temporary files of one folder changed before `staleBefore`,
// and, `depth` levels down, those of its subfolders (never through a link).
int removeStaleIn(const QByteArray &folder, qint64 staleBefore, int depth)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray path = folder + '/' + entry->d_name;
        const bool candidate = isTemporary(QFile::decodeName(entry->d_name));
        const bool subfolder = depth > 0 && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)
                               && qstrcmp(entry->d_name, ".") != 0
                               && qstrcmp(entry->d_name, "..") != 0;
        if (!candidate && !subfolder)
            continue;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            continue;
        if (subfolder && S_ISDIR(st.st_mode))
            removed += removeStaleIn(path, staleBefore, depth - 1);
        else if (candidate && S_ISREG(st.st_mode) && st.st_mtime < staleBefore
                 && ::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace

int removeStaleTemporaries(const QDateTime &now)
{
    // Another computer sharing the folder may be saving right now: only
    // temporary files older than any save can take are left-overs.
    const qint64 staleBefore = now.addSecs(-10 * 60).toSecsSinceEpoch();
    // A copy kept in the Corbeille before a change is saved the same way,
    // in the minute's folder or a subfolder of it ("Essais/Images").
    return removeStaleIn(".", staleBefore, 0)
           + removeStaleIn(QFile::encodeName(Trash::folderName()), staleBefore, 4);
}

QByteArray readRaw(const QString &name)
{
    return readBytes(name).bytes.value_or(QByteArray());
}

QString decodeBrought(const QByteArray &bytes, bool *utf8)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    const bool isUtf8 = !decoder.hasError();
    if (utf8)
        *utf8 = isUtf8;
    return isUtf8 ? text : decode(body);
}

QStringList fileNames(const QString &prefix, const QString &suffix)
{
    QStringList names;
    DIR *dir = ::opendir(".");
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(prefix) && name.endsWith(suffix) && exists(name))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace TextFile
