// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/LessonDialog.h"
#include "core/levels/LevelTable.h"
#include "core/pupils/FlashDurations.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
using Kind = LessonEngine::Speed::Kind;

// Each entry pairs a radio button's object name and its caption, whose & marks the keyboard
// shortcut, with the speed kind it chooses. The kind's integer value becomes the button's id in
// the group, and speed() turns that id back into a kind.
struct SpeedChoice
{
    const char *name;
    const char *caption;
    Kind kind;
};
// The buttons appear on screen in this order, from top to bottom.
const SpeedChoice kSpeeds[] = {
    {"optRapide", "&rapide", Kind::Rapide},
    {"optTrèsRapide", "&très rapide", Kind::TresRapide},
    {"optDuréeFixée", "une &durée fixée :", Kind::Fixed},
    {"optSansLimite", "&sans limite de temps (Espace cache le mot)", Kind::Untimed},
};
} // namespace

LessonDialog::LessonDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLeçon"));
    setWindowTitle(QStringLiteral("Leçon au tableau"));

    auto *intro = new QLabel(QStringLiteral("Toute la classe lit au tableau : vous lancez chaque mot, "
                                            "les élèves répondent à voix haute. Rien n'est noté ni "
                                            "enregistré."),
                             this);
    intro->setObjectName(QStringLiteral("lblLeçon"));
    intro->setWordWrap(true);

    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("cboNiveau"));
    // Each item stores its level number, from 1 to Levels::Count, as user data, so level() returns
    // that number and not the row index.
    for (int n = 1; n <= Levels::Count; ++n)
        m_level->addItem(QStringLiteral("Niveau %1 : %2").arg(n).arg(Levels::level(n).title), n);

    m_speeds = new QButtonGroup(this);
    auto *speeds = new QVBoxLayout;
    for (const SpeedChoice &choice : kSpeeds) {
        auto *button = new QRadioButton(QString::fromUtf8(choice.caption), this);
        button->setObjectName(QString::fromUtf8(choice.name));
        // Because the id is the kind cast to int, checkedId() in speed() converts straight back to
        // a Kind.
        m_speeds->addButton(button, int(choice.kind));
        // Only the fixed-duration choice gets a row with a spin box beside it; every other choice
        // stands on its own line.
        if (choice.kind != Kind::Fixed) {
            speeds->addWidget(button);
            continue;
        }
        m_ms = new QSpinBox(this);
        m_ms->setObjectName(QStringLiteral("spnDurée"));
        m_ms->setAccessibleName(QStringLiteral("Durée fixée, en millisecondes"));
        // The duration starts at 800 ms and moves in steps of 50, inside FlashDurations' bounds.
        m_ms->setRange(FlashDurations::MinMs, FlashDurations::MaxMs);
        m_ms->setSingleStep(50);
        m_ms->setValue(800);
        m_ms->setSuffix(QStringLiteral(" ms"));
        m_ms->setEnabled(false);
        // The spin box stays disabled until its own button is checked, and toggled keeps it
        // enabled only while that button stays checked.
        connect(button, &QRadioButton::toggled, m_ms, &QSpinBox::setEnabled);
        auto *row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(m_ms);
        row->addStretch(1);
        speeds->addLayout(row);
    }
    // Checking a button from the start means the group, which is exclusive by default, reports a
    // checked id before the user picks anything.
    m_speeds->button(int(Kind::Rapide))->setChecked(true);

    auto *form = new QFormLayout;
    auto *levelLabel = new QLabel(QStringLiteral("&Niveau :"), this);
    // The buddy lets the &N shortcut move focus to the level list.
    levelLabel->setBuddy(m_level);
    form->addRow(levelLabel, m_level);
    form->addRow(new QLabel(QStringLiteral("Vitesse :"), this), speeds);

    auto *buttons = new QDialogButtonBox(this);
    auto *start = buttons->addButton(QStringLiteral("&Commencer la leçon"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("cmdCommencer"));
    // As the default button, it starts the lesson when Enter is pressed in the dialog.
    start->setDefault(true);
    auto *cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdAnnuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int LessonDialog::level() const
{
    return m_level->currentData().toInt();
}

LessonEngine::Speed LessonDialog::speed() const
{
    const auto kind = Kind(m_speeds->checkedId());
    // Only a fixed speed carries a duration; other kinds carry 0. For example, "très rapide" gives
    // {TresRapide, 0}, and a fixed 850 gives {Fixed, 850}.
    return {kind, kind == Kind::Fixed ? m_ms->value() : 0};
}
