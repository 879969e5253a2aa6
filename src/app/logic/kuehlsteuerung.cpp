#include "kuehlsteuerung.h"

#include "baumzeilen.h"
#include "eingaberegeln.h"
#include "raumpruefung.h"

#include "base/clock.h"
#include "base/datetime.h"
#include "base/inifile2.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include "platform/heapfreigabe.h"

#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projektbaum.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace frigano {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kProjektFrage = QStringLiteral(
        "Sie haben Änderungen am Projekt vorgenommen. Sollen diese gespeichert werden?");
const QString kJaNeinAbbrechen = QStringLiteral("j|n|a");

void nichtGelesen(const QString &Datei)
{
    ShowInfo(PlatzhalterFuellen(QStringLiteral("Die Projektdatei \"%a\" konnte nicht gelesen "
                                               "werden."),
                                {Datei}));
}

constexpr quint16 kVkDelete = 46;

// The titles of the rooms of Etage.
QStringList raumtitel(const tEtage &Etage)
{
    QStringList titel;
    for (const auto &r : Etage.Raeume) {
        titel << r->Lesen().Titel;
    }
    return titel;
}

// The names of the project's floors.
QStringList etagennamen(const tProjekt &Projekt)
{
    QStringList namen;
    for (const auto &e : Projekt.Gebaeude.Etagen) {
        namen << e->Etage;
    }
    return namen;
}

// The room's pending edit among the forms': the editor against its tree row's room.
class RaumAenderung : public OffeneAenderung
{
public:
    explicit RaumAenderung(KuehlSteuerung &Steuerung)
        : m_steuerung(Steuerung)
    { }
    bool Offen() const override { return m_steuerung.RaumGeaendert(); }
    Aenderungsart Art() const override { return Aenderungsart::Raum; }
    QString Titel() const override { return QString(); }
    bool Uebernehmen() override { return m_steuerung.Sichern(); }
    // The editor shows the project's room again: a declined edit is never written later.
    void Verwerfen() override { m_steuerung.RaumVerwerfen(); }

private:
    KuehlSteuerung &m_steuerung;
};

// The room with its memo, which tRaum::KopiereNach leaves out.
void raumKopieren(const tRaum &Quelle, tRaum &Ziel)
{
    Quelle.KopiereNach(Ziel);
    Ziel.memo = Quelle.memo;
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
    m_baum.OnClick = [this](ListViewCore *) { BaumKlick(); };
    // The rows show the project's records.
    BaumAufbauen(m_baum, m_daten.Projekt);
    ZeitenAufbauen(m_zeiten, m_daten.Projekt);
    m_raumAenderung = std::make_unique<RaumAenderung>(*this);
    m_stand = projektStand();
}

KuehlSteuerung::~KuehlSteuerung()
{
    m_daten.Bearbeitet = nullptr;
    m_daten.Arbeitsraum.Etage = nullptr;
    m_baum.OnClick = nullptr;
    m_baum.ClearItems();
    m_zeiten.ClearItems();
}

void KuehlSteuerung::SetEditor(Raumbearbeitung *Editor)
{
    m_editor = Editor ? Editor : &m_standardEditor;
}

void KuehlSteuerung::SetSeiten(ProjektSeiten *Seiten)
{
    m_seiten = Seiten ? Seiten : &m_standardSeiten;
}

bool KuehlSteuerung::RaumGeaendert() const
{
    Projektraum *gespeichert = m_daten.Bearbeitet;
    if (!gespeichert) {
        return false;
    }
    const QList<OffeneAenderung *> formen = m_editor->Aenderungen();
    if (std::any_of(formen.cbegin(), formen.cend(), [](const OffeneAenderung *a) {
            return a->Offen();
        })) {
        return true;
    }
    tRaum gezeigt = m_daten.Arbeitsraum;
    if (!m_editor->RaumAlsGezeigt(gezeigt)) {
        return true;
    }
    // The project's room is written and hashed again only when it changed since.
    const QByteArray &gehalten = RaumStand(*gespeichert);
    if (m_raumvergleich.Stand.isEmpty() || m_raumvergleich.Gehalten != gehalten) {
        m_raumvergleich = {gehalten, RaumVergleichsstand(gespeichert->Lesen())};
    }
    return RaumVergleichsstand(gezeigt) != m_raumvergleich.Stand;
}

void KuehlSteuerung::SichernPruefen()
{
    if (!m_zeigt) {
        m_ansicht.SichernFreigeben(RaumGeaendert());
    }
}

void KuehlSteuerung::arbeitsraumLoesen()
{
    m_daten.Bearbeitet = nullptr;
    m_daten.Arbeitsraum.Etage = nullptr;
    SichernPruefen();
}

void KuehlSteuerung::stillWaehlen(ListViewCore &View, tmylistitem *Zeile)
{
    const bool klick = View.FocusClick;
    View.FocusClick = false;
    View.SelectItem(Zeile);
    View.FocusClick = klick;
}

bool KuehlSteuerung::HatRaeume() const
{
    return m_daten.Projekt.HatRaeume();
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
    return qMax(0, m_baum.ItemIndex());
}

bool KuehlSteuerung::ProjektLaden()
{
    return ProjektLadenAus(m_dateiname);
}

bool KuehlSteuerung::Starten()
{
    bool ersetzt = false;
    const bool gelesen = ladenAus(m_dateiname, ersetzt);
    // Also a missing or unreadable file: what the window shows now is the saved state.
    if (!ersetzt) {
        StandMerken();
    }
    return gelesen;
}

bool KuehlSteuerung::ProjektLadenAus(const QString &Datei)
{
    bool ersetzt = false;
    return ladenAus(Datei, ersetzt);
}

bool KuehlSteuerung::ladenAus(const QString &Datei, bool &Ersetzt)
{
    Ersetzt = false;
    if (Datei.isEmpty() || !QFileInfo(Datei).isFile()) {
        return false;
    }
    const Dateistempel stempel = stempelVon(Datei);
    TIniFile2 Ini(Datei);
    if (Ini.loadStatus() != IniLoadStatus::Loaded) {
        Log(QStringLiteral("ProjektLaden: nicht gelesen ") + Datei, 0);
        nichtGelesen(Datei);
        return false;
    }
    const qint64 Treenode = qMax<qint64>(0,
                                         Ini.ReadInt64(kAllgemein, QStringLiteral("Treenode"), 0));
    // The file is read into a project of its own, which replaces the running one only when it
    // was read whole: a read that stops part-way, by a throw or by a part that cannot be read
    // whole, leaves the running project as it was, never a mix of both nor a part of the file.
    tProjekt neu;
    QString grund;
    bool gelesen = false;
    try {
        gelesen = ProjektdateiLaden(Ini, neu, &grund);
    } catch (const std::exception &e) {
        grund = QString::fromLocal8Bit(e.what());
    }
    if (!gelesen) {
        Log(QStringLiteral("ProjektLaden: ") + Datei + QStringLiteral(": ") + grund, 0);
        Ini.Discard();
        // The project's own file (the start's) that could not be read is never written over.
        if (Datei == m_dateiname) {
            m_gesperrt = Datei;
            m_bekannt = Dateistempel();
        }
        nichtGelesen(Datei);
        return false;
    }
    // The editor's room and the rows belong to the floors that go now.
    arbeitsraumLoesen();
    m_baum.ClearItems();
    m_zeiten.ClearItems();
    m_daten.Projekt = std::move(neu);
    m_dateiname = Datei;
    BaumAufbauen(m_baum, m_daten.Projekt);
    ZeitenAufbauen(m_zeiten, m_daten.Projekt);
    SeitenAktualisieren();
    m_seiten->FensterZeigen(m_daten.Projekt);
    Ini.Discard();
    m_gesperrt.clear();
    m_bekannt = stempel;
    m_baum.ExpandAll();
    if (Treenode < m_baum.ItemCount()) {
        stillWaehlen(m_baum, m_baum.Items().GetItem(int(Treenode)));
    } else {
        stillWaehlen(m_baum, nullptr);
    }
    RaumsheetPruefen();
    BaumKlick();
    if (!m_daten.Bearbeitet) {
        editorLeeren();
    }
    StandMerken();
    Ersetzt = true;
    // The load's peak (the file's lines, the old project) stays resident in the heap's free
    // lists otherwise.
    FreienHeapZurueckgeben();
    return true;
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

bool KuehlSteuerung::ProjektSpeichern(StandNachSpeichern Stand)
{
    return speichern(Stand, Nachfrage::Fragen);
}

QList<OffeneAenderung *> KuehlSteuerung::offeneAenderungen() const
{
    QList<OffeneAenderung *> offen = m_seiten->Aenderungen();
    offen.append(m_editor->Aenderungen());
    offen.removeIf([](const OffeneAenderung *a) { return !a->Offen(); });
    // The room last and always: a surface taken before it makes it pending.
    offen.append(m_raumAenderung.get());
    return offen;
}

bool KuehlSteuerung::aenderungenKlaeren(const QList<OffeneAenderung *> &Liste, bool *Genommen)
{
    for (OffeneAenderung *a : Liste) {
        // Taking one may have settled another (the room's apply asks about the records it
        // reads).
        if (!a->Offen()) {
            continue;
        }
        const int antwort = ShowMessageCodes(AenderungFrage(a->Art(), a->Titel()),
                                             mk_Bestaetigen,
                                             kJaNeinAbbrechen);
        if (antwort == 1) {
            a->Verwerfen();
            continue;
        }
        // "a" and a closed box keep everything as it is.
        if (antwort != 0 || !a->Uebernehmen()) {
            return false;
        }
        if (Genommen) {
            *Genommen = true;
        }
    }
    return true;
}

bool KuehlSteuerung::AenderungKlaeren(OffeneAenderung &Aenderung)
{
    return aenderungenKlaeren({&Aenderung});
}

bool KuehlSteuerung::KatalogeKlaeren(
        const std::function<bool(Aenderungsart, const QString &)> &Liest, Nachfrage Frage)
{
    QList<OffeneAenderung *> offen = m_seiten->Aenderungen();
    offen.removeIf([&Liest](const OffeneAenderung *a) {
        return !a->Offen() || !Liest(a->Art(), a->Titel());
    });
    if (offen.isEmpty()) {
        return true;
    }
    return Frage == Nachfrage::Fragen && aenderungenKlaeren(offen);
}

bool KuehlSteuerung::RaumanzeigeKlaeren()
{
    const tRaum &a = m_daten.Arbeitsraum;
    const tProjekt &projekt = m_daten.Projekt;
    return KatalogeKlaeren([&a, &projekt](Aenderungsart Art, const QString &Titel) {
        return WaendeLesen(a.Waende, projekt, Art, Titel);
    });
}

bool KuehlSteuerung::katalogeVorRaumwechsel(const tRaum *Ziel)
{
    const tProjekt &projekt = m_daten.Projekt;
    // The room's comparison only when a pending catalogue edit is not read by Ziel already.
    std::optional<bool> editorOffen;
    return KatalogeKlaeren([&](Aenderungsart Art, const QString &Titel) {
        if (Ziel && WaendeLesen(Ziel->Waende, projekt, Art, Titel)) {
            return true;
        }
        if (!editorOffen) {
            editorOffen = RaumGeaendert();
        }
        return *editorOffen && WaendeLesen(m_daten.Arbeitsraum.Waende, projekt, Art, Titel);
    });
}

bool KuehlSteuerung::speichern(StandNachSpeichern Stand, Nachfrage Frage)
{
    m_speichernOk = true;
    m_speichernAbgebrochen = false;
    // "a", a closed box and a refused take keep the window open without saving.
    if (Frage == Nachfrage::Fragen && !aenderungenKlaeren(offeneAenderungen())) {
        m_speichernOk = false;
        m_speichernAbgebrochen = true;
        return false;
    }
    // A page field that refuses its number would be saved with the project's old value while
    // the field shows another: the save refuses with the field's message instead.
    const QString ablehnung = m_seiten->Ablehnung(m_daten.Projekt);
    if (!ablehnung.isEmpty()) {
        ShowInfo(ablehnung);
        m_seiten->AblehnungZeigen(&m_daten.Projekt);
        m_speichernOk = false;
        return false;
    }
    // The file is written anew; it is read only to learn that it can be, unless it is the one
    // read or written last, unchanged since.
    const bool bekannt = !m_bekannt.Pfad.isEmpty() && stempelVon(m_dateiname) == m_bekannt;
    TIniFile2 Ini(m_dateiname, bekannt ? IniOpen::Replace : IniOpen::Overwrite);
    if (m_dateiname.isEmpty() || m_gesperrt == m_dateiname
        || Ini.loadStatus() == IniLoadStatus::ReadFailed
        || Ini.loadStatus() == IniLoadStatus::UnpackFailed) {
        Ini.Discard();
        ShowInfo(PlatzhalterFuellen(QStringLiteral("Die Projektdatei \"%a\" konnte nicht gelesen "
                                                   "werden und wird nicht überschrieben."),
                                    {m_dateiname}));
        m_speichernOk = false;
        return false;
    }
    try {
        Ini.Clear();
        Ini.setPacked(true);
        m_seiten->SpeichereProjekt(m_daten.Projekt);
        ProjektdateiSpeichern(Ini, m_daten.Projekt, Treenode());
    } catch (...) {
        // A half-written project never replaces the file.
        Ini.Discard();
        m_speichernOk = false;
        throw;
    }
    const bool geschrieben = Ini.Close();
    if (geschrieben) {
        m_bekannt = stempelVon(m_dateiname);
        // The rooms' digests were kept from the lines just written: the rest is small.
        if (Stand == StandNachSpeichern::Merken) {
            StandMerken();
        } else {
            m_stand.clear();
        }
    } else {
        m_speichernOk = false;
    }
    // The save's lines, the file's text and the digest's lines stay resident in the heap's
    // free lists otherwise.
    FreienHeapZurueckgeben();
    return geschrieben;
}

KuehlSteuerung::Dateistempel KuehlSteuerung::stempelVon(const QString &Datei)
{
    const QFileInfo info(Datei);
    if (!info.isFile()) {
        return {};
    }
    return {info.absoluteFilePath(), info.size(), info.lastModified()};
}

QByteArray KuehlSteuerung::projektStand()
{
    // The project page's fields go into a copy of the project's head data and catalogues, so
    // that the question changes nothing. The U-value entries and the window types are left out
    // of the lines and count with their kept digests (Katalogstaende).
    Projektkopf kopf = m_daten.Projekt.Kopf();
    m_seiten->ProjektVonSeiten(kopf);
    const QList<tKwert> kwerte = std::exchange(kopf.KWerte, {});
    QByteArray stand = ProjektdateiStand(m_daten.Projekt, &kopf, FensterImStand::Ohne);
    stand += m_kwertstaende.Stand(kwerte);
    stand += m_fensterstaende.Stand(kopf.Fenster);
    return stand;
}

void KuehlSteuerung::StandMerken()
{
    m_stand = projektStand();
}

bool KuehlSteuerung::ProjektGeaendert()
{
    // A refused page field differs from what was saved, whatever the project holds.
    return m_stand.isEmpty() || !m_seiten->Ablehnung(m_daten.Projekt).isEmpty()
           || projektStand() != m_stand;
}

QString KuehlSteuerung::ProjektfelderNehmen()
{
    return m_seiten->Projektfelder(m_daten.Projekt);
}

void KuehlSteuerung::ProjektfeldZeigen()
{
    m_seiten->AblehnungZeigen(nullptr);
}

bool KuehlSteuerung::ErsetzenErlaubt()
{
    const QList<OffeneAenderung *> offen = offeneAenderungen();
    if (!ProjektGeaendert()) {
        // Each pending edit as at a save; one taken changes the project, which is saved then.
        bool genommen = false;
        return aenderungenKlaeren(offen, &genommen)
               && (!genommen || speichern(StandNachSpeichern::Merken, Nachfrage::Still));
    }
    const int antwort = ShowMessageCodes(kProjektFrage, mk_Bestaetigen, kJaNeinAbbrechen);
    if (antwort == 1) {
        for (OffeneAenderung *a : offen) {
            a->Verwerfen();
        }
        return true;
    }
    // "a" and a closed box keep the project; a refused take or a save that fails keeps it too.
    if (antwort != 0) {
        return false;
    }
    for (OffeneAenderung *a : offen) {
        if (a->Offen() && !a->Uebernehmen()) {
            return false;
        }
    }
    return speichern(StandNachSpeichern::Merken, Nachfrage::Still);
}

bool KuehlSteuerung::Laden(const QString &Datei)
{
    return ErsetzenErlaubt() && ProjektLadenAus(Datei);
}

void KuehlSteuerung::editorLeeren()
{
    m_daten.Arbeitsraum = tRaum();
    m_editor->RaumZuForm();
    SichernPruefen();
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
    const QString datei = progInfo().DatenPfad + name + QStringLiteral(".frg");
    if (QFileInfo::exists(datei)
        && ShowMessageCodes(PlatzhalterFuellen(QStringLiteral("Die Datei \"%a\" existiert "
                                                              "bereits. Überschreiben?"),
                                               {datei}),
                            mk_Bestaetigen,
                            QStringLiteral("j|n"))
                   != 0) {
        return;
    }
    if (!ErsetzenErlaubt()) {
        return;
    }
    m_dateiname = datei;
    m_gesperrt.clear();
    arbeitsraumLoesen();
    m_editor->ListenLeeren();
    m_baum.ClearItems();
    editorLeeren();
    // The window types and the time ranges (their rows too) stay.
    const QList<tFenster> fenster = m_daten.Projekt.Fenster;
    auto zeitraeume = std::move(m_daten.Projekt.Gebaeude.Zeitraeume);
    m_daten.Projekt = tProjekt();
    m_daten.Projekt.Fenster = fenster;
    m_daten.Projekt.Gebaeude.Zeitraeume = std::move(zeitraeume);
    m_daten.Projekt.BeDatum = DateTextShort(false, Now());
    SeitenAktualisieren();
    // The window types are shown anew, an entry opened on the page left.
    m_seiten->FensterZeigen(m_daten.Projekt);
    StandMerken();
    m_ansicht.ProjektsheetWaehlen();
    ShowInfo(QStringLiteral("Vervollständigen Sie zuerst die Gebäudedaten auf der Registerkarte "
                            "Projekt, bevor Sie einen Raum berechnen."));
}

void KuehlSteuerung::raumUebernehmen(Projektraum &Raum)
{
    tRaum &a = m_daten.Arbeitsraum;
    // From a fresh room: the results of the room edited before are not this room's.
    a = tRaum();
    raumKopieren(Raum.Lesen(), a);
    m_daten.Bearbeitet = &Raum;
}

tmylistitem *KuehlSteuerung::zeileVon(const Projektraum *Raum) const
{
    tmylistitem *zeile = m_baum.SelectedItem();
    return Raum && ProjektraumVon(zeile) == Raum ? zeile : ZeileVon(m_baum, Raum);
}

tmylistitem *KuehlSteuerung::ArbeitsraumZeile() const
{
    return zeileVon(m_daten.Bearbeitet);
}

QList<OffeneAenderung *> KuehlSteuerung::raumAenderungen() const
{
    QList<OffeneAenderung *> offen = m_editor->Aenderungen();
    offen.append(m_raumAenderung.get());
    return offen;
}

bool KuehlSteuerung::RaumKlaeren()
{
    return aenderungenKlaeren(raumAenderungen());
}

bool KuehlSteuerung::aenderungenAbfragen()
{
    const tRaum &a = m_daten.Arbeitsraum;
    if (!m_daten.Bearbeitet) {
        return true;
    }
    // The editor's own pending edits first (a surface typed and not taken): taken, they are
    // edits of the room.
    if (!aenderungenKlaeren(m_editor->Aenderungen())) {
        return false;
    }
    if (!RaumGeaendert()) {
        return true;
    }
    const int antwort = ShowMessageCodes(
            PlatzhalterFuellen(QStringLiteral(
                                       "Sie haben Änderungen im Raum %a vorgenommen. Raumdaten "
                                       "sichern?"),
                               {a.Titel}),
            mk_Bestaetigen,
            QStringLiteral("j|n"));
    // "n" drops the edits; the close box and Esc go back, as "a" does elsewhere.
    if (antwort == 1) {
        RaumVerwerfen();
        return true;
    }
    return antwort == 0 && Sichern();
}

void KuehlSteuerung::BaumKlick()
{
    RaumsheetPruefen();
    tmylistitem *zeile = m_baum.SelectedItem();
    if (Kopierquelle && Kopierquelle(zeile)) {
        return;
    }
    Projektraum *raum = ProjektraumVon(zeile);
    if (!raum) {
        return;
    }
    // The road asks before it acts, the records the room's results read first: "a", a closed
    // box or Esc keep the editor's room and the sheet, and the tree selects its row again.
    if (!katalogeVorRaumwechsel(&raum->Lesen()) || !aenderungenAbfragen()) {
        EditorraumWaehlen();
        return;
    }
    raumZeigen(*raum);
}

void KuehlSteuerung::raumZeigen(Projektraum &Raum)
{
    {
        // Shown from the project, the room is its record: "sichern" goes dark without a
        // comparison at each step of the fill (the questions still compare).
        QScopedValueRollback<bool> zeigt(m_zeigt, true);
        raumUebernehmen(Raum);
        m_editor->RaumZuForm();
        m_editor->WandpanelPruefen();
        m_editor->RaumErgebnisAnzeigen();
    }
    m_ansicht.SichernFreigeben(false);
    if (SkizzeAktualisieren) {
        SkizzeAktualisieren(0);
    }
}

void KuehlSteuerung::RaumVerwerfen()
{
    if (m_daten.Bearbeitet) {
        raumZeigen(*m_daten.Bearbeitet);
    }
}

void KuehlSteuerung::RaumZeigen(const tRaum *Raum)
{
    for (int i = 0; i < m_baum.ItemCount(); ++i) {
        tmylistitem *zeile = m_baum.Items().GetItem(i);
        if (Raum && RaumLesen(zeile) == Raum) {
            stillWaehlen(m_baum, zeile);
            BaumKlick();
            return;
        }
    }
}

bool KuehlSteuerung::Sichern()
{
    tRaum &a = m_daten.Arbeitsraum;
    Projektraum *ziel = m_daten.Bearbeitet;
    if (!ziel) {
        ShowInfo(QStringLiteral("Es wurde kein Raum ausgewählt."));
        return false;
    }
    if (!m_editor->Form2cool()) {
        return false;
    }
    raumKopieren(a, ziel->Aendern());
    if (tmylistitem *zeile = zeileVon(ziel)) {
        BaumZeileAnzeigen(zeile);
    }
    SichernPruefen();
    return true;
}

void KuehlSteuerung::NeueEtage()
{
    QString name;
    if (!InputDlgText(QStringLiteral("Neue Etage anlegen"), QStringLiteral("Etage"), name)) {
        return;
    }
    name = name.trimmed();
    if (name.isEmpty()) {
        return;
    }
    tmylistitem *zeile = EtagenzeileAnfuegen(m_baum, m_daten.Projekt.EtageAnfuegen(name));
    stillWaehlen(m_baum, zeile);
}

void KuehlSteuerung::NeuerRaum()
{
    tmylistitem *etage = EtagenZeile(m_baum.SelectedItem());
    if (!etage) {
        ShowInfo(QStringLiteral("Sie müssen zuerst eine Etage auswählen."));
        return;
    }
    QString name;
    bool keineKuehllast = false;
    const QString caption = QStringLiteral("Neuen Raum anlegen");
    const QString prompt = QStringLiteral("Raumbezeichnung:");
    const bool ok = EingabeMitHaken ? EingabeMitHaken(caption,
                                                      prompt,
                                                      QStringLiteral("keine Kühllast"),
                                                      name,
                                                      keineKuehllast)
                                    : InputDlgText(caption, prompt, name);
    name = name.trimmed();
    if (!ok || name.isEmpty()) {
        return;
    }
    // Judged on the project's titles, whatever the rows show.
    if (NameVorhanden(raumtitel(*EtageVon(etage)), name)) {
        ShowInfo(PlatzhalterFuellen(QStringLiteral("Der Raum \"%a\" existiert schon."), {name}));
        return;
    }
    // The edited room is settled first, so its edits never reach the new room.
    if (!katalogeVorRaumwechsel(nullptr) || !aenderungenAbfragen()) {
        return;
    }
    Projektraum &raum = m_daten.Projekt.RaumAnfuegen(*EtageVon(etage), name);
    raum.Aendern().Typ = keineKuehllast ? 1 : 3;
    tmylistitem *zeile = RaumzeileAnfuegen(m_baum, etage, raum);
    RaumsheetPruefen();
    stillWaehlen(m_baum, zeile);
    // As the click on its row shows it; the room edited before is settled already.
    raumZeigen(raum);
    m_ansicht.RaumdatenWaehlen();
}

void KuehlSteuerung::Umbenennen()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    const tRaum *gelesen = RaumLesen(zeile);
    const bool raum = gelesen != nullptr;
    tEtage *etage = EtageVon(zeile);
    if (!raum && !etage) {
        return;
    }
    // The names are the project's: the room's title among its floor's rooms, the floor's name
    // among the floors.
    const QString alt = raum ? gelesen->Titel : etage->Etage;
    QString name = alt;
    if (!InputDlgText(raum ? QStringLiteral("Raum umbenennen") : QStringLiteral("Etage umbenennen"),
                      QStringLiteral("Neuer Name:"),
                      name)) {
        return;
    }
    name = name.trimmed();
    if (name.isEmpty() || name == alt) {
        return;
    }
    const QStringList namen = !raum            ? etagennamen(m_daten.Projekt)
                              : gelesen->Etage ? raumtitel(*gelesen->Etage)
                                               : QStringList{alt};
    if (NameVorhanden(namen, name)) {
        ShowInfo(QStringLiteral("Der Name existiert schon."));
        return;
    }
    if (raum) {
        if (m_daten.Bearbeitet == ProjektraumVon(zeile)) {
            m_daten.Arbeitsraum.Titel = name;
        }
        RaumVon(zeile)->Titel = name;
    } else {
        etage->Etage = name;
    }
    zeile->SetCaption(name);
}

void KuehlSteuerung::Dublizieren()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    if (!zeile) {
        return;
    }
    const tRaum *raum = RaumLesen(zeile);
    if (!raum) {
        ShowInfo(QStringLiteral("Es wurde kein Raum ausgewählt"));
        return;
    }
    // The edited room is settled first: edits it keeps reach the copy, and the copy becomes
    // the editor's room as the row the tree selects. The records the copy's results read are
    // asked about before.
    if (!katalogeVorRaumwechsel(raum) || !aenderungenAbfragen()) {
        return;
    }
    const QSet<QString> &raeume = raumnamen();
    const auto vergeben = [&raeume](const QString &Gross) { return raeume.contains(Gross); };
    const QString titel = KopieName(vergeben, raum->Titel);
    tEtage *etage = EtageVon(zeile->Parent());
    Projektraum &neuerRaum = m_daten.Projekt.RaumAnfuegen(*etage, titel);
    tRaum &kopie = neuerRaum.Aendern();
    raumKopieren(*raum, kopie);
    kopie.Etage = etage;
    kopie.Titel = titel;
    tmylistitem *neu = RaumzeileAnfuegen(m_baum, zeile->Parent(), neuerRaum);
    // The copy's title joins the titles; no other room changed meanwhile.
    m_raumnamen.insert(ansiUpper(titel));
    m_raumnamenStand = m_daten.Projekt.RaumMarke();
    stillWaehlen(m_baum, neu);
    BaumKlick();
}

const QSet<QString> &KuehlSteuerung::raumnamen()
{
    const quint64 marke = m_daten.Projekt.RaumMarke();
    if (m_raumnamenStand != marke) {
        m_raumnamen.clear();
        for (const auto &e : m_daten.Projekt.Gebaeude.Etagen) {
            for (const auto &r : e->Raeume) {
                m_raumnamen.insert(ansiUpper(r->Lesen().Titel));
            }
        }
        m_raumnamenStand = marke;
    }
    return m_raumnamen;
}

void KuehlSteuerung::Loeschen()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    if (!zeile) {
        return;
    }
    if (RaumLesen(zeile)) {
        if (ShowMessageCodes(PlatzhalterFuellen(QStringLiteral("Wollen Sie den Raum \"%a\" "
                                                               "wirklich löschen?"),
                                                {zeile->GetCaption()}),
                             mk_Warnung,
                             QStringLiteral("j|a"))
            != 0) {
            return;
        }
    } else if (zeile->HasChildren()) {
        ShowInfo(QStringLiteral("Enthält noch Räume."));
        return;
    }
    Projektraum *raum = ProjektraumVon(zeile);
    tEtage *etage = EtageVon(zeile);
    const tRaum &a = m_daten.Arbeitsraum;
    const bool imEditor = raum && m_daten.Bearbeitet == raum;
    if (imEditor || (etage && a.Etage == etage)) {
        arbeitsraumLoesen();
    }
    // The row goes first: it refers to the record.
    m_baum.Items().Delete(zeile->Index(), false);
    if (raum) {
        m_daten.Projekt.RaumLoeschen(raum);
    } else {
        m_daten.Projekt.EtageLoeschen(etage);
    }
    RaumsheetPruefen();
    if (imEditor) {
        m_editor->RaumZuForm();
    }
}

void KuehlSteuerung::DatenKopieren()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    if (RaumLesen(zeile) && Kopierziel) {
        Kopierziel(zeile);
    }
}

bool KuehlSteuerung::RaumTeileKopieren(tmylistitem *Quelle,
                                       tmylistitem *Ziel,
                                       const KopierTeile &Teile)
{
    const tRaum *quelle = RaumLesen(Quelle);
    const tRaum *zielLesen = RaumLesen(Ziel);
    if (!quelle || !zielLesen || quelle == zielLesen) {
        return false;
    }
    // No value the editor would refuse is carried over: the source is named instead.
    // The project's window types and U-value entries are not carried over: only the room's
    // own values count.
    QList<RaumFehler> fehler = RaumPruefen(*quelle, m_daten.Projekt);
    fehler.removeIf([&Teile](const RaumFehler &f) {
        switch (f.Ort) {
        case RaumFehlerOrt::Wand:
            return !Teile.Wandaufbau;
        case RaumFehlerOrt::Fenstertyp:
        case RaumFehlerOrt::Kwert:
            return true;
        case RaumFehlerOrt::Last:
            return !(f.Liste == LastListe::Personen      ? Teile.Personen
                     : f.Liste == LastListe::Beleuchtung ? Teile.Beleuchtung
                     : f.Liste == LastListe::Stoffe      ? Teile.Stoffe
                     : f.Liste == LastListe::Maschinen   ? Teile.Maschinen
                                                         : Teile.Anlagen);
        case RaumFehlerOrt::Raum:
            break;
        }
        return !Teile.Sonstige;
    });
    if (!fehler.isEmpty()) {
        ShowInfo(QStringLiteral("Nicht kopiert. ") + RaumFehlerMeldung(*quelle, fehler));
        return false;
    }
    Projektraum *zielraum = ProjektraumVon(Ziel);
    const bool imEditor = m_daten.Bearbeitet == zielraum;
    // The editor shows the copy: the records its surfaces read are asked about first.
    if (imEditor
        && (!katalogeVorRaumwechsel(Teile.Wandaufbau ? quelle : zielLesen)
            || !aenderungenAbfragen())) {
        return false;
    }
    // "Sonstige Angaben" brings the header values; the target stays what and where it is.
    tRaum *ziel = &zielraum->Aendern();
    const QString titel = ziel->Titel;
    tEtage *etage = ziel->Etage;
    const int typ = ziel->Typ;
    quelle->KopiereTeileNach(*ziel,
                             Teile.Sonstige,
                             Teile.Wandaufbau,
                             Teile.Personen,
                             Teile.Beleuchtung,
                             Teile.Stoffe,
                             Teile.Maschinen,
                             Teile.Anlagen);
    ziel->Titel = titel;
    ziel->Etage = etage;
    ziel->Typ = typ;
    if (imEditor) {
        raumZeigen(*zielraum);
    }
    return true;
}

void KuehlSteuerung::EditorraumWaehlen()
{
    if (tmylistitem *zeile = ArbeitsraumZeile()) {
        stillWaehlen(m_baum, zeile);
    }
}

void KuehlSteuerung::KuehllastErgaenzen()
{
    const tRaum *raum = RaumLesen(m_baum.SelectedItem());
    if (!raum || raum->Typ != 1 || !KuehllastDialog || !m_editor->Form2cool()) {
        return;
    }
    tRaum &a = m_daten.Arbeitsraum;
    int bauart = a.Bauart;
    double solltemp = a.Solltemp;
    if (!KuehllastDialog(a.Titel, bauart, solltemp)) {
        return;
    }
    a.Typ |= 2;
    a.Bauart = bauart;
    a.SiBereich = 0;
    a.Moeblierung = 20;
    a.Regelung = RegelungKonstant;
    a.Solltemp = solltemp;
    for (tWand &w : a.Waende) {
        if (w.Typ != WandIR) {
            w.z = 0;
            w.tnr = QStringLiteral("19");
            w.Bauart = 0;
        }
    }
    m_editor->RaumZuForm();
    m_editor->RaumErgebnisAnzeigen();
    SichernPruefen();
    m_ansicht.KuehlsheetWaehlen();
}

void KuehlSteuerung::DrehenSpiegeln()
{
    bool drehen = true;
    int winkel = 0;
    if (!DrehenDialog || !m_editor->Form2cool() || !DrehenDialog(drehen, winkel)) {
        return;
    }
    tRaum &a = m_daten.Arbeitsraum;
    if (drehen) {
        a.Drehen(winkel);
    } else {
        a.Spiegeln(winkel);
    }
    m_editor->RaumZuForm();
    m_editor->RaumErgebnisAnzeigen();
    SichernPruefen();
}

BaumMenuZustand KuehlSteuerung::MenuZustand() const
{
    BaumMenuZustand z;
    if (KopierdialogOffen && KopierdialogOffen()) {
        z.NeueEtage = false;
        return z;
    }
    z.NeuerRaum = m_baum.ItemCount() > 0;
    const tmylistitem *zeile = m_baum.SelectedItem();
    if (zeile) {
        z.Loeschen = true;
        z.Umbenennen = true;
        if (const tRaum *raum = RaumLesen(zeile)) {
            z.Dublizieren = true;
            z.Kopieren = true;
            z.KuehllastErgaenzen = raum->Typ == 1;
        }
    }
    return z;
}

void KuehlSteuerung::BaumTaste(quint16 Key)
{
    if (Key == kVkDelete && !(KopierdialogOffen && KopierdialogOffen())) {
        Loeschen();
    }
}

void KuehlSteuerung::ZeitTaste(quint16 Key)
{
    tmylistitem *zeile = m_zeiten.SelectedItem();
    if (Key != kVkDelete || !zeile) {
        return;
    }
    if (ShowMessageCodes(QStringLiteral("Eintrag löschen?"), mk_Bestaetigen, QStringLiteral("j|a"))
        == 0) {
        const ZeitraumEintrag *zeitraum = ZeitraumVon(zeile);
        m_zeiten.Items().Delete(zeile->Index(), false);
        m_daten.Projekt.ZeitraumLoeschen(zeitraum);
    }
}

} // namespace frigano
