#include "app/logic/einrichtung.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/textcollector.h"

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

// The program "installed" in a fresh folder tree: the running program file in prog/, the
// working folder the same, the registry a file in the tree, the applications menu and the
// desktop fake folders, starts recorded.
class EinrichtungTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(baum.isValid());
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.Titel = QStringLiteral("Frigano");
        info.TitelVersion = QStringLiteral("Frigano 1.2");
        info.Firma = QStringLiteral("Kältebau");
        info.WWW = QStringLiteral("www.example.org");
        info.VersionNr = 102;
        info.Version = QStringLiteral("1.2");
        info.VersionLang = QStringLiteral("1.2 Build 0");
        info.ProgPfad = pfad(QStringLiteral("prog/"));
        info.DatenPfad = info.ProgPfad;
        QDir().mkpath(info.ProgPfad);
        programm = writeFile(info.ProgPfad + QStringLiteral("frigano"), "neu", FileMode::Executable);
        facts.folders[SessionFolder::ApplicationMenu] = pfad(QStringLiteral("menu"));
        facts.folders[SessionFolder::Desktop] = pfad(QStringLiteral("desktop"));
        setSystemFacts(&facts);
        setLauncher(&launcher);
    }
    void TearDown() override
    {
        setLauncher(nullptr);
        setSystemFacts(nullptr);
        FoundationTest::TearDown();
    }

    QString pfad(const QString &Name) const { return baum.path() + u'/' + Name; }
    Einrichtung einrichtung(const QString &Parameter = QString())
    {
        return Einrichtung(progInfo(), programm, Parameter, *registry);
    }
    // The install key with a version and a folder.
    void registriert(int Version, const QString &Ordner)
    {
        const QString k = QStringLiteral("Software\\Kältebau\\FRIGANO");
        registry->setValue(RegistryRoot::LocalMachine,
                           k,
                           QStringLiteral("Pfad"),
                           RegistryValue::string(Ordner));
        registry->setValue(RegistryRoot::LocalMachine,
                           k,
                           QStringLiteral("Version"),
                           RegistryValue::integer(Version));
    }
    QString wert(const QString &Schluessel, const QString &Name) const
    {
        const auto v = registry->value(RegistryRoot::LocalMachine, Schluessel, Name);
        if (!v) {
            return QStringLiteral("<fehlt>");
        }
        return v->kind == RegistryValue::Kind::Integer ? QString::number(v->number) : v->text;
    }
    QString install(const QString &Name) const
    {
        return wert(QStringLiteral("Software\\Kältebau\\FRIGANO"), Name);
    }
    QString deinstall(const QString &Name) const
    {
        return wert(QStringLiteral(
                            "Software\\Microsoft\\Windows\\CurrentVersion\\UnInstall\\FRIGANO"),
                    Name);
    }
    QByteArray inhalt(const QString &Datei) const
    {
        QFile f(Datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    QTemporaryDir baum;
    QString programm;
    std::unique_ptr<RegistryStore> registry = makeFileRegistryStore(
            pfad(QStringLiteral("reg.reg")));
    test::FakeSystemFacts facts;
    test::RecordingLauncher launcher;
};

TEST_F(EinrichtungTest, UninstallSwitchInAnyCaseEndsWithoutRunningAnything)
{
    const struct
    {
        const char *parameter;
        InfoStart ergebnis;
    } faelle[] = {
            {"/uninstall", InfoStart::Beenden},
            {"/UNINSTALL", InfoStart::Beenden},
            {"x /UnInstall y", InfoStart::Beenden},
            {"/uninstal", InfoStart::Assistent},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.parameter);
        ui.requests.clear();
        EXPECT_EQ(einrichtung(QString::fromUtf8(f.parameter)).Starten(false), f.ergebnis);
        if (f.ergebnis == InfoStart::Beenden) {
            EXPECT_EQ(ui.texts(),
                      QStringList{QStringLiteral(
                              "Die Deinstallation ist unter Linux nicht verfügbar.")});
        }
    }
    EXPECT_TRUE(launcher.calls.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("reg.reg"))));
}

TEST_F(EinrichtungTest, SetupStateDecidesBetweenWizardSilentInstallAndUninstallEntry)
{
    const struct
    {
        const char *parameter;
        bool eingerichtet;
        InfoStart ergebnis;
    } faelle[] = {
            {"", false, InfoStart::Assistent},
            {"/ini", false, InfoStart::StilleInstallation},
            {"/INI", false, InfoStart::Assistent},
            {"/ini /x", false, InfoStart::Assistent},
            {"/ini", true, InfoStart::Weiter},
            {"", true, InfoStart::Weiter},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.parameter);
        EXPECT_EQ(einrichtung(QString::fromUtf8(f.parameter)).Starten(f.eingerichtet), f.ergebnis);
    }
    // Only the set-up runs kept the uninstall entry; the record itself decides by default.
    EXPECT_EQ(deinstall(QStringLiteral("DisplayName")), QStringLiteral("Frigano"));
    EXPECT_EQ(einrichtung().Starten(), InfoStart::Assistent);
    TIniFile2 ini(progInfo().DatenPfad + QStringLiteral("FRIGANO.ini"));
    ini.WriteString(QStringLiteral("Setup"), QStringLiteral("Eingerichtet"), QStringLiteral("1"));
    ini.Close();
    EXPECT_EQ(einrichtung().Starten(), InfoStart::Weiter);
}

TEST_F(EinrichtungTest, UninstallEntryIsCreatedOnceAndKeptCurrent)
{
    einrichtung().DeinstallEintragPflegen();
    EXPECT_EQ(deinstall(QStringLiteral("InstallDate")), QStringLiteral("20240305"));
    EXPECT_EQ(deinstall(QStringLiteral("UninstallString")),
              programm + QStringLiteral(" /uninstall"));
    EXPECT_EQ(deinstall(QStringLiteral("Version")), QStringLiteral("1.2 Build 0"));
    EXPECT_EQ(deinstall(QStringLiteral("Publisher")), QStringLiteral("Kältebau"));
    EXPECT_EQ(deinstall(QStringLiteral("NoModify")), QStringLiteral("1"));
    EXPECT_EQ(deinstall(QStringLiteral("NoRepair")), QStringLiteral("1"));

    // A moved program: the title and the uninstall text follow, the date stays.
    progInfo().Titel = QStringLiteral("Frigano Neu");
    fixedClock.time = fixedClock.time.addYears(1);
    Einrichtung(progInfo(), QStringLiteral("/anderswo/frigano"), QString(), *registry)
            .DeinstallEintragPflegen();
    EXPECT_EQ(deinstall(QStringLiteral("DisplayName")), QStringLiteral("Frigano Neu"));
    EXPECT_EQ(deinstall(QStringLiteral("UninstallString")),
              QStringLiteral("/anderswo/frigano /uninstall"));
    EXPECT_EQ(deinstall(QStringLiteral("InstallDate")), QStringLiteral("20240305"));
}

TEST_F(EinrichtungTest, InstallKeyComparesVersionsAndHandsOver)
{
    const QString anders = pfad(QStringLiteral("anders/"));
    enum class Ordner { MitProgramm, OhneProgramm, Fehlt, Eigener };
    const struct
    {
        const char *name;
        int version;
        Ordner ordner;
        QList<int> antworten;
        InfoStart ergebnis;
        QStringList meldungen;
        QByteArray andereDatei;
        QString pfadDanach;
    } faelle[] = {
            {"same elsewhere",
             102,
             Ordner::MitProgramm,
             {},
             InfoStart::Beenden,
             {QStringLiteral("Sie haben bereits dieses Produkt in Pfad \"") + anders
              + QStringLiteral("\" installiert, welches nun gestartet wird.")},
             "alt",
             anders},
            {"same, folder without the program",
             102,
             Ordner::OhneProgramm,
             {},
             InfoStart::Weiter,
             {},
             "<fehlt>",
             anders},
            {"older, update",
             101,
             Ordner::MitProgramm,
             {mrYes},
             InfoStart::Beenden,
             {QStringLiteral("Sie haben bereits eine ältere Version dieses Produktes installiert. "
                             "Möchten Sie auf 1.2 aktualisieren?"),
              QStringLiteral("Ihr Produkt wurde aktualisiert.")},
             "neu",
             anders},
            {"older, no update",
             101,
             Ordner::MitProgramm,
             {mrNo},
             InfoStart::Beenden,
             {QStringLiteral("Sie haben bereits eine ältere Version dieses Produktes installiert. "
                             "Möchten Sie auf 1.2 aktualisieren?")},
             "alt",
             anders},
            {"older, folder gone",
             101,
             Ordner::Fehlt,
             {},
             InfoStart::Weiter,
             {},
             "<fehlt>",
             progInfo().ProgPfad},
            {"newer elsewhere",
             103,
             Ordner::MitProgramm,
             {},
             InfoStart::Beenden,
             {QStringLiteral("Neuere Version existiert schon in Pfad \"") + anders
              + QStringLiteral("\". Wird jetzt gestartet...")},
             "alt",
             anders},
            {"newer, folder gone", 103, Ordner::Fehlt, {}, InfoStart::Weiter, {}, "<fehlt>", anders},
            {"older, registered here",
             99,
             Ordner::Eigener,
             {},
             InfoStart::Weiter,
             {},
             "<fehlt>",
             progInfo().ProgPfad},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(anders).removeRecursively();
        if (f.ordner == Ordner::MitProgramm || f.ordner == Ordner::OhneProgramm) {
            QDir().mkpath(anders);
        }
        if (f.ordner == Ordner::MitProgramm) {
            writeFile(anders + QStringLiteral("frigano"), "alt", FileMode::Executable);
        }
        registriert(f.version, f.ordner == Ordner::Eigener ? progInfo().ProgPfad : anders);
        ui.requests.clear();
        ui.answers = f.antworten;
        launcher.calls.clear();

        EXPECT_EQ(einrichtung().Starten(true), f.ergebnis);
        EXPECT_EQ(ui.texts(), f.meldungen);
        EXPECT_EQ(inhalt(anders + QStringLiteral("frigano")), f.andereDatei);
        EXPECT_EQ(install(QStringLiteral("Pfad")), f.pfadDanach);
        if (f.ergebnis == InfoStart::Beenden) {
            EXPECT_EQ(launcher.targets(), QStringList{anders + QStringLiteral("frigano")});
        } else {
            EXPECT_TRUE(launcher.calls.isEmpty());
        }
        if (f.ordner == Ordner::Eigener) {
            EXPECT_EQ(install(QStringLiteral("Version")), QStringLiteral("102"));
            EXPECT_EQ(install(QStringLiteral("Titel")), QStringLiteral("Frigano"));
        }
    }
}

TEST_F(EinrichtungTest, InstallationCopiesRecordsAndLinks)
{
    const QString ziel = pfad(QStringLiteral("Programme/FRIGANO/"));
    Einrichtung e = einrichtung();
    ASSERT_TRUE(e.Installieren(ziel, true, true));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(inhalt(ziel + QStringLiteral("frigano")), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(ziel + QStringLiteral("frigano")).isExecutable());
    EXPECT_EQ(install(QStringLiteral("Pfad")), ziel);
    EXPECT_EQ(install(QStringLiteral("InstallLocation")), ziel);
    EXPECT_EQ(install(QStringLiteral("Firma")), QStringLiteral("Kältebau"));
    EXPECT_EQ(install(QStringLiteral("Version")), QStringLiteral("102"));
    EXPECT_EQ(deinstall(QStringLiteral("InstallLocation")), progInfo().ProgPfad);
    for (const QString &link : {pfad(QStringLiteral("menu/Frigano.desktop")),
                                pfad(QStringLiteral("desktop/Frigano.desktop"))}) {
        SCOPED_TRACE(link.toStdString());
        const QByteArray text = inhalt(link);
        EXPECT_TRUE(text.contains("Exec=" + (ziel + QStringLiteral("frigano")).toUtf8()));
        EXPECT_TRUE(text.contains("Path=" + ziel.chopped(1).toUtf8()));
    }
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("2:Ja/Ja/ ") + ziel));

    // The installed copy counts as set up; the finish starts it.
    TProgInfo installiert;
    installiert.ProgId = QStringLiteral("FRIGANO");
    installiert.DatenPfad = ziel;
    EXPECT_TRUE(Einrichtung(installiert, ziel + QStringLiteral("frigano"), QString(), *registry)
                        .Eingerichtet());
    e.FertigStarten(ziel);
    EXPECT_EQ(launcher.targets(), QStringList{ziel + QStringLiteral("frigano")});
}

TEST_F(EinrichtungTest, InstallationFailuresAreReported)
{
    // Into its own folder: nothing copied over itself.
    const QDateTime vorher = QFileInfo(programm).lastModified();
    ASSERT_TRUE(einrichtung().Installieren(progInfo().ProgPfad, false, false));
    EXPECT_EQ(inhalt(programm), QByteArray("neu"));
    EXPECT_EQ(QFileInfo(programm).lastModified(), vorher);
    EXPECT_FALSE(QFile::exists(programm + QStringLiteral(".neu")));
    EXPECT_TRUE(ui.requests.isEmpty());

    // A folder below a file cannot be made: the message, nothing written.
    writeFile(pfad(QStringLiteral("datei")));
    const QString unmoeglich = pfad(QStringLiteral("datei/FRIGANO/"));
    registry = makeFileRegistryStore(pfad(QStringLiteral("reg2.reg")));
    EXPECT_FALSE(einrichtung().Installieren(unmoeglich, true, true));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Konnte das Verzeichnis ") + unmoeglich
                          + QStringLiteral(" nicht erstellen")});
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("reg2.reg"))));

    // No link folders: one message for both links, the installation stands.
    ui.requests.clear();
    facts.folders.clear();
    const QString ziel = pfad(QStringLiteral("ziel/"));
    EXPECT_TRUE(einrichtung().Installieren(ziel, true, true));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Die Verknüpfungen im Startmenü und auf dem Desktop "
                                         "konnten nicht erstellt werden.")});
    EXPECT_EQ(inhalt(ziel + QStringLiteral("frigano")), QByteArray("neu"));
}

TEST_F(EinrichtungTest, UnreadableRegistryFileIsNeverOverwritten)
{
    const QString datei = pfad(QStringLiteral("kaputt.reg"));
    const QByteArray kaputt = "[HKEY_LOCAL_MACHINE\\Software]\nkeine Zeile der Form\n";
    writeFile(datei, kaputt);
    registry = makeFileRegistryStore(datei);
    EXPECT_EQ(einrichtung().Starten(true), InfoStart::Weiter);
    EXPECT_TRUE(einrichtung().Installieren(pfad(QStringLiteral("ziel/")), false, false));
    EXPECT_EQ(inhalt(datei), kaputt);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(EinrichtungTest, InformationPageLinksGoToTheTwoFolders)
{
    progInfo().Titel = QStringLiteral("Frigano Kühllast");
    Einrichtung e = einrichtung();
    EXPECT_TRUE(e.StartmenueLinkErstellen());
    EXPECT_TRUE(e.DesktopLinkErstellen());
    EXPECT_EQ(QDir(pfad(QStringLiteral("menu"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_EQ(QDir(pfad(QStringLiteral("desktop"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Frigano Kühllast.desktop")});
    const QByteArray text = inhalt(pfad(QStringLiteral("menu/Frigano.desktop")));
    EXPECT_TRUE(text.contains("Exec=" + programm.toUtf8()));
    EXPECT_TRUE(text.contains("Path=" + progInfo().ProgPfad.chopped(1).toUtf8()));
    EXPECT_TRUE(ui.requests.isEmpty());

    facts.folders.remove(SessionFolder::Desktop);
    EXPECT_FALSE(e.DesktopLinkErstellen());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Die Verknüpfung auf dem Desktop konnte nicht erstellt werden.")});
}

TEST_F(EinrichtungTest, PagesShowTheirControlsAndTexts)
{
    const TProgInfo &info = progInfo();
    const struct
    {
        InfoSeite seite;
        const char *ueberschrift;
        bool homepage2, optionen, kontakt, zurueck, abbruch;
        const char *weiter;
    } faelle[] = {
            {InfoSeite::Willkommen, "Willkommen!", true, false, false, false, true, "&Weiter"},
            {InfoSeite::Optionen, "Setup-Optionen", true, true, false, true, true, "&Weiter"},
            {InfoSeite::Fertig,
             "Installation abgeschlossen",
             true,
             false,
             false,
             true,
             false,
             "&Ende"},
            {InfoSeite::Information, "Kältebau", false, false, true, false, false, "&Weiter"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ueberschrift);
        const InfoSeitenAufbau a = InfoSeiteAufbauen(f.seite, info);
        EXPECT_EQ(a.Ueberschrift, QString::fromUtf8(f.ueberschrift));
        EXPECT_EQ(a.Homepage2, f.homepage2);
        EXPECT_EQ(a.Optionen, f.optionen);
        EXPECT_EQ(a.Kontakt, f.kontakt);
        EXPECT_EQ(a.Zurueck, f.zurueck);
        EXPECT_EQ(a.Abbruch, f.abbruch);
        EXPECT_EQ(a.WeiterCaption, QString::fromUtf8(f.weiter));
        EXPECT_EQ(a.WeiterZuerst, f.seite == InfoSeite::Willkommen);
        EXPECT_EQ(a.FormCaption,
                  f.seite == InfoSeite::Information
                          ? QStringLiteral("Informationen zu diesem Programm")
                          : QStringLiteral("Kältebau - Setup  Frigano 1.2"));
    }
    EXPECT_EQ(InfoSeiteAufbauen(InfoSeite::Information, info).Text,
              QStringLiteral("Programmtitel: Frigano 1.2\r\r"));
    EXPECT_EQ(InfoSeiteAufbauen(InfoSeite::Willkommen, info).Text,
              QStringLiteral("Dieses ist das Setup für das Programm\r\"Frigano\".\r\r"
                             "Durch Klicken auf \"Abbruch\" haben Sie jederzeit die Möglichkeit "
                             "das Setup zu beenden."));
    EXPECT_EQ(TranslateText(InfoSeiteAufbauen(InfoSeite::Fertig, info).Text),
              QStringLiteral("Weitere Informationen finden Sie auf unserer Homepage: "
                             "www.example.org\r\rWir möchten uns gerne schon jetzt für Ihr "
                             "Interesse bedanken.\r\rWählen Sie \"Ende\", um das Setup zu "
                             "beenden und das Programm \"Frigano\" zu starten."));
    EXPECT_EQ(InfoSeiteZurueck(InfoSeite::Fertig), InfoSeite::Optionen);
    EXPECT_EQ(InfoSeiteZurueck(InfoSeite::Optionen), InfoSeite::Willkommen);
}

} // namespace
} // namespace frigano
