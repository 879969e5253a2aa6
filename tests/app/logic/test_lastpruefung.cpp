/*
 * Tests the checks behind the load dialogs. Each *Zeigen function turns a stored record (person,
 * lighting, material, machine or plant) into dialog fields. Each *Pruefen function judges those
 * fields, writes them into the record when they pass, and reports which field to empty or why it
 * refused. LastenPruefen judges every list of a room as stored and returns one error per failing
 * row, tagged with list and row. Within a test the same fields and record are reused step by step,
 * so each step starts from the state the previous one left.
 */
#include "steuerungfixture.h"

#include "app/logic/baumzeilen.h"
#include "app/logic/lastpruefung.h"
#include "app/logic/zahlbindung.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using LastpruefungTest = test::FoundationTest;

// Each row has at most one bad end, and its flag names that end: 0 and 25 are refused as start
// hours, 24.5 as an end hour. The overnight span 20-6 passes like 8-17.
TEST_F(LastpruefungTest, ClockSpanEmptiesTheFirstBadHour)
{
    const struct
    {
        Zahlwert von;
        Zahlwert bis;
        bool ok;
        bool vonLeeren;
        bool bisLeeren;
    } faelle[] = {
            {8, 17, true, false, false},
            {20, 6, true, false, false},
            {0, 17, false, true, false},
            {25, 17, false, true, false},
            {{}, 17, false, true, false},
            {8, {}, false, false, true},
            {8, 24.5, false, false, true},
    };
    for (const auto &f : faelle) {
        // A missing hour shows as -1 in the trace, so a failing row can still be told apart.
        SCOPED_TRACE(testing::Message() << f.von.value_or(-1) << "-" << f.bis.value_or(-1));
        tAnlage a;
        AnlageFelder felder;
        felder.Zeit = {Zeitwahl::Uhrzeit, f.von, f.bis};
        const Pruefung p = AnlagePruefen(felder, a);
        EXPECT_EQ(p.Ok, f.ok);
        EXPECT_EQ(p.VonLeeren, f.vonLeeren);
        EXPECT_EQ(p.BisLeeren, f.bisLeeren);
        // Only an accepted check is expected to copy the hours into the record.
        if (f.ok) {
            EXPECT_EQ(a.Von, int(*f.von));
            EXPECT_EQ(a.Bis, int(*f.bis));
        }
    }
}

TEST_F(LastpruefungTest, PersonsNeedACount)
{
    // A new item: the count not given, the record's level 1; a level -1 is none.
    tPerson neu;
    // A count of -1 shows as an empty field, and the record's level 1 shows as box index 0.
    neu.Anz = -1;
    PersonFelder f = PersonZeigen(neu);
    EXPECT_FALSE(f.von);
    EXPECT_EQ(f.Aktiv, 0);
    EXPECT_EQ(ZahlText(bindung::PersonAnz, neu.Anz), QString());
    // The fourth value here is the level, and -1 shows as -1 in the box.
    EXPECT_EQ(PersonZeigen(tPerson{8, 17, 3, -1}).Aktiv, -1);
    f.von = 8;
    f.bis = 17;

    // The count, taken through its field, is required.
    tPerson p = neu;
    // An empty count and a count of 0 are both refused; 3 passes.
    EXPECT_FALSE(PersonPruefen(f, p).Ok);
    p.Anz = 0;
    EXPECT_FALSE(PersonPruefen(f, p).Ok);
    p.Anz = 3;
    f.Aktiv = 2;
    EXPECT_TRUE(PersonPruefen(f, p).Ok);
    EXPECT_EQ(p.Anz, 3);
    // Box index 2 is stored as level 4, and reopening at the end of this test shows index 2 again.
    EXPECT_EQ(p.Aktiv, 4);
    EXPECT_EQ(p.Von, 8);
    EXPECT_EQ(p.Bis, 17);

    // With the short-period choice the start hour is not needed: the record gets Von -2 and Bis 0.
    f.Kurz = true;
    f.von.reset();
    EXPECT_TRUE(PersonPruefen(f, p).Ok);
    EXPECT_EQ(p.Von, -2);
    EXPECT_EQ(p.Bis, 0);
    const PersonFelder wieder = PersonZeigen(p);
    EXPECT_TRUE(wieder.Kurz);
    EXPECT_EQ(wieder.Aktiv, 2);
}

TEST_F(LastpruefungTest, LightingPowerLabelAndOk)
{
    // A new item: the power not given, simultaneity and µb the record's 1, the clock fields
    // the record's, empty where it has no hour (never an hour of an item shown before).
    tBeleuchtung neu;
    // Von 1 with Bis 0 shows the start hour 1 and an empty end, overwriting the 7 and 9 set just
    // before.
    neu.Von = 1;
    neu.Bis = 0;
    neu.P = -1;
    BeleuchtungFelder f;
    f.Zeit.von = 7;
    f.Zeit.bis = 9;
    BeleuchtungZeigen(neu, f);
    EXPECT_EQ(ZahlText(bindung::LichtP, neu.P), QString());
    EXPECT_EQ(ZahlText(bindung::LichtL, neu.L), QStringLiteral("1,00"));
    EXPECT_EQ(ZahlText(bindung::LichtMueh, neu.Mueh), QStringLiteral("1,00"));
    EXPECT_TRUE(f.OhneAbsaugung);
    EXPECT_EQ(f.Zeit.Wahl, Zeitwahl::Uhrzeit);
    EXPECT_EQ(f.Zeit.von, 1.0);
    EXPECT_FALSE(f.Zeit.bis);
    EXPECT_EQ(f.Konvektion, 0);
    tBeleuchtung b = neu;
    // The check is refused because the end hour is empty; the next line fills it.
    EXPECT_FALSE(BeleuchtungPruefen(f, b).Ok);
    f.Zeit.bis = 9;

    // The power and simultaneity as the fields took them.
    const struct
    {
        int p;
        double l;
        QString label;
    } faelle[] = {
            {1000, 0.8, QStringLiteral("(800 W)")},
            {2000, 1.0, QStringLiteral("(2.000 W)")},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.label.toStdString());
        b.P = fall.p;
        b.L = fall.l;
        const BeleuchtungPruefung p = BeleuchtungPruefen(f, b);
        EXPECT_TRUE(p.Ok);
        EXPECT_EQ(p.Leistung, fall.label);
    }

    // A field that refuses its text: no OK and no power.
    f.FelderGueltig = false;
    const BeleuchtungPruefung abgelehnt = BeleuchtungPruefen(f, b);
    EXPECT_FALSE(abgelehnt.Ok);
    EXPECT_EQ(abgelehnt.Leistung, QStringLiteral("-"));
    f.FelderGueltig = true;

    // Von -1 selects the persons time choice. A kA of 5 shows as convection index 2, against index
    // 0 for the default record.
    tBeleuchtung personen = neu;
    personen.Von = -1;
    personen.Mueh = 1.0;
    personen.kA = 5;
    BeleuchtungZeigen(personen, f);
    EXPECT_EQ(f.Zeit.Wahl, Zeitwahl::Personen);
    EXPECT_TRUE(f.OhneAbsaugung);
    EXPECT_EQ(f.Konvektion, 2);
}

TEST_F(LastpruefungTest, ExhaustAirMuehCurves)
{
    // These are traced points of the curves: curve 1 at 0.25 gives 0.75 and at 1.0 gives 0.45.
    // Curve 2 at 0.4 gives 0.375, and curve 3 gives 0.40 at 0.1 and 0.25 at 1.0. LuftBegrenzt caps
    // 1.5 at 1.0.
    EXPECT_EQ(MuehText(MuehAbluft(1, 0.25)), QStringLiteral("µ°(sub b°(-sub :0,75"));
    EXPECT_EQ(LuftBegrenzt(1.5), 1.0);
    EXPECT_EQ(MuehText(MuehAbluft(1, LuftBegrenzt(1.5))), QStringLiteral("µ°(sub b°(-sub :0,45"));
    EXPECT_NEAR(MuehAbluft(2, 0.4), 0.375, 1e-6);
    EXPECT_NEAR(MuehAbluft(3, 0.1), 0.40, 1e-6);
    EXPECT_NEAR(MuehAbluft(3, 1.0), 0.25, 1e-6);
    // The number after the colon is read with a decimal comma. A text without one gives an empty
    // result.
    EXPECT_EQ(ZahlNachDoppelpunkt(QStringLiteral("ohne Absaugung ..., µb : 1,00")), 1.0);
    EXPECT_EQ(ZahlNachDoppelpunkt(MuehText(0.55)), 0.55);
    EXPECT_FALSE(ZahlNachDoppelpunkt(QStringLiteral("kein Wert")));
    EXPECT_EQ(KonvektivAnteil(3), 0);
    EXPECT_EQ(KonvektivAnteil(4), -1);
}

// A default record is shown, then filled as a short-period throughput.
TEST_F(LastpruefungTest, MaterialShowsTheLoadTheCalculationUses)
{
    tStoff s;
    StoffFelder f = StoffZeigen(s);
    f.Zeit = {Zeitwahl::KurzZeitSpanne, {}, {}};
    f.M = 0.5;
    f.c = 4.19;
    f.tein = 20;
    f.taus = 30;
    f.kA = 50;
    const StoffPruefung p = StoffPruefen(f, s);
    EXPECT_TRUE(p.Ok);
    // The temperature difference is taus − tein, 30 − 20 = 10. The load is 0.5 × 4.19 × 10 = 20.95
    // kW, shown as "-20.950 W".
    EXPECT_EQ(p.Delta, QStringLiteral("°(delta T = 10 K"));
    EXPECT_EQ(p.Last, QStringLiteral("( °.Q  = -20.950 W)"));
    EXPECT_EQ(s.Von, -2);
    EXPECT_EQ(s.Typ, StoffDurchsatz);

    // A specific heat of 0 is refused.
    f.c = 0.0;
    EXPECT_FALSE(StoffPruefen(f, s).Ok);

    // Neighbour room and outdoor air: an empty flow keeps OK off.
    f.Art = StoffNachbarluft;
    f.Nachbartemperatur = -5;
    EXPECT_FALSE(StoffPruefen(f, s).Ok);
    // The flow as its field gives it: a stored 300.7 shown as "301" stays as it is.
    f.Volumen = 300.7;
    EXPECT_TRUE(StoffPruefen(f, s).Ok);
    // The volume goes into M unrounded, and the neighbour temperature becomes tein.
    EXPECT_EQ(s.M, 300.7);
    EXPECT_EQ(s.tein, -5);
    // Outdoor air needs its own flow: an empty flow and 0 are refused, 360 is stored in M.
    f.Art = StoffAussenluft;
    EXPECT_FALSE(StoffPruefen(f, s).Ok);
    f.Aussenluft = 0;
    EXPECT_FALSE(StoffPruefen(f, s).Ok);
    f.Aussenluft = 360;
    EXPECT_TRUE(StoffPruefen(f, s).Ok);
    EXPECT_EQ(s.M, 360.0);

    // Reopened, outdoor air shows its flow in Aussenluft and leaves M empty.
    const StoffFelder wieder = StoffZeigen(s);
    EXPECT_EQ(wieder.Art, StoffAussenluft);
    EXPECT_EQ(wieder.Aussenluft, 360.0);
    EXPECT_FALSE(wieder.M);
    // A fixed-load type shows Art -1, which the check then refuses.
    s.Typ = StoffFestlast;
    EXPECT_EQ(StoffZeigen(s).Art, -1);
    EXPECT_FALSE(StoffPruefen(StoffZeigen(s), s).Ok);
}

TEST_F(LastpruefungTest, MachinesAndAppliances)
{
    // A kind beyond the list shows none, which is refused; a kind chosen is taken.
    tMaschine m;
    m.Von = -1;
    m.Typ = -1;
    MaschineFelder f = MaschineZeigen(m);
    EXPECT_EQ(f.Art, -1);
    EXPECT_FALSE(f.P);
    EXPECT_FALSE(MaschinePruefen(f, m).Ok);
    f.Art = 0;
    f.Text = QStringLiteral("Kopierer");
    f.P = 1000;
    f.Anzahl = 2;
    // An efficiency of 1.2 is refused and flags eta to be emptied; an empty eta is refused too;
    // 0.9 passes.
    f.eta = 1.2;
    f.Mueh = 0.8;
    f.L = 50;
    f.kA = 60;
    const MaschinePruefung zuHoch = MaschinePruefen(f, m);
    EXPECT_FALSE(zuHoch.Ok);
    EXPECT_TRUE(zuHoch.EtaLeeren);
    f.eta.reset();
    EXPECT_FALSE(MaschinePruefen(f, m).Ok);
    f.eta = 0.9;
    EXPECT_TRUE(MaschinePruefen(f, m).Ok);
    // Von -1 is kept, and Art 0 is stored as MaschineMotor with the count, L and description.
    EXPECT_EQ(m.Von, -1);
    EXPECT_EQ(m.Typ, MaschineMotor);
    EXPECT_EQ(m.Anz, 2);
    EXPECT_EQ(m.l, 50);
    EXPECT_EQ(m.Text, QStringLiteral("Kopierer"));

    // Opened again: the same choice and values.
    const MaschineFelder wieder = MaschineZeigen(m);
    // Von -1 reopens as the persons time choice.
    EXPECT_EQ(wieder.Zeit.Wahl, Zeitwahl::Personen);
    EXPECT_EQ(wieder.eta, 0.9);
    EXPECT_EQ(wieder.Text, QStringLiteral("Kopierer"));

    // Art 1 judges the second set of fields: an empty kA2 is refused, 120 is refused, and 100
    // passes.
    f.Art = 1;
    f.Anzahl2 = 1;
    f.P2 = 300;
    f.L2 = 100;
    EXPECT_FALSE(MaschinePruefen(f, m).Ok);
    f.kA2 = 120;
    EXPECT_FALSE(MaschinePruefen(f, m).Ok);
    f.kA2 = 100;
    EXPECT_TRUE(MaschinePruefen(f, m).Ok);
    EXPECT_EQ(m.Typ, MaschineGeraet);
    // The stored power comes from P2. Reopening shows it in P2 and leaves P empty.
    EXPECT_EQ(m.P, 300);
    EXPECT_FALSE(MaschineZeigen(m).P);
    EXPECT_EQ(MaschineZeigen(m).P2, 300.0);
}

TEST_F(LastpruefungTest, PlantLimits)
{
    // Von -2 opens as the short-period choice, and the check keeps -2.
    tAnlage a;
    a.Von = -2;
    a.Cool = -1;
    a.Heat = 0;
    AnlageFelder f = AnlageZeigen(a);
    EXPECT_EQ(f.Zeit.Wahl, Zeitwahl::KurzZeitSpanne);
    EXPECT_TRUE(AnlagePruefen(f, a).Ok);
    EXPECT_EQ(a.Von, -2);
    // The limits go through their bindings: none (-1) shows empty, 0 as its number, and a
    // limit beyond the whole numbers is refused, not held at the largest.
    EXPECT_EQ(ZahlText(bindung::AnlageCool, -1), QString());
    EXPECT_EQ(ZahlText(bindung::AnlageHeat, 0), QStringLiteral("0"));
    // An empty text taken for the heat limit stores -1.
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::AnlageHeat, QString(), 0).Wert, -1);
    // The message carries its placeholders. The values after "|" are the bound (the largest int,
    // 2,147,483,647) and the field name.
    EXPECT_EQ(ZahlLesen(bindung::AnlageCool, QStringLiteral("9999999999")).Meldung,
              QStringLiteral("%b: Die Zahl ist zu groß (höchstens %a).|2.147.483.647|Kühllast"));
}

TEST_F(LastpruefungTest, HandEditedItemsOpenWithoutOk)
{
    // Values no dialog gives: start hour 99 is shown, end hour -3 shows empty, and level 7 shows
    // as -1. The check is refused and flags the start hour.
    tPerson p{99, -3, -5, 7};
    const PersonFelder pf = PersonZeigen(p);
    EXPECT_EQ(pf.von, 99.0);
    EXPECT_FALSE(pf.bis);
    EXPECT_EQ(pf.Aktiv, -1);
    const Pruefung pp = PersonPruefen(pf, p);
    EXPECT_FALSE(pp.Ok);
    EXPECT_TRUE(pp.VonLeeren);

    // Von -7 opens as clock time. A kA of 17 shows convection -1, and the check is refused.
    tBeleuchtung b{-7, 30, -1, 17, -2.0, 5.0};
    BeleuchtungFelder bf;
    BeleuchtungZeigen(b, bf);
    EXPECT_EQ(bf.Zeit.Wahl, Zeitwahl::Uhrzeit);
    EXPECT_EQ(bf.Konvektion, -1);
    EXPECT_FALSE(BeleuchtungPruefen(bf, b).Ok);

    tStoff s;
    s.Typ = 9;
    s.Von = 40;
    // An unknown type 9 with start hour 40 is refused.
    EXPECT_FALSE(StoffPruefen(StoffZeigen(s), s).Ok);

    tMaschine m;
    m.Typ = 5;
    m.Anz = -2;
    m.Von = 3;
    m.Bis = 4;
    // Unknown type 5 shows Art -1 and count -2 shows empty. The refused check leaves the record's
    // count at -2.
    const MaschineFelder mf = MaschineZeigen(m);
    EXPECT_EQ(mf.Art, -1);
    EXPECT_FALSE(mf.Anzahl);
    EXPECT_FALSE(MaschinePruefen(mf, m).Ok);
    EXPECT_EQ(m.Anz, -2);
}

TEST_F(LastpruefungTest, StoredRecordsAreNamedByListRowAndField)
{
    // Row 1 is valid and produces no line; every other row here has one fault and yields one line.
    tRaum raum;
    raum.Personen = {tPerson{8, 17, 3, 1},
                     tPerson{8, 0, 3, 1},
                     tPerson{-2, 0, 0, 3},
                     tPerson{8, 17, 2, 2}};
    raum.Beleuchtung = {tBeleuchtung{-1, 0, 500, 50, 1.5, 1.0},
                        tBeleuchtung{8, 17, 0, 50, 1.0, 1.0}};
    raum.Stoffe = {tStoff{8, 17, StoffFestlast, 0, 0, 50, 500.0, 1.0},
                   tStoff{8, 17, StoffDurchsatz, 20, 30, 40, 0.5, 0.0},
                   tStoff{-2, 0, StoffNachbarluft, -60, 0, 50, 300.0, 1.0}};
    // A machine with a description is named by it, one without (or with blanks) by its row.
    tMaschine zuHoch;
    zuHoch.Von = 8;
    zuHoch.Bis = 17;
    zuHoch.P = 1000;
    zuHoch.eta = 1.5;
    zuHoch.Text = QStringLiteral("Antrieb der Lichtpausmaschine");
    tMaschine ohneLeistung = zuHoch;
    ohneLeistung.eta = 0.9;
    ohneLeistung.P = 0;
    ohneLeistung.Text = QStringLiteral("  ");
    tMaschine ohneArt = ohneLeistung;
    ohneArt.Typ = 7;
    raum.Maschinen = {zuHoch, ohneLeistung, ohneArt};
    // A plant limit is judged as stored, as its dialog shows it: -5 beyond the field's bounds
    // (none is -1, an empty field, or 0), not read back from the row's "-".
    raum.Anlagen = {tAnlage{25, 6, 100, 100}, tAnlage{8, 17, -5, 0}, tAnlage{8, 17, -1, 0}};
    QStringList texte;
    for (const LastFehler &f : LastenPruefen(raum)) {
        // The list number is cast to int. Zeile is zero-based, while the text counts rows from 1.
        texte << QString::number(int(f.Liste)) + u'/' + QString::number(f.Zeile) + u' ' + f.Text;
    }
    // Lists are numbered 1 to 5 in the order persons, lighting, materials, machines, plants. An
    // end hour of 0 and a specific heat of 0 are reported as missing.
    EXPECT_EQ(texte,
              (QStringList{
                      QStringLiteral("1/1 Personen Zeile 2: bis: Zahl fehlt"),
                      QStringLiteral("1/2 Personen Zeile 3: Anzahl der Personen: Die Zahl ist zu "
                                     "klein (mindestens 1)."),
                      QStringLiteral(
                              "1/3 Personen Zeile 4: Aktivitätsgrad: Der gespeicherte Wert 2 "
                              "steht nicht in der Auswahl."),
                      QStringLiteral("2/0 Beleuchtung Zeile 1: Gleichzeitigkeitsfaktor: Die Zahl "
                                     "ist zu groß (höchstens 1,00)."),
                      QStringLiteral("2/1 Beleuchtung Zeile 2: Installierte Beleuchtung [W]: Die "
                                     "Zahl ist zu klein (mindestens 1)."),
                      QStringLiteral("3/0 Stoffdurchsatz Zeile 1: Art: Der gespeicherte Wert 3 "
                                     "steht nicht in der Auswahl."),
                      QStringLiteral("3/1 Stoffdurchsatz Zeile 2: c [kJ/kgK]: Zahl fehlt"),
                      QStringLiteral("3/2 Stoffdurchsatz Zeile 3: θein [°C]: Die Zahl ist zu "
                                     "klein (mindestens -50)."),
                      QStringLiteral("4/0 Maschine \"Antrieb der Lichtpausmaschine\": mittlerer "
                                     "Motorenwirkungsgrad η: Die Zahl ist zu groß (höchstens "
                                     "1,00)."),
                      QStringLiteral("4/1 Maschinen Zeile 2: Nennleistung P [W]: Die Zahl ist zu "
                                     "klein (mindestens 1)."),
                      QStringLiteral("4/2 Maschinen Zeile 3: Art: Der gespeicherte Wert 7 steht "
                                     "nicht in der Auswahl."),
                      QStringLiteral("5/0 Anlagenzeiten Zeile 1: von: Die Zahl ist zu groß "
                                     "(höchstens 24)."),
                      QStringLiteral("5/1 Anlagenzeiten Zeile 2: Kühllast: Die Zahl ist zu klein "
                                     "(mindestens 0)."),
              }));
}

TEST_F(LastpruefungTest, DialogRulesNameTheFieldTheyMiss)
{
    // The reason a check gives with its refusal: the field (by its binding) or the choice.
    tMaschine m;
    MaschineFelder f = MaschineZeigen(m);
    f.Zeit = {Zeitwahl::Personen, {}, {}};
    f.P = 1000;
    f.Anzahl = 1;
    f.eta = 0.0;
    MaschinePruefung p = MaschinePruefen(f, m);
    // An efficiency of 0 is refused as not positive and points at the eta binding.
    EXPECT_EQ(p.Grund, LastGrund::NichtPositiv);
    EXPECT_EQ(p.Feld, &bindung::MaschineEta);
    f.eta = 0.9;
    f.Mueh = 1.0;
    f.L.reset();
    p = MaschinePruefen(f, m);
    EXPECT_EQ(p.Grund, LastGrund::Fehlt);
    EXPECT_EQ(p.Feld, &bindung::MaschineL);
    // L is still empty here, yet the missing choice is what gets reported.
    f.Art = -1;
    p = MaschinePruefen(f, m);
    EXPECT_EQ(p.Grund, LastGrund::Auswahl);
    // The choice is named by a UTF-16 text, not by a field binding.
    EXPECT_EQ(QString::fromUtf16(p.Wahl), QStringLiteral("Art"));

    AnlageFelder a;
    // A clock span without its end hour points at the end-hour binding.
    a.Zeit = {Zeitwahl::Uhrzeit, 8, {}};
    tAnlage anlage;
    const Pruefung zeit = AnlagePruefen(a, anlage);
    EXPECT_EQ(zeit.Grund, LastGrund::Fehlt);
    EXPECT_EQ(zeit.Feld, &bindung::StundeBis);
}

// The fixture provides the example loader and the tree rows used below.
class LastenBeispielTest : public test::SteuerungTest
{ };

TEST_F(LastenBeispielTest, TheExampleProjectsLoadsAreAllTaken)
{
    ASSERT_TRUE(ladeBeispiel());
    int lasten = 0;
    for (int i = 0; i < baum.view.ItemCount(); ++i) {
        // Tree rows that are not rooms give null and are skipped.
        if (const tRaum *r = RaumVon(zeile(i))) {
            SCOPED_TRACE(r->Titel.toStdString());
            lasten += int(r->Personen.size() + r->Beleuchtung.size() + r->Stoffe.size()
                          + r->Maschinen.size() + r->Anlagen.size());
            const QList<LastFehler> fehler = LastenPruefen(*r);
            // value(0) gives a default error when the list is empty, so the message expression has
            // something to print.
            EXPECT_TRUE(fehler.isEmpty()) << fehler.value(0).Text.toStdString();
        }
    }
    // The example must hold some loads, or the loop above would check nothing.
    EXPECT_GT(lasten, 5);
}

} // namespace
} // namespace frigano
