// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its texts, and how Enter, Escape and OK give the main window
// back.
#include "ProgramFixture.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Looks for a visible top-level widget named frmApropos and returns null when none is shown, so a
// box that was only hidden still counts as closed.
QWidget *aboutBox()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmApropos") && w->isVisible())
            return w;
    return nullptr;
}
} // namespace

class TstAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void closes_data();
    void closes();
};

void TstAboutBox::texts()
{
    ProgramFixture f;
    f.start();
    // The box is looked for right after the trigger with no waiting, so the test expects it
    // visible as soon as trigger returns.
    f.main()->item(QStringLiteral("mnuApropos"))->trigger();
    QWidget *box = aboutBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("A propos "));
    // An absent label yields "<missing>" rather than a null dereference, so the QCOMPARE fails
    // with a readable value.
    const auto text = [box](const char *name) {
        QLabel *label = box->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("Label1"), QStringLiteral("CLIGNOMOT"));
    QCOMPARE(text("Label5"), QStringLiteral("Logiciel d'entraînement à une lecture rapide"));
    QCOMPARE(text("Label6"),
             QStringLiteral("10 exercices différents avec vitesse rapide ou très rapide"));
    QCOMPARE(text("Label4"), QStringLiteral("Années 2002 - 2007"));
    // Only Label2 and Label3 are checked for being non-empty; their exact texts are not compared.
    QVERIFY(!text("Label2").isEmpty() && !text("Label3").isEmpty());
    QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));

    // Every text fits in its label.
    const auto labels = box->findChildren<QLabel *>();
    // The label's objectName is the failure message, so a cut-off text names its label.
    for (QLabel *label : labels)
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
}

void TstAboutBox::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("OK") << "OK";
}

void TstAboutBox::closes()
{
    QFETCH(QString, how);
    ProgramFixture f;
    f.start();
    MainWindow *main = f.main();
    // Twice: the box opens again after it was closed.
    for (int round = 0; round < 2; ++round) {
        main->item(QStringLiteral("mnuApropos"))->trigger();
        QWidget *box = aboutBox();
        QVERIFY(box);
        // The main window stays disabled for as long as the box is open.
        QVERIFY(!main->isEnabled());
        if (how == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // After any of the three ways out, the box must be hidden and the main window enabled
        // again; the second round then proves the box reopens.
        QVERIFY(!aboutBox());
        QVERIFY(main->isEnabled());
    }
}

QTEST_MAIN(TstAboutBox)
#include "tst_aboutbox.moc"
