// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <QVector>
#include <memory>

class Classroom;
class FullScreenWindow;
class Messages;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class Ticker;
class TickerFactory;
class PasswordHasher;

// frmDébut, the start page: the blinking title, the ten level buttons, the
// current class and pupil, and the menus of the pupils and the teacher. It
// shows the classroom's state and sends it the events of its own items; the
// shell wires the items that open other windows.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The hasher checks the password that ends the pupil mode; without one
    // only the password every installation starts with is known.
    MainWindow(Classroom &classroom, Messages &messages, TickerFactory &tickers,
               PasswordHasher *hasher);
    ~MainWindow() override;

    // The names as the two labels show them.
    QString className() const;
    QString pupilName() const;

    QAction *item(const QString &objectName) const;
    Ticker *blinkTimer() const { return m_timer1; }

    // The start-up step: reads the default pupil and sets the items.
    void load();
    // Says what the start-up step found wrong, once the window is shown.
    void tellStartProblems();

    // Asks the teacher's password over `parent` (this window when null);
    // true when it is the right one. A wrong one is told.
    bool askPassword(QWidget *parent = nullptr, const QString &prompt = QString());

signals:
    void levelAsked(int level);
    void editorAsked(int level);
    void classDialogAsked();
    void pupilDialogAsked();
    void helpAsked();
    // The main window closes: the program ends with it.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption);
    // Shows the classroom's items on the buttons and menu items.
    void applyState();
    void blinkTick();
    void setDefaultPupil();
    void removeDefaultPupil();
    void chooseClass();
    void choosePupil();
    void openLevel(int level);
    void showNames();
    void setFullScreenOption(bool on);
    void togglePupilMode();
    void quitProgram();

    Classroom &m_classroom;
    Messages &m_messages;
    PasswordHasher *m_hasher;
    Ticker *m_timer1;
    qint16 m_topsTitre = 0;
    QString m_startProblem; // a default pupil file that cannot be used
    QLabel *m_titre = nullptr;
    QLabel *m_nomEleve = nullptr;
    QLabel *m_classe = nullptr;
    QLabel *m_label10 = nullptr;
    QLabel *m_modeEnseignant = nullptr;
    QVector<QPushButton *> m_levelButtons;
    QMenu *m_changer = nullptr;
    std::unique_ptr<FullScreenWindow> m_fill;
};
