/*
 * Builds CSV exports of results: semicolon-separated fields, CRLF line ends, and UTF-8 bytes
 * headed by a byte order mark. forPupil formats the scores it is given, while forClass reads each
 * pupil of the class through ResultsReader and adds up their record and skipped counts. Level
 * titles and speed words are quoted once, in a shared Fixed built on first use, and field applies
 * the quoting to any other text. save writes the finished bytes through TextFile.
 */
#include "ResultsCsv.h"
#include "../exercises/LevelTable.h"
#include <array>

namespace ResultsCsv {
namespace {

// Every line, the heading included, ends in CRLF.
const QString kEnd = QStringLiteral("\r\n");

// The fields that do not change from line to line, quoted once.
struct Fixed
{
    std::array<QString, Levels::Count> titles;
    std::array<QString, 2> speeds;
    Fixed()
    {
        // titles is indexed by level minus one, and speeds by criterion.
        for (int n = 1; n <= Levels::Count; ++n)
            titles[static_cast<size_t>(n - 1)] = field(Levels::level(n).title);
        for (int c = 0; c < 2; ++c)
            speeds[static_cast<size_t>(c)] = field(ResultsReader::speedWord(c));
    }
};

const Fixed &fixed()
{
    // The static is built on the first call; C++ makes that initialization happen once even across
    // threads.
    static const Fixed f;
    return f;
}

void heading(QString &out)
{
    out += QStringLiteral("classe;élève;niveau;titre du niveau;score;date;vitesse") + kEnd;
}

void appendRecords(QString &out, const QString &classField, const QString &pupil,
                   const QList<ScoreRecord> &records)
{
    const Fixed &f = fixed();
    // The caller passes the class field already quoted, while the pupil name is quoted here, once
    // per pupil.
    const QString lead = classField + u';' + field(pupil) + u';';
    for (const ScoreRecord &r : records) {
        out += lead;
        out += QString::number(r.level);
        out += u';';
        out += f.titles[static_cast<size_t>(r.level - 1)];
        out += u';';
        out += QString::number(r.score);
        out += u';';
        out += r.date.toString(QStringLiteral("dd/MM/yyyy"));
        out += u';';
        out += f.speeds[static_cast<size_t>(r.criterion)];
        out += kEnd;
    }
}

QByteArray withMark(const QString &text)
{
    // The three bytes are the UTF-8 byte order mark.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

QString field(const QString &text)
{
    // Quoting is used only when a field holds ';', '"', CR or LF. Inside quotes each '"' is
    // doubled, so a"b becomes "a""b".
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
    return {withMark(text), int(scores.records.size()), scores.skipped};
}

Document forClass(const QString &className)
{
    Document doc;
    QString text;
    heading(text);
    const QString classField = field(className);
    // The records and skipped counts add up over every pupil of the class.
    for (const QString &pupil : ResultsReader::classPupils(className)) {
        const PupilScores scores = ResultsReader::readPupil(pupil);
        appendRecords(text, classField, pupil, scores.records);
        doc.records += int(scores.records.size());
        doc.skipped += scores.skipped;
    }
    doc.bytes = withMark(text);
    return doc;
}

QString proposedFileName(const QString &name, const QDate &date)
{
    QString safe = name;
    // Characters that file names cannot hold, and control characters, become '-'. "CM1/CM2" gives
    // "Résultats CM1-CM2 du dd-MM-yyyy.csv".
    for (QChar &c : safe)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|' || c.unicode() < 32)
            c = u'-';
    return QStringLiteral("Résultats %1 du %2.csv")
        .arg(safe, date.toString(QStringLiteral("dd-MM-yyyy")));
}

TextFile::WriteStatus save(const QString &path, const QByteArray &bytes)
{
    return TextFile::rewriteBytes(path, bytes);
}

} // namespace ResultsCsv
