// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/MenuTable.h"
#include <QtGlobal>

namespace MenuTable {
namespace {

using E = MenuState::Enabling;
using C = Command;

// The menus of the bar in order, each Menu value once, each pairing a caption with its mnemonic
// and the objectName given to the menu.
constexpr MenuRow kMenus[] = {
    {Menu::File, "&Fichier", "mnuFichier"},
    {Menu::Pupils, "&Elèves", "mnuElèves"},
    {Menu::Options, "&Options", "mnuOptions"},
    {Menu::Password, "&MDP", "mnuMDP"},
    {Menu::Info, "&?", "mnuInfos"},
};

// The class table and its export only read the results: opening them is no
// teacher action, but they go with the other class items when those lock.
constexpr Row kRows[] = {
    {"mnuSons", "&Sons", Menu::File, E::Always, false, C::Sounds, true},
    {"mnuChanger", "Changer des mots ou phrases du niveau", Menu::File, E::Changer, false,
     C::ChangeWords},
    {"mnuQuitter", "&Quitter", Menu::File, E::OutsidePupilMode, false, C::Quit},

    {"mnuEntChoixClasse", "Entrée et choix de la &classe", Menu::Pupils, E::Always, false,
     C::ChooseClass},
    {"mnuEntChoixElève", "Entrée et choix des &noms d'élèves", Menu::Pupils, E::Always, false,
     C::ChoosePupil},
    {"mnuLectRésultElève", "&Lecture des résultats de l'élève choisi", Menu::Pupils,
     E::PupilResults, false, C::PupilResults},
    {"mnuProgrèsElève", "Pr&ogrès de l'élève choisi", Menu::Pupils, E::PupilResults, false,
     C::PupilProgress},
    {"mnuImpRésultElèveChoisi", "&Impression des résultats de l'élève choisi", Menu::Pupils,
     E::PupilTeacher, true, C::PrintPupilResults, false, "mnuSép"},
    {"mnuLectRésultElèves", "Lecture des &résultats de tous les élèves pour le niveau choisi",
     Menu::Pupils, E::ClassTeacher, true, C::ClassResults},
    {"mnuImpRésultatsElèves", "Im&pression des résultats de tous les élèves pour le niveau choisi",
     Menu::Pupils, E::ClassTeacher, true, C::PrintClassResults},
    {"mnuSupRésultElevChoisi", "&Suppression des résultats de l'élève choisi", Menu::Pupils,
     E::PupilTeacher, true, C::DeletePupilResults},
    {"mnuSuppRésultatsElèves", "Suppression des résultats de &tous les élèves de la classe choisie",
     Menu::Pupils, E::ClassTeacher, true, C::DeleteClassResults},
    {"mnuGérerListes", "&Gérer les listes…", Menu::Pupils, E::Changer, true, C::ManageLists},
    {"mnuTableauClasse", "T&ableau de la classe", Menu::Pupils, E::ClassTeacher, false,
     C::ClassTable, false, ""},
    {"mnuExporterRésultats", "E&xporter pour un tableur…", Menu::Pupils, E::ClassTeacher, false,
     C::ExportResults},
    {"mnuMotsÀRetravailler", "&Mots à retravailler", Menu::Pupils, E::ClassTeacher, true,
     C::WordsToReview},

    {"mnuEleveDefaut", "Mettre l'élève choisi comme élève par défaut", Menu::Options,
     E::DefaultPupil, true, C::SetDefaultPupil},
    {"mnuEnleverEleveDefaut", "Enlever l'élève par défaut", Menu::Options, E::DefaultPupil, true,
     C::RemoveDefaultPupil},
    {"mnuDuréeAffichage", "Durée d'affichage des mots…", Menu::Options, E::ClassTeacher, true,
     C::FlashDurations},
    {"mnuAidesLecture", "Aides à la &lecture…", Menu::Options, E::ClassTeacher, true,
     C::ReadingAids},
    {"mnuLeçonTableau", "Leçon au &tableau…", Menu::Options, E::Changer, true, C::Lesson},
    {"mnuAnnonceLecteur", "Faire dire le mot montré par le lecteur d'écran", Menu::Options,
     E::Changer, true, C::AnnounceFlash, true},
    {"mnuPleinEcran", "Plein écran", Menu::Options, E::OutsidePupilMode, false, C::FullScreen,
     true, ""},
    {"mnuModeElève", "Mode élève", Menu::Options, E::PupilModeItem, true, C::PupilMode, true},

    {"mnuMotDePasse", "Saisie du mot de passe", Menu::Password, E::Always, false,
     C::EnterPassword},
    {"mnuChangerMotDePasse", "Changer le mot de passe", Menu::Password, E::Changer, true,
     C::ChangePassword},
    {"mnuVerrouiller", "Verrouiller", Menu::Password, E::TeacherMode, false, C::Lock},

    {"mnuAide", "Aide (F1)", Menu::Info, E::Always, false, C::Help},
    {"mnuApropos", "&A propos de Clignomot", Menu::Info, E::Always, false, C::About},
};

} // namespace

// Returns a span over the whole menu array, in bar order.
std::span<const MenuRow> menus()
{
    return kMenus;
}

// Returns a span over every row, in menu order. A row that leaves out its last fields is not
// checkable and has no separator. Four rows are switches: Sounds, AnnounceFlash, FullScreen and
// PupilMode. Separators come before the pupil print item (named "mnuSép") and, without a name,
// before ClassTable and FullScreen. Quit and FullScreen follow OutsidePupilMode, so both close in
// the pupil mode, and Lock opens only while teacherMode() holds.
std::span<const Row> rows()
{
    return kRows;
}

// Searches the rows for the command and returns the first match. Each Command enumerator has
// exactly one row in the table, in the enum's own order. A command with no row stops the program
// through qFatal instead of returning, so the caller always receives a row of the static table.
const Row &row(Command command)
{
    for (const Row &r : kRows)
        if (r.command == command)
            return r;
    qFatal("MenuTable: a command without a row");
}

} // namespace MenuTable
