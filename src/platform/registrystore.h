#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace frigano {

// The root keys of the registry.
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
// "HKEY_CURRENT_CONFIG".
QString registryRootName(RegistryRoot root);

// One value of a key: a text or a 32-bit integer.
struct RegistryValue
{
    enum class Kind { String, Integer };

    Kind kind = Kind::String;
    QString text;
    qint32 number = 0;

    static RegistryValue string(const QString &text) { return {Kind::String, text, 0}; }
    static RegistryValue integer(qint32 number) { return {Kind::Integer, QString(), number}; }

    friend bool operator==(const RegistryValue &, const RegistryValue &) = default;
};

// The registry as the program sees it: keys below a root, named by paths of key names
// separated by "\" (empty names, and so a leading or trailing "\", are ignored; an empty path
// is the root key itself). Key and value names compare without regard to case; the value
// name "" is the key's default value. Failures show in the results; nothing raises.
class RegistryStore
{
public:
    virtual ~RegistryStore() = default;

    virtual bool keyExists(RegistryRoot root, const QString &key) const = 0;
    // Names of the key's direct sub-keys in alphabetical order (without regard to case);
    // empty when the key has none or does not exist.
    virtual QStringList subKeyNames(RegistryRoot root, const QString &key) const = 0;
    // Empty when the key or the value does not exist.
    virtual std::optional<RegistryValue> value(RegistryRoot root,
                                               const QString &key,
                                               const QString &name) const = 0;
    // Creates the key with its missing parents; true when it exists afterwards.
    virtual bool createKey(RegistryRoot root, const QString &key) = 0;
    // Sets the value, creating the key when missing; false when that is not possible
    // (a read-only system key, a registry file that cannot be read or written).
    virtual bool setValue(RegistryRoot root,
                          const QString &key,
                          const QString &name,
                          const RegistryValue &value)
            = 0;
};

// The store in use (by default the file store on defaultRegistryFileName()); nullptr
// restores the default.
RegistryStore &registryStore();
void setRegistryStore(RegistryStore *store);

// The user's registry file: the configuration folder of systemFacts() +
// "/frigano/registry.reg"; empty when there is no configuration folder.
QString defaultRegistryFileName();

// A store kept in a text file in the manner of an exported registry (UTF-8):
//   [HKEY_CURRENT_USER\Software\Firma]
//   @="default value"
//   "Pfad"="/opt/frigano"
//   "Version"=dword:00000064
// in quoted texts "\\", "\"", "\n" and "\r" stand for \, ", line feed and carriage return.
// The file is read on every access and written whole, atomically, on every change; an empty
// fileName means defaultRegistryFileName() at the time of the access. A missing file is an
// empty registry. A file that cannot be read or holds a line of another form counts as
// unreadable: its keys are not seen and every change is refused, so it is never overwritten.
// System keys, answered from systemFacts() and read-only together with everything below them:
//   HKEY_LOCAL_MACHINE\HARDWARE\DESCRIPTION\System\CentralProcessor\0
//       "ProcessorNameString" = the processor's model name
//   HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders
//       "Personal" = the documents folder
// (a value is missing when the facts have no answer).
std::unique_ptr<RegistryStore> makeFileRegistryStore(const QString &fileName);

} // namespace frigano
