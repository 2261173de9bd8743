// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/NameDialog.h"
#include "core/pupils/NearestName.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include "core/pupils/NameLists.h"
#include "ui/widgets/Look.h"
#include "core/share/LockedEdits.h"
#include "core/platform/Messages.h"
#include "core/pupils/NameOrder.h"
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kLightGreen(192, 255, 192);
const QColor kPurple(128, 0, 128);
const QColor kDarkRed(192, 0, 0);
constexpr int kWidth = 560;
constexpr int kHeight = 372;

// Told with the messages about a list that cannot be read or saved; %1 is
// the dialog's caption.
const QString kNoList = QStringLiteral("\n\nVous pouvez fermer la fenêtre « %1 » avec la touche "
                                       "Échap, sans rien choisir.");
const QString kNotSaved = QStringLiteral("\n\nVous pouvez cliquer de nouveau sur OK un peu plus "
                                         "tard, choisir un nom qui était déjà dans la liste (les "
                                         "noms ajoutés ne seront alors pas gardés), ou fermer la "
                                         "fenêtre « %1 » avec la touche Échap, sans rien "
                                         "choisir.");

// The dialogs' texts are long and plain.
QLabel *wrapped(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, int y,
                        const QString &tip)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(412, y, 136, 30);
    button->setToolTip(tip);
    return button;
}
} // namespace

NameDialog::NameDialog(const NameDialogTexts &texts, Messages &messages, QWidget *mainWindow)
    : m_texts(texts), m_messages(messages), m_mainWindow(mainWindow)
{
    setObjectName(QString::fromUtf8(texts.objectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(texts.caption);
    setFont(Look::times(12));
    Look::background(this, texts.background);
    buildControls(texts);
    resize(kWidth, kHeight);
    Look::makeFixedDialog(this);
    Look::ownedBy(this, mainWindow);
    Look::centre(this);
    // Closing the main window ends the program: then this dialog goes too.
    m_mainWindow->installEventFilter(this);
}

void NameDialog::buildControls(const NameDialogTexts &texts)
{
    wrapped(Look::label(this, "Label1", texts.instructions, { 12, 6, kWidth - 24, 76 },
                        Look::times(12, true), kPurple, kLightGreen, false, Qt::AlignCenter));
    wrapped(Look::label(this, "Label3", texts.listHint, { 12, 90, 156, 150 }, Look::times(12, true),
                        kPurple, kLightGreen, false, Qt::AlignLeft | Qt::AlignTop));

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("Combo1"));
    m_box->setGeometry(178, 90, 222, 30);
    m_box->setToolTip(texts.boxTip);
    m_box->setAccessibleName(texts.boxName);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Combo1List"));
    m_list->setGeometry(178, 120, 222, 198);
    m_list->setToolTip(texts.boxTip);
    m_list->setAccessibleName(texts.listName);
    // A list's screen-reader text does not fall back on its tooltip.
    m_list->setAccessibleDescription(texts.boxTip);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *newButton = makeButton(this, texts.newName, texts.newCaption, 90,
                               QStringLiteral("Clique ici pour effacer la case d'à côté."));
    auto *addButton = makeButton(this, "cmdAjouter", QStringLiteral("&Ajouter"), 130, texts.addTip);
    m_ok = makeButton(this, "cmdOK", QStringLiteral("&OK"), 170,
                      QStringLiteral("Clique ici pour retourner au jeu."));
    newButton->setDefault(true);

    wrapped(Look::label(this, "Label4", QStringLiteral("Cliquez enfin sur OK."),
                        { 12, 330, kWidth - 24, 30 }, Look::times(12, true), kDarkRed, kLightGreen,
                        false, Qt::AlignCenter));

    setTabOrder(m_box, m_list);
    setTabOrder(m_list, newButton);
    setTabOrder(newButton, addButton);
    setTabOrder(addButton, m_ok);
    m_box->setFocus();

    connect(newButton, &QPushButton::clicked, this, &NameDialog::startNewName);
    connect(addButton, &QPushButton::clicked, this, &NameDialog::addTypedName);
    connect(m_ok, &QPushButton::clicked, this, &NameDialog::ok);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_box->setText(item->text()); });
    // Moving through the list with the arrow keys chooses too.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item && m_list->hasFocus())
            m_box->setText(item->text());
    });
}

QStringList NameDialog::entries() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    return names;
}

void NameDialog::setEntries(const QStringList &names)
{
    m_list->clear();
    m_list->addItems(NameOrder::sorted(names));
}

void NameDialog::readListFrom(std::function<TextFile::Lines()> read, const QString &file)
{
    m_read = std::move(read);
    m_file = file;
    const TextFile::Lines lines = m_read();
    setEntries(lines.lines);
    if (!lines.ok()) {
        m_mayLeave = true;
        showError(lines.problem + kNoList.arg(m_texts.caption));
    }
    // Where the file system reports changes (a local folder, not every
    // network share), the list follows them as they come.
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(QStringLiteral("."));
    // A file that cannot be read cannot be watched either.
    const auto watchable = [file] { return TextFile::exists(file) && TextFile::problem(file).isEmpty(); };
    if (watchable())
        m_watcher->addPath(file);
    auto follow = [this, file, watchable] {
        if (watchable() && !m_watcher->files().contains(file))
            m_watcher->addPath(file); // a rewrite puts a new file in its place
        refreshList();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, follow);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, follow);
}

void NameDialog::refreshList()
{
    if (!m_read)
        return;
    QStringList names = m_read().lines;
    for (const QString &added : std::as_const(m_added))
        if (!std::any_of(names.cbegin(), names.cend(),
                         [&](const QString &n) { return LockedEdits::sameName(n, added); }))
            names.append(added);
    names = NameOrder::sorted(names);
    if (names != entries())
        setEntries(names);
}

QString NameDialog::listedAs(const QString &name) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (LockedEdits::sameName(m_list->item(i)->text(), name))
            return m_list->item(i)->text();
    return QString();
}

bool NameDialog::listed(const QString &name) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text() == name)
            return true;
    return false;
}

void NameDialog::showError(const QString &text)
{
    m_messages.error(this, text);
    m_box->setFocus();
}

void NameDialog::startNewName()
{
    m_box->clear();
    m_box->setFocus();
}

void NameDialog::guardAdding(const Classroom &classroom, Navigator &navigator)
{
    m_classroom = &classroom;
    m_navigator = &navigator;
}

bool NameDialog::addingAllowed()
{
    if (!m_classroom || !m_classroom->menu().pupilMode || m_teacherHere)
        return true;
    m_teacherHere = m_navigator->teacherPassword(
        this, QStringLiteral("En mode élève, seul l'enseignant peut ajouter un nom à la liste.\n\n"
                             "Tapez le mot de passe :"));
    return m_teacherHere;
}

void NameDialog::addTypedName()
{
    if (!addingAllowed()) {
        m_box->setFocus();
        return;
    }
    refreshList();
    QString name = typedName(m_box->text());
    // Letters the files cannot hold: the nearest name is one click away.
    const NearestName nearest = NearestName::offer(m_messages, this, name, m_texts.nameProblem);
    if (nearest.offered && !nearest.accepted) {
        m_box->setFocus();
        return;
    }
    if (nearest.accepted) {
        name = *nearest.accepted;
        m_box->setText(name);
    }
    const QStringList shown = entries();
    // On a folder that does not tell case apart, "paul" is "Paul".
    if (std::any_of(shown.cbegin(), shown.cend(),
                    [&](const QString &n) { return LockedEdits::sameName(n, name); })) {
        showError(m_texts.alreadyListed);
        m_box->clear();
        return;
    }
    if (name.isEmpty()) {
        showError(m_texts.nothingToAdd);
        return;
    }
    // The name stays in the box so that it can be corrected.
    if (const QString problem = m_texts.nameProblem(name); !problem.isEmpty()) {
        showError(problem);
        return;
    }
    if (!mayAdd(name)) {
        m_box->setFocus();
        return;
    }
    m_added.append(name);
    const int row = static_cast<int>(NameOrder::insertPosition(entries(), name));
    m_list->insertItem(row, name);
    m_list->scrollToItem(m_list->item(row));
    m_box->clear();
    // The next name is typed at once; a space must not press Ajouter again.
    m_box->setFocus();
}

void NameDialog::ok()
{
    refreshList();
    QString name = m_box->text();
    if (name.isEmpty()) {
        showError(m_texts.nothingChosen);
        return;
    }
    if (!listed(name)) {
        // Another computer added the same name but for case meanwhile, on a
        // folder that does not tell case apart: it is this name.
        const QString there = listedAs(name);
        if (there.isEmpty() || !m_added.contains(name)) {
            showError(m_texts.notListed);
            return;
        }
        m_messages.notice(this, QStringLiteral("Clignomot"),
                          QStringLiteral("Ce nom vient d'être ajouté à la liste par un autre "
                                         "ordinateur, écrit « %1 » : c'est lui qui est choisi.")
                              .arg(there));
        m_added.removeAll(name);
        name = there;
        m_box->setText(name);
        const auto items = m_list->findItems(name, Qt::MatchExactly);
        if (!items.isEmpty())
            m_list->setCurrentItem(items.first());
    }
    // A name read from an old list file may break the rules: it is shown,
    // but it cannot be chosen.
    if (const QString problem = m_texts.nameProblem(name); !problem.isEmpty()) {
        showError(problem);
        return;
    }
    if (!confirm(name))
        return;
    m_mayClose = true;
    close();
}

bool NameDialog::saveAdded(const QString &chosen,
                           const std::function<LockedEdits::Outcome(const QStringList &)> &save,
                           const QString &failed)
{
    // Choosing a name already listed writes nothing: a list that cannot be
    // written still lets a pupil be chosen.
    if (m_added.isEmpty() || (m_saveFailed && !m_added.contains(chosen)))
        return true;
    const LockedEdits::Outcome saved = save(m_added);
    if (saved.ok())
        return true;
    const QString problem = TextFile::read(m_file).problem;
    m_mayLeave = true;
    m_saveFailed = true;
    showError(LockedEdits::message(saved, problem.isEmpty() ? failed : problem)
              + kNotSaved.arg(m_texts.caption));
    return false;
}

void NameDialog::reject()
{
    // Escape presses OK: there is no way out without a name of the list,
    // unless the list cannot be read or saved.
    if (m_mayLeave)
        dismiss();
    else
        m_ok->click();
}

void NameDialog::dismiss()
{
    m_mayClose = true;
    close();
}

void NameDialog::closeEvent(QCloseEvent *event)
{
    if (!m_mayClose && !m_mayLeave) {
        event->ignore();
        return;
    }
    if (!m_released) {
        m_released = true;
        release();
    }
    event->accept();
}

bool NameDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Close) {
        m_mayClose = true;
        // Should the main window stay open after all, so does this dialog.
        QTimer::singleShot(0, this, [this] { m_mayClose = false; });
    }
    return QDialog::eventFilter(watched, event);
}
