// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/NearTwins.h"
#include "core/store/TextFile.h"
#include <QtTest>

// Names a reader takes for one another: equal once case, accents and runs
// of spaces are set aside. The teacher is asked before one joins the lists,
// told what sets the two apart; a name that is the same one is no near twin
// (it is refused, or shares the results, as before).
class TestNearTwins : public QObject
{
    Q_OBJECT
private slots:
    // Each slot below pairs with the _data slot before it: QtTest runs the slot once per row, and
    // QFETCH reads that row's columns by name and type.
    void between_data();
    void between();
    void forPupil_data();
    void forPupil();
    void forClass_data();
    void forClass();
};

namespace {
// These reason fragments are compared whole in between() and looked for as substrings of the
// question text elsewhere. A name that differs in more than one way gets a longer sentence joining
// them, as the LEA and all-three rows show.
const QString kCase = QStringLiteral("ne diffèrent que par les majuscules");
const QString kAccents = QStringLiteral("sont le même nom, écrit avec d'autres accents");
const QString kSpaces = QStringLiteral("sont le même nom, avec d'autres espaces");

// CM1 with Léa and Paul Martin, CE1 with Zoé and Tom, CE2 with none.
void classroom()
{
    // Writes into the current folder, so a WorkDir must exist before the call. CE2 is listed with
    // no pupil file, so the class list holds a class that has no pupils.
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CE1", "CE2", "CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Léa", "Paul Martin"});
    WorkDir::writeLines(QStringLiteral("ELEVESCE1.txt"), {"Tom", "Zoé"});
}
} // namespace

void TestNearTwins::between_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    // When reason is empty, between() must return no value. When it is not empty,
    // NearTwins::reason of the returned difference must equal it exactly.
    QTest::addColumn<QString>("reason"); // empty: no near twins
    QTest::newRow("Lea") << "Lea" << "Léa" << kAccents;
    QTest::newRow("léa") << "léa" << "Léa" << kCase;
    QTest::newRow("LÉA") << "LÉA" << "Léa" << kCase;
    // Accents and case together: the accent clause comes first, then "et d'autres majuscules".
    QTest::newRow("LEA") << "LEA" << "Léa"
                         << "sont le même nom, écrit avec d'autres accents et d'autres majuscules";
    QTest::newRow("Zoe") << "Zoe" << "Zoé" << kAccents;
    QTest::newRow("cedilla") << "Francois" << "François" << kAccents;
    QTest::newRow("two spaces") << "Paul  Martin" << "Paul Martin" << kSpaces;
    // A trailing space is not silently trimmed away. It makes the two names near twins by spacing.
    QTest::newRow("space at the end") << "CM1 " << "CM1" << kSpaces;
    // A no-break space counts as a space, so it is a spacing difference and not a different name.
    QTest::newRow("no-break space") << QString::fromUtf8("Paul\u00A0Martin") << "Paul Martin" << kSpaces;
    QTest::newRow("Martín") << "Paul Martín" << "Paul Martin" << kAccents;
    QTest::newRow("spaces and case")
        << "paul  martin" << "Paul Martin"
        << "sont le même nom, avec d'autres espaces et d'autres majuscules";
    QTest::newRow("accents and spaces")
        << "Paul  Martín" << "Paul Martin"
        << "sont le même nom, écrit avec d'autres accents et avec d'autres espaces";
    // With all three differences, accents and case are joined by "et", and spacing follows after
    // ", et avec".
    QTest::newRow("all three")
        << "PAUL  MARTÍN" << "Paul Martin"
        << "sont le même nom, écrit avec d'autres accents et d'autres majuscules, et avec "
           "d'autres espaces";
    // True twins are the same name: refused, or sharing the results.
    QTest::newRow("the same") << "Léa" << "Léa" << "";
    // A different letter, an added initial, a removed space and a hyphen are all real differences.
    // Only case, accents and the length or kind of a run of spaces are set aside.
    QTest::newRow("another letter") << "Léo" << "Léa" << "";
    QTest::newRow("an initial") << "Léa M" << "Léa" << "";
    QTest::newRow("no space") << "PaulMartin" << "Paul Martin" << "";
    QTest::newRow("a hyphen") << "Paul-Martin" << "Paul Martin" << "";
}

void TestNearTwins::between()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, reason);
    const auto difference = NearTwins::between(name, other);
    QCOMPARE(difference.has_value(), !reason.isEmpty());
    if (difference)
        QCOMPARE(NearTwins::reason(*difference), reason);
    // The reversed call must agree on whether the two are near twins. Its reason text is not
    // compared.
    QCOMPARE(NearTwins::between(other, name).has_value(), difference.has_value());
}

void TestNearTwins::forPupil_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // An empty title means forPupil returns no question. Such rows also have an empty told list.
    QTest::addColumn<QString>("title"); // empty: nothing asked
    QTest::addColumn<QStringList>("told");
    // The Change values are passed as int because an enum class would need to be registered as a
    // metatype before it could be a column. forPupil casts them back.
    const int add = int(NearTwins::Change::Add);
    const int rename = int(NearTwins::Change::Rename);
    const int move = int(NearTwins::Change::Move);
    const QString near = QStringLiteral("Nom très proche d'un autre");
    // Builds the expected sentence naming the pupil already enrolled and the class that holds
    // them.
    const auto in = [](const QString &pupil, const QString &className) {
        return QStringLiteral("Un élève nommé « %1 » est déjà inscrit dans la classe « %2 ».")
            .arg(pupil, className);
    };

    // The text must name the existing Léa of CM1, give the reason, suggest reusing « Léa » or a
    // distinct « Lea B », and end by asking whether to add anyway.
    QTest::newRow("same class, accents")
        << add << "Lea" << "CM1" << near
        << QStringList{in("Léa", "CM1"), "« Lea » et « Léa » " + kAccents, "choisissez « Léa »",
                       "« Lea B »", "Voulez-vous l'ajouter quand même ?"};
    QTest::newRow("same class, case") << add << "LÉA" << "CM1" << near
                                      << QStringList{"« LÉA » et « Léa » " + kCase};
    QTest::newRow("same class, two spaces")
        << add << "Paul  Martin" << "CM1" << near
        << QStringList{in("Paul Martin", "CM1"), kSpaces, "« Paul Martin B »"};
    QTest::newRow("same class, Martín") << add << "Paul Martín" << "CM1" << near
                                        << QStringList{kAccents};
    // Zoé is only in ELEVESCE1.txt, while CM1's list is the one passed in. forPupil therefore
    // finds pupils of other classes through the files that classroom() wrote.
    QTest::newRow("other class, accents")
        << add << "Zoe" << "CM1" << near << QStringList{in("Zoé", "CE1"), kAccents};
    QTest::newRow("other class, case") << add << "zoé" << "CM1" << near
                                       << QStringList{in("Zoé", "CE1"), kCase};
    // An exact match in another class is still asked about, under a different title, saying that
    // the two will share results.
    QTest::newRow("other class, same name")
        << add << "Zoé" << "CM1" << "Même nom dans une autre classe"
        << QStringList{in("Zoé", "CE1"), "partageront les mêmes résultats"};
    QTest::newRow("true twin, same class") << add << "Léa" << "CM1" << "" << QStringList{};
    QTest::newRow("unlike any") << add << "Noé" << "CM1" << "" << QStringList{};

    // For a rename, the closing question becomes "donner ce nom" instead of "ajouter".
    QTest::newRow("rename, other class")
        << rename << "Lea" << "CE1" << near
        << QStringList{in("Léa", "CM1"), "Voulez-vous lui donner ce nom quand même ?"};
    // Refused by the rename: equal but for case, or the same name.
    QTest::newRow("rename, case only") << rename << "léa" << "CE1" << "" << QStringList{};
    QTest::newRow("rename, same name") << rename << "Léa" << "CE1" << "" << QStringList{};

    // Lea moving into CM1, where Léa already is, is asked about with the move's own closing
    // question.
    QTest::newRow("move, into a near twin")
        << move << "Lea" << "CM1" << near << QStringList{"Voulez-vous le déplacer quand même ?"};
    // A pupil moved keeps the name that stood beside the other classes.
    QTest::newRow("move, near twin elsewhere") << move << "Zoe" << "CM1" << "" << QStringList{};
}

void TestNearTwins::forPupil()
{
    QFETCH(int, change);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QStringList, told);
    WorkDir dir;
    // Must follow the WorkDir line: the files are written into the folder it makes current.
    classroom();
    const auto question = NearTwins::forPupil(name, className,
                                              TextFile::readLines(QStringLiteral("ELEVES%1.txt").arg(className)),
                                              NearTwins::Change(change));
    // No question compares as an empty title. So rows with an empty title pass only when forPupil
    // returns nothing.
    QCOMPARE(question ? question->title : QString(), title);
    // This loop dereferences question. It is safe to reach only because every row with an empty
    // title also has an empty told list.
    for (const QString &part : std::as_const(told))
        QVERIFY2(question->text.contains(part), qPrintable(question->text));
}

void TestNearTwins::forClass_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("name");
    // An empty told list means forClass returns no question.
    QTest::addColumn<QStringList>("told"); // empty: nothing asked
    const int add = int(NearTwins::Change::Add);
    const int rename = int(NearTwins::Change::Rename);
    // Adding a class that differs only by case is asked about. Renaming to one is not, as the last
    // row shows.
    QTest::newRow("case") << add << "cm1"
                          << QStringList{"Une classe nommée « CM1 » est déjà dans la liste.",
                                         "« cm1 » et « CM1 » " + kCase, "choisissez « CM1 »",
                                         "Voulez-vous ajouter cette classe quand même ?"};
    QTest::newRow("accents") << add << "CÉ2" << QStringList{kAccents};
    QTest::newRow("space at the end") << add << "CE1 " << QStringList{kSpaces};
    // An exact match and an unrelated name both yield no question.
    QTest::newRow("the same") << add << "CE1" << QStringList{};
    QTest::newRow("another") << add << "CM2" << QStringList{};
    QTest::newRow("rename, accents")
        << rename << "CÉ2" << QStringList{kAccents, "Voulez-vous renommer la classe ainsi quand même ?"};
    // ListChanges::renameClass refuses it.
    QTest::newRow("rename, case only") << rename << "ce2" << QStringList{};
}

void TestNearTwins::forClass()
{
    QFETCH(int, change);
    QFETCH(QString, name);
    QFETCH(QStringList, told);
    // The class list is passed in directly, so this test needs no WorkDir and reads no file.
    const auto question =
        NearTwins::forClass(name, {"CE1", "CE2", "CM1"}, NearTwins::Change(change));
    QCOMPARE(question.has_value(), !told.isEmpty());
    if (question)
        QCOMPARE(question->title, QStringLiteral("Nom de classe très proche d'un autre"));
    for (const QString &part : std::as_const(told))
        QVERIFY2(question->text.contains(part), qPrintable(question->text));
}

QTEST_MAIN(TestNearTwins)
#include "tst_neartwins.moc"
