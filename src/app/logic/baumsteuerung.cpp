/*
 * Handles KuehlSteuerung's project tree: loading and saving each row through the tree's ini
 * callbacks, taking a clicked room into the working room m_daten.Arbeitsraum, and creating,
 * renaming, duplicating, deleting and part-copying floors and rooms. The working room is a copy
 * that the editor shows; its edits reach the tree's room only through Sichern, and
 * aenderungenAbfragen settles unsaved edits (m_raumGeaendert) before any step that replaces the
 * working room. Optional hooks such as Kopierquelle, EingabeMitHaken, KuehllastDialog or
 * DrehenDialog are called only when set, and without them the step is skipped or falls back to a
 * plain input box.
 */
#include "kuehlsteuerung.h"

#include "baumzeilen.h"
#include "eingaberegeln.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/uiservices.h"

#include "model/etage.h"
#include "model/konstanten.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

namespace frigano {

namespace {

// Compared with the Key of BaumTaste and ZeitTaste; no other key deletes anything.
constexpr quint16 kVkDelete = 46;

// The captions of Zeile's siblings, Zeile's own among them.
QStringList geschwisterNamen(const ListViewCore &Baum, const tmylistitem *Zeile)
{
    // Collects every row with the same Parent() as Zeile, at any level, by scanning all rows.
    QStringList namen;
    for (int i = 0; i < Baum.ItemCount(); ++i) {
        const tmylistitem *z = Baum.Items().GetItem(i);
        if (z->Parent() == Zeile->Parent()) {
            namen << z->GetCaption();
        }
    }
    return namen;
}

// The room with its memo, which tRaum::KopiereNach leaves out.
void raumKopieren(const tRaum &Quelle, tRaum &Ziel)
{
    Quelle.KopiereNach(Ziel);
    Ziel.memo = Quelle.memo;
}

} // namespace

// Runs as the tree's OnItemLoad for each row read from the ini. BaumObjektAnlegen must come first,
// so that EtageVon or RaumVon finds an object to fill.
void KuehlSteuerung::baumZeileLaden(TIniFile2 &Ini, const QString &Sektion, tmylistitem *Zeile)
{
    BaumObjektAnlegen(Zeile);
    if (tEtage *e = EtageVon(Zeile)) {
        e->Laden(Ini, Sektion);
    } else if (tRaum *r = RaumVon(Zeile)) {
        r->Laden(Ini, Sektion);
        // A room whose parent is not a floor row gets a null Etage.
        r->Etage = EtageVon(Zeile->Parent());
        r->Listeneintrag = Zeile;
    }
    BaumZeileAnzeigen(Zeile);
}

// Rows that are neither floors nor rooms write nothing to their section.
void KuehlSteuerung::baumZeileSpeichern(TIniFile2 &Ini, const QString &Sektion, tmylistitem *Zeile)
{
    if (const tEtage *e = EtageVon(Zeile)) {
        e->Speichern(Ini, Sektion);
    } else if (tRaum *r = RaumVon(Zeile)) {
        r->Speichern(Ini, Sektion);
    }
}

void KuehlSteuerung::tiefeZeilenEntfernen()
{
    // Walks backwards, so that deleting a row never shifts the indexes still to be visited.
    for (int i = m_baum.ItemCount() - 1; i >= 0; --i) {
        const tmylistitem *z = m_baum.Items().GetItem(i);
        if (z && z->Level() == 2) {
            Log(QStringLiteral("Projektbaum: Zeile ") + QString::number(i) + QStringLiteral(" (")
                        + z->Parent()->GetCaption()
                        + QStringLiteral(") unter einem Raum ausgelassen"),
                0);
            // Deeper rows go with their level-2 ancestor.
            m_baum.Items().Delete(i, false);
            // Delete can remove several rows at once. With 10 rows, deleting row 7 and its two
            // children leaves 7 rows, so i stays 7 and the next step checks row 6.
            i = qMin(i, m_baum.ItemCount());
        }
    }
}

// Zeile must be a room row, because RaumVon's result is dereferenced without a check.
void KuehlSteuerung::raumUebernehmen(tmylistitem *Zeile)
{
    tRaum &a = m_daten.Arbeitsraum;
    // From a fresh room: the results of the room edited before are not this room's.
    a = tRaum();
    raumKopieren(*RaumVon(Zeile), a);
    a.Listeneintrag = Zeile;
    // Title and floor come from the row and its parent, not from the copied record.
    a.Titel = Zeile->GetCaption();
    a.Etage = EtageVon(Zeile->Parent());
}

// Returns whether the caller may go on replacing or reloading the working room.
bool KuehlSteuerung::aenderungenAbfragen()
{
    const tRaum &a = m_daten.Arbeitsraum;
    if (!m_raumGeaendert || !a.Listeneintrag) {
        return true;
    }
    const int antwort = ShowMessageCodes(QStringLiteral("Sie haben Änderungen im Raum ") + a.Titel
                                                 + QStringLiteral(
                                                         " vorgenommen. Raumdaten sichern?"),
                                         mk_Bestaetigen,
                                         QStringLiteral("j|n"));
    // Answer 0 ("j") goes on only if Sichern succeeds. Any other answer, including a closed box,
    // goes on without saving.
    return antwort != 0 || Sichern();
}

void KuehlSteuerung::BaumKlick()
{
    RaumsheetPruefen();
    tmylistitem *zeile = m_baum.SelectedItem();
    // A set Kopierquelle that returns true takes the click for the copy dialog, and the editor
    // stays as it is.
    if (Kopierquelle && Kopierquelle(zeile)) {
        return;
    }
    // Clicking a floor, or refusing to go on, leaves the working room and the form untouched.
    if (!RaumVon(zeile) || !aenderungenAbfragen()) {
        return;
    }
    raumUebernehmen(zeile);
    m_editor->RaumZuForm();
    // The changed flag is cleared only after the form is filled from the newly taken room.
    SetRaumGeaendert(false);
    m_editor->WandpanelPruefen();
    m_editor->RaumErgebnisAnzeigen();
    if (SkizzeAktualisieren) {
        SkizzeAktualisieren(0);
    }
}

// Writes the working room back into the tree room of its row and refreshes that row.
bool KuehlSteuerung::Sichern()
{
    tRaum &a = m_daten.Arbeitsraum;
    tRaum *ziel = RaumVon(a.Listeneintrag);
    if (!ziel) {
        ShowInfo(QStringLiteral("Es wurde kein Raum ausgewählt."));
        return false;
    }
    // The form is read into the working room first, and if that fails nothing is copied.
    if (!m_editor->Form2cool()) {
        return false;
    }
    tmylistitem *zeile = a.Listeneintrag;
    raumKopieren(a, *ziel);
    // Set again after the copy, so the tree room keeps pointing at its own row whatever the copy
    // carries.
    ziel->Listeneintrag = zeile;
    BaumZeileAnzeigen(zeile);
    SetRaumGeaendert(false);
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
    tmylistitem *zeile = m_baum.AddItem(QString());
    BaumObjektAnlegen(zeile);
    EtageVon(zeile)->Etage = name;
    BaumZeileAnzeigen(zeile);
    // Selects the new floor without running BaumKlick, so the working room stays as it is.
    stillWaehlen(m_baum, zeile);
}

void KuehlSteuerung::NeuerRaum()
{
    // The selected floor, or the floor of the selected room.
    tmylistitem *etage = EtagenZeile(m_baum.SelectedItem());
    if (!etage) {
        ShowInfo(QStringLiteral("Sie müssen zuerst eine Etage auswählen."));
        return;
    }
    QString name;
    bool keineKuehllast = false;
    const QString caption = QStringLiteral("Neuen Raum anlegen");
    const QString prompt = QStringLiteral("Raumbezeichnung:");
    // Without EingabeMitHaken, keineKuehllast stays false and the room is created with both loads.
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
    QStringList raeume;
    for (tmylistitem *z = etage->FirstChild(); z; z = z->NextSibling()) {
        raeume << z->GetCaption();
    }
    // Duplicate names are checked only among the rooms of the same floor.
    if (NameVorhanden(raeume, name)) {
        ShowInfo(QStringLiteral("Der Raum \"%a\" existiert schon.|") + name);
        return;
    }
    // The edited room is settled first, so its edits never reach the new room.
    if (!aenderungenAbfragen()) {
        return;
    }
    // Edits declined in the prompt are dropped here, before the new room is taken over.
    SetRaumGeaendert(false);
    tmylistitem *zeile = m_baum.AddChildItem(etage, QString());
    BaumObjektAnlegen(zeile);
    tRaum *raum = RaumVon(zeile);
    raum->Titel = name;
    // Typ 1 is the heating-load bit alone (picture 87), and 3 sets both bits (picture 89).
    raum->Typ = keineKuehllast ? 1 : 3;
    BaumZeileAnzeigen(zeile);
    raumUebernehmen(zeile);
    RaumsheetPruefen();
    stillWaehlen(m_baum, zeile);
    // Since the changed flag is now false, BaumKlick goes on without asking and loads the new room
    // into the editor.
    BaumKlick();
    m_ansicht.RaumdatenWaehlen();
}

void KuehlSteuerung::Umbenennen()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    tRaum *raum = RaumVon(zeile);
    tEtage *etage = EtageVon(zeile);
    if (!raum && !etage) {
        return;
    }
    const QString alt = zeile->GetCaption();
    QString name = alt;
    if (!InputDlgText(raum ? QStringLiteral("Raum umbenennen") : QStringLiteral("Etage umbenennen"),
                      QStringLiteral("Neuer Name:"),
                      name)) {
        return;
    }
    name = name.trimmed();
    // An empty name or an unchanged name is ignored.
    if (name.isEmpty() || name == alt) {
        return;
    }
    if (NameVorhanden(geschwisterNamen(m_baum, zeile), name)) {
        ShowInfo(QStringLiteral("Der Name existiert schon."));
        return;
    }
    if (raum) {
        // The working room is renamed too, because Sichern copies it back and would otherwise
        // restore the old title.
        if (m_daten.Arbeitsraum.Listeneintrag == zeile) {
            m_daten.Arbeitsraum.Titel = name;
        }
        raum->Titel = name;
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
    const tRaum *raum = RaumVon(zeile);
    if (!raum) {
        ShowInfo(QStringLiteral("Es wurde kein Raum ausgewählt"));
        return;
    }
    // The copy is appended as the last room of the same floor. It is selected without a click, so
    // the editor keeps its room.
    tmylistitem *neu = m_baum.AddChildItem(zeile->Parent(), QString());
    BaumObjektAnlegen(neu);
    tRaum *kopie = RaumVon(neu);
    raumKopieren(*raum, *kopie);
    // The copy gets its own row, floor and title, not the source's.
    kopie->Listeneintrag = neu;
    kopie->Etage = EtageVon(neu->Parent());
    kopie->Titel = QStringLiteral("Kopie ") + zeile->GetCaption();
    BaumZeileAnzeigen(neu);
    stillWaehlen(m_baum, neu);
}

void KuehlSteuerung::Loeschen()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    if (!zeile) {
        return;
    }
    // A room is deleted only after the answer "j" (0). A floor is deleted only when it has no
    // rooms.
    if (RaumVon(zeile)) {
        if (ShowMessageCodes(QStringLiteral("Wollen Sie den Raum \"%a\" wirklich löschen?|")
                                     + zeile->GetCaption(),
                             mk_Warnung,
                             QStringLiteral("j|a"))
            != 0) {
            return;
        }
    } else if (zeile->HasChildren()) {
        ShowInfo(QStringLiteral("Enthält noch Räume."));
        return;
    }
    // Read before Delete, because the tree's OnItemDelete clears Listeneintrag when the working
    // room's row goes.
    const bool imEditor = m_daten.Arbeitsraum.Listeneintrag == zeile;
    m_baum.Items().Delete(zeile->Index(), false);
    RaumsheetPruefen();
    if (imEditor) {
        // Refills the form from the working room, which is now detached.
        m_editor->RaumZuForm();
    }
}

void KuehlSteuerung::DatenKopieren()
{
    tmylistitem *zeile = m_baum.SelectedItem();
    if (RaumVon(zeile) && Kopierziel) {
        Kopierziel(zeile);
    }
}

// ZielGewaehlt marks a click on the target row itself. Only a different row at level 1 becomes the
// source. Ok needs a source and at least one selected part.
KopierQuelle KopierquellePruefen(const tmylistitem *Ziel,
                                 tmylistitem *Quelle,
                                 const KopierTeile &Teile)
{
    KopierQuelle k;
    k.ZielGewaehlt = Quelle != nullptr && Quelle == Ziel;
    if (!k.ZielGewaehlt && Quelle != nullptr && Quelle->Level() == 1) {
        k.Quelle = Quelle;
    }
    k.Text = QStringLiteral("Quelle: ")
             + (k.Quelle ? k.Quelle->GetTextLines() : QStringLiteral("-"));
    k.Ok = k.Quelle != nullptr && Teile.Irgendeins();
    return k;
}

bool KuehlSteuerung::RaumTeileKopieren(tmylistitem *Quelle,
                                       tmylistitem *Ziel,
                                       const KopierTeile &Teile)
{
    const tRaum *quelle = RaumVon(Quelle);
    tRaum *ziel = RaumVon(Ziel);
    // Copying a room onto itself is refused.
    if (!quelle || !ziel || quelle == ziel) {
        return false;
    }
    const bool imEditor = m_daten.Arbeitsraum.Listeneintrag == Ziel;
    // Pending edits of the target are settled first, because the editor is reloaded from the
    // changed target.
    if (imEditor && !aenderungenAbfragen()) {
        return false;
    }
    // "Sonstige Angaben" brings the header values; the target stays what and where it is.
    const QString titel = ziel->Titel;
    tEtage *etage = ziel->Etage;
    tmylistitem *eintrag = ziel->Listeneintrag;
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
    ziel->Listeneintrag = eintrag;
    ziel->Typ = typ;
    if (imEditor) {
        // The editor is refilled from the updated tree room and starts unchanged.
        raumUebernehmen(Ziel);
        m_editor->RaumZuForm();
        SetRaumGeaendert(false);
        m_editor->WandpanelPruefen();
        m_editor->RaumErgebnisAnzeigen();
    }
    return true;
}

void KuehlSteuerung::KuehllastErgaenzen()
{
    const tRaum *raum = RaumVon(m_baum.SelectedItem());
    // Only a room with heating load alone (Typ 1) can get a cooling load. Form2cool first puts the
    // form's edits into the working room.
    if (!raum || raum->Typ != 1 || !KuehllastDialog || !m_editor->Form2cool()) {
        return;
    }
    tRaum &a = m_daten.Arbeitsraum;
    int bauart = a.Bauart;
    double solltemp = a.Solltemp;
    if (!KuehllastDialog(a.Titel, bauart, solltemp)) {
        return;
    }
    // Adds the cooling bit, so Typ goes from 1 to 3.
    a.Typ |= 2;
    a.Bauart = bauart;
    a.SiBereich = 0;
    a.Moeblierung = 20;
    a.Regelung = RegelungKonstant;
    a.Solltemp = solltemp;
    for (tWand &w : a.Waende) {
        // Every wall except those of type WandIR gets these values.
        if (w.Typ != WandIR) {
            w.z = 0;
            w.tnr = QStringLiteral("19");
            w.Bauart = 0;
        }
    }
    m_editor->RaumZuForm();
    // The change stays in the working room and is marked unsaved until Sichern.
    SetRaumGeaendert(true);
    m_editor->RaumErgebnisAnzeigen();
    m_ansicht.KuehlsheetWaehlen();
}

void KuehlSteuerung::DrehenSpiegeln()
{
    bool drehen = true;
    int winkel = 0;
    // If the dialog is missing, the form is unreadable or the dialog is cancelled, nothing
    // changes.
    if (!DrehenDialog || !m_editor->Form2cool() || !DrehenDialog(drehen, winkel)) {
        return;
    }
    tRaum &a = m_daten.Arbeitsraum;
    if (drehen) {
        // Acts only on the working room, which is then marked unsaved.
        a.Drehen(winkel);
    } else {
        a.Spiegeln(winkel);
    }
    m_editor->RaumZuForm();
    SetRaumGeaendert(true);
    m_editor->RaumErgebnisAnzeigen();
}

BaumMenuZustand KuehlSteuerung::MenuZustand() const
{
    BaumMenuZustand z;
    // While the copy dialog is open, only NeueEtage is switched off, and the other entries keep
    // their defaults.
    if (KopierdialogOffen && KopierdialogOffen()) {
        z.NeueEtage = false;
        return z;
    }
    // A new room needs at least one row, from which a floor can then be selected.
    z.NeuerRaum = m_baum.ItemCount() > 0;
    const tmylistitem *zeile = m_baum.SelectedItem();
    if (zeile) {
        z.Loeschen = true;
        z.Umbenennen = true;
        if (const tRaum *raum = RaumVon(zeile)) {
            z.Dublizieren = true;
            z.Kopieren = true;
            z.KuehllastErgaenzen = raum->Typ == 1;
        }
    }
    return z;
}

void KuehlSteuerung::BaumTaste(quint16 Key)
{
    // Delete is ignored while the copy dialog is open.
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
    // Deletes only on answer 0; the time list's OnItemDelete then frees the row's entry.
    if (ShowMessageCodes(QStringLiteral("Eintrag löschen?"), mk_Bestaetigen, QStringLiteral("j|a"))
        == 0) {
        m_zeiten.Items().Delete(zeile->Index(), false);
    }
}

} // namespace frigano
