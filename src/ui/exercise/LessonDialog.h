// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/trial/LessonEngine.h"
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QSpinBox;

// "Leçon au tableau" (frmLeçon): the level and the speed of a lesson the
// teacher paces at the board.
class LessonDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LessonDialog(QWidget *parent = nullptr);

    int level() const;
    LessonEngine::Speed speed() const;

private:
    QComboBox *m_level;
    QButtonGroup *m_speeds;
    QSpinBox *m_ms;
};
