// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/PupilDialog.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/pupils/NearTwins.h"
#include "core/results/ResultsFiles.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Messages.h"
#include "ui/widgets/Navigator.h"
#include "core/store/DataFiles.h"

namespace {
// Returns a function-local static because NameDialog keeps only a reference to these texts, which
// must outlive every dialog built from them.
const NameDialogTexts &texts()
{
    // Aggregate initialisation: each value fills the NameDialogTexts field at the same position,
    // so the order here must follow the struct's field order.
    static const NameDialogTexts t{
        "frmEntréeChoixElève",
        QStringLiteral("Entrée et choix des élèves"),
        QColor(192, 255, 192),
        QStringLiteral("Si le nom de l'élève n'est pas dans la liste, cliquez sur Nouveau, puis "
                       "tapez son prénom et son nom de famille dans la case Nouveau. Cliquez "
                       "ensuite sur Ajouter."),
        QStringLiteral("Cliquez ici sur le nom de l'élève. Au besoin, faites défiler la liste en "
                       "utilisant les flèches."),
        "cmdNouveau",
        QStringLiteral("&Nouveau"),
        QStringLiteral("Tape ton nom à côté de Nouveau ou clique dans la liste."),
        QStringLiteral("Nom de l'élève"),
        QStringLiteral("Liste des élèves"),
        QStringLiteral("Clique ici pour ajouter ton nom dans la liste."),
        QStringLiteral("Ton nom est déjà dans la liste !"),
        QStringLiteral("Tu n'as pas tapé ton nom dans la case Nouveau !"),
        QStringLiteral("Tu n'as pas cliqué sur ton nom !"),
        QStringLiteral("Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !"),
        &NameRules::pupilNameProblem,
    };
    return t;
}
} // namespace

PupilDialog::PupilDialog(Classroom &classroom, Messages &messages, Navigator &navigator)
    : NameDialog(texts(), messages, navigator.mainWindow()),
      m_classroom(classroom),
      m_messages(messages),
      m_navigator(navigator)
{
    // The main window is held and the classroom marked as choosing a pupil here; release() undoes
    // both, in the same pair, however the dialog closes.
    m_navigator.holdMainWindow(this);
    m_classroom.setChoosingPupil(true);
    // The class is fixed at opening, so reading, watching and saving all use this class even if
    // the classroom's current class changes later.
    m_className = m_classroom.className();
    guardAdding(m_classroom, m_navigator);
    setWindowTitle(QStringLiteral("Entrée et choix des élèves     ") + m_className);
    const auto file = DataFiles::pupilListFile(m_className);
    // The class name is captured by value, so every later re-read (before Ajouter and OK, on file
    // changes) reads the same class's list.
    readListFrom([className = m_className] { return NameLists::pupilList(className); },
                 file.value_or(QString()));
}

bool PupilDialog::confirm(const QString &name)
{
    // The failure message names the list file, or the class name when no file path is given for
    // it.
    const bool saved = saveAdded(
        name, [this](const QStringList &added) { return NameLists::addPupils(m_className, added); },
        QStringLiteral("La liste des élèves n'a pas pu être enregistrée dans le fichier « %1 ».")
            .arg(DataFiles::pupilListFile(m_className).value_or(m_className)));
    if (!saved)
        return false;
    // The second argument tells the classroom whether this pupil already has a results file.
    m_classroom.confirmPupil(name, ResultsFiles::existingResultsFile(name).has_value());
    return true;
}

bool PupilDialog::mayAdd(const QString &name)
{
    // Checks the new name against the names now listed in this class before Ajouter inserts it.
    return NearTwins::agreed(
        m_messages, this, NearTwins::forPupil(name, m_className, entries(), NearTwins::Change::Add));
}

void PupilDialog::release()
{
    m_navigator.releaseMainWindow(this);
    m_classroom.setChoosingPupil(false);
}
