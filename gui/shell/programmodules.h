// The program's own loadable modules: shared libraries that carry the code
// of features the first window does not need (the manual's help engine, the
// version check's network), loaded when the feature is first used.
//
// A module is looked for only in the executable's own folder and then in
// the module folder fixed when the program was built; never in the current
// folder, nor in a folder named by the environment or the settings, so
// that no outside input chooses the code loaded into the process. The
// first of these folders that holds the module's file decides: a file
// there that is not a module of this program is an error, not a reason to
// look further.
//
// Invariants: a module loaded once stays loaded to the end of the process
// and its root object is reused; a failed load is tried again at the next
// use. Errors: a module that is missing, is not a Qt plugin, was built for
// another Qt, or does not implement the asked interface gives a null
// result and a text for the log that names the file. Nothing throws. GUI
// thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace ProgramModules {

// The module with the manual's help engine.
inline constexpr char16_t helpEngine[] = u"quark_helpengine";
// The module with the version check's network fetch.
inline constexpr char16_t netFetch[] = u"quark_netfetch";

// The folders looked in, in order: the executable's own folder, then the
// module folder of the installed program.
QStringList searchFolders();
// The file name of the module baseName on this platform.
QString fileName(const QString &baseName);
// The root object of module baseName from the first of folders that holds
// its file, or null with the reason in *errorText. baseName is a plain
// name (no folder), folders are absolute.
QObject *loadFrom(const QStringList &folders, const QString &baseName, QString *errorText);
// loadFrom with searchFolders().
QObject *load(const QString &baseName, QString *errorText);

// The interface Interface of module baseName (loaded from searchFolders()),
// or null with the reason in *errorText.
template <class Interface>
Interface *loadInterface(const QString &baseName, QString *errorText)
{
    Q_ASSERT(errorText);
    QObject *root = load(baseName, errorText);
    if (!root)
        return nullptr;
    auto *found = qobject_cast<Interface *>(root);
    if (!found)
        *errorText = QStringLiteral("%1 does not provide %2.").arg(fileName(baseName),
                                                                  QLatin1String(qobject_interface_iid<Interface *>()));
    return found;
}

} // namespace ProgramModules
