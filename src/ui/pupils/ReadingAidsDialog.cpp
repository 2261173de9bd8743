// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/ReadingAidsDialog.h"
#include "core/classroom/Classroom.h"
#include "core/pupils/SyllableFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Services.h"
#include "core/platform/Speaker.h"
#include "ui/widgets/AidedText.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Navigator.h"
#include "ui/pupils/ScopeChoice.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ReadingAids::Profile;
using ReadingAids::Scope;

namespace {
// The sample: a short noun group of school words, with a word-initial vowel,
// a final mute e and a consonant pair.
const QString kSample = QStringLiteral("une petite table");

// Builds a radio button owned by `parent`; `name` becomes its object name as UTF-8.
QRadioButton *radio(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// Builds a combo box whose item index is the value itself: chosenProfile casts `m_font`'s index to
// ReadingAids::Font and `m_spacing`'s to Spacing, and showProfileControls sets the index from
// those enums. The items must therefore stay in the enums' order.
QComboBox *choices(QWidget *parent, const char *name, const QString &accessibleName,
                   const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->addItems(items);
    box->setAccessibleName(accessibleName);
    return box;
}
} // namespace

// The aids table and the folder's syllable splits are read once, when the dialog opens.
// showProfile and followChoice consult `m_table`, which is not read again while the dialog stays
// open.
ReadingAidsDialog::ReadingAidsDialog(Classroom &classroom, const Services &services,
                                     Navigator &navigator)
    : m_classroom(classroom), m_services(services), m_navigator(navigator),
      m_table(ReadingAids::read()), m_splitter(Syllables::read()),
      // Asked once: the voice's service answers on this computer or not.
      m_voice(services.speech && services.speech->available())
{
    setObjectName(QStringLiteral("frmAidesLecture"));
    // The dialog deletes itself when it closes, so a QPointer held on it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aides à la lecture"));
    setFont(Look::times(12));
    Look::background(this, QColor(255, 255, 192));
    buildControls();
    // This must follow buildControls, because `m_scope` is created there. chooseFirst checks one
    // scope radio, and showProfile reads that choice to fill the controls.
    m_scope->chooseFirst();
    showProfile();
    // The size comes from the finished layout before the dialog is made fixed.
    adjustSize();
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    // This is paired with releaseMainWindow in done(). OK's accept, Annuler's reject and closing
    // the window all pass through done.
    m_navigator.holdMainWindow(this);
}

// Stacks the page from top to bottom: the scope box, the aids group, the sample, the in-force
// line, then OK and Annuler.
void ReadingAidsDialog::buildControls()
{
    auto *page = new QVBoxLayout(this);

    m_scope = new ScopeChoice(m_classroom, this, page);
    connect(m_scope, &ScopeChoice::changed, this, &ReadingAidsDialog::showProfile);

    auto *aidsBox = new QGroupBox(QStringLiteral("Aides à la lecture"), this);
    aidsBox->setObjectName(QStringLiteral("frmAides"));
    auto *aidsLayout = new QVBoxLayout(aidsBox);
    // The text is left empty here; showProfile writes the class's described aids into it each time
    // the scope changes.
    m_asClass = radio(aidsBox, "optCommeClasse", QString());
    m_own = radio(aidsBox, "optPropresAides", QStringLiteral("Ses propres aides :"));
    // The group makes the two radios exclusive. buttonToggled fires for the button turned off as
    // well as the one turned on, so the `on` test runs followChoice once per switch.
    auto *followOrOwn = new QButtonGroup(this);
    followOrOwn->addButton(m_asClass);
    followOrOwn->addButton(m_own);
    connect(followOrOwn, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            followChoice();
    });
    aidsLayout->addWidget(m_asClass);
    aidsLayout->addWidget(m_own);

    // The four controls share one container, so followChoice can disable them all together while a
    // pupil follows the class.
    m_aids = new QWidget(aidsBox);
    auto *form = new QFormLayout(m_aids);
    // The left margin indents the controls under the two radios.
    form->setContentsMargins(24, 0, 0, 0);
    m_syllables = new QCheckBox(QStringLiteral("Syllabes écrites en deux couleurs (bleu, rouge)"),
                                m_aids);
    m_syllables->setObjectName(QStringLiteral("chkSyllabes"));
    form->addRow(m_syllables);
    m_font = choices(m_aids, "cboPolice", QStringLiteral("Police des mots"),
                     {QStringLiteral("habituelle"), QStringLiteral("écriture cursive de l'école"),
                      QStringLiteral("police pour lecteurs dyslexiques")});
    form->addRow(QStringLiteral("Police des mots :"), m_font);
    m_spacing = choices(m_aids, "cboEspacement", QStringLiteral("Espacement des lettres"),
                        {QStringLiteral("normal"), QStringLiteral("large"),
                         QStringLiteral("très large")});
    form->addRow(QStringLiteral("Espacement des lettres :"), m_spacing);
    m_speech = new QCheckBox(QStringLiteral("Dire le bon mot à voix haute après une erreur"), m_aids);
    m_speech->setObjectName(QStringLiteral("chkVoix"));
    form->addRow(m_speech);
    // Without a voice, only the checkbox is disabled: its value is still shown and saved
    // unchanged.
    if (!m_voice) {
        // The setting stays as it is, for a computer that can speak.
        m_speech->setEnabled(false);
        auto *note = new QLabel(QStringLiteral("La voix n'est pas disponible sur cet ordinateur : "
                                               "il y faut le service « speech-dispatcher » avec "
                                               "une voix française."),
                                m_aids);
        note->setObjectName(QStringLiteral("lblVoixAbsente"));
        note->setWordWrap(true);
        note->setEnabled(false);
        form->addRow(note);
    }
    aidsLayout->addWidget(m_aids);
    // Any change by hand reruns followChoice, which enforces the cursive rule and redraws the
    // sample. Changes made by showProfileControls are silenced by its signal blockers.
    for (QComboBox *box : {m_font, m_spacing})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { followChoice(); });
    for (QCheckBox *box : {m_syllables, m_speech})
        connect(box, &QCheckBox::toggled, this, [this] { followChoice(); });
    page->addWidget(aidsBox);

    // The words as the pupil will see them, in the boxes' colours and size.
    m_sample = Look::label(this, "lblAperçu", QString(), QRect(), Look::times(24, true),
                           Qt::black, Look::FlashGround, true);
    // This minimum size also sets the room the sample is drawn into in followChoice.
    m_sample->setMinimumSize(Look::twips(5655), Look::twips(735));
    m_sample->setAccessibleName(QStringLiteral("Exemple : ") + kSample);
    page->addWidget(m_sample, 0, Qt::AlignHCenter);

    // The in-force line goes under the sample, then OK and Annuler. OK is wired to ok(); Annuler
    // rejects.
    m_scope->addInForce(page);
    connect(ScopeChoice::addOkCancel(this, page,
                                     QStringLiteral("Cliquez ici pour enregistrer ces aides.")),
            &QPushButton::clicked, this, &ReadingAidsDialog::ok);
}

Scope ReadingAidsDialog::scope() const
{
    return m_scope->scope();
}

QString ReadingAidsDialog::scopeName() const
{
    return m_scope->name();
}

// Three cases are handled. For a pupil without their own entry, `own` is empty: the controls show
// the class's aids and "Comme la classe" is checked. For a pupil with their own entry, those aids
// are shown with `m_own` checked. For the class, both radios are hidden and `m_own` is checked, so
// nothing follows. A class without an entry shows a default Profile.
void ReadingAidsDialog::showProfile()
{
    const bool pupil = scope() == Scope::Pupil;
    const auto own = m_table.find(scope(), scopeName());
    const Profile ofClass = m_table.find(Scope::Class, m_classroom.className()).value_or(Profile());
    m_asClass->setText(QStringLiteral("Comme la classe (%1)").arg(ReadingAids::describe(ofClass)));
    m_asClass->setVisible(pupil);
    m_own->setVisible(pupil);
    // The aids shown are the ones in force, ready to be changed.
    showProfileControls(own.value_or(ofClass));
    (pupil && !own ? m_asClass : m_own)->setChecked(true);
    followChoice();
}

void ReadingAidsDialog::showProfileControls(const Profile &profile)
{
    // Without the blockers, each setter would fire followChoice midway and read controls that are
    // only half set. The blockers lift when the method returns.
    const QSignalBlocker a(m_syllables), b(m_font), c(m_spacing), d(m_speech);
    m_syllables->setChecked(profile.syllables);
    m_font->setCurrentIndex(int(profile.font));
    m_spacing->setCurrentIndex(int(profile.spacing));
    m_speech->setChecked(profile.speech);
}

// Reads the four controls back in the Profile field order: syllables, font, spacing, speech.
Profile ReadingAidsDialog::chosenProfile() const
{
    return Profile{m_syllables->isChecked(), ReadingAids::Font(m_font->currentIndex()),
                   ReadingAids::Spacing(m_spacing->currentIndex()), m_speech->isChecked()};
}

// A pupil following the class gets the class's aids in force copied into the disabled controls, so
// the sample shows what the pupil will really see.
void ReadingAidsDialog::followChoice()
{
    const bool following = scope() == Scope::Pupil && m_asClass->isChecked();
    if (following)
        showProfileControls(m_table.inForce(m_classroom.className(), QString()));
    // Re-enabling `m_aids` leaves the voice checkbox disabled when there is no voice, because a
    // widget disabled on its own stays disabled.
    m_aids->setEnabled(!following);
    // Cursive links its letters, so the spacing box is disabled while cursive is the chosen font.
    const bool cursive = m_font->currentIndex() == int(ReadingAids::Font::Cursive);
    m_spacing->setEnabled(!cursive);
    m_spacing->setToolTip(cursive ? QStringLiteral("L'écriture cursive lie ses lettres : elle garde "
                                                   "son propre espacement.")
                                  : QString());
    // Drawn as the exercise draws its items, in a box of level 9's size.
    const Profile shown = chosenProfile();
    // The room is the label's minimum size less 6 pixels in width and in height.
    const QSize room = m_sample->minimumSize() - QSize(6, 6);
    // The font starts from Times 24 bold under the shown profile. sharedFont receives it with the
    // sample and its room, and the result is the font the sample is drawn in.
    const QFont font = AidedText::sharedFont(AidedText::font(Look::times(24, true), shown),
                                             {{kSample, room}});
    // The picture receives the label's device pixel ratio, so the pixmap is drawn for that screen.
    m_sample->setPixmap(AidedText::picture(kSample, font, AidedText::inkBand(font, {kSample}),
                                           shown, m_splitter, Qt::black,
                                           m_sample->devicePixelRatioF()));

    // The in-force line always concerns the classroom's current pupil, even while the class scope
    // is chosen. `own` is true only when that pupil has an entry of their own.
    const QString pupil = m_classroom.pupilName();
    m_scope->showInForce(ReadingAids::describe(m_table.inForce(m_classroom.className(), pupil)),
                         !pupil.isEmpty() && m_table.find(Scope::Pupil, pupil).has_value(),
                         QStringLiteral("ses propres aides"),
                         QStringLiteral("les aides de la classe"));
}

// When the pupil follows the class, `change` receives nullopt instead of a profile. If the write
// fails, the message is shown and the dialog stays open, so the teacher can retry or cancel.
void ReadingAidsDialog::ok()
{
    m_classroom.teacherAction();
    const bool following = scope() == Scope::Pupil && m_asClass->isChecked();
    const auto outcome = ReadingAids::change(scope(), scopeName(),
                                             following ? std::nullopt
                                                       : std::optional(chosenProfile()));
    if (!outcome.ok()) {
        // LockedEdits::messageFor chooses the message for this outcome. The sentence naming
        // AIDES.ini's file is passed for it to use.
        m_services.messages->error(
            this, LockedEdits::messageFor(outcome, ReadingAids::fileName(),
                                          QStringLiteral("Les aides n'ont pas pu être "
                                                         "enregistrées dans le fichier %1.")
                                              .arg(ReadingAids::fileName())));
        return;
    }
    accept();
}

// The main window is released before QDialog::done, on every path that closes the dialog.
void ReadingAidsDialog::done(int result)
{
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}
