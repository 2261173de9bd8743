// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsCsv.h"
#include "core/levels/LevelTable.h"
#include <array>

namespace ResultsCsv {
namespace {

// Every line ends with CR LF, the heading included.
const QString kEnd = QStringLiteral("\r\n");

// The fields that do not change from line to line, quoted once.
struct Fixed
{
    // Indexed by level minus one; each title has already been passed through field().
    std::array<QString, Levels::Count> titles;
    // The quoted words of criteria 0 and 1, the only speed texts that do not depend on the record.
    std::array<QString, 2> speeds;
    Fixed()
    {
        for (int n = 1; n <= Levels::Count; ++n)
            titles[static_cast<size_t>(n - 1)] = field(Levels::level(n).title);
        for (int c = 0; c < 2; ++c)
            speeds[static_cast<size_t>(c)] = field(ResultsReader::speedWord(c));
    }
};

const Fixed &fixed()
{
    // Built on the first call and shared by every later export.
    static const Fixed f;
    return f;
}

// Digits without a locale or a temporary string: a class makes 100,000
// lines. At least `width` digits, zeros first.
void appendNumber(QString &out, int value, int width)
{
    char16_t digits[12];
    int n = 0;
    // Digits are collected lowest first, padded with zeros, then written out in reverse; the
    // do-while gives "0" for zero. Example: value 7 with width 2 collects '7', pads one '0', and
    // writes "07".
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 12);
    while (n < width)
        digits[n++] = u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

void heading(QString &out)
{
    out += QStringLiteral("classe;élève;niveau;titre du niveau;score;date;vitesse") + kEnd;
}

void appendRecords(QString &out, const QString &classField, const QString &pupil,
                   const QList<ScoreRecord> &records)
{
    const Fixed &f = fixed();
    // The class and pupil fields are the same on each of the pupil's lines, so they are quoted
    // once.
    const QString lead = classField + u';' + field(pupil) + u';';
    for (const ScoreRecord &r : records) {
        out += lead;
        appendNumber(out, r.level, 1);
        out += u';';
        // Levels as parsed start at 1, hence the minus one.
        out += f.titles[static_cast<size_t>(r.level - 1)];
        out += u';';
        appendNumber(out, r.score, 1);
        out += u';';
        appendNumber(out, r.date.day(), 2);
        out += u'/';
        appendNumber(out, r.date.month(), 2);
        out += u'/';
        appendNumber(out, r.date.year(), 4);
        out += u';';
        // Beyond the two standard speeds, the speed as the record names it.
        if (!r.review && (r.criterion == ScoreRecord::Rapide || r.criterion == ScoreRecord::TresRapide))
            out += f.speeds[static_cast<size_t>(r.criterion)];
        else
            out += field(ResultsReader::speedWord(r));
        out += kEnd;
    }
}

QByteArray withMark(const QString &text)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

QString field(const QString &text)
{
    // Text without any of the four special characters is written as it stands. Otherwise inner
    // quotes are doubled and the whole is wrapped: a"b becomes "a""b".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

Document forPupil(const QString &className, const QString &pupil, const PupilScores &scores)
{
    QString text;
    heading(text);
    appendRecords(text, field(className), pupil, scores.records);
    // The counts come from the scores as given; the file is not read again.
    return {withMark(text), int(scores.records.size()), scores.skipped};
}

Document forClass(const QString &className)
{
    Document doc;
    QString text;
    heading(text);
    const QString classField = field(className);
    // classPupils has already dropped empty and repeated names, so a pupil listed twice is
    // exported once.
    for (const QString &pupil : ResultsReader::classPupils(className)) {
        const PupilScores scores = ResultsReader::readPupil(pupil);
        appendRecords(text, classField, pupil, scores.records);
        doc.records += int(scores.records.size());
        // Unreadable lines are summed over every pupil of the class.
        doc.skipped += scores.skipped;
    }
    doc.bytes = withMark(text);
    return doc;
}

QString proposedFileName(const QString &name, const QDate &date)
{
    QString safe = name;
    // Each character Windows forbids in a file name, and each control character, becomes '-':
    // "CM1/CM2" gives "CM1-CM2".
    for (QChar &c : safe)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|' || c.unicode() < 32)
            c = u'-';
    return QStringLiteral("Résultats %1 du %2.csv")
        .arg(safe, date.toString(QStringLiteral("dd-MM-yyyy")));
}

TextFile::WriteStatus save(const QString &path, const QByteArray &bytes)
{
    // Writes the bytes as the whole file, replacing any earlier one.
    return TextFile::rewriteBytes(path, bytes);
}

} // namespace ResultsCsv
