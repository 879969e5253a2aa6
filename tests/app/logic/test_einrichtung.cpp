/*
 * Tests the setup run at program start. An Einrichtung is built from the program info, the program
 * file, the command-line parameter and a registry store. Starten either refuses an uninstall
 * switch with a message or writes the install key, and the two link methods write .desktop files
 * into folders named by fake system facts. The fixture lays out a fresh folder tree for every test
 * and backs the registry with a file in it, so a test can read back what Starten wrote, or see
 * that the file was never created. The user messages land in the FoundationTest's ui fake and are
 * read as texts.
 */
#include "app/logic/einrichtung.h"

#include "base/log.h"
#include "base/proginfo.h"

#include "platform/registrystore.h"
#include "support/fakes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using test::FileMode;
using test::writeFile;

// The program running from prog/ in a fresh folder tree, the registry a file in the tree,
// the applications menu and the desktop fake folders.
class EinrichtungTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first because the fixture's fakes, including ui, come from it.
        FoundationTest::SetUp();
        // Every path below lies inside the temporary tree, so nothing can run without it.
        ASSERT_TRUE(baum.isValid());
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.Titel = QStringLiteral("Frigano");
        info.TitelVersion = QStringLiteral("Frigano 1.2");
        info.Firma = QStringLiteral("Kältebau");
        info.VersionNr = 102;
        // ProgPfad ends in a slash. The tests compare Pfad and InstallLocation against this exact
        // spelling, and the link test checks the form without the slash.
        info.ProgPfad = pfad(QStringLiteral("prog/"));
        QDir().mkpath(info.ProgPfad);
        // The program file exists and is executable. Its path is what Einrichtung receives and
        // what the menu link's Exec line must name.
        programm = writeFile(info.ProgPfad + QStringLiteral("frigano"), "neu", FileMode::Executable);
        facts.folders[SessionFolder::ApplicationMenu] = pfad(QStringLiteral("menu"));
        facts.folders[SessionFolder::Desktop] = pfad(QStringLiteral("desktop"));
        // setSystemFacts is given the address of a fixture member. TearDown resets it to nullptr
        // before the fixture is destroyed.
        setSystemFacts(&facts);
    }
    void TearDown() override
    {
        setSystemFacts(nullptr);
        FoundationTest::TearDown();
    }

    QString pfad(const QString &Name) const { return baum.path() + u'/' + Name; }
    // Dereferences registry at each call, so a test that replaces the store gets an Einrichtung
    // writing to the new file.
    Einrichtung einrichtung(const QString &Parameter = QString())
    {
        return Einrichtung(progInfo(), programm, Parameter, *registry);
    }
    // A value of the install key as text.
    QString install(const QString &Name) const
    {
        // Reads a value under the install key. A missing value becomes "<fehlt>", and integer
        // values become decimal text, so Version 102 and the text values compare as strings alike.
        const auto v = registry->value(RegistryRoot::LocalMachine,
                                       QStringLiteral("Software\\Kältebau\\FRIGANO"),
                                       Name);
        if (!v) {
            return QStringLiteral("<fehlt>");
        }
        return v->kind == RegistryValue::Kind::Integer ? QString::number(v->number) : v->text;
    }
    // A file that cannot be opened reads as "<fehlt>", which lets missing links and files be
    // compared like content.
    QByteArray inhalt(const QString &Datei) const
    {
        QFile f(Datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    QTemporaryDir baum;
    QString programm;
    // Initialized with pfad(), which reads baum, so baum must stay declared before registry and be
    // constructed first.
    std::unique_ptr<RegistryStore> registry = makeFileRegistryStore(
            pfad(QStringLiteral("reg.reg")));
    test::FakeSystemFacts facts;
};

// The switch is found in any letter case and anywhere in the parameter string. Starten then
// returns false after exactly one message.
TEST_F(EinrichtungTest, UninstallSwitchInAnyCaseShowsTheMessageAndTouchesNothing)
{
    for (const char *parameter : {"/uninstall", "/UNINSTALL", "x /UnInstall y"}) {
        SCOPED_TRACE(parameter);
        // Cleared per case, so each run must show its own single message.
        ui.requests.clear();
        EXPECT_FALSE(einrichtung(QString::fromUtf8(parameter)).Starten());
        EXPECT_EQ(ui.texts(),
                  QStringList{
                          QStringLiteral("Die Deinstallation ist unter Linux nicht verfügbar.")});
    }
    // None of the three refused runs created the registry file, so nothing was written.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("reg.reg"))));

    ui.requests.clear();
    // "/uninstal" lacks the last letter, is not the switch, and gives a normal start that writes
    // Pfad without any message.
    EXPECT_TRUE(einrichtung(QStringLiteral("/uninstal")).Starten());
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(install(QStringLiteral("Pfad")), progInfo().ProgPfad);
}

// The key is written when it is missing, when it has no Pfad, or when its Pfad names the program
// folder even without the trailing slash. In those cases Titel and Version are overwritten with
// the program's own values. A Pfad naming another folder leaves the whole key as it was, and a
// registry file that cannot be read is left byte for byte.
TEST_F(EinrichtungTest, InstallKeyIsKeptWhileMissingOrNamingTheProgramFolder)
{
    const QString k = QStringLiteral("Software\\Kältebau\\FRIGANO");
    const QString anders = pfad(QStringLiteral("anders/"));
    // The section header is followed by a line that is not a value line, so the store cannot read
    // the file.
    const QByteArray kaputt = "[HKEY_LOCAL_MACHINE\\Software]\nkeine Zeile der Form\n";
    enum class Vorher { Fehlt, OhnePfad, Hier, Anders, Unlesbar };
    const struct
    {
        const char *name;
        Vorher vorher;
        QString pfad;
        const char *titel;
        const char *version;
    } faelle[] = {
            {"missing", Vorher::Fehlt, progInfo().ProgPfad, "Frigano", "102"},
            {"without Pfad", Vorher::OhnePfad, progInfo().ProgPfad, "Frigano", "102"},
            {"names the program folder", Vorher::Hier, progInfo().ProgPfad, "Frigano", "102"},
            {"names another folder", Vorher::Anders, anders, "Alt", "101"},
            {"unreadable file", Vorher::Unlesbar, QStringLiteral("<fehlt>"), "<fehlt>", "<fehlt>"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case uses its own registry file, so no key carries over from the case before.
        const QString datei = pfad(QString::fromUtf8(f.name) + QStringLiteral(".reg"));
        if (f.vorher == Vorher::Unlesbar) {
            writeFile(datei, kaputt);
        }
        // Replacing the store before setze and einrichtung() makes both of them use this case's
        // file.
        registry = makeFileRegistryStore(datei);
        const auto setze = [&](const char *Name, RegistryValue Wert) {
            registry->setValue(RegistryRoot::LocalMachine, k, QString::fromUtf8(Name), Wert);
        };
        // The missing and unreadable cases get no prior values. Every other case starts with an
        // old title and version, so an overwrite shows.
        if (f.vorher != Vorher::Fehlt && f.vorher != Vorher::Unlesbar) {
            setze("Titel", RegistryValue::string(QStringLiteral("Alt")));
            setze("Version", RegistryValue::integer(101));
        }
        if (f.vorher == Vorher::Hier) {
            // The same folder written another way.
            setze("Pfad", RegistryValue::string(progInfo().ProgPfad.chopped(1)));
        } else if (f.vorher == Vorher::Anders) {
            setze("Pfad", RegistryValue::string(anders));
        }

        EXPECT_TRUE(einrichtung().Starten());
        EXPECT_EQ(install(QStringLiteral("Pfad")), f.pfad);
        EXPECT_EQ(install(QStringLiteral("Titel")), QString::fromUtf8(f.titel));
        EXPECT_EQ(install(QStringLiteral("Version")), QString::fromUtf8(f.version));
        // A case counts as written when the expected Pfad is the program folder. Only then must
        // InstallLocation and Firma exist.
        const bool geschrieben = f.pfad == progInfo().ProgPfad;
        EXPECT_EQ(install(QStringLiteral("InstallLocation")),
                  geschrieben ? progInfo().ProgPfad : QStringLiteral("<fehlt>"));
        EXPECT_EQ(install(QStringLiteral("Firma")),
                  geschrieben ? QStringLiteral("Kältebau") : QStringLiteral("<fehlt>"));
        // The unreadable file must not be rewritten or emptied.
        if (f.vorher == Vorher::Unlesbar) {
            EXPECT_EQ(inhalt(datei), kaputt);
        }
        // Starten shows no message in any of these cases, not even for the unreadable file.
        EXPECT_TRUE(ui.requests.isEmpty());
    }
}

TEST_F(EinrichtungTest, LinksGoToTheTwoFoldersAndMissingFoldersShowOneMessage)
{
    // Changing Titel separates the two links. The desktop link is named after it, while the menu
    // link's file name stays "Frigano".
    progInfo().Titel = QStringLiteral("Frigano Kühllast");
    Einrichtung e = einrichtung();
    EXPECT_TRUE(e.StartmenueLinkErstellen());
    EXPECT_TRUE(e.DesktopLinkErstellen());
    EXPECT_EQ(QDir(pfad(QStringLiteral("menu"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_EQ(QDir(pfad(QStringLiteral("desktop"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Frigano Kühllast.desktop")});
    const QByteArray text = inhalt(pfad(QStringLiteral("menu/Frigano.desktop")));
    // Exec names the program file, and Path names its folder without the trailing slash.
    EXPECT_TRUE(text.contains("Exec=" + programm.toUtf8()));
    EXPECT_TRUE(text.contains("Path=" + progInfo().ProgPfad.chopped(1).toUtf8()));
    EXPECT_TRUE(ui.requests.isEmpty());

    // With no folders known, neither link can be placed. Each method returns false and shows its
    // own message.
    facts.folders.clear();
    EXPECT_FALSE(e.StartmenueLinkErstellen());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Die Verknüpfung im Startmenü konnte nicht erstellt werden.")});
    // Cleared so the desktop message is checked alone, not after the menu's.
    ui.requests.clear();
    EXPECT_FALSE(e.DesktopLinkErstellen());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Die Verknüpfung auf dem Desktop konnte nicht erstellt werden.")});
}

} // namespace
} // namespace frigano
