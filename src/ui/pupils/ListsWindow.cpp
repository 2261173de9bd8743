// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/ListsWindow.h"
#include "core/pupils/NearestName.h"
#include "core/classroom/Classroom.h"
#include "core/pupils/ListChanges.h"
#include "core/pupils/NameLists.h"
#include "core/pupils/NameRules.h"
#include "core/pupils/NearTwins.h"
#include "core/results/ResultsDeletion.h"
#include "core/results/ResultsFiles.h"
#include "core/store/TextFile.h"
#include "core/platform/Clock.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Messages.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Navigator.h"
#include "core/store/DataFiles.h"
#include "core/pupils/NameOrder.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Title shared by the confirmations for removing a class and for removing a pupil.
const QString kConfirmation = QStringLiteral("Confirmation");

// Not auto-default, so a focused button does not become the dialog's default button that Return
// presses.
QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

// Single selection, so picked reads at most one name.
QListWidget *list(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setAccessibleName(accessibleName);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setMinimumSize(220, 260);
    return l;
}

// Gives the current item's text only when that item is also selected; a current item left
// unselected, or none at all, gives an empty string.
QString picked(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Makes the item with exactly this text current; an empty or absent text sets no current item, so
// picked then returns an empty string.
void pick(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    list->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}
} // namespace

// m_files may be null; the import button is then hidden, and importFile can't be reached from it.
ListsWindow::ListsWindow(Classroom &classroom, Messages &messages, Clock &clock,
                         FileChooser *files, Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_clock(clock), m_files(files),
      m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmGérerListes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gérer les listes"));
    setFont(Look::times(12));
    Look::background(this, QColor(192, 255, 192));
    buildControls();
    // Starts on the main window's current class and pupil.
    refresh(m_classroom.className(), m_classroom.pupilName());
    adjustSize();
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    // Pairs with releaseMainWindow in done.
    m_navigator.holdMainWindow(this);
    // Locked (Verrouiller, ten minutes without a teacher action, the pupil
    // mode): the window goes with the teacher's items.
    connect(&m_classroom, &Classroom::menuChanged, this, [this] {
        // Any menu change that takes away the changer item closes this window; a QDialog's close
        // goes through reject and so through done, which releases the main window.
        if (!m_classroom.menu().changer)
            close();
    });
}

void ListsWindow::buildControls()
{
    auto *page = new QGridLayout(this);

    auto *classes = new QGroupBox(QStringLiteral("Classes"), this);
    classes->setObjectName(QStringLiteral("frmClasses"));
    auto *classLayout = new QVBoxLayout(classes);
    m_classes = list(classes, "lstClasses", QStringLiteral("Liste des classes"));
    classLayout->addWidget(m_classes);
    // The order matters: the connects below and followPick use index 0 for new, 1 for rename and 2
    // for remove.
    m_classButtons = {
        button(classes, "cmdNouvelleClasse", QStringLiteral("&Nouvelle classe…"),
               QStringLiteral("Cliquez ici pour ajouter une classe.")),
        button(classes, "cmdRenommerClasse", QStringLiteral("Renommer la &classe…"),
               QStringLiteral("Cliquez ici pour corriger le nom de la classe choisie.")),
        button(classes, "cmdSupprimerClasse", QStringLiteral("&Supprimer la classe"),
               QStringLiteral("Cliquez ici pour enlever la classe choisie de la liste.")),
    };
    for (QPushButton *b : std::as_const(m_classButtons))
        classLayout->addWidget(b);
    connect(m_classButtons.at(0), &QPushButton::clicked, this, &ListsWindow::newClass);
    connect(m_classButtons.at(1), &QPushButton::clicked, this, &ListsWindow::renameClass);
    connect(m_classButtons.at(2), &QPushButton::clicked, this, &ListsWindow::removeClass);
    page->addWidget(classes, 0, 0);

    auto *pupils = new QGroupBox(QStringLiteral("Élèves de la classe choisie"), this);
    pupils->setObjectName(QStringLiteral("frmElèves"));
    auto *pupilLayout = new QGridLayout(pupils);
    m_pupils = list(pupils, "lstElèves", QStringLiteral("Élèves de la classe choisie"));
    pupilLayout->addWidget(m_pupils, 0, 0, 1, 2);
    auto *rename = button(pupils, "cmdRenommerElève", QStringLiteral("&Renommer l'élève…"),
                          QStringLiteral("Cliquez ici pour corriger le nom de l'élève choisi."));
    auto *remove = button(pupils, "cmdRetirerElève", QStringLiteral("Re&tirer de la classe"),
                          QStringLiteral("Cliquez ici pour retirer l'élève choisi de la classe ; "
                                         "ses résultats vont dans la corbeille."));
    auto *move = button(pupils, "cmdDéplacerElève", QStringLiteral("&Déplacer vers :"),
                        QStringLiteral("Cliquez ici pour inscrire l'élève choisi dans la classe "
                                       "d'à côté."));
    m_otherClass = new QComboBox(pupils);
    m_otherClass->setObjectName(QStringLiteral("cboAutreClasse"));
    m_otherClass->setAccessibleName(QStringLiteral("Classe où déplacer l'élève"));
    pupilLayout->addWidget(rename, 1, 0);
    pupilLayout->addWidget(remove, 1, 1);
    pupilLayout->addWidget(move, 2, 0);
    pupilLayout->addWidget(m_otherClass, 2, 1);
    // Order rename, remove, move; followPick treats index 2 as the move button.
    m_pupilButtons = {rename, remove, move};
    connect(rename, &QPushButton::clicked, this, &ListsWindow::renamePupil);
    connect(remove, &QPushButton::clicked, this, &ListsWindow::removePupil);
    connect(move, &QPushButton::clicked, this, &ListsWindow::movePupil);
    page->addWidget(pupils, 0, 1);

    auto *paste = new QGroupBox(QStringLiteral("Inscrire toute une classe d'un coup"), this);
    paste->setObjectName(QStringLiteral("frmColler"));
    auto *pasteLayout = new QGridLayout(paste);
    auto *how = new QLabel(QStringLiteral("Coll&ez ici les noms, un par ligne (par exemple la "
                                          "colonne des noms d'un tableur), ou importez un fichier "
                                          "texte :"),
                           paste);
    how->setObjectName(QStringLiteral("lblColler"));
    how->setWordWrap(true);
    m_pasted = new QPlainTextEdit(paste);
    m_pasted->setObjectName(QStringLiteral("txtNoms"));
    m_pasted->setAccessibleName(QStringLiteral("Noms à inscrire, un par ligne"));
    m_pasted->setTabChangesFocus(true);
    m_pasted->setFixedHeight(120);
    how->setBuddy(m_pasted);
    auto *import = button(paste, "cmdImporter", QStringLiteral("&Importer un fichier…"),
                          QStringLiteral("Cliquez ici pour lire les noms dans un fichier texte."));
    import->setVisible(m_files != nullptr);
    m_addPasted = button(paste, "cmdAjouterNoms", QStringLiteral("&Ajouter ces noms à la classe"),
                         QStringLiteral("Cliquez ici pour inscrire ces élèves dans la classe "
                                        "choisie."));
    pasteLayout->addWidget(how, 0, 0, 1, 2);
    pasteLayout->addWidget(m_pasted, 1, 0, 1, 2);
    pasteLayout->addWidget(import, 2, 0);
    pasteLayout->addWidget(m_addPasted, 2, 1);
    connect(import, &QPushButton::clicked, this, &ListsWindow::importFile);
    connect(m_addPasted, &QPushButton::clicked, this, &ListsWindow::addPasted);
    page->addWidget(paste, 1, 0, 1, 2);

    auto *closeButton = button(this, "cmdFermer", QStringLiteral("&Fermer"),
                          QStringLiteral("Cliquez ici pour fermer cette fenêtre."));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    page->addWidget(closeButton, 2, 1, Qt::AlignRight);

    // Picking a class rebuilds the pupils list; picking a pupil only updates the buttons.
    connect(m_classes, &QListWidget::itemSelectionChanged, this, &ListsWindow::showPupils);
    connect(m_pupils, &QListWidget::itemSelectionChanged, this, &ListsWindow::followPick);
}

QString ListsWindow::pickedClass() const
{
    return picked(m_classes);
}

QString ListsWindow::pickedPupil() const
{
    return picked(m_pupils);
}

// Rebuilds both lists from the files and picks the given class and pupil again; every change below
// ends here, so the lists show the files as they now are, and an empty name leaves nothing picked.
void ListsWindow::refresh(const QString &className, const QString &pupil)
{
    m_classes->clear();
    // Class names are put in NameOrder's order.
    m_classes->addItems(NameOrder::sorted(NameLists::classNames()));
    pick(m_classes, className);
    // showPupils reads the picked class, so it runs after the class is picked; the pupil can be
    // picked only once its list is filled.
    showPupils();
    pick(m_pupils, pupil);
    // Runs again so the buttons follow the pupil picked just above.
    followPick();
}

void ListsWindow::showPupils()
{
    const QString className = pickedClass();
    // The move combo is rebuilt with every listed class but the picked one, and stays empty when
    // no class is picked.
    m_pupils->clear();
    m_otherClass->clear();
    if (!className.isEmpty()) {
        m_pupils->addItems(NameOrder::sorted(NameLists::pupilNames(className)));
        for (int i = 0; i < m_classes->count(); ++i)
            if (m_classes->item(i)->text() != className)
                m_otherClass->addItem(m_classes->item(i)->text());
    }
    followPick();
}

void ListsWindow::followPick()
{
    // Renaming or removing a class needs a picked class, and so does adding pasted names.
    const bool classPicked = !pickedClass().isEmpty();
    m_classButtons.at(1)->setEnabled(classPicked);
    m_classButtons.at(2)->setEnabled(classPicked);
    for (QPushButton *b : std::as_const(m_pupilButtons))
        b->setEnabled(!pickedPupil().isEmpty());
    // Moving also needs another class to go to: with a single class the combo is empty and Move
    // stays off, whatever the loop above set.
    m_pupilButtons.at(2)->setEnabled(!pickedPupil().isEmpty() && m_otherClass->count() > 0);
    m_addPasted->setEnabled(classPicked);
}

// An empty problem means success, and nothing is shown.
void ListsWindow::tell(const QString &problem)
{
    if (!problem.isEmpty())
        m_messages.error(this, problem);
}

// The general problem is told first, then the files that could not be changed or removed, one per
// line.
void ListsWindow::tellDeletion(const ResultsDeletion::Outcome &outcome)
{
    tell(outcome.problem);
    if (!outcome.failed.isEmpty())
        tell(QStringLiteral("Ces fichiers n'ont pas pu être modifiés ou supprimés :\n")
             + outcome.failed.join(u'\n'));
}

// Returns a name ready to use, or an empty string when cancelled, blank or refused; when
// NearestName offers a correction its answer is final here, otherwise the rule's problem text is
// shown and a name with a problem is refused.
QString ListsWindow::askName(const QString &title, const QString &prompt,
                             QString (*rule)(const QString &), const QString &current)
{
    bool ok = false;
    // Trimmed before any check, so "  Lucie " is taken as "Lucie".
    const QString name = m_messages.input(this, title, prompt, &ok, false, current).trimmed();
    if (!ok || name.isEmpty())
        return QString();
    const NearestName nearest = NearestName::offer(m_messages, this, name, rule);
    if (nearest.offered)
        return nearest.accepted.value_or(QString());
    const QString problem = rule(name);
    tell(problem);
    return problem.isEmpty() ? name : QString();
}

void ListsWindow::newClass()
{
    const QString name = askName(QStringLiteral("Nouvelle classe"),
                                 QStringLiteral("Nom de la nouvelle classe :"),
                                 &NameRules::classNameProblem);
    // Cancelling or a refused name ends here without counting as a teacher action.
    if (name.isEmpty())
        return;
    m_classroom.teacherAction();
    // A name close to one in the whole class list needs the user's agreement.
    if (!NearTwins::agreed(m_messages, this,
                           NearTwins::forClass(name, NameLists::classNames(), NearTwins::Change::Add)))
        return;
    // A failed save is told, but the window is still refreshed with the new name to pick; if that
    // name is not in the list, pick finds nothing.
    const auto saved = NameLists::addClasses({name});
    if (!saved.ok())
        tell(LockedEdits::message(saved, QStringLiteral("La liste des classes n'a pas pu être "
                                                        "enregistrée dans le fichier « %1 ».")
                                             .arg(DataFiles::classListFile())));
    refresh(name);
}

void ListsWindow::renameClass()
{
    // The rename button is enabled only while a class is picked, so from is not empty here.
    const QString from = pickedClass();
    const QString to = askName(QStringLiteral("Renommer la classe"),
                               QStringLiteral("Nouveau nom de la classe « %1 » :").arg(from),
                               &NameRules::classNameProblem, from);
    if (to.isEmpty())
        return;
    m_classroom.teacherAction();
    // The old name is left out of the comparison, so a small correction of it is not taken for a
    // near twin of itself.
    QStringList others = NameLists::classNames();
    others.removeAll(from);
    if (!NearTwins::agreed(m_messages, this,
                           NearTwins::forClass(to, others, NearTwins::Change::Rename)))
        return;
    // The rename goes through ListChanges with the clock's time.
    const auto outcome = ListChanges::renameClass(from, to, m_clock.now());
    tell(outcome.problem);
    // When the renamed class is the current one, the classroom follows the new name.
    if (outcome.ok() && m_classroom.className() == from)
        m_classroom.setClassName(to);
    // On failure the old name stays picked.
    refresh(outcome.ok() ? to : from);
}

void ListsWindow::removeClass()
{
    const QString className = pickedClass();
    // The count is that of the pupils list shown, as read at the last refresh.
    const int count = m_pupils->count();
    m_classroom.teacherAction();
    // An empty class only leaves the list after a plain confirmation; a class with pupils goes
    // through ResultsDeletion, after the question that says where its list and results go.
    if (count == 0) {
        if (!m_messages.confirm(this, kConfirmation,
                                QStringLiteral("Voulez-vous enlever la classe « %1 » de la liste "
                                               "des classes ?")
                                    .arg(className)))
            return;
        tell(ListChanges::removeEmptyClass(className, m_clock.now()).problem);
    } else {
        if (!m_messages.question(
                this, kConfirmation,
                QStringLiteral("La classe « %1 » compte %2 élève%3. Voulez-vous vraiment la "
                               "supprimer avec ses élèves ?\n\nLa liste de la classe et les "
                               "résultats de ses élèves seront mis dans la corbeille, d'où vous "
                               "pourrez les reprendre.")
                    .arg(className)
                    .arg(count)
                    .arg(count > 1 ? QStringLiteral("s") : QString())))
            return;
        tellDeletion(ResultsDeletion::deleteClass(className, m_clock.now()));
    }
    // The current class is cleared only if it is really gone from the list, so a removal that
    // failed keeps it current.
    if (m_classroom.className() == className && !NameLists::classNames().contains(className)) {
        m_classroom.setPupilName(QString());
        m_classroom.setClassName(QString());
        // The menu is told of the deletion once both names are cleared.
        m_classroom.menuEvent(&MenuState::deletionDone);
    }
    // Nothing is picked afterwards.
    refresh(QString());
}

void ListsWindow::renamePupil()
{
    const QString className = pickedClass();
    const QString from = pickedPupil();
    const QString to = askName(QStringLiteral("Renommer un élève"),
                               QStringLiteral("Nouveau nom de « %1 » :").arg(from),
                               &NameRules::pupilNameProblem, from);
    if (to.isEmpty())
        return;
    m_classroom.teacherAction();
    // As for classes, the old name is left out of the pupils it is compared with.
    QStringList others = NameLists::pupilNames(className);
    others.removeAll(from);
    if (!NearTwins::agreed(m_messages, this,
                           NearTwins::forPupil(to, className, others, NearTwins::Change::Rename)))
        return;
    const auto outcome = ListChanges::renamePupil(className, from, to, m_clock.now());
    tell(outcome.problem);
    // The current pupil goes on under the new name: the exercise screens
    // keep their results under it too.
    if (outcome.ok() && m_classroom.className() == className && m_classroom.pupilName() == from)
        m_classroom.confirmPupil(to, ResultsFiles::existingResultsFile(to).has_value());
    // The class stays picked, with the new name picked on success and the old one otherwise.
    refresh(className, outcome.ok() ? to : from);
}

void ListsWindow::removePupil()
{
    const QString className = pickedClass();
    const QString pupil = pickedPupil();
    m_classroom.teacherAction();
    if (!m_messages.confirm(this, kConfirmation,
                            QStringLiteral("Voulez-vous retirer « %1 » de la classe « %2 » ?\n\n"
                                           "Ses résultats seront mis dans la corbeille, d'où vous "
                                           "pourrez les reprendre.")
                                .arg(pupil, className)))
        return;
    const auto outcome = ResultsDeletion::deletePupil(pupil, className, m_clock.now());
    tellDeletion(outcome);
    // The current pupil is cleared only when no general problem was reported; files listed in
    // outcome.failed do not stop it.
    if (m_classroom.className() == className && m_classroom.pupilName() == pupil
        && outcome.problem.isEmpty()) {
        m_classroom.setPupilName(QString());
        // When the outcome reports the class removed as well, the current class is cleared too,
        // and the refresh below picks no class.
        if (outcome.classRemoved)
            m_classroom.setClassName(QString());
        m_classroom.menuEvent(&MenuState::deletionDone);
    }
    refresh(outcome.classRemoved ? QString() : className);
}

void ListsWindow::movePupil()
{
    const QString from = pickedClass();
    const QString pupil = pickedPupil();
    // Move is enabled only while the combo has items, so to names a listed class.
    const QString to = m_otherClass->currentText();
    m_classroom.teacherAction();
    // The pupil's name is compared with the pupils of the class it is going to.
    if (!NearTwins::agreed(m_messages, this,
                           NearTwins::forPupil(pupil, to, NameLists::pupilNames(to),
                                               NearTwins::Change::Move)))
        return;
    const auto outcome = ListChanges::movePupil(pupil, from, to, m_clock.now());
    tell(outcome.problem);
    // When the moved pupil is the current one, the classroom follows them into the new class.
    if (outcome.ok() && m_classroom.className() == from && m_classroom.pupilName() == pupil)
        m_classroom.setClassName(to);
    // On success the target class is picked, with the pupil in it; on failure the source class
    // stays picked.
    refresh(outcome.ok() ? to : from, pupil);
}

void ListsWindow::importFile()
{
    // An empty file name means the choice was cancelled.
    const QString file = m_files->openFile(this, QStringLiteral("Importer une liste d'élèves"));
    if (file.isEmpty())
        return;
    // A file that can't be read and a file with only blanks get the same message.
    const QString text = TextFile::decodeBrought(TextFile::readRaw(file));
    if (text.trimmed().isEmpty()) {
        tell(QStringLiteral("Le fichier « %1 » ne contient aucun nom, ou ne peut pas être lu.")
                 .arg(file));
        return;
    }
    // The text replaces what was in the box; nothing is saved until the add button is clicked.
    m_pasted->setPlainText(text);
}

void ListsWindow::addPasted()
{
    const QString className = pickedClass();
    m_classroom.teacherAction();
    // The pasted text is sorted into names to add and groups to ask about or keep; each question
    // below may drop names from pasted.names before anything is saved.
    ListChanges::Pasted pasted = ListChanges::sortPasted(m_pasted->toPlainText(), className);
    // Answering no drops every name already in another class from those to add; yes keeps them.
    if (!pasted.elsewhere.isEmpty()
        && !m_messages.question(
            this, QStringLiteral("Mêmes noms dans une autre classe"),
            QStringLiteral("Ces noms sont déjà inscrits dans une autre classe :\n\n%1\n\nDeux élèves "
                           "du même nom partagent les mêmes résultats. Voulez-vous les ajouter "
                           "quand même à la classe « %2 » ?")
                .arg(pasted.elsewhere.join(u'\n'), className)))
        for (const QString &name : std::as_const(pasted.elsewhereNames))
            pasted.names.removeAll(name);
    // Those still to add; Non keeps them in the box, to be told apart.
    QStringList twins;
    // Near twins dropped by a no, to go back into the box.
    QStringList declined;
    // nearTwinNames and nearTwins are read as parallel lists; only near twins still to be added,
    // after the first question, are shown.
    for (qsizetype i = 0; i < pasted.nearTwinNames.size(); ++i)
        if (pasted.names.contains(pasted.nearTwinNames.at(i)))
            twins.append(pasted.nearTwins.at(i));
    // A no drops every near twin still to add and records it in declined; removeAll > 0 keeps out
    // a name the first question already dropped.
    if (!twins.isEmpty()
        && !m_messages.question(
            this, QStringLiteral("Noms très proches d'autres noms"),
            QStringLiteral("Ces noms sont très proches de noms déjà inscrits :\n\n%1\n\nDans les "
                           "listes et les résultats, on les confondra facilement. Voulez-vous les "
                           "ajouter quand même à la classe « %2 » ?")
                .arg(twins.join(u'\n'), className)))
        for (const QString &name : std::as_const(pasted.nearTwinNames))
            if (pasted.names.removeAll(name) > 0)
                declined.append(name);
    // The box will hold the names to correct, then the declined near twins; names dropped at the
    // first question are not put back.
    const QStringList kept = pasted.toCorrect() + declined;
    // The reasons are taken before the save, for the message at the end.
    const QStringList reasons = pasted.reasons();
    // With nothing left to add, no file is written, but the box and the message are still updated.
    if (!pasted.names.isEmpty()) {
        const auto saved = NameLists::addPupils(className, pasted.names);
        if (!saved.ok()) {
            tell(LockedEdits::message(saved, QStringLiteral("Aucun nom n'a été ajouté : la liste "
                                                            "des élèves n'a pas pu être "
                                                            "enregistrée dans le fichier « %1 ».")
                                                 .arg(DataFiles::pupilListFile(className)
                                                          .value_or(className))));
            // A failed save returns before the box is changed, so the whole pasted text stays
            // there for another try.
            return;
        }
    }
    m_pasted->setPlainText(kept.join(u'\n'));
    refresh(className);
    // 1 gives the singular sentence; 0 or 3 give the plural one, e.g. "3 élèves ont été ajoutés".
    const QString added = pasted.names.size() == 1
                              ? QStringLiteral("1 élève a été ajouté à la classe « %1 ».").arg(className)
                              : QStringLiteral("%1 élèves ont été ajoutés à la classe « %2 ».")
                                    .arg(pasted.names.size())
                                    .arg(className);
    QString told = added;
    // kept.size() equal to declined.size() means there is no name to correct, so the line asking
    // to correct and add again is left out.
    if (!reasons.isEmpty())
        told += QStringLiteral("\n\nCes noms n'ont pas été ajoutés :\n") + reasons.join(u'\n')
                + (kept.size() == declined.size()
                       ? QString()
                       : QStringLiteral("\n\nCeux qui peuvent être corrigés restent dans la "
                                        "case : corrigez-les, puis cliquez de nouveau sur "
                                        "Ajouter."));
    if (!declined.isEmpty())
        told += QStringLiteral("\n\nCes noms, trop proches d'autres noms, restent dans la case :\n"
                               "« %1 »\nDistinguez-les (par exemple par l'initiale du nom de "
                               "famille), puis cliquez de nouveau sur Ajouter.")
                    .arg(declined.join(QStringLiteral(" »\n« ")));
    // One notice sums up what was added and what was not.
    m_messages.notice(this, QStringLiteral("Clignomot"), told);
}

// The close button, Escape and the closing on lock all end here, so the main window is released on
// each of those paths.
void ListsWindow::done(int result)
{
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}
