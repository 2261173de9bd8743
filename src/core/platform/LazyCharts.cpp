// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/LazyCharts.h"

LazyCharts::LazyCharts(Messages *messages, const QStringList &folders)
    : m_messages(messages), m_maker(pluginName(), folders)
{
}

Chart *LazyCharts::create(QWidget *parent)
{
    // Read before get(), which marks the plugin as tried: only the first failed call queues the
    // message, and later calls just give nullptr with nothing said.
    const bool first = !m_maker.tried();
    if (ChartMaker *maker = m_maker.get())
        return maker->create(parent);
    if (first)
        Plugins::tellLater(this, m_messages,
                           QStringLiteral("Les graphiques ne peuvent pas être dessinés : %1. Les "
                                          "notes restent dans le tableau de chaque fenêtre.")
                               .arg(m_maker.failure()));
    return nullptr;
}
