// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/pupils/FlashDurations.h"
#include <QDialog>

class Classroom;
class Messages;
class Navigator;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QSpinBox;
class ScopeChoice;

// The flash durations dialog (frmDuréeAffichage): the durations of the chosen class, or of the
// chosen pupil alone: the usual speeds, two fixed durations in place of
// "rapide" and "très rapide", or no time limit. A pupil may also simply
// follow the class. Its OK writes DUREES.txt under the folder's lock.
class DurationsDialog : public QDialog
{
    Q_OBJECT
public:
    DurationsDialog(Classroom &classroom, Messages &messages, Navigator &navigator);

    void done(int result) override;

private:
    enum Choice { FollowClass, Usual, Fixed, Untimed };
    void buildControls();
    FlashDurations::Scope scope() const;
    QString scopeName() const;
    // Shows the setting of the class or pupil chosen in the dialog.
    void showSetting();
    void showInForce();
    void followChoice();
    std::optional<FlashDurations::Setting> chosenSetting() const;
    bool durationsInRange();
    void ok();

    Classroom &m_classroom;
    Messages &m_messages;
    Navigator &m_navigator;
    FlashDurations::Table m_table;

    ScopeChoice *m_scope = nullptr;
    QButtonGroup *m_choices = nullptr;
    QRadioButton *m_asClass = nullptr;
    QSpinBox *m_fastField = nullptr;
    QSpinBox *m_veryFastField = nullptr;
};
