// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <future>
#include <memory>

class Messages;

// Loading on first use what most starts never need.
//
// Playing a sound, printing, hashing the password, checking spelling and
// drawing charts pull in large libraries (Qt Multimedia with PulseAudio, Qt
// Print Support with CUPS, libsodium, libhunspell, Qt Charts with OpenGL) that
// would otherwise be loaded before main() by every start, though most starts
// never use them. Each such implementation of a platform interface is built as
// a plugin: a small module of its own, linked with the libraries it needs and
// installed in the program's library folder (lib/clignomot beside bin/, found
// from the executable's own place, so the build tree and any install prefix
// work alike). The core and the windows know only the interface; a proxy that
// implements it holds a LazyPlugin and loads the plugin the first time it is
// needed, and keeps the program working, in a lesser way, when the plugin
// cannot be loaded: it tells the teacher once, through Messages.
//
// To move another implementation out of the start:
//  1. the interface, a plain abstract class, in src/platform;
//  2. below it, at global scope: CLIGNOMOT_PLUGIN_INTERFACE(Interface,
//     "fr.clignomot.Interface/1"), which names Interface##Plugin, the factory
//     that the plugin's root object implements;
//  3. the plugin in src/plugins: a QObject that derives from Interface##Plugin,
//     with Q_OBJECT, Q_PLUGIN_METADATA(IID "fr.clignomot.Interface/1") and
//     Q_INTERFACES(InterfacePlugin), built by clignomot_add_plugin(name ...)
//     in src/plugins/CMakeLists.txt (which also installs it);
//  4. the proxy holds a LazyPlugin<Interface>(name, folders) and calls get()
//     at the first use, never before the main window is painted; when the
//     program knows a little ahead that the plugin will be wanted (sounds
//     switched on, a report chosen), prepare() loads the libraries on
//     another thread meanwhile, so that the first use does not freeze the
//     window while they load.
// The plugin links only Qt and its own libraries, never clignomot_core or
// clignomot_ui: it sees nothing of the program but the interface's header.

// Makes the objects of one interface; the root object of a plugin.
template <class Interface>
class PluginOf
{
public:
    virtual ~PluginOf() = default;
    // A new object, or nullptr when the libraries behind it cannot work.
    virtual std::unique_ptr<Interface> create() = 0;
};

#define CLIGNOMOT_PLUGIN_INTERFACE(Interface, iid)                                                 \
    using Interface##Plugin = PluginOf<Interface>;                                                 \
    Q_DECLARE_INTERFACE(Interface##Plugin, iid)

namespace Plugins {

// Where the program looks for its plugins: the library folder of the tree the
// executable runs from.
QStringList folders();

// The file name of a plugin built by clignomot_add_plugin(name), e.g.
// "libclignomot_sound.so".
QString fileName(const QString &name);

// Tells the teacher why a plugin is missed, once the event that wanted it is
// over (the window that wanted it shown), not from within it.
void tellLater(QObject *context, Messages *messages, const QString &text);

} // namespace Plugins

// One plugin file, loaded at the first call of root().
class PluginLibrary
{
public:
    PluginLibrary(QString name, QStringList folders);
    ~PluginLibrary();

    // Starts loading the plugin's file and its libraries on another thread;
    // root() then only waits for the end of it.
    void prepare();
    // The plugin's root object, the plugin being loaded at the first call;
    // nullptr when it cannot be loaded.
    QObject *root();
    bool tried() const { return m_tried; }
    // Why root() gave nullptr, in French, to be told to the teacher.
    QString failure() const { return m_failure; }
    void setFailure(const QString &why) { m_failure = why; }
    QString fileName() const { return Plugins::fileName(m_name); }

private:
    QString path() const;

    QString m_name;
    QStringList m_folders;
    std::future<void> m_preparing;
    QObject *m_root = nullptr;
    bool m_tried = false;
    QString m_failure;
};

// The object a plugin makes for one interface, made at the first get().
template <class Interface>
class LazyPlugin
{
public:
    LazyPlugin(const QString &name, const QStringList &folders) : m_library(name, folders) {}

    // The object, the plugin being loaded at the first call; nullptr when it
    // cannot be loaded (failure() says why).
    Interface *get()
    {
        if (m_library.tried())
            return m_object.get();
        QObject *root = m_library.root();
        if (!root)
            return nullptr;
        if (auto *factory = qobject_cast<PluginOf<Interface> *>(root))
            m_object = factory->create();
        if (!m_object)
            m_library.setFailure(
                QStringLiteral("le module « %1 » ne fonctionne pas sur cet ordinateur")
                    .arg(m_library.fileName()));
        return m_object.get();
    }
    void prepare()
    {
        if (!m_library.tried())
            m_library.prepare();
    }
    // Whether get() was called, whatever it gave.
    bool tried() const { return m_library.tried(); }
    QString failure() const { return m_library.failure(); }

private:
    PluginLibrary m_library;
    std::unique_ptr<Interface> m_object;
};
