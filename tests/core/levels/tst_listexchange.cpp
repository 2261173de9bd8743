// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists written for a colleague or prepared in a text editor: UTF-8 or
// Windows-1252 text, one entry per line, a blank line between groups.
#include "WorkDir.h"
#include "core/levels/ListExchange.h"
#include "core/store/TextFile.h"
#include "core/levels/LevelTable.h"
#include <QtTest>

namespace {

// A level-4 list: twelve groups of five words with accents.
QStringList level4()
{
    QStringList entries;
    for (int g = 0; g < 12; ++g)
        for (int k = 0; k < 5; ++k)
            entries.append(QStringLiteral("%1é%2çà").arg(QChar(u'a' + g)).arg(k));
    return entries;
}

QByteArray fileText(const QStringList &entries, int positions, const QByteArray &end = "\n")
{
    QByteArray bytes;
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0 && i % positions == 0)
            bytes += end;
        bytes += entries.at(i).toUtf8() + end;
    }
    return bytes;
}

} // namespace

class TstListExchange : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("level");
        for (int level : {1, 4, 5, 10})
            QTest::addRow("level %d", level) << level;
    }
    // What is exported comes back the same, spaces and accents included.
    void roundTrip()
    {
        QFETCH(int, level);
        WorkDir dir;
        QStringList entries;
        for (int i = 0; i < Levels::level(level).lineCount(); ++i)
            entries.append(i % 7 == 0 ? QStringLiteral(" œuf à %1 ").arg(i) : QStringLiteral("Élève n°%1.").arg(i));
        QCOMPARE(TextFile::rewriteBytes(QStringLiteral("liste.txt"), ListExchange::write(level, entries)),
                 TextFile::WriteStatus::Ok);
        const QByteArray bytes = TextFile::readRaw(QStringLiteral("liste.txt"));
        QVERIFY(bytes.contains("\xC5\x93uf")); // œ in UTF-8
        const ListExchange::Import import = ListExchange::read(level, bytes);
        QCOMPARE(import.entries, entries);
        QVERIFY2(import.problems.isEmpty(), qPrintable(import.problems.join(u'\n')));
        QVERIFY(import.utf8);
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        const QStringList entries = level4();
        QTest::newRow("UTF-8, LF") << fileText(entries, 5) << true;
        QTest::newRow("UTF-8 with BOM, CR LF") << QByteArray("\xEF\xBB\xBF") + fileText(entries, 5, "\r\n") << true;
        QByteArray cp1252;
        for (int i = 0; i < entries.size(); ++i)
            cp1252 += (i > 0 && i % 5 == 0 ? QByteArray("\r\n") : QByteArray()) +
                      TextFile::encode(entries.at(i)) + "\r\n";
        QTest::newRow("Windows-1252, CR LF") << cp1252 << false;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const ListExchange::Import import = ListExchange::read(4, bytes);
        QCOMPARE(import.entries, level4());
        QCOMPARE(import.utf8, utf8);
        QVERIFY(import.problems.isEmpty());
    }

    // Several blank lines, or lines of spaces, between groups are one
    // separator; blank lines at either end are nothing.
    void blankLinesBetweenGroups()
    {
        QByteArray bytes = "\n\n" + fileText(level4(), 5);
        bytes.replace("a\xC3\xA9" "4\xC3\xA7\xC3\xA0\n", "a\xC3\xA9" "4\xC3\xA7\xC3\xA0\n  \n\n");
        const ListExchange::Import import = ListExchange::read(4, bytes + "\n\n");
        QCOMPARE(import.entries, level4());
        QVERIFY(import.problems.isEmpty());
    }

    // Lines that do not fit the level's shape are told line by line; what
    // fits is taken, and what is missing stays empty.
    void shapeProblems()
    {
        QStringList entries = level4();
        QByteArray bytes = fileText(entries, 5);
        // group 1 with a sixth word, group 2 without its last, a character
        // the list file cannot hold, and a thirteenth group.
        bytes.replace("a\xC3\xA9" "4\xC3\xA7\xC3\xA0\n", "a\xC3\xA9" "4\xC3\xA7\xC3\xA0\nextra\n");
        bytes.replace("b\xC3\xA9" "4\xC3\xA7\xC3\xA0\n", "");
        bytes.replace("c\xC3\xA9" "0", "c\xE2\x98\xBA" "0");
        bytes += "\nzzz\n";
        const ListExchange::Import import = ListExchange::read(4, bytes);
        QCOMPARE(import.problems.size(), 5);
        QCOMPARE(import.problems.at(0), QStringLiteral("Le fichier a 13 groupes ; le niveau 4 en a 12."));
        QCOMPARE(import.problems.at(1),
                 QStringLiteral("Ligne 6 : le groupe 1 a déjà 5 lignes, « extra » est laissé de côté."));
        QCOMPARE(import.problems.at(2),
                 QStringLiteral("Groupe 2 (ligne 8) : 4 lignes au lieu de 5 ; les cases qui manquent "
                                "restent vides."));
        // Named, not drawn: the usual fonts have no emoji.
        QCOMPARE(import.problems.at(3),
                 QStringLiteral("Ligne 13 : « c[émoji]0çà » contient un émoji (U+263A), un "
                                "caractère que la liste ne peut pas garder ; remplacez-le avant "
                                "d'enregistrer."));
        QCOMPARE(import.problems.at(4),
                 QStringLiteral("Ligne 73 : groupe 13 en trop, laissé de côté (« zzz »)."));
        QCOMPARE(import.entries.size(), 60);
        QCOMPARE(import.entries.at(4), entries.at(4));
        QCOMPARE(import.entries.at(9), QString());
        QCOMPARE(import.entries.at(10), QStringLiteral("c☺0çà"));
    }
};

QTEST_MAIN(TstListExchange)
#include "tst_listexchange.moc"
