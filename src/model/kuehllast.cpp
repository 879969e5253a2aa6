#include "kuehllast.h"

#include "druckdokument.h"
#include "edvverfahren.h"
#include "konstanten.h"
#include "kuehlkontext.h"
#include "lastenaussen.h"
#include "lasteninnen.h"
#include "projekt.h"
#include "raum.h"
#include "vditabellen.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

constexpr int kStunden = 24;
constexpr int kErsatzstunde = 17; // detailed hour when neither the project nor a maximum names one
constexpr int kSimulierteTage = 14;
// A set temperature this close to the supply-air temperature gives no air flow ("!").
constexpr double kGleicheTemperatur = 1e-9; // K
constexpr double kGroessterStrom = 1e15; // m³/h; beyond it the cell shows "!" too

// Number texts of the reports: local format, grouped.
QString dez(int Stellen, double Wert)
{
    return myFloatToStr(Stellen, true, true, Wert);
}

QString ganz(qint64 Wert)
{
    return myIntToStr(Wert);
}

QString gruppiert(qint64 Wert)
{
    return IntToStrGrouped(true, Wert);
}

// Closes the calculation's log block and gives the room its set temperature back, also
// when a table lookup throws.
class KuehllastRahmen
{
public:
    explicit KuehllastRahmen(tRaum &Raum)
        : m_raum(Raum)
        , m_solltemp(Raum.Solltemp)
    {
        Log(QStringLiteral("kuehllast"), 1);
    }
    ~KuehllastRahmen()
    {
        m_raum.Solltemp = m_solltemp;
        Log(QStringLiteral("kuehllast"), -1);
    }
    KuehllastRahmen(const KuehllastRahmen &) = delete;
    KuehllastRahmen &operator=(const KuehllastRahmen &) = delete;

private:
    tRaum &m_raum;
    double m_solltemp;
};

void setzeMaxima0(tRaum &Raum)
{
    Raum.MaxKuehllast = 0;
    Raum.MaxKuehllastStunde = 0;
    Raum.MaxWaermelast = 0;
    Raum.MaxWaermelastStunde = 0;
}

void kuehllastenNull(tRaum &Raum)
{
    for (tWand &w : Raum.Waende) {
        w.Kuehllast = 0.0;
    }
}

// Rows 2, 5, 6, 7 and 8 of hour h: the internal loads. With Mitte the neighbour-room
// transmission is computed again between lighting and material (pass 2, with its rows).
void innereLasten(KuehlKontext &K, tRaum &Raum, int h, bool Mitte)
{
    double strahlung = 0.0;
    Raum.Ergebnisse(2, h) = Personenlast(K, Raum, h);
    Raum.Ergebnisse(5, h) = Beleuchtungslast(K, Raum, h, strahlung);
    if (Mitte) {
        Raum.QNachbarraum = Nachbarraumlast(K, Raum, K.Solltemp);
    }
    const StofflastWerte s = Stofflast(K, Raum, h);
    Raum.Ergebnisse(6, h) = s.Luftstrom + s.Konvektiv + s.Strahlung;
    Raum.Ergebnisse(7, h) = Maschinenlast(K, Raum, h, strahlung);
    Raum.Ergebnisse(8, h) = Raum.Ergebnisse(2, h) + Raum.Ergebnisse(5, h) + Raum.QNachbarraum
                            + Raum.Ergebnisse(6, h) + Raum.Ergebnisse(7, h);
}

// Rows 0, 1, 9..12 and 13 of hour h.
void aeussereLasten(KuehlKontext &K, tRaum &Raum, int h)
{
    AeussereLast(K, Raum, h);
    Raum.Ergebnisse(12, h) = Raum.Ergebnisse(9, h) + Raum.Ergebnisse(10, h)
                             + Raum.Ergebnisse(11, h);
    Raum.Ergebnisse(13, h) = Raum.Ergebnisse(8, h) + Raum.Ergebnisse(12, h);
}

// Supply-air cell of the day table: m³/h that carry the dry load at the temperature
// difference between the set temperature and VzuT (1.2 kg/m³, 1 kJ/kgK).
QString zuluftZelle(const tRaum &Raum, double Solltemp, double Last)
{
    if (Last < 0.0) {
        return QStringLiteral("-");
    }
    const double dt = Solltemp - Raum.VzuT;
    const double strom = 3600.0 * Last / 1000.0 / 1.2 / dt;
    // A difference of (nearly) zero gives no finite flow.
    if (nearlyEqual(dt, 0.0, kGleicheTemperatur) || !(std::abs(strom) < kGroessterStrom)) {
        return QStringLiteral("!");
    }
    return ganz(roundToInt64(strom));
}

void tagesUebersicht(KuehlKontext &K, tRaum &Raum)
{
    DruckDokument &D = K.Druck;
    const bool zuluft = Raum.VZuermitteln;
    K.Drucken = false;
    kuehllastenNull(Raum);
    Raum.Berechnungskopf(D,
                         K.Projekt,
                         K.Tabellen,
                         QStringLiteral(
                                 "Kühllastberechnung - Kurzverfahren - Übersicht über den Tag"),
                         false,
                         0);
    Raum.QNachbarraum = Nachbarraumlast(K, Raum, K.Solltemp);
    D.Zeile(QStringLiteral("°.Q°(sub Nachbarraum°(-sub : ") + dez(0, Raum.QNachbarraum)
            + QStringLiteral(" Watt"));
    if (zuluft) {
        D.Zeile(QStringLiteral("Der Volumenstrom wurde mit einer Zulufttemperatur von ")
                + ganz(Raum.VzuT) + QStringLiteral("°C ermittelt. °(delta t = ")
                + dez(0, K.Solltemp - Raum.VzuT) + QStringLiteral("°C"));
    }
    D.Tabelle(QStringLiteral("0,-4,-5,-9,-8,-8,-8,-8,-8,-8,-9,-8,-10")
              + (zuluft ? QStringLiteral(",-9") : QString()));
    D.Zellformat(QStringLiteral("+U|+UR|+U|+U|+U|+U|+UR|+U|+U|+U|+UR|+U")
                 + (zuluft ? QStringLiteral("|+U") : QString()));
    D.Zeile(QStringLiteral("Uhr|t°(sub La°(-sub|°.Q°(sub Pers°(-sub|°.Q°(sub Bel°(-sub|°.Q°(sub "
                           "Masch°(-sub|°.Q °(sub Stoff°(-sub.|°.Q°(sub Innen°(-sub|°.Q°(sub "
                           "AW°(-sub|°.Q°(sub T,Fe°(-sub|°.Q°(sub Strahl°(-sub|°.Q°(sub "
                           "Außen°(-sub|°.Q°(sub gesamt,tr°(-sub")
            + (zuluft ? QStringLiteral("|°.V °(sub Zu°(-sub") : QString()));
    D.Zellformat(QStringLiteral("+|+|+L|+|+|+|+|+L|+|+|+|+L")
                 + (zuluft ? QStringLiteral("|+|+") : QString()));
    setzeMaxima0(Raum);

    for (int h = 1; h <= kStunden; ++h) {
        innereLasten(K, Raum, h, false);
        aeussereLasten(K, Raum, h);
        const double gesamt = Raum.Ergebnisse(13, h);
        if (D.Aufzeichnen()) {
            QString zeile = ganz(h) + u'|' + dez(1, Raum.Ergebnisse(1, h));
            for (const int r : {2, 5, 7, 6, 8, 9, 10, 11, 12, 13}) {
                zeile += u'|' + dez(0, Raum.Ergebnisse(r, h));
            }
            if (zuluft) {
                zeile += u'|' + zuluftZelle(Raum, K.Solltemp, gesamt);
            }
            D.Zeile(zeile);
        }
        // Strict comparisons: the earliest hour wins a tie, and an hour without a positive
        // load never becomes the cooling maximum.
        if (-Raum.MaxWaermelast > gesamt) {
            Raum.MaxWaermelast = roundToInt(-gesamt);
            Raum.MaxWaermelastStunde = h;
        }
        if (Raum.MaxKuehllast < gesamt) {
            Raum.MaxKuehllast = roundToInt(gesamt);
            Raum.MaxKuehllastStunde = h;
        }
    }

    D.Leerzeile();
    D.Zeile(QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub K,trocken°(-sub = ")
            + gruppiert(Raum.MaxKuehllast) + QStringLiteral(" W  ")
            + (Raum.MaxKuehllastStunde == 0
                       ? QStringLiteral("  es tritt über den Tag keine Kühllast auf!")
                       : QStringLiteral("  Uhrzeit: ") + ganz(Raum.MaxKuehllastStunde)
                                 + QStringLiteral(" Uhr")));
    if (Raum.MaxWaermelastStunde > 0) {
        D.Zeile(QStringLiteral("Maximale Heizlast = ") + gruppiert(Raum.MaxWaermelast)
                + QStringLiteral(" W   Uhrzeit: ") + ganz(Raum.MaxWaermelastStunde)
                + QStringLiteral(" Uhr"));
    }
    D.Seitenumbruch();
}

void einzelneStunde(KuehlKontext &K, tRaum &Raum)
{
    DruckDokument &D = K.Druck;
    int h = K.Projekt.Uhrzeit != 0 ? K.Projekt.Uhrzeit : Raum.MaxKuehllastStunde;
    if (h < 1 || h > kStunden) {
        h = kErsatzstunde;
    }
    K.Drucken = true;
    kuehllastenNull(Raum);
    Raum.Berechnungskopf(D,
                         K.Projekt,
                         K.Tabellen,
                         QStringLiteral("Kühllastberechnung - Kurzverfahren - Einzelne Stunde"),
                         false,
                         h);
    D.Ueberschrift(QStringLiteral("Innere Kühllast"));
    innereLasten(K, Raum, h, true);
    D.Zeile(QStringLiteral("°.Q°(sub innen°(-sub  = °.Q°(sub Personen,tr°(-sub  + °.Q°(sub "
                           "Beleuchtung°(-sub  + °.Q°(sub Nachbarräume°(-sub  + °.Q°(sub "
                           "Maschinen°(-sub  + °.Q°(sub Stoffdurchsatz°(-sub  = ")
            + dez(0, Raum.Ergebnisse(8, h)) + QStringLiteral(" W"));
    D.Leerzeile();
    D.Ueberschrift(QStringLiteral("Äußere Kühllast"));
    aeussereLasten(K, Raum, h);
    D.Zeile(QStringLiteral("°.Q°(sub außen°(-sub = °.Q°(sub Trans°(-sub  + °.Q°(sub "
                           "Strahlung°(-sub  = ")
            + dez(0, Raum.Ergebnisse(12, h)) + QStringLiteral(" W"));
    // The specific loads divide the day maximum of pass 1, not the load of this hour.
    D.Zeile(QStringLiteral("gesamte trockene Kühllast °.Q°(sub Ktr°(-sub  = ")
            + dez(0, Raum.Ergebnisse(8, h) + Raum.Ergebnisse(12, h)) + QStringLiteral(" W")
            + QStringLiteral("  °.q °(sub Ktr°(-sub = ")
            + (Raum.VRaum > 0.0 ? dez(1, Raum.MaxKuehllast / Raum.VRaum) : QStringLiteral("0"))
            + QStringLiteral(" W/m³  ")
            + (Raum.ARaum > 0.0 ? dez(1, Raum.MaxKuehllast / Raum.ARaum) + QStringLiteral(" W/m²")
                                : QString()));
    D.Leerzeile();
}

// An entry's hours: the codes -1 and -2 (where allowed) or 1..24 for both.
bool stundenGueltig(int Von, int Bis, bool MitAnwesenheit)
{
    if (Von == -2 || (MitAnwesenheit && Von == -1)) {
        return true;
    }
    return Von >= 1 && Von <= kStunden && Bis >= 1 && Bis <= kStunden;
}

QString zeileText(const QString &Liste, qsizetype i)
{
    return Liste + QStringLiteral(" Zeile ") + ganz(i + 1) + QStringLiteral(": ");
}

template<typename T>
void pruefeStunden(QStringList &Hinweise,
                   const QList<T> &Liste,
                   const QString &Name,
                   bool MitAnwesenheit)
{
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        if (!stundenGueltig(Liste.at(i).Von, Liste.at(i).Bis, MitAnwesenheit)) {
            Hinweise << zeileText(Name, i) + QStringLiteral("Uhrzeit außerhalb 1..24");
        }
    }
}

bool fenstertypBekannt(const tProjekt &P, const QString &Titel)
{
    return std::any_of(P.Fenster.cbegin(), P.Fenster.cend(), [&Titel](const tFenster &F) {
        return F.titel == Titel;
    });
}

QString ausserhalb(const QString &Was, int Von, int Bis, int Wert)
{
    return Was + QStringLiteral(" außerhalb ") + ganz(Von) + QStringLiteral("..") + ganz(Bis)
           + QStringLiteral(": ") + ganz(Wert);
}

} // namespace

QStringList KuehllastFehler(const tRaum &Raum, const tProjekt &Projekt, bool edv)
{
    QStringList f;
    if (Projekt.Monat < 1 || Projekt.Monat > 12) {
        f << ausserhalb(QStringLiteral("Monat"), 1, 12, Projekt.Monat);
    }
    if (Projekt.Klimazone < 1 || Projekt.Klimazone > 5) {
        f << ausserhalb(QStringLiteral("Klimazone"), 1, 5, Projekt.Klimazone);
    }
    if (Raum.Bauart < 0 || Raum.Bauart > 9) {
        f << ausserhalb(QStringLiteral("Raumbauart"), 0, 9, Raum.Bauart);
    }
    if (!edv && (Raum.SiBereich < 0 || Raum.SiBereich > 3)) {
        f << ausserhalb(QStringLiteral("Betriebszeit (Kurzverfahren)"), 0, 3, Raum.SiBereich);
    }
    const QString wand = QStringLiteral("Wände");
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        if (w.Typ < 0 || w.Typ >= WandTypAnzahl) {
            f << zeileText(wand, i) + ausserhalb(QStringLiteral("Flächenart"), 0, 8, w.Typ);
            continue;
        }
        if (w.Typ != WandAW && w.Typ != WandDA) {
            continue;
        }
        const int farben = w.Typ == WandAW ? WandfarbenAnzahl : DachfarbenAnzahl;
        if (w.abso < 0 || w.abso >= farben) {
            f << zeileText(wand, i) + ausserhalb(QStringLiteral("Farbe"), 0, farben - 1, w.abso);
        }
        // Classes 1..6; the colour correction reads six groups further (Tables A18/A21 have 12).
        if (w.Bauart < 0 || w.Bauart > 6) {
            f << zeileText(wand, i) + ausserhalb(QStringLiteral("Bauartklasse"), 0, 6, w.Bauart);
        }
    }
    return f;
}

QStringList KuehllastHinweise(const tRaum &Raum, const tProjekt &Projekt, bool edv)
{
    QStringList h;
    double flaeche = 0.0;
    for (const tWand &w : Raum.Waende) {
        if (w.Typ != WandIR) {
            flaeche += std::abs(w.Flaeche);
        }
    }
    if (!edv && !(flaeche > 0.0)) {
        h << QStringLiteral("Keine Wände angegeben");
    }
    if (!(Raum.VRaum > 0.0)) {
        h << QStringLiteral("Raumvolumen fehlt");
    }
    if (!(Raum.ARaum > 0.0)) {
        h << QStringLiteral("Raumfläche fehlt");
    }
    if (Projekt.Uhrzeit < 0 || Projekt.Uhrzeit > kStunden) {
        h << ausserhalb(QStringLiteral("Uhrzeit des Projekts"), 0, kStunden, Projekt.Uhrzeit);
    }
    const QString wand = QStringLiteral("Wände");
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        if (w.Anz < 0) {
            h << zeileText(wand, i) + QStringLiteral("Anzahl negativ");
        }
        if (w.Typ == WandIR) {
            continue;
        }
        if (w.Flaeche < 0.0) {
            h << zeileText(wand, i) + QStringLiteral("Fläche negativ");
        }
        if (w.Typ == WandAF && !fenstertypBekannt(Projekt, w.fenstertyp)) {
            h << zeileText(wand, i) + QStringLiteral("Fenstertyp unbekannt");
        } else if (w.kWert < 0.0) {
            h << zeileText(wand, i) + QStringLiteral("k-Wert unbekannt");
        }
    }
    for (qsizetype i = 0; i < Raum.Personen.size(); ++i) {
        if (Raum.Personen.at(i).Anz < 0) {
            h << zeileText(QStringLiteral("Personen"), i) + QStringLiteral("Anzahl negativ");
        }
    }
    for (qsizetype i = 0; i < Raum.Maschinen.size(); ++i) {
        if (Raum.Maschinen.at(i).Anz < 0) {
            h << zeileText(QStringLiteral("Maschinen"), i) + QStringLiteral("Anzahl negativ");
        }
    }
    pruefeStunden(h, Raum.Personen, QStringLiteral("Personen"), false);
    pruefeStunden(h, Raum.Beleuchtung, QStringLiteral("Beleuchtung"), true);
    pruefeStunden(h, Raum.Stoffe, QStringLiteral("Stoffe"), true);
    pruefeStunden(h, Raum.Maschinen, QStringLiteral("Maschinen"), true);
    pruefeStunden(h, Raum.Anlagen, QStringLiteral("Anlagen"), true);
    return h;
}

void Kurzverfahren(KuehlKontext &K, tRaum &Raum)
{
    Log(QStringLiteral("Kurzverfahren"), 0);
    setzeMaxima0(Raum);
    tagesUebersicht(K, Raum);
    einzelneStunde(K, Raum);
}

void tRaum::kuehllast(
        DruckDokument &Druck, const tProjekt &projekt, const VdiTabellen &t, bool edv, bool details)
{
    // Neither method depends on details; the short-method button passes true.
    Q_UNUSED(details);
    const KuehllastRahmen rahmen(*this);
    Tage = kSimulierteTage;

    const QStringList fehler = KuehllastFehler(*this, projekt, edv);
    if (!fehler.isEmpty()) {
        for (const QString &f : fehler) {
            Druck.Zeile(QStringLiteral("Berechnung nicht möglich: ") + f);
        }
        return;
    }

    Raumtyp(projekt);
    acalc(projekt);
    KuehlKontext K{projekt, t, Druck};
    K.edv = edv;
    K.Solltemp = Solltemp;
    K.KurzZeitSpanne = KurzZeitSpanne(SiBereich);
    K.PersonenAnwesend.leeren();

    if (edv) {
        EDVVerfahren(K, *this);
    } else {
        Kurzverfahren(K, *this);
    }

    for (const QString &h : KuehllastHinweise(*this, projekt, edv)) {
        Druck.Zeile(QStringLiteral("Hinweis: ") + h);
    }
}

} // namespace frigano
