// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/pupils/DefaultPupil.h"
#include "core/store/TextFile.h"
#include "core/levels/WordTable.h"
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

// The text-file service and the small files built on it.
class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsWindows1252Bytes();
    void codePageAsTheSystemConverts();
    void readsEveryLineEnding_data();
    void readsEveryLineEnding();
    void refusesTextTheCodePageCannotHold();
    void appendCreatesThenGrows();
    void wordTableReadsExactlyItsCells();
    void defaultPupilFile();
};

// The lines include leading and trailing spaces and an empty last line, and each must survive byte
// for byte.
void TestTextFile::roundTripKeepsWindows1252Bytes()
{
    WorkDir dir;
    const QStringList lines = {QStringLiteral("cœur à 5 € l’été"), QStringLiteral("  espace "),
                               QString()};
    QCOMPARE(TextFile::rewrite(QStringLiteral("a.txt"), lines), TextFile::WriteStatus::Ok);
    // œ 0x9C, € 0x80, ’ 0x92, é 0xE9, à 0xE0: one byte each, CR LF after every line, no BOM.
    QCOMPARE(WorkDir::readBytes(QStringLiteral("a.txt")),
             QByteArray("c\x9C" "ur \xE0 5 \x80 l\x92\xE9t\xE9\r\n  espace \r\n\r\n"));
    // readLines gives back three lines, so the final CR LF does not add a fourth, empty one.
    // readAll keeps the CR LF endings inside the text.
    QCOMPARE(TextFile::readLines(QStringLiteral("a.txt")), lines);
    QCOMPARE(TextFile::readAll(QStringLiteral("a.txt")),
             QStringLiteral("cœur à 5 € l’été\r\n  espace \r\n\r\n"));
}

// Every byte reads, and every character is written, exactly as the system's
// converter does it.
void TestTextFile::codePageAsTheSystemConverts()
{
    // All 256 byte values are decoded in one call and compared with Qt's own windows-1252 decoder.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    QStringDecoder decoder("windows-1252");
    QCOMPARE(TextFile::decode(all), decoder(all));
    // Every UTF-16 code unit is checked, lone surrogates included. A fresh encoder is made for
    // each one because QStringEncoder keeps state between calls.
    for (int u = 0; u < 0x10000; ++u) {
        const QString c{QChar(char16_t(u))};
        QStringEncoder encoder("windows-1252");
        const QByteArray expected = encoder(c);
        QCOMPARE(TextFile::encode(c), expected);
        // A character has a byte when the byte reads back as it.
        QCOMPARE(TextFile::encodable(c), TextFile::decode(expected) == c && u != 0xFFFD);
    }
}

// A trailing line end adds no empty line, a bare CR at the very end is dropped, and an empty file
// gives no lines.
void TestTextFile::readsEveryLineEnding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("bare lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no last end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("bare cr at the end") << QByteArray("a\r\nb\r") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nc\r\n") << QStringList{"", "", "c"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestTextFile::readsEveryLineEnding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("f.txt"), bytes);
    QCOMPARE(TextFile::readLines(QStringLiteral("f.txt")), lines);
    // A missing file reads as an empty list, not as an error.
    QVERIFY(TextFile::readLines(QStringLiteral("missing.txt")).isEmpty());
}

// One bad line makes the whole rewrite fail. Neither rewrite nor appendLine touches the old
// contents, as the byte check after them shows.
void TestTextFile::refusesTextTheCodePageCannotHold()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("f.txt"), "old\r\n");
    const QString polish = QStringLiteral("Paweł");
    QCOMPARE(TextFile::rewrite(QStringLiteral("f.txt"), {QStringLiteral("ok"), polish}),
             TextFile::WriteStatus::Unencodable);
    QCOMPARE(TextFile::appendLine(QStringLiteral("f.txt"), polish), TextFile::WriteStatus::Unencodable);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("f.txt")), QByteArray("old\r\n"));
    // firstUnencodable reports the first character that has no byte in the code page.
    QCOMPARE(TextFile::firstUnencodable(polish), QChar(u'ł'));
    QVERIFY(TextFile::encodable(QStringLiteral("Œuvre « ça » …")));
}

// The first appendLine creates the file, and each call adds its line followed by CR LF.
void TestTextFile::appendCreatesThenGrows()
{
    WorkDir dir;
    QCOMPARE(TextFile::appendLine(QStringLiteral("r.txt"), QStringLiteral("un")), TextFile::WriteStatus::Ok);
    QCOMPARE(TextFile::appendLine(QStringLiteral("r.txt"), QStringLiteral("deux")), TextFile::WriteStatus::Ok);
    QCOMPARE(WorkDir::readBytes(QStringLiteral("r.txt")), QByteArray("un\r\ndeux\r\n"));
    QVERIFY(TextFile::remove(QStringLiteral("r.txt")));
    QVERIFY(!TextFile::exists(QStringLiteral("r.txt")));
}

void TestTextFile::wordTableReadsExactlyItsCells()
{
    WorkDir dir;
    QStringList lines;
    for (int i = 1; i <= 41; ++i)
        lines << QStringLiteral("mot%1").arg(i);
    lines[5] = QStringLiteral(" été ");
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), lines);

    WordTable table(8, 5);
    table.load(QStringLiteral("Fichier1.txt"));
    QCOMPARE(table.cell(1, 1), QStringLiteral("mot1"));
    QCOMPARE(table.cell(2, 1), QStringLiteral(" été ")); // line 6
    QCOMPARE(table.cell(8, 5), QStringLiteral("mot40"));
    QCOMPARE(table.lines().size(), 40);

    // Reloading from three lines empties every cell past them instead of keeping the earlier
    // load's words.
    WorkDir::writeLines(QStringLiteral("Fichier1.txt"), lines.mid(0, 3));
    table.load(QStringLiteral("Fichier1.txt"));
    QCOMPARE(table.cell(1, 3), QStringLiteral("mot3"));
    QCOMPARE(table.cell(1, 4), QString());

    // Loading a missing file leaves the cells as they were.
    WordTable untouched(8, 5);
    untouched.setCell(1, 1, QStringLiteral("x"));
    untouched.load(QStringLiteral("absent.txt"));
    QCOMPARE(untouched.cell(1, 1), QStringLiteral("x"));
}

// With no DEFAUT.txt there is no default pupil. A file with a single line gives a class and an
// empty pupil name. write puts the class, then the pupil, each followed by CR LF in the code page.
void TestTextFile::defaultPupilFile()
{
    WorkDir dir;
    QVERIFY(!DefaultPupil::read());
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1");
    const auto one = DefaultPupil::read();
    QVERIFY(one);
    QCOMPARE(one->className, QStringLiteral("CM1"));
    QCOMPARE(one->pupilName, QString());

    QVERIFY(DefaultPupil::write({QStringLiteral("CE2 B"), QStringLiteral("Zoé")}).ok());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), QByteArray("CE2 B\r\nZo\xE9\r\n"));
    DefaultPupil::remove();
    QVERIFY(!TextFile::exists(QStringLiteral("DEFAUT.txt")));
    DefaultPupil::remove(); // nothing to remove: no harm
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
