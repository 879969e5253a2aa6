/*
 * Sets up KuehlSteuerung and its file handling. The constructor hooks the tree's and time list's
 * load, save, add and delete callbacks, and the destructor unhooks them in a fixed order.
 * ProjektLadenAus reads the project records, then the pages, tree rows, time rows and windows.
 * ProjektSpeichern writes them in the same order into a packed ini file. State shared across calls
 * is m_dateiname, the current file; m_gesperrt, a file that loaded incompletely and is not
 * overwritten; and m_raumGeaendert, the working room's unsaved flag.
 */
#include "kuehlsteuerung.h"

#include "baumzeilen.h"
#include "eingaberegeln.h"

#include "base/clock.h"
#include "base/datetime.h"
#include "base/inifile2.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

#include "model/etage.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include <QFileInfo>

#include <exception>

namespace frigano {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");

void nichtGelesen(const QString &Datei)
{
    ShowInfo(QStringLiteral("Die Projektdatei \"%a\" konnte nicht gelesen werden.|") + Datei);
}

} // namespace

KuehlSteuerung::KuehlSteuerung(Projektdaten &Daten,
                               ListViewCore &Baum,
                               ListViewCore &Zeiten,
                               Hauptansicht &Ansicht)
    : m_daten(Daten)
    , m_baum(Baum)
    , m_zeiten(Zeiten)
    , m_ansicht(Ansicht)
{
    m_baum.OnItemLoad = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
        baumZeileLaden(t, nr, li);
    };
    m_baum.OnItemSave = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
        baumZeileSpeichern(t, nr, li);
    };
    // When the working room's row, or the floor holding it, is deleted, the working room is
    // detached before the row's object is freed.
    m_baum.OnItemDelete = [this](ListViewCore *, tmylistitem *li) {
        tRaum &a = m_daten.Arbeitsraum;
        if (li && (a.Listeneintrag == li || (a.Etage && a.Etage == EtageVon(li)))) {
            arbeitsraumLoesen();
        }
        BaumObjektFreigeben(li);
    };
    m_baum.OnClick = [this](ListViewCore *) { BaumKlick(); };
    // A time row added without data gets a new entry that it owns; OnItemDelete deletes it.
    m_zeiten.OnItemAdd = [](ListViewCore *, tmylistitem *li) {
        if (li && !li->Data) {
            li->Data = new ZeitraumEintrag;
        }
    };
    m_zeiten.OnItemLoad = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
        zeitZeileLaden(t, nr, li);
    };
    m_zeiten.OnItemSave = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
        zeitZeileSpeichern(t, nr, li);
    };
    m_zeiten.OnItemDelete = [](ListViewCore *, tmylistitem *li) {
        if (li) {
            delete ZeitraumVon(li);
            li->Data = nullptr;
        }
    };
}

KuehlSteuerung::~KuehlSteuerung()
{
    // The working room's links are cleared first, because the rows they point at are about to go.
    m_daten.Arbeitsraum.Listeneintrag = nullptr;
    m_daten.Arbeitsraum.Etage = nullptr;
    m_baum.OnClick = nullptr;
    // While clearing, rows are only freed: no click runs and the working room is not detached
    // through the view.
    m_baum.OnItemDelete = [](ListViewCore *, tmylistitem *li) { BaumObjektFreigeben(li); };
    m_baum.ClearItems();
    m_zeiten.ClearItems();
    m_baum.OnItemLoad = nullptr;
    m_baum.OnItemSave = nullptr;
    m_baum.OnItemDelete = nullptr;
    m_zeiten.OnItemAdd = nullptr;
    m_zeiten.OnItemLoad = nullptr;
    m_zeiten.OnItemSave = nullptr;
    m_zeiten.OnItemDelete = nullptr;
}

void KuehlSteuerung::SetEditor(Raumbearbeitung *Editor)
{
    // A null argument selects the built-in editor, so m_editor is never null after this call.
    m_editor = Editor ? Editor : &m_standardEditor;
}

void KuehlSteuerung::SetSeiten(ProjektSeiten *Seiten)
{
    m_seiten = Seiten ? Seiten : &m_standardSeiten;
}

void KuehlSteuerung::SetRaumGeaendert(bool Value)
{
    m_raumGeaendert = Value;
    m_ansicht.SichernFreigeben(Value);
}

void KuehlSteuerung::zeitZeileLaden(TIniFile2 &Ini, const QString &Sektion, tmylistitem *Zeile)
{
    if (!Zeile->Data) {
        Zeile->Data = new ZeitraumEintrag;
    }
    // The flag true makes ZeitraumAustausch read the entry from the section.
    ZeitraumAustausch(Ini, Sektion, true, *ZeitraumVon(Zeile));
    ZeitZeileAnzeigen(Zeile);
}

void KuehlSteuerung::zeitZeileSpeichern(TIniFile2 &Ini, const QString &Sektion, tmylistitem *Zeile)
{
    ZeitraumEintrag leer;
    ZeitraumEintrag *z = ZeitraumVon(Zeile);
    // A row without an entry writes the values of a default entry.
    ZeitraumAustausch(Ini, Sektion, false, z ? *z : leer);
}

void KuehlSteuerung::arbeitsraumLoesen()
{
    m_daten.Arbeitsraum.Listeneintrag = nullptr;
    m_daten.Arbeitsraum.Etage = nullptr;
    // Also turns off saving in the view, since nothing in the working room is pending any more.
    SetRaumGeaendert(false);
}

void KuehlSteuerung::stillWaehlen(ListViewCore &View, tmylistitem *Zeile)
{
    const bool klick = View.FocusClick;
    // FocusClick is turned off during SelectItem and restored afterwards, so selecting from code
    // does not act as a click.
    View.FocusClick = false;
    View.SelectItem(Zeile);
    View.FocusClick = klick;
}

bool KuehlSteuerung::HatRaeume() const
{
    for (int i = 0; i < m_baum.ItemCount(); ++i) {
        if (RaumVon(m_baum.Items().GetItem(i))) {
            return true;
        }
    }
    return false;
}

void KuehlSteuerung::RaumsheetPruefen()
{
    m_ansicht.RaumsheetZeigen(HatRaeume());
}

void KuehlSteuerung::SeitenAktualisieren()
{
    m_seiten->LadeProjekt(m_daten.Projekt);
    m_editor->KWertListeFuellen();
    RaumsheetPruefen();
}

int KuehlSteuerung::Treenode() const
{
    // With no selection the index is negative and is stored as 0.
    return qMax(0, m_baum.ItemIndex());
}

bool KuehlSteuerung::ProjektLaden()
{
    return ProjektLadenAus(m_dateiname);
}

bool KuehlSteuerung::ProjektLadenAus(const QString &Datei)
{
    // A missing file returns false with no message.
    if (Datei.isEmpty() || !QFileInfo(Datei).isFile()) {
        return false;
    }
    TIniFile2 Ini(Datei);
    if (Ini.loadStatus() != IniLoadStatus::Loaded) {
        Log(QStringLiteral("ProjektLaden: nicht gelesen ") + Datei, 0);
        nichtGelesen(Datei);
        return false;
    }
    // Read before loading; a negative stored value becomes 0.
    const qint64 Treenode = qMax<qint64>(0,
                                         Ini.ReadInt64(kAllgemein, QStringLiteral("Treenode"), 0));
    // The editor's room belongs to the tree that goes now.
    arbeitsraumLoesen();
    // vollstaendig collects the result of every step, so any incomplete part marks the whole load
    // incomplete.
    bool vollstaendig = m_daten.Projekt.Laden(Ini);
    // The file name is taken even for an incomplete load; m_gesperrt then keeps it from being
    // overwritten.
    m_dateiname = Datei;
    SeitenAktualisieren();
    try {
        QString fehler;
        vollstaendig = m_baum.LoadItemsFromIni(Ini, QString(), false, &fehler) && vollstaendig;
        // Rows deeper than rooms have no record and are removed, also after an exception.
        tiefeZeilenEntfernen();
        vollstaendig = m_zeiten.LoadItemsFromIni(Ini, QStringLiteral("p"), false, &fehler)
                       && vollstaendig;
        m_seiten->LadeFenster(Ini, m_daten.Projekt);
    } catch (const std::exception &e) {
        Log(QStringLiteral("ProjektLaden: ") + QString::fromLocal8Bit(e.what()), 0);
        tiefeZeilenEntfernen();
        vollstaendig = false;
    }
    // The file is only read here and never written back.
    Ini.Discard();
    m_gesperrt = vollstaendig ? QString() : Datei;
    if (!vollstaendig) {
        nichtGelesen(Datei);
    }
    m_baum.ExpandAll();
    // A stored index past the last row selects nothing. For example, index 5 with 3 rows gives no
    // selection.
    if (Treenode < m_baum.ItemCount()) {
        stillWaehlen(m_baum, m_baum.Items().GetItem(int(Treenode)));
    } else {
        stillWaehlen(m_baum, nullptr);
    }
    RaumsheetPruefen();
    // Loads the selected room, if any, into the editor.
    BaumKlick();
    return vollstaendig;
}

bool KuehlSteuerung::ProjektSpeichernUnter(const QString &Datei)
{
    // Only a written file becomes the project's file.
    const QString altDatei = m_dateiname;
    const QString altGesperrt = m_gesperrt;
    const auto zurueck = [&] {
        m_dateiname = altDatei;
        m_gesperrt = altGesperrt;
    };
    m_dateiname = Datei;
    // Saving explicitly under the locked file's own name lifts the lock.
    if (m_gesperrt == Datei) {
        m_gesperrt.clear();
    }
    bool ok = false;
    try {
        ok = ProjektSpeichern();
    } catch (...) {
        zurueck();
        throw;
    }
    if (!ok) {
        zurueck();
    }
    return ok;
}

bool KuehlSteuerung::ProjektSpeichern()
{
    // m_speichernOk and m_speichernAbgebrochen tell the caller how the last save ended.
    m_speichernOk = true;
    m_speichernAbgebrochen = false;
    if (m_raumGeaendert) {
        const int antwort = ShowMessageCodes(
                QStringLiteral("Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen "
                               "werden?"),
                mk_Bestaetigen,
                QStringLiteral("j|n|a"));
        // "a" and a closed box keep the window open without saving.
        if (antwort == 2 || antwort < 0 || (antwort == 0 && !Sichern())) {
            m_speichernOk = false;
            m_speichernAbgebrochen = true;
            return false;
        }
    }
    // The file is written anew; it is read only to learn that it can be.
    TIniFile2 Ini(m_dateiname, IniOpen::Overwrite);
    // An empty name, a locked file, or a file that could not be read or unpacked is refused. Any
    // other load status, such as a new file, is written.
    if (m_dateiname.isEmpty() || m_gesperrt == m_dateiname
        || Ini.loadStatus() == IniLoadStatus::ReadFailed
        || Ini.loadStatus() == IniLoadStatus::UnpackFailed) {
        Ini.Discard();
        ShowInfo(QStringLiteral("Die Projektdatei \"%a\" konnte nicht gelesen werden und wird "
                                "nicht überschrieben.|")
                 + m_dateiname);
        m_speichernOk = false;
        return false;
    }
    try {
        Ini.Clear();
        Ini.setPacked(true);
        m_seiten->SpeichereProjekt(m_daten.Projekt);
        const TProgInfo &info = progInfo();
        Ini.WriteString(QStringLiteral("Info"), QStringLiteral("Prog"), info.Titel);
        Ini.WriteString(QStringLiteral("Info"), QStringLiteral("www"), info.WWW);
        Ini.WriteInt64(kAllgemein, QStringLiteral("Version"), 1);
        Ini.WriteInt64(kAllgemein, QStringLiteral("Treenode"), Treenode());
        m_daten.Projekt.Speichern(Ini);
        m_baum.SaveItemsToIni(Ini, QString());
        m_zeiten.SaveItemsToIni(Ini, QStringLiteral("p"));
        m_seiten->SpeichereFenster(Ini, m_daten.Projekt);
    } catch (...) {
        // A half-written project never replaces the file.
        Ini.Discard();
        m_speichernOk = false;
        throw;
    }
    // The file is written on Close; if that fails, the changed flag stays set.
    if (!Ini.Close()) {
        m_speichernOk = false;
        return false;
    }
    SetRaumGeaendert(false);
    return true;
}

void KuehlSteuerung::Neu()
{
    QString name;
    if (!InputDlgText(QStringLiteral("Neues Projekt anlegen..."),
                      QStringLiteral("Projektname:"),
                      name,
                      bi_neu,
                      1,
                      0)) {
        return;
    }
    name = name.trimmed();
    if (name.isEmpty()) {
        return;
    }
    if (!ProjektnameGueltig(name)) {
        ShowInfo(QStringLiteral("Ungültiger Projektname."));
        return;
    }
    // The new file lies in the data path, named after the project with the extension .frg.
    const QString datei = progInfo().DatenPfad + name + QStringLiteral(".frg");
    // An existing file is overwritten only after the answer "j" (0).
    if (QFileInfo::exists(datei)
        && ShowMessageCodes(QStringLiteral("Die Datei \"%a\" existiert bereits. Überschreiben?|")
                                    + datei,
                            mk_Bestaetigen,
                            QStringLiteral("j|n"))
                   != 0) {
        return;
    }
    m_dateiname = datei;
    // A new project starts unlocked, and its working room is detached before the tree's rows and
    // objects go.
    m_gesperrt.clear();
    arbeitsraumLoesen();
    m_editor->ListenLeeren();
    m_baum.ClearItems();
    // The window types stay, as the window-type page keeps its rows.
    const QList<tFenster> fenster = m_daten.Projekt.Fenster;
    m_daten.Projekt = tProjekt();
    m_daten.Projekt.Fenster = fenster;
    // The new project's date is today's, in the short form.
    m_daten.Projekt.BeDatum = DateTextShort(false, Now());
    SeitenAktualisieren();
    m_ansicht.ProjektsheetWaehlen();
    ShowInfo(QStringLiteral("Vervollständigen Sie zuerst die Gebäudedaten auf der Registerkarte "
                            "Projekt, bevor Sie einen Raum berechnen."));
}

} // namespace frigano
