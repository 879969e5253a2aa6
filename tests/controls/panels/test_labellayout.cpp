#include "controls/panels/labellayout.h"

#include "support/qtprinters.h"
#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QStringList>

namespace frigano {
namespace {

using LabelLayoutTest = test::UiTest;

// Characters are 7 wide, a line of markup 13 high (the height of "Ä_g" + 2); the texts are
// drawn 2 below the line's top.
struct Drawn
{
    // Every drawn piece of text, in draw order.
    QStringList texts;
    // The line of each piece, recovered from its y; for example y 15 gives (15 - 2) / 13 = 1.
    QList<int> lines;
};

Drawn draw(const QString &caption, int width, bool autosize)
{
    test::RecordingCanvas canvas;
    // Draw mode records one text call per piece.
    LayoutText(canvas, caption, width, autosize, LabelLayoutMode::Draw);
    Drawn d;
    for (const test::RecordedText &t : std::as_const(canvas.texts)) {
        d.texts.append(t.text);
        d.lines.append((t.y - 2) / 13);
    }
    return d;
}

TEST_F(LabelLayoutTest, ShortWordsWrapAtTheWidth)
{
    const QString caption = QStringLiteral("ab cd ef gh ij kl mn op qr st uv wx yz za");
    test::RecordingCanvas canvas;
    // Five words and four blanks fill 98 of 100 pixels.
    EXPECT_EQ(LayoutText(canvas, caption, 100, false, LabelLayoutMode::Measure), QSize(98, 3 * 13));
    EXPECT_TRUE(canvas.texts.isEmpty()) << "measuring draws nothing";

    const Drawn d = draw(caption, 100, false);
    EXPECT_EQ(d.texts, caption.split(u' '));
    // Five words per line, as the measure found: 14 words on lines of 5, 5 and 4.
    EXPECT_EQ(d.lines, QList<int>({0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
}

TEST_F(LabelLayoutTest, OverlongWordBreaksAfterPunctuationOrBeforeTheFittingLength)
{
    const struct
    {
        const char *caption;
        QStringList pieces;
    } cases[] = {
            {"abc,defghijklmnopqrstuvwxyz x", {"abc,", "defghijklmnop", "qrstuvwxyz", "x"}},
            // A comma at position 3 does not count.
            {"ab,cdefghijklmnopq x", {"ab,cdefghijkl", "mnopq", "x"}},
            {"abcdefghij.klmnopqrstu;vwxyz x", {"abcdefghij.", "klmnopqrstu;", "vwxyz", "x"}},
            // The last piece of a caption is never broken.
            {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnopqrstuvwxyz"}},
    };
    for (const auto &c : cases) {
        // At width 100 fourteen characters fit (98 pixels), so a word without usable punctuation
        // breaks into 13-character pieces such as "defghijklmnop".
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(draw(QString::fromLatin1(c.caption), 100, false).texts, c.pieces);
    }
}

TEST_F(LabelLayoutTest, LineBreaksWithAndWithoutAutosize)
{
    for (const bool autosize : {false, true}) {
        SCOPED_TRACE(autosize);
        // CR LF ends the line in both modes.
        const Drawn d = draw(QStringLiteral("A\r\nB"), 100, autosize);
        EXPECT_EQ(d.texts, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(d.lines, QList<int>({0, 1}));
    }
    // Autosize without a CR: one line, whatever its length.
    const QString longCaption = QStringLiteral("ab cd ef gh ij kl mn op qr st");
    EXPECT_EQ(draw(longCaption, 20, true).texts, QStringList({longCaption}));
    test::RecordingCanvas canvas;
    // Measuring "ab" with autosize: two characters give width 14, and the height is one line of 13
    // plus 8.
    EXPECT_EQ(LayoutText(canvas, QStringLiteral("ab"), 5, true, LabelLayoutMode::Measure),
              QSize(14, 13 + 8));
}

TEST_F(LabelLayoutTest, BadInputEndsWithTheStatedResult)
{
    test::RecordingCanvas canvas;
    // An empty caption gives the fixed size 10x10, not zero.
    EXPECT_EQ(LayoutText(canvas, QString(), 100, false, LabelLayoutMode::Measure), QSize(10, 10));
    // A piece too wide for the line starts a new one, the first line 8 high.
    EXPECT_EQ(LayoutText(canvas, QStringLiteral("&"), 0, false, LabelLayoutMode::Measure),
              QSize(10, 8 + 13));

    // A long word at width 0 goes out in pieces of two characters, in order.
    const QString word = QString(60000, u'x');
    // The trailing blank keeps the word from being the caption's last piece, which is never
    // broken, so at width 0 its 10000 characters go out as 5000 pieces.
    const Drawn d = draw(word.left(10000) + u' ', 0, false);
    EXPECT_EQ(d.texts.size(), 5000);
    EXPECT_EQ(d.texts.join(QString()), word.left(10000));

    // At a usable width the pieces fill the lines.
    const Drawn wide = draw(word + QStringLiteral(" Ende"), 1000, false);
    // 142 characters fit (994 pixels); the piece is one shorter.
    EXPECT_EQ(wide.texts.first().size(), 141);
    // The final word goes out whole, as its own piece.
    EXPECT_EQ(wide.texts.last(), QStringLiteral("Ende"));
    // Joined, the pieces give back the text without the blank, so no character is lost or
    // repeated.
    EXPECT_EQ(wide.texts.join(QString()), word + QStringLiteral("Ende"));
}

TEST_F(LabelLayoutTest, CaptionIsDrawnEmbossedOrShadowed)
{
    // Reduces each recorded call to its name and position plus the start of its colour, so the
    // checks see where and in which colour each copy lands.
    const auto drawn = [](bool enabled, bool schatten, int fontHeight, TAlignment alignment) {
        test::RecordingCanvas canvas;
        LabelLook look;
        look.caption = QStringLiteral("abc");
        look.width = 100;
        look.alignment = alignment;
        look.enabled = enabled;
        look.schatten = schatten;
        look.font.Name = QStringLiteral("Arial");
        look.font.Height = fontHeight;
        look.font.Color = 0x0000FF;
        DrawLabelCaption(canvas, look);
        QStringList where;
        for (const QString &call : std::as_const(canvas.calls)) {
            where.append(call.section(u' ', 0, 0) + u' '
                         + call.section(QStringLiteral("color="), 1).left(8));
        }
        return where;
    };
    const QString light = test::RecordingCanvas::hex(clBtnHighlight);
    const QString shadow = test::RecordingCanvas::hex(clBtnShadow);
    // Disabled with schatten: a highlight copy one pixel right and down, then the text at (0,2) in
    // the shadow colour instead of the font colour.
    EXPECT_EQ(drawn(false, true, -11, taLeftJustify),
              QStringList({QStringLiteral("TextOut(1,3,\"abc\") ") + light,
                           QStringLiteral("TextOut(0,2,\"abc\") ") + shadow}));
    // Enabled without schatten: one TextOut in the font colour.
    EXPECT_EQ(drawn(true, false, -11, taLeftJustify),
              QStringList({QStringLiteral("TextOut(0,2,\"abc\") 0000FF")}));
    EXPECT_EQ(drawn(true, true, -11, taLeftJustify),
              QStringList({QStringLiteral("TextOut(1,3,\"abc\") ") + light,
                           QStringLiteral("TextOut(0,2,\"abc\") 0000FF")}));
    // From 17 pixels two copies; 3 characters of 11 pixels.
    EXPECT_EQ(drawn(true, true, -17, taLeftJustify),
              QStringList({QStringLiteral("TextOut(-1,1,\"abc\") ") + light,
                           QStringLiteral("TextOut(1,3,\"abc\") ") + light,
                           QStringLiteral("TextOut(0,2,\"abc\") 0000FF")}));
    // Right-justified: 100 minus 3 characters of 7 pixels gives 79.
    EXPECT_EQ(drawn(true, false, -11, taRightJustify),
              QStringList({QStringLiteral("TextOut(79,2,\"abc\") 0000FF")}));
}

TEST(LabelRules, OffsetMarkerAndValues)
{
    EXPECT_EQ(LabelOffset(taLeftJustify, 100, 40, false), 0);
    EXPECT_EQ(LabelOffset(taRightJustify, 100, 40, false), 60);
    EXPECT_EQ(LabelOffset(taCenter, 100, 40, false), 30);
    // A 10-wide text right-justified in 100 gives 80, the same as a 40-wide one with the last flag
    // set.
    EXPECT_EQ(LabelOffset(taRightJustify, 100, 10, false), 80);
    EXPECT_EQ(LabelOffset(taRightJustify, 100, 40, true), 80);

    // 11 pixels: side 2; 13: side 3 (2.6).
    EXPECT_EQ(LabelClickMarker(11), QRect(19, 2, 2, 2));
    EXPECT_EQ(LabelClickMarker(13), QRect(18, 3, 3, 3));

    QStringList values(10);
    values[0] = QStringLiteral("EG");
    values[9] = QStringLiteral("9");
    // %p and %Y are filled from set values and %q from an empty one; %z and a lone % stay as
    // written.
    EXPECT_EQ(CaptionFromX(QStringLiteral("%p / %Y / %q / %z %"), values),
              QStringLiteral("EG / 9 /  / %z %"));
}

} // namespace
} // namespace frigano
