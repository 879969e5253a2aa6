/*
 * Writes and reads layouts as XML through in-memory buffers and through files. A full layout with
 * paper, margins, grid, styles, drawing tools and zones is saved, read back and saved again to the
 * same bytes. Zones can also carry their own tools and tables when saved in document mode. The
 * reader is checked for defaults when attributes are missing, for skipping unknown zones and
 * tools, for rejecting documents without MAIN and Layout, and for file errors. The embedded
 * default layout must equal the generator's output and read back as nine text boxes.
 */
#include "print/layout/drucktabelle.h"
#include "print/layout/layout.h"
#include "print/layout/standardlayout.h"
#include "print/layout/werkzeuge.h"
#include "print/layout/zone.h"

#include "base/datetime.h"

#include "layoutgen/standardlayoutgen.h"

#include "support/fakes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LayoutDateiTest : public test::FoundationTest
{
protected:
    // A failed save is recorded as a test failure, but whatever bytes were written are still
    // returned.
    QByteArray speichern(const TTool_Layout &Layout, const ZonenListe *Zonen = nullptr)
    {
        QBuffer puffer;
        puffer.open(QIODevice::ReadWrite);
        EXPECT_TRUE(Layout.SaveToStream(puffer, Zonen));
        return puffer.data();
    }
    // Daten is taken by value so the buffer reads a local copy; when Zonen is given it receives
    // the zones read from the document.
    bool laden(TTool_Layout &Layout, QByteArray Daten, ZonenListe *Zonen = nullptr)
    {
        QBuffer puffer(&Daten);
        puffer.open(QIODevice::ReadOnly);
        return Layout.LoadFromStream(&puffer, nullptr, Zonen);
    }
    // A document around the elements of "Layout".
    static QByteArray dokument(const QString &Elemente)
    {
        // Wraps the elements in the MAIN and Layout pair the reader looks for, with CRLF line
        // ends, as Latin-1 bytes.
        return (QStringLiteral(
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MAIN>\r\n<Layout>\r\n")
                + Elemente + QStringLiteral("\r\n</Layout>\r\n</MAIN>\r\n"))
                .toLatin1();
    }
    template<class T>
    static T *als(TTool_grund *Tool)
    {
        // dynamic_cast yields null for a tool of another kind, so the ASSERT_TRUE after each use
        // checks the tool's type.
        return dynamic_cast<T *>(Tool);
    }
};

} // namespace

TEST_F(LayoutDateiTest, LayoutRoundTrip)
{
    TTool_Layout layout;
    layout.PapierBreite = 2000;
    layout.PapierHoehe = 2800;
    // The checks after reading show Oben first, Links third and Rechts fourth; index 0 holds the
    // first page and index 1 the following pages.
    layout.Raender[0] = {300, 310, 220, 230};
    layout.Raender[1] = {100, 110, 120, 130};
    // Breite is Raster's second value and fixheight its fifth.
    layout.Raster = {2, 40, 30, 5, 6};
    layout.DokumentName = QStringLiteral("Mein Layout");
    TextToDateTime(QStringLiteral("01.02.2023 04:05:06"), layout.DokumentZeit);
    // Styles are indexed by their constant minus one; this user style is marked as not a program
    // default, while an untouched style reads back as one.
    TFontStil &stil = layout.Stile[fs_user0 - 1];
    stil = {QStringLiteral("Mein Stil"),
            QStringLiteral("Courier New"),
            14,
            0x0000FF,
            fsBold | fsItalic,
            false};

    auto linie = std::make_unique<TTool_Line>();
    linie->page = pgFlex;
    linie->p0 = QPoint(10, 20);
    linie->p1 = QPoint(30, 40);
    linie->colorback = 0x123456;
    auto rechteck = std::make_unique<TTool_Rectangle>();
    rechteck->page = pgErste;
    rechteck->p0 = QPoint(500, 600);
    // p0 is the larger corner here; after reading, the corners are swapped so that p0 holds the
    // smaller one.
    rechteck->p1 = QPoint(100, 200);
    rechteck->colorback = 0xFFFF00;
    for (ToolRand &r : rechteck->Raender) {
        r = {2, 0x00FF00};
    }
    auto text = std::make_unique<TTool_Text>();
    text->page = pgFolgende;
    text->isHeaderFooter = true;
    text->Alignment = 1;
    text->AlignmentV = 2;
    text->Fonttyp = fs_user0;
    // Quotes, parentheses and umlauts must survive escaping in the saved text.
    text->text = QStringLiteral("Hallo \"(x)\" äöü");
    text->Formeln = {TText_Formel(style_round1), TText_Formel(style_capital)};
    // eigen keeps the page it was constructed with; saved as 0, that page reads back as first and
    // following pages, alongside fs_none and its own font.
    auto eigen = std::make_unique<TTool_Text>();
    eigen->Font = {QString(), QStringLiteral("Times New Roman"), 9, 0x00AA00, fsUnderline, false};
    eigen->isPageNumber = true;
    layout.Tools().Add(std::move(linie));
    layout.Tools().Add(std::move(rechteck));
    layout.Tools().Add(std::move(text));
    layout.Tools().Add(std::move(eigen));
    auto kopf = std::make_unique<TTool_Print_Zone>();
    kopf->Art = zaTablehead;
    kopf->countmarker = QStringLiteral("pos");
    kopf->heightauto = true;
    // This newpage zone keeps a height of 0 and reads Neustart false, whereas a newpage zone with
    // no attributes reads true in the reader test.
    auto neu = std::make_unique<TTool_Print_Zone>();
    neu->Art = zaNewpage;
    neu->height = 0;
    layout.AddZone(std::move(kopf));
    layout.AddZone(std::move(neu));

    TTool_Layout gelesen;
    ASSERT_TRUE(laden(gelesen, speichern(layout)));
    EXPECT_EQ(gelesen.PapierBreite, 2000);
    EXPECT_EQ(gelesen.PapierHoehe, 2800);
    EXPECT_EQ(gelesen.Raender[0].Links, 220);
    EXPECT_EQ(gelesen.Raender[1].Rechts, 130);
    EXPECT_EQ(gelesen.Raender[1].Oben, 100);
    EXPECT_EQ(gelesen.Raster.fixheight, 6);
    EXPECT_EQ(gelesen.Raster.Breite, 40);
    EXPECT_EQ(gelesen.DokumentName, QStringLiteral("Mein Layout"));
    EXPECT_EQ(DateTimeToText(14, gelesen.DokumentZeit), QStringLiteral("01.02.2023 04:05:06"));
    const TFontStil &s = gelesen.Stile[fs_user0 - 1];
    EXPECT_EQ(s.Titel, QStringLiteral("Mein Stil"));
    EXPECT_EQ(s.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(s.Groesse, 14);
    EXPECT_EQ(s.Stil, fsBold | fsItalic);
    EXPECT_EQ(s.Farbe, 0x0000FFu);
    EXPECT_FALSE(s.Programmstandard);
    EXPECT_TRUE(gelesen.Stile[fs_user1 - 1].Programmstandard);

    ASSERT_EQ(gelesen.Tools().Count(), 4);
    const auto *l = als<TTool_Line>(gelesen.Tools()[0]);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->page, pgFlex);
    EXPECT_EQ(l->p1, QPoint(30, 40));
    EXPECT_EQ(l->colorback, 0x123456u);
    const auto *r = als<TTool_Rectangle>(gelesen.Tools()[1]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->p0, QPoint(100, 200)) << "corners normalised";
    EXPECT_EQ(r->p1, QPoint(500, 600));
    EXPECT_EQ(r->Raender[RandUnten].Breite, 2);
    EXPECT_EQ(r->Raender[RandLinks].Farbe, 0x00FF00u);
    const auto *t = als<TTool_Text>(gelesen.Tools()[2]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->page, pgFolgende);
    EXPECT_TRUE(t->isHeaderFooter);
    EXPECT_EQ(t->Alignment, 1);
    EXPECT_EQ(t->AlignmentV, 2);
    EXPECT_EQ(t->Fonttyp, fs_user0);
    EXPECT_EQ(t->text, QStringLiteral("Hallo \"(x)\" äöü"));
    ASSERT_EQ(t->Formeln.size(), 2);
    EXPECT_EQ(t->Formeln[1].Stil, style_capital);
    const auto *e = als<TTool_Text>(gelesen.Tools()[3]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->page, pgErste | pgFolgende) << "page 0 reads as every page";
    EXPECT_EQ(e->Fonttyp, fs_none);
    EXPECT_EQ(e->Font.Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(e->Font.Groesse, 9);
    EXPECT_EQ(e->Font.Stil, TFontStyles(fsUnderline));
    EXPECT_EQ(e->Font.Farbe, 0x00AA00u);
    EXPECT_TRUE(e->isPageNumber);

    ASSERT_EQ(gelesen.ZoneCount(), 2);
    EXPECT_EQ(gelesen.Zone(0)->Art, zaTablehead);
    EXPECT_EQ(gelesen.Zone(0)->countmarker, QStringLiteral("pos"));
    EXPECT_TRUE(gelesen.Zone(0)->heightauto);
    EXPECT_EQ(gelesen.Zone(0)->height, 500);
    EXPECT_EQ(gelesen.Zone(1)->Art, zaNewpage);
    EXPECT_FALSE(gelesen.Zone(1)->Neustart);
    EXPECT_EQ(gelesen.Zone(1)->height, 0);

    // The writer's text reads back to itself.
    layout.Tools()[3]->page = pgErste | pgFolgende;
    EXPECT_EQ(speichern(gelesen), speichern(layout));
}

TEST_F(LayoutDateiTest, ZonesWithToolsAndTablesInDocumentMode)
{
    TTool_Layout layout;
    // This table sits among the page tools; it is saved but dropped on reading.
    auto seitenTabelle = std::make_unique<TTool_Print_Table>();
    seitenTabelle->page = pgErste;
    layout.Tools().Add(std::move(seitenTabelle));
    auto tabelle = std::make_unique<TTool_Print_Table>();
    tabelle->page = pgFlex;
    tabelle->p1 = QPoint(1700, 0);
    tabelle->Area.Breite = 1000;
    // °T1,20,* makes two columns, Vorgabe 20 and 0 for the starred one. The head row after °Z+z|+l
    // reads centred then left, with a top border. The body row after °Z+C2 has its first cell
    // spanning two columns, with a bottom border only.
    tabelle->ReadLines({QStringLiteral("°T1,20,*"),
                        QStringLiteral("°Z+z|+l"),
                        QStringLiteral("Kopf|°(fett Wert"),
                        QStringLiteral("°Z+C2"),
                        QStringLiteral("a|bþc")});
    ZonenListe zonen;
    auto zone = std::make_unique<TTool_Print_Zone>(&layout);
    zone->Art = zaTablerow;
    zone->heightauto = true;
    zone->Tools.setBesitzt(true);
    zone->Tools.Add(std::move(tabelle));
    auto text = std::make_unique<TTool_Text>();
    text->page = pgFlex;
    text->text = QStringLiteral("(name)");
    text->texttrans = QStringLiteral("Wert");
    zone->Tools.Add(std::move(text));
    zonen.push_back(std::move(zone));

    // Passing a zone list saves in document mode, which the checks find by its mode flag and the
    // table's type spelling.
    const QByteArray xml = speichern(layout, &zonen);
    EXPECT_TRUE(xml.contains("islayout=\"0\""));
    EXPECT_TRUE(xml.contains("typ=\"TTool_table\""));

    TTool_Layout gelesen;
    ZonenListe gelesenZonen;
    ASSERT_TRUE(laden(gelesen, xml, &gelesenZonen));
    EXPECT_EQ(gelesen.Tools().Count(), 0) << "a table among the page tools is skipped";
    ASSERT_EQ(gelesenZonen.size(), 1u);
    const TTool_Print_Zone &z = *gelesenZonen[0];
    EXPECT_EQ(z.Art, zaTablerow);
    ASSERT_EQ(z.Tools.Count(), 2);
    const auto *t = als<TTool_Print_Table>(z.Tools[0]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->page, pgFlex);
    EXPECT_EQ(t->p1.x(), 1700);
    ASSERT_EQ(t->ColumnCount(), 2);
    EXPECT_EQ(t->Spalten[0].Vorgabe, 20);
    EXPECT_EQ(t->Spalten[1].Vorgabe, 0);
    ASSERT_EQ(t->HeadRowCount(), 1);
    ASSERT_EQ(t->BodyRowCount(), 1);
    EXPECT_EQ(t->HeadRow(0).Cell(0).Ausrichtung, 2);
    EXPECT_EQ(t->HeadRow(0).Cell(1).Ausrichtung, 0) << "left after centred";
    // The cell keeps the °( line as plain text.
    EXPECT_EQ(t->HeadRow(0).Cell(1).Text.Textzeilen, QStringList{QStringLiteral("°(fett Wert")});
    EXPECT_EQ(t->HeadRow(0).Cell(0).Raender[RandOben].Breite, 1);
    EXPECT_EQ(t->BodyRow(0).Cell(0).Spalten, 2);
    EXPECT_EQ(t->BodyRow(0).Cell(0).Raender[RandUnten].Breite, 1);
    EXPECT_EQ(t->BodyRow(0).Cell(0).Raender[RandOben].Breite, 0);
    EXPECT_EQ(t->BodyRow(0).Cell(0).Text.Textzeilen, QStringList{QStringLiteral("a")});
    const auto *tt = als<TTool_Text>(z.Tools[1]);
    ASSERT_TRUE(tt);
    EXPECT_EQ(tt->texttrans, QStringLiteral("Wert"));
}

TEST_F(LayoutDateiTest, ReaderFillsGapsAndSkipsWhatItDoesNotKnow)
{
    TTool_Layout layout;
    // Paper gives only the width and some margins, and Bordermarks has an unknown attribute. The
    // zones and tools mix known, unknown and differently cased type names.
    ASSERT_TRUE(laden(
            layout,
            dokument(QStringLiteral(
                    "<Paper width=\"2000\" page0top=\"111\" page0left=\"50\" page1bottom=\"99\" />"
                    "<Bordermarks a=\"1\" />"
                    "<Zones><Zone typ=\"zo_tablerow\" /><Zone typ=\"zo_bogus\" height=\"77\" />"
                    "<Zone typ=\"zo_newpage\" /></Zones>"
                    "<Tools><Tool typ=\"TTool_Circle\" /><Tool typ=\"TTool_Table\" />"
                    "<Tool typ=\"ttool_text\" Fonttyp=\"fs_none\" fontname=\"Courier New\" />"
                    "<Tool typ=\"TTool_Text\" Fonttyp=\"fs_REM\" /></Tools>"))));
    EXPECT_EQ(layout.PapierBreite, 2000);
    // A missing height falls back to 2970.
    EXPECT_EQ(layout.PapierHoehe, 2970);
    EXPECT_EQ(layout.Raender[1].Oben, 111) << "following pages copy the first page";
    EXPECT_EQ(layout.Raender[1].Links, 50);
    EXPECT_EQ(layout.Raender[1].Unten, 99);
    // An unset right margin reads 200.
    EXPECT_EQ(layout.Raender[0].Rechts, 200);
    ASSERT_EQ(layout.ZoneCount(), 3);
    EXPECT_EQ(layout.Zone(0)->Art, zaTablerow);
    // A tablerow zone without a height reads -1. The unknown zone type becomes zaNormal but keeps
    // its height of 77, and a bare newpage zone reads Neustart true.
    EXPECT_EQ(layout.Zone(0)->height, -1);
    EXPECT_EQ(layout.Zone(1)->Art, zaNormal);
    EXPECT_EQ(layout.Zone(1)->height, 77);
    EXPECT_TRUE(layout.Zone(2)->Neustart);
    // Circle and table tools are skipped; the type name and the fs_REM value match regardless of
    // case, which leaves two text tools.
    ASSERT_EQ(layout.Tools().Count(), 2);
    EXPECT_EQ(als<TTool_Text>(layout.Tools()[0])->Font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(als<TTool_Text>(layout.Tools()[1])->Fonttyp, fs_rem);
}

TEST_F(LayoutDateiTest, OnlyLayoutDocumentsAreRead)
{
    TTool_Layout layout;
    layout.PapierBreite = 1;
    // A root other than MAIN fails yet still resets the layout, so PapierBreite is back at the
    // 2100 default.
    EXPECT_FALSE(laden(layout, QByteArray("<?xml version=\"1.0\"?>\r\n<Other><Layout /></Other>")));
    EXPECT_EQ(layout.PapierBreite, 2100) << "reset";
    // Cut-off XML, an empty buffer and a null stream all fail.
    EXPECT_FALSE(laden(layout, QByteArray("<MAIN><Layout><Paper width=\"")));
    EXPECT_FALSE(laden(layout, QByteArray()));
    EXPECT_FALSE(layout.LoadFromStream(nullptr));
    // Element names match regardless of case.
    EXPECT_TRUE(laden(layout, QByteArray("<main><layout><paper width=\"1500\" /></layout></main>")));
    EXPECT_EQ(layout.PapierBreite, 1500);

    QTemporaryDir ordner;
    EXPECT_FALSE(layout.LoadFromFile(ordner.filePath(QStringLiteral("fehlt.lay"))));
    const QString datei = ordner.filePath(QStringLiteral("vorlage.lay"));
    layout.Tools().Add(std::make_unique<TTool_Line>());
    ASSERT_TRUE(layout.SaveToFile(datei));
    TTool_Layout gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(datei));
    // Loading from a file sets DokumentName to the file's name, not its full path.
    EXPECT_EQ(gelesen.DokumentName, QStringLiteral("vorlage.lay"));
    EXPECT_EQ(gelesen.Tools().Count(), 1);
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(layout.SaveToFile(ordner.filePath(QStringLiteral("fehlt/x.lay"))));
}

TEST_F(LayoutDateiTest, DefaultLayoutIsTheWritersTextAndReadsBackItsNineBoxes)
{
    const QByteArray block = StandardLayoutDaten();
    ASSERT_FALSE(block.isEmpty());
    // The embedded block must equal, byte for byte, what the layout generator writes; the failure
    // message names the command that rebuilds it.
    EXPECT_EQ(block, standardLayoutXml())
            << "regenerate with: frigano_layoutgen data/layout/standard.XML";

    TTool_Layout layout;
    ASSERT_TRUE(laden(layout, block));
    // Every one of the nine tools must be a text box on first and following pages in the normal
    // style; the seventh holds the page-numbering text with Alignment 1, and the ninth is a
    // header/footer box.
    ASSERT_EQ(layout.Tools().Count(), 9);
    QStringList texte;
    for (TTool_grund *tool : layout.Tools()) {
        const auto *t = als<TTool_Text>(tool);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->page, pgErste | pgFolgende);
        EXPECT_EQ(t->Fonttyp, fs_normal);
        texte.append(t->text);
    }
    EXPECT_EQ(texte.at(6), QStringLiteral("Seite (PAGE.NUMBER) / (PAGE.COUNT)"));
    EXPECT_EQ(texte.at(8), QStringLiteral("Briefbogen / Bild"));
    EXPECT_TRUE(layout.Tools()[8]->isHeaderFooter);
    EXPECT_EQ(als<TTool_Text>(layout.Tools()[6])->Alignment, 1);
    EXPECT_EQ(als<TTool_Text>(layout.Tools()[1])->p0, QPoint(1335, 251));
    EXPECT_EQ(layout.Raender[0].Links, 200);
    EXPECT_EQ(layout.Raender[0].Oben, 400);
    EXPECT_EQ(DateTimeToText(14, layout.DokumentZeit), QStringLiteral("21.08.2008 13:31:18"));
}
