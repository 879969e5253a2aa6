#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace frigano {

// One mounted file system as the folder chooser lists it.
struct LaufwerkInfo
{
    // The mount point, ending with "/".
    QString Wurzel;
    // DRIVE_REMOVABLE ... DRIVE_RAMDISK (base/folders.h); any other value: no name.
    int Typ = 0;
    // The volume label; may be empty.
    QString Bezeichnung;
    // The remote name of a network mount (its device, such as "//server/share"); may be empty.
    QString Fernname;
};

// The file system as the folder chooser sees it; tests inject their own.
class OrdnerSicht
{
public:
    virtual ~OrdnerSicht() = default;
    // The mounted file systems in name order.
    virtual QList<LaufwerkInfo> Laufwerke() const = 0;
    virtual bool Existiert(const QString &Ordner) const = 0;
    // The names of the folders directly in Ordner (any order); empty when it cannot be read.
    virtual QStringList Unterordner(const QString &Ordner) const = 0;
    // Creates Ordner (ending with "/") with its missing parents; false when it cannot.
    virtual bool OrdnerAnlegen(const QString &Ordner) = 0;
};

// The real file system: mountPoints() with DriveType, VolumeName and the mount's device.
OrdnerSicht &echteOrdnerSicht();

// Icons of the folder chooser's entries, by index into its image list.
enum OrdnerBild : int {
    ob_Ordner = 0,
    ob_Sonstige = 1,
    ob_Wechsel = 31,
    ob_Festplatte = 32,
    ob_CdRom = 33,
    ob_Netz = 34,
    ob_RamDisk = 35,
};

// One entry of the list: ".." (Zurueck), a folder of the listed folder, or a drive of the
// top level with its mount point.
struct OrdnerEintrag
{
    enum Art : quint8 { Zurueck, Ordner, Laufwerk };

    QString Caption;
    int Bild = ob_Ordner;
    Art Typ = Ordner;
    // The mount point of a drive entry.
    QString Wurzel;
};

// The caption of a drive entry: its mount point without the closing "/" ("/" itself stays),
// ": " and the name its type gives: "Floppy" for removable drives, the label for fixed disks
// and RAM disks, the remote name (else the label) for network mounts, the label or "CD-Rom"
// for CD drives, nothing for any other type.
QString LaufwerkCaption(const LaufwerkInfo &Laufwerk);
// The icon of a drive of that type.
int LaufwerkBild(int Typ);
// The sort order of folder entries: ".." first, then by names in capitals compared byte by
// byte in Windows-1252; true when A goes before B.
bool OrdnerVor(const OrdnerEintrag &A, const OrdnerEintrag &B);
// The root of a path: the longest mount point of Laufwerke that Pfad begins with, else "/"
// for a path that begins with "/", else empty.
QString WurzelVon(const QList<LaufwerkInfo> &Laufwerke, const QString &Pfad);

// The rules of the folder chooser without its window. Pfad (FPfad) is the listed folder,
// ending with "/", or empty for the top level (the drives). Messages go through the
// services of base/uiservices.h.
class OrdnerWahl
{
public:
    explicit OrdnerWahl(OrdnerSicht &Sicht);

    const QString &Pfad() const { return m_pfad; }
    void SetPfad(const QString &Value) { m_pfad = Value; }
    // True while the top level is listed.
    bool ObersteEbene() const { return m_oberste; }
    const QList<OrdnerEintrag> &Eintraege() const { return m_eintraege; }
    // The selected entry; -1 for none.
    int Auswahl() const { return m_auswahl; }
    void SetAuswahl(int Index);
    // The folder that OK would choose.
    const QString &Label() const { return m_label; }
    bool OkEnabled() const { return !m_label.isEmpty(); }
    bool NeuerOrdnerEnabled() const { return !m_pfad.isEmpty(); }

    // Lists Pfad: a missing drive root is asked for ("Laufwerk %a ist nicht bereit.|", retry
    // or cancel, cancel goes to the top level); a missing folder is cut back to its deepest
    // existing parent. A folder lists ".." and its folders not beginning with "." in sort
    // order, ".." selected; the top level lists the drives, the first fixed disk selected.
    void FillList();
    // The label follows the selection.
    void ListClick();
    // Opens the selected entry (double click, Enter): a folder, "..", a drive; then ListClick.
    void Oeffnen();
    // To the top level with the drive that was left selected; then ListClick.
    void ObersteEbeneZeigen();
    // Asks for a name ("Neues Verzeichnis") and creates the folder in Pfad. A name with "\",
    // "/" or ":" is refused ("Name darf kein "%a" enthalten.|"), a folder that cannot be
    // created reported ("Verzeichnis %a konnte nicht angelegt werden.|"); the list is filled
    // again.
    void NeuerOrdner();
    // Whether the dialog may close: Pfad becomes the label's folder; with Ok a missing folder
    // is asked for ("bi_retry wiederholen|a"); giving up empties Pfad, lists the top level
    // and keeps the dialog open.
    bool CloseQuery(bool Ok);

private:
    void listFolder();
    void listTopLevel();
    void selectDrive(const QString &Wurzel);
    bool isDriveRoot(const QString &Ordner) const;

    OrdnerSicht &m_sicht;
    QString m_pfad;
    QString m_label;
    QList<OrdnerEintrag> m_eintraege;
    int m_auswahl = -1;
    bool m_oberste = true;
};

} // namespace frigano
