// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/FramePresentation.h"
#include <QGuiApplication>

LazyFramePresentation::LazyFramePresentation(const QStringList &folders)
    : m_plugin(pluginName(), folders)
{
}

bool LazyFramePresentation::onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FramePresentation *LazyFramePresentation::get()
{
    if (!onWayland())
        return nullptr;
    // Read before get(), which marks the plugin as tried, so the warning is written only at the
    // first failed attempt, not at every frame.
    const bool first = !m_plugin.tried();
    FramePresentation *plugin = m_plugin.get();
    // Nothing the teacher can act on: the frames are then not measured.
    if (!plugin && first)
        qWarning("Les images affichées ne seront pas mesurées : %s",
                 qPrintable(m_plugin.failure()));
    return plugin;
}

int LazyFramePresentation::requestReport(QWindow *window)
{
    FramePresentation *plugin = get();
    return plugin ? plugin->requestReport(window) : -1;
}

FrameReport LazyFramePresentation::report(int ticket)
{
    // These two calls never load the plugin: until requestReport() has tried it there can be no
    // ticket, so an empty Waiting report is given and nothing is forgotten.
    FramePresentation *plugin = m_plugin.tried() ? m_plugin.get() : nullptr;
    return plugin ? plugin->report(ticket) : FrameReport{};
}

void LazyFramePresentation::forgetBefore(int ticket)
{
    if (FramePresentation *plugin = m_plugin.tried() ? m_plugin.get() : nullptr)
        plugin->forgetBefore(ticket);
}
