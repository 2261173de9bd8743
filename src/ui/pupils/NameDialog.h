// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/share/LockedEdits.h"
#include "core/store/TextFile.h"
#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>

class Classroom;
class Messages;
class Navigator;
class QFileSystemWatcher;
class QLineEdit;
class QListWidget;
class QPushButton;

// What tells the class dialog and the pupil dialog apart: their names,
// texts, colours and the rule a name must follow to become a file name.
struct NameDialogTexts
{
    const char *objectName;
    QString caption;
    QColor background;
    QString instructions;    // Label1
    QString listHint;        // Label3
    const char *newName;     // cmdNouvelle or cmdNouveau
    QString newCaption;
    QString boxTip;          // Combo1
    QString boxName;         // what a screen reader calls the box
    QString listName;        // and the list
    QString addTip;          // cmdAjouter
    QString alreadyListed;   // Ajouter with a listed name
    QString nothingToAdd;    // Ajouter with an empty box
    QString nothingChosen;   // OK with an empty box
    QString notListed;       // OK with a name not in the list
    QString (*nameProblem)(const QString &name);
};

// A name box over its always-shown list, sorted without regard to case, and
// the three buttons Nouveau, Ajouter, OK. Not modal; it is left by an OK on
// a listed name that may become a file name, and Escape runs the OK checks;
// Enter presses the button that empties the box. Only while its list cannot
// be read or saved may it be left without a choice, by Escape or a close
// request: the teacher is told so.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    NameDialog(const NameDialogTexts &texts, Messages &messages, QWidget *mainWindow);

    QStringList entries() const;
    // Fills the list from a file's lines, each at its place in the order.
    void setEntries(const QStringList &names);
    // Fills the list from `read` now, again before each Ajouter and OK and
    // whenever the file is seen to change: another computer sharing the
    // folder may have changed it. The names added here stay in the list. A
    // file that is there but cannot be used is named in a message.
    void readListFrom(std::function<TextFile::Lines()> read, const QString &file);
    // The names Ajouter put in the list since the dialog opened.
    const QStringList &addedNames() const { return m_added; }

    // Closes the dialog without a choice: the program ends, or the class
    // dialog takes the place of the pupil dialog.
    void dismiss();

public slots:
    void reject() override;

protected:
    // Saves and hands the name on; false keeps the dialog open.
    virtual bool confirm(const QString &name) = 0;
    // Saves the names added here, through `save`, and true when they are in
    // the list file; with none added nothing is written. A failure is told
    // with `failed` (or why the file cannot be used); from then on the
    // dialog may be left without a choice, and a `chosen` name that was in
    // the list before is taken without the names that could not be saved.
    bool saveAdded(const QString &chosen,
                   const std::function<LockedEdits::Outcome(const QStringList &)> &save,
                   const QString &failed);
    // Asked before a new name, valid and not yet listed, joins the list.
    virtual bool mayAdd(const QString &) { return true; }
    // The name Ajouter takes from the text typed in the box.
    virtual QString typedName(const QString &text) const { return text; }
    // Gives back to the other windows what opening took from them; called
    // however the dialog closes.
    virtual void release() = 0;

    void showError(const QString &text);
    // In the pupil mode a pupil chooses in the list but adds nothing: Ajouter
    // asks the teacher's password first, once per opening.
    void guardAdding(const Classroom &classroom, Navigator &navigator);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls(const NameDialogTexts &texts);
    void startNewName();
    void addTypedName();
    void ok();
    bool listed(const QString &name) const;
    bool addingAllowed();
    // The entry that is this name on this folder (equal but for case where
    // the folder does not tell case apart); empty when none.
    QString listedAs(const QString &name) const;
    void refreshList();

    const NameDialogTexts &m_texts;
    Messages &m_messages;
    QWidget *m_mainWindow;
    QLineEdit *m_box = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    std::function<TextFile::Lines()> m_read;
    QString m_file;
    QStringList m_added;
    QFileSystemWatcher *m_watcher = nullptr;
    bool m_mayClose = false;
    // The list could not be read or saved: Escape and a close request leave.
    bool m_mayLeave = false;
    bool m_saveFailed = false;
    bool m_released = false;
    const Classroom *m_classroom = nullptr;
    Navigator *m_navigator = nullptr;
    bool m_teacherHere = false;
};
