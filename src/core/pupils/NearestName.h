// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

class Messages;
class QWidget;

// A name refused only for letters the data files cannot hold ("Çağla"):
// the refusal comes with the nearest name they can hold ("Çagla"), which
// one click (Oui) takes.
struct NearestName
{
    bool offered = false;            // there was a name to propose
    std::optional<QString> accepted; // and it was taken

    // `rule` is the name rule of the list (NameRules::pupilNameProblem…);
    // nothing is offered for a name it takes, nor when the nearest name
    // breaks it too.
    static NearestName offer(Messages &messages, QWidget *parent, const QString &name,
                             QString (*rule)(const QString &));
};
