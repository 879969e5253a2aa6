#include "print/layout/layout.h"
#include "print/layout/layoutpruefung.h"
#include "print/layout/standardlayout.h"

#include "print/seitenspeicher.h"

#include "draw/canvas.h"

#include "base/textcollector.h"
#include "base/numformat.h"

#include "support/fakes.h"

#include <QBuffer>

#include <climits>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LayoutPruefungTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        messen.setPainter(static_cast<QPainter *>(nullptr));
        messen.SetPixelsPerInch(254);
    }
    // A layout with the margins Erste (first page) and Folgende (following pages).
    static QByteArray mitRaendern(const LayoutRaender &Erste, const LayoutRaender &Folgende)
    {
        TTool_Layout layout;
        layout.Raender = {Erste, Folgende};
        QByteArray xml;
        QBuffer puffer(&xml);
        puffer.open(QIODevice::WriteOnly);
        layout.SaveToStream(puffer);
        return xml;
    }
    // Inhalt with its "Layout" element and all it holds taken out.
    static QByteArray ohneLayout(const QByteArray &Inhalt)
    {
        const qsizetype anfang = Inhalt.indexOf("<Layout");
        const qsizetype ende = Inhalt.indexOf("</Layout>");
        EXPECT_GT(anfang, 0);
        EXPECT_GT(ende, anfang);
        return Inhalt.left(anfang) + Inhalt.mid(ende + 9);
    }
    LayoutdateiUrteil pruefen(const QByteArray &Inhalt)
    {
        return LayoutdateiPruefen(Inhalt, kA4Hochformat, messen);
    }

    TCanvasOri messen;
};

TEST_F(LayoutPruefungTest, DamagedFilesCannotBeRead)
{
    const QByteArray gut = StandardLayoutDaten();
    ASSERT_EQ(pruefen(gut).Befund, LayoutdateiBefund::Brauchbar);
    const qsizetype ende = gut.lastIndexOf("</MAIN>");
    ASSERT_GT(ende, 0);
    const struct
    {
        const char *fall;
        QByteArray inhalt;
    } faelle[] = {
            {"empty", QByteArray()},
            {"blanks", QByteArray("  \r\n")},
            {"garbage", QByteArray::fromHex("0102ff00fe") + " kein XML <"},
            {"another document", QByteArray("<kein>Layout</kein>")},
            {"cut inside a tag", gut.left(gut.size() / 2)},
            {"cut between tags", gut.left(ende)},
            // A document of the dialect that holds no layout.
            {"no layout element", QByteArray("<MAIN/>")},
            {"the built-in layout without its layout element", ohneLayout(gut)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(pruefen(f.inhalt).Befund, LayoutdateiBefund::Unlesbar);
    }
}

// The body must hold a table row with its head, on the first and on the following pages;
// what that takes is measured, and a body of exactly that much is enough.
TEST_F(LayoutPruefungTest, TheBodyMustHoldATableRowWithItsHead)
{
    const LayoutRaender normal;
    const LayoutdateiUrteil a4 = pruefen(mitRaendern(normal, normal));
    ASSERT_EQ(a4.Befund, LayoutdateiBefund::Brauchbar);
    EXPECT_EQ(a4.KoerperHoehe, 2970 - 800);
    EXPECT_EQ(a4.KoerperBreite, 2100 - 400);
    // Two lines of 10 pt text with their cell padding: between 7 and 20 mm.
    EXPECT_GT(a4.NoetigHoehe, 70);
    EXPECT_LT(a4.NoetigHoehe, 200);
    EXPECT_GT(a4.NoetigBreite, 50);
    EXPECT_LT(a4.NoetigBreite, 400);

    const int hoch = 2970 - a4.NoetigHoehe;
    const LayoutRaender knapp{hoch / 2, hoch - hoch / 2, 200, 200};
    const LayoutRaender zuHoch{hoch / 2, hoch - hoch / 2 + 1, 200, 200};
    const int breit = 2100 - a4.NoetigBreite;
    const LayoutRaender schmal{400, 400, breit / 2, breit - breit / 2};
    const LayoutRaender zuSchmal{400, 400, breit / 2 + 1, breit - breit / 2};
    const struct
    {
        const char *fall;
        LayoutRaender erste, folgende;
        LayoutdateiBefund befund;
    } faelle[] = {
            {"just high enough", knapp, knapp, LayoutdateiBefund::Brauchbar},
            {"first page too low", zuHoch, normal, LayoutdateiBefund::ZuWenigPlatz},
            {"following pages too low", normal, zuHoch, LayoutdateiBefund::ZuWenigPlatz},
            {"200 mm top and bottom",
             {2000, 2000, 200, 200},
             normal,
             LayoutdateiBefund::ZuWenigPlatz},
            {"just wide enough", schmal, normal, LayoutdateiBefund::Brauchbar},
            {"too narrow", zuSchmal, normal, LayoutdateiBefund::ZuWenigPlatz},
            // The following pages take the first page's width, as the renderer lays them out:
            // at a wider left margin it runs off the paper, at a wider right margin into it.
            {"following pages narrow", normal, zuSchmal, LayoutdateiBefund::NebenDemPapier},
            {"following pages narrow on the right",
             normal,
             {400, 400, 200, 900},
             LayoutdateiBefund::InDenRand},
            {"following pages 0.1 mm into their right margin",
             normal,
             {400, 400, 200, 201},
             LayoutdateiBefund::InDenRand},
            {"following pages' margins narrower",
             normal,
             {400, 400, 150, 150},
             LayoutdateiBefund::Brauchbar},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const LayoutdateiUrteil u = pruefen(mitRaendern(f.erste, f.folgende));
        EXPECT_EQ(u.Befund, f.befund);
    }

    LayoutdateiUrteil ueber = pruefen(mitRaendern({2000, 2000, 200, 200}, normal));
    EXPECT_EQ(ueber.KoerperHoehe, 0);
    // The path whole, whatever it holds.
    EXPECT_EQ(layoutdateiMeldung(QStringLiteral("/daten/a|b/layout.xml"),
                                 ueber,
                                 QStringLiteral("das eingebaute Layout")),
              QStringLiteral("Die Layoutdatei /daten/a|b/layout.xml lässt zwischen den "
                             "Seitenrändern nur 170,0 × 0,0 mm für den Text; eine Tabellenzeile "
                             "mit ihrem Kopf braucht ")
                      + myFloatToStr(1, true, true, ueber.NoetigBreite / 10.0)
                      + QStringLiteral(" × ") + myFloatToStr(1, true, true, ueber.NoetigHoehe / 10.0)
                      + QStringLiteral(" mm. Es wird das eingebaute Layout verwendet."));
    ueber.Befund = LayoutdateiBefund::Unlesbar;
    const QString meldung = layoutdateiMeldung(QStringLiteral("/daten/a|b/layout.xml"),
                                               ueber,
                                               QStringLiteral("das eingebaute Layout"));
    EXPECT_EQ(meldung,
              QStringLiteral("Die Layoutdatei /daten/a|b/layout.xml kann nicht gelesen werden: sie "
                             "ist leer, unvollständig oder kein Layout. Es wird das eingebaute "
                             "Layout verwendet."));
    EXPECT_EQ(TranslateText(meldung), meldung);
}

// A margin below 0, or a body that reaches past the paper, on the first or the following
// pages: the file is refused, its message naming the page set, its margins and the paper.
TEST_F(LayoutPruefungTest, TheBodyMustLieOnThePaper)
{
    const LayoutRaender normal;
    const struct
    {
        const char *fall;
        LayoutRaender erste, folgende;
        int satz;
    } faelle[] = {
            {"top far below 0", {INT_MIN, 400, 200, 200}, normal, 0},
            {"left and right -30 mm", {400, 400, -300, -300}, normal, 0},
            {"following pages' bottom below 0", normal, {400, -1, 200, 200}, 1},
            // The first page's width at a left margin of 50 mm ends 30 mm past the paper.
            {"following pages wider margins", normal, {400, 400, 500, 500}, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const LayoutdateiUrteil u = pruefen(mitRaendern(f.erste, f.folgende));
        EXPECT_EQ(u.Befund, LayoutdateiBefund::NebenDemPapier);
        EXPECT_EQ(u.Seitensatz, f.satz);
    }
    const LayoutdateiUrteil u = pruefen(mitRaendern({400, 400, -300, -300}, normal));
    EXPECT_EQ(layoutdateiMeldung(QStringLiteral("/daten/layout.xml"),
                                 u,
                                 QStringLiteral("das eingebaute Layout")),
              QStringLiteral("Die Layoutdatei /daten/layout.xml legt den Text der ersten Seite "
                             "neben das Papier: Ränder oben 40,0, unten 40,0, links -30,0, rechts "
                             "-30,0 mm auf 210,0 × 297,0 mm. Es wird das eingebaute Layout "
                             "verwendet."));
}

} // namespace

namespace {

// A margin of the following pages wider on the right than the first page's: the body, as wide
// as the first page's, would run into it; the file is refused, its message naming the margins,
// the paper and the body's width.
TEST_F(LayoutPruefungTest, TheFollowingPagesBodyMustKeepOutOfTheirRightMargin)
{
    const LayoutdateiUrteil u = pruefen(mitRaendern({}, {400, 400, 200, 900}));
    ASSERT_EQ(u.Befund, LayoutdateiBefund::InDenRand);
    EXPECT_EQ(u.Seitensatz, 1);
    EXPECT_EQ(layoutdateiMeldung(QStringLiteral("/daten/layout.xml"),
                                 u,
                                 QStringLiteral("das eingebaute Layout")),
              QStringLiteral("Die Layoutdatei /daten/layout.xml legt den Text der Folgeseiten "
                             "in ihren rechten Rand: Ränder oben 40,0, unten 40,0, links 20,0, "
                             "rechts 90,0 mm auf 210,0 × 297,0 mm, der Text so breit wie auf der "
                             "ersten Seite, 170,0 mm. Es wird das eingebaute Layout verwendet."));
}

// A margin whose text is no whole number is refused like one beyond the paper, on the first or
// the following pages, and the message shows the text as the file holds it; blanks before a
// number and its sign are read as the reader reads them.
TEST_F(LayoutPruefungTest, AMarginThatIsNoWholeNumberIsShownAsTheFileHoldsIt)
{
    const QByteArray normal = mitRaendern({}, {});
    ASSERT_TRUE(normal.contains("page1right=\"200\""));
    ASSERT_TRUE(normal.contains("page0top=\"400\""));
    auto mit = [&](const char *Attribut, const char *Alt, const QString &Text) {
        QByteArray xml = normal;
        return xml.replace(QByteArray(Attribut) + "=\"" + Alt + '"',
                           QByteArray(Attribut) + "=\"" + Text.toUtf8() + '"');
    };
    const struct
    {
        const char *attribut;
        const char *alt;
        QString text;
        int satz;
    } faelle[] = {
            {"page1right", "200", QStringLiteral("abc"), 1},
            {"page1right", "200", QStringLiteral("400.5"), 1},
            {"page1right", "200", QStringLiteral("400,5"), 1},
            {"page1right", "200", QStringLiteral("20 mm"), 1},
            {"page0top", "400", QString(), 0},
            {"page0top", "400", QStringLiteral("-"), 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const LayoutdateiUrteil u = pruefen(mit(f.attribut, f.alt, f.text));
        ASSERT_EQ(u.Befund, LayoutdateiBefund::NebenDemPapier);
        EXPECT_EQ(u.Seitensatz, f.satz);
        const QString meldung = layoutdateiMeldung(QStringLiteral("/daten/layout.xml"),
                                                   u,
                                                   QStringLiteral("das eingebaute Layout"));
        const QString rand = f.satz == 0 ? QStringLiteral("oben \"%1\", unten 40,0")
                                         : QStringLiteral("links 20,0, rechts \"%1\" mm");
        EXPECT_TRUE(meldung.contains(rand.arg(f.text))) << meldung.toStdString();
        EXPECT_FALSE(meldung.contains(QStringLiteral("-0,1"))) << meldung.toStdString();
    }
    EXPECT_EQ(pruefen(mit("page1right", "200", QStringLiteral("  200"))).Befund,
              LayoutdateiBefund::Brauchbar);
    EXPECT_EQ(pruefen(mit("page1right", "200", QStringLiteral("+150"))).Befund,
              LayoutdateiBefund::Brauchbar);
}

} // namespace
