/*
 * Robustness tests for reading and rendering layouts. Malformed or extreme XML goes to layout
 * loading, and the tests expect it to load or be refused, with numbers kept within bounds. When
 * such layouts are rendered, the tests expect a small, bounded page count. The helpers wrap a
 * fragment in a MAIN document, load it from memory (collecting its zones if asked), or render it.
 * Rendering reads the document from a stream or from a temporary file into a renderer that writes
 * to a page store, and counts the pages. Further tests use 100,000 tools, 500-column tables, text
 * that cannot fit, and radial diagrams with bad numbers or no room.
 */
#include "print/layout/druckrender.h"
#include "print/layout/drucktabelle.h"
#include "print/layout/drucktext.h"
#include "print/layout/layout.h"
#include "print/layout/radialdiagramm.h"
#include "print/layout/werkzeuge.h"

#include "print/seitenspeicher.h"

#include "support/fakes.h"

#include "support/recordingcanvas.h"

#include "messcanvas.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <climits>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LayoutSchlechtTest : public test::FoundationTest
{
protected:
    static QByteArray dokument(const QByteArray &Inhalt)
    {
        return "<?xml version=\"1.0\"?>\r\n<MAIN>" + Inhalt + "</MAIN>\r\n";
    }
    // Daten is taken by value because QBuffer needs a byte array it can point at. The buffer lives
    // only for the duration of the load.
    bool laden(TTool_Layout &Layout, QByteArray Daten, ZonenListe *Zonen = nullptr)
    {
        QBuffer puffer(&Daten);
        puffer.open(QIODevice::ReadOnly);
        return Layout.LoadFromStream(&puffer, nullptr, Zonen);
    }
    // Renders a layout document as the layout the editor hands back (its zones the layout's
    // own) or, AlsDatei, as a layout file; the number of pages.
    int rendern(QByteArray Daten, bool AlsDatei = false)
    {
        // Pages go to the page store as a preview, and Anzahl is read only after ausgabe has run.
        SeitenSpeicher seiten;
        TDruckRender renderer;
        renderer.setVorschau(&seiten);
        if (AlsDatei) {
            // The file is closed before loading so its bytes are written out. It is removed when
            // datei goes out of scope, after loading.
            QTemporaryFile datei;
            EXPECT_TRUE(datei.open());
            datei.write(Daten);
            datei.close();
            EXPECT_TRUE(renderer.LayoutLaden(datei.fileName()));
        } else {
            QBuffer puffer(&Daten);
            puffer.open(QIODevice::ReadOnly);
            EXPECT_TRUE(renderer.LayoutLadenStream(&puffer));
        }
        renderer.ausgabe();
        return seiten.Anzahl();
    }
};

} // namespace

TEST_F(LayoutSchlechtTest, OddStructuresReadWithoutHarm)
{
    TTool_Layout layout;
    EXPECT_TRUE(laden(layout, dokument("")));
    // When there are two Layout elements, the later one's paper wins: width 1200, with the height
    // taken from its second Paper element. Tools that are untyped or unknown are dropped, and so
    // is a Tool nested in a Tool, which leaves one line. A zone with an empty type reads as
    // zaNormal.
    EXPECT_TRUE(laden(layout,
                      dokument("<Layout><Paper width=\"1000\" /></Layout>"
                               "<Layout><Paper width=\"1200\" /><Paper height=\"1500\" />"
                               "<Tools><Tool /><Tool typ=\"TTool_Hexagon\" />"
                               "<Tool typ=\"TTool_Line\"><Tool typ=\"TTool_Line\" /></Tool>"
                               "</Tools><Zones><Zone typ=\"\" /></Zones></Layout>")));
    EXPECT_EQ(layout.PapierBreite, 1200);
    EXPECT_EQ(layout.PapierHoehe, 1500);
    EXPECT_EQ(layout.Tools().Count(), 1);
    EXPECT_EQ(layout.ZoneCount(), 1);
    EXPECT_EQ(layout.Zone(0)->Art, zaNormal);
    // With xdata "999 ab", the load returns false and asks the user nothing. With "2 ab", both
    // images load, and the two together leave a single request.
    EXPECT_FALSE(laden(layout,
                       dokument("<Layout><Tools><Tool typ=\"TTool_Image\" image.xdata=\"999 ab\" "
                                "/></Tools></Layout>")));
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_TRUE(
            laden(layout,
                  dokument("<Layout><Tools><Tool typ=\"TTool_Image\" image.xdata=\"2 ab\" />"
                           "<Tool typ=\"TTool_Image\" image.xdata=\"2 cd\" /></Tools></Layout>")));
    EXPECT_EQ(layout.Tools().Count(), 2);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("missing:ttool_image.LoadFromFile"));
}

TEST_F(LayoutSchlechtTest, NumbersAreHeldWithinTheirBounds)
{
    TTool_Layout layout;
    ZonenListe zonen;
    // Out-of-range and unreadable numbers are expected to be held to bounds rather than refused.
    // Examples: basedonid INT_MAX, paper width 1, an unreadable top margin -1, and a left margin
    // capped at 1,000,000.
    ASSERT_TRUE(
            laden(layout,
                  dokument("<Layout><Document basedonid=\"99999999999999\" time=\"gestern\" />"
                           "<Paper width=\"-5\" page0top=\"abc\" page0left=\"99999999999\" />"
                           "<Tools><Tool typ=\"TTool_Rectangle\" pointp0.x=\"99999999999\" "
                           "pointp0.y=\"-99999999999\" border_left_width=\"123456789\" />"
                           "<Tool typ=\"TTool_Text\" Fonttyp=\"x\" fontsize=\"100000\" "
                           "page=\"99999999999\" /></Tools>"
                           "<Zones><Zone height=\"-7\" heightauto=\"1\"><Tool typ=\"TTool_Table\">"
                           "<cellwidth>99999999999</cellwidth><TABLEROW><CELL colspan=\"0\" />"
                           "<CELL colspan=\"-3\" /></TABLEROW></Tool></Zone>"
                           "<Zone height=\"99999999999\" /></Zones></Layout>"),
                  &zonen));
    EXPECT_EQ(layout.basedonid, INT_MAX);
    EXPECT_EQ(layout.PapierBreite, 1);
    EXPECT_EQ(layout.Raender[0].Oben, -1);
    EXPECT_EQ(layout.Raender[0].Links, 1'000'000);
    const auto *r = dynamic_cast<TTool_Rectangle *>(layout.Tools()[0]);
    ASSERT_TRUE(r);
    // The x of 99999999999 written for p0 is expected to appear in p1 as 1,000,000. The very
    // negative y is expected as 0 in p0.
    EXPECT_EQ(r->p1.x(), 1'000'000);
    EXPECT_EQ(r->p0.y(), 0);
    EXPECT_EQ(r->Raender[RandLinks].Breite, kMaxRandbreite);
    const auto *t = dynamic_cast<TTool_Text *>(layout.Tools()[1]);
    ASSERT_TRUE(t);
    // A font size of 100000 is held to 500. Zone heights of -7 and 99999999999 come out as -1 and
    // kMaxZonenhoehe.
    EXPECT_EQ(t->Font.Groesse, 500);
    ASSERT_EQ(zonen.size(), 2u);
    EXPECT_EQ(zonen[0]->height, -1);
    EXPECT_EQ(zonen[1]->height, kMaxZonenhoehe);
    const auto *tabelle = dynamic_cast<TTool_Print_Table *>(zonen[0]->Tools[0]);
    ASSERT_TRUE(tabelle);
    // The huge cell width still yields one column. A colspan of 0 or -3 is read as a span of 1.
    EXPECT_EQ(tabelle->ColumnCount(), 1);
    EXPECT_EQ(tabelle->BodyRow(0).Cell(0).Spalten, 1);
}

TEST_F(LayoutSchlechtTest, AbsurdZonesGiveFinitePages)
{
    // This covers a zone of huge height, negative heights, an auto-height text with a very tall
    // line, table zones without a table, and a new-page zone numbered 0. Alongside these are flex
    // tools far below the page. The test asks only that rendering ends, with 2 to 5 pages.
    const QByteArray zonen = dokument(
            "<Layout><Zones>"
            "<Zone height=\"99999999999\"><Tool typ=\"TTool_Line\" pointp1.x=\"100\" /></Zone>"
            "<Zone height=\"-1\" /><Zone height=\"-1\" heightauto=\"1\" />"
            "<Zone heightauto=\"1\"><Tool typ=\"TTool_Text\" texttrans=\"°H500&#10;x\" "
            "pointp1.x=\"0\" /></Zone>"
            "<Zone typ=\"zo_tablerow\" /><Zone typ=\"zo_tablecarry\" /><Zone typ=\"zo_tableend\" />"
            "<Zone typ=\"zo_newpage\" pageNumber=\"0\" />"
            "</Zones><Tools><Tool typ=\"TTool_Line\" page=\"4\" pointp1.x=\"100\" "
            "pointp1.y=\"99999999999\" /><Tool typ=\"TTool_Text\" page=\"4\" "
            "text=\"°H500&#10;x\" pointp0.y=\"1000001\" pointp1.x=\"0\" /></Tools></Layout>");
    const int seiten = rendern(zonen);
    EXPECT_GE(seiten, 2);
    EXPECT_LE(seiten, 5);
    // A layout file's zones are left out: the body is the report's (none here).
    EXPECT_EQ(rendern(zonen, true), 1);
}

TEST_F(LayoutSchlechtTest, ManyToolsAndWideTables)
{
    QByteArray werkzeuge;
    // The y values wrap at 400 and the x values at 1700, so every line falls inside the one zone
    // of height 500.
    for (int i = 0; i < 100'000; ++i) {
        werkzeuge += "<Tool typ=\"TTool_Line\" page=\"4\" pointp0.y=\""
                     + QByteArray::number(i % 400) + "\" pointp1.x=\""
                     + QByteArray::number(i % 1700) + "\" />";
    }
    TTool_Layout layout;
    ASSERT_TRUE(
            laden(layout,
                  dokument("<Layout><Zones><Zone height=\"500\" heightauto=\"1\" /></Zones><Tools>"
                           + werkzeuge + "</Tools></Layout>")));
    EXPECT_EQ(layout.Tools().Count(), 100'000);
    // zonePrepare moves all 100,000 tools into that zone in one call.
    layout.zonePrepare(true);
    EXPECT_EQ(layout.Tools().Count(), 0);
    EXPECT_EQ(layout.Zone(0)->Tools.Count(), 100'000);

    QByteArray spalten;
    QByteArray zellen;
    for (int i = 0; i < 500; ++i) {
        spalten += "<cellwidth>0</cellwidth>";
        zellen += "<CELL />";
    }
    // A table of 500 columns, each of width 0, with a head row and two body rows, still fits on
    // one page.
    const int seiten = rendern(dokument(
            "<Layout><Zones><Zone heightauto=\"1\"><Tool typ=\"TTool_Table\">" + spalten
            + "<TABLEROWHEAD>" + zellen + "</TABLEROWHEAD><TABLEROW>" + zellen
            + "</TABLEROW><TABLEROW>" + zellen + "</TABLEROW></Tool></Zone></Zones></Layout>"));
    EXPECT_EQ(seiten, 1);

    TTool_Print_Table tabelle;
    QString definition = QStringLiteral("°T0");
    for (int i = 0; i < 500; ++i) {
        definition += QStringLiteral(",1");
    }
    // A definition of 500 columns is expected to produce at most 101.
    tabelle.ReadLines({definition, QStringLiteral("a|b")});
    EXPECT_LE(tabelle.ColumnCount(), 101);
}

TEST_F(LayoutSchlechtTest, TextsThatCannotFitStillEnd)
{
    // A single word of 20,000 characters with width 0 and a height limit of 100 is measured but
    // not drawn. Printing stops with Fortsetzung set and records one break, after the first line.
    QString wort(20'000, u'x');
    TTool_Print_Text t;
    t.Textzeilen = {wort, QStringLiteral("a b c")};
    t.Breite = 0;
    t.Hoehenlimit = 100;
    t.NurMessen = true;
    test::MessCanvas c;
    t.Print(c);
    EXPECT_TRUE(t.Fortsetzung);
    EXPECT_EQ(t.Umbrueche, QList<int>{1});

    SeitenSpeicher seiten;
    TDruckRender renderer;
    renderer.setVorschau(&seiten);
    // A 3000-character line before a table renders to between 1 and 3 pages.
    renderer.Convert(
            {QString(3000, u'y'), QStringLiteral("°T0,*,*"), QStringLiteral("a|b"), QString()});
    renderer.ausgabe();
    EXPECT_GE(seiten.Anzahl(), 1);
    EXPECT_LE(seiten.Anzahl(), 3);
}

TEST_F(LayoutSchlechtTest, RadialWithoutNumbersOrRoom)
{
    test::RecordingCanvas canvas;
    TDruckObjektKontext k;
    k.Canvas = &canvas;
    k.Y = 100;
    k.Seitenbreite = 2100;
    // A value after °V that is not a number gives no diagram, and Y stays at 100.
    k.Zeilen = {QStringLiteral("°Vx"), QStringLiteral("T|a"), QStringLiteral("R|b")};
    RadialDiagramm(k);
    EXPECT_EQ(k.Y, 100);
    // With °V50, the rows "zwei" and "-3" still draw a diagram, and Y advances by 1050. No call
    // may show the coordinate INT_MIN.
    k.Zeilen = {QStringLiteral("°V50"), QStringLiteral("T|a|b"), QStringLiteral("R|zwei|-3")};
    RadialDiagramm(k);
    EXPECT_EQ(k.Y, 1150);
    for (const QString &c : std::as_const(canvas.calls)) {
        EXPECT_FALSE(c.contains(QStringLiteral("-2147483648"))) << c.toStdString();
    }
    // With no page width, and then with no canvas, nothing is drawn and Y is left as it was.
    k.Seitenbreite = 0;
    k.Y = 100;
    canvas.calls.clear();
    RadialDiagramm(k);
    EXPECT_EQ(k.Y, 100);
    EXPECT_TRUE(canvas.calls.isEmpty());
    k.Canvas = nullptr;
    k.Seitenbreite = 2100;
    RadialDiagramm(k);
    EXPECT_EQ(k.Y, 100);
}
