#include "base/xmltree.h"

#include "base/codec1252.h"
#include "base/datetime.h"
#include "base/numformat.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QBuffer>
#include <QFlags>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

using namespace frigano;

namespace {

// The same bits as the canvas's TFontStyles, which lives in the GUI library.
enum TestFontStyle : quint8 {
    tfBold = 0x01,
    tfItalic = 0x02,
    tfUnderline = 0x04,
    tfStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TestFontStyles, TestFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TestFontStyles)

using XmlTree = test::FoundationTest;

QByteArray save(TXML &doc)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    EXPECT_TRUE(doc.SaveToStream(out));
    return out.data();
}

bool load(TXML &doc, const QByteArray &bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    in.seek(in.size()); // the reader starts at 0 wherever the stream stands
    return doc.LoadFromStream(in);
}

// The first top-level item named name.
TXMLitem *topLevel(TXML &doc, const QString &name)
{
    for (TXMLitem *item = doc.Root(); item; item = item->NextSibling()) {
        if (item->NameIs(name)) {
            return item;
        }
    }
    return nullptr;
}

// A record with one routine for both directions, as the program's records use the tree.
struct Rec
{
    QString titel;
    QString breit;
    qint32 anzahl = 0;
    qint32 versatz = 0;
    quint32 farbe = 0;
    quint32 systemFarbe = 0;
    bool aktiv = false;
    double faktor = 0.0;
    TDateTime zeit = 0.0;
    TestFontStyles stil;
    QByteArray bild;

    void exchange(TXMLitem &item)
    {
        item.ExchangeString(QStringLiteral("titel"), titel, QString());
        item.ExchangeWideString(QStringLiteral("breit"), breit, QString());
        item.ExchangeInt(QStringLiteral("anzahl"), anzahl, 0);
        item.ExchangeInt(QStringLiteral("versatz"), versatz, 0);
        item.ExchangeColor(QStringLiteral("farbe"), farbe, 0);
        item.ExchangeColor(QStringLiteral("sysfarbe"), systemFarbe, 0);
        item.ExchangeBool(QStringLiteral("aktiv"), aktiv, false);
        // Floats and dates travel as text: the stored number form and date format 14.
        QString f = myFloatToStr(-6, false, false, faktor);
        item.ExchangeString(QStringLiteral("faktor"), f, QStringLiteral("0"));
        faktor = myStrToFloat(f, false, QStringLiteral(","));
        QString t = DateTimeToText(14, zeit);
        item.ExchangeString(QStringLiteral("time"), t, QString());
        TextToDateTime(t, zeit);
        item.ExchangeFontStyle(QStringLiteral("style"), stil);
        if (item.IsReading()) {
            QBuffer back;
            item.GetAttributeStream(QStringLiteral("image"), back);
            bild = back.data();
        } else {
            QBuffer data(&bild);
            data.open(QIODevice::ReadOnly);
            item.AddAttributeStream(QStringLiteral("image"), data);
        }
    }
};

} // namespace

// The writer's exact form: declaration, two blanks per level, doubled quotes, one-line text
// items, " />" for empty ones, binary data after its size, CR LF, Windows-1252 bytes.
TEST_F(XmlTree, WritesTheDialectLineByLine)
{
    TXML doc;
    TXMLitem *root = doc.Root();
    root->setName(QStringLiteral("MAIN"));
    root->AddAttribute(QStringLiteral("name"), QStringLiteral("a\"b"));
    TXMLitem *head = root->AddChild(QStringLiteral("Head"));
    head->AddChild(QStringLiteral("Info"))->setText(QStringLiteral("Grüße"));
    TXMLitem *bild = root->AddChild(QStringLiteral("Bild"));
    QByteArray raw("a>\"\r", 4);
    QBuffer rawStream(&raw);
    rawStream.open(QIODevice::ReadOnly);
    bild->AddAttributeStream(QStringLiteral("image"), rawStream);
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    bild->AddAttributeStream(QStringLiteral("leer"), empty);

    QByteArray old(400, 'x');
    QBuffer out(&old);
    out.open(QIODevice::ReadWrite);
    out.seek(17);
    ASSERT_TRUE(doc.SaveToStream(out));
    EXPECT_FALSE(doc.IsReading());
    EXPECT_EQ(old,
              toAnsi(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<MAIN name=\"a\"\"b\">\r\n"
                                    "  <Head>\r\n"
                                    "    <Info>Grüße</Info>\r\n"
                                    "  </Head>\r\n"
                                    "  <Bild image.xdata=\"4 a>\"\r\" />\r\n"
                                    "</MAIN>\r\n")));
}

// One exchange routine saves a record and loads it back; every kind of value survives,
// the wide text as the 8-bit code page gives it.
TEST_F(XmlTree, ExchangeRoutinesRoundTripTypedAttributes)
{
    Rec out;
    out.titel = QStringLiteral("Büro \"Nord\" <2.OG>");
    out.breit = QStringLiteral("Fläche m² \u20AC \u0416");
    out.anzahl = 2147483647;
    out.versatz = -42;
    out.farbe = 0x1FFFFFFF;
    out.systemFarbe = 0xFF00000F;
    out.aktiv = true;
    out.faktor = -1234.5678;
    out.zeit = EncodeDateTimeParts(2008, 8, 21, 13, 31, 18, 0);
    out.stil = tfBold | tfStrikeOut;
    out.bild = QByteArray("\0\">\r\n<a/>\"\"", 12);

    TXML written;
    TXMLitem *root = written.Root();
    root->setName(QStringLiteral("MAIN"));
    out.exchange(*root->AddChild(QStringLiteral("Document")));
    const QByteArray bytes = save(written);
    EXPECT_TRUE(bytes.contains("style=\"[fsBold,fsStrikeOut]\""));
    EXPECT_TRUE(bytes.contains("time=\"21.08.2008 13:31:18\""));
    EXPECT_TRUE(bytes.contains("sysfarbe=\"-16777201\""));

    TXML read;
    ASSERT_TRUE(load(read, bytes));
    EXPECT_TRUE(read.IsReading());
    TXMLitem *main = topLevel(read, QStringLiteral("main"));
    ASSERT_NE(main, nullptr);
    TXMLitem *document = main->FirstChild();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Name(), QStringLiteral("Document"));
    Rec in;
    in.exchange(*document);

    EXPECT_EQ(in.titel, out.titel);
    EXPECT_EQ(in.breit, QStringLiteral("Fläche m² \u20AC ?"));
    EXPECT_EQ(in.anzahl, out.anzahl);
    EXPECT_EQ(in.versatz, out.versatz);
    EXPECT_EQ(in.farbe, out.farbe);
    EXPECT_EQ(in.systemFarbe, out.systemFarbe);
    EXPECT_TRUE(in.aktiv);
    EXPECT_NEAR(in.faktor, out.faktor, 1e-9); // six decimals are written
    EXPECT_NEAR(in.zeit, out.zeit, 0.5 / 86400.0); // whole seconds
    EXPECT_EQ(in.stil, out.stil);
    EXPECT_EQ(in.bild, out.bild);
}

// Writing leaves values equal to their default out; reading an absent one gives the default.
TEST_F(XmlTree, ExchangeAtDefaultWritesNothingAndReadsTheDefault)
{
    TXML written;
    TXMLitem *item = written.Root();
    item->setName(QStringLiteral("Zone"));
    QString text = QStringLiteral("zo_normal");
    qint32 height = -1;
    quint32 color = 0xFFFFFFFF;
    bool automatic = true;
    TestFontStyles style;
    item->ExchangeString(QStringLiteral("typ"), text, QStringLiteral("zo_normal"));
    item->ExchangeInt(QStringLiteral("height"), height, -1);
    item->ExchangeColor(QStringLiteral("colorback"), color, 0xFFFFFFFF);
    item->ExchangeBool(QStringLiteral("heightauto"), automatic, true);
    item->ExchangeFontStyle(QStringLiteral("style"), style);
    EXPECT_TRUE(item->Attributes().isEmpty());

    TXML read;
    ASSERT_TRUE(load(read, save(written)));
    TXMLitem *zone = topLevel(read, QStringLiteral("zone"));
    ASSERT_NE(zone, nullptr);
    text.clear();
    height = 0;
    color = 0;
    automatic = false;
    style = tfItalic;
    zone->ExchangeString(QStringLiteral("typ"), text, QStringLiteral("zo_normal"));
    zone->ExchangeInt(QStringLiteral("height"), height, -1);
    zone->ExchangeColor(QStringLiteral("colorback"), color, 0xFFFFFFFF);
    zone->ExchangeBool(QStringLiteral("heightauto"), automatic, true);
    zone->ExchangeFontStyle(QStringLiteral("style"), style);
    EXPECT_EQ(text, QStringLiteral("zo_normal"));
    EXPECT_EQ(height, -1);
    EXPECT_EQ(color, 0xFFFFFFFFu);
    EXPECT_TRUE(automatic);
    EXPECT_EQ(style, TestFontStyles());
}

TEST_F(XmlTree, AttributesAreReadTolerantlyAndCaseSensitively)
{
    TXML doc;
    ASSERT_TRUE(load(doc,
                     "<T a=\"abc\" b=\"42\" c=\"-7\" d=\"$1F\" e=\"3000000000\" f=\"\" "
                     "Bold=\"1\" s=\"[fsbold, ITALIC ]\" g=\"2\" g=\"3\" />"));
    TXMLitem *t = topLevel(doc, QStringLiteral("t"));
    ASSERT_NE(t, nullptr);
    const struct
    {
        const char *name;
        qint32 expected;
    } ints[] = {{"a", -1}, {"b", 42}, {"c", -7}, {"d", 31}, {"f", -1}, {"g", 2}, {"fehlt", 99}};
    for (const auto &c : ints) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t->GetAttributeInt(QLatin1String(c.name), 99), c.expected);
    }
    EXPECT_THROW(t->GetAttributeInt(QStringLiteral("e"), 0), RangeError);
    EXPECT_EQ(t->GetAttribute(QStringLiteral("bold"), QStringLiteral("-")), QStringLiteral("-"));
    bool b = false;
    t->ExchangeBool(QStringLiteral("Bold"), b, false);
    EXPECT_TRUE(b);
    TestFontStyles style = tfUnderline;
    t->ExchangeFontStyle(QStringLiteral("s"), style);
    EXPECT_EQ(style, TestFontStyles(tfBold | tfItalic));
}

TEST_F(XmlTree, ItemWithTextTakesNoAttribute)
{
    TXML doc;
    TXMLitem *item = doc.Root();
    item->setText(QStringLiteral("Inhalt"));
    item->AddAttributeInt(QStringLiteral("farbe"), 5);
    EXPECT_TRUE(item->Attributes().isEmpty());
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("error"));
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("farbe: Item darf kein Attribut haben"));
}

// Children are the later items with this parent, whatever was appended in between.
TEST(XmlTreeNavigation, FollowsDocumentOrderAndParents)
{
    TXML doc;
    TXMLitem *root = doc.Root();
    EXPECT_EQ(doc.Root(), root);
    TXMLitem *a = root->AddChild(QStringLiteral("A"));
    TXMLitem *b = root->AddChild(QStringLiteral("B"));
    TXMLitem *a1 = a->AddChild(QStringLiteral("A1"));
    TXMLitem *c = root->AddChild(QStringLiteral("C"));
    TXMLitem *a2 = a->AddChild(QStringLiteral("A2"));

    EXPECT_EQ(root->FirstChild(), a);
    EXPECT_EQ(a->NextSibling(), b);
    EXPECT_EQ(b->NextSibling(), c);
    EXPECT_EQ(c->NextSibling(), nullptr);
    EXPECT_EQ(a->FirstChild(), a1);
    EXPECT_EQ(a1->NextSibling(), a2);
    EXPECT_TRUE(a->HasChildren());
    EXPECT_FALSE(b->HasChildren());
    EXPECT_EQ(root->Level(), 0);
    EXPECT_EQ(a2->Level(), 2);
    EXPECT_TRUE(a1->NameIs(QStringLiteral("a1")));
    EXPECT_TRUE(root->AddChild(QStringLiteral("Ärger"))->NameIs(QStringLiteral("äRGER")));

    // The writer groups children under their parent.
    root->setName(QStringLiteral("R"));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(doc.SaveToStream(out));
    EXPECT_TRUE(out.data().endsWith("<R>\r\n  <A>\r\n    <A1 />\r\n    <A2 />\r\n  </A>\r\n"
                                    "  <B />\r\n  <C />\r\n  <\xC4rger />\r\n</R>\r\n"));

    TXML reading;
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    EXPECT_TRUE(reading.LoadFromStream(nothing));
    EXPECT_EQ(reading.Root(), nullptr);
}

// Tag forms of the reader: no item for the declaration, element text with CR LF dropped,
// text only for a closing tag that matches the last tag, attributes split at blanks outside
// quotes.
TEST(XmlTreeReader, BuildsItemsFromTagsAndText)
{
    TXML doc;
    ASSERT_TRUE(load(doc,
                     "<?xml version=\"1.0\"?>\r\nvor\r\n<a x=\"1 2\"  y=\"p\"\"q\"><b>Zeile 1\r\n"
                     "Zeile 2</b><c/>nach c</a><d>ohne</D><e>eins</e></e>"));
    const TmyList<TXMLitem> &items = doc.Items();
    ASSERT_EQ(items.Count(), 5);
    TXMLitem *a = items[0];
    EXPECT_EQ(doc.Root(), a);
    EXPECT_EQ(a->Name(), QStringLiteral("a"));
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->GetAttribute(QStringLiteral("x"), QString()), QStringLiteral("1 2"));
    EXPECT_EQ(a->GetAttribute(QStringLiteral("y"), QString()), QStringLiteral("p\"q"));
    EXPECT_EQ(a->Text(), QString()); // its last tag was c
    EXPECT_EQ(items[1]->Text(), QStringLiteral("Zeile 1Zeile 2"));
    EXPECT_EQ(items[1]->Parent(), a);
    EXPECT_EQ(items[2]->Name(), QStringLiteral("c"));
    EXPECT_EQ(items[2]->Parent(), a);
    EXPECT_FALSE(items[2]->HasChildren());
    EXPECT_EQ(items[3]->Text(), QString()); // "D" is not "d"
    EXPECT_EQ(items[4]->Text(), QStringLiteral("eins")); // the second </e> takes nothing
}

// A saved document read and saved again gives the same bytes, however often: the
// declaration stays the declaration and the root element stays the root.
TEST(XmlTreeReader, LoadAndSaveAgainGiveTheSameBytes)
{
    TXML built;
    TXMLitem *root = built.Root();
    root->setName(QStringLiteral("MAIN"));
    root->AddChild(QStringLiteral("Tool"))->AddAttributeInt(QStringLiteral("page"), 2);
    root->AddChild(QStringLiteral("Textstyle"))->setText(QStringLiteral("fett"));

    // An empty element inside one of its own name takes no text from its parent's closing tag.
    // An element without a name keeps its first attribute.
    struct Case
    {
        const char *what;
        QByteArray input;
        int items;
        int attributes = 0;
    } const cases[] = {
            {"built", save(built), 3, 1},
            {"empty element in one of its name", "<r><a><a/></a></r>", 3},
            {"empty element, then text", "<r><a><a/>x</a><b>t</b></r>", 4},
            {"element without a name", "<r><\"\" a=\"1\" b=\"2\"/></r>", 2, 2},
            {"element without a name, with text", "<r><\"\" a=\"1\">x</></r>", 2, 1},
    };
    const auto attributes = [](const TXML &doc) {
        int n = 0;
        for (int i = 0; i < doc.Items().Count(); ++i) {
            n += int(doc.Items()[i]->Attributes().size());
        }
        return n;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TXML doc;
        ASSERT_TRUE(load(doc, c.input));
        EXPECT_EQ(doc.Items().Count(), c.items);
        for (int i = 0; i < doc.Items().Count(); ++i) {
            if (doc.Items()[i]->FirstChild() == nullptr && doc.Items()[i]->Name() == u"a") {
                EXPECT_TRUE(doc.Items()[i]->Text().isEmpty());
            }
        }
        const QByteArray first = save(doc);
        QByteArray bytes = first;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            TXML again;
            ASSERT_TRUE(load(again, bytes));
            ASSERT_NE(again.Root(), nullptr);
            EXPECT_EQ(again.Root()->NextSibling(), nullptr);
            EXPECT_EQ(again.Items().Count(), c.items);
            EXPECT_EQ(attributes(again), c.attributes);
            bytes = save(again);
            EXPECT_EQ(bytes, first);
        }
    }
    EXPECT_TRUE(cases[0].input.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MAIN>"));
}

namespace {

// A layout with one line tool, as the layout editor writes it (LF line ends, as edited).
const QByteArray kLinienLayout
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MAIN>\n  <Layout Version=\"2\">\n"
          "    <Paper Units=\"lometric\" width=\"2100\" height=\"2970\" />\n    <Zones>\n"
          "      <Zone typ=\"zo_normal\" height=\"200\">\n"
          "        <Tool typ=\"TTool_Line\" page=\"4\" pointp0.x=\"200\" pointp0.y=\"100\" "
          "pointp1.x=\"1900\" pointp1.y=\"1000000\" />\n      </Zone>\n    </Zones>\n"
          "    <Tools />\n  </Layout>\n</MAIN>\n";

// Every text attribute as "tag.name=value", in document order.
QStringList attributeEntries(const TXML &doc)
{
    QStringList entries;
    for (int i = 0; i < doc.Items().Count(); ++i) {
        const TXMLitem *item = doc.Items()[i];
        for (const XMLAttribute &a : item->Attributes()) {
            entries << item->Name() + u'.' + a.Name + u'=' + a.Value;
        }
    }
    return entries;
}

} // namespace

// A damaged layout whose attribute or tag name holds a character that ends a name in the
// file (read through quotes) is written with "_" in its place: the first save reads back as
// it was, so every later save gives its bytes, and no other attribute is lost.
TEST(XmlTreeReader, DamagedNamesSurviveLoadSaveLoadSave)
{
    const QString page = QStringLiteral("Tool.page=4");
    const struct
    {
        const char *what;
        QByteArray from;
        QByteArray to;
        // The damaged attribute after the first save ("" for none); Tool's name.
        QString entry;
        QString tool = QStringLiteral("Tool");
    } cases[] = {
            {"blank through quotes", "page=", "pa\" \"ge=", QStringLiteral("Tool.pa_ge=4")},
            {"quote and blank from a cut attribute",
             "page=\"4\"",
             "pa\" page0left\"=\"200\"",
             QStringLiteral("Tool.pa_page0left=200")},
            {"doubled quote in a name", "page=", "p\"\"\"a\"ge=", QStringLiteral("Tool.p_age=4")},
            {"quoted = stays in the value",
             "page=\"4\"",
             "\"pa=ge\"=\"4\"",
             QStringLiteral("Tool.pa=ge=4")},
            {"<", "page=", "pa<ge=", QStringLiteral("Tool.pa_ge=4")},
            {"> through quotes", "page=", "pa\">\"ge=", QStringLiteral("Tool.pa_ge=4")},
            {"/ through quotes", "page=", "pa\"/\"ge=", QStringLiteral("Tool.pa_ge=4")},
            {"text named like binary data",
             "page=\"4\"",
             "page.xdata=4",
             QStringLiteral("Tool.page_xdata=4")},
            {"blank in a tag name", "<Tool ", "<Tool\" \"x ", page, QStringLiteral("Tool_x")},
            {"no tag name", "<Tool ", "<\"\" ", page, QString()},
    };
    TXML intact;
    ASSERT_TRUE(load(intact, kLinienLayout));
    const QStringList intactEntries = attributeEntries(intact);
    ASSERT_TRUE(intactEntries.contains(page));

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = kLinienLayout;
        ASSERT_TRUE(damaged.contains(c.from));
        damaged.replace(c.from, c.to);
        TXML first;
        ASSERT_TRUE(load(first, damaged));
        const QByteArray firstSave = save(first);

        TXML second;
        ASSERT_TRUE(load(second, firstSave)) << firstSave.toStdString();
        EXPECT_EQ(save(second), firstSave);

        QStringList expected = intactEntries;
        expected.replace(expected.indexOf(page), c.entry);
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^Tool\\.")), c.tool + u'.');
        EXPECT_EQ(attributeEntries(second), expected);
    }
}

// Damaged input ends the read with false; what was read before stays.
TEST(XmlTreeReader, MalformedInputFailsClearly)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        int items;
    } cases[] = {
            {"tag not closed", "<a><b x=\"1\"", 1},
            {"quote not closed", "<a x=\"1 />", 0},
            {"lone <", "<a>text<", 1},
            {"binary size beyond the data", "<a d.xdata=\"99 abc\" />", 0},
            {"binary size no number", "<a d.xdata=\"zz abc\" />", 0},
            {"binary without blank", "<a d.xdata=\"3abc\" />", 0},
            {"binary size too short", "<a d.xdata=\"2 abc\" />", 0},
            {"huge binary size", "<a d.xdata=\"999999999999999999 a\" />", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TXML doc;
        EXPECT_FALSE(load(doc, c.bytes));
        EXPECT_TRUE(doc.IsReading());
        EXPECT_EQ(doc.Items().Count(), c.items);
    }
}

// Nesting beyond 256 levels is refused with a message; 256 levels are read.
TEST_F(XmlTree, NestingDeeperThan256LevelsIsRefused)
{
    const auto verschachtelt = [](int ebenen) {
        return QByteArray("<a>").repeated(ebenen) + QByteArray("</a>").repeated(ebenen);
    };
    TXML erlaubt;
    EXPECT_TRUE(load(erlaubt, verschachtelt(256)));
    EXPECT_EQ(erlaubt.Items().Count(), 256);
    EXPECT_TRUE(ui.requests.isEmpty());

    TXML zuTief;
    EXPECT_FALSE(load(zuTief, verschachtelt(100000)));
    EXPECT_EQ(zuTief.Items().Count(), 256);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral(
                      "XML-Datei zu tief verschachtelt (mehr als 256 Ebenen), nicht gelesen."));
}

// Out-of-range numbers read through the exchange routines give the default and a log line.
TEST_F(XmlTree, ExchangeOfANumberBeyond32BitsGivesTheDefault)
{
    TXML doc;
    ASSERT_TRUE(load(doc, "<T n=\"3000000000\" c=\"-99999999999\" k=\"12\" />"));
    TXMLitem *t = doc.Root();
    qint32 n = 5;
    t->ExchangeInt(QStringLiteral("n"), n, 7);
    EXPECT_EQ(n, 7);
    quint32 farbe = 1;
    t->ExchangeColor(QStringLiteral("c"), farbe, 0x00FF00);
    EXPECT_EQ(farbe, 0x00FF00u);
    qint32 k = 0;
    t->ExchangeInt(QStringLiteral("k"), k, 7);
    EXPECT_EQ(k, 12);
    EXPECT_TRUE(
            debug.lines.join(u'\n').contains(QStringLiteral("T.n außerhalb 32 Bit: 3000000000")))
            << debug.lines.join(u'\n').toStdString();
}

// Randomly damaged documents (fixed seed) are read to their end or refused, never crash or
// hang, and whatever was read is written so that loading and saving it again gives the same
// bytes.
TEST(XmlTreeReader, RandomlyDamagedInputIsSurvived)
{
    TXML source;
    TXMLitem *root = source.Root();
    root->setName(QStringLiteral("MAIN"));
    for (int i = 0; i < 6; ++i) {
        TXMLitem *tool = root->AddChild(QStringLiteral("Tool"));
        tool->AddAttribute(QStringLiteral("typ"), QStringLiteral("TTool_\"Text\""));
        tool->AddAttributeInt(QStringLiteral("page"), i);
        QByteArray data(20 + i, char('<' + i));
        QBuffer stream(&data);
        stream.open(QIODevice::ReadOnly);
        tool->AddAttributeStream(QStringLiteral("image"), stream);
        tool->AddChild(QStringLiteral("Textstyle"))->setText(QStringLiteral("fett"));
    }
    root->AddChild(QStringLiteral("Zone"))->AddChild(QStringLiteral("Zone"));
    const QByteArray good = save(source);
    {
        TXML doc;
        ASSERT_TRUE(load(doc, good));
        EXPECT_EQ(doc.Items().Count(), 1 + 12 + 2);
    }

    std::mt19937 random(20240305);
    const char specials[] = {'<', '>', '"', '/', '?', '=', ' ', '\r', '\0'};
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + int(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const auto at = qsizetype(random() % quint32(bytes.size()));
            switch (random() % 4) {
            case 0:
                bytes[at] = specials[random() % sizeof(specials)];
                break;
            case 1:
                bytes[at] = char(random() % 256);
                break;
            case 2:
                bytes.insert(at, specials[random() % sizeof(specials)]);
                break;
            default:
                bytes.truncate(std::max<qsizetype>(at, 1));
                break;
            }
        }
        TXML doc;
        if (!load(doc, bytes)) {
            ++refused;
        }
        // What was read is written so that it reads back the same.
        const QByteArray first = save(doc);
        TXML again;
        ASSERT_TRUE(load(again, first)) << "round " << round << ": " << first.toStdString();
        ASSERT_EQ(save(again), first) << "round " << round;
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 400);
}
