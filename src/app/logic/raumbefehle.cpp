#include "raumbefehle.h"

#include "projektpruefung.h"
#include "raumpruefung.h"
#include "raumtexte.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/kuehllast.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "base/log.h"

namespace frigano {

namespace {

const QString kKuehlTitel = QStringLiteral("Kühllastberechnung");

bool hatKuehllast(const tRaum &Raum)
{
    return (Raum.Typ & 2) != 0;
}

void hinweis(RaumBericht &b, const QString &Text)
{
    if (b.Hinweis) {
        b.Hinweis(Text);
    } else {
        Log(Text, 0);
    }
}

// A choice of the project that no box lists (a hand-edited zone) is named; no table is read
// with it. (The commands that apply the editor have it checked there, with the project's
// numbers.)
bool wahlenGeprueft(RaumBericht &b)
{
    for (const Satzzeile<Projektkopf> &z : Projektzeilen()) {
        if (const QString m = z.Auswahl ? z.Abgelehnt(b.Projekt) : QString(); !m.isEmpty()) {
            if (b.ProjektAbgelehnt) {
                b.ProjektAbgelehnt(m);
            } else {
                hinweis(b, m);
            }
            return false;
        }
    }
    return true;
}

// A room the check refuses is named, not computed.
bool geprueft(RaumBericht &b)
{
    const QList<RaumFehler> fehler = RaumPruefen(b.Raum, b.Projekt);
    if (fehler.isEmpty()) {
        return true;
    }
    hinweis(b, RaumFehlerMeldung(b.Raum, fehler));
    return false;
}

// The room in the editor, applied and checked. A working room without a tree row (its room
// was deleted, or a load left a floor selected) may still hold old values: nothing is
// computed then.
bool anwenden(RaumBericht &b)
{
    if (!b.Bearbeitet) {
        Log(QStringLiteral("Raumbericht: kein Raum im Editor"), 0);
        return false;
    }
    return (!b.Anwenden || b.Anwenden()) && geprueft(b);
}

void leeren(RaumBericht &b)
{
    if (b.Leeren) {
        b.Leeren();
    } else {
        b.Druck.clear();
    }
}

void deckblatt(RaumBericht &b, const QString &Titel)
{
    if (b.Einstellungen.Deckblatt && b.Deckblatt) {
        b.Deckblatt(Titel);
    }
}

void eigenschaften(RaumBericht &b, bool edv)
{
    b.Raum.acalc(b.Projekt);
    b.Raum.DruckEigenschaften(b.Druck, b.Projekt, b.Tabellen, edv);
}

// After a calculation: false, with the information naming the room and the value, when a
// result left the range of the room's results; its report is not shown then.
bool berechenbar(RaumBericht &b)
{
    if (!b.Raum.Ueberlauf) {
        return true;
    }
    hinweis(b, NichtBerechenbarMeldung(b.Raum.Titel, *b.Raum.Ueberlauf));
    return false;
}

void diagramm(RaumBericht &b, bool edv, int Modus)
{
    if (b.Diagramm) {
        b.Diagramm(edv, Modus);
    }
}

} // namespace

QStringList EdvHinweise(const tRaum &Raum)
{
    bool fb = false;
    bool wand = false;
    bool decke = false;
    for (const tWand &w : Raum.Waende) {
        fb = fb || w.Typ == WandFB;
        wand = wand || w.Typ == WandIW || w.Typ == WandAW;
        decke = decke || w.Typ == WandDE || w.Typ == WandDA;
    }
    QStringList h;
    if (!fb) {
        h << QStringLiteral("Sie müssen den Fußboden beim EDV-Verfahren angeben, um die inneren "
                            "Speichermassen zu berücksichtigen.");
    }
    if (!wand) {
        h << QStringLiteral("Sie müssen die Innen- und Außenwände beim EDV-Verfahren angeben, "
                            "um die inneren Speichermassen zu berücksichtigen.");
    }
    if (!decke) {
        h << QStringLiteral("Sie müssen die Decke beim EDV-Verfahren angeben, um die inneren "
                            "Speichermassen zu berücksichtigen.");
    }
    return h;
}

bool EdvBericht(RaumBericht &b)
{
    if (!anwenden(b) || !hatKuehllast(b.Raum)) {
        return false;
    }
    Log(QStringLiteral("edvbtn.."), 0);
    const QStringList hinweise = EdvHinweise(b.Raum);
    for (const QString &h : hinweise) {
        hinweis(b, h);
    }
    Log(QStringLiteral("druck.clear"), 0);
    leeren(b);
    deckblatt(b, kKuehlTitel);
    if (b.Einstellungen.Eigenschaften) {
        Log(QStringLiteral("eigenschaften"), 0);
        eigenschaften(b, true);
        b.Druck.Seitenumbruch();
    }
    // A refused calculation shows its reasons, no charts of nothing.
    const bool moeglich = KuehllastFehler(b.Raum, b.Projekt, true).isEmpty();
    b.Raum.kuehllast(b.Druck, b.Projekt, b.Tabellen, true, false);
    if (!berechenbar(b)) {
        return false;
    }
    if (moeglich && b.Einstellungen.Diagramme) {
        Log(QStringLiteral("diagrammchk"), 0);
        b.Druck.Seitenumbruch();
        b.Raum.druckkopf(b.Druck, b.Projekt);
        diagramm(b, true, 10);
        b.Druck.Leerzeile();
        b.Druck.Leerzeile();
        b.Druck.Leerzeile();
        diagramm(b, true, 11);
    }
    return true;
}

bool KurzBericht(RaumBericht &b)
{
    if (!anwenden(b) || !hatKuehllast(b.Raum)) {
        return false;
    }
    leeren(b);
    deckblatt(b, kKuehlTitel);
    if (b.Einstellungen.Eigenschaften) {
        eigenschaften(b, false);
        b.Druck.Seitenumbruch();
    }
    const bool moeglich = KuehllastFehler(b.Raum, b.Projekt, false).isEmpty();
    b.Raum.kuehllast(b.Druck, b.Projekt, b.Tabellen, false, true);
    if (!berechenbar(b)) {
        return false;
    }
    if (moeglich && b.Einstellungen.Diagramme) {
        b.Druck.Seitenumbruch();
        b.Raum.druckkopf(b.Druck, b.Projekt);
        b.Druck.Leerzeile();
        diagramm(b, false, 0);
        b.Druck.Leerzeile();
        diagramm(b, false, 1);
        b.Druck.Seitenumbruch();
        b.Raum.druckkopf(b.Druck, b.Projekt);
        diagramm(b, false, 2);
        b.Druck.Leerzeile();
        diagramm(b, false, 3);
    }
    return true;
}

bool HeizBericht(RaumBericht &b)
{
    Log(QStringLiteral("heizbtnClick"), 0);
    if (!anwenden(b)) {
        return false;
    }
    leeren(b);
    deckblatt(b, QStringLiteral("Wärmebedarfsberechnung"));
    b.Raum.druckkopf(b.Druck, b.Projekt);
    b.Raum.heizlast(b.Druck, b.Projekt, true);
    return berechenbar(b);
}

bool RaumaufbauBericht(RaumBericht &b)
{
    // The room as the editor shows it, as for the other commands.
    if (!anwenden(b) || !wahlenGeprueft(b)) {
        return false;
    }
    leeren(b);
    eigenschaften(b, b.Projekt.WerteEDV);
    return true;
}

} // namespace frigano
