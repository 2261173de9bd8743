// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own dialogs as the teacher meets them: the file dialogs
// speak French, as the program installs Qt's translation, and a password
// asked in a box looks like the password dialog.
#include "ProgramFixture.h"
#include "ui/services/QtFileChooser.h"
#include "core/platform/QtFrench.h"
#include "ui/services/QtMessages.h"
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

class TestStandardDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileDialogsInFrench_data();
    void fileDialogsInFrench();
    void passwordBoxLooksLikeThePasswordDialog_data();
    void passwordBoxLooksLikeThePasswordDialog();
    void renameBoxHoldsTheNameSelected();
    void saveChangesBox_data();
    void saveChangesBox();

private:
    QtFrench m_french;
};

namespace {
using Open = std::function<void(QWidget *parent)>;

// Runs `open`, which shows a modal dialog, and hands that dialog to `look`
// once it is on screen; a dialog that `look` leaves open, a failed check
// included, is closed.
void whileShown(const Open &open, const std::function<void(QDialog *)> &look)
{
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        look(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    open(nullptr);
    QVERIFY(seen);
}

// What a control shows: where, in which font and colours, with which texts.
QString looks(QWidget *dialog, const char *name)
{
    auto *w = child<QWidget>(dialog, QString::fromUtf8(name));
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(w))
        text = button->text() + (button->isDefault() ? QStringLiteral(" default") : QString());
    else if (auto *box = qobject_cast<QLineEdit *>(w))
        text = QString::number(box->echoMode()) + u' ' + box->styleSheet();
    const QRect g = w->geometry();
    return QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8 %9 %10")
        .arg(QString::fromUtf8(name))
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(w->font().toString(), w->palette().color(w->foregroundRole()).name(),
             w->palette().color(w->backgroundRole()).name(), w->toolTip(), text);
}

QStringList looks(QWidget *dialog)
{
    return {QStringLiteral("%1x%2 %3 %4")
                .arg(dialog->width())
                .arg(dialog->height())
                .arg(dialog->font().toString(), dialog->palette().color(QPalette::Window).name()),
            looks(dialog, "lblMotDePasse"), looks(dialog, "txtMotDePasse"),
            looks(dialog, "cmdOK"), looks(dialog, "cmdAnnuler")};
}
} // namespace

void TestStandardDialogs::initTestCase()
{
    QVERIFY2(m_french.loadFromQt(), "Qt's French translation (qt6-translations-l10n) is missing");
    QApplication::installTranslator(&m_french);
}

void TestStandardDialogs::fileDialogsInFrench_data()
{
    QTest::addColumn<Open>("open");
    QTest::newRow("exporting for a spreadsheet") << Open([](QWidget *parent) {
        QtMessages().saveFile(parent, QStringLiteral("Exporter"),
                              QDir::home().filePath(QStringLiteral("classe.csv")),
                              QStringLiteral("Tableur (*.csv)"));
    });
    QTest::newRow("importing a word list") << Open([](QWidget *parent) {
        QtFileChooser().openFile(parent, QStringLiteral("Importer une liste"));
    });
    QTest::newRow("exporting a word list") << Open([](QWidget *parent) {
        QtFileChooser().saveFile(parent, QStringLiteral("Exporter la liste"),
                                 QStringLiteral("Niveau1.txt"));
    });
}

// The labels and buttons, and the kind of a folder in the list ("Dossier",
// which Qt 6 asks under another name than its translation keeps it).
void TestStandardDialogs::fileDialogsInFrench()
{
    QFETCH(Open, open);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("CM1")));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    whileShown(open, [&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        QStringList texts;
        for (QLabel *label : files->findChildren<QLabel *>())
            texts.append(label->text());
        for (QPushButton *button : files->findChildren<QPushButton *>())
            texts.append(button->text());
        QVERIFY2(texts.contains(QStringLiteral("Voir dans :")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Annuler")), qPrintable(texts.join(u'|')));
        QVERIFY(files->iconProvider());
        QCOMPARE(files->iconProvider()->type(QFileInfo(home.filePath(QStringLiteral("CM1")))),
                 QStringLiteral("Dossier"));
    });
    qputenv("HOME", oldHome);
}

void TestStandardDialogs::passwordBoxLooksLikeThePasswordDialog_data()
{
    QTest::addColumn<bool>("typeOk");
    QTest::newRow("OK") << true;
    QTest::newRow("Annuler") << false;
}

// The password asked before leaving the pupil mode or closing the program
// in it: the same dialog as frmMotDePasse but for its title.
void TestStandardDialogs::passwordBoxLooksLikeThePasswordDialog()
{
    QFETCH(bool, typeOk);
    ProgramFixture run;
    run.start();
    run.item("mnuMotDePasse")->trigger();
    QWidget *passwordDialog = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
    QVERIFY(passwordDialog);
    const QStringList expected = looks(passwordDialog);
    QTest::keyClick(passwordDialog, Qt::Key_Escape);

    bool ok = !typeOk;
    QString typed;
    whileShown(
        [&](QWidget *) {
            typed = QtMessages().input(run.main(), QStringLiteral("Mot de passe"),
                                       QStringLiteral("Tapez le mot de passe :"), &ok, true);
        },
        [&](QDialog *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Mot de passe"));
            QCOMPARE(looks(box), expected);
            QCOMPARE(box->focusWidget(), child<QWidget>(box, QStringLiteral("txtMotDePasse")));
            QTest::keyClicks(child<QWidget>(box, QStringLiteral("txtMotDePasse")),
                             QStringLiteral("KX74"));
            QTest::mouseClick(child<QWidget>(box, typeOk ? QStringLiteral("cmdOK")
                                                         : QStringLiteral("cmdAnnuler")),
                              Qt::LeftButton);
        });
    QCOMPARE(ok, typeOk);
    QCOMPARE(typed, typeOk ? QStringLiteral("KX74") : QString());
}

// A rename starts from the name: typing replaces it, an arrow keeps it.
void TestStandardDialogs::renameBoxHoldsTheNameSelected()
{
    bool ok = false;
    QString typed;
    whileShown(
        [&](QWidget *parent) {
            typed = QtMessages().input(parent, QStringLiteral("Renommer un élève"),
                                       QStringLiteral("Nouveau nom de « Léa Martn » :"), &ok,
                                       false, QStringLiteral("Léa Martn"));
        },
        [&](QDialog *box) {
            auto *line = box->findChild<QLineEdit *>();
            QVERIFY(line);
            QTRY_COMPARE(QApplication::focusWidget(), line);
            QCOMPARE(line->text(), QStringLiteral("Léa Martn"));
            QCOMPARE(line->selectedText(), QStringLiteral("Léa Martn"));
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClick(line, Qt::Key_Left);
            QTest::keyClicks(line, QStringLiteral("i"));
            QTest::keyClick(line, Qt::Key_Return);
        });
    QVERIFY(ok);
    QCOMPARE(typed, QStringLiteral("Léa Martin"));
}

void TestStandardDialogs::saveChangesBox_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("reply");
    QTest::newRow("Enter") << "Enter" << int(Messages::Reply::Yes);
    QTest::newRow("Oui") << "&Oui" << int(Messages::Reply::Yes);
    QTest::newRow("Non") << "&Non" << int(Messages::Reply::No);
    QTest::newRow("Annuler") << "&Annuler" << int(Messages::Reply::Cancel);
    QTest::newRow("Escape") << "Escape" << int(Messages::Reply::Cancel);
}

// Before an editor closes on changes not stored: three answers in French,
// Oui by default and Escape for Annuler.
void TestStandardDialogs::saveChangesBox()
{
    QFETCH(QString, press);
    QFETCH(int, reply);
    Messages::Reply got = Messages::Reply::No;
    whileShown(
        [&](QWidget *parent) {
            got = QtMessages().yesNoCancel(parent, QStringLiteral("Clignomot"),
                                           QStringLiteral("Enregistrer les changements ?"));
        },
        [&](QDialog *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Enregistrer les changements ?"));
            QStringList texts;
            QPushButton *named = nullptr;
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                texts.append(button->text());
                if (button->text() == press)
                    named = button;
            }
            texts.sort();
            QCOMPARE(texts, (QStringList{"&Annuler", "&Non", "&Oui"}));
            if (press == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (press == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(named, Qt::LeftButton);
        });
    QCOMPARE(int(got), reply);
}

QTEST_MAIN(TestStandardDialogs)
#include "tst_standarddialogs.moc"
