// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NameRows.h"
#include <QtTest>

// The names a teacher pastes or imports: a column, rows copied from a
// spreadsheet, or a spreadsheet saved as CSV the French way.
class TestNameRows : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void TestNameRows::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // Blank lines are dropped, and each name is trimmed of surrounding spaces.
    QTest::newRow("a column") << "Léa\r\n\r\n  Tom \r\n" << QStringList{"Léa", "Tom"};
    // Tab-separated cells are joined with one space, and an empty last cell adds nothing.
    QTest::newRow("copied rows, tabs") << "Léa\tMartin\nTom\t\n" << QStringList{"Léa Martin", "Tom"};
    // A Nom;Prénom header is recognised and dropped. Each row then gives the first name before the
    // family name.
    QTest::newRow("French CSV with its header")
        << "Nom;Prénom\r\nMARTIN;Léa\r\nDUBOIS;Tom\r\n" << QStringList{"Léa MARTIN", "Tom DUBOIS"};
    // Header words match without regard to case or accents. Other columns such as Classe are
    // ignored, and a row whose name cells are both empty gives no name.
    QTest::newRow("header the other way, other columns, any case")
        << "PRENOM;Classe;nom\r\nLéa;CM1;MARTIN\r\n;CM1;\r\n" << QStringList{"Léa MARTIN"};
    QTest::newRow("header between tabs") << "Prénom\tNom\nLéa\tMartin\n"
                                         << QStringList{"Léa Martin"};
    // Without a header, the cells are joined in the order they appear in the file.
    QTest::newRow("no header: cells in order") << "MARTIN;Léa\r\nDUBOIS;Tom" << QStringList{"MARTIN Léa", "DUBOIS Tom"};
    // When a line contains a semicolon, the semicolon is the separator, so the comma stays inside
    // the cell.
    QTest::newRow("semicolon before comma") << "Léa;Martin, Jr\n" << QStringList{"Léa Martin, Jr"};
    QTest::newRow("commas") << "Nom,Prénom\nMARTIN,Léa\n" << QStringList{"Léa MARTIN"};
    // A doubled quote inside a quoted cell becomes one quote. A separator inside quotes stays part
    // of the cell.
    QTest::newRow("quotes as spreadsheets write them")
        << "\"Nom\";\"Prénom\"\r\n\"DE LA TOUR\";\"Jean \"\"Jo\"\"\"\r\n\"A;B\";\"C\"\r\n"
        << QStringList{"Jean \"Jo\" DE LA TOUR", "C A;B"};
    QTest::newRow("a quoted comma in the first line is no separator")
        << "\"Martin, Léa\"\n\"Dubois, Tom\"\n" << QStringList{"Martin, Léa", "Dubois, Tom"};
    QTest::newRow("a line end in quotes stays in the cell")
        << "Nom;Prénom\n\"MAR\nTIN\";Léa\n" << QStringList{"Léa MAR\nTIN"};
    QTest::newRow("nothing") << "\r\n \r\n" << QStringList{};
}

void TestNameRows::names()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(NameRows::names(text), names);
}

QTEST_GUILESS_MAIN(TestNameRows)
#include "tst_namerows.moc"
