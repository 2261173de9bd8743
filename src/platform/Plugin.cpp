#include "Plugin.h"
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

} // namespace Plugins

PluginLibrary::PluginLibrary(QString name, QStringList folders)
    : m_name(std::move(name)), m_folders(std::move(folders))
{
}

QObject *PluginLibrary::root()
{
    if (m_tried)
        return m_root;
    m_tried = true;
    const QString file = fileName();
    for (const QString &folder : std::as_const(m_folders)) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the objects it made live until the program ends.
        QPluginLoader loader(path);
        m_root = loader.instance();
        if (!m_root)
            m_failure = QStringLiteral("le module « %1 » ne se charge pas (%2)")
                            .arg(QDir::toNativeSeparators(path), loader.errorString());
        return m_root;
    }
    m_failure = QStringLiteral("le module « %1 » est introuvable dans le dossier « %2 »")
                    .arg(file, QDir::toNativeSeparators(m_folders.value(0)));
    return nullptr;
}
