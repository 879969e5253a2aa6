/*
 * Tests the style module: the defaults of the current style, StilDefaults, resetStil and
 * FontInstalled, plus the lazily filled image list Bildreihe. The style tests work on global
 * instances reached through currentStil, savedStil and defaultStil, so the StilTest fixture calls
 * resetStil both before and after each test to keep changes from leaking into other tests. The
 * Bildreihe tests count loader runs to check that images are made only when first looked at, and
 * only once however many copies share the list.
 */
#include "draw/stil.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class StilTest : public testing::Test
{
protected:
    void SetUp() override { resetStil(); }
    void TearDown() override { resetStil(); }
};

} // namespace

TEST_F(StilTest, DefaultsOfTheCurrentStyle)
{
    const TStil &s = currentStil();
    // Field name, value read and expected value; the name goes into SCOPED_TRACE so a failure
    // names the colour.
    const struct
    {
        const char *field;
        TColor actual;
        TColor expected;
    } colors[] = {
            {"FarbeHot", s.FarbeHot, myRGB(221, 221, 255)},
            {"FarbeButtonText", s.FarbeButtonText, clWindowText},
            {"FarbeAkzent", s.FarbeAkzent, myRGB(255, 0, 0)},
            {"FarbeReserve1", s.FarbeReserve1, myRGB(255, 255, 255)},
            {"FarbeReserve2", s.FarbeReserve2, myRGB(128, 128, 128)},
            {"FarbeDruck", s.FarbeDruck, myRGB(0, 57, 97)},
            {"FarbeForm", s.FarbeForm, myRGB(240, 240, 240)},
            {"FarbeFuss", s.FarbeFuss, myRGB(156, 156, 206)},
            {"FarbeButtonPanel", s.FarbeButtonPanel, myRGB(96, 96, 176)},
            {"FarbeKopf", s.FarbeKopf, myRGB(96, 96, 176)},
            {"FarbeKopfText", s.FarbeKopfText, myRGB(255, 255, 255)},
            {"FarbeTabText", s.FarbeTabText, clWindowText},
            {"FarbeTabAktiv", s.FarbeTabAktiv, myRGB(0, 0, 255)},
            {"FarbeRahmen", s.FarbeRahmen, myRGB(112, 112, 224)},
            {"FarbeRahmen2", s.FarbeRahmen2, myRGB(0, 0, 240)},
            {"FarbeEditRahmen", s.FarbeEditRahmen, myRGB(208, 208, 208)},
            {"FarbeNormal", s.FarbeNormal, myRGB(255, 255, 255)},
            {"FarbeGedrueckt", s.FarbeGedrueckt, myRGB(224, 224, 224)},
            {"FarbeInaktiv", s.FarbeInaktiv, myRGB(192, 192, 192)},
            {"FarbeReserve3", s.FarbeReserve3, myRGB(52, 105, 165)},
            {"FarbeReserve4", s.FarbeReserve4, myRGB(138, 162, 215)},
            {"FarbeButton", s.FarbeButton, myRGB(255, 255, 255)},
            {"FarbeReserve5", s.FarbeReserve5, myRGB(192, 192, 192)},
            {"FarbeButtonSchrift", s.FarbeButtonSchrift, clBlack},
            {"MenueAuswahl", s.MenueAuswahl, myRGB(206, 211, 247)},
            {"MenueAuswahlRahmen", s.MenueAuswahlRahmen, myRGB(115, 112, 156)},
            {"MenueHintergrund", s.MenueHintergrund, myRGB(249, 247, 247)},
            {"MenueBild", s.MenueBild, s.MenueAuswahl},
            {"MenueText", s.MenueText, clMenuText},
            {"MenueAuswahlText", s.MenueAuswahlText, clMenuText},
            {"ListeFarbe", s.ListeFarbe, clWindow},
            {"ListeText", s.ListeText, clWindowText},
            {"ListeKopf", s.ListeKopf, myRGB(192, 192, 208)},
            {"ListeKopf2", s.ListeKopf2, myRGB(240, 240, 240)},
            {"ListeKopfText", s.ListeKopfText, clWindowText},
    };
    for (const auto &c : colors) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.actual, c.expected);
    }
    // myRGB puts red in the low byte and blue in the high one: 221 | 221 << 8 | 255 << 16 =
    // 0xFFDDDD, which pins the byte order the table above relies on.
    EXPECT_EQ(s.FarbeHot, 0xFFDDDDu);

    const struct
    {
        const char *field;
        int actual;
        int expected;
    } numbers[] = {
            {"KopfSchriftgroesse", s.KopfSchriftgroesse, 11},
            {"CheckAbstand", s.CheckAbstand, 1},
            {"Schriftgroesse", s.Schriftgroesse, 9},
            {"WertReserve", s.WertReserve, 255},
            {"DialogAbstand", s.DialogAbstand, 4},
            {"MenueWert", s.MenueWert, -1},
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.actual, c.expected);
    }

    EXPECT_TRUE(s.Aktiv);
    EXPECT_TRUE(s.Modern);
    EXPECT_FALSE(s.Klein);
    EXPECT_TRUE(s.ListeFlag);
    EXPECT_EQ(s.Schrift, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(s.SchriftKlein, QStringLiteral("Small Fonts"));
    // The two image lists carry their image heights of 16 and 32 and start with no images.
    EXPECT_EQ(s.Bilder16.Height, 16);
    EXPECT_EQ(s.Bilder32.Height, 32);
    EXPECT_TRUE(s.Bilder16.Images.isEmpty());
}

TEST_F(StilTest, StilDefaultsKeepsTheLookAndTheImagesAndFillsTheDefaultStyle)
{
    TStil &s = currentStil();
    // Dirty look fields, a colour, the font and the image list of the current style, and a colour
    // of the default style, to see which of these StilDefaults restores.
    s.FarbeHot = clRed;
    s.Schrift = QStringLiteral("Arial");
    s.Klein = true;
    s.Modern = false;
    s.Bilder16.Images.append(QImage(16, 16, QImage::Format_ARGB32));
    defaultStil().FarbeKopf = clGreen;

    StilDefaults();

    // Colours and the font are restored and Klein goes back to false, while Modern stays false and
    // the appended image stays.
    EXPECT_EQ(s.FarbeHot, 0xFFDDDDu);
    EXPECT_EQ(s.Schrift, QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(s.Klein);
    EXPECT_FALSE(s.Modern);
    EXPECT_EQ(s.Bilder16.Images.size(), 1);

    // The default style ends matching the current one: its changed colour is restored, and it
    // carries the current style's Modern setting and image.
    const TStil &d = defaultStil();
    EXPECT_EQ(d.FarbeKopf, myRGB(96, 96, 176));
    EXPECT_EQ(d.FarbeHot, 0xFFDDDDu);
    EXPECT_FALSE(d.Modern);
    EXPECT_EQ(d.Bilder16.Images.size(), 1);
}

TEST(Bildreihe, LoadsOnTheFirstLookOnceForAllCopies)
{
    int laeufe = 0;
    Bildreihe reihe;
    // The loader only counts its runs and returns one 16 x 16 image.
    reihe.setLader([&laeufe] {
        ++laeufe;
        return QList<QImage>{QImage(16, 16, QImage::Format_ARGB32)};
    });
    // The copy and the TImageList are made before any look, and all three share one load: the
    // count is still 0 before the first look and 1 after the copy, the original and the list have
    // all been asked.
    const Bildreihe kopie = reihe;
    TImageList liste{16, 16, reihe};
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(kopie.size(), 1);
    EXPECT_EQ(reihe.at(0).size(), QSize(16, 16));
    EXPECT_FALSE(liste.Images.isEmpty());
    EXPECT_EQ(laeufe, 1);

    // Cleared before its first look: it never loads.
    reihe.setLader([&laeufe] {
        ++laeufe;
        return QList<QImage>();
    });
    // A loader set and then cleared before any look is dropped: clear leaves the list empty
    // without calling it.
    reihe.clear();
    EXPECT_TRUE(reihe.isEmpty());
    EXPECT_EQ(laeufe, 1);
}

TEST(Bildreihe, CountGivenWithTheLoaderAnswersBeforeTheLoad)
{
    int laeufe = 0;
    Bildreihe reihe;
    // The second argument gives the count in advance, so size and isEmpty answer from it without
    // loading.
    reihe.setLader(
            [&laeufe] {
                ++laeufe;
                return QList<QImage>(3, QImage(16, 16, QImage::Format_ARGB32));
            },
            3);
    const Bildreihe kopie = reihe;
    EXPECT_EQ(reihe.size(), 3);
    EXPECT_FALSE(kopie.isEmpty());
    EXPECT_EQ(laeufe, 0);
    // Looking at an image through the copy runs the loader once for both.
    EXPECT_EQ(kopie.at(2).size(), QSize(16, 16));
    EXPECT_EQ(laeufe, 1);
    // Loaded by the copy, the original answers from the images.
    reihe.append(QImage(16, 16, QImage::Format_ARGB32));
    EXPECT_EQ(reihe.size(), 4);
    EXPECT_EQ(laeufe, 1);

    // A count of 0 is an answer too; without a count a size test loads.
    reihe.setLader([&laeufe] { return ++laeufe, QList<QImage>(); }, 0);
    EXPECT_TRUE(reihe.isEmpty());
    EXPECT_EQ(laeufe, 1);
    reihe.setLader([&laeufe] { return ++laeufe, QList<QImage>(); });
    EXPECT_TRUE(reihe.isEmpty());
    EXPECT_EQ(laeufe, 2);
}

// A list whose images are made one by one makes each at its first look, once for all copies
// made before, and the rest at the first look at the whole list.
TEST(Bildreihe, CellLoaderMakesEachImageAtItsFirstLook)
{
    QList<qsizetype> gemacht;
    Bildreihe reihe;
    // Each cell is made from its index and coloured with red equal to that index, so a pixel tells
    // which cell came back.
    reihe.setZellenLader(
            [&gemacht](qsizetype i) {
                gemacht.append(i);
                QImage bild(16, 16, QImage::Format_ARGB32);
                bild.fill(QColor(int(i), 0, 0));
                return bild;
            },
            4);
    const Bildreihe kopie = reihe;
    EXPECT_EQ(reihe.size(), 4);
    EXPECT_FALSE(kopie.isEmpty());
    EXPECT_TRUE(gemacht.isEmpty());
    // Cell 2 is made once through the original and then read through the copy; value(3) makes cell
    // 3, while value(4) lies past the count of 4 and returns a null image without calling the
    // loader.
    EXPECT_EQ(reihe.at(2).pixelColor(0, 0), QColor(2, 0, 0));
    EXPECT_EQ(kopie[2].pixelColor(0, 0), QColor(2, 0, 0));
    EXPECT_EQ(kopie.value(3).pixelColor(0, 0), QColor(3, 0, 0));
    EXPECT_TRUE(kopie.value(4).isNull());
    EXPECT_EQ(gemacht, (QList<qsizetype>{2, 3}));

    // bilder() makes the cells not yet made in index order, so the log reads 2, 3, 0, 1; later
    // looks and the append make no more.
    ASSERT_EQ(kopie.bilder().size(), 4);
    EXPECT_EQ(gemacht, (QList<qsizetype>{2, 3, 0, 1}));
    EXPECT_EQ(reihe.at(1).pixelColor(0, 0), QColor(1, 0, 0));
    reihe.append(QImage(16, 16, QImage::Format_ARGB32));
    EXPECT_EQ(reihe.size(), 5);
    EXPECT_EQ(gemacht.size(), 4);
}

TEST_F(StilTest, ResetRestoresAllThreeInstances)
{
    currentStil().Modern = false;
    currentStil().FarbeForm = clRed;
    savedStil().FarbeForm = clRed;
    defaultStil().FarbeForm = clRed;
    currentStil().Bilder16.Images.append(QImage(16, 16, QImage::Format_ARGB32));

    resetStil();

    // All three instances go back to their defaults, images included, and stay separate objects.
    for (const TStil *s : {&currentStil(), &savedStil(), &defaultStil()}) {
        EXPECT_EQ(s->FarbeForm, myRGB(240, 240, 240));
        EXPECT_TRUE(s->Modern);
        EXPECT_TRUE(s->Bilder16.Images.isEmpty());
    }
    EXPECT_NE(&currentStil(), &defaultStil());
    EXPECT_NE(&currentStil(), &savedStil());
}

TEST(Stil, FontInstalledAsksTheFontDatabase)
{
    // An unknown family and the empty string both report false.
    EXPECT_FALSE(FontInstalled(QStringLiteral("No Such Font 4711")));
    EXPECT_FALSE(FontInstalled(QString()));
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty()) {
        GTEST_SKIP() << "no fonts installed";
    }
    // The first installed family is found in upper case too, so the lookup ignores case; with no
    // fonts at all the test is skipped.
    EXPECT_TRUE(FontInstalled(families.first()));
    EXPECT_TRUE(FontInstalled(families.first().toUpper()));
}
