#include "wandpanel.h"

#include "zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"

#include "controls/edit/logic/editrules.h"

#include "base/numeric.h"
#include "base/numformat.h"

namespace frigano {

const QString kSchattenUndErde = QStringLiteral(
        "Fremdbeschattung und erdreichberührt ist doch gleichzeitig nicht möglich.");

namespace {

bool istTyp(int Typ)
{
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
    if (l.Leer) {
        return {l.Wert, true};
    }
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
    const QString ziffern = Text.startsWith(u'-') ? Text.mid(1) : Text;
    return !ziffern.isEmpty() && IsDigits(ziffern);
}

QString zahlText(int Decimals, double Value)
{
    return myFloatToStr(Decimals, true, true, Value);
}

} // namespace

QString NachbarSommerMeldung(const QString &Tnr)
{
    if (!ganzeTemperatur(Tnr)) {
        return QString();
    }
    bool ok = false;
    const qlonglong t = Tnr.toLongLong(&ok);
    if (!ok ? !Tnr.startsWith(u'-') : t > kNachbarMax) {
        return numberTooLargeMessage(kNachbarMax, 0);
    }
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
    tWand &w = z.Wand;
    bool voll = true;

    z.Loeschen = E.HatZeilen && E.ZeileTyp >= 0;
    const Feldwert anz = feldLesen(bindung::WandAnz, E.Anz, w.Anz, z.Ablehnung);
    if (anz.Leer) {
        voll = false;
    }
    w.Anz = roundToInt(anz.Wert);

    const int t = istTyp(E.Typ) ? E.Typ : -1;
    if (t < 0) {
        // No code: nothing applies.
        z.HRAn = false;
        z.Einfuegen = false;
        z.Aktualisieren = false;
        return z;
    }
    w.Typ = t;
    bool erde = E.Erde;
    z.AFpanel = t == WandAF;
    switch (t) {
    case WandAW:
        z.BreitePanel = true;
        z.AWpanel = E.Kuehlung;
        z.ErdeAn = true;
        break;
    case WandIW:
    case WandIT:
        z.BreitePanel = true;
        z.NRpanel = true;
        break;
    case WandAT:
        z.BreitePanel = true;
        z.fugenPanel = true;
        break;
    case WandAF:
        w.fenstertyp = E.Fenstertyp;
        if (E.Fenstertyp.isEmpty() || E.Fenstertyp == QStringLiteral("-")) {
            z.FehlerTyp = true;
            voll = false;
        }
        z.ErdeAn = true;
        break;
    case WandDA:
        z.BreitePanel = true;
        z.HoeheCaption = QStringLiteral("Länge");
        z.AWpanel = E.Kuehlung;
        break;
    case WandFB:
        z.BreitePanel = true;
        z.NRpanel = true;
        z.HoeheCaption = QStringLiteral("Länge");
        z.FBSSichtbar = true;
        z.FBSCaption = QStringLiteral("außenluftberührt");
        break;
    case WandDE:
        z.BreitePanel = true;
        z.NRpanel = true;
        z.HoeheCaption = QStringLiteral("Länge");
        break;
    case WandIR:
    default:
        // The girder's inputs are not stored; the code, count and orientation are.
        z.IRpanel = true;
        if (!E.HR.isEmpty() && E.HR != QStringLiteral("-")) {
            w.HR = E.HR;
        }
        z.Einfuegen = E.Einfuegen;
        z.Aktualisieren = E.Aktualisieren;
        z.Vollstaendig = voll;
        return z;
    }

    z.erdpanel = E.Kuehlung ? (t == WandFB || t == WandAW || t == WandAF || t == WandDA)
                            : (t == WandAW || t == WandFB);
    if (z.erdpanel) {
        z.ErdeAn = z.ErdeAn || t == WandFB || t == WandAW;
        z.FBSSichtbar = E.Kuehlung || t == WandFB;
        z.FBSAn = true;
        if (t != WandFB) {
            z.FBSCaption = QStringLiteral("Fremdbeschattung");
            z.FBSHint = QStringLiteral("Berücksichtigt dann nur den diffusen Anteil");
        }
        if ((t == WandAW || t == WandFB) && erde && E.FBS) {
            erde = false;
            z.ErdeAus = true;
        }
    }

    z.TnrSichtbar = E.Kuehlung;
    if (z.NRpanel) {
        z.NRpanelAn = !(erde && z.erdpanel) && !(t == WandFB && E.FBS);
    }

    if (t != WandAF) {
        const Feldwert breite = feldLesen(bindung::WandBreite, E.Breite, w.Breite, z.Ablehnung);
        const Feldwert hoehe = feldLesen(bindung::WandHoehe, E.Hoehe, w.Hoehe, z.Ablehnung);
        w.Breite = breite.Wert;
        w.Hoehe = hoehe.Wert;
        if (breite.Leer || hoehe.Leer) {
            voll = false;
        }
        w.Ks = E.Ks;
        w.kWert = Projekt.KWert(E.Ks);
        if (w.kWert < 0) {
            z.FehlerKs = true;
            voll = false;
        }
        w.Abzug = E.Minus;
    } else {
        w.Anstrom = E.Anstrom2;
        w.Abzug = E.Minus2;
        w.fenstertyp = E.Fenstertyp;
    }

    if (E.Kuehlung && z.NRpanel && E.Tnr.trimmed().isEmpty()) {
        voll = false;
    }

    if (z.NRpanel) {
        if (E.Kuehlung) {
            QString tnr = E.Tnr;
            const int komma = tnr.indexOf(u',');
            if (komma >= 0) {
                tnr.truncate(komma);
                z.TnrText = tnr;
            }
            const bool gleich = tnr == QStringLiteral("g") || tnr == QStringLiteral("g-1")
                                || tnr == QStringLiteral("g+1");
            z.MeldungTnr = gleich ? QString() : NachbarSommerMeldung(tnr);
            if (!tnr.isEmpty() && !gleich && !ganzeTemperatur(tnr)) {
                z.FehlerTnr = true;
                voll = false;
            } else if (!z.MeldungTnr.isEmpty()) {
                // Beyond the bounds: "einfügen" refuses with the message.
                z.FehlerTnr = true;
                if (z.Ablehnung.isEmpty()) {
                    z.Ablehnung = withCaption(z.MeldungTnr,
                                              QStringLiteral(
                                                      "Nachbarraumtemperatur im Sommerfall"));
                }
            }
            w.tnr = tnr;
        } else {
            w.tnr = QStringLiteral("20");
        }
        const Feldwert tnrh = feldLesen(bindung::WandTnrH, E.TnrH, w.tnrh, z.Ablehnung);
        w.tnrh = tnrh.Wert;
        // Missing, not a temperature of -1 °C: also without cooling while the field is open.
        if (tnrh.Leer && (E.Kuehlung || z.NRpanelAn)) {
            voll = false;
        }
    } else {
        w.tnr = QStringLiteral("30");
        w.tnrh = 20.0;
    }

    w.Bauart = -1;
    if (z.AWpanel) {
        w.Bauart = E.Wandklasse == QStringLiteral("-") ? -1 : int(myStrToInt64(E.Wandklasse));
        const Feldwert zeit = feldLesen(bindung::WandZ, E.Z, w.z, z.Ablehnung);
        w.z = roundToInt(zeit.Wert);
        const int liste = t == WandAW ? 1 : 2;
        if (E.AbsoListe != liste) {
            z.AbsoLaden = liste;
            const int anzahl = liste == 1 ? WandfarbenAnzahl : DachfarbenAnzahl;
            z.AbsoIndex = w.abso >= 0 && w.abso < anzahl ? w.abso : -1;
        } else {
            w.abso = E.Abso;
        }
        if (E.Wandklasse.trimmed().isEmpty() || zeit.Leer) {
            z.Vollstaendig = false;
            z.Einfuegen = false;
            z.Aktualisieren = false;
            z.HRAn = !HROhneWahl(t);
            return z;
        }
    }

    if (z.fugenPanel) {
        const Feldwert fugen = feldLesen(bindung::WandFugenA, E.FugenA, w.FugenA, z.Ablehnung);
        if (fugen.Leer) {
            voll = false;
        }
        w.FugenA = fugen.Wert;
        w.Anstrom = E.Anstrom;
    }

    if (z.erdpanel) {
        w.erde = erde;
        w.FBS = E.FBS;
        if (z.AWpanel) {
            z.FarbeAn = !erde;
        }
        if (erde && E.FBS) {
            z.Meldung = true;
            z.ErdeAus = true;
            w.erde = false;
        }
    }

    if (HROhneWahl(t)) {
        z.HRAn = false;
        // A row of this code keeps the orientation it has ("H" of a roof from a file).
        const bool zeile = E.ZeileTyp == t && !E.ZeileHR.isEmpty();
        w.HR = zeile ? E.ZeileHR : QStringLiteral("-");
        z.HRText = QStringLiteral("-");
    } else if (E.HR.isEmpty() || E.HR == QStringLiteral("-")) {
        voll = false;
        z.HRText.clear();
    } else {
        w.HR = E.HR;
    }

    z.Vollstaendig = voll;
    if (voll) {
        z.Einfuegen = true;
        z.Aktualisieren = E.ZeileTyp >= 0 ? E.ZeileTyp == t : E.Aktualisieren;
    }
    return z;
}

WandMasse TypVorgaben(int Typ, const tRaum &Raum)
{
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
        for (int i = 1; i <= 8; ++i) {
            items << Himmelsrichtungen[size_t(i)];
        }
        if (Typ == WandAF) {
            items << Himmelsrichtungen[HimmelsrichtungH];
        }
        return items;
    }
    default:
        return {QStringLiteral("-")};
    }
}

bool HROhneWahl(int Typ)
{
    return Typ == WandFB || Typ == WandDE || Typ == WandDA;
}

QStringList TypboxItems()
{
    QStringList items;
    for (int i = 0; i < WandTypAnzahl; ++i) {
        items << Wandkuerzel[size_t(i)] + u'|' + Wandnamen[size_t(i)];
    }
    return items;
}

QStringList FarbItems(int Liste)
{
    QStringList items;
    if (Liste == 1) {
        for (int i = 0; i < WandfarbenAnzahl; ++i) {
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
    return {QStringLiteral("1|Dreh- und Schiebetüren  - sehr dicht, mit umlaufendem dichtem "
                           "Anschlag"),
            QStringLiteral("2|       \"    - normal, mit Schwelle oder unterer Dichtleiste"),
            QStringLiteral("20|Pendeltüren - normal"),
            QStringLiteral("30|Karusselltüren - normal")};
}

QStringList TnrSommerZeilen()
{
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
    QStringList z(16);
    const int t = Wand.Typ;
    const bool typ = istTyp(t);
    z[0] = typ ? Wandkuerzel[size_t(t)] : QString();
    z[1] = Wand.HR;
    z[2] = IntToStrGrouped(true, Wand.Anz);
    z[3] = zahlText(2, Wand.Breite);
    z[4] = zahlText(2, Wand.Hoehe);
    z[5] = zahlText(1, Wand.Breite * Wand.Hoehe);
    z[6] = Wand.Abzug ? QStringLiteral("-") : QString();
    z[7] = zahlText(1, Wand.Flaeche);
    z[8] = Wand.Ks;
    z[10] = zahlText(0, Wand.Kuehllast);
    const bool nachbar = t == WandIW || t == WandIT || t == WandDE
                         || (t == WandFB && !Wand.erde && !Wand.FBS);
    if (nachbar) {
        z[9] = Wand.tnr;
        z[11] = zahlText(0, Wand.tnrh);
    }
    if (Heizansicht) {
        // -1000: the calculation has no value for this surface.
        z[12] = Unbeheizt                  ? QStringLiteral("-")
                : Wand.Heizlast <= -1000.0 ? QString()
                                           : zahlText(0, Wand.Heizlast);
        if (t == WandAF || t == WandAT) {
            z[13] = zahlText(2, Wand.FugenL);
            z[14] = zahlText(2, Wand.FugenA);
            z[15] = Wand.Anstrom ? QStringLiteral("A") : QStringLiteral("N");
        }
    }
    return z;
}

int WandZeilenBild(int Typ)
{
    return istTyp(Typ) ? Wandbilder[size_t(Typ)] : -1;
}

} // namespace frigano
