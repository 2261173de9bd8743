// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Syllables.h"
#include "core/pupils/ReadingAids.h"
#include <QDialog>

class Classroom;
class Navigator;
struct Services;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class ScopeChoice;
class QWidget;

// The reading aids dialog (frmAidesLecture): the aids of the chosen class,
// or of the chosen pupil alone: syllables in two colours, the font, the
// letter spacing, the answer said after a mistake. A pupil may also simply
// follow the class. A sample shows the words as the pupil will see them.
// Its OK writes AIDES.ini under the folder's lock.
class ReadingAidsDialog : public QDialog
{
    Q_OBJECT
public:
    ReadingAidsDialog(Classroom &classroom, const Services &services, Navigator &navigator);

    void done(int result) override;

private:
    void buildControls();
    ReadingAids::Scope scope() const;
    QString scopeName() const;
    // Shows the aids of the class or pupil chosen in the dialog.
    void showProfile();
    void showProfileControls(const ReadingAids::Profile &profile);
    void followChoice();
    ReadingAids::Profile chosenProfile() const;
    void ok();

    Classroom &m_classroom;
    const Services &m_services;
    Navigator &m_navigator;
    ReadingAids::Table m_table;
    // The folder's splits, for the sample.
    Syllables::Splitter m_splitter;
    bool m_voice = false;

    ScopeChoice *m_scope = nullptr;
    QRadioButton *m_asClass = nullptr;
    QRadioButton *m_own = nullptr;
    QWidget *m_aids = nullptr;
    QCheckBox *m_syllables = nullptr;
    QComboBox *m_font = nullptr;
    QComboBox *m_spacing = nullptr;
    QCheckBox *m_speech = nullptr;
    QLabel *m_sample = nullptr;
};
