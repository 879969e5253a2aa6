/*
 * Wraps a RegistryStore in a registry object that holds a root and at most one open key path, and
 * adds helpers that read a text value or sub-key names by full path. Every read and write resolves
 * the store at call time and addresses values by the current root plus the open path, so the open
 * key is shared state between calls. The helpers change that state: RegistryRootFromPath may
 * switch the root, and both helpers close the key when they finish. Key names are normalised on
 * opening, so later relative names build on a clean path.
 */
#include "registry.h"

#include "codec1252.h"

namespace frigano {

TRegistry::TRegistry(RegistryStore *store)
    : m_store(store)
{ }

RegistryStore &TRegistry::store() const
{
    // With no store given, the store is looked up on each call, so installing another store takes
    // effect without a new object.
    return m_store ? *m_store : registryStore();
}

void TRegistry::SetRootKey(RegistryRoot root)
{
    // Setting the same root again keeps the open key.
    if (root != m_root) {
        m_root = root;
        CloseKey();
    }
}

QString TRegistry::resolve(const QString &Key) const
{
    // Example: with "Software" open, "A\B" resolves to "Software\A\B" and "" to "Software\"; "\X"
    // stays as it is.
    if (Key.startsWith(u'\\') || m_path.isEmpty()) {
        return Key;
    }
    return m_path + u'\\' + Key;
}

bool TRegistry::open(const QString &key, bool canCreate, Access access)
{
    const QString path = resolve(key);
    // Creation is tried only when the key is missing and canCreate is set.
    const bool exists = store().keyExists(m_root, path)
                        || (canCreate && store().createKey(m_root, path));
    // Returning here leaves m_path and m_readOnly untouched, so a failed open keeps the previous
    // key open.
    if (!exists) {
        return false;
    }
    // Drops empty parts: "\X" becomes "X" and "Software\" becomes "Software".
    m_path = path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    m_readOnly = access == Access::ReadOnly;
    return true;
}

bool TRegistry::OpenKey(const QString &Key, bool CanCreate)
{
    return open(Key, CanCreate, Access::ReadWrite);
}

bool TRegistry::OpenKeyReadOnly(const QString &Key)
{
    return open(Key, false, Access::ReadOnly);
}

void TRegistry::CloseKey()
{
    m_path.clear();
    m_readOnly = false;
}

bool TRegistry::KeyExists(const QString &Key) const
{
    return store().keyExists(m_root, resolve(Key));
}

bool TRegistry::ValueExists(const QString &Name) const
{
    // With no key open, m_path is empty and the value is looked up on the root.
    return store().value(m_root, m_path, Name).has_value();
}

QString TRegistry::ReadString(const QString &Name) const
{
    const auto data = store().value(m_root, m_path, Name);
    return data && data->kind == RegistryValue::Kind::String ? data->text : QString();
}

int TRegistry::ReadInteger(const QString &Name) const
{
    const auto data = store().value(m_root, m_path, Name);
    return data && data->kind == RegistryValue::Kind::Integer ? data->number : 0;
}

bool TRegistry::WriteString(const QString &Name, const QString &Value)
{
    // The read-only flag is checked first, so a read-only key never reaches the store.
    return !m_readOnly && store().setValue(m_root, m_path, Name, RegistryValue::string(Value));
}

bool TRegistry::WriteInteger(const QString &Name, int Value)
{
    return !m_readOnly && store().setValue(m_root, m_path, Name, RegistryValue::integer(Value));
}

void TRegistry::GetKeyNames(QStringList &Strings) const
{
    Strings = store().subKeyNames(m_root, m_path);
}

void RegistryRootFromPath(TRegistry &Registry, QString &Path)
{
    static const RegistryRoot roots[] = {RegistryRoot::ClassesRoot,
                                         RegistryRoot::CurrentUser,
                                         RegistryRoot::LocalMachine,
                                         RegistryRoot::Users};
    for (const RegistryRoot root : roots) {
        // Example: "HKEY_CURRENT_USER\Software\X" sets the current-user root and leaves
        // "Software\X".
        if (Path.startsWith(registryRootName(root))) {
            Registry.SetRootKey(root);
            const qsizetype sep = Path.indexOf(u'\\');
            Path = sep < 0 ? QString() : Path.mid(sep + 1);
            return;
        }
    }
}

QString ReadRegistryString(TRegistry &Registry,
                           const QString &KeyPath,
                           const QString &ValueName,
                           const QString &Default)
{
    QString result = Default;
    QString path = KeyPath;
    RegistryRootFromPath(Registry, path);
    // The path is resolved against any key still open; either way, CloseKey below leaves no key
    // open.
    if (Registry.KeyExists(path) && Registry.OpenKeyReadOnly(path)) {
        if (Registry.ValueExists(ValueName)) {
            result = viaAnsi(Registry.ReadString(ValueName));
        }
        Registry.CloseKey();
    }
    return result;
}

bool RegistrySubKeys(TRegistry &Registry, const QString &KeyPath, QStringList &List)
{
    List.clear();
    if (Registry.OpenKeyReadOnly(KeyPath)) {
        Registry.GetKeyNames(List);
        // The names are already copied into List, so closing first is harmless; conversion
        // follows.
        Registry.CloseKey();
        for (QString &name : List) {
            name = viaAnsi(name);
        }
    }
    return !List.isEmpty();
}

} // namespace frigano
