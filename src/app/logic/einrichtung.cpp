#include "einrichtung.h"

#include "base/datetime.h"
#include "base/files.h"
#include "base/folders.h"
#include "base/inifile2.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/registry.h"
#include "base/shellstart.h"
#include "base/uiservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace frigano {

namespace {

const QString kCR = QStringLiteral("\r");
// The set-up record in the program ini.
const QString kSetupAbschnitt = QStringLiteral("Setup");
const QString kSetupSchluessel = QStringLiteral("Eingerichtet");

// A folder text in one form for comparing: trimmed, cleaned, ending with "/"; "" stays "".
// Linux folders differ by case, so the comparison keeps it.
QString ordnerForm(const QString &Ordner)
{
    const QString t = Ordner.trimmed();
    if (t.isEmpty()) {
        return QString();
    }
    QString c = QDir::cleanPath(t);
    if (!c.endsWith(u'/')) {
        c += u'/';
    }
    return c;
}

bool gleicherOrdner(const QString &A, const QString &B)
{
    return ordnerForm(A) == ordnerForm(B);
}

QString jaNein(bool Wert)
{
    return Wert ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

// Copies Von over Nach through a file beside Nach renamed over it, so a running program
// file is replaced whole or not at all.
bool dateiUeberschreiben(const QString &Von, const QString &Nach)
{
    const QString neu = Nach + QStringLiteral(".neu");
    QFile::remove(neu);
    if (!QFile::copy(Von, neu)) {
        return false;
    }
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(Nach).constData()) != 0) {
        QFile::remove(neu);
        return false;
    }
    return true;
}

} // namespace

InfoSeitenAufbau InfoSeiteAufbauen(InfoSeite Seite, const TProgInfo &Info)
{
    InfoSeitenAufbau a;
    a.FormCaption = Info.Firma + QStringLiteral(" - Setup  ") + Info.TitelVersion;
    const bool assistent = Seite != InfoSeite::Information;
    a.Homepage2 = assistent;
    a.Optionen = Seite == InfoSeite::Optionen;
    a.Kontakt = Seite == InfoSeite::Information;
    a.Zurueck = Seite == InfoSeite::Optionen || Seite == InfoSeite::Fertig;
    a.Abbruch = Seite == InfoSeite::Willkommen || Seite == InfoSeite::Optionen;
    a.WeiterCaption = Seite == InfoSeite::Fertig ? QStringLiteral("&Ende")
                                                 : QStringLiteral("&Weiter");
    switch (Seite) {
    case InfoSeite::Willkommen:
        a.Ueberschrift = QStringLiteral("Willkommen!");
        a.Text = QStringLiteral("Dieses ist das Setup für das Programm") + kCR + u'"' + Info.Titel
                 + u'"' + u'.' + kCR + kCR
                 + QStringLiteral("Durch Klicken auf \"Abbruch\" haben Sie jederzeit die "
                                  "Möglichkeit das Setup zu beenden.");
        a.Homepage2Breite = 150;
        a.WeiterZuerst = true;
        break;
    case InfoSeite::Optionen:
        a.Ueberschrift = QStringLiteral("Setup-Optionen");
        a.Text = QStringLiteral("Das Programm wird in dem folgenden Verzeichnis installiert.");
        a.Text3 = QStringLiteral("Sie können ein anderes Verzeichnis wählen, wenn Sie den "
                                 "Durchsuchenknopf drücken.")
                  + kCR.repeated(7)
                  + QStringLiteral("Drücken Sie den Knopf \"Weiter\", um das Programm zu "
                                   "installieren.");
        break;
    case InfoSeite::Fertig:
        a.Ueberschrift = QStringLiteral("Installation abgeschlossen");
        a.Text = QStringLiteral("Weitere Informationen finden Sie auf unserer Homepage:") + u' '
                 + Info.WWW + kCR + kCR
                 + QStringLiteral("Wir möchten uns gerne schon jetzt für Ihr Interesse "
                                  "bedanken.")
                 + kCR + kCR
                 + QStringLiteral("Wählen Sie \"Ende\", um das Setup zu beenden und das "
                                  "Programm \"%a\" zu starten.|")
                 + Info.Titel;
        break;
    case InfoSeite::Information:
        a.FormCaption = QStringLiteral("Informationen zu diesem Programm");
        a.Ueberschrift = Info.Firma;
        a.Text = QStringLiteral("Programmtitel: ") + Info.TitelVersion + kCR + kCR;
        break;
    }
    return a;
}

InfoSeite InfoSeiteZurueck(InfoSeite Seite)
{
    switch (Seite) {
    case InfoSeite::Optionen:
        return InfoSeite::Willkommen;
    case InfoSeite::Fertig:
        return InfoSeite::Optionen;
    default:
        return Seite;
    }
}

bool DeinstallierenVerlangt(const QString &Parameter)
{
    return Parameter.toLower().contains(QStringLiteral("/uninstall"));
}

bool StilleInstallationVerlangt(const QString &Parameter)
{
    return Parameter == QStringLiteral("/ini");
}

QString DeinstallationNichtVerfuegbarText()
{
    return QStringLiteral("Die Deinstallation ist unter Linux nicht verfügbar.");
}

QString LinkFehlerText(const QStringList &Orte)
{
    if (Orte.size() == 1) {
        return QStringLiteral("Die Verknüpfung %a konnte nicht erstellt werden.|") + Orte.first();
    }
    return QStringLiteral("Die Verknüpfungen %a konnten nicht erstellt werden.|")
           + Orte.join(QStringLiteral(" und "));
}

Einrichtung::Einrichtung(const TProgInfo &Info,
                         const QString &ProgDatei,
                         const QString &Parameter,
                         RegistryStore &Registry)
    : m_info(Info)
    , m_progDatei(ProgDatei)
    , m_parameter(Parameter)
    , m_registry(Registry)
{ }

QString Einrichtung::InstallSchluessel() const
{
    return QStringLiteral("\\Software\\") + m_info.Firma + u'\\' + m_info.ProgId;
}

QString Einrichtung::DeinstallSchluessel() const
{
    return QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\UnInstall\\")
           + m_info.ProgId;
}

QString Einrichtung::ProgDateiName() const
{
    return QFileInfo(m_progDatei).fileName();
}

QString Einrichtung::IniDatei(const QString &Ordner) const
{
    return ordnerForm(Ordner) + m_info.ProgId + QStringLiteral(".ini");
}

bool Einrichtung::Eingerichtet() const
{
    const QString datei = IniDatei(m_info.DatenPfad);
    if (m_info.DatenPfad.isEmpty() || !QFileInfo(datei).isFile()) {
        return false;
    }
    TIniFile2 ini(datei);
    return ini.ReadString(kSetupAbschnitt, kSetupSchluessel, QString()) == QStringLiteral("1");
}

InfoStart Einrichtung::Starten(std::optional<bool> EingerichtetVorgabe)
{
    if (DeinstallierenVerlangt(m_parameter)) {
        Log(QStringLiteral("-uninstall: ") + DeinstallationNichtVerfuegbarText(), 0);
        ShowInfo(DeinstallationNichtVerfuegbarText());
        return InfoStart::Beenden;
    }

    const bool eingerichtet = EingerichtetVorgabe ? *EingerichtetVorgabe : Eingerichtet();

    if (andereInstallationUebernehmen()) {
        return InfoStart::Beenden;
    }

    if (!eingerichtet && StilleInstallationVerlangt(m_parameter)) {
        return InfoStart::StilleInstallation;
    }
    if (eingerichtet) {
        DeinstallEintragPflegen();
        return InfoStart::Weiter;
    }
    return InfoStart::Assistent;
}

bool Einrichtung::andereInstallationUebernehmen()
{
    TRegistry reg(&m_registry);
    reg.SetRootKey(RegistryRoot::LocalMachine);
    const QString schluessel = InstallSchluessel();
    if (!reg.OpenKey(schluessel, false)) {
        if (reg.KeyExists(QStringLiteral("\\Software\\") + m_info.Firma)) {
            Log(QStringLiteral("-inst1-"), 0);
        } else if (reg.KeyExists(QStringLiteral("\\Software"))) {
            Log(QStringLiteral("-inst1+"), 0);
        }
        return false;
    }
    if (!reg.ValueExists(QStringLiteral("Version"))) {
        return false;
    }
    int version = reg.ReadInteger(QStringLiteral("Version"));
    const QString pfad = reg.ReadString(QStringLiteral("Pfad"));
    Log(QStringLiteral("-instT:") + schluessel + QStringLiteral(", ") + pfad, 0);

    const int laufend = m_info.VersionNr;
    const bool hier = gleicherOrdner(pfad, m_info.ProgPfad);
    if (hier) {
        reg.WriteString(QStringLiteral("Titel"), m_info.Titel);
        reg.WriteInteger(QStringLiteral("Version"), laufend);
        version = laufend;
    }
    const QString ordner = ordnerForm(pfad);
    const bool vorhanden = !ordner.isEmpty() && myDirectoryExistsW(ordner);
    const QString andere = ordner + ProgDateiName();
    const QFileInfo andereInfo(andere);
    const bool haeltProgramm = vorhanden && andereInfo.isFile() && andereInfo.isExecutable();

    if (version == laufend) {
        Log(QStringLiteral("-gleich"), 0);
        if (!hier && haeltProgramm) {
            Log(QStringLiteral("-instB"), 0);
            ShowInfo(QStringLiteral("Sie haben bereits dieses Produkt in Pfad \"%a\" installiert, "
                                    "welches nun gestartet wird.|")
                     + ordner);
            programmStarten(andere);
            return true;
        }
    } else if (version < laufend) {
        if (!hier) {
            if (haeltProgramm) {
                const int antwort = myMessageDlg(
                        QStringLiteral("Sie haben bereits eine ältere Version dieses Produktes "
                                       "installiert. Möchten Sie auf %a aktualisieren?|")
                                + m_info.Version,
                        mk_Bestaetigen,
                        mbYesNo);
                if (antwort == mrYes) {
                    if (dateiUeberschreiben(m_progDatei, andere)) {
                        ShowInfo(QStringLiteral("Ihr Produkt wurde aktualisiert."));
                    } else {
                        ShowInfo(QStringLiteral("Das vorhandene Produkt konnte nicht aktualsiert "
                                                "werden. Starte das vorhandene Produkt."));
                    }
                }
                programmStarten(andere);
                return true;
            }
            if (!vorhanden) {
                reg.WriteString(QStringLiteral("Pfad"), m_info.ProgPfad);
            }
        }
    } else {
        Log(QStringLiteral("-neuer"), 0);
        if (haeltProgramm) {
            Log(QStringLiteral("-instN"), 0);
            ShowInfo(QStringLiteral("Neuere Version existiert schon in Pfad \"%a\". Wird jetzt "
                                    "gestartet...|")
                     + ordner);
            programmStarten(andere);
            return true;
        }
    }
    return false;
}

void Einrichtung::programmStarten(const QString &Datei)
{
    StarteDatei(Datei);
}

void Einrichtung::DeinstallEintragPflegen()
{
    TRegistry reg(&m_registry);
    reg.SetRootKey(RegistryRoot::LocalMachine);
    const QString schluessel = DeinstallSchluessel();
    if (!reg.KeyExists(schluessel) && reg.OpenKey(schluessel, true)) {
        reg.WriteString(QStringLiteral("InstallDate"), DateTimeToText(5, Now()));
        reg.WriteString(QStringLiteral("DisplayName"), m_info.Titel);
        reg.WriteString(QStringLiteral("Version"), m_info.VersionLang);
        reg.WriteString(QStringLiteral("URLInfoAbout"), m_info.WWW);
        reg.WriteString(QStringLiteral("Publisher"), m_info.Firma);
        reg.WriteInteger(QStringLiteral("NoModify"), 1);
        reg.WriteInteger(QStringLiteral("NoRepair"), 1);
    }
    if (!reg.OpenKey(schluessel, false)) {
        return;
    }
    if (reg.ReadString(QStringLiteral("DisplayName")) != m_info.Titel) {
        reg.WriteString(QStringLiteral("DisplayName"), m_info.Titel);
    }
    const QString deinstall = m_progDatei + QStringLiteral(" /uninstall");
    if (reg.ReadString(QStringLiteral("UninstallString")) != deinstall) {
        reg.WriteString(QStringLiteral("UninstallString"), deinstall);
    }
}

void Einrichtung::installSchluesselSchreiben(const QString &Ordner)
{
    TRegistry reg(&m_registry);
    reg.SetRootKey(RegistryRoot::LocalMachine);
    if (reg.OpenKey(InstallSchluessel(), true)) {
        reg.WriteString(QStringLiteral("Pfad"), Ordner);
        reg.WriteString(QStringLiteral("InstallLocation"), Ordner);
    }
}

void Einrichtung::deinstallEintragSchreiben()
{
    TRegistry reg(&m_registry);
    reg.SetRootKey(RegistryRoot::LocalMachine);
    if (reg.OpenKey(InstallSchluessel(), true)) {
        reg.WriteString(QStringLiteral("Firma"), m_info.Firma);
        reg.WriteString(QStringLiteral("Titel"), m_info.Titel);
        reg.WriteInteger(QStringLiteral("Version"), m_info.VersionNr);
    }
    if (!reg.OpenKey(DeinstallSchluessel(), true)) {
        return;
    }
    reg.WriteString(QStringLiteral("DisplayName"), m_info.Titel);
    reg.WriteString(QStringLiteral("UninstallString"), m_progDatei + QStringLiteral(" /uninstall"));
    if (!reg.ValueExists(QStringLiteral("InstallDate"))) {
        reg.WriteString(QStringLiteral("InstallDate"), DateTimeToText(5, Now()));
    }
    reg.WriteString(QStringLiteral("InstallLocation"), m_info.ProgPfad);
    reg.WriteString(QStringLiteral("Version"), m_info.VersionLang);
    reg.WriteString(QStringLiteral("URLInfoAbout"), m_info.WWW);
    reg.WriteString(QStringLiteral("Publisher"), m_info.Firma);
    reg.WriteInteger(QStringLiteral("NoModify"), 1);
    reg.WriteInteger(QStringLiteral("NoRepair"), 1);
}

bool Einrichtung::Installieren(const QString &OrdnerText, bool StartmenueLink, bool DesktopLink)
{
    const QString ordner = ordnerForm(OrdnerText);
    if (ordner.isEmpty() || !ForceFolder(ordner)) {
        ShowInfo(QStringLiteral("Konnte das Verzeichnis %a nicht erstellen|") + OrdnerText);
        return false;
    }
    {
        TIniFile2 ini(IniDatei(ordner));
        ini.WriteString(kSetupAbschnitt, kSetupSchluessel, QStringLiteral("1"));
        ini.Close();
    }
    installSchluesselSchreiben(ordner);

    const QString ziel = ordner + ProgDateiName();
    if (QFileInfo(ziel).absoluteFilePath() != QFileInfo(m_progDatei).absoluteFilePath()
        && !dateiUeberschreiben(m_progDatei, ziel)) {
        // Going on would end in a finish page with nothing installed.
        ShowInfo(QStringLiteral("Konnte das Programm nicht nach %a kopieren|") + ziel);
        return false;
    }
    deinstallEintragSchreiben();

    QStringList fehler;
    for (const auto &[gewuenscht, csidl] : {std::pair{StartmenueLink, CSIDL_PROGRAMS},
                                            std::pair{DesktopLink, CSIDL_DESKTOPDIRECTORY}}) {
        if (gewuenscht) {
            const QString ort = linkAnlegen(csidl, m_info.Titel, ziel, ordner);
            if (!ort.isEmpty()) {
                fehler << ort;
            }
        }
    }
    if (!fehler.isEmpty()) {
        ShowInfo(LinkFehlerText(fehler));
    }
    Log(QStringLiteral("2:") + jaNein(StartmenueLink) + u'/' + jaNein(DesktopLink)
                + QStringLiteral("/ ") + ordner,
        0);
    return true;
}

void Einrichtung::FertigStarten(const QString &Ordner)
{
    Log(QStringLiteral("3:starten"), 0);
    programmStarten(ordnerForm(Ordner) + ProgDateiName());
}

QString Einrichtung::linkAnlegen(int Csidl,
                                 const QString &Name,
                                 const QString &Ziel,
                                 const QString &Arbeitsordner)
{
    const QString ort = Csidl == CSIDL_PROGRAMS ? QStringLiteral("im Startmenü")
                                                : QStringLiteral("auf dem Desktop");
    QString ordner;
    SpecialFolder(Csidl, ordner);
    if (ordner.isEmpty()) {
        Log(QStringLiteral("Link: kein Ordner ") + ort, 0);
        return ort;
    }
    if (!CreateWinLink(Ziel, ordner + Name + QStringLiteral(".lnk"), Arbeitsordner, QString())) {
        return ort;
    }
    return QString();
}

bool Einrichtung::StartmenueLinkErstellen()
{
    QString name = m_info.Titel;
    const int blank = name.lastIndexOf(u' ');
    if (blank > 0) {
        name.truncate(blank);
    }
    const QString ort = linkAnlegen(CSIDL_PROGRAMS, name, m_progDatei, m_info.ProgPfad);
    if (!ort.isEmpty()) {
        ShowInfo(LinkFehlerText({ort}));
    }
    return ort.isEmpty();
}

bool Einrichtung::DesktopLinkErstellen()
{
    const QString ort = linkAnlegen(CSIDL_DESKTOPDIRECTORY,
                                    m_info.Titel,
                                    m_progDatei,
                                    m_info.ProgPfad);
    if (!ort.isEmpty()) {
        ShowInfo(LinkFehlerText({ort}));
    }
    return ort.isEmpty();
}

} // namespace frigano
