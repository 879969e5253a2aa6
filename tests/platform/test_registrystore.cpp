/*
 * Tests a registry store that keeps keys and values in a file laid out like an exported registry
 * file. Values written by one store are read back by a second store on the same file, with key and
 * value names matched regardless of case. A file the store cannot parse is left untouched and
 * reported to the debug sink. The shell-folders and processor-description keys are answered from
 * the system facts and refuse writes. The process-wide default store keeps its file under the
 * configuration folder. Each test gets fake facts and a recording debug sink, and all three
 * globals are cleared afterward.
 */
#include "platform/registrystore.h"

#include "platform/systemfacts.h"

#include "support/fakes.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Shorthands for the two roots the tests write to and read from.
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;

// A file store in a temporary folder, recorded debug output, and facts whose configuration
// and documents folders lie in the temporary folder.
class FileRegistryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every path below lies in the temporary folder, so without it no test can run.
        ASSERT_TRUE(tmp.isValid());
        facts.folders[SessionFolder::Config] = tmp.filePath(QStringLiteral("config"));
        // The shell-folders key reports this folder as Personal, and the configuration folder is
        // where the default registry file is expected.
        facts.folders[SessionFolder::Documents] = tmp.filePath(QStringLiteral("Dokumente"));
        // The fakes are installed before the store is made, so anything the store reads or logs
        // goes to them.
        setSystemFacts(&facts);
        setDebugSink(&debug);
        fileName = tmp.filePath(QStringLiteral("registry.reg"));
        // The file does not exist yet, and the read-only test relies on that by checking it is
        // still absent after refused writes.
        store = makeFileRegistryStore(fileName);
    }

    void TearDown() override
    {
        // Resets the process-wide store used through registryStore(), so a later test does not
        // reuse one built on this test's folder.
        setRegistryStore(nullptr);
        setDebugSink(nullptr);
        setSystemFacts(nullptr);
    }

    QByteArray fileBytes() const
    {
        QFile file(fileName);
        // A missing file yields an empty array, which compares equal only to an empty expectation.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
    test::FakeSystemFacts facts;
    test::RecordingDebugSink debug;
    QString fileName;
    std::unique_ptr<RegistryStore> store;
};

} // namespace

TEST_F(FileRegistryStoreTest, KeepsKeysAndValuesInTheExportedLayout)
{
    const QString key = QStringLiteral("\\Software\\Firma\\FRIGANO");
    // In the file, the backslash is doubled, each quote gets a backslash and the line break is
    // written as backslash n, as the expected text below shows.
    const QString awkward = QStringLiteral("C:\\Pfad mit \"Anführung\"\nzweite Zeile");
    EXPECT_TRUE(store->setValue(kUser, key, QStringLiteral("Pfad"), RegistryValue::string(awkward)));
    // 100 is written as dword 00000064, in eight hex digits.
    EXPECT_TRUE(store->setValue(kUser, key, QStringLiteral("Version"), RegistryValue::integer(100)));
    // -2 is stored as its 32-bit two's-complement pattern, fffffffe, and must come back negative.
    EXPECT_TRUE(store->setValue(kUser, key, QStringLiteral("Negativ"), RegistryValue::integer(-2)));
    // A key with no values still gets a section header of its own.
    EXPECT_TRUE(store->createKey(kUser, key + QStringLiteral("\\Unterschlüssel")));

    // Each key is its own section after a blank line with the full root name, and values appear in
    // the order they were set.
    EXPECT_EQ(fileBytes(),
              QStringLiteral("; Frigano registry\n"
                             "\n[HKEY_CURRENT_USER\\Software\\Firma\\FRIGANO]\n"
                             "\"Pfad\"=\"C:\\\\Pfad mit \\\"Anführung\\\"\\nzweite Zeile\"\n"
                             "\"Version\"=dword:00000064\n"
                             "\"Negativ\"=dword:fffffffe\n"
                             "\n[HKEY_CURRENT_USER\\Software\\Firma\\FRIGANO\\Unterschlüssel]\n")
                      .toUtf8());

    // A second store on the same file reads it back, with names in any case.
    const auto again = makeFileRegistryStore(fileName);
    // Lower case and no leading backslash, to show that the lookup folds case and that the leading
    // separator does not matter.
    const QString folded = QStringLiteral("software\\firma\\frigano");
    EXPECT_EQ(again->value(kUser, folded, QStringLiteral("PFAD")), RegistryValue::string(awkward));
    EXPECT_EQ(again->value(kUser, folded, QStringLiteral("Version")), RegistryValue::integer(100));
    EXPECT_EQ(again->value(kUser, folded, QStringLiteral("Negativ")), RegistryValue::integer(-2));
    // A missing value gives an empty optional, not an empty string.
    EXPECT_FALSE(again->value(kUser, folded, QStringLiteral("Fehlt")).has_value());
    EXPECT_EQ(again->subKeyNames(kUser, folded), QStringList{QStringLiteral("Unterschlüssel")});
    // The same path under another root is a different key.
    EXPECT_FALSE(again->keyExists(RegistryRoot::Users, folded)) << "roots are apart";
}

TEST_F(FileRegistryStoreTest, UnreadableFileIsNeitherSeenNorOverwritten)
{
    // The second line is neither a section nor a name=value pair, so the whole file counts as
    // unreadable.
    const QByteArray broken = "[HKEY_CURRENT_USER\\Firma]\nkein Wert\n";
    test::writeFile(fileName, broken);

    // Even the well-formed section before the bad line is not seen.
    EXPECT_FALSE(store->keyExists(kUser, QStringLiteral("Firma")));
    EXPECT_FALSE(store->createKey(kUser, QStringLiteral("Firma\\Neu")));
    // Even a write to the root key is refused, so the store never replaces a file it could not
    // read.
    EXPECT_FALSE(store->setValue(kUser,
                                 QString(),
                                 QStringLiteral("Wert"),
                                 RegistryValue::string(QStringLiteral("x"))));
    EXPECT_EQ(fileBytes(), broken);
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("Registry: Datei nicht lesbar: ") + fileName));
}

TEST_F(FileRegistryStoreTest, SystemKeysAnswerFromTheFactsAndStayReadOnly)
{
    // Set after the store was made, so the answer comes from the facts at query time.
    facts.processor = QStringLiteral("AMD Ryzen 7 5800X 8-Core Processor");
    EXPECT_EQ(store->value(kMachine,
                           QStringLiteral("Hardware\\Description\\System\\CentralProcessor\\0"),
                           QStringLiteral("ProcessorNameString")),
              RegistryValue::string(facts.processor));
    // Key names match regardless of case here too, and the processor list has the single entry 0.
    EXPECT_EQ(store->subKeyNames(kMachine,
                                 QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor")),
              QStringList{QStringLiteral("0")});

    const QString shellFolders = QStringLiteral(
            "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");
    // The key exists without ever being written, because it is answered from the facts, not the
    // file.
    EXPECT_TRUE(store->keyExists(kUser, shellFolders));
    EXPECT_EQ(store->value(kUser, shellFolders, QStringLiteral("Personal")),
              RegistryValue::string(facts.folders[SessionFolder::Documents]));
    EXPECT_FALSE(store->setValue(kUser,
                                 shellFolders,
                                 QStringLiteral("Personal"),
                                 RegistryValue::string(QStringLiteral("/anders"))));
    EXPECT_FALSE(store->createKey(kUser, shellFolders + QStringLiteral("\\Unter")));
    // The refused writes left no file behind.
    EXPECT_FALSE(QFile::exists(fileName));

    // Without an answer the value is missing; the key stays.
    facts.folders.remove(SessionFolder::Documents);
    // The key stays present even when the facts give no documents folder, and only its value
    // disappears.
    EXPECT_TRUE(store->keyExists(kUser, shellFolders));
    EXPECT_FALSE(store->value(kUser, shellFolders, QStringLiteral("Personal")).has_value());
}

TEST_F(FileRegistryStoreTest, DefaultStoreLivesInTheConfigurationFolder)
{
    // The configuration folder, then frigano, then registry.reg.
    const QString expected = tmp.filePath(QStringLiteral("config/frigano/registry.reg"));
    EXPECT_EQ(defaultRegistryFileName(), expected);
    EXPECT_TRUE(registryStore().setValue(kUser,
                                         QStringLiteral("Control Panel\\Desktop"),
                                         QStringLiteral("CursorBlinkRate"),
                                         RegistryValue::string(QStringLiteral("530"))));
    // Neither config nor frigano existed before, so the write created the missing folders on the
    // way.
    EXPECT_TRUE(QFile::exists(expected));

    // Without a configuration folder there is no file: nothing is found or kept.
    facts.folders.remove(SessionFolder::Config);
    // With no configuration folder the name is empty, not a relative path.
    EXPECT_EQ(defaultRegistryFileName(), QString());
    EXPECT_FALSE(registryStore().keyExists(kUser, QStringLiteral("Control Panel")));
    // With no file name even creating a key fails, instead of writing somewhere else.
    EXPECT_FALSE(registryStore().createKey(kUser, QStringLiteral("Control Panel")));
}
