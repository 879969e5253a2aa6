/*
 * Checks the pure button rules without any widgets: which image a caption selects, which captions
 * get lower-cased, the automatic width worked out from a ButtonWidthInput, and where caption and
 * image are placed on a button. Each test either walks a table of cases under SCOPED_TRACE, so a
 * failure names its case, or states single expectations.
 */
#include "controls/buttons/logic/buttonrules.h"

#include "base/bildnamen.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// The accelerator '&' and letter case do not stop a match ("&Sichern", "löschen"), and "Löschen
// aller Räume" still gives bi_del; "Neu laden" gives bi_none although "Neu" and "&Laden" each
// match alone. An empty caption and a lone "&" give no image.
TEST(ButtonRules, CaptionChoosesTheImage)
{
    const struct
    {
        const char16_t *caption;
        tbild bild;
    } cases[] = {
            {u"Speichern", bi_save},
            {u"&Sichern", bi_save},
            {u"Hinzufügen", bi_add},
            {u"&hinzu", bi_add},
            {u"löschen", bi_del},
            {u"Löschen aller Räume", bi_del},
            {u"Drucken", bi_Print},
            {u"Neu", bi_neu},
            {u"Suchen", bi_Search},
            {u"Beenden", bi_close},
            {u"&Laden", bi_Open},
            {u"Neu laden", bi_none},
            {u"&Ok", bi_none},
            {u"", bi_none},
            {u"&", bi_none},
    };
    for (const auto &c : cases) {
        // The cases are kept as char16_t literals so that umlauts reach QString without depending
        // on the source encoding.
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(BildVonCaption(caption), c.bild);
    }
}

// Only these three exact spellings are lowered; a leading accelerator ("&Drucken") or a caption in
// capitals stays as it is.
TEST(ButtonRules, ThreeCaptionsAreWrittenInLowerCase)
{
    EXPECT_EQ(CaptionKlein(QStringLiteral("Drucken")), QStringLiteral("drucken"));
    EXPECT_EQ(CaptionKlein(QStringLiteral("Löschen")), QStringLiteral("löschen"));
    EXPECT_EQ(CaptionKlein(QStringLiteral("Abbrechen")), QStringLiteral("abbrechen"));
    EXPECT_EQ(CaptionKlein(QStringLiteral("&Drucken")), QStringLiteral("&Drucken"));
    EXPECT_EQ(CaptionKlein(QStringLiteral("DRUCKEN")), QStringLiteral("DRUCKEN"));
}

// The expected widths add up from the measured text plus 11, with 4 and the image size added in
// some cases, e.g. 50 + 11 + 4 + 20 = 85 and 50 + 11 + 32 = 93. A caption measured at 0 gives 12,
// one more than 0 + 11.
TEST(ButtonRules, AutomaticWidth)
{
    const struct
    {
        const char *what;
        ButtonWidthInput in;
        int width;
    } cases[] = {
            {"no caption", {false, 0, true, true, true, false, 16}, 30},
            {"no caption, big image", {false, 0, true, true, true, true, 32}, 46},
            {"no caption, big, no list", {false, 0, true, true, false, true, 32}, 30},
            {"caption, modern, image", {true, 50, true, true, true, false, 16}, 50 + 11 + 4 + 20},
            {"caption, classic", {true, 50, false, false, true, false, 0}, 61},
            {"caption, big image", {true, 50, false, true, true, true, 32}, 93},
            {"caption, no image list", {true, 50, false, true, false, false, 0}, 81},
            {"caption measures 0", {true, 0, false, false, true, false, 0}, 12},
            {"caption unmeasured", {true, -1, true, false, true, false, 0}, 54},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ButtonAutoWidth(c.in), c.width);
    }
}

// Without an image the caption is centred on both axes: (80 - 30) / 2 = 25 and (25 - 13) / 2 = 6.
TEST(ButtonRules, PlacesOfCaptionAndImage)
{
    // 80 x 25, text 30 x 13, image 16.
    EXPECT_EQ(ButtonCaptionPos(80, 25, 30, 13, 0, blGlyphLeft, taCenter, false), QPoint(25, 6));
    // A 16-pixel image on the left moves the centred caption 10 pixels to the right, from 25 to
    // 35.
    EXPECT_EQ(ButtonCaptionPos(80, 25, 30, 13, 16, blGlyphLeft, taCenter, false), QPoint(35, 6));
    EXPECT_EQ(ButtonCaptionPos(80, 25, 30, 13, 16, blGlyphRight, taCenter, true), QPoint(15, 7));
    EXPECT_EQ(ButtonCaptionPos(80, 25, 30, 13, 16, blGlyphLeft, taLeftJustify, false),
              QPoint(25, 6));
    EXPECT_EQ(ButtonCaptionPos(80, 25, 30, 13, 16, blGlyphLeft, taRightJustify, false),
              QPoint(46, 6));

    // Vertically the image sits at (25 - 16) / 2 = 4, the half pixel dropped.
    EXPECT_EQ(ButtonImagePos(80, 25, 16, 16, true, blGlyphLeft, false), QPoint(5, 4));
    EXPECT_EQ(ButtonImagePos(80, 25, 16, 16, true, blGlyphTop, false), QPoint(59, 4));
    EXPECT_EQ(ButtonImagePos(30, 25, 16, 16, false, blGlyphLeft, true), QPoint(7, 5));
    // Too narrow to centre.
    EXPECT_EQ(ButtonImagePos(18, 25, 16, 16, false, blGlyphLeft, false), QPoint(2, 4));
}

} // namespace
} // namespace frigano
