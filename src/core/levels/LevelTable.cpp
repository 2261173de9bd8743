// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/LevelTable.h"
#include <array>

namespace {
using D = Level::Drawing;

// clang-format off
const std::array<Level, Levels::Count> kLevels = {{
    {1, "frmNiveau1", QStringLiteral("Trouver un mot parmi 8 mots de longueur différente"),
     8, 5, 8, D::OneOfEachGroup, false, 600, 5, 2, 2775, 735, 27.75, 2775, 735, 27.75, false},
    {2, "frmNiveau2", QStringLiteral("Trouver un mot parmi 8 mots de forme différente"),
     8, 5, 8, D::OneOfEachGroup, false, 600, 5, 2, 2775, 735, 27.75, 2775, 735, 27.75, false},
    {3, "frmNiveau3", QStringLiteral("Trouver un mot parmi 8 mots de forme différente (partie basse cachée)"),
     8, 5, 8, D::OneOfEachGroup, true, 700, 6, 2, 2775, 735, 27.75, 2775, 735, 27.75, true},
    {4, "frmNiveau4", QStringLiteral("Trouver un mot parmi 12 mots de même longueur (première lettre différente)"),
     12, 5, 12, D::OneOfEachGroup, true, 700, 7, 3, 2775, 735, 27.75, 2775, 735, 27.75, false},
    {5, "frmNiveau5", QStringLiteral("Trouver un mot parmi 12 mots commençant par la même syllabe"),
     8, 12, 12, D::WholeGroup, true, 700, 7, 3, 2775, 735, 27.75, 2775, 735, 27.75, false},
    {6, "frmNiveau6", QStringLiteral("Trouver l'intrus parmi 8 mots"),
     8, 8, 8, D::WholeGroupAnswerAt8, true, 600, 9, 2, 2775, 735, 27.75, 2775, 735, 27.75, false},
    {7, "frmNiveau7", QStringLiteral("Trouver le mot synonyme parmi 8 mots"),
     10, 9, 8, D::WholeGroupAnswerAt8, true, 600, 9, 2, 3975, 735, 27.75, 2775, 735, 27.75, false},
    {8, "frmNiveau8", QStringLiteral("Trouver le mot contraire parmi 8 mots"),
     10, 9, 8, D::WholeGroupAnswerAt8, true, 600, 9, 2, 3975, 735, 27.75, 2775, 735, 27.75, false},
    {9, "frmNiveau9", QStringLiteral("Trouver le GN parmi 8 groupes nominaux"),
     10, 8, 8, D::WholeGroup, true, 600, 9, 2, 5295, 735, 24, 5655, 735, 24, false},
    {10, "frmNiv10", QStringLiteral("Trouver la phrase parmi 8 phrases"),
     10, 8, 8, D::WholeGroup, true, 700, 11, 1, 9855, 495, 18, 9855, 495, 18, false},
}};
// clang-format on
} // namespace

QString Level::fixedFlash() const
{
    // Level 6 hides the group's theme: the pupil looks for the intruder.
    return drawing == D::WholeGroupAnswerAt8 && positions < 9 ? QStringLiteral("?????") : QString();
}

// Levels are numbered from 1 and the table is in level order, so level n is entry n − 1. The range
// is checked only by Q_ASSERT, which Qt compiles out of release builds. The reference points into
// a namespace-scope constant and stays valid for the whole run.
const Level &Levels::level(int number)
{
    Q_ASSERT(number >= 1 && number <= Count);
    return kLevels[static_cast<size_t>(number - 1)];
}
