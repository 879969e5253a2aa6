/*
 * Implements the folder chooser's rules apart from its window. OrdnerWahl holds the listed path,
 * its entries, the selection and the label that OK would take, and reads the file system only
 * through an OrdnerSicht; EchteOrdnerSicht is the live one. FillList is the centre: it repairs the
 * path, then builds either the drive list or the folder list. Oeffnen, ObersteEbeneZeigen,
 * NeuerOrdner and CloseQuery change the path, call FillList, restore a selection and then call
 * ListClick so the label follows. A non-empty m_pfad is handled as ending with "/", so a child is
 * formed by appending its name and "/", and the parent by chopping the last folder.
 */
#include "ordnerwahl.h"

#include "base/codec1252.h"
#include "base/files.h"
#include "base/folders.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace frigano {

namespace {

// Each mount point gives one LaufwerkInfo. The device name is fetched only for DRIVE_REMOTE, the
// only case in which LaufwerkCaption reads Fernname.
class EchteOrdnerSicht : public OrdnerSicht
{
public:
    QList<LaufwerkInfo> Laufwerke() const override
    {
        QList<LaufwerkInfo> laufwerke;
        const QStringList roots = mountPoints();
        for (const QString &root : roots) {
            LaufwerkInfo lw;
            lw.Wurzel = root;
            lw.Typ = DriveType(root);
            VolumeName(root, lw.Bezeichnung);
            if (lw.Typ == DRIVE_REMOTE) {
                lw.Fernname = QString::fromUtf8(QStorageInfo(root).device());
            }
            laufwerke.append(lw);
        }
        return laufwerke;
    }
    bool Existiert(const QString &Ordner) const override { return myDirectoryExistsW(Ordner); }
    QStringList Unterordner(const QString &Ordner) const override
    {
        // Hidden and system entries are requested here, so the leading-"." test in listFolder is
        // the only rule that removes names from the list.
        return QDir(Ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                      | QDir::System);
    }
    bool OrdnerAnlegen(const QString &Ordner) override { return ForceFolder(Ordner); }
};

QByteArray sortKey(const QString &name)
{
    // Names are compared by the bytes of their upper-case form. "apfel" and "Apfel" therefore
    // compare equal, and stable_sort keeps their listing order.
    return toAnsi(myUpperCase(name));
}

// The last folder of a path ending with "/": "/a/b/" gives "b".
QString lastFolder(const QString &path)
{
    // This needs the trailing "/". For the root "/", the cut is empty, lastIndexOf gives -1 and
    // the result is empty, so a chop by its size plus one removes only the "/".
    const QString cut = path.left(path.size() - 1);
    return cut.mid(cut.lastIndexOf(u'/') + 1);
}

} // namespace

OrdnerSicht &echteOrdnerSicht()
{
    // A function-local static, so every caller shares one instance, created on first use.
    static EchteOrdnerSicht sicht;
    return sicht;
}

QString LaufwerkCaption(const LaufwerkInfo &Laufwerk)
{
    QString name;
    switch (Laufwerk.Typ) {
    case DRIVE_REMOVABLE:
        name = QStringLiteral("Floppy");
        break;
    case DRIVE_FIXED:
    case DRIVE_RAMDISK:
        name = Laufwerk.Bezeichnung;
        break;
    case DRIVE_REMOTE:
        name = Laufwerk.Fernname.isEmpty() ? Laufwerk.Bezeichnung : Laufwerk.Fernname;
        break;
    case DRIVE_CDROM:
        name = Laufwerk.Bezeichnung.isEmpty() ? QStringLiteral("CD-Rom") : Laufwerk.Bezeichnung;
        break;
    default:
        break;
    }
    QString root = Laufwerk.Wurzel;
    // Only a trailing slash on a longer root is dropped: "/mnt/usb/" is shown as "/mnt/usb: "
    // followed by the name.
    if (root.size() > 1 && root.endsWith(u'/')) {
        root.chop(1);
    }
    return root + QStringLiteral(": ") + name;
}

int LaufwerkBild(int Typ)
{
    switch (Typ) {
    case DRIVE_REMOVABLE:
        return ob_Wechsel;
    case DRIVE_FIXED:
        return ob_Festplatte;
    case DRIVE_REMOTE:
        return ob_Netz;
    case DRIVE_CDROM:
        return ob_CdRom;
    case DRIVE_RAMDISK:
        return ob_RamDisk;
    default:
        return ob_Sonstige;
    }
}

bool OrdnerVor(const OrdnerEintrag &A, const OrdnerEintrag &B)
{
    // With ".." on either side, the result is true only when A is ".." and B is not. Two ".."
    // entries therefore compare equal, and ".." never sorts after a folder.
    if (A.Typ == OrdnerEintrag::Zurueck || B.Typ == OrdnerEintrag::Zurueck) {
        return A.Typ == OrdnerEintrag::Zurueck && B.Typ != OrdnerEintrag::Zurueck;
    }
    return sortKey(A.Caption) < sortKey(B.Caption);
}

QString WurzelVon(const QList<LaufwerkInfo> &Laufwerke, const QString &Pfad)
{
    const QString pfad = NormalizeFolderW(Pfad);
    QString best;
    for (const LaufwerkInfo &lw : Laufwerke) {
        // The longest matching root wins: with both "/" and "/mnt/usb/" mounted, "/mnt/usb/x/"
        // gives "/mnt/usb/". Because roots end with "/", "/mnt/usbx/" does not match "/mnt/usb/".
        // The strict size test keeps the first of two equally long roots.
        if (lw.Wurzel.size() > best.size() && pfad.startsWith(lw.Wurzel)) {
            best = lw.Wurzel;
        }
    }
    // An absolute path with no matching mount point still gets "/". A relative path gets an empty
    // root, which FillList treats as unreachable and sends to the top level.
    if (best.isEmpty() && pfad.startsWith(u'/')) {
        best = QStringLiteral("/");
    }
    return best;
}

OrdnerWahl::OrdnerWahl(OrdnerSicht &Sicht)
    : m_sicht(Sicht)
{ }

void OrdnerWahl::SetAuswahl(int Index)
{
    // An index out of range clears the selection instead of keeping the old one.
    m_auswahl = Index >= 0 && Index < m_eintraege.size() ? Index : -1;
}

bool OrdnerWahl::isDriveRoot(const QString &Ordner) const
{
    const QString ordner = NormalizeFolderW(Ordner);
    // A folder is a drive root when its longest matching mount point is the folder itself. The
    // empty top-level path never is one.
    return !ordner.isEmpty() && WurzelVon(m_sicht.Laufwerke(), ordner) == ordner;
}

void OrdnerWahl::FillList()
{
    m_eintraege.clear();
    m_auswahl = -1;
    // Repair runs only for a set path that does not exist. An existing path and the top level go
    // straight to listing.
    if (!m_pfad.isEmpty() && !m_sicht.Existiert(m_pfad)) {
        if (isDriveRoot(m_pfad)) {
            int answer = mrCancel;
            // The question repeats while Retry is chosen and the drive is still missing. Leaving
            // the loop with Retry means the root now exists and the path is kept; Cancel or
            // closing empties the path, and the top level is listed.
            do {
                answer = myMessageDlg(QStringLiteral("Laufwerk %a ist nicht bereit.|") + m_pfad,
                                      mk_Fehler,
                                      mbRetryCancel);
            } while (answer == mrRetry && !m_sicht.Existiert(m_pfad));
            if (answer != mrRetry) {
                m_pfad.clear();
            }
        } else {
            const QString root = WurzelVon(m_sicht.Laufwerke(), m_pfad);
            if (root.isEmpty() || !m_sicht.Existiert(root)) {
                m_pfad.clear();
            } else {
                // Down from the root while each next folder exists; a last part without its
                // "/" is dropped.
                QString result = root;
                QString rest = m_pfad.mid(root.size());
                // For example, with root "/", path "/a/b/c/" and only "/a/" existing: "/a/"
                // passes, so result becomes "/a/"; "/a/b/" is missing, so the walk stops and the
                // path becomes "/a/".
                while (true) {
                    const qsizetype slash = rest.indexOf(u'/');
                    if (slash < 0 || !m_sicht.Existiert(result + rest.left(slash + 1))) {
                        break;
                    }
                    result += rest.left(slash + 1);
                    rest = rest.mid(slash + 1);
                }
                if (rest.isEmpty() && !m_sicht.Existiert(result) && result.size() > root.size()) {
                    result.chop(lastFolder(result).size() + 1);
                }
                m_pfad = result;
            }
        }
    }
    if (m_pfad.isEmpty()) {
        listTopLevel();
    } else {
        listFolder();
    }
}

void OrdnerWahl::listFolder()
{
    m_oberste = false;
    // The path is normalised after any repair, so the label and every child path appended later
    // use the same form.
    m_pfad = NormalizeFolderW(m_pfad);
    m_label = m_pfad;
    // ".." is added even at a drive root; there Oeffnen turns it into a step up to the top level.
    m_eintraege.append({QStringLiteral(".."), ob_Ordner, OrdnerEintrag::Zurueck, QString()});
    const QStringList names = m_sicht.Unterordner(m_pfad);
    for (const QString &name : names) {
        if (!name.startsWith(u'.')) {
            m_eintraege.append({name, ob_Ordner, OrdnerEintrag::Ordner, QString()});
        }
    }
    // stable_sort keeps folders with equal keys in the order Unterordner gave them; ".." ends at
    // index 0, which the next line selects.
    std::stable_sort(m_eintraege.begin(), m_eintraege.end(), OrdnerVor);
    m_auswahl = 0;
}

void OrdnerWahl::listTopLevel()
{
    m_oberste = true;
    const QList<LaufwerkInfo> laufwerke = m_sicht.Laufwerke();
    for (const LaufwerkInfo &lw : laufwerke) {
        m_eintraege.append(
                {LaufwerkCaption(lw), LaufwerkBild(lw.Typ), OrdnerEintrag::Laufwerk, lw.Wurzel});
        // Only the first fixed disk is preselected. Without one, the selection stays -1, ListClick
        // sets the label to the empty path, and OK is disabled.
        if (lw.Typ == DRIVE_FIXED && m_auswahl < 0) {
            m_auswahl = int(m_eintraege.size()) - 1;
        }
    }
}

// The label is what OK takes. ".." and an empty selection give the listed folder itself, a folder
// gives its child path ending in "/", and a drive gives its mount point.
void OrdnerWahl::ListClick()
{
    if (m_auswahl < 0) {
        m_label = m_pfad;
        return;
    }
    const OrdnerEintrag &e = m_eintraege.at(m_auswahl);
    switch (e.Typ) {
    case OrdnerEintrag::Zurueck:
        m_label = m_pfad;
        break;
    case OrdnerEintrag::Ordner:
        m_label = m_pfad + e.Caption + u'/';
        break;
    case OrdnerEintrag::Laufwerk:
        m_label = e.Wurzel;
        break;
    }
}

void OrdnerWahl::selectDrive(const QString &Wurzel)
{
    for (int i = 0; i < m_eintraege.size(); ++i) {
        // Only drive entries carry a Wurzel. If the drive that was left is gone, the selection
        // made by listTopLevel stays.
        if (m_eintraege.at(i).Wurzel == Wurzel) {
            m_auswahl = i;
            return;
        }
    }
}

void OrdnerWahl::Oeffnen()
{
    if (m_auswahl < 0) {
        return;
    }
    // A copy of the entry, independent of the list that FillList rebuilds.
    const OrdnerEintrag e = m_eintraege.at(m_auswahl);
    if (e.Typ == OrdnerEintrag::Ordner) {
        m_pfad += e.Caption + u'/';
        FillList();
    } else if (e.Typ == OrdnerEintrag::Laufwerk) {
        m_pfad = e.Wurzel;
        FillList();
    } else if (isDriveRoot(m_pfad)) {
        const QString left = NormalizeFolderW(m_pfad);
        m_pfad.clear();
        FillList();
        selectDrive(left);
    } else {
        // ".." inside a folder chops the last folder and its "/", then reselects the folder just
        // left by its upper-case caption. For example, "/a/b/" goes back to "/a/" with "b"
        // selected.
        const QString removed = lastFolder(m_pfad);
        m_pfad.chop(removed.size() + 1);
        FillList();
        const QString key = myUpperCase(removed);
        for (int i = 0; i < m_eintraege.size(); ++i) {
            if (myUpperCase(m_eintraege.at(i).Caption) == key) {
                m_auswahl = i;
                break;
            }
        }
    }
    ListClick();
}

void OrdnerWahl::ObersteEbeneZeigen()
{
    // From inside a folder, the drive holding it is remembered and reselected at the top level.
    // When already at the top level, the list is only refilled, which selects the first fixed disk
    // again.
    if (!m_oberste) {
        const QString left = WurzelVon(m_sicht.Laufwerke(), m_pfad);
        m_pfad.clear();
        FillList();
        selectDrive(left);
    } else {
        FillList();
    }
    ListClick();
}

void OrdnerWahl::NeuerOrdner()
{
    QString text;
    if (!InputDlgText(QStringLiteral("Neues Verzeichnis"),
                      QStringLiteral("Name"),
                      text,
                      bi_none,
                      1,
                      0)) {
        return;
    }
    // Only after trimming is an empty name ignored, so a name of blanks does nothing.
    text = myTrim(text);
    if (text.isEmpty()) {
        return;
    }
    // The name is appended directly to m_pfad, so any separator or ":" is refused before anything
    // is created.
    for (const QChar bad : {u'\\', u'/', u':'}) {
        if (text.contains(bad)) {
            ShowInfo(QStringLiteral("Name darf kein \"%a\" enthalten.|") + bad);
            return;
        }
    }
    const QString ordner = m_pfad + text + u'/';
    if (!m_sicht.OrdnerAnlegen(ordner)) {
        ShowInfo(QStringLiteral("Verzeichnis %a konnte nicht angelegt werden.|") + ordner);
    }
    // The list is refilled even after a failed creation, so it shows what exists now.
    FillList();
    ListClick();
}

bool OrdnerWahl::CloseQuery(bool Ok)
{
    // The label becomes the path before any check, so Pfad() after closing is the chosen folder.
    // With Ok false, the path is still copied, but true is returned at once.
    m_pfad = m_label;
    if (!Ok || m_sicht.Existiert(m_pfad)) {
        return true;
    }
    int answer = -1;
    // "bi_retry wiederholen" is button 0 and "a" is button 1. The loop repeats while Retry is
    // pressed and the folder is still missing, so ending on 0 means the folder appeared. Button 1,
    // or -1 for closing, empties the path, lists the top level, and returns false so the dialog
    // stays open.
    do {
        answer = ShowMessageCodes(QStringLiteral("Laufwerk %a ist nicht bereit.|") + m_pfad,
                                  mk_Fehler,
                                  QStringLiteral("bi_retry wiederholen|a"),
                                  bi_none);
    } while (answer == 0 && !m_sicht.Existiert(m_pfad));
    if (answer == 0) {
        return true;
    }
    m_pfad.clear();
    FillList();
    ListClick();
    return false;
}

} // namespace frigano
