// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/DurationsDialog.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Messages.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/Navigator.h"
#include "ui/pupils/ScopeChoice.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using FlashDurations::Scope;
using FlashDurations::Setting;

namespace {
// One arrow click moves by 50 ms: from 1500, one click up gives 1550.
constexpr int kStepMs = 50;
// Typing may go far beyond MaxMs, so a typed number stays whole in the box and durationsInRange
// can refuse it by name.
constexpr int kLargestTyped = 999999;

QRadioButton *radio(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// A duration box takes any number typed, so that OK can refuse one out of
// range by saying so: a box bounded to the range would drop the keystroke
// that leaves it, and 5000 would become 500 without a word. Its arrows stay
// within the range.
class DurationBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    // An arrow click starts from the value as it stands, moves by whole steps, then clamps into
    // MinMs..MaxMs; a typed 999999 with one click down lands on MaxMs, not on 999949.
    void stepBy(int steps) override
    {
        setValue(std::clamp(value() + steps * singleStep(), FlashDurations::MinMs,
                            FlashDurations::MaxMs));
        // Selecting the text lets the next keystroke replace the value.
        selectAll();
    }

protected:
    // Each arrow is enabled only while the value can still move inside the range; at MaxMs the up
    // arrow is off, though the box itself still takes larger typed values.
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() > FlashDurations::MinMs)
            enabled |= StepDownEnabled;
        if (value() < FlashDurations::MaxMs)
            enabled |= StepUpEnabled;
        return enabled;
    }
};

// The box's range is 0..kLargestTyped, so typing is free; the step is kStepMs, and the accessible
// name is the one the out-of-range message quotes.
QSpinBox *duration(QWidget *parent, const char *name, const QString &accessibleName, int value)
{
    auto *box = new DurationBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setRange(0, kLargestTyped);
    box->setSingleStep(kStepMs);
    box->setSuffix(QStringLiteral(" ms"));
    // Only a first value: showSetting replaces it whenever the setting it shows is fixed.
    box->setValue(value);
    box->setAccessibleName(accessibleName);
    return box;
}
} // namespace

// m_table is read once, here; showSetting and showInForce look settings up in this copy, while ok
// writes through FlashDurations::change.
DurationsDialog::DurationsDialog(Classroom &classroom, Messages &messages, Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_navigator(navigator),
      m_table(FlashDurations::read())
{
    setObjectName(QStringLiteral("frmDuréeAffichage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Durée d'affichage des mots"));
    setFont(Look::times(12));
    Look::background(this, QColor(255, 255, 192));
    buildControls();
    // A scope must be chosen before showSetting, which reads it to find the setting to show.
    m_scope->chooseFirst();
    showSetting();
    adjustSize();
    // The size is fixed after adjustSize, so it is the size the layout needs.
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
    // The main window is released in done, which every way of closing the dialog goes through.
    m_navigator.holdMainWindow(this);
}

void DurationsDialog::buildControls()
{
    auto *page = new QVBoxLayout(this);

    // ScopeChoice puts its controls on the page first, so they sit above the durations box.
    m_scope = new ScopeChoice(m_classroom, this, page);
    // Each change of class or pupil in the dialog shows that scope's setting again.
    connect(m_scope, &ScopeChoice::changed, this, &DurationsDialog::showSetting);

    auto *durationBox = new QGroupBox(QStringLiteral("Durée d'affichage du mot"), this);
    durationBox->setObjectName(QStringLiteral("frmDurées"));
    auto *grid = new QGridLayout(durationBox);
    m_choices = new QButtonGroup(this);
    m_asClass = radio(durationBox, "optCommeClasse", QString());
    auto *usual = radio(durationBox, "optHabituelles",
                              QStringLiteral("Durées habituelles : « rapide » (1 seconde) et « très "
                                             "rapide » (6 ou 7 dixièmes de seconde)"));
    auto *chosen = radio(durationBox, "optFixes", QStringLiteral("Durées choisies :"));
    auto *untimed = radio(durationBox, "optSansLimite",
                             QStringLiteral("Sans limite de temps : le mot reste affiché jusqu'à ce "
                                            "que l'élève clique dessus ou appuie sur Espace"));
    // The button ids are the Choice values, so checkedId() can be compared with them directly.
    m_choices->addButton(m_asClass, FollowClass);
    m_choices->addButton(usual, Usual);
    m_choices->addButton(chosen, Fixed);
    m_choices->addButton(untimed, Untimed);
    // idToggled fires for the button turned off as well as for the one turned on; reacting only to
    // "on" runs followChoice once per change.
    connect(m_choices, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            followChoice();
    });

    // 1500 and 1200 ms are only what the boxes hold before a fixed setting is shown.
    m_fastField = duration(durationBox, "txtDuréeRapide",
                           QStringLiteral("Durée à la place de « rapide »"), 1500);
    m_veryFastField = duration(durationBox, "txtDuréeTrèsRapide",
                               QStringLiteral("Durée à la place de « très rapide »"), 1200);
    auto *fastCaption = new QLabel(QStringLiteral("à la place de « rapide » :"), durationBox);
    fastCaption->setObjectName(QStringLiteral("lblDuréeRapide"));
    fastCaption->setBuddy(m_fastField);
    auto *veryFastCaption = new QLabel(QStringLiteral("à la place de « très rapide » :"), durationBox);
    veryFastCaption->setObjectName(QStringLiteral("lblDuréeTrèsRapide"));
    veryFastCaption->setBuddy(m_veryFastField);
    // The bounds text is built from MinMs and MaxMs, so it follows those constants.
    auto *bounds = new QLabel(QStringLiteral("(de %1 à %2 ms ; 1000 ms font une seconde)")
                                  .arg(FlashDurations::MinMs)
                                  .arg(FlashDurations::MaxMs),
                              durationBox);
    bounds->setObjectName(QStringLiteral("lblBornes"));

    grid->addWidget(m_asClass, 0, 0, 1, 3);
    grid->addWidget(usual, 1, 0, 1, 3);
    grid->addWidget(chosen, 2, 0, 1, 3);
    grid->addWidget(fastCaption, 3, 1);
    grid->addWidget(m_fastField, 3, 2);
    grid->addWidget(veryFastCaption, 4, 1);
    grid->addWidget(m_veryFastField, 4, 2);
    grid->addWidget(bounds, 5, 1, 1, 2);
    grid->addWidget(untimed, 6, 0, 1, 3);
    // Column 0 is an empty indent of 24 pixels under the radio buttons, which sets the captions
    // and boxes off to the right.
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnStretch(3, 1); // the durations keep their own width
    page->addWidget(durationBox);

    m_scope->addInForce(page);
    // addOkCancel returns the OK button; its click runs ok, which checks the durations before
    // accepting.
    connect(ScopeChoice::addOkCancel(this, page, QStringLiteral("Cliquez ici pour enregistrer ce "
                                                                "réglage.")),
            &QPushButton::clicked, this, &DurationsDialog::ok);
}

Scope DurationsDialog::scope() const
{
    return m_scope->scope();
}

QString DurationsDialog::scopeName() const
{
    return m_scope->name();
}

// A pupil without an own setting follows the class; an own fixed or untimed setting checks that
// button; anything else, including a class with no stored setting, checks Usual.
void DurationsDialog::showSetting()
{
    const bool pupil = scope() == Scope::Pupil;
    const auto own = m_table.find(scope(), scopeName());
    // A class with no stored setting is taken as Setting(), the same value chosenSetting returns
    // for Usual.
    const Setting ofClass = m_table.find(Scope::Class, m_classroom.className()).value_or(Setting());
    m_asClass->setText(QStringLiteral("Comme la classe (%1)")
                                  .arg(FlashDurations::describe(ofClass)));
    // Following the class is offered only when the scope is a pupil.
    m_asClass->setVisible(pupil);
    int choice = Usual;
    if (pupil && !own)
        choice = FollowClass;
    else if (own && own->kind == Setting::Kind::Fixed)
        choice = Fixed;
    else if (own && own->kind == Setting::Kind::Untimed)
        choice = Untimed;
    // The durations shown are the ones in force, ready to be changed.
    const Setting shown = own && own->kind == Setting::Kind::Fixed ? *own : ofClass;
    // When neither the own nor the class setting is fixed, the boxes keep what they showed before.
    if (shown.kind == Setting::Kind::Fixed) {
        m_fastField->setValue(shown.rapideMs);
        m_veryFastField->setValue(shown.tresRapideMs);
    }
    // Checking a button that is already checked emits nothing, so followChoice is called here as
    // well, to update the boxes and the line in force in every case.
    m_choices->button(choice)->setChecked(true);
    followChoice();
}

void DurationsDialog::followChoice()
{
    // The boxes can be edited only under Fixed.
    const bool fixed = m_choices->checkedId() == Fixed;
    m_fastField->setEnabled(fixed);
    m_veryFastField->setEnabled(fixed);
    showInForce();
}

void DurationsDialog::showInForce()
{
    // The line in force describes the classroom's current class and pupil, not the scope chosen in
    // the dialog.
    const QString pupil = m_classroom.pupilName();
    // The flag tells ScopeChoice whether the current pupil has an own setting, which picks between
    // the two texts that follow.
    m_scope->showInForce(FlashDurations::describe(m_table.inForce(m_classroom.className(), pupil)),
                         !pupil.isEmpty() && m_table.find(Scope::Pupil, pupil).has_value(),
                         QStringLiteral("son propre réglage"),
                         QStringLiteral("le réglage de la classe"));
}

std::optional<Setting> DurationsDialog::chosenSetting() const
{
    // Fixed takes both boxes as they stand; Usual gives Setting(); FollowClass, or no checked
    // button, gives nullopt.
    switch (m_choices->checkedId()) {
    case Fixed:
        return Setting::fixed(m_fastField->value(), m_veryFastField->value());
    case Untimed:
        return Setting::untimed();
    case Usual:
        return Setting();
    default:
        return std::nullopt;
    }
}

// A typed duration out of range is refused, never changed: the box keeps
// what was typed and takes the focus.
bool DurationsDialog::durationsInRange()
{
    // The range matters only when the boxes are to be stored.
    if (m_choices->checkedId() != Fixed)
        return true;
    // The fast box is checked before the very fast one, and only the first box out of range is
    // reported.
    for (QSpinBox *box : {m_fastField, m_veryFastField}) {
        const int ms = box->value();
        if (ms >= FlashDurations::MinMs && ms <= FlashDurations::MaxMs)
            continue;
        // The message names the box by its accessible name and repeats the typed value, e.g. 5
        // typed in the first box gives "Durée à la place de « rapide » : 5 ms ne convient pas."
        // when 5 is below MinMs.
        m_messages.error(this, QStringLiteral("%1 : %2 ms ne convient pas. Tapez une durée de "
                                              "%3 à %4 ms (1000 ms font une seconde).")
                                   .arg(box->accessibleName())
                                   .arg(ms)
                                   .arg(FlashDurations::MinMs)
                                   .arg(FlashDurations::MaxMs));
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

void DurationsDialog::ok()
{
    // Counts as a teacher action even when the check that follows refuses the durations.
    m_classroom.teacherAction();
    if (!durationsInRange())
        return;
    // The change is written through FlashDurations; m_table is not updated, since the dialog
    // closes on success.
    const auto outcome = FlashDurations::change(scope(), scopeName(), chosenSetting());
    // On failure the text comes from LockedEdits, with the file name, and the dialog stays open
    // with the choices as they were.
    if (!outcome.ok()) {
        m_messages.error(this, LockedEdits::messageFor(
                                   outcome, FlashDurations::fileName(),
                                   QStringLiteral("Le réglage n'a pas pu être enregistré dans le "
                                                  "fichier %1.")
                                       .arg(FlashDurations::fileName())));
        return;
    }
    // accept goes through done, which releases the main window.
    accept();
}

void DurationsDialog::done(int result)
{
    // accept, reject and closing the window all end here, so the main window is released on each
    // of those paths.
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}
