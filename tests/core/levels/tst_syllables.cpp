// SPDX-License-Identifier: GPL-3.0-or-later
// Written syllables as a CP class colours them, on school words (many from
// the delivered lists), on whole entries and with the teacher's own splits.
#include "core/levels/Syllables.h"
#include <QtTest>

class TstSyllables : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("syllables");
        const auto row = [](const char *word, const char *syllables) {
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(syllables);
        };
        // One vowel sound, whatever its letters.
        row("loup", "loup");
        row("fleur", "fleur");
        row("chat", "chat");
        row("doigt", "doigt");
        row("cœur", "cœur");
        row("sœur", "sœur");
        row("œil", "œil");
        row("août", "août");
        row("pays", "pays");
        // A final mute e: its own syllable after a consonant, none after a vowel.
        row("table", "ta-ble");
        row("tables", "ta-bles");
        row("petite", "pe-ti-te");
        row("une", "u-ne");
        row("amie", "a-mie");
        row("jolies", "jo-lies");
        row("pluie", "pluie");
        row("parapluie", "pa-ra-pluie");
        row("joue", "joue");
        row("fusée", "fu-sée");
        row("idée", "i-dée");
        row("tortue", "tor-tue");
        row("bague", "ba-gue");
        row("jouent", "jouent");     // a verb's -ent after a vowel is silent
        row("dorment", "dor-ment");
        row("joueront", "joue-ront"); // the inner mute e stays with its vowel
        // A first vowel on its own, one consonant going forward.
        row("ami", "a-mi");
        row("école", "é-co-le");
        row("élève", "é-lè-ve");
        row("animal", "a-ni-mal");
        row("vélo", "vé-lo");
        row("canapé", "ca-na-pé");
        row("chocolat", "cho-co-lat");
        row("crocodile", "cro-co-di-le");
        row("confiture", "con-fi-tu-re");
        row("voiture", "voi-tu-re");
        row("cheval", "che-val");
        row("souris", "sou-ris");
        row("lapin", "la-pin");
        row("cahier", "ca-hier");
        // Two consonants part, doubled ones too.
        row("pomme", "pom-me");
        row("fille", "fil-le");
        row("papillon", "pa-pil-lon");
        row("poisson", "pois-son");
        row("ennemi", "en-ne-mi");
        row("carotte", "ca-rot-te");
        row("puzzle", "puz-zle");
        row("jardin", "jar-din");
        row("lundi", "lun-di");
        row("enfant", "en-fant");
        row("bonbon", "bon-bon");
        row("escargot", "es-car-got");
        row("biscuit", "bis-cuit");
        row("chaussure", "chaus-su-re");
        row("dinosaure", "di-no-sau-re");
        row("dimanche", "di-man-che");
        row("compter", "comp-ter");
        // A consonant with l or r opens a syllable with it.
        row("capable", "ca-pa-ble");
        row("arbre", "ar-bre");
        row("écrire", "é-cri-re");
        row("livre", "li-vre");
        row("tableau", "ta-bleau");
        row("fenêtre", "fe-nê-tre");
        row("cartable", "car-ta-ble");
        row("citron", "ci-tron");
        row("timbre", "tim-bre");
        row("monstre", "mons-tre");
        row("mercredi", "mer-cre-di");
        // ch, ph, th, gn, qu and gu are never cut.
        row("éléphant", "é-lé-phant");
        row("dauphin", "dau-phin");
        row("montagne", "mon-ta-gne");
        row("gagner", "ga-gner");
        row("quatre", "qua-tre");
        row("raquette", "ra-quet-te");
        row("guitare", "gui-ta-re");
        row("baguette", "ba-guet-te");
        row("fatigué", "fa-ti-gué");
        // Vowel groups are kept whole, the e of ge with them.
        row("maison", "mai-son");
        row("oiseau", "oi-seau");
        row("moineau", "moi-neau");
        row("oreille", "o-reil-le");
        row("feuille", "feuil-le");
        row("grenouille", "gre-nouil-le");
        row("chevreuil", "che-vreuil");
        row("pigeon", "pi-geon");
        row("mangeait", "man-geait");
        // Two vowels heard apart are cut.
        row("poème", "po-è-me");
        row("poésie", "po-é-sie");
        row("théâtre", "thé-â-tre");
        row("réussir", "ré-us-sir");
        row("océan", "o-cé-an");
        row("naïf", "na-ïf");
        row("maïs", "ma-ïs");
        row("noël", "no-ël");
        row("aéroport", "a-é-ro-port");
        row("jouet", "jou-et");
        row("mouette", "mou-et-te");
        row("nuage", "nu-a-ge"); // some classes write nua-ge
        // i glides into the next vowel, as most CP books print it (some
        // classes clap ca-mi-on, pi-a-no); not after a consonant and l or r.
        row("papier", "pa-pier");
        row("pitié", "pi-tié");
        row("moitié", "moi-tié");
        row("camion", "ca-mion");
        row("violon", "vio-lon");
        row("radio", "ra-dio");
        row("pioche", "pio-che");
        row("sérieux", "sé-rieux");
        row("chienne", "chien-ne");
        row("triangle", "tri-an-gle");
        row("brioche", "bri-o-che");
        // y between vowels opens the next syllable; elsewhere it is a vowel.
        row("crayon", "cra-yon");
        row("voyage", "vo-ya-ge");
        row("noyau", "no-yau");
        row("poney", "po-ney");
        row("stylo", "sty-lo");
        // The word's own case and accents.
        row("École", "É-co-le");
        row("CHOCOLAT", "CHO-CO-LAT");
        row("Œuf", "Œuf");
    }
    void split()
    {
        QFETCH(QString, word);
        QFETCH(QString, syllables);
        QCOMPARE(Syllables::Splitter().split(word).join(u'-'), syllables);
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("colours");
        QTest::newRow("elided article") << QStringLiteral("l'école") << QStringList{"l'", "é", "co", "le"}
                                        << QList<int>{-1, 0, 1, 0};
        QTest::newRow("each word from 0") << QStringLiteral("le petit chat")
                                          << QStringList{"le", " ", "pe", "tit", " ", "chat"}
                                          << QList<int>{0, -1, 0, 1, -1, 0};
        QTest::newRow("sentence") << QStringLiteral("Ma sœur mange une pomme.")
                                  << QStringList{"Ma", " ", "sœur", " ", "man", "ge", " ",
                                                 "u", "ne", " ", "pom", "me", "."}
                                  << QList<int>{0, -1, 0, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1};
        QTest::newRow("qu', digits, typographic apostrophe")
            << QStringLiteral("Qu’il a 2 ans !") << QStringList{"Qu’", "il", " ", "a", " 2 ", "ans", " !"}
            << QList<int>{-1, 0, -1, 0, -1, 0, -1};
        QTest::newRow("hyphen") << QStringLiteral("peut-être") << QStringList{"peut", "-", "ê", "tre"}
                                << QList<int>{0, -1, 0, 1};
        QTest::newRow("empty") << QString() << QStringList() << QList<int>();
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, colours);
        QStringList gotTexts;
        QList<int> gotColours;
        for (const Syllables::Piece &piece : Syllables::Splitter().pieces(text)) {
            gotTexts.append(piece.text);
            gotColours.append(piece.colour);
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotColours, colours);
    }

    void hyphenated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hyphenated");
        QTest::newRow("word") << QStringLiteral("table") << QStringLiteral("ta-ble");
        QTest::newRow("noun group") << QStringLiteral("le petit chat") << QStringLiteral("le pe-tit chat");
        QTest::newRow("elision") << QStringLiteral("l'école") << QStringLiteral("l'é-co-le");
        QTest::newRow("sentence") << QStringLiteral("L’élève écrit la date au tableau.")
                                  << QStringLiteral("L’é-lè-ve é-crit la da-te au ta-bleau.");
    }
    void hyphenated()
    {
        QFETCH(QString, text);
        QFETCH(QString, hyphenated);
        QCOMPARE(Syllables::Splitter().hyphenated(text), hyphenated);
    }

    // The teacher's splits win, keep the word's case and leave other words to the rules.
    void corrections()
    {
        QStringList refused;
        const Syllables::Splitter splitter = Syllables::Splitter::fromLines(
            {"; mes coupes", "", "# ancien", "[Niveau 5]", "ta-bl-e", " li-on ", "ta--ble",
             "-table", "pa-pier-", "é-cole !"},
            &refused);
        QCOMPARE(refused, (QStringList{"ta--ble", "-table", "pa-pier-", "é-cole !"}));
        QVERIFY(splitter.hasCorrection(QStringLiteral("Table")));
        QVERIFY(!splitter.hasCorrection(QStringLiteral("tables")));
        QCOMPARE(splitter.split(QStringLiteral("TABLE")), (QStringList{"TA", "BL", "E"}));
        QCOMPARE(splitter.hyphenated(QStringLiteral("La table, le Lion, les tables, le papier")),
                 QStringLiteral("La ta-bl-e, le Li-on, les ta-bles, le pa-pier"));
    }
};

QTEST_APPLESS_MAIN(TstSyllables)
#include "tst_syllables.moc"
