// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/results/ResultsDeletion.h"
#include <QDialog>

class Classroom;
class Clock;
class FileChooser;
class Messages;
class Navigator;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The teacher's window over the class and pupil lists (frmGérerListes).
// Classes on the left, the pupils of the class picked there on the right:
// a class is added, renamed or removed, a pupil renamed, moved to another
// class or removed (with their results, to the Corbeille), and the names of
// a whole class pasted or imported at once. Each change is one locked step
// on the files (ListChanges, ResultsDeletion); the current class and pupil
// of the classroom follow it. Not modal; the main window waits while it is
// open, and it closes when the teacher's items lock.
class ListsWindow : public QDialog
{
    Q_OBJECT
public:
    // Without a file chooser, "Importer un fichier…" is hidden.
    ListsWindow(Classroom &classroom, Messages &messages, Clock &clock, FileChooser *files,
                Navigator &navigator);

    void done(int result) override;

private:
    void buildControls();
    // Reads the lists again, keeping the class and pupil picked when they
    // are still there.
    void refresh(const QString &className, const QString &pupil = QString());
    void showPupils();
    void followPick();
    QString pickedClass() const;
    QString pickedPupil() const;
    // A name typed by the teacher for the list, checked by `rule`, the
    // nearest name the files can hold offered when its letters are the
    // only fault; empty when cancelled or refused (the refusal told). The
    // box holds `current` at first.
    QString askName(const QString &title, const QString &prompt, QString (*rule)(const QString &),
                    const QString &current = QString());
    void tell(const QString &problem);
    void tellDeletion(const ResultsDeletion::Outcome &outcome);

    void newClass();
    void renameClass();
    void removeClass();
    void renamePupil();
    void removePupil();
    void movePupil();
    void importFile();
    void addPasted();

    Classroom &m_classroom;
    Messages &m_messages;
    Clock &m_clock;
    FileChooser *m_files;
    Navigator &m_navigator;

    QListWidget *m_classes = nullptr;
    QListWidget *m_pupils = nullptr;
    QComboBox *m_otherClass = nullptr;
    QPlainTextEdit *m_pasted = nullptr;
    QList<QPushButton *> m_classButtons;
    QList<QPushButton *> m_pupilButtons;
    QPushButton *m_addPasted = nullptr;
};
