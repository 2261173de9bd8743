// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/classroom/MenuTable.h"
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

// The start page (frmDébut): the blinking title, the ten level buttons, the
// current class and pupil, and the menus of the pupils and the teacher, built
// from the menu table. It shows the classroom's state; the shell runs the
// command of each item chosen.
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
    QAction *item(MenuTable::Command command) const;
    Ticker *blinkTimer() const { return m_blinkTimer; }

    // The start-up step: reads the default pupil and sets the items.
    void load();
    // Says what the start-up step found wrong, once the window is shown.
    void tellStartProblems();
    // The line of a first start: how the teacher items open, and where the
    // guide that gives the password is (GuideFiles).
    static QString firstStartText(const QString &guide);

    // Asks the teacher's password over `parent` (this window when null);
    // true when it is the right one. A wrong one is told.
    bool askPassword(QWidget *parent = nullptr, const QString &prompt = QString());

    // What the items of the menu table do in this window.
    void chooseClass();
    void choosePupil();
    void setDefaultPupil();
    void removeDefaultPupil();
    void setAnnounceFlash(bool on);
    void setFullScreenOption(bool on);
    void togglePupilMode();

signals:
    // An item of the menu table was chosen (a switch says its new state);
    // the teacher's items have already counted as a teacher action.
    void commandChosen(MenuTable::Command command, bool checked);
    void levelAsked(int level);
    void editorAsked(int level);
    void classDialogAsked();
    void pupilDialogAsked();
    // Before the program closes: a window that must stay sets *kept.
    void closeAsked(bool *kept);
    // The main window closes: the program ends with it.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void addLevelEditors(QMenu *menu);
    // Shows the classroom's items on the buttons and menu items.
    void applyState();
    void followFirstStart();
    void blinkTick();
    void openLevel(int level);
    void showNames();
    void quitProgram();

    Classroom &m_classroom;
    Messages &m_messages;
    PasswordHasher *m_hasher;
    Ticker *m_blinkTimer;
    qint16 m_blinkCount = 0;
    QString m_startProblem; // a default pupil file that cannot be used
    QLabel *m_title = nullptr;
    QLabel *m_pupilLabel = nullptr;
    QLabel *m_classLabel = nullptr;
    QLabel *m_chooseNameHint = nullptr;
    QLabel *m_teacherModeLine = nullptr;
    // Shown from a start without any class until one is listed.
    QLabel *m_firstStartLine = nullptr;
    QVector<QPushButton *> m_levelButtons;
    QMenu *m_wordsMenu = nullptr; // "Changer des mots ou phrases du niveau"
    std::unique_ptr<FullScreenWindow> m_fill;
};
