/*
 * Derives the state of the wall-surface panel from its inputs, and formats the wall rows and list
 * items around it. WandpanelTeile says which input groups a surface code opens. Wandzeilen ties
 * each number row to a record member, a panel input and the group that asks it. WandpanelPruefen
 * copies the stored surface, reads every asked number once, then walks the groups in a fixed
 * order. Along the way it writes accepted values into the copy, records the first missing input
 * and the first refusal, and decides whether insert and update are offered. WandpanelUnterscheidet
 * compares two input states over the same groups; the remaining functions build items, cells and
 * labels from the constant tables.
 */
#include "wandpanel.h"

#include "katalogpruefung.h"
#include "zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"

#include "controls/edit/logic/editrules.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/textcollector.h"

#include <QVarLengthArray>

namespace frigano {

// Shown when a surface is marked both as shaded by others and as touching the ground;
// WandpanelPruefen flags that case with Meldung and clears erde.
const QString kSchattenUndErde = QStringLiteral(
        "Fremdbeschattung und erdreichberührt ist doch gleichzeitig nicht möglich.");

namespace {

bool istTyp(int Typ)
{
    // Callers map a code outside 0..WandTypAnzahl-1 to -1, meaning no code.
    return Typ >= 0 && Typ < WandTypAnzahl;
}

// A number field read once through its binding, over the record's value: the value taken is
// the value checked. The binding's empty field (Leer, its value the binding's) makes the
// record incomplete; a refused one leaves the record's value and gives the first refusal,
// with which "einfügen" and "aktualisieren" refuse.
struct Feldwert
{
    double Wert = 0.0;
    bool Leer = false;
};
Feldwert feldLesen(const Zahlbindung &B, const QString &Text, double Wert, QString &Ablehnung)
{
    const Zahllesung l = ZahlUebernehmen(B, Text, Wert);
    // An empty field returns the binding's value from the reading, marked Leer; no refusal is
    // recorded for it.
    if (l.Leer) {
        return {l.Wert, true};
    }
    // Ablehnung is only filled while it is still empty, so a caller that shares it across fields
    // keeps the first message.
    if (!l.Meldung.isEmpty()) {
        if (Ablehnung.isEmpty()) {
            Ablehnung = l.Meldung;
        }
        return {Wert, false};
    }
    return {l.Wert, false};
}

// A whole number of °C, negative too (a cold store next door).
bool ganzeTemperatur(const QString &Text)
{
    // At most one leading minus is stripped; the rest must be non-empty and pass IsDigits, so "-"
    // alone is refused.
    const QString ziffern = Text.startsWith(u'-') ? Text.mid(1) : Text;
    return !ziffern.isEmpty() && IsDigits(ziffern);
}

QString zahlText(int Decimals, double Value)
{
    return myFloatToStr(Decimals, true, true, Value);
}

// The surface the rows' conditions read: the record with the panel's code and boxes.
tWand artVon(const WandpanelEingabe &E)
{
    // Row conditions then see -1 instead of an out-of-range code, and they read erde and FBS from
    // the panel's boxes rather than from the stored record.
    tWand art = E.Wand;
    art.Typ = istTyp(E.Typ) ? E.Typ : -1;
    art.erde = E.Erde;
    art.FBS = E.FBS;
    return art;
}

// Whether a number field's text Jetzt stands for another value than Vorher.
bool zahlUnterscheidet(const Zahlbindung &B, const QString &Jetzt, const QString &Vorher)
{
    // Identical texts are equal without parsing anything.
    if (Jetzt == Vorher) {
        return false;
    }
    const Zahllesung vorher = ZahlLesen(B, Vorher);
    const Zahllesung jetzt = ZahlLesen(B, Jetzt);
    // Once the texts differ, a refusal or an empty reading on either side counts as a change, even
    // when both sides read as empty.
    if (!vorher.Meldung.isEmpty() || !jetzt.Meldung.isEmpty() || vorher.Leer || jetzt.Leer) {
        return true;
    }
    return ZahlUnterscheidet(B, Jetzt, vorher.Wert);
}

} // namespace

const QString kNachbarSommerName = QStringLiteral("Nachbarraumtemperatur im Sommerfall");

WandTeile WandpanelTeile(int Typ, bool Kuehlung)
{
    WandTeile t;
    if (!istTyp(Typ)) {
        return t;
    }
    t.Masse = WandartMitMassen(Typ);
    t.Nachbar = WandartMitNachbar(Typ);
    // Only the outer-surface group, and the ground box of AF and DA, depend on Kuehlung.
    t.Aussenwand = Kuehlung && WandartAussenflaeche(Typ);
    t.Fugen = WandartMitFugen(Typ);
    t.Fenster = Typ == WandAF;
    t.Traeger = Typ == WandIR;
    t.Erde = Typ == WandAW || Typ == WandFB || (Kuehlung && (Typ == WandAF || Typ == WandDA));
    // These codes are measured by length rather than height, so only the height field's caption
    // changes.
    if (Typ == WandDA || Typ == WandFB || Typ == WandDE) {
        t.HoeheCaption = QStringLiteral("Länge");
    }
    return t;
}

bool Wandzeile::Gefragt(const tWand &W, bool Kuehlung) const
{
    // A row without Teil, such as the count, depends on its record condition alone.
    return (!Teil || WandpanelTeile(W.Typ, Kuehlung).*Teil) && Satzzeile::Gefragt(W);
}

std::span<const Wandzeile> Wandzeilen()
{
    using E = WandpanelEingabe;
    using T = WandTeile;
    const auto zeile = [](const Zahlbindung &B) { return SatzzeileMit<tWand>(B); };
    // Built once, on the first call. This order is the order in which WandpanelPruefen reads the
    // fields, and so it decides which refusal counts as the first one.
    static const Wandzeile zeilen[] = {
            {zeile(bindung::WandAnz), &E::Anz},
            {zeile(bindung::WandBreite), &E::Breite, &T::Masse},
            {zeile(bindung::WandHoehe), &E::Hoehe, &T::Masse},
            {zeile(bindung::WandTnrH), &E::TnrH, &T::Nachbar},
            {zeile(bindung::WandZ), &E::Z, &T::Aussenwand},
            {zeile(bindung::WandFugenA), &E::FugenA, &T::Fugen},
    };
    return zeilen;
}

QStringList WandklassenItems()
{
    // Item 0 is "-" and items 1.. are the class numbers, so an item's index equals its class.
    QStringList items{QStringLiteral("-")};
    for (int i = 1; i < WandklassenAnzahl; ++i) {
        items << myIntToStr(i);
    }
    return items;
}

NachbarSommer NachbarSommerLesen(const QString &Tnr)
{
    NachbarSommer n;
    n.Text = Tnr;
    // Everything from the first comma on is dropped before the check, so "20,5" is read, and
    // stored, as "20".
    if (const qsizetype komma = n.Text.indexOf(u','); komma >= 0) {
        n.Text.truncate(komma);
    }
    n.Leer = n.Text.trimmed().isEmpty();
    // A blank text and a plain "g" are accepted with no number to check, so both leave Meldung
    // empty.
    if (n.Leer || n.Text == QStringLiteral("g")) {
        return n;
    }
    // "g" with a signed shift in whole K ("g+1", "g-2", as a file stores it): the shift is
    // bounded as a temperature is.
    QString zahl = n.Text;
    if (n.Text.startsWith(u'g')) {
        // "g+1" reads as "1" and "g-2" as "-2". "g5" and "g-" are too short for a sign and leave
        // nothing; "g+-3" is emptied below. All of these count as Ungueltig.
        const QChar vorzeichen = n.Text.size() > 2 ? n.Text.at(1) : QChar();
        const QString ziffern = n.Text.mid(2);
        zahl = vorzeichen == u'-'   ? QStringLiteral("-") + ziffern
               : vorzeichen == u'+' ? ziffern
                                    : QString();
        if (ziffern.startsWith(u'-')) {
            zahl.clear();
        }
    }
    // The bounds are checked only for a whole number, so an invalid text carries no Meldung.
    n.Ungueltig = !ganzeTemperatur(zahl);
    if (!n.Ungueltig) {
        n.Meldung = NachbarSommerMeldung(zahl);
    }
    return n;
}

QString NachbarSommerAbgelehnt(const QString &Tnr)
{
    const NachbarSommer n = NachbarSommerLesen(Tnr);
    // The reasons are tested in this order: missing first, then invalid, then beyond the bounds.
    const QString grund = n.Leer        ? QStringLiteral("Zahl fehlt.")
                          : n.Ungueltig ? QStringLiteral("Zahl ist ungültig.")
                                        : n.Meldung;
    return grund.isEmpty() ? QString() : TranslateText(withCaption(grund, kNachbarSommerName));
}

QString NachbarSommerMeldung(const QString &Tnr)
{
    if (!ganzeTemperatur(Tnr)) {
        return QString();
    }
    bool ok = false;
    // toLongLong fails on digits beyond its range; the sign then decides whether the text is too
    // large or too small. A value that parses is compared with kNachbarMax directly.
    const qlonglong t = Tnr.toLongLong(&ok);
    if (!ok ? !Tnr.startsWith(u'-') : t > kNachbarMax) {
        return numberTooLargeMessage(kNachbarMax, 0);
    }
    // Reached with ok false only for a negative overflow, since a positive one returned above.
    if (!ok || t < kNachbarMin) {
        return numberTooSmallMessage(kNachbarMin, 0);
    }
    return QString();
}

WandpanelZustand WandpanelPruefen(const WandpanelEingabe &E, const tProjekt &Projekt)
{
    WandpanelZustand z;
    z.Wand = E.Wand;
    z.HRText = E.HR;
    z.TnrText = E.Tnr;
    // w is the working copy that every accepted input is written into; z.Wand is returned as the
    // panel's new surface.
    tWand &w = z.Wand;
    bool voll = true;
    // An empty or invalid field the surface waits for (Eingabe, its input); the first is named.
    const auto fehlt = [&voll, &z](const QString &Feld, QString WandpanelEingabe::*Eingabe) {
        voll = false;
        if (z.Wartet.isEmpty()) {
            z.Wartet = Feld;
            z.WartetAuf = Eingabe;
        }
    };
    // A refusal: its message, when it is the first, and its input.
    const auto ablehnen = [&z](const QString &Meldung, QString WandpanelEingabe::*Eingabe) {
        if (z.Ablehnung.isEmpty() && !Meldung.isEmpty()) {
            z.Ablehnung = Meldung;
            z.AbgelehntIn = Eingabe;
        }
    };

    // A text input that still shows what it showed for the surface: the surface's own text.
    const auto eingabeText = [&E](QString WandpanelEingabe::*Eingabe, const QString &Eigen) {
        // While the input still matches the snapshot Gezeigt, the stored text Eigen is kept, so a
        // stored value is not replaced by the field's rendering of it.
        return E.Gezeigt && E.*Eingabe == E.Gezeigt->*Eingabe ? Eigen : E.*Eingabe;
    };
    // Deleting depends only on HatZeilen and ZeileTyp, before the code or completeness is looked
    // at.
    z.Loeschen = E.HatZeilen && E.ZeileTyp >= 0;
    // Every number field the code shows, read once in the rows' order; the others stay.
    const tWand art = artVon(E);
    const std::span<const Wandzeile> zeilen = Wandzeilen();
    // Eight inline slots hold the six rows without a heap allocation.
    QVarLengthArray<Feldwert, 8> werte;
    for (const Wandzeile &r : zeilen) {
        const double gespeichert = r.Wert(E.Wand);
        QString ablehnung;
        // Every row gets a slot in the same order as zeilen, so gelesen can look it up by index. A
        // row that is not asked keeps the stored value and is never read, so its text cannot be
        // refused.
        werte.append(r.Gefragt(art, E.Kuehlung)
                             ? feldLesen(*r.Bindung, E.*r.Text, gespeichert, ablehnung)
                             : Feldwert{gespeichert, false});
        ablehnen(ablehnung, r.Text);
    }
    // The value read for the row of binding B.
    const auto gelesen = [&zeilen, &werte](const Zahlbindung &B) {
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].Bindung == &B) {
                // Rows are matched by the binding's address; a binding without a row gives a
                // Feldwert of 0 that is not Leer.
                return werte.at(qsizetype(i));
            }
        }
        return Feldwert{};
    };
    const Feldwert anz = gelesen(bindung::WandAnz);
    if (anz.Leer) {
        fehlt(bindung::WandAnz.Name, &WandpanelEingabe::Anz);
    }
    // The count is taken, rounded, even when the code is missing below.
    w.Anz = roundToInt(anz.Wert);

    const int t = istTyp(E.Typ) ? E.Typ : -1;
    if (t < 0) {
        // No code: nothing applies.
        z.HRAn = false;
        // Vollstaendig keeps its default here, and the count read above is already in z.Wand.
        z.Einfuegen = false;
        z.Aktualisieren = false;
        return z;
    }
    w.Typ = t;
    bool erde = E.Erde;
    const WandTeile teile = WandpanelTeile(t, E.Kuehlung);
    z.BreitePanel = teile.Masse;
    z.NRpanel = teile.Nachbar;
    z.AWpanel = teile.Aussenwand;
    z.fugenPanel = teile.Fugen;
    z.AFpanel = teile.Fenster;
    z.IRpanel = teile.Traeger;
    z.erdpanel = teile.Erde;
    z.HoeheCaption = teile.HoeheCaption;
    if (teile.Traeger) {
        // The girder's inputs are not stored; the code, count and orientation are.
        if (!E.HR.isEmpty() && E.HR != QStringLiteral("-")) {
            // Empty or "-" is simply not taken for a girder; it does not count as missing.
            w.HR = eingabeText(&WandpanelEingabe::HR, w.HR);
        }
        // Insert and update pass through from the input, and only an empty count can make a girder
        // incomplete.
        z.Einfuegen = E.Einfuegen;
        z.Aktualisieren = E.Aktualisieren;
        z.Vollstaendig = voll;
        return z;
    }
    z.ErdeAn = t == WandAW || t == WandAF;
    if (t == WandFB) {
        z.FBSSichtbar = true;
        z.FBSCaption = QStringLiteral("außenluftberührt");
    }
    if (teile.Fenster) {
        w.fenstertyp = E.Fenstertyp;
        // None, or one the catalogue lacks (from a file): the window waits for its type.
        if (!FenstertypVerweisPruefen(E.Fenstertyp, Projekt).isEmpty()) {
            z.FehlerTyp = true;
            fehlt(QStringLiteral("Fenstertyp"), &WandpanelEingabe::Fenstertyp);
        }
    }

    if (z.erdpanel) {
        // AF and DA reach this point only with Kuehlung, because only then does WandpanelTeile
        // open the ground group for them.
        z.ErdeAn = z.ErdeAn || t == WandFB || t == WandAW;
        z.FBSSichtbar = E.Kuehlung || t == WandFB;
        z.FBSAn = true;
        if (t != WandFB) {
            z.FBSCaption = QStringLiteral("Fremdbeschattung");
            z.FBSHint = QStringLiteral("Berücksichtigt dann nur den diffusen Anteil");
        }
        if ((t == WandAW || t == WandFB) && erde && E.FBS) {
            // For AW and FB the conflict is resolved here, so the later check on erde and FBS
            // raises Meldung only for AF and DA.
            erde = false;
            z.ErdeAus = true;
        }
    }

    z.TnrSichtbar = E.Kuehlung;
    if (z.NRpanel) {
        // Read from artVon, so the panel's current code and boxes decide, not the stored ones.
        z.NRpanelAn = WandNachbarOffen(art);
    }

    if (teile.Masse) {
        const Feldwert breite = gelesen(bindung::WandBreite);
        const Feldwert hoehe = gelesen(bindung::WandHoehe);
        w.Breite = breite.Wert;
        w.Hoehe = hoehe.Wert;
        if (breite.Leer) {
            fehlt(bindung::WandBreite.Name, &WandpanelEingabe::Breite);
        }
        if (hoehe.Leer) {
            fehlt(z.HoeheCaption, &WandpanelEingabe::Hoehe);
        }
        w.Ks = eingabeText(&WandpanelEingabe::Ks, w.Ks);
        // A negative k-value counts as a missing catalogue code; the bounds of the text are
        // checked only for a code that was found.
        w.kWert = Projekt.KWert(w.Ks);
        if (w.kWert < 0) {
            z.FehlerKs = true;
            fehlt(QStringLiteral("k-Wert"), &WandpanelEingabe::Ks);
        } else if (const QString m = KwertTextAbgelehnt(w.Ks); !m.isEmpty()) {
            // A number beyond the catalogue field's bounds or decimals.
            z.FehlerKs = true;
            ablehnen(m, &WandpanelEingabe::Ks);
        }
        w.Abzug = E.Minus;
    } else {
        // Without the size group, the second set of inputs and the window type are taken instead.
        w.Anstrom = E.Anstrom2;
        w.Abzug = E.Minus2;
        w.fenstertyp = E.Fenstertyp;
    }

    // The neighbour temperatures are asked while their fields are open: a floor on the ground
    // or against outdoor air has no neighbour room.
    if (z.NRpanel) {
        if (E.Kuehlung) {
            const NachbarSommer tnr = NachbarSommerLesen(E.Tnr);
            // The panel gets the text back only when reading shortened it, that is, when a comma
            // part was cut off.
            if (tnr.Text != E.Tnr) {
                z.TnrText = tnr.Text;
            }
            // Errors and refusals of this field count only while it is open; a closed field's text
            // is still stored below.
            z.FehlerTnr = z.NRpanelAn && tnr.Fehler();
            if (z.NRpanelAn && (tnr.Leer || tnr.Ungueltig)) {
                // No code and no number: the field shows its error, "einfügen" waits.
                fehlt(kNachbarSommerName, &WandpanelEingabe::Tnr);
            } else if (z.NRpanelAn && !tnr.Meldung.isEmpty()) {
                // Beyond the bounds: "einfügen" refuses with the message.
                z.MeldungTnr = tnr.Meldung;
                ablehnen(withCaption(z.MeldungTnr, kNachbarSommerName), &WandpanelEingabe::Tnr);
            }
            // The field still showing what it showed: the surface's own text.
            const bool gezeigt = E.Gezeigt && E.Tnr == E.Gezeigt->Tnr;
            // Otherwise the shortened text is stored, whether or not the field is open.
            w.tnr = gezeigt ? w.tnr : tnr.Text;
        }
        const Feldwert tnrh = gelesen(bindung::WandTnrH);
        // The read value is stored even while the field is closed; it only counts as missing while
        // the field is open.
        w.tnrh = tnrh.Wert;
        // Missing, not a temperature of -1 °C, while the field is open.
        if (tnrh.Leer && z.NRpanelAn) {
            fehlt(bindung::WandTnrH.Name, &WandpanelEingabe::TnrH);
        }
    }

    if (z.AWpanel) {
        // "-" stands for the room's class, as does a stored class below 1; a box without a
        // choice (a stored class beyond its items) keeps the surface's.
        if (E.Wandklasse == QStringLiteral("-")) {
            // A stored class below 1 is kept, anything else becomes -1: a stored 3 becomes -1, a
            // stored 0 stays 0.
            w.Bauart = E.Wand.Bauart < 1 ? E.Wand.Bauart : -1;
        } else if (!E.Wandklasse.trimmed().isEmpty()) {
            // Any other non-blank text is parsed as the class number.
            w.Bauart = int(myStrToInt64(E.Wandklasse));
        }
        const Feldwert zeit = gelesen(bindung::WandZ);
        w.z = roundToInt(zeit.Wert);
        const int liste = t == WandAW ? 1 : 2;
        // AW uses colour list 1 and the other outer surfaces use list 2. When the box holds the
        // other list, the panel is asked to load this one and select the stored colour if it is in
        // range, else none.
        if (E.AbsoListe != liste) {
            z.AbsoLaden = liste;
            const int anzahl = liste == 1 ? WandfarbenAnzahl : DachfarbenAnzahl;
            z.AbsoIndex = w.abso >= 0 && w.abso < anzahl ? w.abso : -1;
        } else if (E.Abso >= 0) {
            // Without a choice (a stored colour beyond the list) the surface keeps its own.
            w.abso = E.Abso;
        }
        // Either gap ends the check early: the joint, ground and orientation groups are not
        // evaluated, and only HRAn is decided. A missing time is named rather than the class.
        if (E.Wandklasse.trimmed().isEmpty() || zeit.Leer) {
            if (zeit.Leer) {
                fehlt(bindung::WandZ.Name, &WandpanelEingabe::Z);
            } else {
                fehlt(QStringLiteral("Bauartklasse"), &WandpanelEingabe::Wandklasse);
            }
            z.Vollstaendig = false;
            z.Einfuegen = false;
            z.Aktualisieren = false;
            z.HRAn = !HROhneWahl(t);
            return z;
        }
    }

    if (z.fugenPanel) {
        const Feldwert fugen = gelesen(bindung::WandFugenA);
        if (fugen.Leer) {
            fehlt(bindung::WandFugenA.Name, &WandpanelEingabe::FugenA);
        }
        w.FugenA = fugen.Wert;
        w.Anstrom = E.Anstrom;
    }

    if (z.erdpanel) {
        w.erde = erde;
        w.FBS = E.FBS;
        if (z.AWpanel) {
            // The colour box is open only for a surface not on the ground.
            z.FarbeAn = !erde;
        }
        if (erde && E.FBS) {
            z.Meldung = true;
            z.ErdeAus = true;
            w.erde = false;
        }
    }

    if (HROhneWahl(t)) {
        // The surface keeps the orientation it has ("H" of a roof from a file).
        z.HRAn = false;
        // The stored HR is left untouched; only the panel's text shows "-".
        z.HRText = QStringLiteral("-");
    } else if (E.HR.isEmpty() || E.HR == QStringLiteral("-")) {
        fehlt(QStringLiteral("Himmelsrichtung"), &WandpanelEingabe::HR);
        // The panel then shows an empty direction instead of "-".
        z.HRText.clear();
    } else {
        w.HR = eingabeText(&WandpanelEingabe::HR, w.HR);
    }

    z.Vollstaendig = voll;
    if (voll) {
        // Insert needs completeness only, because refusals travel separately in Ablehnung.
        z.Einfuegen = true;
        // With a selected row, the row's code must equal the panel's: row AW with panel AF gives
        // no update.
        z.Aktualisieren = E.ZeileTyp >= 0 ? E.ZeileTyp == t : E.Aktualisieren;
    }
    return z;
}

bool WandpanelUnterscheidet(const WandpanelEingabe &Jetzt, const WandpanelEingabe &Vorher)
{
    const int typ = istTyp(Jetzt.Typ) ? Jetzt.Typ : -1;
    // Codes out of range compare as -1, so two different invalid codes count as equal here.
    if (typ != (istTyp(Vorher.Typ) ? Vorher.Typ : -1)) {
        return true;
    }
    const tWand art = artVon(Jetzt);
    for (const Wandzeile &r : Wandzeilen()) {
        // Only rows asked for the current code are compared, at their bindings' decimals.
        if (r.Gefragt(art, Jetzt.Kuehlung)
            && zahlUnterscheidet(*r.Bindung, Jetzt.*r.Text, Vorher.*r.Text)) {
            return true;
        }
    }
    const WandTeile teile = WandpanelTeile(typ, Jetzt.Kuehlung);
    const auto anders = [&Jetzt, &Vorher](auto WandpanelEingabe::*Eingabe) {
        return Jetzt.*Eingabe != Vorher.*Eingabe;
    };
    using E = WandpanelEingabe;
    // The remaining inputs are compared exactly, and only for groups open for the current code. A
    // changed Ks under a code without the size group is no change; Tnr counts only with Kuehlung,
    // and HR only for codes with a choice.
    return (teile.Masse && (anders(&E::Ks) || anders(&E::Minus)))
           || (teile.Fenster
               && (anders(&E::Fenstertyp) || anders(&E::Minus2) || anders(&E::Anstrom2)))
           || (teile.Aussenwand
               && (anders(&E::Wandklasse) || anders(&E::Abso) || anders(&E::AbsoListe)))
           || (teile.Nachbar && Jetzt.Kuehlung && anders(&E::Tnr))
           || (teile.Fugen && anders(&E::Anstrom))
           || (teile.Erde && (anders(&E::Erde) || anders(&E::FBS)))
           || (typ >= 0 && !HROhneWahl(typ) && anders(&E::HR));
}

WandMasse TypVorgaben(int Typ, const tRaum &Raum)
{
    // Codes not handled below leave WandMasse's defaults.
    WandMasse m;
    switch (Typ) {
    case WandFB:
    case WandDE:
    case WandDA:
        m.Breite = Raum.RaumB;
        m.Hoehe = Raum.RaumL;
        break;
    case WandAW:
    case WandIW:
        m.Breite = Raum.RaumB;
        // A ceiling thickness not given (0 or -1) counts as none; without a clear height
        // there is no storey height.
        m.Hoehe = Raum.RaumH > 0.0 ? Raum.RaumH + qMax(0.0, Raum.RaumD) : -1.0;
        break;
    default:
        break;
    }
    return m;
}

QStringList HRItems(int Typ)
{
    if (!istTyp(Typ)) {
        return {};
    }
    switch (Typ) {
    case WandAW:
    case WandAT:
    case WandIW:
    case WandIT:
    case WandAF:
    case WandIR: {
        QStringList items;
        // Entries 1 to 8 of the direction table; entry 0 is never listed.
        for (int i = 1; i <= 8; ++i) {
            items << Himmelsrichtungen[size_t(i)];
        }
        if (Typ == WandAF) {
            items << Himmelsrichtungen[HimmelsrichtungH];
        }
        return items;
    }
    default:
        // Codes without a choice, and codes of this range not named above, list only "-".
        return {QStringLiteral("-")};
    }
}

bool HROhneWahl(int Typ)
{
    return Typ == WandFB || Typ == WandDE || Typ == WandDA;
}

bool HRUngelistet(int Typ, const QString &HR)
{
    // True for a stored direction missing from the code's list, such as the H entry on an outer
    // wall, since only windows list it. Empty and "-" never count.
    return !HROhneWahl(Typ) && !HR.isEmpty() && HR != QStringLiteral("-")
           && !HRItems(Typ).contains(HR);
}

QStringList TypboxItems()
{
    QStringList items;
    for (int i = 0; i < WandTypAnzahl; ++i) {
        // Each item is "code|name", and its index equals the type code.
        items << Wandkuerzel[size_t(i)] + u'|' + Wandnamen[size_t(i)];
    }
    return items;
}

QStringList FarbItems(int Liste)
{
    QStringList items;
    if (Liste == 1) {
        for (int i = 0; i < WandfarbenAnzahl; ++i) {
            // Each item is "name|epsilon|absorption" at one decimal. List 1 holds wall colours and
            // list 2 roof colours; any other list gives no items.
            items << Wandfarben[size_t(i)] + u'|' + zahlText(1, EpsilonWand[size_t(i)]) + u'|'
                             + zahlText(1, AbsorptionWand[size_t(i)]);
        }
    } else if (Liste == 2) {
        for (int i = 0; i < DachfarbenAnzahl; ++i) {
            items << Dachfarben[size_t(i)] + u'|' + zahlText(1, EpsilonDach[size_t(i)]) + u'|'
                             + zahlText(1, AbsorptionDach[size_t(i)]);
        }
    }
    return items;
}

QString FarbeText(int Typ)
{
    // Every code other than AW gets the roof table.
    const bool wand = Typ == WandAW;
    QString text = (wand ? QStringLiteral("Aussenwand") : QStringLiteral("Dach"))
                   + QStringLiteral("  VDI 2078 Abschnitt 6.3.1\n");
    const int anzahl = wand ? WandfarbenAnzahl : DachfarbenAnzahl;
    for (int i = 0; i < anzahl; ++i) {
        const double eps = wand ? EpsilonWand[size_t(i)] : EpsilonDach[size_t(i)];
        const double as = wand ? AbsorptionWand[size_t(i)] : AbsorptionDach[size_t(i)];
        const QString name = wand ? Wandfarben[size_t(i)] : Dachfarben[size_t(i)];
        text += QStringLiteral("(°(epsilon =") + zahlText(1, eps)
                + QStringLiteral(" a°(sub s°(-sub =") + zahlText(1, as) + QStringLiteral(")  ")
                + name + u' ';
        if (i == 0) {
            text += QStringLiteral(" (standard)");
        }
        text += u'\n';
    }
    return text;
}

QStringList FugenItems()
{
    // Each item is "value|text", with the value before the separator.
    return {QStringLiteral("1|Dreh- und Schiebetüren  - sehr dicht, mit umlaufendem dichtem "
                           "Anschlag"),
            QStringLiteral("2|       \"    - normal, mit Schwelle oder unterer Dichtleiste"),
            QStringLiteral("20|Pendeltüren - normal"),
            QStringLiteral("30|Karusselltüren - normal")};
}

QStringList TnrSommerZeilen()
{
    // Each item is "text|value", where the value is what the summer neighbour field takes,
    // including the "g" forms that NachbarSommerLesen reads.
    return {QStringLiteral("Nicht ausgebaute Dachräume, je nach Konstruktion und Durchlüftung|40"),
            QStringLiteral("\"|45"),
            QStringLiteral("\"|50"),
            QStringLiteral("Ausgebaute Dachräume|35"),
            QStringLiteral("Sonstige Nachbarräume (z.B. Flur)|30"),
            QStringLiteral("Kellerräume ohne Wärmequellen|20"),
            QStringLiteral("Erdreich|20"),
            QStringLiteral("Raum zwischen Schaufenster und Innenfenster je nach Sonnenschutz "
                           "35-45|45"),
            QStringLiteral("Gleich der Raumtemperatur|g"),
            QStringLiteral("Gleich der Raumtemperatur plus  1°C|g+1"),
            QStringLiteral("Gleich der Raumtemperatur minus 1°C|g-1")};
}

QStringList WandZellen(const tWand &Wand, bool Heizansicht, bool Unbeheizt)
{
    // Sixteen cells, always. Cells 9 and 11 stay empty unless the neighbour fields are open, and
    // cells 12 to 15 are filled only in the heating view.
    QStringList z(16);
    const int t = Wand.Typ;
    const bool typ = istTyp(t);
    z[0] = typ ? Wandkuerzel[size_t(t)] : QString();
    z[1] = Wand.HR;
    z[2] = IntToStrGrouped(true, Wand.Anz);
    // The stored sizes with the decimals they have, as the panel shows them.
    z[3] = zahlText(ShownDecimals(2, Wand.Breite), Wand.Breite);
    z[4] = zahlText(ShownDecimals(2, Wand.Hoehe), Wand.Hoehe);
    z[5] = zahlText(1, Wand.Breite * Wand.Hoehe);
    // Any non-zero Abzug shows as "-".
    z[6] = Wand.Abzug ? QStringLiteral("-") : QString();
    z[7] = zahlText(1, Wand.Flaeche);
    z[8] = Wand.Ks;
    z[10] = zahlText(0, Wand.Kuehllast);
    if (WandNachbarOffen(Wand)) {
        z[9] = Wand.tnr;
        z[11] = zahlText(0, Wand.tnrh);
    }
    if (Heizansicht) {
        // -1000: the calculation has no value for this surface.
        z[12] = Unbeheizt                  ? QStringLiteral("-")
                : Wand.Heizlast <= -1000.0 ? QString()
                                           : zahlText(0, Wand.Heizlast);
        // The joint cells are filled only for AF and AT.
        if (t == WandAF || t == WandAT) {
            z[13] = zahlText(2, Wand.FugenL);
            z[14] = zahlText(ShownDecimals(2, Wand.FugenA), Wand.FugenA);
            z[15] = Wand.Anstrom ? QStringLiteral("A") : QStringLiteral("N");
        }
    }
    return z;
}

QString WandName(int Zeile, int Typ)
{
    // Zeile is 0-based, so row 0 shows as "Wände Zeile 1".
    QString t = QStringLiteral("Wände Zeile ") + myIntToStr(Zeile + 1);
    if (istTyp(Typ)) {
        t += QStringLiteral(" (") + Wandkuerzel[size_t(Typ)] + u')';
    }
    return t;
}

int WandZeilenBild(int Typ)
{
    return istTyp(Typ) ? Wandbilder[size_t(Typ)] : -1;
}

} // namespace frigano
