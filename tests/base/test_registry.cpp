/*
 * Tests the registry helpers over a file-backed RegistryStore: splitting a root name off a path,
 * reading strings with a fallback, listing sub-keys, and opening, writing and reading keys through
 * TRegistry. The fixture installs the store and fake system facts as process-wide services for
 * each test and removes them afterwards. writeMailClients builds a small tree below
 * HKEY_LOCAL_MACHINE that several tests read. A second store on the same file shows that written
 * data reaches the file.
 */
#include "base/registry.h"

#include "platform/registrystore.h"
#include "platform/systemfacts.h"

#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class RegistryTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // The fake facts' config and documents folders, like the registry file, lie inside the
        // temporary folder.
        facts.folders[SessionFolder::Config] = tmp.filePath(QStringLiteral("config"));
        facts.folders[SessionFolder::Documents] = tmp.filePath(QStringLiteral("Dokumente"));
        setSystemFacts(&facts);
        fileName = tmp.filePath(QStringLiteral("registry.reg"));
        store = makeFileRegistryStore(fileName);
        setRegistryStore(store.get());
    }

    void TearDown() override
    {
        setRegistryStore(nullptr);
        setSystemFacts(nullptr);
        FoundationTest::TearDown();
    }

    // The mail clients of a machine with two of them and the default set.
    void writeMailClients()
    {
        // The tree has Mail with the default value "Thunderbird", a Thunderbird key with a default
        // and DLLPath, an Evolution key with no values, and Firma with a Titel that holds a
        // character outside the 8-bit code page.
        TRegistry reg;
        reg.SetRootKey(RegistryRoot::LocalMachine);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Clients\\Mail\\Thunderbird"), true));
        ASSERT_TRUE(reg.WriteString(QString(), QStringLiteral("Mozilla Thunderbird")));
        ASSERT_TRUE(reg.WriteString(QStringLiteral("DLLPath"),
                                    QStringLiteral("/usr/lib/thunderbird/mozMapi32.so")));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Clients\\Mail\\Evolution"), true));
        // Mail already exists through its children, so it opens without create.
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Clients\\Mail"), false));
        ASSERT_TRUE(reg.WriteString(QString(), QStringLiteral("Thunderbird")));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Firma"), true));
        ASSERT_TRUE(reg.WriteString(QStringLiteral("Titel"), QStringLiteral("Ω-Kälte €")));
    }

    QTemporaryDir tmp;
    test::FakeSystemFacts facts;
    QString fileName;
    std::unique_ptr<RegistryStore> store;
};

} // namespace

TEST(RegistryRootFromPath, TakesOnlyTheFourRootNamesAsCaseSensitivePrefix)
{
    struct Case
    {
        const char16_t *path;
        RegistryRoot root;
        const char16_t *rest;
    };
    // Only the exact upper-case names of the four roots set the root. The name and one following
    // backslash are cut off, which leaves an empty path for a bare root or a root ending in a
    // backslash.
    const Case cases[] = {
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail",
             RegistryRoot::LocalMachine,
             u"SOFTWARE\\Clients\\Mail"},
            {u"HKEY_CLASSES_ROOT\\http\\shell", RegistryRoot::ClassesRoot, u"http\\shell"},
            {u"HKEY_USERS", RegistryRoot::Users, u""},
            {u"HKEY_CURRENT_USER\\", RegistryRoot::CurrentUser, u""},
            // Lower case, an unlisted root and a plain path: the current root, the whole path.
            {u"hkey_local_machine\\SOFTWARE",
             RegistryRoot::ClassesRoot,
             u"hkey_local_machine\\SOFTWARE"},
            {u"HKEY_CURRENT_CONFIG\\System",
             RegistryRoot::ClassesRoot,
             u"HKEY_CURRENT_CONFIG\\System"},
            {u"SOFTWARE\\Clients", RegistryRoot::ClassesRoot, u"SOFTWARE\\Clients"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.path).toStdString());
        TRegistry reg;
        // ClassesRoot is set first, so the cases that do not match show an unchanged root.
        reg.SetRootKey(RegistryRoot::ClassesRoot);
        QString path = QString::fromUtf16(c.path);
        RegistryRootFromPath(reg, path);
        EXPECT_EQ(reg.RootKey(), c.root);
        EXPECT_EQ(path, QString::fromUtf16(c.rest));
    }
}

TEST_F(RegistryTest, ReadRegistryStringFallsBackToDefault)
{
    writeMailClients();
    struct Case
    {
        const char16_t *keyPath;
        const char16_t *valueName;
        const char16_t *expected;
    };
    const Case cases[] = {
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail\\Thunderbird",
             u"DLLPath",
             u"/usr/lib/thunderbird/mozMapi32.so"},
            // Key and value names compare without case; "" is the default value.
            {u"HKEY_LOCAL_MACHINE\\software\\clients\\mail", u"", u"Thunderbird"},
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail\\Thunderbird",
             u"dllpath",
             u"/usr/lib/thunderbird/mozMapi32.so"},
            // Via 8-bit: "Ω" is not in the code page.
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Firma", u"Titel", u"?-Kälte €"},
            // Missing value in an existing key, missing key.
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail\\Evolution", u"DLLPath", u"Vorgabe"},
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\News", u"", u"Vorgabe"},
            // A lower-case root is no root: the path is looked for below HKEY_CURRENT_USER.
            {u"hkey_local_machine\\SOFTWARE\\Clients\\Mail", u"", u"Vorgabe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.keyPath).toStdString());
        // Each case uses a fresh TRegistry, whose root comes from the key path or stays at its
        // default.
        TRegistry reg;
        EXPECT_EQ(ReadRegistryString(reg,
                                     QString::fromUtf16(c.keyPath),
                                     QString::fromUtf16(c.valueName),
                                     QStringLiteral("Vorgabe")),
                  QString::fromUtf16(c.expected));
        EXPECT_EQ(reg.CurrentPath(), QString()) << "the key is closed again";
    }
}

TEST_F(RegistryTest, RegistrySubKeysListsNamesBelowTheCurrentRoot)
{
    writeMailClients();
    struct Case
    {
        const char16_t *keyPath;
        QStringList expected;
    };
    // Evolution comes first although Thunderbird was written first, so the names come out in name
    // order. A leading backslash and upper-case names still find the key.
    const Case cases[] = {
            {u"SOFTWARE\\Clients\\Mail",
             {QStringLiteral("Evolution"), QStringLiteral("Thunderbird")}},
            {u"\\SOFTWARE\\CLIENTS", {QStringLiteral("Mail")}},
            // A key without sub-keys, a missing key, a root name (not taken from the path).
            {u"SOFTWARE\\Clients\\Mail\\Thunderbird", {}},
            {u"SOFTWARE\\Clients\\News", {}},
            {u"HKEY_LOCAL_MACHINE\\SOFTWARE", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.keyPath).toStdString());
        TRegistry reg;
        reg.SetRootKey(RegistryRoot::LocalMachine);
        // The list starts non-empty to show that the call replaces its contents instead of
        // appending to them.
        QStringList list = {QStringLiteral("alt")};
        // The result is true only when sub-keys were found, so a key without children and a
        // missing key both give false.
        EXPECT_EQ(RegistrySubKeys(reg, QString::fromUtf16(c.keyPath), list), !c.expected.isEmpty());
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(RegistryTest, KeysAndValuesSurviveInTheFile)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Firma\\FRIGANO"), true));
    // CurrentPath drops the leading backslash.
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Firma\\FRIGANO"));
    // Backslashes, quotes and a line break must all survive the file format.
    const QString awkward = QStringLiteral("C:\\Pfad mit \"Anführung\"\nzweite Zeile");
    EXPECT_TRUE(reg.WriteString(QStringLiteral("Pfad"), awkward));
    EXPECT_TRUE(reg.WriteInteger(QStringLiteral("Version"), 100));
    EXPECT_TRUE(reg.WriteInteger(QStringLiteral("Negativ"), -2));
    // A relative key opens below the open one.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Unterschlüssel"), true));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Firma\\FRIGANO\\Unterschlüssel"));

    // A second store on the same file sees the same, with names in any case.
    const auto again = makeFileRegistryStore(fileName);
    // The values are read only through this second store, so the first store must have written
    // them to the file.
    TRegistry other(again.get());
    ASSERT_TRUE(other.OpenKeyReadOnly(QStringLiteral("software\\firma\\frigano")));
    EXPECT_EQ(other.ReadString(QStringLiteral("PFAD")), awkward);
    EXPECT_EQ(other.ReadInteger(QStringLiteral("Version")), 100);
    EXPECT_EQ(other.ReadInteger(QStringLiteral("Negativ")), -2);
    // Wrong kinds and missing values read as empty / 0.
    EXPECT_EQ(other.ReadString(QStringLiteral("Version")), QString());
    EXPECT_EQ(other.ReadInteger(QStringLiteral("Pfad")), 0);
    EXPECT_FALSE(other.ValueExists(QStringLiteral("Fehlt")));
    QStringList names;
    // Only the direct sub-keys of the open key are listed.
    other.GetKeyNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Unterschlüssel")});
    // Read-only: writes are refused and nothing changes.
    EXPECT_FALSE(other.WriteString(QStringLiteral("Pfad"), QStringLiteral("neu")));
    EXPECT_EQ(other.ReadString(QStringLiteral("Pfad")), awkward);
}

TEST_F(RegistryTest, OpenKeyFailsOnMissingKeysAndKeepsTheOpenOne)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\A"), true));
    // Opening a missing key without create fails, whether the path is absolute or relative, and
    // Software\A stays open.
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("\\Software\\B"), false));
    EXPECT_FALSE(reg.OpenKeyReadOnly(QStringLiteral("B")));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\A"));
    // A parent exists through its child, also when a sibling such as "P b" sorts between.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Firma\\P b"), true));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Firma\\P\\Kind"), true));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Firma")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Firma\\P")));
    // A key that was never created is not found, even below an existing key.
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Firma\\P b\\Kind")));
    // Another root closes the key.
    reg.SetRootKey(RegistryRoot::Users);
    EXPECT_EQ(reg.CurrentPath(), QString());
    // Software was created under the default root, so it is not found below Users.
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("Software")));
}
