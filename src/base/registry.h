#pragma once

#include "platform/registrystore.h"

#include <QString>
#include <QStringList>

namespace frigano {

// A registry object in the manner of the class library's: a root key and at most one open
// key, over a RegistryStore. Key arguments are names separated by "\": one that begins with
// "\" counts from the root, any other from the open key (the root when none is open); ""
// names the open key itself. Nothing raises: failures answer false, "" or 0.
class TRegistry
{
public:
    // Works on store, or on the store in use at each call (registryStore()) for nullptr.
    // The root starts as HKEY_CURRENT_USER, with no key open.
    explicit TRegistry(RegistryStore *store = nullptr);

    RegistryRoot RootKey() const { return m_root; }
    // A different root closes the open key.
    void SetRootKey(RegistryRoot root);
    // Path of the open key below the root, names separated by "\"; "" when none is open.
    QString CurrentPath() const { return m_path; }

    // Opens the key for reading and writing; with CanCreate it is created when missing.
    // False (and the open key unchanged) when it does not exist or cannot be created.
    bool OpenKey(const QString &Key, bool CanCreate);
    // Opens an existing key for reading only: writes fail until another key is opened.
    bool OpenKeyReadOnly(const QString &Key);
    void CloseKey();
    bool KeyExists(const QString &Key) const;

    // Values of the open key (of the root when none is open). Name "" is the default value.
    bool ValueExists(const QString &Name) const;
    // The text of the value; "" when it is missing or not a text.
    QString ReadString(const QString &Name) const;
    // The number of the value; 0 when it is missing or not an integer.
    int ReadInteger(const QString &Name) const;
    // False when the key was opened read-only or the store refuses the change.
    bool WriteString(const QString &Name, const QString &Value);
    bool WriteInteger(const QString &Name, int Value);
    // Strings := the names of the open key's sub-keys.
    void GetKeyNames(QStringList &Strings) const;

private:
    enum class Access { ReadWrite, ReadOnly };

    RegistryStore &store() const;
    QString resolve(const QString &Key) const;
    bool open(const QString &key, bool canCreate, Access access);

    RegistryStore *m_store = nullptr;
    RegistryRoot m_root = RegistryRoot::CurrentUser;
    QString m_path;
    bool m_readOnly = false;
};

// The control library's registry object; it adds nothing the routines below use.
using TmyRegistry = TRegistry;

// When Path begins with "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE" or
// "HKEY_USERS" (tested in this order, case-sensitive, as a prefix), the registry's root
// becomes that root and Path loses everything up to and including its first "\" (all of it
// when there is none: the root key itself). Any other Path leaves Path and the root as they
// are.
void RegistryRootFromPath(TRegistry &Registry, QString &Path);

// Via 8-bit: the text value ValueName of the key KeyPath (a root name in front is taken by
// RegistryRootFromPath); Default when the key or the value does not exist.
QString ReadRegistryString(TRegistry &Registry,
                           const QString &KeyPath,
                           const QString &ValueName,
                           const QString &Default);

// Via 8-bit: List := the names of the sub-keys of KeyPath (relative to the registry's current
// root; no root name is taken from it), empty when the key cannot be opened. True when there
// is at least one.
bool RegistrySubKeys(TRegistry &Registry, const QString &KeyPath, QStringList &List);

} // namespace frigano
