/*
 * Exercises WandpanelPruefen, which takes the typed texts and flags of a wall panel
 * (WandpanelEingabe) together with the project. From them it builds a WandpanelZustand: which
 * parts are shown and enabled, whether the surface is complete, the resulting tWand record, the
 * first awaited field and any refusal text. The fixture seeds the project with one U-value entry
 * and one window type, so title lookups can resolve. aussenwand and innenwand build complete
 * inputs that the tests then change field by field. Further tests cover WandpanelUnterscheidet,
 * the row table from Wandzeilen, number reading through the Zahlbindung bindings, and the helpers
 * for presets, list items, label texts and table cells.
 */
#include "app/logic/wandpanel.h"
#include "app/logic/zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

class Wandpanel : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        // Catalogue entries that the inputs name. Ks "AW1" resolves to k = 0.5 and Fenstertyp
        // "Fensterband" to a known window. Any other title fails the lookup.
        tKwert aw;
        aw.Titel = QStringLiteral("AW1");
        aw.k = 0.5;
        projekt.KWerte << aw;
        tFenster band;
        band.titel = QStringLiteral("Fensterband");
        projekt.Fenster << band;
    }
    // A complete outer wall of a cooled room, as typed.
    static WandpanelEingabe aussenwand()
    {
        // Every field the outer-wall code shows is filled and within its bounds, so
        // WandpanelPruefen finds the surface complete. Wall class "3" becomes Bauart 3 and Abso 1
        // becomes the record's abso.
        WandpanelEingabe e;
        e.Typ = WandAW;
        e.Kuehlung = true;
        e.Anz = QStringLiteral("1");
        e.Breite = QStringLiteral("8,00");
        e.Hoehe = QStringLiteral("3,50");
        e.Ks = QStringLiteral("AW1");
        e.Wandklasse = QStringLiteral("3");
        e.Z = QStringLiteral("0");
        e.HR = QStringLiteral("S");
        e.AbsoListe = 1;
        e.Abso = 1;
        return e;
    }
    static WandpanelEingabe innenwand()
    {
        // Same as the outer wall, but with the inner-wall code, which shows the neighbour part; so
        // both neighbour temperatures are filled too.
        WandpanelEingabe e = aussenwand();
        e.Typ = WandIW;
        e.Tnr = QStringLiteral("26");
        e.TnrH = QStringLiteral("15");
        return e;
    }

    // Project whose catalogues WandpanelPruefen resolves titles against; each test gets a fresh
    // one from SetUp.
    tProjekt projekt;
};

TEST_F(Wandpanel, OuterWallWithAndWithoutCooling)
{
    WandpanelZustand z = WandpanelPruefen(aussenwand(), projekt);
    EXPECT_TRUE(z.Vollstaendig);
    EXPECT_TRUE(z.Einfuegen);
    EXPECT_TRUE(z.AWpanel);
    EXPECT_TRUE(z.erdpanel);
    EXPECT_TRUE(z.FBSSichtbar);
    EXPECT_EQ(z.FBSCaption, QStringLiteral("Fremdbeschattung"));
    EXPECT_EQ(z.Wand.Bauart, 3);
    EXPECT_EQ(z.Wand.abso, 1);
    EXPECT_DOUBLE_EQ(z.Wand.kWert, 0.5);
    EXPECT_DOUBLE_EQ(z.Wand.Breite, 8.0);
    EXPECT_EQ(z.Wand.HR, QStringLiteral("S"));
    // The outer-wall code hides the neighbour part, so the record's summer value is expected as
    // "30", not anything typed.
    EXPECT_EQ(z.Wand.tnr, QStringLiteral("30"));

    // Without cooling the wall class is not shown: the surface keeps its own (a new one its
    // default).
    WandpanelEingabe e = aussenwand();
    e.Kuehlung = false;
    e.Wand.Bauart = 4;
    z = WandpanelPruefen(e, projekt);
    EXPECT_FALSE(z.AWpanel);
    EXPECT_EQ(z.Wand.Bauart, 4);
    e.Wand = tWand();
    // A default tWand shows that a new surface gets tWand's own default class when the class is
    // hidden.
    EXPECT_EQ(WandpanelPruefen(e, projekt).Wand.Bauart, tWand().Bauart);
    // These checks still read z from the Bauart 4 run; the call just above is used only for its
    // class.
    EXPECT_TRUE(z.erdpanel);
    EXPECT_FALSE(z.FBSSichtbar);
    EXPECT_TRUE(z.Einfuegen);
}

// What counts as typed into the panel against what it showed: the code and the inputs of the
// parts the code shows by the room's use, numbers as their bindings read them.
TEST_F(Wandpanel, InputsDifferFromWhatThePanelShowedWhereItShowsThem)
{
    const struct
    {
        const char *name;
        WandpanelEingabe (*Basis)();
        void (*Aendern)(WandpanelEingabe &E);
        bool anders;
    } faelle[] = {
            {"as shown", aussenwand, [](WandpanelEingabe &) {}, false},
            {"the same width spelt otherwise",
             aussenwand,
             [](WandpanelEingabe &E) { E.Breite = QStringLiteral("8"); },
             false},
            {"another width",
             aussenwand,
             [](WandpanelEingabe &E) { E.Breite = QStringLiteral("7,5"); },
             true},
            {"a width emptied", aussenwand, [](WandpanelEingabe &E) { E.Breite.clear(); }, true},
            {"a width refused",
             aussenwand,
             [](WandpanelEingabe &E) { E.Breite = QStringLiteral("x"); },
             true},
            {"another code", aussenwand, [](WandpanelEingabe &E) { E.Typ = WandIW; }, true},
            {"the U-value",
             aussenwand,
             [](WandpanelEingabe &E) { E.Ks = QStringLiteral("AW2"); },
             true},
            {"the orientation",
             aussenwand,
             [](WandpanelEingabe &E) { E.HR = QStringLiteral("N"); },
             true},
            {"the colour", aussenwand, [](WandpanelEingabe &E) { E.Abso = 2; }, true},
            {"a joint of a hidden part",
             aussenwand,
             [](WandpanelEingabe &E) { E.FugenA = QStringLiteral("20"); },
             false},
            {"a summer neighbour of a hidden part",
             aussenwand,
             [](WandpanelEingabe &E) { E.Tnr = QStringLiteral("g"); },
             false},
            {"the time shift without cooling",
             aussenwand,
             [](WandpanelEingabe &E) {
                 // Without cooling the time shift is hidden, so a changed value there is no
                 // difference.
                 E.Kuehlung = false;
                 E.Z = QStringLiteral("4");
             },
             false},
            {"the summer neighbour",
             innenwand,
             [](WandpanelEingabe &E) { E.Tnr = QStringLiteral("g"); },
             true},
            {"the winter neighbour",
             innenwand,
             [](WandpanelEingabe &E) { E.TnrH = QStringLiteral("16"); },
             true},
    };
    // Each case copies the shown input and changes one thing. Only a changed value in a shown
    // field counts: "8" and "8,00" read alike, while an emptied or unreadable width differs.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const WandpanelEingabe gezeigt = f.Basis();
        WandpanelEingabe jetzt = gezeigt;
        f.Aendern(jetzt);
        EXPECT_EQ(WandpanelUnterscheidet(jetzt, gezeigt), f.anders);
    }
}

TEST_F(Wandpanel, SummerNeighbourTemperature)
{
    struct Fall
    {
        const char *text;
        bool vollstaendig;
        const char *gespeichert;
        const char *meldung; // the field's own message; beyond the bounds "einfügen" refuses
    };
    // Whole °C from -50 (a cold store next door) to 100, as the winter field takes them.
    const Fall faelle[] = {
            {"22,5", true, "22", ""},
            {"26", true, "26", ""},
            {"g", true, "g", ""},
            {"g+1", true, "g+1", ""},
            {"g-1", true, "g-1", ""},
            {"-5", true, "-5", ""},
            {"-50", true, "-50", ""},
            {"100", true, "100", ""},
            {"101", true, "101", "Die Zahl ist zu groß (höchstens %a).|100"},
            {"99999999999999999999",
             true,
             "99999999999999999999",
             "Die Zahl ist zu groß (höchstens %a).|100"},
            {"-51", true, "-51", "Die Zahl ist zu klein (mindestens %a).|-50"},
            {"-99999999999999999999",
             true,
             "-99999999999999999999",
             "Die Zahl ist zu klein (mindestens %a).|-50"},
            {"g+2", true, "g+2", ""},
            {"g-50", true, "g-50", ""},
            {"g-51", true, "g-51", "Die Zahl ist zu klein (mindestens %a).|-50"},
            {"g+99999999999", true, "g+99999999999", "Die Zahl ist zu groß (höchstens %a).|100"},
            {"g+x", false, "g+x", ""},
            {"g+-1", false, "g+-1", ""},
            {"g2", false, "g2", ""},
            {"-", false, "-", ""},
            {"", false, "", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        WandpanelEingabe e = innenwand();
        // Each text goes into the inner wall's summer field, which is shown under cooling.
        e.Tnr = QString::fromUtf8(f.text);
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        const QString meldung = QString::fromUtf8(f.meldung);
        // Out-of-bounds numbers still count as complete and keep their typed text; the refusal is
        // what stops them. Malformed forms such as "g2", "g+-1" or "-" leave the surface
        // incomplete.
        EXPECT_EQ(z.Vollstaendig, f.vollstaendig);
        EXPECT_EQ(z.Einfuegen, f.vollstaendig);
        EXPECT_EQ(z.Aktualisieren, false);
        // The stored text is the normalised reading: "22,5" is kept as "22", while the g forms and
        // refused numbers keep their spelling.
        EXPECT_EQ(z.Wand.tnr, QString::fromUtf8(f.gespeichert));
        EXPECT_EQ(z.TnrText, QString::fromUtf8(f.gespeichert));
        // The error mark needs a non-empty text that is malformed or refused; an empty field is
        // only awaited, not marked.
        EXPECT_EQ(z.FehlerTnr, (!f.vollstaendig || !meldung.isEmpty()) && *f.text);
        EXPECT_EQ(z.MeldungTnr, meldung);
        // Named with the field, as "einfügen" and "aktualisieren" say it.
        const QString name = QStringLiteral("|Nachbarraumtemperatur im Sommerfall");
        const QString ohneStrich = meldung.endsWith(u'|') ? meldung.chopped(1) : meldung;
        // Builds the expected refusal from the field's message. If the message contains %a, the
        // prefix is "%b: ", otherwise "%a: ". Then comes the message without a trailing bar, then
        // the field name. For example "101" gives "%b: Die Zahl ist zu groß (höchstens
        // %a).|100|Nachbarraumtemperatur im Sommerfall".
        const QString vorsatz = meldung.contains(QStringLiteral("%a")) ? QStringLiteral("%b: ")
                                                                       : QStringLiteral("%a: ");
        EXPECT_EQ(z.Ablehnung, meldung.isEmpty() ? QString() : vorsatz + ohneStrich + name);
    }
    // Without cooling the summer value is not shown nor asked for: the surface keeps its own.
    WandpanelEingabe e = innenwand();
    e.Kuehlung = false;
    e.Tnr = QStringLiteral("-5");
    e.Wand.tnr = QStringLiteral("g+2");
    const WandpanelZustand z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Vollstaendig);
    EXPECT_FALSE(z.TnrSichtbar);
    EXPECT_EQ(z.Wand.tnr, QStringLiteral("g+2"));
    // The winter value is still read from TnrH = 15, since it is asked with and without cooling.
    EXPECT_DOUBLE_EQ(z.Wand.tnrh, 15.0);
}

TEST_F(Wandpanel, UValueIsATitleOrANumberWithinTheCataloguesBounds)
{
    // A title or a number: without either the surface waits; a number has the catalogue
    // field's bounds and decimals, and one beyond them is refused with its message.
    struct Fall
    {
        const char *ks;
        bool vollstaendig;
        const char *ablehnung;
    };
    // "0" and "-1" count as no U-value at all, so the surface waits. A small positive "0,0001" is
    // refused as too small instead.
    const Fall faelle[] = {
            {"AW1", true, ""},
            {"aw1", true, ""},
            {"0,35", true, ""},
            {"0,01", true, ""},
            {"9,99", true, ""},
            {"0", false, ""},
            {"-1", false, ""},
            {"XX", false, ""},
            {"", false, ""},
            {"500", true, "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"10", true, "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"0,0001", true, "k-Wert: Die Zahl ist zu klein (mindestens 0,01)."},
            {"1e5", true, "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"1e308", true, "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"1e-5", true, "k-Wert: Die Zahl ist zu klein (mindestens 0,01)."},
            {"1e0", true, "k-Wert: Zahl ist ungültig."},
            {"2,6x", true, "k-Wert: Zahl ist ungültig."},
            {"1,234", true, "k-Wert: Die Zahl hat zu viele Nachkommastellen (höchstens 2)."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ks);
        WandpanelEingabe e = aussenwand();
        e.Ks = QString::fromUtf8(f.ks);
        // Both actions start on, so the results show they are switched off only for a missing
        // U-value. A refused number leaves them on and reports through Ablehnung.
        e.Einfuegen = true;
        e.Aktualisieren = true;
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        const QString ablehnung = QString::fromUtf8(f.ablehnung);
        EXPECT_EQ(z.Einfuegen, f.vollstaendig);
        EXPECT_EQ(z.Aktualisieren, f.vollstaendig);
        // The error mark covers both the missing and the refused case.
        EXPECT_EQ(z.FehlerKs, !f.vollstaendig || !ablehnung.isEmpty());
        EXPECT_EQ(z.Ablehnung, ablehnung);
        // KwertTextAbgelehnt gives the same refusal from the Ks text alone.
        EXPECT_EQ(KwertTextAbgelehnt(e.Ks), ablehnung);
    }
}

TEST_F(Wandpanel, UpdateOnlyForTheSelectedRowsCode)
{
    WandpanelEingabe e = aussenwand();
    e.HatZeilen = true;
    e.ZeileTyp = WandAW;
    // With rows present and a selected row of the same code, both "aktualisieren" and "löschen"
    // are on.
    WandpanelZustand z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Aktualisieren);
    EXPECT_TRUE(z.Loeschen);

    // A selected row of another code still allows inserting but not updating.
    e.ZeileTyp = WandIW;
    z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Einfuegen);
    EXPECT_FALSE(z.Aktualisieren);

    // No selected row: "aktualisieren" keeps its state, "löschen" is off.
    e.ZeileTyp = -1;
    e.Aktualisieren = true;
    z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Aktualisieren);
    EXPECT_FALSE(z.Loeschen);
}

// The surface the panel shows keeps what the panel does not show for its code: a roof's
// orientation, "H" from a file or "-" of a new one.
TEST_F(Wandpanel, ACodeWithoutOrientationKeepsTheSurfacesOwn)
{
    const struct
    {
        int zeileTyp;
        const char *zeileHR;
        const char *hr;
    } faelle[] = {
            {WandDA, "H", "H"}, // a roof from a file, "aktualisieren" unchanged
            {WandDA, "-", "-"},
            {-1, "-", "-"}, // a new roof
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeileHR);
        WandpanelEingabe e = aussenwand();
        e.Typ = WandDA;
        e.HatZeilen = f.zeileTyp >= 0;
        e.ZeileTyp = f.zeileTyp;
        e.Wand = tWand();
        // The record's code is the row's code, or 0 for a new roof.
        e.Wand.Typ = f.zeileTyp >= 0 ? f.zeileTyp : 0;
        e.Wand.HR = QString::fromUtf8(f.zeileHR);
        e.HR = QStringLiteral("-");
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        // The record keeps the orientation it came with, while the displayed orientation text is
        // "-" in every case.
        EXPECT_EQ(z.Wand.HR, QString::fromUtf8(f.hr));
        EXPECT_EQ(z.HRText, QStringLiteral("-"));
    }
}

TEST_F(Wandpanel, PartsByCode)
{
    struct Fall
    {
        int typ;
        bool breite, nr, aw, erd, fugen, af, ir;
        const char *hoehe;
        bool hrAn;
    };
    // Cooled room.
    const Fall faelle[] = {
            {WandAW, true, false, true, true, false, false, false, "Höhe", true},
            {WandAF, false, false, false, true, false, true, false, "Höhe", true},
            {WandAT, true, false, false, false, true, false, false, "Höhe", true},
            {WandIW, true, true, false, false, false, false, false, "Höhe", true},
            {WandIT, true, true, false, false, false, false, false, "Höhe", true},
            {WandDE, true, true, false, false, false, false, false, "Länge", false},
            {WandDA, true, false, true, true, false, false, false, "Länge", false},
            {WandFB, true, true, false, true, false, false, false, "Länge", false},
            {WandIR, false, false, false, false, false, false, true, "Höhe", true},
    };
    // Every listed code is tried on the cooled inner-wall input; the table states which parts each
    // code shows and what the height caption says.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.typ);
        WandpanelEingabe e = innenwand();
        e.Typ = f.typ;
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        EXPECT_EQ(z.BreitePanel, f.breite);
        EXPECT_EQ(z.NRpanel, f.nr);
        EXPECT_EQ(z.AWpanel, f.aw);
        EXPECT_EQ(z.erdpanel, f.erd);
        EXPECT_EQ(z.fugenPanel, f.fugen);
        EXPECT_EQ(z.AFpanel, f.af);
        EXPECT_EQ(z.IRpanel, f.ir);
        EXPECT_EQ(z.HoeheCaption, QString::fromUtf8(f.hoehe));
        EXPECT_EQ(z.HRAn, f.hrAn);
        // Where the orientation is disabled, the typed "S" is not taken into the record, which
        // holds "-" here.
        if (!f.hrAn) {
            EXPECT_EQ(z.Wand.HR, QStringLiteral("-"));
        }
    }
}

// The check before a calculation asks a surface's numbers by the rows of Wandzeilen: each
// row is asked exactly when the panel shows the part that holds its field, for every code,
// with and without the cooling load.
TEST_F(Wandpanel, RowsAreAskedWhereThePanelShowsTheirFields)
{
    for (const bool kuehl : {true, false}) {
        for (int typ = 0; typ < WandTypAnzahl; ++typ) {
            // Every code, with and without cooling, is tried with ground contact, with outdoor-air
            // contact, and with neither; the pairs never set both at once.
            for (const auto &[erde, fbs] : {std::pair{false, false}, {true, false}, {false, true}}) {
                SCOPED_TRACE(std::to_string(typ) + (kuehl ? " cooling" : " heating")
                             + (erde ? " ground" : "") + (fbs ? " outdoor air" : ""));
                WandpanelEingabe e = innenwand();
                e.Typ = typ;
                e.Kuehlung = kuehl;
                e.Erde = erde;
                e.FBS = fbs;
                const WandpanelZustand z = WandpanelPruefen(e, projekt);
                tWand w;
                w.Typ = typ;
                w.erde = erde;
                w.FBS = fbs;
                // The neighbour row is expected only where the neighbour part is both shown and
                // enabled; contact with ground or outdoor air can disable it for a floor.
                const bool nachbar = z.NRpanel && z.NRpanelAn;
                const bool zu[]
                        = {true, z.BreitePanel, z.BreitePanel, nachbar, z.AWpanel, z.fugenPanel};
                const std::span<const Wandzeile> zeilen = Wandzeilen();
                // Ties the table to this order: a row added to Wandzeilen without extending zu
                // fails here first.
                ASSERT_EQ(zeilen.size(), std::size(zu));
                for (size_t i = 0; i < zeilen.size(); ++i) {
                    EXPECT_EQ(zeilen[i].Gefragt(w, kuehl), zu[i])
                            << zeilen[i].Bindung->Name.toStdString();
                }
                // WandNachbarOffen gives the same answer from the record alone, without the panel.
                EXPECT_EQ(WandNachbarOffen(w), nachbar);
            }
        }
    }
}

// A floor on the ground or against outdoor air has no neighbour room: its greyed neighbour
// fields are not required, so it is inserted without them; an incomplete surface names the
// first field it waits for.
TEST_F(Wandpanel, GroundFloorWithoutNeighbourTemperaturesIsComplete)
{
    for (const auto &[erde, fbs] : {std::pair{true, false}, {false, true}}) {
        SCOPED_TRACE(erde ? "ground" : "outdoor air");
        WandpanelEingabe e = innenwand();
        e.Typ = WandFB;
        e.Erde = erde;
        e.FBS = fbs;
        e.Tnr.clear();
        e.TnrH.clear();
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        EXPECT_FALSE(z.NRpanelAn);
        EXPECT_FALSE(z.FehlerTnr);
        EXPECT_TRUE(z.Vollstaendig);
        EXPECT_TRUE(z.Einfuegen);
        EXPECT_TRUE(z.Wartet.isEmpty());
    }
    WandpanelEingabe e = innenwand();
    e.Typ = WandFB;
    e.Tnr.clear();
    e.TnrH.clear();
    // Without any contact the floor has a neighbour room. It waits for the summer temperature
    // first, and once that is filled, for the winter one.
    WandpanelZustand z = WandpanelPruefen(e, projekt);
    EXPECT_FALSE(z.Einfuegen);
    EXPECT_EQ(z.Wartet, QStringLiteral("Nachbarraumtemperatur im Sommerfall"));
    e.Tnr = QStringLiteral("20");
    z = WandpanelPruefen(e, projekt);
    EXPECT_EQ(z.Wartet, QStringLiteral("Nachbarraumtemperatur im Winterfall"));
    // Wartet also names an empty width, or a U-value whose title the catalogue lacks.
    e = aussenwand();
    e.Breite.clear();
    EXPECT_EQ(WandpanelPruefen(e, projekt).Wartet, QStringLiteral("Breite"));
    e = aussenwand();
    e.Ks = QStringLiteral("XY");
    EXPECT_EQ(WandpanelPruefen(e, projekt).Wartet, QStringLiteral("k-Wert"));
}

TEST_F(Wandpanel, IncompleteEntries)
{
    // A window without a window type, or with one the catalogue lacks (from a file), marks the
    // type button.
    WandpanelEingabe e = aussenwand();
    e.Typ = WandAF;
    WandpanelZustand z;
    for (const char *typ : {"-", "", "Fensterband Süd"}) {
        SCOPED_TRACE(typ);
        e.Fenstertyp = QString::fromUtf8(typ);
        z = WandpanelPruefen(e, projekt);
        EXPECT_TRUE(z.FehlerTyp);
        EXPECT_FALSE(z.Einfuegen);
        EXPECT_EQ(z.Wartet, QStringLiteral("Fenstertyp"));
    }
    e.Fenstertyp = QStringLiteral("Fensterband");
    z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Einfuegen);
    // A title from the project's window list is accepted and copied into the record.
    EXPECT_EQ(z.Wand.fenstertyp, QStringLiteral("Fensterband"));

    // Empty count, width, orientation; a door without its joint value; an empty wall class.
    const auto leer = [](WandpanelEingabe &x) { x.Anz.clear(); };
    const auto breite = [](WandpanelEingabe &x) { x.Breite.clear(); };
    const auto hr = [](WandpanelEingabe &x) { x.HR = QStringLiteral("-"); };
    // Switching to the door code leaves the joint value FugenA empty, as aussenwand never fills
    // it.
    const auto fuge = [](WandpanelEingabe &x) { x.Typ = WandAT; };
    const auto klasse = [](WandpanelEingabe &x) { x.Wandklasse.clear(); };
    // Unary plus turns each captureless lambda into a function pointer, so the initializer list
    // has one element type.
    for (const auto &aendern : {+leer, +breite, +hr, +fuge, +klasse}) {
        WandpanelEingabe x = aussenwand();
        // Both actions start on, so each change alone must switch both off.
        x.Einfuegen = true;
        x.Aktualisieren = true;
        aendern(x);
        z = WandpanelPruefen(x, projekt);
        EXPECT_FALSE(z.Einfuegen);
        EXPECT_FALSE(z.Aktualisieren);
    }
    WandpanelEingabe x = aussenwand();
    x.HR = QStringLiteral("-");
    // An unset orientation on an outer wall shows no orientation text at all.
    EXPECT_TRUE(WandpanelPruefen(x, projekt).HRText.isEmpty());
}

TEST_F(Wandpanel, ShadingAndGroundContact)
{
    // An outer wall with both: ground contact goes quietly.
    WandpanelEingabe e = aussenwand();
    e.Erde = true;
    e.FBS = true;
    WandpanelZustand z = WandpanelPruefen(e, projekt);
    // An outer wall with both ticks keeps the shading and drops the ground contact without a
    // message.
    EXPECT_TRUE(z.ErdeAus);
    EXPECT_FALSE(z.Meldung);
    EXPECT_FALSE(z.Wand.erde);
    EXPECT_TRUE(z.Wand.FBS);

    // A roof keeps a ground tick of an earlier code: the information, then unticked.
    e.Typ = WandDA;
    e.AbsoListe = 2;
    z = WandpanelPruefen(e, projekt);
    // On a roof the dropped ground tick raises Meldung.
    EXPECT_TRUE(z.Meldung);
    EXPECT_TRUE(z.ErdeAus);
    EXPECT_FALSE(z.Wand.erde);

    // Ground contact disables the colour and the neighbour panel of a floor.
    e = aussenwand();
    e.Erde = true;
    z = WandpanelPruefen(e, projekt);
    EXPECT_FALSE(z.FarbeAn);
    EXPECT_TRUE(z.Wand.erde);
    e = innenwand();
    e.Typ = WandFB;
    e.FBS = true;
    z = WandpanelPruefen(e, projekt);
    EXPECT_FALSE(z.NRpanelAn);
    // With outdoor-air contact the shading check box on a floor takes the contact caption instead
    // of "Fremdbeschattung".
    EXPECT_EQ(z.FBSCaption, QStringLiteral("außenluftberührt"));
}

TEST_F(Wandpanel, ColourListFollowsTheCode)
{
    WandpanelEingabe e = aussenwand();
    e.AbsoListe = -2;
    e.Wand.abso = 2;
    WandpanelZustand z = WandpanelPruefen(e, projekt);
    // With AbsoListe -2, the outer wall needs colour list 1 loaded, and the record's abso 2 is
    // picked in it.
    EXPECT_EQ(z.AbsoLaden, 1);
    EXPECT_EQ(z.AbsoIndex, 2);
    e.Typ = WandDA;
    e.AbsoListe = 1;
    e.Wand.abso = 3;
    z = WandpanelPruefen(e, projekt);
    // A roof needs colour list 2, and abso 3 has no index there (-1).
    EXPECT_EQ(z.AbsoLaden, 2);
    EXPECT_EQ(z.AbsoIndex, -1);
    // Colour items read as label|value|value with comma decimals.
    EXPECT_EQ(FarbItems(2).value(0), QStringLiteral("dunkel|0,9|0,9"));
}

using WandpanelTexte = test::FoundationTest;

TEST_F(WandpanelTexte, PresetsItemsAndTexts)
{
    tRaum r;
    r.RaumB = 8.0;
    r.RaumL = 12.0;
    r.RaumH = 3.2;
    r.RaumD = 0.3;
    // A floor takes the room width as its width and the room length as its length.
    EXPECT_DOUBLE_EQ(TypVorgaben(WandFB, r).Breite, 8.0);
    EXPECT_DOUBLE_EQ(TypVorgaben(WandFB, r).Hoehe, 12.0);
    // A wall's height preset is clear height plus ceiling thickness: 3.2 + 0.3 = 3.5.
    EXPECT_DOUBLE_EQ(TypVorgaben(WandAW, r).Hoehe, 3.5);
    // -1 means no preset for that value of that code.
    EXPECT_DOUBLE_EQ(TypVorgaben(WandAF, r).Breite, -1.0);
    EXPECT_DOUBLE_EQ(TypVorgaben(WandIT, r).Hoehe, -1.0);
    // An emptied ceiling thickness (-1) is none; an emptied clear height gives no height.
    r.RaumD = -1;
    EXPECT_DOUBLE_EQ(TypVorgaben(WandIW, r).Hoehe, 3.2);
    r.RaumH = -1;
    r.RaumD = 0.3;
    EXPECT_DOUBLE_EQ(TypVorgaben(WandAW, r).Hoehe, -1.0);

    // Windows offer nine orientations ending with "H", girders eight, and ceilings only "-"; an
    // unknown code such as 12 offers none.
    EXPECT_EQ(HRItems(WandAF).size(), 9);
    EXPECT_EQ(HRItems(WandAF).last(), QStringLiteral("H"));
    EXPECT_EQ(HRItems(WandIR).size(), 8);
    EXPECT_EQ(HRItems(WandDE), QStringList{QStringLiteral("-")});
    EXPECT_TRUE(HRItems(12).isEmpty());
    EXPECT_EQ(TypboxItems().value(8), QStringLiteral("IR|I-Träger"));

    EXPECT_EQ(FarbeText(WandAW),
              QStringLiteral("Aussenwand  VDI 2078 Abschnitt 6.3.1\n"
                             "(°(epsilon =0,9 a°(sub s°(-sub =0,7)  hellgetönt  (standard)\n"
                             "(°(epsilon =0,9 a°(sub s°(-sub =0,9)  dunkelgetönt \n"
                             "(°(epsilon =0,9 a°(sub s°(-sub =0,5)  weiß \n"
                             "(°(epsilon =0,5 a°(sub s°(-sub =0,5)  metallisch blank \n"));
    EXPECT_TRUE(FarbeText(WandDA).startsWith(QStringLiteral("Dach  VDI")));
}

TEST_F(WandpanelTexte, CellsOfASurfaceRow)
{
    tWand w;
    w.Typ = WandIW;
    w.HR = QStringLiteral("N");
    w.Anz = 1200;
    w.Breite = 12.0;
    w.Hoehe = 3.2;
    w.Flaeche = 35.6;
    w.Ks = QStringLiteral("IW1");
    w.tnr = QStringLiteral("g");
    w.tnrh = 15.0;
    w.Kuehllast = 123.4;
    w.Heizlast = 250.6;
    // WandZellen gives 16 cells. The count is grouped ("1.200") and lengths show two decimals. The
    // gross area 12.0 × 3.2 = 38.4 comes before the stored net area 35.6, and loads round to whole
    // numbers (123.4 gives "123").
    const QStringList z = WandZellen(w, false, false);
    EXPECT_EQ(z,
              (QStringList{"IW",
                           "N",
                           "1.200",
                           "12,00",
                           "3,20",
                           "38,4",
                           "",
                           "35,6",
                           "IW1",
                           "g",
                           "123",
                           "15",
                           "",
                           "",
                           "",
                           ""}));
    // The second flag fills cell 12 with the heating value rounded (250.6 gives "251"); the third
    // flag replaces it with "-".
    EXPECT_EQ(WandZellen(w, true, false).value(12), QStringLiteral("251"));
    EXPECT_EQ(WandZellen(w, true, true).value(12), QStringLiteral("-"));

    w.Typ = WandAT;
    w.Abzug = true;
    w.FugenL = 5.0;
    w.FugenA = 0.43;
    w.Anstrom = false;
    const QStringList t = WandZellen(w, true, false);
    EXPECT_EQ(t.value(6), QStringLiteral("-"));
    EXPECT_TRUE(t.value(9).isEmpty());
    // A door's cell 6 shows "-", its neighbour cell stays empty, and its last three cells show
    // joint length, joint value and Anstrom false as "N".
    EXPECT_EQ(t.mid(13), (QStringList{"5,00", "0,43", "N"}));

    // A floor on the ground has no neighbour temperatures; a girder no heat value.
    w.Typ = WandFB;
    w.erde = true;
    EXPECT_TRUE(WandZellen(w, false, false).value(9).isEmpty());
    w.Typ = WandIR;
    w.Heizlast = -1000.0;
    EXPECT_TRUE(WandZellen(w, true, false).value(12).isEmpty());
    // A code beyond the list from a hand-edited file: no code, no picture, no crash.
    w.Typ = 12;
    EXPECT_TRUE(WandZellen(w, true, false).value(0).isEmpty());
    EXPECT_EQ(WandZeilenBild(12), -1);
    // WandZeilenBild gives -1 for an unknown code and a picture index otherwise.
    EXPECT_EQ(WandZeilenBild(WandAF), 78);
}

TEST_F(Wandpanel, FilledFieldsBeyondTheirBoundsAreRefusedWithTheirMessage)
{
    // The record stays complete; "einfügen" and "aktualisieren" refuse with the first
    // refused field's message instead of taking the number.
    const struct
    {
        const char *fall;
        void (*setzen)(WandpanelEingabe &);
        const char *ablehnung;
    } faelle[] = {
            {"count",
             [](WandpanelEingabe &e) { e.Anz = QStringLiteral("1500"); },
             "%b: Die Zahl ist zu groß (höchstens %a).|999|Anzahl"},
            {"width",
             [](WandpanelEingabe &e) { e.Breite = QStringLiteral("2000"); },
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Breite"},
            {"height below",
             [](WandpanelEingabe &e) { e.Hoehe = QStringLiteral("-1"); },
             "%b: Die Zahl ist zu klein (mindestens %a).|0,00|Höhe"},
            {"winter neighbour",
             [](WandpanelEingabe &e) { e.TnrH = QStringLiteral("-60"); },
             "%b: Die Zahl ist zu klein (mindestens %a).|-50|Nachbarraumtemperatur im Winterfall"},
            {"within the bounds", [](WandpanelEingabe &) {}, ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        WandpanelEingabe e = innenwand();
        f.setzen(e);
        const WandpanelZustand z = WandpanelPruefen(e, projekt);
        EXPECT_TRUE(z.Vollstaendig);
        // Refusals read "%b: message|bound|field", with the bound formatted as its field shows it:
        // 999, 1.000,00, 0,00 or -50.
        EXPECT_EQ(z.Ablehnung, QString::fromUtf8(f.ablehnung));
    }
}

TEST_F(Wandpanel, EachNumberFieldTakesWhatItsBindingReads)
{
    // Every number field of the panel, typed, against its binding applied over the record's
    // value: an empty field (the binding's empty) leaves the record incomplete, a refused one
    // refuses with the field's message and leaves the record's value, any other gives
    // exactly the value the binding reads.
    const struct
    {
        const char *feld;
        const Zahlbindung &b;
        WandpanelEingabe (*eingabe)();
        QString WandpanelEingabe::*text;
        double (*wert)(const tWand &);
    } felder[] = {
            {"count",
             bindung::WandAnz,
             [] { return aussenwand(); },
             &WandpanelEingabe::Anz,
             [](const tWand &w) { return double(w.Anz); }},
            {"width",
             bindung::WandBreite,
             [] { return aussenwand(); },
             &WandpanelEingabe::Breite,
             [](const tWand &w) { return w.Breite; }},
            {"height",
             bindung::WandHoehe,
             [] { return aussenwand(); },
             &WandpanelEingabe::Hoehe,
             [](const tWand &w) { return w.Hoehe; }},
            {"time shift",
             bindung::WandZ,
             [] { return aussenwand(); },
             &WandpanelEingabe::Z,
             [](const tWand &w) { return double(w.z); }},
            {"winter neighbour",
             bindung::WandTnrH,
             [] { return innenwand(); },
             &WandpanelEingabe::TnrH,
             [](const tWand &w) { return w.tnrh; }},
            {"joint",
             bindung::WandFugenA,
             [] {
                 WandpanelEingabe e = aussenwand();
                 e.Typ = WandAT;
                 e.FugenA = QStringLiteral("2");
                 return e;
             },
             &WandpanelEingabe::FugenA,
             [](const tWand &w) { return w.FugenA; }},
    };
    const char *texte[] = {
            "",       " ",     "-",        "7",         " 8,5 ",
            "3,456",  "0,435", "15,6",     "-50,4",     "100,004",
            "-0,001", "1.000", "1.000,00", "1.000,004", "1.000,01",
            "8.5",    "1,2,3", "+5",       "-5",        "8x",
            "1e3",    "24,4",  "999,4",    "2000",      "99.999.999.999.999.999.999",
    };
    for (const auto &f : felder) {
        for (const char *t : texte) {
            const QString text = QString::fromUtf8(t);
            SCOPED_TRACE(std::string(f.feld) + " \"" + t + "\"");
            WandpanelEingabe e = f.eingabe();
            // The pointer to member writes the text into the field this row names.
            e.*(f.text) = text;
            const double vorher = f.wert(e.Wand);
            // ZahlUebernehmen is the reference: it reads the text through the same binding over
            // the record's earlier value, so the panel must match it case by case.
            const Zahllesung l = ZahlUebernehmen(f.b, text, vorher);
            const WandpanelZustand z = WandpanelPruefen(e, projekt);
            if (l.Leer) {
                EXPECT_FALSE(z.Vollstaendig);
                EXPECT_FALSE(z.Einfuegen);
                EXPECT_EQ(z.Ablehnung, QString());
            } else if (!l.Meldung.isEmpty()) {
                EXPECT_EQ(z.Ablehnung, l.Meldung);
                EXPECT_EQ(f.wert(z.Wand), vorher);
            } else {
                EXPECT_EQ(z.Ablehnung, QString());
                EXPECT_TRUE(z.Einfuegen);
                // Exact equality holds because the panel and the reference read through the same
                // binding.
                EXPECT_EQ(f.wert(z.Wand), l.Wert);
            }
        }
    }

    // A wall of 10,000 m² as typed, grouped.
    WandpanelEingabe e = aussenwand();
    e.Anz = QStringLiteral("400");
    e.Breite = QStringLiteral("1.000,00");
    e.Hoehe = QStringLiteral("10,00");
    WandpanelZustand z = WandpanelPruefen(e, projekt);
    EXPECT_TRUE(z.Einfuegen);
    EXPECT_EQ(z.Wand.Anz, 400);
    // The area is width × height only, 1000 × 10 = 10000 m²; the count of 400 stays separate in
    // Anz.
    EXPECT_EQ(z.Wand.Breite * z.Wand.Hoehe, 10000.0);

    // A record's value with more decimals than its field shows is kept exactly while the
    // field shows it unchanged; a value typed over it is read.
    e = innenwand();
    e.Wand.Breite = 3.125;
    e.Wand.tnrh = 17.5;
    // ZahlText formats each value as its field shows it, so the unchanged width field must not
    // round the exact 3.125 in the record.
    e.Breite = ZahlText(bindung::WandBreite, 3.125);
    e.TnrH = ZahlText(bindung::WandTnrH, 17.5);
    z = WandpanelPruefen(e, projekt);
    EXPECT_EQ(z.Wand.Breite, 3.125);
    EXPECT_EQ(z.Wand.tnrh, 17.5);
    e.Breite = QStringLiteral("3,12");
    e.TnrH = QStringLiteral("16");
    z = WandpanelPruefen(e, projekt);
    // Typing "3,12" over it replaces the record's 3.125 with the typed value.
    EXPECT_EQ(z.Wand.Breite, 3.12);
    EXPECT_EQ(z.Wand.tnrh, 16.0);

    // Without cooling too an empty winter neighbour temperature is missing, not -1 °C.
    e = innenwand();
    e.Kuehlung = false;
    e.TnrH.clear();
    z = WandpanelPruefen(e, projekt);
    // An empty winter field counts as missing and is never read as a temperature, even with
    // cooling off.
    EXPECT_FALSE(z.Vollstaendig);
    EXPECT_FALSE(z.Einfuegen);
}

} // namespace
} // namespace frigano
