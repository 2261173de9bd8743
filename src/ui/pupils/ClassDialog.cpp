// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/ClassDialog.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/pupils/NearTwins.h"
#include "core/platform/Messages.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include "core/store/DataFiles.h"

namespace {
// Returns one set of texts shared by every class dialog; the function-local static is built on the
// first call and lives to the end of the program, so the reference given to NameDialog stays valid
// after the constructor returns.
const NameDialogTexts &texts()
{
    // The fields are given by position in NameDialogTexts' order, so a field added or moved there
    // shifts every text after it; the last one is the rule that checks a typed class name.
    static const NameDialogTexts t{
        "frmEntréeChoixClasse",
        QStringLiteral("Entrée et choix de la classe"),
        QColor(0, 255, 0),
        QStringLiteral("Si le nom de la classe n'est pas dans la liste, cliquez sur le bouton "
                       "Nouvelle classe;  tapez le nom de la classe dans la case vide ; cliquez "
                       "ensuite sur Ajouter."),
        QStringLiteral("Cliquez ici sur  le nom de la classe ; au besoin, faites défiler la liste "
                       "en utilisant les flèches."),
        "cmdNouvelle",
        QStringLiteral("&Nouvelle classe"),
        QString(),
        QStringLiteral("Nom de la classe"),
        QStringLiteral("Liste des classes"),
        QString(),
        QStringLiteral("Le nom de ta classe est déjà dans la liste !"),
        QStringLiteral("Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !"),
        QStringLiteral("Tu n'as pas cliqué sur le nom de ta classe !"),
        QStringLiteral("Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la "
                       "liste !"),
        &NameRules::classNameProblem,
    };
    return t;
}
} // namespace

ClassDialog::ClassDialog(Classroom &classroom, Messages &messages, Navigator &navigator)
    : NameDialog(texts(), messages, navigator.mainWindow()),
      m_classroom(classroom),
      m_messages(messages),
      m_navigator(navigator)
{
    // The main window stays held while this dialog is open; release gives it back.
    m_navigator.holdMainWindow(this);
    guardAdding(m_classroom, m_navigator);
    // The list is filled from the class list file.
    readListFrom(&NameLists::classList, DataFiles::classListFile());
}

bool ClassDialog::confirm(const QString &name)
{
    // saveAdded is given a lambda that writes the names added in this dialog through
    // NameLists::addClasses, and the text to show, naming the class list file, if that save fails.
    const bool saved = saveAdded(
        name, [](const QStringList &added) { return NameLists::addClasses(added); },
        QStringLiteral("La liste des classes n'a pas pu être enregistrée dans le fichier « %1 ».")
            .arg(DataFiles::classListFile()));
    // After a failed save the class does not become current, and false is returned.
    if (!saved)
        return false;
    // The chosen name becomes the classroom's current class only once the list is saved.
    m_classroom.setClassName(name);
    return true;
}

bool ClassDialog::mayAdd(const QString &name)
{
    // Compares the name with the entries in the dialog's list, not with the file, and returns
    // whether the user agreed to add a name close to one already there.
    return NearTwins::agreed(m_messages, this,
                             NearTwins::forClass(name, entries(), NearTwins::Change::Add));
}

void ClassDialog::release()
{
    // Pairs with holdMainWindow in the constructor.
    m_navigator.releaseMainWindow(this);
}
