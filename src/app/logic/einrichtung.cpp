/*
 * Handles the information form's start-up and install work: the "/uninstall" request, the upkeep
 * of the install registry key and the creation of program links. Starten runs first and either
 * refuses with a message or maintains the key. Both link buttons go through linkAnlegen, which
 * resolves a special folder, writes the link and shows one message on any failure. Folder paths
 * compare through ordnerForm, so a trailing separator or a redundant segment does not make a
 * stored path count as another installation.
 */
#include "einrichtung.h"

#include "base/folders.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/registry.h"
#include "base/uiservices.h"

#include <QDir>

namespace frigano {

namespace {

// A folder text in one form for comparing: trimmed, cleaned, ending with "/"; "" stays "".
// Linux folders differ by case, so the comparison keeps it.
QString ordnerForm(const QString &Ordner)
{
    const QString t = Ordner.trimmed();
    if (t.isEmpty()) {
        return QString();
    }
    // cleanPath folds "." and ".." segments and drops a trailing "/", so "/opt/fr/./" and
    // "/opt/fr" both end up as "/opt/fr/" after the next step.
    QString c = QDir::cleanPath(t);
    if (!c.endsWith(u'/')) {
        c += u'/';
    }
    return c;
}

} // namespace

InfoSeitenText InfoSeiteTexte(const TProgInfo &Info)
{
    return {QStringLiteral("Informationen zu diesem Programm"),
            Info.Firma,
            QStringLiteral("Programmtitel: ") + Info.TitelVersion + QStringLiteral("\r\r")};
}

bool DeinstallierenVerlangt(const QString &Parameter)
{
    // Lower-casing first lets "/UNINSTALL" and "/Uninstall" match as well. Because this is a
    // substring test, a longer word that contains "/uninstall" also matches.
    return Parameter.toLower().contains(QStringLiteral("/uninstall"));
}

QString DeinstallationNichtVerfuegbarText()
{
    return QStringLiteral("Die Deinstallation ist unter Linux nicht verfügbar.");
}

QString LinkFehlerText(const QString &Ort)
{
    return QStringLiteral("Die Verknüpfung %a konnte nicht erstellt werden.|") + Ort;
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

bool Einrichtung::Starten()
{
    if (DeinstallierenVerlangt(m_parameter)) {
        Log(QStringLiteral("-uninstall: ") + DeinstallationNichtVerfuegbarText(), 0);
        ShowInfo(DeinstallationNichtVerfuegbarText());
        return false;
    }
    InstallSchluesselPflegen();
    return true;
}

void Einrichtung::InstallSchluesselPflegen()
{
    TRegistry reg(&m_registry);
    reg.SetRootKey(RegistryRoot::LocalMachine);
    const QString schluessel = InstallSchluessel();
    // OpenKey with false only opens an existing key. When that fails, the second call with true
    // creates the key; if that fails too, nothing is written.
    if (reg.OpenKey(schluessel, false)) {
        const QString pfad = reg.ReadString(QStringLiteral("Pfad"));
        Log(QStringLiteral("-instT:") + schluessel + QStringLiteral(", ") + pfad, 0);
        // A stored path that trims to empty counts as no path, so the key is taken over. A
        // different folder means the key belongs to another installation, and it is left
        // unchanged.
        if (!pfad.trimmed().isEmpty() && ordnerForm(pfad) != ordnerForm(m_info.ProgPfad)) {
            return;
        }
    } else if (!reg.OpenKey(schluessel, true)) {
        return;
    }
    reg.WriteString(QStringLiteral("Pfad"), m_info.ProgPfad);
    reg.WriteString(QStringLiteral("InstallLocation"), m_info.ProgPfad);
    reg.WriteString(QStringLiteral("Firma"), m_info.Firma);
    reg.WriteString(QStringLiteral("Titel"), m_info.Titel);
    reg.WriteInteger(QStringLiteral("Version"), m_info.VersionNr);
}

bool Einrichtung::linkAnlegen(int Csidl, const QString &Name, const QString &Ort)
{
    QString ordner;
    SpecialFolder(Csidl, ordner);
    if (ordner.isEmpty()) {
        Log(QStringLiteral("Link: kein Ordner ") + Ort, 0);
    } else if (CreateWinLink(m_progDatei,
                             ordner + Name + QStringLiteral(".lnk"),
                             m_info.ProgPfad,
                             QString())) {
        return true;
    }
    ShowInfo(LinkFehlerText(Ort));
    return false;
}

bool Einrichtung::StartmenueLinkErstellen()
{
    QString name = m_info.Titel;
    // For example, "Frigano 2.1" becomes "Frigano". Testing blank > 0 leaves a title with no blank
    // (-1), or with its last blank at position 0, unchanged.
    const int blank = name.lastIndexOf(u' ');
    if (blank > 0) {
        name.truncate(blank);
    }
    return linkAnlegen(CSIDL_PROGRAMS, name, QStringLiteral("im Startmenü"));
}

bool Einrichtung::DesktopLinkErstellen()
{
    return linkAnlegen(CSIDL_DESKTOPDIRECTORY, m_info.Titel, QStringLiteral("auf dem Desktop"));
}

} // namespace frigano
