/*
 * Checks the layout arithmetic of the edit field core without painting: heights from the font, the
 * button rectangle, the text origin by alignment, scrolling to the caret, the pieces that a
 * selection, a password, a hint and URLs are laid out as, the error sign, the first-paint check,
 * the paste caption and caption column alignment. Field tests build an EditCore through the
 * fixture's make() and ask LayoutText for an EditTextLayout against the rectangle from frame().
 * Free functions such as editButtonRect and alignCaptionColumn are called directly.
 */
#include "editfixture.h"

using namespace frigano;

namespace {

using EditLayout = test::EditCoreTest;
using test::kCharWidth;

// The text rectangle of a bordered 80 x 20 field: inner rectangle less the border.
const QRect kRect(2, 2, 70, 16);

// Every layout here goes through this frame, so only the rectangle varies between tests; the other
// two values stay fixed.
EditPaintFrame frame(const QRect &rect = kRect)
{
    return EditPaintFrame{rect, 80, 2};
}

} // namespace

TEST_F(EditLayout, BorderedFieldAtTheDefaultFontIsTwentyHigh)
{
    EditCore &f = make(na_text);
    // The bordered 20 equals editAutoHeight(13, false, true) below, and dropping the border takes
    // 4 off, 20 to 16.
    EXPECT_EQ(f.AutoHeight(false), 20);
    f.SetBordered(false);
    EXPECT_EQ(f.AutoHeight(false), 16);
    EXPECT_EQ(editAutoHeight(13, false, true), 20);
    EXPECT_EQ(editAutoHeight(13, false, false), 16);
    EXPECT_EQ(editAutoHeight(6, true, false), 10);
    // Past font 13 the height grows one for one: 13 to 20 adds 7, giving 20 + 6 = 26.
    EXPECT_EQ(editAutoHeight(20, false, true), 26);
}

TEST(EditButtonRect, StandsOnTheInnerRightEdge)
{
    // The button is 19 wide and ends at the inner right edge 78 (2 + 76); bordered it starts at y
    // 1 and is 18 high, without a border it fills the 20 at x 80 - 19 = 61.
    EXPECT_EQ(editButtonRect(QRect(2, 2, 76, 16), 20, true, 19), QRect(59, 1, 19, 18));
    EXPECT_EQ(editButtonRect(QRect(0, 0, 80, 20), 20, false, 19), QRect(61, 0, 19, 20));
}

TEST(EditFittingOrigin, FollowsTheAlignment)
{
    const QRect rect(2, 2, 76, 16);
    // Within 76 pixels a 14 pixel text starts at 1 left aligned, at (76 - 14) / 2 + 1 = 32 centred
    // and at 76 - 14 - 1 = 61 right aligned, all relative to the rectangle.
    EXPECT_EQ(editFittingOrigin(EditAlignment::Left, 14, rect), 1);
    EXPECT_EQ(editFittingOrigin(EditAlignment::Center, 14, rect), 32);
    EXPECT_EQ(editFittingOrigin(EditAlignment::Right, 14, rect), 61);
}

TEST_F(EditLayout, LongTextScrollsToKeepTheCaretVisible)
{
    EditCore &f = make(na_text);
    f.SetText(QString(30, u'x'));
    f.FocusGained();
    f.SetCaretPos(30);
    EditTextLayout layout = f.LayoutText(frame());
    // The caret at 210 pixels stands in the middle of the 70 pixel wide rectangle.
    EXPECT_EQ(layout.ScrollOffset, 210 - 35);
    // The caret stands at the rect's x plus half its width and runs from the top 2 to the last row
    // 2 + 16 - 1.
    EXPECT_EQ(layout.Caret, QLine(2 + 35, 2, 2 + 35, 17));

    // Moving back inside the visible part keeps the offset.
    f.SetCaretPos(28);
    // Caret 28 sits at 196, inside the visible span 175 to 245, so nothing scrolls.
    EXPECT_EQ(f.LayoutText(frame()).ScrollOffset, 175);
    // Leaving it puts the caret in the middle again; near the start no scrolling is needed.
    f.SetCaretPos(20);
    // Caret 20 at 140 lies left of 175, so it is centred again: 140 - 35 = 105.
    EXPECT_EQ(f.LayoutText(frame()).ScrollOffset, 140 - 35);
    f.SetCaretPos(5);
    layout = f.LayoutText(frame());
    // Caret 5 at 35 would centre to offset 0, so the text starts at the rect's x 2.
    EXPECT_EQ(layout.ScrollOffset, 0);
    EXPECT_EQ(layout.TextX, 2);

    // The caret blinks off.
    f.TickCaret();
    // One tick turns off the caret shown since FocusGained.
    EXPECT_FALSE(f.LayoutText(frame()).CaretShown);
}

TEST_F(EditLayout, FittingTextFollowsTheAlignment)
{
    EditCore &f = make(na_zahl);
    f.SetAlignment(EditAlignment::Right);
    f.SetText(QStringLiteral("12"));
    const EditTextLayout layout = f.LayoutText(frame());
    EXPECT_EQ(layout.ScrollOffset, 0);
    // Right aligned, the two digits end one pixel before the rect's right edge 72 (2 + 70).
    EXPECT_EQ(layout.TextX + 2 * kCharWidth, 72 - 1);
    // The field never gained focus, so no caret is laid out.
    EXPECT_FALSE(layout.CaretShown);
}

TEST_F(EditLayout, SelectionPasswordHintAndAddresses)
{
    EditCore &f = make(na_text);
    f.SetText(QStringLiteral("abcdef"));
    f.SetCaretPos(1);
    f.SelectFromCaret(3);
    EditTextLayout layout = f.LayoutText(frame());
    EXPECT_EQ(layout.Before, QStringLiteral("a"));
    EXPECT_EQ(layout.Selected, QStringLiteral("bcd"));
    EXPECT_EQ(layout.After, QStringLiteral("ef"));
    // Laid out text starts at 3, the rect's x 2 plus one pixel, so the selection begins one
    // character later.
    EXPECT_EQ(layout.SelectedX, 3 + kCharWidth);
    // The unselected rest starts after "a" and "bcd", four characters in.
    EXPECT_EQ(layout.AfterX, 3 + 4 * kCharWidth);

    EditCore &p = make(na_passwort);
    p.SetText(QStringLiteral("abc"));
    layout = p.LayoutText(frame());
    EXPECT_EQ(layout.Before, QString());
    // Each password character becomes a dot 7 pixels after the last, 3 into its cell, on row 10,
    // the rect's middle (2 + 16 / 2); no text is laid out.
    EXPECT_EQ(layout.Dots,
              (QList<QPoint>{QPoint(3 + 3, 10), QPoint(3 + 7 + 3, 10), QPoint(3 + 14 + 3, 10)}));

    EditCore &h = make(na_text);
    h.SetTextHint(QStringLiteral("Name"));
    layout = h.LayoutText(frame());
    EXPECT_TRUE(layout.HintShown);
    // The hint starts at 4, one pixel further in than typed text.
    EXPECT_EQ(layout.HintX, 4);
    h.SetText(QStringLiteral("A"));
    EXPECT_FALSE(h.LayoutText(frame()).HintShown);

    EditCore &u = make(na_text);
    u.SetText(QStringLiteral("siehe www.frigano.de jetzt"));
    u.SetdetectURLs(true);
    ASSERT_EQ(u.Urls().size(), 1);
    EXPECT_EQ(u.Urls().at(0).Start, 7);
    EXPECT_EQ(u.Urls().at(0).Length, 14);
    // At 300 wide the whole text fits, so no scrolling moves the underline.
    layout = u.LayoutText(frame(QRect(2, 2, 300, 16)));
    const int x1 = 3 + 6 * kCharWidth;
    // The underline starts six characters in, after "siehe ", runs the address's 14 characters and
    // lies at y 16.
    EXPECT_EQ(layout.UrlLines, (QList<QLine>{QLine(x1, 16, x1 + 14 * kCharWidth, 16)}));
    EXPECT_TRUE(u.UrlAt(x1 + 5, 8));
    // UrlAt hits 5 pixels inside the address and misses 5 pixels before it.
    EXPECT_FALSE(u.UrlAt(x1 - 5, 8));
}

TEST_F(EditLayout, ErrorSignOnlyOnAnEnabledBorderedField)
{
    EditCore &f = make(na_text);
    f.SetFehler(true);
    EXPECT_EQ(f.LayoutText(frame()).ErrorLine,
              (QList<QPoint>{QPoint(2, 18), QPoint(2, 2), QPoint(78, 2)}));
    f.SetEnabled(false);
    // SetFehler follows each state change, so each assertion checks the layout rule rather than
    // whether the change cleared the flag.
    f.SetFehler(true);
    EXPECT_TRUE(f.LayoutText(frame()).ErrorLine.isEmpty());
    f.SetEnabled(true);
    f.SetFehler(true);
    f.SetBordered(false);
    EXPECT_TRUE(f.LayoutText(frame()).ErrorLine.isEmpty());
}

TEST_F(EditLayout, FirstPaintRunsTheCheckOnce)
{
    EditCore &f = make(na_zahl);
    f.SetFehlerMinLength(1);
    EXPECT_FALSE(f.Fehler());
    // BeginPaint runs the check set up by SetFehlerMinLength: the empty number fails the minimum
    // length of 1.
    f.BeginPaint();
    EXPECT_TRUE(f.Fehler());
    f.SetFehler(false);
    // A second paint runs no check, so the error cleared by hand stays off.
    f.BeginPaint();
    EXPECT_FALSE(f.Fehler());
}

TEST(EditPasteCaption, ShowsTheClipboardsFirstLine)
{
    EXPECT_EQ(editPasteCaption(QString()), QStringLiteral("einfügen"));
    // Only the first line, up to the CR LF, is shown.
    EXPECT_EQ(editPasteCaption(QStringLiteral("abc\r\ndef")), QStringLiteral("einfügen ( abc )"));
    EXPECT_EQ(editPasteCaption(QString(26, u'x')),
              QStringLiteral("einfügen ( ") + QString(26, u'x') + QStringLiteral(" )"));
    // Up to 26 characters are shown whole; at 27 the text is cut to 24 plus three dots, again 27
    // characters.
    EXPECT_EQ(editPasteCaption(QString(27, u'x')),
              QStringLiteral("einfügen ( ") + QString(24, u'x') + QStringLiteral("... )"));
}

TEST(EditCaptions, TwoLineWidthBreaksAtTheBestBlank)
{
    // Seven pixels per character, so results read as character counts times 7.
    const TextWidthFunction width = [](const QString &s) { return int(s.length()) * 7; };
    // Splitting at the first blank gives 6 and 8 characters, at the second 10 and 4; the split
    // with the narrower longer line, 8, wins.
    EXPECT_EQ(editTwoLineWidth(QStringLiteral("Breite der Wand"), width), 8 * 7);
    EXPECT_EQ(editTwoLineWidth(QStringLiteral("Breite"), width), 6 * 7);
}

TEST(EditCaptions, OneColumnsCaptionsStartAtOneX)
{
    using Art = CaptionColumnEntry::Art;
    // Two fields at x 50, one field elsewhere, a field on a panel at 20 whose column is 50.
    QList<CaptionColumnEntry> entries = {
            {Art::Feld, 50, 0, 30, true, false},
            {Art::Feld, 50, 0, 40, true, false},
            {Art::Feld, 120, 0, 60, true, false},
            {Art::Feld, 50, 20, 35, true, false},
            {Art::Feld, 50, 0, 99, false, false},
    };
    CaptionColumnPlan plan = alignCaptionColumn(50, entries);
    EXPECT_EQ(plan.widest, 40);
    // The widest counted caption at column 50 is 40, so lefts are 50 - 40 = 10; the field at 120
    // and the one whose fifth flag is false get -1 and leave widest untouched.
    EXPECT_EQ(plan.lefts, (QList<int>{10, 10, -1, 4, -1}));

    // A caption wider than 46 pixels at column 50: every caption starts at 4.
    entries[1].width = 60;
    plan = alignCaptionColumn(50, entries);
    // 50 - 60 falls below 4, so every counted left is raised to 4.
    EXPECT_EQ(plan.lefts, (QList<int>{4, 4, -1, 4, -1}));

    // Memos stop at 3; a label counts when it overlaps the captions so far; a wrapped caption
    // label narrower than the widest is widened.
    const QList<CaptionColumnEntry> mixed = {
            {Art::Feld, 100, 0, 40, true, true},
            {Art::Label, 70, 0, 50, true, false},
            {Art::Label, 0, 0, 20, true, false},
            {Art::Memo, 100, 0, 98, true, false},
    };
    plan = alignCaptionColumn(100, mixed);
    // The memo's 98 counts toward the widest, so 100 - 98 = 2 is raised to 4 for the captions
    // while the memo keeps 3.
    EXPECT_EQ(plan.widest, 98);
    EXPECT_EQ(plan.lefts, (QList<int>{4, 4, -1, 3}));
    // Only the first entry, the one whose sixth flag is set, is widened.
    EXPECT_EQ(plan.widen, (QList<bool>{true, false, false, false}));
}
