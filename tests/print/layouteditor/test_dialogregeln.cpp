/*
 * Checks the dialog rules that turn layout data into dialog fields and back, without any window:
 * positions and the grid in millimetres against tenths of a millimetre, paper sizes and margins,
 * the style dialog's rows and flags, and the text dialog's variable and function trees. Each test
 * builds plain values, runs one rule and compares the result with hand-computed numbers.
 */
#include "print/layouteditor/dialogregeln.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(DialogRegeln, PositionFieldsShowMillimetresAndComeBackTruncated)
{
    // Positions are tenths of a millimetre on a 2100 × 2970 page: Breite (819 − 200) / 10 = 61.9,
    // Hoehe (293 − 251) / 10 = 4.2, AbstandRechts (2100 − 819) / 10 = 128.1, AbstandUnten (2970 −
    // 293) / 10 = 267.7.
    PositionsDaten d{fhSchrift | fhAutoHoehe, 2100, 2970, true, {200, 251}, {819, 293}};
    PositionsFelder f = PositionsFelderAus(d);
    EXPECT_DOUBLE_EQ(f.Links, 20.0);
    EXPECT_DOUBLE_EQ(f.Oben, 25.1);
    EXPECT_DOUBLE_EQ(f.Rechts, 81.9);
    EXPECT_DOUBLE_EQ(f.Breite, 61.9);
    EXPECT_DOUBLE_EQ(f.Hoehe, 4.2);
    EXPECT_DOUBLE_EQ(f.AbstandRechts, 128.1);
    EXPECT_DOUBLE_EQ(f.AbstandUnten, 267.7);
    EXPECT_TRUE(f.AutoSichtbar);
    // Here, with fhFarbe and no auto height, the auto checkbox is hidden.
    EXPECT_FALSE(PositionsFelderAus({fhFarbe, 2100, 2970, false, {}, {}}).AutoSichtbar);

    // "Abstand von rechts" 20 on a page 2100 wide: "rechts" 190.
    f.Rechts = KanteAusAbstand(2100, 20.0);
    EXPECT_DOUBLE_EQ(f.Rechts, 190.0);
    // 297 − 10.5 = 286.5 mm, which comes back as 2865.
    f.Unten = KanteAusAbstand(2970, 10.5);
    f.Links = 2.3;
    f.Oben = 0.79;
    f.Auto = false;
    // Links 2.3 and Oben 0.79 go back as 23 and 7: the conversion cuts and does not round.
    PositionsFelderZurueck(f, d);
    EXPECT_EQ(d.p0, QPoint(23, 7));
    EXPECT_EQ(d.p1, QPoint(1900, 2865));
    EXPECT_FALSE(d.autoheight);

    const struct
    {
        double mm;
        int zehntel;
    } faelle[] = {{2.3, 23}, {0.7, 7}, {12.35, 123}, {-1.29, -12}, {1e12, 1'000'000}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.mm);
        EXPECT_EQ(ZehntelAusMm(fall.mm), fall.zehntel);
    }
}

TEST(DialogRegeln, GridAndPageFieldsGoBackIntoTheLayout)
{
    TTool_Layout l;
    RasterFelder r = RasterFelderAus(l);
    EXPECT_EQ(r.Art, 2);
    EXPECT_TRUE(r.Magnet);
    EXPECT_DOUBLE_EQ(r.Horizontal, 5.0);
    // 2.55 mm comes back as 25 tenths (cut) and 10.0 mm as 100.
    r = {1, false, 2.55, 10.0};
    RasterFelderZurueck(r, l);
    EXPECT_EQ(l.Raster.Art, 1);
    EXPECT_FALSE(l.Magnet);
    EXPECT_EQ(l.Raster.Breite, 25);
    EXPECT_EQ(l.Raster.Hoehe, 100);

    // Landscape puts the longer side first and portrait the shorter; a zero side gives an invalid
    // size.
    EXPECT_EQ(PapierSeite({2100, 2970}, true), QSize(2970, 2100));
    EXPECT_EQ(PapierSeite({2970, 2100}, false), QSize(2100, 2970));
    EXPECT_EQ(PapierSeite({0, 2970}, true), QSize());

    l.Raender[1].Rechts = 77;
    SeitenFelder s = SeitenFelderAus(l);
    s.Erste = {150, 250, 120, 130};
    RaenderKopieren(s);
    s.Breite = 2970;
    s.Hoehe = 2100;
    SeitenFelderZurueck(s, l);
    EXPECT_EQ(l.PapierBreite, 2970);
    // The first-page margins arrive in Raender[1] for Oben, Unten and Links, while Rechts keeps
    // the 77 set before.
    EXPECT_EQ(l.Raender[1].Oben, 150);
    EXPECT_EQ(l.Raender[1].Links, 120);
    EXPECT_EQ(l.Raender[1].Unten, 250);
    EXPECT_EQ(l.Raender[1].Rechts, 77);
}

TEST(DialogRegeln, PaperFormsHaveSizesInTenthsOfMillimetres)
{
    const QList<PapierForm> formen = PapierFormen();
    ASSERT_FALSE(formen.isEmpty());
    bool a4 = false;
    for (const PapierForm &f : formen) {
        EXPECT_GT(f.Groesse.width(), 0);
        EXPECT_GT(f.Groesse.height(), 0);
        if (f.Name == u"A4") {
            a4 = true;
            // Whatever A4's stored orientation, landscape gives 2970 × 2100.
            EXPECT_EQ(PapierSeite(f.Groesse, true), QSize(2970, 2100));
        }
    }
    EXPECT_TRUE(a4);
}

TEST(DialogRegeln, StyleDialogRowsRenamingAndLeavingTheProgramDefault)
{
    TTool_Layout l;
    StilDialogKern kern(l.Stile, DefaultFontStyles());
    QStringList titel;
    // The first column is each row's title: five program-default styles marked "(P)", then four
    // free slots.
    for (int i = 0; i < kLayoutStile; ++i) {
        titel.append(kern.Zeile(i).first());
    }
    EXPECT_EQ(titel,
              QStringList({"Standard-Stil (P)",
                           "Betreff (P)",
                           "Überschrift (P)",
                           "Tabellenkopf (P)",
                           "Kommentar (P)",
                           "(frei)",
                           "(frei)",
                           "(frei)",
                           "(frei)"}));
    EXPECT_EQ(kern.Zeile(1), QStringList({"Betreff (P)", "Arial", "10", "Fett"}));

    for (int i = 0; i < kLayoutStile; ++i) {
        kern.Waehlen(i);
        // Only the free slots from index 5 on can be renamed.
        EXPECT_EQ(kern.Umbenennbar(), i >= 5) << i;
    }

    // A colour change unticks "(P)" and keeps the shown values as the style's own.
    StilFelder f = kern.Waehlen(2);
    EXPECT_TRUE(f.Programm);
    EXPECT_EQ(f.Groesse, 12);
    f.Farbe = 0x0000FF;
    // The call returns false and the row loses its "(P)"; once the flag itself is ticked it
    // returns true.
    EXPECT_FALSE(kern.Aendern(f, false));
    EXPECT_EQ(kern.Zeile(2), QStringList({"Überschrift", "Arial", "12", ""}));
    EXPECT_EQ(kern.Stile()[2].Farbe, TColor(0x0000FF));
    EXPECT_FALSE(kern.Stile()[2].Programmstandard);
    // Ticking the flag itself keeps it.
    f.Programm = true;
    EXPECT_TRUE(kern.Aendern(f, true));

    // Sizes below 2 are stored as 10, below 7 shown as 7.
    f = kern.Waehlen(6);
    f.Groesse = 1;
    kern.Aendern(f, false);
    // Like in the other style changes, the stored style is read back through Stile().
    EXPECT_EQ(kern.Stile()[6].Groesse, 10);
    f.Groesse = 5;
    kern.Aendern(f, false);
    EXPECT_EQ(kern.Waehlen(6).Groesse, 7);

    kern.Waehlen(7);
    // A free slot has no rename text yet; renaming it also clears the program-default flag.
    EXPECT_EQ(kern.UmbenennenText(), QString());
    kern.Umbenennen(QStringLiteral("Fußnote"), kern.Waehlen(7));
    EXPECT_EQ(kern.Zeile(7).first(), QStringLiteral("Fußnote"));
    EXPECT_FALSE(kern.Stile()[7].Programmstandard);
}

TEST(DialogRegeln, TextDialogTreesAndInsertion)
{
    TFielddata felder{{{QStringLiteral("raum"), {}}, {QStringLiteral("last"), {}}},
                      {{QStringLiteral("raum"), {}}, {QStringLiteral("datum"), {}}}};
    // Names from all records, each once, in first-seen order.
    const QStringList namen = Feldnamen(felder);
    EXPECT_EQ(namen, QStringList({"raum", "last", "datum"}));
    const QList<BaumZeile> baum = VariablenBaum(namen);
    // PAGE comes first with eight entries and the field names come last, ending with "datum".
    ASSERT_EQ(baum.size(), 6);
    EXPECT_EQ(baum[0].Text, QStringLiteral("PAGE"));
    EXPECT_EQ(baum[0].Kinder.size(), 8);
    EXPECT_EQ(baum[5].Text, QStringLiteral("datum"));

    // The PAGE node inserts nothing, while the leaf PAGE.NUMBER is put in parentheses.
    EXPECT_EQ(VariableEinfuegen(QStringLiteral("PAGE"), true), QString());
    EXPECT_EQ(VariableEinfuegen(QStringLiteral("PAGE.NUMBER"), false),
              QStringLiteral("(PAGE.NUMBER)"));

    const QList<BaumZeile> funktionen = FunktionsBaum();
    ASSERT_EQ(funktionen.size(), 2);
    EXPECT_EQ(funktionen[0].Kinder.first(), QStringLiteral("Großbuchstaben"));
    // The second function group has twelve entries.
    EXPECT_EQ(funktionen[1].Kinder.size(), 12);
    EXPECT_EQ(FormelAusText(QStringLiteral("Runden auf 0,05")), style_round005);
    // Text that names no function gives style_none.
    EXPECT_EQ(FormelAusText(QStringLiteral("?")), style_none);
}

} // namespace
} // namespace frigano
