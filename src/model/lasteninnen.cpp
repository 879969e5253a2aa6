/*
 * Computes one hour's internal cooling loads of a room: persons, lighting, machines, material
 * throughput with neighbour-room and outdoor air, and transmission from neighbour rooms. Each
 * public routine walks the room's entries and skips those inactive in the hour. It sums either the
 * computer method's convective and radiative shares (Kontext.edv) or the short method's load times
 * factor Si. While Kontext.Drucken is set, a helper writes one report row per entry, and a
 * Tabellenkopf puts the table head before the first row and allows the sum row only then.
 * Stofflast and Nachbarraumlast reach the room data through mitRaumdaten and add conductances onto
 * Kontext.Lk. Personenlast fills Kontext.PersonenAnwesend, which decides entries coded Von = -1.
 */
#include "lasteninnen.h"

#include "berichtseiten.h"
#include "berichtzahlen.h"
#include "druckdokument.h"
#include "konstanten.h"
#include "kuehlraumdaten.h"
#include "projekt.h"
#include "raum.h"

#include "base/kurve.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <QStringList>

#include <array>
#include <limits>

namespace frigano {

namespace {

// Persons' heat release per person after VDI 2078, given at these room temperatures (°C).
constexpr std::array<float, 7> kPersonenTemperaturen = {18, 20, 22, 23, 24, 25, 26};

// One activity level's three curves, each indexed like kPersonenTemperaturen.
struct Personenkurven
{
    // The activity level a persons entry names to select this curve set.
    int Aktiv;
    std::array<float, 7> trocken; // dry heat q_tr, W
    std::array<float, 7> feucht; // latent heat q_f, W
    std::array<float, 7> dampf; // vapour m_D, g/h
};

// Only levels 1, 3 and 4 exist here. At 22 °C, level 3 gives 105 W dry heat, 85 W latent heat and
// 125 g/h vapour per person.
constexpr std::array<Personenkurven, 3> kPersonen = {{
        {1,
         {100, 95, 90, 85, 75, 75, 70},
         {25, 25, 30, 35, 40, 40, 45},
         {35, 35, 40, 50, 60, 60, 65}},
        {3,
         {125, 115, 105, 100, 95, 85, 85},
         {65, 75, 85, 90, 95, 100, 105},
         {95, 110, 125, 135, 140, 145, 150}},
        {4,
         {155, 140, 120, 115, 110, 105, 95},
         {115, 130, 150, 155, 160, 165, 175},
         {165, 185, 215, 225, 230, 240, 250}},
}};

// Linear between the points; the value at 18 °C below, the last segment extended above 26 °C.
double kurvenwert(const std::array<float, 7> &Werte, double theta)
{
    // The table is float, so theta is narrowed to float. At 21 °C, level 1's dry heat lies halfway
    // between 95 W (20 °C) and 90 W (22 °C), giving 92.5 W.
    return LinearerKurvenwert(kPersonenTemperaturen.data(),
                              Werte.data(),
                              Werte.size(),
                              static_cast<float>(theta));
}

// Per-person values at one temperature; all zero when no level matches.
struct Personenwaerme
{
    double trocken = 0.0;
    double feucht = 0.0;
    double dampf = 0.0;
};

// An activity level the persons dialog does not offer releases nothing.
Personenwaerme personenwaerme(int Aktiv, double theta)
{
    // The calculations ask hour after hour at the same temperature: each level keeps the
    // values of its last temperature.
    struct Letzte
    {
        // NaN never compares equal to any temperature, so the first call for each level computes
        // its values.
        double theta = std::numeric_limits<double>::quiet_NaN();
        Personenwaerme q;
    };
    // One slot per entry of kPersonen, in the same order. Being thread_local, each thread keeps
    // its own cache.
    thread_local std::array<Letzte, kPersonen.size()> letzte;
    for (size_t i = 0; i < kPersonen.size(); ++i) {
        const Personenkurven &k = kPersonen[i];
        if (k.Aktiv == Aktiv) {
            Letzte &l = letzte[i];
            // A level's values are recomputed only when the temperature differs from its last
            // call.
            if (!(l.theta == theta)) {
                l.q = {kurvenwert(k.trocken, theta),
                       kurvenwert(k.feucht, theta),
                       kurvenwert(k.dampf, theta)};
                l.theta = theta;
            }
            return l.q;
        }
    }
    // An unknown level falls through every comparison and releases no heat.
    return {};
}

// Writes a report table's head once, before the first row of a routine.
class Tabellenkopf
{
public:
    // Holds a reference to the context and writes into its Druck, so it must not outlive Kontext.
    explicit Tabellenkopf(KuehlKontext &Kontext)
        : m_kontext(Kontext)
    { }

    template<typename Kopf>
    void vorZeile(Kopf schreibeKopf)
    {
        // Only the first call writes the head. Afterwards offen() tells the caller that a sum row
        // is due.
        if (!m_offen) {
            schreibeKopf(m_kontext.Druck);
            m_offen = true;
        }
    }
    bool offen() const { return m_offen; }

private:
    KuehlKontext &m_kontext;
    bool m_offen = false;
};

// Head of the lighting and machine tables: the computer method shows both shares.
void innenTabellenkopf(DruckDokument &Druck, bool edv, const QString &Titel)
{
    // The short method passes an empty share heading, so its table has no radiative column.
    LastTabellenkopf(Druck,
                     edv ? QStringLiteral("°.Q°(colsub Stra°(col-sub|°.Q°(colsub konv°(col-sub")
                         : QString(),
                     Titel);
}

// Sum row of the lighting and machine tables.
void summeInnen(KuehlKontext &Kontext, const QString &Label, double Strahlung, double Last)
{
    DruckDokument &druck = Kontext.Druck;
    // The computer method prints the radiative sum beside the load; the short method prints the
    // load alone.
    if (Kontext.edv) {
        druck.Zellformat(QStringLiteral("O||O|O"));
        LastSummenzeile(druck, false, Label + u'|' + dez(0, Strahlung) + u'|' + dez(0, Last));
    } else {
        druck.Zellformat(QStringLiteral("||O"));
        LastSummenzeile(druck, false, Label + u'|' + dez(0, Last));
    }
    druck.Leerzeile();
}

// Report rows of the internal loads; only while printing, kept out of their loops.
void personenZeile(KuehlKontext &Kontext,
                   Tabellenkopf &Kopf,
                   qsizetype i,
                   const tPerson &p,
                   const Personenwaerme &q,
                   double faktor)
{
    // The head names the dry-heat and latent-heat columns, which the row below fills in that
    // order.
    Kopf.vorZeile([](DruckDokument &d) {
        d.Tabelle(QStringLiteral("0,-5,*,-12,-10,-7,-7,-7,-10"));
        d.Zeile(QStringLiteral(
                "Zeile|Last durch Personen|°.q °(colsub P,f°(col-sub [W/Per]|°.m °(colsub "
                "D°(col-sub [g/h]|Anz|°.Q°(colsub P,tr°(col-sub|°.Q°(colsub "
                "P,f°(col-sub|°.m °(colsub D°(col-sub [g/h]"));
    });
    const double n = p.Anz;
    // In the computer method the row states the fixed 50 % share; in the short method it prints
    // the load factor Si actually used.
    const QString faktorText = Kontext.edv ? QStringLiteral("kA:50%")
                                           : QStringLiteral("Si°(colsub 50%°(col-sub :")
                                                     + dez(2, faktor);
    // The per-person dry heat is printed unfactored, while the dry total is n × q × faktor. Latent
    // heat and vapour are never factored. With 4 persons at level 3 and 22 °C in the computer
    // method: 4 × 105 × 0.5 = 210 W dry, 340 W latent, 500 g/h.
    Kontext.Druck.Zeile(ganz(i + 1) + QStringLiteral("|Aktivitätsgrad ") + ganz(p.Aktiv)
                        + QStringLiteral(" °.q °(colsub P,tr°(col-sub ") + dez(0, q.trocken)
                        + QStringLiteral("[W/Per]  ") + faktorText + u'|' + dez(0, q.feucht) + u'|'
                        + dez(0, q.dampf) + u'|' + gruppiert(p.Anz) + u'|'
                        + dez(0, n * q.trocken * faktor) + u'|' + dez(0, n * q.feucht) + u'|'
                        + dez(0, n * q.dampf));
}

void personenSumme(DruckDokument &Druck, double trocken, double feucht, double dampf)
{
    // One sum row with dry, latent and vapour totals.
    Druck.Zellformat(QStringLiteral("OC6r|AOr"));
    Druck.Zeile(dez(0, trocken) + u'|' + dez(0, feucht) + u'|' + dez(0, dampf));
    Druck.Leerzeile();
}

void beleuchtungsZeile(KuehlKontext &Kontext,
                       Tabellenkopf &Kopf,
                       qsizetype i,
                       const tBeleuchtung &b,
                       double strahlAnteil,
                       double si,
                       double anteil)
{
    Kopf.vorZeile([&Kontext](DruckDokument &d) {
        innenTabellenkopf(d, Kontext.edv, QStringLiteral("Last durch Beleuchtung"));
    });
    // The computer method adds the radiative share as a column; the short method writes Si into
    // the text instead.
    Kontext.Druck.Zeile(
            ganz(i + 1) + QStringLiteral("|P:") + gruppiert(b.P)
            + QStringLiteral(" W,  µ°(colsub B°(col-sub :") + dez(2, b.Mueh)
            + QStringLiteral("  Gleichzeitigkeitsfaktor L:") + dez(2, b.L) + QStringLiteral(" kA:")
            + ganz(b.kA) + QStringLiteral(" %")
            + (Kontext.edv ? u'|' + dez(0, strahlAnteil) : QStringLiteral("  Si= ") + dez(2, si))
            + u'|' + dez(0, anteil));
}

void maschinenZeile(KuehlKontext &Kontext,
                    Tabellenkopf &Kopf,
                    qsizetype i,
                    const tMaschine &m,
                    bool ohneWirkungsgrad,
                    double strahlAnteil,
                    double si,
                    double anteil)
{
    Kopf.vorZeile([&Kontext](DruckDokument &d) {
        innenTabellenkopf(d, Kontext.edv, QStringLiteral("Last durch Maschinen & Geräte"));
    });
    QString zeile = ganz(i + 1) + QStringLiteral("|Anzahl: ") + gruppiert(m.Anz)
                    + QStringLiteral("  P:") + gruppiert(m.P) + QStringLiteral(" W,  ");
    // Only motor rows show the motor's factor and efficiency.
    if (m.Typ == MaschineMotor) {
        zeile += QStringLiteral("µ°(colsub B°(col-sub :") + dez(2, m.mueh)
                 + QStringLiteral(" °(eta :") + dez(2, m.eta) + QStringLiteral("  ");
    }
    zeile += QStringLiteral("  Gleichzeitigkeit l:") + ganz(m.l) + QStringLiteral("%  kA:")
             + ganz(m.kA) + QStringLiteral(" % ") + Benutzertext(m.Text);
    // The flag is set only for a non-appliance whose efficiency is not above 0; that row's load is
    // 0.
    if (ohneWirkungsgrad) {
        zeile += QStringLiteral("  Wirkungsgrad fehlt");
    }
    zeile += Kontext.edv ? u'|' + dez(0, strahlAnteil) : QStringLiteral("  Si = ") + dez(2, si);
    Kontext.Druck.Zeile(zeile + u'|' + dez(0, anteil));
}

// One entry of Stofflast: its load q (W), the computer method's shares of material
// throughput (W), the short method's load factor and the outdoor temperature (°C).
struct Stoffzeile
{
    double q = 0.0;
    double strahl = 0.0;
    double konv = 0.0;
    double si = 1.0;
    double thetaLa = 0.0;
};

// The report row of one entry; writes the table head before the first.
QString stoffZeile(KuehlKontext &Kontext,
                   Tabellenkopf &Kopf,
                   qsizetype i,
                   const tStoff &s,
                   const Stoffzeile &z)
{
    const bool edv = Kontext.edv;
    // edv is captured by value, so the head lambda needs no context reference.
    Kopf.vorZeile([edv](DruckDokument &d) {
        if (edv) {
            LastTabellenkopf(d,
                             QStringLiteral("°.Q°(colsub strahl°(col-sub|°.Q°(colsub "
                                            "konv°(col-sub"),
                             QStringLiteral("Last durch Stoffdurchsatz/Nachbarraum"));
        } else {
            LastTabellenkopf(d, QString(), QStringLiteral("Last durch Stoffdurchsatz"));
        }
    });
    QString zeile = ganz(i + 1);
    // Each kind writes its own text. Only material throughput shows separate radiative and
    // convective columns in the computer method.
    if (s.Typ == StoffDurchsatz) {
        zeile += QStringLiteral("|°.m :") + dez(2, s.M) + QStringLiteral(" kg/s,  c:") + dez(2, s.c)
                 + QStringLiteral(" kJ/kgK  °(teta °(colsub ein°(col-sub :") + ganz(s.tein)
                 + QStringLiteral(" °C °(teta °(colsub aus°(col-sub :") + ganz(s.taus)
                 + QStringLiteral(" °C  konvektiv Anteil:") + ganz(s.kA) + QStringLiteral(" %")
                 + (edv ? u'|' + dez(0, z.strahl) + u'|' + dez(0, z.konv)
                        : QStringLiteral("  Si = ") + dez(2, z.si) + u'|' + dez(0, z.si * z.q));
    } else if (s.Typ == StoffNachbarluft) {
        // For the air kinds, M holds a volume flow in m³/h, printed without decimals.
        zeile += QStringLiteral("|°.V°(colsub Nachbarraum°(col-sub :") + dez(0, s.M)
                 + QStringLiteral(" m³/h  °(teta °(colsub NR°(col-sub :") + ganz(s.tein)
                 + (edv ? QStringLiteral("°C °(teta °(colsub Bezug°(col-sub :22°C  kA: "
                                         "100%|0|")
                        : QStringLiteral(" °C °(teta °(colsub Raum°(col-sub :")
                                    + dez(0, Kontext.Solltemp)
                                    + QStringLiteral(" °C  kA:100%  Si = 1|"))
                 + dez(0, z.q);
    } else {
        // The outdoor-air row shows its load formula with the hour's outdoor temperature θ_La. The
        // computer method refers it to 22 °C and puts 0 in the radiative column.
        zeile += QStringLiteral("|°.V°(colsub Außenluft°(col-sub : ") + dez(0, s.M)
                 + QStringLiteral(" m³/h  °.Q°(colsub Vau°(col-sub  = °.V °(* 1,2 [kg/m³] "
                                  "°(* 1 [kJ/kgK] * (°(teta °(colsub la°(col-sub  - ")
                 + (edv ? QStringLiteral("22") : dez(0, Kontext.Solltemp))
                 + QStringLiteral(")  °(teta °(colsub la°(col-sub =") + dez(1, z.thetaLa)
                 + (edv ? QStringLiteral("°C|0|") : QStringLiteral("°C|")) + dez(0, z.q);
    }
    // The row is returned rather than written, so stofflast can hold air-flow rows back until
    // after the material sum.
    return zeile;
}

// The sums of the table. The computer method sums the air flows apart from the material
// throughput: the material's rows stand above its sum, the air flows' rows (Luftzeilen,
// held back) between that sum and theirs, so that every row is in the block of its sum.
void stoffSumme(KuehlKontext &Kontext,
                const StofflastWerte &last,
                bool Stoffzeilen,
                const QStringList &Luftzeilen)
{
    DruckDokument &druck = Kontext.Druck;
    const QString label = QStringLiteral("°.Q°(colsub Stoffdurchsatz°(col-sub|");
    if (Kontext.edv) {
        // The material sum is written only when at least one material row was printed.
        if (Stoffzeilen) {
            druck.Zellformat(QStringLiteral("||O|O"));
            LastSummenzeile(druck,
                            false,
                            label + dez(0, last.Strahlung) + u'|' + dez(0, last.Konvektiv));
        }
        if (!Luftzeilen.isEmpty()) {
            if (Stoffzeilen) {
                // The rows' formats of the table again, without the sum's rule and span.
                druck.Zellformat(QStringLiteral("r||r|r"));
            }
            for (const QString &zeile : Luftzeilen) {
                druck.Zeile(zeile);
            }
            // The air flows get their own sum, taken from last.Luftstrom.
            druck.Zellformat(QStringLiteral("||O|O"));
            LastSummenzeile(druck,
                            false,
                            QStringLiteral("°.Q°(colsub Nachbarraum°(col-sub||")
                                    + dez(0, last.Luftstrom));
        }
    } else {
        // The short method has one sum. last.Konvektiv already holds the air flows' loads as well.
        druck.Zellformat(QStringLiteral("||O"));
        LastSummenzeile(druck, false, label + dez(0, last.Konvektiv));
    }
    druck.Leerzeile();
}

// Takes the room data from Stofflast's mitRaumdaten call; its result is Stofflast's result.
StofflastWerte stofflast(KuehlKontext &Kontext,
                         const tRaum &Raum,
                         int Stunde,
                         const KuehlRaumdaten &daten)
{
    Tabellenkopf kopf(Kontext);
    const bool edv = Kontext.edv;
    const bool drucken = Kontext.Drucken;
    StofflastWerte last;
    bool stoffzeilen = false;
    QStringList luftzeilen;
    // Summed in entry order onto the conductance as it stands.
    double Lk = Kontext.Lk;
    for (qsizetype i = 0; i < Raum.Stoffe.size(); ++i) {
        const tStoff &s = Raum.Stoffe.at(i);
        // Kinds outside the three known ones, and entries inactive in the hour, add neither load
        // nor conductance.
        if (s.Typ < StoffDurchsatz || s.Typ > StoffAussenluft
            || !EintragAktiv(s.Von, s.Bis, Stunde, Kontext)) {
            continue;
        }
        Stoffzeile z;
        switch (s.Typ) {
        case StoffDurchsatz: {
            // The conductance is added in both methods. For M = 0.5 kg/s and c = 4 kJ/kgK it is
            // 2000 W/K; with tein 10 and taus 2 the load is 16000 W.
            Lk += StoffdurchsatzLeitwert(s.M, s.c);
            z.q = Stoffdurchsatzlast(s.M, s.c, s.tein, s.taus);
            if (edv) {
                // kA is the convective share in percent. At kA = 30, 70 % of q counts as radiative
                // and 30 % as convective.
                z.strahl = z.q * (100.0 - s.kA) / 100.0;
                z.konv = z.q * s.kA / 100.0;
                last.Strahlung += z.strahl;
                last.Konvektiv += z.konv;
            } else {
                z.si = Raum.KuehllastfaktorSi(Kontext.Tabellen,
                                              Raum.Raumtypindex,
                                              false,
                                              Stunde,
                                              s.kA);
                last.Konvektiv += z.si * z.q;
            }
            break;
        }
        case StoffNachbarluft: {
            // 1.2 kg/m³ × 1 kJ/kgK per m³/h: 1.2 / 3.6 W/K.
            const double leitwert = s.M / 3.6 * 1.2;
            if (edv) {
                z.q = leitwert * (s.tein - 22.0);
                Lk += leitwert;
                last.Luftstrom += z.q;
            } else {
                // The short method refers to the set temperature and adds no conductance.
                z.q = (s.tein - Kontext.Solltemp) * leitwert;
                last.Konvektiv += z.q;
            }
            break;
        }
        default: { // StoffAussenluft
            // The hour's outdoor temperature comes from the room data. It is kept in z for the
            // report row.
            z.thetaLa = daten.Aussentemperatur(Stunde);
            const double leitwert = s.M / 3.6 * 1.2 * 1.0;
            if (edv) {
                // As the neighbour-room air: referred to 22 °C, and its conductance lets the
                // room temperature feedback turn it into leitwert × (θ_La − θ_Raum).
                z.q = leitwert * (z.thetaLa - 22.0);
                Lk += leitwert;
                last.Luftstrom += z.q;
            } else {
                z.q = leitwert * (z.thetaLa - Kontext.Solltemp);
                last.Konvektiv += z.q;
            }
            break;
        }
        }
        // Row building stays off the calculation path unless printing is on.
        if (drucken) [[unlikely]] {
            const QString zeile = stoffZeile(Kontext, kopf, i, s, z);
            // In the computer method, air-flow rows wait in luftzeilen so that stoffSumme can
            // place them under the material sum.
            if (edv && s.Typ != StoffDurchsatz) {
                luftzeilen.append(zeile);
            } else {
                Kontext.Druck.Zeile(zeile);
                stoffzeilen = true;
            }
        }
    }
    // Written back even when no entry added anything, which leaves Kontext.Lk unchanged.
    Kontext.Lk = Lk;
    // The head opens only when a row was printed, so without printing no sum is written.
    if (kopf.offen()) {
        stoffSumme(Kontext, last, stoffzeilen, luftzeilen);
    }
    return last;
}

// Report rows of Nachbarraumlast; only while printing, kept out of its loop.
void nachbarZeile(KuehlKontext &Kontext,
                  Tabellenkopf &Kopf,
                  const tWand &w,
                  qsizetype Index,
                  double tNR,
                  double thetaBezug,
                  double term)
{
    // thetaBezug is captured by value because the head prints it in the computer method.
    Kopf.vorZeile([&Kontext, thetaBezug](DruckDokument &d) {
        LastTabellenkopf(d,
                         QString(),
                         Kontext.edv
                                 ? QStringLiteral("Transmission Nachbarräume  Bezugstemperatur: ")
                                           + dez(0, thetaBezug) + QStringLiteral("°C")
                                 : QStringLiteral("Transmission Nachbarräume"));
    });
    // A U-value title missing from the catalogue leaves kWert at -1: no heat flow.
    const bool kUnbekannt = w.kWert < 0.0;
    // An unknown U-value is shown as 0 W/m²K and marked in the row.
    const double k = kUnbekannt ? 0.0 : w.kWert;
    Kontext.Druck.Zeile(ganz(Index + 1) + u'|' + Wandkuerzel[static_cast<size_t>(w.Typ)]
                        + QStringLiteral(" Hr:") + Benutzertext(w.HR) + QStringLiteral("  Fläche: ")
                        + dez(1, w.Flaeche) + QStringLiteral("m²  k°(colsub wert°(col-sub : ")
                        + dez(2, k) + QStringLiteral("W/m²K  ")
                        + (kUnbekannt ? QStringLiteral("k-Wert unbekannt  ") : QString())
                        + QStringLiteral("t°(colsub NR°(col-sub :") + dez(1, tNR)
                        + QStringLiteral("°C   °(delta t = ") + dez(1, tNR - thetaBezug)
                        + QStringLiteral("K|") + dez(0, term));
}

void nachbarSumme(DruckDokument &Druck, double Summe)
{
    Druck.Zellformat(QStringLiteral("||O"));
    LastSummenzeile(Druck,
                    false,
                    QStringLiteral("°.Q°(colsub Nachbarräume°(col-sub|") + dez(0, Summe));
    Druck.Leerzeile();
}

// Takes the room data from Nachbarraumlast's mitRaumdaten call. It stores each surface's term in
// Raum and returns their sum.
double nachbarraumlast(KuehlKontext &Kontext,
                       tRaum &Raum,
                       double thetaBezug,
                       const KuehlRaumdaten &daten)
{
    Tabellenkopf kopf(Kontext);
    const bool drucken = Kontext.Drucken;
    const bool edv = Kontext.edv;
    const double soll = Kontext.Solltemp;
    double summe = 0.0;
    // Summed in surface order onto the conductance as it stands.
    double Lk = Kontext.Lk;
    tWand *waende = Raum.Waende.data();
    // Nachbarflaechen supplies, for each counted surface, its index into Raum.Waende, its kA and
    // its neighbour temperature.
    for (const KuehlNachbarflaeche &n : daten.Nachbarflaechen()) {
        tWand &w = waende[n.Index];
        // The neighbour temperature is evaluated at the set temperature, so "g"-type entries
        // follow Solltemp.
        const double tNR = n.Nachbar.bei(soll);
        // For kA = 20 W/K, t_NR = 25 °C and thetaBezug = 20 °C the term is 100 W. A colder
        // neighbour gives a negative term.
        const double term = n.kA * (tNR - thetaBezug);
        // Each counted surface keeps its term, overwriting the previous call's value.
        w.Kuehllast = term;
        summe += term;
        // Only the computer method adds the surfaces' conductance.
        if (edv) {
            Lk += n.kA;
        }
        if (drucken) [[unlikely]] {
            nachbarZeile(Kontext, kopf, w, n.Index, tNR, thetaBezug, term);
        }
    }
    Kontext.Lk = Lk;
    if (kopf.offen()) {
        nachbarSumme(Kontext.Druck, summe);
    }
    return summe;
}

} // namespace

Stundenmenge KurzZeitSpanne(int SiBereich)
{
    Stundenmenge s;
    // Marks every hour from Von to Bis, both ends included.
    const auto spanne = [&s](int Von, int Bis) {
        for (int h = Von; h <= Bis; ++h) {
            s.setze(h);
        }
    };
    switch (SiBereich) {
    case 0:
        spanne(8, 16);
        break;
    case 1:
        spanne(8, 20);
        break;
    case 2:
        // Range 2 is a split day: hours 7 to 12 and 14 to 17, ten hours in all.
        spanne(7, 12);
        spanne(14, 17);
        break;
    case 3:
        spanne(6, 12);
        spanne(14, 18);
        break;
    default:
        break;
    }
    return s;
}

double Personenlast(KuehlKontext &Kontext, tRaum &Raum, int Stunde)
{
    Tabellenkopf kopf(Kontext);
    const bool drucken = Kontext.Drucken;
    double trocken = 0.0;
    double feucht = 0.0;
    double dampf = 0.0;
    bool anwesend = false;
    for (qsizetype i = 0; i < Raum.Personen.size(); ++i) {
        const tPerson &p = Raum.Personen.at(i);
        // This uses the persons rule: -1 is a plain start hour here, since PersonenAnwesend is
        // being computed by this call.
        if (!PersonenEintragAktiv(p.Von, p.Bis, Stunde, Kontext)) {
            continue;
        }
        // Any active entry counts as present, even one with Anz = 0.
        anwesend = true;
        // The heat release is read at the set temperature, not at an hourly room temperature.
        const Personenwaerme q = personenwaerme(p.Aktiv, Kontext.Solltemp);
        // Computer method: half convective, half radiative; the short method takes the
        // VDI 2078 load factor of a 50 % convective load.
        const double faktor = Kontext.edv ? 0.5
                                          : Raum.KuehllastfaktorSi(Kontext.Tabellen,
                                                                   Raum.Raumtypindex,
                                                                   true,
                                                                   Stunde,
                                                                   50);
        // Anz becomes double before multiplying.
        const double n = p.Anz;
        trocken += n * q.trocken * faktor;
        feucht += n * q.feucht;
        dampf += n * q.dampf;
        if (drucken) [[unlikely]] {
            personenZeile(Kontext, kopf, i, p, q, faktor);
        }
    }
    // Written on every call, so an hour without persons gets 0.
    Raum.Ergebnisse(ErgPersonenLatent, Stunde) = feucht;
    Raum.Ergebnisse(ErgPersonenDampf, Stunde) = dampf;
    // Sets or clears the hour. Entries coded Von = -1 in the other routines read this set.
    Kontext.PersonenAnwesend.setze(Stunde, anwesend);
    if (kopf.offen()) {
        personenSumme(Kontext.Druck, trocken, feucht, dampf);
    }
    return trocken;
}

double Beleuchtungslast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde, double &Strahlung)
{
    Tabellenkopf kopf(Kontext);
    const bool drucken = Kontext.Drucken;
    double strahlung = 0.0;
    double last = 0.0;
    for (qsizetype i = 0; i < Raum.Beleuchtung.size(); ++i) {
        const tBeleuchtung &b = Raum.Beleuchtung.at(i);
        if (!EintragAktiv(b.Von, b.Bis, Stunde, Kontext)) {
            continue;
        }
        // For P = 1000 W, Mueh 1.2 and L 0.8, q = 960 W. At kA = 40 the computer method gives 384
        // W convective and 576 W radiative.
        const double q = b.P * b.Mueh * b.L;
        double anteil = 0.0; // what this entry adds to the result
        double strahlAnteil = 0.0;
        double si = 0.0;
        if (Kontext.edv) {
            anteil = q * b.kA / 100.0;
            strahlAnteil = q * (100.0 - b.kA) / 100.0;
            strahlung += strahlAnteil;
        } else {
            // Short method: the load factor at the entry's convective share; lighting passes true
            // like persons, while machines and material pass false.
            si = Raum.KuehllastfaktorSi(Kontext.Tabellen, Raum.Raumtypindex, true, Stunde, b.kA);
            anteil = q * si;
        }
        last += anteil;
        if (drucken) [[unlikely]] {
            beleuchtungsZeile(Kontext, kopf, i, b, strahlAnteil, si, anteil);
        }
    }
    // The output parameter is always overwritten, with 0 when no entry is active.
    Strahlung = strahlung;
    if (kopf.offen()) {
        summeInnen(Kontext, QStringLiteral("°.Q°(colsub Beleuchtung°(col-sub"), Strahlung, last);
    }
    return last;
}

double Maschinenlast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde, double &Strahlung)
{
    Tabellenkopf kopf(Kontext);
    const bool drucken = Kontext.Drucken;
    double strahlung = 0.0;
    double last = 0.0;
    for (qsizetype i = 0; i < Raum.Maschinen.size(); ++i) {
        const tMaschine &m = Raum.Maschinen.at(i);
        if (!EintragAktiv(m.Von, m.Bis, Stunde, Kontext)) {
            continue;
        }
        // An appliance gives its power directly; a machine's shaft power is divided by the
        // motor's efficiency, which must be above 0 to give a finite load.
        const bool ohneWirkungsgrad = m.Typ != MaschineGeraet && !(m.eta > 0.0);
        double q = 0.0;
        if (m.Typ == MaschineGeraet) {
            // An appliance's P is scaled by its simultaneity l in percent. For P = 2000 W, l = 50,
            // Anz = 3 and kA = 60, the computer method gives 1800 W convective and 1200 W
            // radiative.
            q = double(m.P) * m.l / 100.0;
        } else if (!ohneWirkungsgrad) {
            // A machine's shaft power becomes heat via 1/eta, then the factor mueh and the
            // simultaneity l in percent.
            q = m.P / m.eta * m.mueh * m.l / 100.0;
        }
        double anteil = 0.0;
        double strahlAnteil = 0.0;
        double si = 0.0;
        if (Kontext.edv) {
            // Unlike lighting, the count Anz multiplies both shares here.
            strahlAnteil = (100.0 - m.kA) * q / 100.0 * m.Anz;
            anteil = m.kA * q / 100.0 * m.Anz;
            strahlung += strahlAnteil;
        } else {
            si = Raum.KuehllastfaktorSi(Kontext.Tabellen, Raum.Raumtypindex, false, Stunde, m.kA);
            anteil = q * si * m.Anz;
        }
        last += anteil;
        if (drucken) [[unlikely]] {
            maschinenZeile(Kontext, kopf, i, m, ohneWirkungsgrad, strahlAnteil, si, anteil);
        }
    }
    Strahlung = strahlung;
    if (kopf.offen()) {
        summeInnen(Kontext, QStringLiteral("°.Q°(colsub Maschine°(col-sub"), Strahlung, last);
    }
    return last;
}

StofflastWerte Stofflast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde)
{
    // mitRaumdaten passes the room data to the lambda and returns the lambda's result.
    return mitRaumdaten(Kontext, Raum, [&](const KuehlRaumdaten &daten) {
        return stofflast(Kontext, Raum, Stunde, daten);
    });
}

double StoffdurchsatzLeitwert(double M, double c)
{
    // kg/s × kJ/kgK is kW/K; × 1000 gives W/K like the air flows.
    return M * c * 1000.0;
}

double Stoffdurchsatzlast(double M, double c, int tein, int taus)
{
    // In double: temperatures from a damaged file may lie anywhere in int.
    return StoffdurchsatzLeitwert(M, c) * (double(tein) - taus);
}

double Nachbartemperatur(const QString &tnr, double Solltemp)
{
    // Parses the tnr text and evaluates it at the set temperature, the same call that the
    // neighbour surfaces' Nachbar.bei makes.
    return NachbarTemperatur::lesen(tnr).bei(Solltemp);
}

double Nachbarraumlast(KuehlKontext &Kontext, tRaum &Raum, double thetaBezug)
{
    // Same path as Stofflast: the room data reach nachbarraumlast through mitRaumdaten.
    return mitRaumdaten(Kontext, Raum, [&](const KuehlRaumdaten &daten) {
        return nachbarraumlast(Kontext, Raum, thetaBezug, daten);
    });
}

} // namespace frigano
