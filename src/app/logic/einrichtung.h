#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace frigano {

class RegistryStore;
struct TProgInfo;

// The pages of the setup and information form.
enum class InfoSeite { Willkommen, Optionen, Fertig, Information };

// What the setup and information form shows on one page. Texts are templates for
// TranslateText ("...%a...|" + argument); CR is "\r".
struct InfoSeitenAufbau
{
    QString FormCaption;
    // Heading (ca1) and text (ca2); Text3 (ca3) below the path on the options page.
    QString Ueberschrift;
    QString Text;
    QString Text3;
    // The button bar's home-page button; its width in pixels (0: as designed).
    bool Homepage2 = false;
    int Homepage2Breite = 0;
    // ca3, the path field with its two buttons and the two link boxes.
    bool Optionen = false;
    // The group "Kontakt" and the two link buttons.
    bool Kontakt = false;
    bool Zurueck = false;
    bool Abbruch = false;
    QString WeiterCaption;
    // Tab order "Weiter", "Abbruch", "Zurück".
    bool WeiterZuerst = false;
};

// The page's captions, texts and visible controls for the program Info (its Titel,
// TitelVersion, Firma and WWW). The program has no short description, so the welcome text
// has no such block.
InfoSeitenAufbau InfoSeiteAufbauen(InfoSeite Seite, const TProgInfo &Info);

// The page "Zurück" leads to: options -> welcome, finish -> options; the others stay.
InfoSeite InfoSeiteZurueck(InfoSeite Seite);

// "/uninstall" anywhere in the command-line tail, any case.
bool DeinstallierenVerlangt(const QString &Parameter);
// The tail is exactly "/ini".
bool StilleInstallationVerlangt(const QString &Parameter);

// The message of "/uninstall": no uninstaller exists on this system.
QString DeinstallationNichtVerfuegbarText();

// What the form's start-up asks the form to do next.
enum class InfoStart {
    // Go on to the information page (the program runs).
    Weiter,
    // Show the setup wizard (the computer is not set up).
    Assistent,
    // "/ini": install silently into the program folder with both links, then finish.
    StilleInstallation,
    // End the program now (after "/uninstall" or a hand-over to another installation).
    Beenden,
};

// The installation and start-up rules of the setup form over a registry store, the file
// system and the services in use (message boxes, launcher(), the log). Folders end with "/";
// the program file's name (the running one's) is what an installation folder holds.
// Registry failures (an unreadable registry file) are ignored: the file is never rewritten.
class Einrichtung
{
public:
    // Info: the program information; ProgDatei: the running program file; Parameter: the
    // command-line tail.
    Einrichtung(const TProgInfo &Info,
                const QString &ProgDatei,
                const QString &Parameter,
                RegistryStore &Registry);

    // "\Software\" + publisher + "\" + product id (HKEY_LOCAL_MACHINE).
    QString InstallSchluessel() const;
    // "\Software\Microsoft\Windows\CurrentVersion\UnInstall\" + product id.
    QString DeinstallSchluessel() const;
    // The running program file's name ("frigano").
    QString ProgDateiName() const;
    // Folder + "/" + product id + ".ini".
    QString IniDatei(const QString &Ordner) const;

    // The set-up record: the working folder's program ini holds it.
    bool Eingerichtet() const;

    // The start-up: "/uninstall" (message, end), the install key with the version
    // comparison and hand-over to another installation (ends), "/ini", the uninstall entry
    // on a set-up computer. Eingerichtet overrides the set-up record when given.
    InfoStart Starten(std::optional<bool> Eingerichtet = std::nullopt);

    // Creates the uninstall entry when missing, keeps "DisplayName" and "UninstallString"
    // current.
    void DeinstallEintragPflegen();

    // The installation into Ordner (ending with "/"): the folder, the set-up record, the
    // install key, the program file copied (unless it is the running one), the uninstall
    // entry, the links asked for. False with the message shown when the folder cannot be
    // made or the program file cannot be copied (the page stays); a link that cannot be made
    // is reported and the installation goes on.
    bool Installieren(const QString &Ordner, bool StartmenueLink, bool DesktopLink);
    // The finish: starts the installed program in Ordner (the caller then ends this one).
    void FertigStarten(const QString &Ordner);

    // A link to the running program with the program folder as working folder: in the
    // applications folder named after the title up to its last blank, or on the desktop
    // named after the title. A folder that is missing or a link that cannot be written
    // shows one message; false then.
    bool StartmenueLinkErstellen();
    bool DesktopLinkErstellen();

private:
    // The install key's version comparison; true when another installation took over.
    bool andereInstallationUebernehmen();
    void programmStarten(const QString &Datei);
    // Writes a link file Name + ".lnk" (a ".desktop" file) into the special folder; "" or
    // the folder word of the failed link ("im Startmenü", "auf dem Desktop").
    QString linkAnlegen(int Csidl,
                        const QString &Name,
                        const QString &Ziel,
                        const QString &Arbeitsordner);
    void installSchluesselSchreiben(const QString &Ordner);
    void deinstallEintragSchreiben();

    const TProgInfo &m_info;
    QString m_progDatei;
    QString m_parameter;
    RegistryStore &m_registry;
};

// The message for links that could not be made; Orte: "im Startmenü", "auf dem Desktop".
QString LinkFehlerText(const QStringList &Orte);

} // namespace frigano
