// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Plugin.h"
#include "core/platform/Messages.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace Plugins {

QStringList folders()
{
    // CLIGNOMOT_PLUGINS_FROM_BINDIR: the library folder as seen from bin/, the
    // same in the build tree (build/src, build/lib/clignomot) as installed.
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                            + QStringLiteral(CLIGNOMOT_PLUGINS_FROM_BINDIR))};
}

QString fileName(const QString &name)
{
#if defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#else
    return QStringLiteral("lib") + name + QStringLiteral(".so");
#endif
}

void tellLater(QObject *context, Messages *messages, const QString &text)
{
    if (!messages)
        return;
    QMetaObject::invokeMethod(
        context, [messages, text] { messages->notice(nullptr, QStringLiteral("Clignomot"), text); },
        Qt::QueuedConnection);
}

} // namespace Plugins

PluginLibrary::PluginLibrary(QString name, QStringList folders)
    : m_name(std::move(name)), m_folders(std::move(folders))
{
}

PluginLibrary::~PluginLibrary()
{
    if (m_preparing.valid())
        m_preparing.wait();
}

QString PluginLibrary::path() const
{
    for (const QString &folder : m_folders) {
        const QString path = QDir(folder).filePath(fileName());
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

void PluginLibrary::prepare()
{
    if (m_tried || m_preparing.valid())
        return;
    const QString file = path();
    if (file.isEmpty())
        return;
    // Only the loading of the shared objects (the long part: the disk, the
    // relocations, their own start-up code); the root object is made on the
    // program's thread, by root().
    m_preparing = std::async(std::launch::async, [file] { QPluginLoader(file).load(); });
}

QObject *PluginLibrary::root()
{
    if (m_tried)
        return m_root;
    m_tried = true;
    if (m_preparing.valid())
        m_preparing.wait();
    const QString file = path();
    if (file.isEmpty()) {
        m_failure = QStringLiteral("le module « %1 » est introuvable dans le dossier « %2 »")
                        .arg(fileName(), QDir::toNativeSeparators(m_folders.value(0)));
        return nullptr;
    }
    // Never unloaded: the objects it made live until the program ends.
    QPluginLoader loader(file);
    m_root = loader.instance();
    if (!m_root)
        m_failure = QStringLiteral("le module « %1 » ne se charge pas (%2)")
                        .arg(QDir::toNativeSeparators(file), loader.errorString());
    return m_root;
}
