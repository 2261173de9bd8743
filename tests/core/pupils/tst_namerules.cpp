// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/results/ResultRecord.h"
#include "core/results/ResultsFiles.h"
#include "core/store/DataFiles.h"
#include <QDir>
#include <QtTest>

// Class and pupil names become file names: "ELEVES<class>.txt" and
// "<pupil>.txt". No name may reach outside the working folder, land on one
// of the program's own files, or fail to be written as it was typed.
class TestNameRules : public QObject
{
    Q_OBJECT
private slots:
    void unsafeNames_data();
    void unsafeNames();
    void longestAcceptedNamesCanBeWritten_data();
    void longestAcceptedNamesCanBeWritten();
    void programFiles_data();
    void programFiles();
};

namespace {
// These words name the kind of name being checked and fill the %1 of each expected message.
const QString kClass = QStringLiteral("de la classe");
const QString kPupil = QStringLiteral("de l'élève");

// This builds the expected refusal for a name that contains the character c, worded for a class or
// for a pupil.
QString character(const QString &what, const QString &c)
{
    return QStringLiteral("Le nom %1 ne peut pas contenir le caractère « %2 », car il sert à nommer "
                          "un fichier.")
        .arg(what, c);
}

// This builds the expected refusal for a pupil name that would collide with one of the program's
// own files.
QString reserved(const QString &name)
{
    return QStringLiteral("Le nom « %1 » est réservé aux fichiers du logiciel ; choisissez un autre "
                          "nom.")
        .arg(name);
}
} // namespace

void TestNameRules::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("classProblem");
    QTest::addColumn<QString>("pupilProblem");

    // both makes a row in which the class and pupil checks refuse with the same message, worded
    // for each kind. ok makes a row that both checks accept, with empty messages.
    const auto both = [](const char *row, const QString &name, auto message) {
        QTest::newRow(row) << name << message(kClass) << message(kPupil);
    };
    const auto ok = [](const char *row, const QString &name) {
        QTest::newRow(row) << name << QString() << QString();
    };

    ok("plain", QStringLiteral("CM1"));
    // Leading and trailing spaces are allowed, which fits the separate ELEVESCM1 .txt list in the
    // other test.
    ok("trailing space", QStringLiteral("CM1 "));
    ok("leading space", QStringLiteral(" CM1"));
    ok("first and family name", QStringLiteral("Anne-Sophie Le Gall"));
    ok("Windows-1252 letters", QStringLiteral("Zoë Œuvre 5 €"));
    ok("dot inside", QStringLiteral("J.-P. Martin"));

    both("parent folder", QStringLiteral("../x"), [](const QString &w) { return character(w, "/"); });
    both("slash", QStringLiteral("a/b"), [](const QString &w) { return character(w, "/"); });
    both("backslash", QStringLiteral("a\\b"), [](const QString &w) { return character(w, "\\"); });
    // Each character refused in Windows file names gets the same message, naming that character.
    for (const char *c : {":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c))
                         << character(kClass, QLatin1String(c)) << character(kPupil, QLatin1String(c));
    // Tab, the other listed control codes and DEL are refused with one message that does not name
    // the character. The row name shows the code as a number.
    for (const char16_t c : {u'\t', u'\x01', u'\x7f', u'\x81', u'\x9d'})
        QTest::newRow(qPrintable(QStringLiteral("control %1").arg(int(c))))
            << QStringLiteral("a") + QChar(c)
            << QStringLiteral("Le nom de la classe ne peut pas contenir de caractère de contrôle.")
            << QStringLiteral("Le nom de l'élève ne peut pas contenir de caractère de contrôle.");
    both("dot", QStringLiteral("."),
         [](const QString &w) { return QStringLiteral("Le nom %1 ne peut pas être « . ».").arg(w); });
    both("dot dot", QStringLiteral(".."),
         [](const QString &w) { return QStringLiteral("Le nom %1 ne peut pas être « .. ».").arg(w); });
    // Only a final dot is refused, and J.-P. Martin above shows that inner dots pass.
    both("ending with a dot", QStringLiteral("CM1."), [](const QString &w) {
        return QStringLiteral("Le nom %1 ne peut pas se terminer par un point.").arg(w);
    });
    // A name the file encoding cannot hold is refused, and the message quotes the first character
    // that fails.
    both("not in Windows-1252", QStringLiteral("Paweł"), [](const QString &w) {
        return QStringLiteral("Le nom %1 contient le caractère « ł », que le logiciel ne sait pas "
                              "enregistrer.")
            .arg(w);
    });
    // Three hundred letters are refused for length before anything is written.
    both("far too long", QString(300, u'a'), [](const QString &w) {
        return QStringLiteral("Le nom %1 est trop long pour servir de nom de fichier.").arg(w);
    });

    // A pupil's results file must not be one of the program's files; a
    // class's list always starts with ELEVES, so those names are fine for it.
    for (const char *name : {"CLASSES", "classes", "DEFAUT", "Defaut", "Fichier1", "fichier10",
                             "ELEVESCM1", "elevescm1", "ELEVES", "ELEVES CM1 ", "DUREES", "Durees"})
        QTest::newRow(name) << QString::fromUtf8(name) << QString() << reserved(QString::fromUtf8(name));
    // Only some word-list numbers are reserved: Fichier1 and fichier10 are refused, while
    // Fichier11 and Fichier0 pass. The check is therefore not simply Fichier followed by any
    // digits.
    ok("Fichier11", QStringLiteral("Fichier11"));
    ok("Fichier0", QStringLiteral("Fichier0"));
    // Elève is not ELEVES, and CLASSES followed by more text makes a different file name, so both
    // names pass.
    ok("Elève", QStringLiteral("Elève Martin"));
    ok("CLASSES inside", QStringLiteral("CLASSES A"));
}

void TestNameRules::unsafeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, classProblem);
    QFETCH(QString, pupilProblem);
    QCOMPARE(NameRules::classNameProblem(name), classProblem);
    QCOMPARE(NameRules::pupilNameProblem(name), pupilProblem);
}

void TestNameRules::longestAcceptedNamesCanBeWritten_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::newRow("ascii") << QChar(u'a');
    QTest::newRow("accented") << QChar(u'é');
    QTest::newRow("euro") << QChar(u'€');
}

// The longest name each rule accepts is written for real; one more letter
// is refused. Accented letters take more room in a file name than plain ones.
void TestNameRules::longestAcceptedNamesCanBeWritten()
{
    QFETCH(QChar, letter);
    WorkDir dir;

    QString className;
    // Letters are added until the rule refuses one, so className ends as the longest accepted run
    // of that letter.
    while (NameRules::classNameProblem(className + letter).isEmpty())
        className += letter;
    // Even with the widest letter, the euro sign, more than fifty letters must still be accepted.
    QVERIFY(className.size() > 50);
    // The class list ELEVES<class>.txt is then really created and read back, so the limit is one
    // the file system accepts.
    QCOMPARE(NameLists::rewritePupils(className, {QStringLiteral("Anne")}),
             TextFile::WriteStatus::Ok);
    QCOMPARE(NameLists::pupilNames(className), QStringList{"Anne"});

    QString pupil;
    while (NameRules::pupilNameProblem(pupil + letter).isEmpty())
        pupil += letter;
    QVERIFY(pupil.size() > 50);
    // The pupil's results file is written under the longest accepted pupil name and must exist
    // afterwards.
    QCOMPARE(ResultRecord::append(pupil, QStringLiteral("1"), 85, QDate(2007, 3, 7),
                                  ResultRecord::speedText(0)),
             TextFile::WriteStatus::Ok);
    QVERIFY(TextFile::exists(*DataFiles::resultsFile(pupil)));
    // And the pupil goes into a list.
    QCOMPARE(NameLists::rewritePupils(QStringLiteral("CM1"), {pupil}), TextFile::WriteStatus::Ok);
    QCOMPARE(NameLists::pupilNames(QStringLiteral("CM1")), QStringList{pupil});
    // Three files remain: the long class's list, the pupil's results and the CM1 list.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 3);
}

void TestNameRules::programFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("own");
    QTest::newRow("class list") << "CLASSES.txt" << true;
    // Matching ignores case in both the name and the extension.
    QTest::newRow("default pupil, other case") << "defaut.TXT" << true;
    QTest::newRow("word list 10") << "Fichier10.txt" << true;
    // Any name starting with ELEVES counts as a program file, trailing space included.
    QTest::newRow("pupil list") << "ELEVESCM1 .txt" << true;
    QTest::newRow("settings") << "clignomot.ini" << true;
    QTest::newRow("durations") << "durees.TXT" << true;
    // A pupil's results file is not a program file.
    QTest::newRow("results") << "Léo.txt" << false;
    // Fichier11 is not reserved, as in the name rules above.
    QTest::newRow("word list 11") << "Fichier11.txt" << false;
}

void TestNameRules::programFiles()
{
    QFETCH(QString, fileName);
    QFETCH(bool, own);
    QCOMPARE(DataFiles::isProgramFile(fileName), own);
}

QTEST_GUILESS_MAIN(TestNameRules)
#include "tst_namerules.moc"
