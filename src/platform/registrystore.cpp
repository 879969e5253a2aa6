/*
 * Keeps a tree of registry keys and values in a text file, plus a few read-only keys whose values
 * come from systemFacts(). Each FileRegistryStore call reads the whole file: parse() turns it into
 * a KeyMap keyed by case-folded full paths. Each change edits that map and writes the whole map
 * back through serialize() and saveFileAtomically(); nothing is kept between calls. load() marks
 * the hive writable only when the file is missing or was parsed completely, so a file that fails
 * to parse is left as it is. Reads check the system keys before the file, and writes at or below a
 * system key are refused. registryStore() returns the store set by setRegistryStore(), or else a
 * static file store.
 */
#include "registrystore.h"

#include "debugoutput.h"
#include "savefile.h"
#include "systemfacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <functional>

namespace frigano {

namespace {

// The roots rootNamed() tries when matching the first name of a key header, each listed once.
constexpr RegistryRoot kRoots[] = {RegistryRoot::ClassesRoot,
                                   RegistryRoot::CurrentUser,
                                   RegistryRoot::LocalMachine,
                                   RegistryRoot::Users,
                                   RegistryRoot::CurrentConfig};

const QChar kSep = u'\\';

// A key of the file: its path as written (root name first) and its values in the order
// they were set.
struct KeyEntry
{
    // The root is spelled as registryRootName() gives it; the other names keep the spelling of the
    // first header or call that created the key.
    QStringList names;
    // A list rather than a map, so serialize() writes values in the order they were set. Lookups
    // are linear and ignore case.
    QList<std::pair<QString, RegistryValue>> values;
};

// Keys by their folded full path ("hkey_current_user\software\firma").
using KeyMap = QMap<QString, KeyEntry>;

// writable is false when there is no file name or the file could not be read or parsed; changes
// are then refused.
struct Hive
{
    KeyMap keys;
    bool writable = false;
};

// SkipEmptyParts makes "\Software\\Firma\" and "Software\Firma" the same. For example,
// (CurrentUser, "Software\Firma") gives ["HKEY_CURRENT_USER", "Software", "Firma"], and an empty
// key gives just the root name.
QStringList keyNames(RegistryRoot root, const QString &key)
{
    QStringList names = key.split(kSep, Qt::SkipEmptyParts);
    names.prepend(registryRootName(root));
    return names;
}

// Folding case makes "Firma" and "FIRMA" the same map key, for example
// "hkey_current_user\software\firma".
QString foldedId(const QStringList &names)
{
    return names.join(kSep).toCaseFolded();
}

// serialize() writes key names unquoted between brackets, and parse() splits the file at line
// feeds and trims each line. A name with CR or LF would therefore not read back as one header.
bool validKeyNames(const QStringList &names)
{
    for (const QString &name : names) {
        if (name.contains(u'\n') || name.contains(u'\r')) {
            return false;
        }
    }
    return true;
}

// True when id names the key below or equal to base.
bool isAtOrBelow(const QString &id, const QString &base)
{
    // The separator is required, so "a\bc" is not counted as below "a\b". Both ids are expected to
    // be folded already.
    return id == base || id.startsWith(base + kSep);
}

// The read-only keys answered from the system facts.
struct SystemKey
{
    // The full path, root name first; foldedId() of it is compared with the ids of requests.
    QStringList names;
    QString valueName;
    // Called on every read, so the value follows the facts at that moment.
    std::function<QString()> answer;
};

const QList<SystemKey> &systemKeys()
{
    static const QList<SystemKey> keys = {
            {keyNames(RegistryRoot::LocalMachine,
                      QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0")),
             QStringLiteral("ProcessorNameString"),
             [] { return systemFacts().processorName(); }},
            {keyNames(RegistryRoot::CurrentUser,
                      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                                     "User Shell Folders")),
             QStringLiteral("Personal"),
             [] { return systemFacts().folder(SessionFolder::Documents); }},
    };
    return keys;
}

// Matches only the system key itself; keys below it return nullptr here, although isReadOnly()
// covers them.
const SystemKey *systemKeyAt(const QString &id)
{
    for (const SystemKey &key : systemKeys()) {
        if (foldedId(key.names) == id) {
            return &key;
        }
    }
    return nullptr;
}

// Only keys at or below a system key are read-only; their ancestors, such as
// HKEY_CURRENT_USER\Software, can still be written.
bool isReadOnly(const QString &id)
{
    for (const SystemKey &key : systemKeys()) {
        if (isAtOrBelow(id, foldedId(key.names))) {
            return true;
        }
    }
    return false;
}

// Wraps the text in quotes and escapes exactly the four characters readQuoted() understands, so
// any text reads back unchanged: a"b is written as "a\"b".
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    out += u'"';
    return out;
}

// Reads a quoted text starting at pos (which holds the opening quote); pos ends after the
// closing quote. False for a text without its closing quote or with an unknown escape.
bool readQuoted(QStringView line, qsizetype &pos, QString &out)
{
    if (pos >= line.size() || line[pos] != u'"') {
        return false;
    }
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return true;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the end of the line has nothing to escape.
        if (++pos >= line.size()) {
            return false;
        }
        switch (line[pos].unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u'"':
            out += u'"';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        default:
            return false;
        }
    }
    // The line ended before the closing quote.
    return false;
}

// Reads either @ (the default value, name "") or a quoted name, then "=", then either dword: with
// hex digits or a quoted text that must end the line. For example, "Version"=dword:00000064 gives
// the integer 100.
bool readValueLine(QStringView line, QString &name, RegistryValue &value)
{
    qsizetype pos = 0;
    if (line.startsWith(u'@')) {
        name.clear();
        pos = 1;
    } else if (!readQuoted(line, pos, name)) {
        return false;
    }
    if (pos >= line.size() || line[pos] != u'=') {
        return false;
    }
    ++pos;
    const QStringView rest = line.mid(pos);
    if (rest.startsWith(QLatin1String("dword:"))) {
        const QStringView digits = rest.mid(6);
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        // Between one and eight hex digits, so the number fits 32 bits. Anything after the digits
        // makes toUInt fail.
        if (!ok || digits.isEmpty() || digits.size() > 8) {
            return false;
        }
        // Digits above 7fffffff come out negative: ffffffff gives -1. serialize() writes -1 back
        // as ffffffff, so the value reads back unchanged.
        value = RegistryValue::integer(qint32(number));
        return true;
    }
    QString text;
    // Text after the closing quote makes the line invalid.
    if (!readQuoted(line, pos, text) || pos != line.size()) {
        return false;
    }
    value = RegistryValue::string(text);
    return true;
}

// Ignores case, so a header "[hkey_current_user\...]" is accepted, and parse() then rewrites the
// root in its standard spelling.
std::optional<RegistryRoot> rootNamed(const QString &name)
{
    for (const RegistryRoot root : kRoots) {
        if (name.compare(registryRootName(root), Qt::CaseInsensitive) == 0) {
            return root;
        }
    }
    return std::nullopt;
}

// Splits at LF; trimming removes the CR of CR LF files and any leading blanks. Lines starting with
// ";" are skipped. Any other line of the wrong form, a header with an unknown root, or a value
// before the first header makes the whole parse fail.
bool parse(const QString &text, KeyMap &keys)
{
    KeyEntry *current = nullptr;
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        // "[]" and "[\]" have no names and fail through the empty-names check.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            QStringList names = line.mid(1, line.size() - 2).split(kSep, Qt::SkipEmptyParts);
            const auto root = names.isEmpty() ? std::nullopt : rootNamed(names.first());
            if (!root) {
                return false;
            }
            names.first() = registryRootName(*root);
            KeyEntry &entry = keys[foldedId(names)];
            // When the same key appears under two headers, both go into one entry and the spelling
            // of the first header is kept.
            if (entry.names.isEmpty()) {
                entry.names = names;
            }
            current = &entry;
            continue;
        }
        QString name;
        RegistryValue value;
        if (!current || !readValueLine(line, name, value)) {
            return false;
        }
        // Duplicate value names are appended; value() and setValue() act on the first match only.
        current->values.append({name, value});
    }
    return true;
}

QByteArray serialize(const KeyMap &keys)
{
    QString text = QStringLiteral("; Frigano registry\n");
    // QMap visits keys in folded-id order, so the file is sorted. A key without values still gets
    // its header, which is how createKey() stores empty keys.
    for (const KeyEntry &entry : keys) {
        text += u'\n' + (u'[' + entry.names.join(kSep) + u']') + u'\n';
        for (const auto &[name, value] : entry.values) {
            text += name.isEmpty() ? QStringLiteral("@") : escaped(name);
            text += u'=';
            if (value.kind == RegistryValue::Kind::Integer) {
                // Always eight lowercase hex digits, through quint32 so a negative number is
                // written in its 32-bit form.
                text += QLatin1String("dword:")
                        + QStringLiteral("%1").arg(quint32(value.number), 8, 16, QChar(u'0'));
            } else {
                text += escaped(value.text);
            }
            text += u'\n';
        }
    }
    return text.toUtf8();
}

class FileRegistryStore : public RegistryStore
{
public:
    explicit FileRegistryStore(const QString &fileName)
        : m_fileName(fileName)
    { }

    // The root key always exists. Any other key exists when it is a system key or an ancestor of
    // one, when it is stored in the file, or when a stored key lies below it.
    bool keyExists(RegistryRoot root, const QString &key) const override
    {
        const QStringList names = keyNames(root, key);
        if (names.size() == 1) {
            return true;
        }
        const QString id = foldedId(names);
        for (const SystemKey &system : systemKeys()) {
            // The arguments are reversed on purpose: this is true when id is the system key or one
            // of its ancestors.
            if (isAtOrBelow(foldedId(system.names), id)) {
                return true;
            }
        }
        const Hive hive = load();
        if (hive.keys.contains(id)) {
            return true;
        }
        // Names such as "a b" sort between "a" and "a\b", so look from the first descendant.
        const QString prefix = id + kSep;
        // The map is sorted by folded id, so lowerBound(prefix) finds the first stored descendant
        // when there is one.
        const auto it = hive.keys.lowerBound(prefix);
        return it != hive.keys.cend() && it.key().startsWith(prefix);
    }

    QStringList subKeyNames(RegistryRoot root, const QString &key) const override
    {
        const QStringList names = keyNames(root, key);
        const QString prefix = foldedId(names) + kSep;
        // The index of the direct child's name within a descendant's names. Under
        // HKEY_CURRENT_USER\Software the depth is 2, so ["HKEY_CURRENT_USER", "Software", "Firma",
        // "X"] contributes "Firma".
        const qsizetype depth = names.size();
        QMap<QString, QString> children;
        const auto collect = [&](const QString &id, const QStringList &entryNames) {
            if (id.startsWith(prefix)) {
                const QString child = entryNames.at(depth);
                // Keyed by the folded name, so the results come out sorted without regard to case
                // and each child appears once. System keys are collected first, so their spelling
                // wins.
                if (!children.contains(child.toCaseFolded())) {
                    children.insert(child.toCaseFolded(), child);
                }
            }
        };
        for (const SystemKey &system : systemKeys()) {
            collect(foldedId(system.names), system.names);
        }
        const Hive hive = load();
        // All ids that start with prefix sit together from lowerBound(prefix), so the loop stops
        // at the first one that does not.
        for (auto it = hive.keys.lowerBound(prefix); it != hive.keys.cend(); ++it) {
            if (!it.key().startsWith(prefix)) {
                break;
            }
            collect(it.key(), it->names);
        }
        return children.values();
    }

    std::optional<RegistryValue> value(RegistryRoot root,
                                       const QString &key,
                                       const QString &name) const override
    {
        const QString id = foldedId(keyNames(root, key));
        // An exact system key answers only its one value name, and an empty answer counts as
        // missing; the file is not read. Keys below a system key are looked up in the file.
        if (const SystemKey *system = systemKeyAt(id)) {
            if (name.compare(system->valueName, Qt::CaseInsensitive) != 0) {
                return std::nullopt;
            }
            const QString answer = system->answer();
            return answer.isEmpty() ? std::nullopt : std::optional(RegistryValue::string(answer));
        }
        const Hive hive = load();
        const auto it = hive.keys.constFind(id);
        if (it == hive.keys.cend()) {
            return std::nullopt;
        }
        for (const auto &[valueName, data] : it->values) {
            if (valueName.compare(name, Qt::CaseInsensitive) == 0) {
                return data;
            }
        }
        return std::nullopt;
    }

    bool createKey(RegistryRoot root, const QString &key) override
    {
        // The root key, system keys and their ancestors already exist, so this returns true
        // without any write.
        if (keyExists(root, key)) {
            return true;
        }
        const QStringList names = keyNames(root, key);
        Hive hive = load();
        // Besides refusing unreadable files and bad names, this blocks keys at or below a system
        // key.
        if (!hive.writable || !validKeyNames(names) || isReadOnly(foldedId(names))) {
            return false;
        }
        // Only the key itself is stored; its parents exist because keyExists() also finds keys
        // that have stored descendants.
        hive.keys[foldedId(names)].names = names;
        return save(hive.keys);
    }

    bool setValue(RegistryRoot root,
                  const QString &key,
                  const QString &name,
                  const RegistryValue &value) override
    {
        const QStringList names = keyNames(root, key);
        const QString id = foldedId(names);
        Hive hive = load();
        if (!hive.writable || !validKeyNames(names) || isReadOnly(id)) {
            return false;
        }
        // Creates the key when it is missing, under the spelling given in this call.
        KeyEntry &entry = hive.keys[id];
        if (entry.names.isEmpty()) {
            entry.names = names;
        }
        bool replaced = false;
        for (auto &[valueName, data] : entry.values) {
            if (valueName.compare(name, Qt::CaseInsensitive) == 0) {
                // Replaces the value in place, so its position and the stored spelling of its name
                // are kept; the kind may change.
                data = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            entry.values.append({name, value});
        }
        return save(hive.keys);
    }

private:
    QString fileName() const
    {
        // An empty m_fileName is resolved again on every access, and the result may be empty.
        return m_fileName.isEmpty() ? defaultRegistryFileName() : m_fileName;
    }

    Hive load() const
    {
        Hive hive;
        const QString name = fileName();
        // No file name gives an empty registry that is not writable.
        if (name.isEmpty()) {
            return hive;
        }
        QFile file(name);
        if (!file.exists()) {
            // A missing file is an empty registry that may be written, which is how the first
            // setValue() creates the file.
            hive.writable = true;
            return hive;
        }
        if (!file.open(QIODevice::ReadOnly)
            || !parse(QString::fromUtf8(file.readAll()), hive.keys)) {
            debugOutput(QStringLiteral("Registry: Datei nicht lesbar: ") + name);
            // parse() may have filled part of the map before it failed.
            hive.keys.clear();
            return hive;
        }
        hive.writable = true;
        return hive;
    }

    // Only called after load() has marked the hive writable, which needs a non-empty file name.
    // Creates the parent folder first.
    bool save(const KeyMap &keys) const
    {
        const QString name = fileName();
        if (!QDir().mkpath(QFileInfo(name).absolutePath())) {
            return false;
        }
        QString error;
        if (!saveFileAtomically(name, serialize(keys), error)) {
            debugOutput(QStringLiteral("Registry: Datei nicht geschrieben: ") + name
                        + QStringLiteral(": ") + error);
            return false;
        }
        return true;
    }

    QString m_fileName;
};

// Not owned; whoever installs it keeps it alive until setRegistryStore(nullptr).
RegistryStore *g_store = nullptr;

} // namespace

QString registryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users:
        return QStringLiteral("HKEY_USERS");
    case RegistryRoot::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    // Only reached for a value outside the enumerators.
    return QString();
}

RegistryStore &registryStore()
{
    // The empty name makes the store look up defaultRegistryFileName() on each access.
    static FileRegistryStore userStore{QString()};
    return g_store ? *g_store : userStore;
}

void setRegistryStore(RegistryStore *store)
{
    g_store = store;
}

QString defaultRegistryFileName()
{
    const QString config = systemFacts().folder(SessionFolder::Config);
    // A configuration folder "/cfg" gives "/cfg/frigano/registry.reg".
    return config.isEmpty() ? QString() : config + QStringLiteral("/frigano/registry.reg");
}

std::unique_ptr<RegistryStore> makeFileRegistryStore(const QString &fileName)
{
    return std::make_unique<FileRegistryStore>(fileName);
}

} // namespace frigano
