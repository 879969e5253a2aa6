#pragma once

#include <QString>

namespace frigano {

class RegistryStore;
struct TProgInfo;

// The information page's caption, heading and text.
struct InfoSeitenText
{
    QString FormCaption;
    QString Ueberschrift;
    QString Text;
};

// The information page for the program Info (its Firma and TitelVersion); CR is "\r".
InfoSeitenText InfoSeiteTexte(const TProgInfo &Info);

// "/uninstall" anywhere in the command-line tail, any case.
bool DeinstallierenVerlangt(const QString &Parameter);

// The message of "/uninstall": no uninstaller exists on this system.
QString DeinstallationNichtVerfuegbarText();

// The message for a link that could not be made; Ort: "im Startmenü", "auf dem Desktop".
QString LinkFehlerText(const QString &Ort);

// The information form's start-up rules and its two link buttons over a registry store, the
// file system and the services in use (message boxes, the log). Registry failures (an
// unreadable registry file) are ignored: the file is never rewritten.
class Einrichtung
{
public:
    // Info: the program information (ProgPfad ends with "/"); ProgDatei: the running program
    // file; Parameter: the command-line tail.
    Einrichtung(const TProgInfo &Info,
                const QString &ProgDatei,
                const QString &Parameter,
                RegistryStore &Registry);

    // "\Software\" + publisher + "\" + product id (HKEY_LOCAL_MACHINE).
    QString InstallSchluessel() const;

    // The start-up. "/uninstall": the message, false (the program ends, nothing else runs).
    // Otherwise the install key is kept (InstallSchluesselPflegen) and true.
    bool Starten();

    // When the install key holds no "Pfad" or its "Pfad" names the program folder: "Pfad",
    // "InstallLocation" := the program folder, "Firma", "Titel", "Version" := the running
    // program's. A key naming another folder is left alone.
    void InstallSchluesselPflegen();

    // A link to the running program with the program folder as working folder: in the
    // applications folder named after the title up to its last blank, or on the desktop
    // named after the title. A folder that is missing or a link that cannot be written
    // shows one message; false then.
    bool StartmenueLinkErstellen();
    bool DesktopLinkErstellen();

private:
    // Writes the link Name + ".lnk" (a ".desktop" file) into the special folder; on failure
    // the message for Ort, false.
    bool linkAnlegen(int Csidl, const QString &Name, const QString &Ort);

    const TProgInfo &m_info;
    QString m_progDatei;
    QString m_parameter;
    RegistryStore &m_registry;
};

} // namespace frigano
