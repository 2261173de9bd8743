// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/MenuState.h"
#include <QMainWindow>
#include <QVector>

class ClickLabel;
class Program;
class QLabel;
class QPushButton;
class Ticker;
class QAction;
class QMenu;

// frmDébut, the start page: the blinking title, the ten level buttons, the
// current class and pupil, and the menus of the pupils and the teacher.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Program &program);

    // The current pupil context, held by the two labels.
    QString className() const;
    QString pupilName() const;
    void setClassName(const QString &name);
    void setPupilName(const QString &name);

    MenuState &state() { return m_state; }
    // Shows the menu state on the buttons and menu items.
    void applyState();

    QAction *item(const QString &objectName) const;
    bool soundsOn() const;
    Ticker *blinkTimer() const { return m_timer1; }

    // The start-up step: reads the default pupil and sets the items.
    void load();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption);
    void blinkTick();
    void setDefaultPupil();
    void removeDefaultPupil();
    void chooseClass();
    void choosePupil();
    void openLevel(int level);

    Program &m_program;
    MenuState m_state;
    Ticker *m_timer1;
    qint16 m_topsTitre = 0;
    QLabel *m_titre = nullptr;
    QLabel *m_nomEleve = nullptr;
    QLabel *m_classe = nullptr;
    QLabel *m_label10 = nullptr;
    QVector<QPushButton *> m_levelButtons;
    QMenu *m_changer = nullptr;
};
