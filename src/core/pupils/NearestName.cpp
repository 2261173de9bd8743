// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/NearestName.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Messages.h"

// Offers nothing when the name can already be written (nearestEncodable gives nothing) or when its
// nearest form is still refused by `rule`, for example as too long or reserved.
NearestName NearestName::offer(Messages &messages, QWidget *parent, const QString &name,
                               QString (*rule)(const QString &))
{
    NearestName result;
    const auto nearest = NameRules::nearestEncodable(name);
    if (!nearest || !rule(*nearest).isEmpty())
        return result;
    // `offered` stays true even when the teacher answers Non; `accepted` is set only on Oui.
    result.offered = true;
    if (messages.question(parent, QStringLiteral("Nom à adapter"),
                          rule(name)
                              + QStringLiteral("\n\nLe logiciel peut l'enregistrer sous la forme "
                                               "« %1 ». L'écrire ainsi ?")
                                    .arg(*nearest)))
        result.accepted = nearest;
    return result;
}
