/*
 * Builds the pages of the room cooling-load report as print command lines in a DruckDokument: the
 * project and room heads, the calculation head with climate zone, month and setpoint, and the full
 * room properties report. The properties report prints surfaces, persons, lighting, substances,
 * machines and system times. Small helpers turn table indexes and stored codes into display texts;
 * they log and fall back, or throw RangeError, when an index lies outside its table. Each section
 * opens a table with Tabelle, sets row formats with Zellformat, appends rows with Zeile and ends
 * with Leerzeile. Schedule cells pass through zeitZelle, which collects in one Zeithinweise the
 * notes that are printed once at the end.
 */
#include "berichtseiten.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "etage.h"
#include "konstanten.h"
#include "projekt.h"
#include "raum.h"
#include "verglasung.h"

#include "base/datetime.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/rangeerror.h"

#include <QStringList>

#include <array>

namespace frigano {

namespace {

// Entry Index of a constant table; RangeError outside it.
template<typename T, size_t N>
const T &tabellenwert(const std::array<T, N> &Tabelle, int Index, const char *Name)
{
    // The negative test comes before the cast, so a negative Index cannot wrap to a huge unsigned
    // value and pass the upper test. For example, N 4 and Index 4 throw with "Index 4 außerhalb
    // 0..3".
    if (Index < 0 || static_cast<size_t>(Index) >= N) {
        throw RangeError(QStringLiteral("%1: Index %2 außerhalb 0..%3")
                                 .arg(QLatin1String(Name))
                                 .arg(Index)
                                 .arg(N - 1));
    }
    return Tabelle[static_cast<size_t>(Index)];
}

// The notes a schedule entry calls for at the end of the properties report.
struct Zeithinweise
{
    bool Personen = false; // a time "P" was printed
    bool Kurzzeit = false; // a time "ZKv" was printed
};

// Formats the two time cells with ZeitText and also marks in Hinweise the note that the printed
// code needs. Hinweise is shared by all sections of one report and is only ever set, never
// cleared, so one "P" entry anywhere is enough to print the persons note.
QString zeitZelle(int Von, int Bis, Zeithinweise &Hinweise)
{
    if (Von == -2) {
        Hinweise.Kurzzeit = true;
    } else if (Von == -1) {
        Hinweise.Personen = true;
    }
    return ZeitText(Von, Bis);
}

// The time span of short-time range SiBereich 0..3, printed after "Gewählte Zeit:" in the ZKv
// note; any other value prints "?".
QString kurzzeitspanne(int SiBereich)
{
    switch (SiBereich) {
    case 0:
        return QStringLiteral("8 - 16");
    case 1:
        return QStringLiteral("8 - 20");
    case 2:
        return QStringLiteral("7-12 14-17");
    case 3:
        return QStringLiteral("6-12 14-18");
    default:
        return QStringLiteral("?");
    }
}

// Glass kind of a window type: name and factor; a heading, or an index outside the list
// (logged), gives both empty.
Verglasungseintrag glasart(int Index)
{
    // An index outside 0..GlasartenAnzahl-1 returns a default entry instead of throwing, so the
    // window row is still printed, with an empty glass name and factor.
    if (Index < 0 || Index >= GlasartenAnzahl) {
        Log(QStringLiteral("Glasart außerhalb der Liste: ") + myIntToStr(Index), 0);
        return {};
    }
    return ZerlegeVerglasungseintrag(Glasarten[static_cast<size_t>(Index)]);
}

// Window construction: the first entry for 0 or below; empty (logged) above the list.
QString fensterbauart(int Index)
{
    // Zero and every negative index give entry 0 without logging, so -3 and 0 print the same
    // construction; only indexes past the end are logged.
    if (Index <= 0) {
        return Fensterbauarten[0];
    }
    if (Index >= FensterbauartenAnzahl) {
        Log(QStringLiteral("Fensterbauart außerhalb der Liste: ") + myIntToStr(Index), 0);
        return QString();
    }
    return Fensterbauarten[static_cast<size_t>(Index)];
}

// The list texts of the sun-protection devices numbered in Liste (comma-separated), each
// but the last listed number followed by "; ". Number 0 is skipped; a number that is no
// number or lies outside the list is skipped and logged.
QString sonnenschutztexte(const QString &Liste)
{
    // A blank list returns an empty text before any parsing, so nothing is logged for it.
    if (Liste.trimmed().isEmpty()) {
        return QString();
    }
    const QStringList nummern = Liste.split(u',');
    QString texte;
    for (qsizetype i = 0; i < nummern.size(); ++i) {
        const qint64 nummer = myStrToInt64Ex(nummern[i].trimmed(), true);
        if (nummer == 0) {
            continue;
        }
        // The log line shows the raw list entry as written, not the parsed number.
        if (nummer < 0 || nummer >= SonnenschutzartenAnzahl) {
            Log(QStringLiteral("Sonnenschutz außerhalb der Liste: ") + nummern[i], 0);
            continue;
        }
        texte += Sonnenschutzarten[static_cast<size_t>(nummer)];
        // The separator is decided by the entry's position in Liste, so "1,3" gives text 1, "; ",
        // text 3.
        if (i < nummern.size() - 1) {
            texte += QStringLiteral("; ");
        }
    }
    return texte;
}

// A code starting with 'g' prints the "= t" room prefix and, when the code has at least three
// characters, the rest after 'g' with the unit. "g12" gives the prefix plus "12 [°C]", while "g1"
// gives the prefix alone. Any other code is printed as it stands, followed by " [°C]".
QString nachbartemperatur(const QString &tnr)
{
    if (tnr.startsWith(u'g')) {
        QString s = QStringLiteral("= t°(colsub Raum°(col-sub ");
        if (tnr.size() >= 3) {
            s += Benutzertext(tnr.mid(1)) + QStringLiteral(" [°C]");
        }
        return s;
    }
    return Benutzertext(tnr) + QStringLiteral(" [°C]");
}

// Only 50 and 5 are printed as words; any other value is printed as a percentage with "kA", so 30
// gives "30% kA".
QString sonnenschutzKonvektion(int SZinnen)
{
    if (SZinnen == 50) {
        return QStringLiteral("innen");
    }
    if (SZinnen == 5) {
        return QStringLiteral("kein/außen");
    }
    return ganz(SZinnen) + QStringLiteral("% kA");
}

// The row format shared by the surface rows: it is set before the surface loop and set again after
// each window's extra rows.
const QString kFlaechenformat = QStringLiteral("LURr|URl|URl|URr|URr|URz");

} // namespace

QString ZeitText(int Von, int Bis)
{
    // The two special codes return only the first cell and its separator, and Bis is ignored; the
    // caller's following "|" closes the second cell.
    if (Von == -2) {
        return QStringLiteral("ZKv|");
    }
    if (Von == -1) {
        return QStringLiteral("P|");
    }
    if (Von == 24) {
        Von = 0;
    }
    if (Bis == 24) {
        Bis = 0;
    }
    return ganz(Von) + QStringLiteral(":00|") + ganz(Bis + 1) + QStringLiteral(":00");
}

void LastTabellenkopf(DruckDokument &Druck, const QString &Extra, const QString &Titel)
{
    if (!Extra.isEmpty()) {
        // Both table specs differ only in one trailing column, matching the two head cells after
        // Titel (Titel, Extra) against one (Titel, "gesamt").
        Druck.Tabelle(QStringLiteral("0,-5,*,-10,-10"));
        Druck.Zeile(QStringLiteral("Zeile|") + Titel + u'|' + Extra);
    } else {
        Druck.Tabelle(QStringLiteral("0,-5,*,-10"));
        Druck.Zeile(QStringLiteral("Zeile|") + Titel + QStringLiteral("|gesamt"));
    }
}

void LastSummenzeile(DruckDokument &Druck, bool Drei, const QString &Text)
{
    Druck.Zellformat(Drei ? QStringLiteral("OC3r|Or") : QStringLiteral("OC2r|Or|Or"));
    Druck.Zeile(Text);
}

void tProjekt::druckkopf(DruckDokument &Druck, const QString &Titel) const
{
    // A size below 1 makes Schriftgroesse write 10 points.
    Druck.Schriftgroesse(0);
    Druck.Tabelle(QStringLiteral("K0,0,20,50,-30"));
    Druck.Zeile(QStringLiteral("Projekt-Nr: ") + Benutzertext(pnr) + u'|' + Benutzertext(pb1)
                + QStringLiteral("   ") + Benutzertext(pb2) + QStringLiteral("|Bearbeiter: ")
                + Benutzertext(Bearbeiter));
    // The format applies to the second head row only; the Leerzeile after it closes the head
    // table.
    Druck.Zellformat(QStringLiteral("C2U|Ur"));
    Druck.Zeile(Titel + QStringLiteral("|Änderung: ") + Benutzertext(ChDatum));
    Druck.Leerzeile();
}

void tRaum::druckkopf(DruckDokument &Druck, const tProjekt &projekt) const
{
    Log(QStringLiteral("Raum.druckkopf"), 0);
    Druck.Schriftgroesse(0);
    // Unlike the project head, this head opens with TabelleMitKopf(0, …) and puts a single blank
    // between the two project descriptions.
    Druck.TabelleMitKopf(0, QStringLiteral("0,20,50,-30"));
    Druck.Zeile(QStringLiteral("Projekt-Nr: ") + Benutzertext(projekt.pnr) + u'|'
                + Benutzertext(projekt.pb1) + u' ' + Benutzertext(projekt.pb2)
                + QStringLiteral("|Bearbeiter: ") + Benutzertext(projekt.Bearbeiter));
    Druck.Zellformat(QStringLiteral("C2U|Ur"));
    // A room without an Etage gets no second head row, but the cell format written for that row is
    // still appended.
    if (Etage) {
        Druck.Zeile(QStringLiteral("Geschoß: ") + Benutzertext(Etage->Etage)
                    + QStringLiteral(" Raum: ") + Benutzertext(Titel)
                    + QStringLiteral("|Änderung: ") + Benutzertext(projekt.ChDatum));
    }
    Druck.Leerzeile();
}

void tRaum::Berechnungskopf(DruckDokument &Druck,
                            const tProjekt &projekt,
                            const VdiTabellen &t,
                            const QString &BerichtTitel,
                            bool edv,
                            int Stunde) const
{
    druckkopf(Druck, projekt);
    Druck.Ueberschrift(BerichtTitel);

    QString s = QStringLiteral("Klimazone: ") + ganz(projekt.Klimazone);
    // Only climate zone 5 prints the height, the location and Zone5Offset.
    if (projekt.Klimazone == 5) {
        s += QStringLiteral("  Höhe über NN: ") + gruppiert(projekt.Klimazone5h)
             + QStringLiteral(" [m]  Lage: ")
             + (projekt.Klimazone5N ? QStringLiteral("Nord-/Westdeuschland")
                                    : QStringLiteral("Süddeutschland"))
             + QStringLiteral(" °(delta T°(colsub 5°(col-sub = ") + ganz(Zone5Offset)
             + QStringLiteral(" K");
    }
    // Month 0 or below leaves out the month and the mean outside temperature; the temperature
    // comes from Aussentemperatur with one decimal.
    if (projekt.Monat > 0) {
        s += QStringLiteral("  Monat: ") + Monatsname(projekt.Monat)
             + QStringLiteral("   Mittlere Außenluftt. °(teta °(colsub la,m°(col-sub : ")
             + dez(1, Aussentemperatur(t, projekt.Klimazone, projekt.Monat, 26))
             + QStringLiteral("°C");
    }
    Druck.Zeile(s);

    // tabellenwert throws RangeError for a Raumtypindex outside Raumtypen. The lines appended up
    // to this point then stay in the document.
    s = QStringLiteral("Raumtyp:") + tabellenwert(Raumtypen, Raumtypindex, "Raumtypindex")
        + QStringLiteral("; Raumklasse:") + ganz(Raumklasse) + QStringLiteral("  Möblierung:")
        + (edv ? ganz(Moeblierung) + u'%' : QStringLiteral("20%"));
    const QString soll = QStringLiteral("  Solltemperatur °(teta °(colsub soll°(col-sub : ");
    // Without edv, the setpoint is always printed as constant and the furnishing as a fixed 20%,
    // whatever Regelung and Moeblierung hold. With edv, a Regelung other than the three named
    // values adds no setpoint text.
    if (!edv || Regelung == RegelungKonstant) {
        s += soll + QStringLiteral("konstant ") + dez(1, Solltemp) + QStringLiteral("°C");
    } else if (Regelung == RegelungGleitend) {
        s += soll + QStringLiteral("gleitend nach DIN 1946 Teil 2");
    } else if (Regelung == RegelungAus) {
        s += soll + QStringLiteral("Anlage aus, frei schwingend");
    }
    // Stunde 0, which DruckEigenschaften passes, leaves out the time of day.
    if (Stunde > 0) {
        s += QStringLiteral("    Uhrzeit: ") + ganz(Stunde) + QStringLiteral(" Uhr");
    }
    Druck.Zeile(s);
    Druck.Leerzeile();
}

void tRaum::DruckEigenschaften(DruckDokument &Druck,
                               const tProjekt &projekt,
                               const VdiTabellen &t,
                               bool edv)
{
    Raumtyp(projekt);
    Berechnungskopf(Druck, projekt, t, QStringLiteral("Kühllast - Raum - Eigenschaften"), edv, 0);

    // The surface section, with its two head rows and the enclosing-area total, is printed only
    // when the room has surfaces.
    if (!Waende.isEmpty()) {
        Druck.Ueberschrift(QStringLiteral("Raumaufbau"));
        Druck.Tabelle(QStringLiteral("K2,1,-6,5,5,-5,-14,2,-8,-7,*"));
        Druck.Zeile(QStringLiteral("Zeile|Typ|Hr|Anz|Breite x Höhe|-|A|k|Bemerkung"));
        Druck.Zellformat(QStringLiteral("A+U2"));
        Druck.Zeile(QStringLiteral("||||m x m||m²|W/m²K|"));
        Druck.Zellformat(kFlaechenformat);
        int n = 0;
        for (const tWand &w : Waende) {
            ++n;
            // The checked type indexes Wandkuerzel directly and selects the case below.
            const int typ = pruefeWandTyp(w.Typ);
            QString s = ganz(n) + u'|' + Wandkuerzel[static_cast<size_t>(typ)] + u'|'
                        + Benutzertext(w.HR) + u'|' + ganz(w.Anz) + u'|';
            if (typ == WandIR) {
                // Its empty cells given as such: a table that fills rows as copies of the
                // row before keeps nothing of that row.
                Druck.Zeile(s + QStringLiteral("||||"));
                continue;
            }
            // A deducted surface gets "-" in its own column between the size and the area.
            s += dez(2, w.Breite) + QStringLiteral(" x ") + dez(2, w.Hoehe) + u'|'
                 + (w.Abzug ? QStringLiteral("-") : QString()) + u'|' + dez(2, w.Flaeche) + u'|'
                 + dez(2, w.kWert) + u'|';
            const int bauart = Wandklasse(w);
            switch (typ) {
            // The wall colour w.abso indexes three tables with the same index: colour name,
            // epsilon and absorption. A colour outside any of them throws RangeError with the
            // report half built.
            case WandAW:
                s += QStringLiteral("Bauart:") + ganz(bauart) + QStringLiteral(" z:") + ganz(w.z)
                     + QStringLiteral("h  Farbe:") + tabellenwert(Wandfarben, w.abso, "Wandfarbe")
                     + QStringLiteral(" °(epsilon : ")
                     + dez(1, tabellenwert(EpsilonWand, w.abso, "Wandfarbe"))
                     + QStringLiteral(" a°(colsub s°(col-sub : ")
                     + dez(1, tabellenwert(AbsorptionWand, w.abso, "Wandfarbe"));
                break;
            case WandDA:
                s += QStringLiteral("Bauart:") + ganz(bauart) + QStringLiteral(" z:") + ganz(w.z)
                     + QStringLiteral(" Farbe:") + tabellenwert(Dachfarben, w.abso, "Dachfarbe");
                break;
            case WandAF: {
                // The window type is looked up by its title. Its first row is appended here, and
                // up to three continuation rows follow under the format "+|+C8r".
                const tFenster &f = projekt.FensterVonTitel(w.fenstertyp);
                s += QStringLiteral("b°(colsub Fe°(col-sub :") + dez(2, f.b)
                     + QStringLiteral("  gV:") + dez(2, f.gV)
                     + QStringLiteral("%  b°(colsub SZ°(col-sub :") + dez(2, f.bSz)
                     + QStringLiteral("  Sz:") + sonnenschutzKonvektion(f.SZinnen);
                Druck.Zeile(s);
                Druck.Zellformat(QStringLiteral("+|+C8r"));
                const Verglasungseintrag glas = glasart(f.bBauart);
                Druck.Zeile(u'|'
                            + (w.FBS ? QStringLiteral("ganztägige Fremdbeschattung") : QString())
                            + QStringLiteral("  Glas:") + glas.Name
                            + QStringLiteral(" b°(colsub Fe°(col-sub :") + glas.Faktor
                            + QStringLiteral(" Bauart:") + fensterbauart(f.gVBauart));
                const QString schutz = sonnenschutztexte(f.bSzbauart);
                // The sun-protection row appears only when sonnenschutztexte yields text, and the
                // drawn-from row only for a positive szabwatt.
                if (!schutz.isEmpty()) {
                    Druck.Zeile(u'|' + schutz);
                }
                if (f.szabwatt > 0) {
                    Druck.Zeile(QStringLiteral("|Sonnenschutz gezogen ab: ") + ganz(f.szabwatt)
                                + QStringLiteral(" [W]"));
                }
                // The window's extra rows changed the cell format; the next surface row gets
                // the surface format back instead of this row.
                s = QStringLiteral("°Z") + kFlaechenformat;
                break;
            }
            // An AT surface ends its row after the k value, with an empty remark cell.
            case WandAT:
                break;
            default: // "IW", "IT", "DE", "FB"
                // The order of tests decides the remark. A floor that has both erde and FBS set
                // prints only "erdreichberührt". A non-floor surface with FBS set prints the
                // shading remark instead of the neighbour temperature.
                if (typ == WandFB && w.erde) {
                    s += QStringLiteral("erdreichberührt");
                } else if (typ == WandFB && w.FBS) {
                    s += QStringLiteral("außenluftberührt");
                } else if (w.FBS) {
                    s += QStringLiteral("ganztägige Fremdbeschattung");
                } else {
                    s += QStringLiteral("t°(colsub NR°(col-sub ") + nachbartemperatur(w.tnr)
                         + QStringLiteral("   t°(colsub NR,Winter°(col-sub : ") + dez(0, w.tnrh)
                         + QStringLiteral(" [°C]");
                }
                break;
            }
            Druck.Zeile(s);
        }
        Druck.Leerzeile();
        Druck.Zeile(QStringLiteral("Raumumschließungsfläche: ") + dez(1, Umschliessungsflaeche)
                    + QStringLiteral(" m²"));
        Druck.Leerzeile();
    }

    // One set of notes serves the persons, lighting, substance, machine and system rows alike.
    Zeithinweise hinweise;
    const QString listentabelle = QStringLiteral("1,20,-6,-7,-7,*");

    if (!Personen.isEmpty()) {
        // The persons table differs from listentabelle only in a fixed last column of 40 instead
        // of "*".
        Druck.Tabelle(QStringLiteral("1,20,-6,-7,-7,40"));
        Druck.Zeile(QStringLiteral("Personen|Zeile|von|bis|Beschreibung"));
        Druck.Zellformat(QStringLiteral("|A+"));
        int n = 0;
        for (const tPerson &p : Personen) {
            Druck.Zeile(u'|' + ganz(++n) + u'|' + zeitZelle(p.Von, p.Bis, hinweise)
                        + QStringLiteral("|Personen:") + gruppiert(p.Anz)
                        + QStringLiteral("  Aktivitätsstufe:") + ganz(p.Aktiv));
        }
        Druck.Leerzeile();
    }

    if (!Beleuchtung.isEmpty()) {
        Druck.Tabelle(listentabelle);
        Druck.Zeile(QStringLiteral("Beleuchtung|Zeile|von|bis|Beschreibung"));
        Druck.Zellformat(QStringLiteral("|A+"));
        int n = 0;
        for (const tBeleuchtung &b : Beleuchtung) {
            Druck.Zeile(u'|' + ganz(++n) + u'|' + zeitZelle(b.Von, b.Bis, hinweise)
                        + QStringLiteral("|P:") + gruppiert(b.P) + QStringLiteral(" l:")
                        + dez(2, b.L) + QStringLiteral("  µ°(colsub b°(col-sub :") + dez(2, b.Mueh)
                        + QStringLiteral("  konvekiv Anteil:") + ganz(b.kA) + u'%');
        }
        Druck.Leerzeile();
    }

    if (!Stoffe.isEmpty()) {
        Druck.Tabelle(listentabelle);
        Druck.Zeile(QStringLiteral("Stoffdurchsatz|Zeile|von|bis|Beschreibung"));
        Druck.Zellformat(QStringLiteral("|A+"));
        // Volume-flow entries are marked as counting only in the EDV method when the report is not
        // for edv.
        const QString nurEdv = edv ? QString() : QStringLiteral("  (nur EDV-Verfahren)");
        int n = 0;
        for (const tStoff &st : Stoffe) {
            QString beschreibung;
            // A Typ outside the four cases leaves the description empty, but the row is still
            // printed with its number and times.
            switch (st.Typ) {
            case StoffDurchsatz:
                beschreibung = QStringLiteral("°.m : ") + dez(2, st.M)
                               + QStringLiteral(" [kg/s] c:") + dez(2, st.c)
                               + QStringLiteral(" [kJ/kgK]  t°(colsub ein°(col-sub :")
                               + ganz(st.tein) + QStringLiteral(" [°C]  t°(colsub aus°(col-sub :")
                               + ganz(st.taus) + QStringLiteral(" [°C]  kA:") + ganz(st.kA) + u'%';
                break;
            case StoffNachbarluft:
                beschreibung = QStringLiteral("°.V : ") + dez(0, st.M)
                               + QStringLiteral(" [m³/h] mit t:") + dez(1, st.tein)
                               + QStringLiteral(" [°C]") + nurEdv;
                break;
            case StoffAussenluft:
                beschreibung = QStringLiteral("°.V : ") + dez(0, st.M)
                               + QStringLiteral(" [m³/h] Außenluft") + nurEdv;
                break;
            case StoffFestlast:
                beschreibung = QStringLiteral("Last °.Q : ") + dez(0, st.M)
                               + QStringLiteral(" [W]  kA:") + ganz(st.kA) + u'%';
                break;
            default:
                break;
            }
            Druck.Zeile(u'|' + ganz(++n) + u'|' + zeitZelle(st.Von, st.Bis, hinweise) + u'|'
                        + beschreibung);
        }
        Druck.Leerzeile();
    }

    if (!Maschinen.isEmpty()) {
        Druck.Tabelle(listentabelle);
        Druck.Zeile(QStringLiteral("Maschinen&Geräte|Zeile|von|bis|Beschreibung"));
        Druck.Zellformat(QStringLiteral("|A+"));
        int n = 0;
        for (const tMaschine &m : Maschinen) {
            QString beschreibung;
            // A machine type that is neither motor nor device prints its count, "x  " and its text
            // with no description.
            if (m.Typ == MaschineMotor) {
                beschreibung = QStringLiteral("P°(colsub N°(col-sub :") + gruppiert(m.P)
                               + QStringLiteral(" [W]  °(eta :") + dez(2, m.eta)
                               + QStringLiteral("  µ:") + dez(2, m.mueh) + QStringLiteral("  l:")
                               + dez(2, m.l) + QStringLiteral("  kA:") + ganz(m.kA) + u'%';
            } else if (m.Typ == MaschineGeraet) {
                beschreibung = QStringLiteral("P :") + gruppiert(m.P) + QStringLiteral(" [W]  l:")
                               + dez(2, m.l) + QStringLiteral("  kA:") + ganz(m.kA) + u'%';
            }
            Druck.Zeile(u'|' + ganz(++n) + u'|' + zeitZelle(m.Von, m.Bis, hinweise) + u'|'
                        + gruppiert(m.Anz) + QStringLiteral("x  ") + beschreibung + u' '
                        + Benutzertext(m.Text));
        }
        Druck.Leerzeile();
    }

    Druck.Tabelle(QStringLiteral("K2,1,20,-6,-7,-7,-9,-9"));
    Druck.Zellformat(QStringLiteral("+|+|+|+|+C2z"));
    Druck.Zeile(QStringLiteral("Anlage|Zeile|von|bis|Begrenzung"));
    Druck.Zellformat(QStringLiteral("|+|+|+|-C|+"));
    Druck.Zeile(QStringLiteral("||||Kühllast|Heizlast"));
    Druck.Zellformat(QStringLiteral("|A+"));
    // With edv and the system switched off, one blank row and a Leerzeile close the table before
    // the note. No system rows are listed, so their times set no notes.
    if (edv && Regelung == RegelungAus) {
        Druck.Zeile(QStringLiteral(" "));
        Druck.Leerzeile();
        Druck.Zeile(QStringLiteral("Anlage nicht im Betrieb °(->  freischwingend."));
    } else if (edv) {
        const auto grenze = [](int Wert) {
            // A limit below 1 prints "-", so 0 and negative values mean no limit in the printed
            // table.
            return Wert < 1 ? QStringLiteral("-") : gruppiert(Wert);
        };
        int n = 0;
        for (const tAnlage &a : Anlagen) {
            Druck.Zeile(u'|' + ganz(++n) + u'|' + zeitZelle(a.Von, a.Bis, hinweise) + u'|'
                        + grenze(a.Cool) + u'|' + grenze(a.Heat));
        }
    } else {
        // The fixed 24-hour row does not pass through zeitZelle and therefore sets no note. The
        // explanation follows only when the room has system entries that this method ignores.
        Druck.Zeile(QStringLiteral("|1|") + ZeitText(1, 24) + QStringLiteral("|-|-"));
        if (!Anlagen.isEmpty()) {
            Druck.Leerzeile();
            Druck.Zeile(QStringLiteral(
                    "Anlagenzeit + Begrenzung werden im Kurzverfahren nicht berücksichtigt,"));
            Druck.Zeile(QStringLiteral("da die Richtlinie VDI 2078 beim Kurzverfahren vom "
                                       "24-Stunden Betrieb ausgeht."));
        }
    }

    Druck.Leerzeile();
    // Each note is printed only if some row above used its code, after the single blank line that
    // closes the system table.
    if (hinweise.Personen) {
        Druck.Zeile(QStringLiteral("P: nur wenn Personen im Raum"));
    }
    if (hinweise.Kurzzeit) {
        Druck.Zeile(QStringLiteral("ZKv: nur wenn in der KurzZeitspanne liegend. Gewählte Zeit:")
                    + kurzzeitspanne(SiBereich) + QStringLiteral(" Uhr"));
    }
}

} // namespace frigano
