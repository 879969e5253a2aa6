/*
 * Exercises the value side of an edit field's core without any widget. Each test builds a core of
 * one kind through the fixture's make, writes through the text or typed-value setters, and checks
 * the raw text stored, the tidied text read back and the numeric readers. The cases cover
 * formatting by kind and alignment, and the clamping and emptying rules of the value writers. They
 * also cover the day-fraction mapping of time fields, and the image, button and width each kind
 * sets up, which the fixture's width field records.
 */
#include "editfixture.h"

#include "base/numeric.h"

using namespace frigano;

namespace {

using EditValues = test::EditCoreTest;

} // namespace

TEST_F(EditValues, NewFieldIsAnEmptyTextWithoutValue)
{
    // A fresh text core holds no text, so both numeric readers report -1 as no value. The caret
    // sits at 0, a selection anchor of -1 means nothing is selected, and a text field shows no
    // button.
    EditCore &f = make(na_text);
    EXPECT_EQ(f.RawText(), QString());
    EXPECT_EQ(f.val(), -1);
    EXPECT_EQ(f.valr(), -1.0);
    EXPECT_EQ(f.Caret(), 0);
    EXPECT_EQ(f.SelAnchor(), -1);
    EXPECT_FALSE(f.ButtonVisible());
}

TEST_F(EditValues, NumberIsShownGroupedWithItsDecimalsWhenNotFocused)
{
    EditCore &f = make(na_zahl);
    // Two decimals with right alignment make the writer pad 1234,5 to 1.234,50, with a dot before
    // each group of three digits. RawText and Text agree, valr keeps the fraction 1234.5 and val
    // reads 1234.
    f.SetNa_Stellen(2);
    f.SetAlignment(EditAlignment::Right);
    f.SetText(QStringLiteral("1234,5"));
    EXPECT_EQ(f.RawText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.Text(), QStringLiteral("1.234,50"));
    EXPECT_NEAR(f.valr(), 1234.5, 1e-9);
    EXPECT_EQ(f.val(), 1234);

    // Left-aligned the thousands separators go instead.
    f.SetAlignment(EditAlignment::Left);
    // The written text already carries a dot; it is taken as a separator and not kept, so the
    // left-aligned result is 1234,50.
    f.SetText(QStringLiteral("1.234,5"));
    EXPECT_EQ(f.RawText(), QStringLiteral("1234,50"));
}

TEST_F(EditValues, NumberValueWriterKeepsTheBounds)
{
    EditCore &f = make(na_zahl);
    f.SetNa_Stellen(2);
    f.SetAlignment(EditAlignment::Right);
    // With bounds 1 to 10 the value writer clamps: 0 rises to 1,00 and 20 falls to 10,00. A -1 is
    // not clamped but empties the field, since -1 is the no-value marker.
    f.SetMinWert(1);
    f.SetMaxWert(10);
    const struct
    {
        qint64 value;
        const char *shown;
    } cases[] = {{0, "1,00"}, {20, "10,00"}, {5, "5,00"}, {-1, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        f.SetVal(c.value);
        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.shown));
    }

    // Without bounds a negative value empties unless negatives are allowed.
    EditCore &g = make(na_zahl);
    g.SetVal(-3);
    EXPECT_EQ(g.RawText(), QString());
    g.SetNa_Negativ(true);
    g.SetVal(-3);
    EXPECT_EQ(g.RawText(), QStringLiteral("-3"));
    EXPECT_EQ(g.val(), -3);
}

TEST_F(EditValues, DecimalsRewriteTheNumberButLeaveAnEmptyFieldEmpty)
{
    EditCore &f = make(na_zahl);
    f.SetAlignment(EditAlignment::Right);
    f.SetText(QStringLiteral("12"));
    EXPECT_EQ(f.RawText(), QStringLiteral("12"));
    // Setting decimals rewrites the existing 12 as 12,00; a negative count is refused and the
    // previous 2 stays.
    f.SetNa_Stellen(2);
    EXPECT_EQ(f.RawText(), QStringLiteral("12,00"));
    f.SetNa_Stellen(-1);
    EXPECT_EQ(f.Na_Stellen(), 2);

    // An empty field's -1 is no value, negatives allowed or not.
    EditCore &g = make(na_zahl);
    g.SetNa_Negativ(true);
    // The empty field reads -1 even with negatives allowed, yet the decimal rewrite leaves it
    // empty instead of writing -1,00.
    g.SetNa_Stellen(2);
    EXPECT_EQ(g.RawText(), QString());

    EditCore &t = make(na_text);
    // Text fields take no decimals: the setter leaves the count at 0.
    t.SetNa_Stellen(3);
    EXPECT_EQ(t.Na_Stellen(), 0);
}

TEST_F(EditValues, TimeReadsAndWritesFractionsOfADay)
{
    EditCore &f = make(na_zeit);
    // Time values are fractions of a day: 07:30 is 450 of 1440 minutes, 450 / 1440 = 0.3125, and
    // 0.75 is 18 hours.
    f.SetText(QStringLiteral("07:30"));
    EXPECT_NEAR(f.valr(), 0.3125, 1e-12);
    f.SetValr(0.75);
    EXPECT_EQ(f.RawText(), QStringLiteral("18:00"));
    // A value of 1.0 wraps to 00:00, but 1.5 empties the mask to __:__, which Text reads as - and
    // valr as -1. Seconds typed as 12:30:45 are cut to hours and minutes.
    f.SetValr(1.0);
    EXPECT_EQ(f.RawText(), QStringLiteral("00:00"));
    f.SetValr(1.5);
    EXPECT_EQ(f.RawText(), QStringLiteral("__:__"));
    EXPECT_EQ(f.Text(), QStringLiteral("-"));
    EXPECT_EQ(f.valr(), -1.0);
    f.SetText(QStringLiteral("12:30:45"));
    EXPECT_EQ(f.RawText(), QStringLiteral("12:30"));
}

TEST_F(EditValues, EveryMinuteOfTheDayRoundTripsThroughValr)
{
    // Each of the 1440 minutes is written as zero-padded HH:MM, read as a day fraction, cleared
    // and written back. ASSERT stops at the first minute whose trip through double does not land
    // on the same text.
    EditCore &f = make(na_zeit);
    for (int minute = 0; minute < 1440; ++minute) {
        const QString text = IntToStrZero(2, minute / 60) + u':' + IntToStrZero(2, minute % 60);
        f.SetText(text);
        const double value = f.valr();
        f.SetText(QString());
        f.SetValr(value);
        ASSERT_EQ(f.RawText(), text);
    }
}

TEST_F(EditValues, TextReaderTidiesByKind)
{
    // Each row gives a kind, the text stored and what Text reads back. A telephone number's +
    // turns into 00, the brackets go and the slash becomes a hyphen. Year 1899 reads empty while
    // 2024 passes. A time with a gap reads -. Text is trimmed at both ends with inner spaces kept,
    // and a bool reads 1 as ja and any other word as nein.
    const struct
    {
        Edit2_na kind;
        const char *stored;
        const char *read;
    } cases[] = {
            {na_telefon, "+49 (30) 1234/56", "0049 30 1234-56"},
            {na_jahr, "1899", ""},
            {na_jahr, "2024", "2024"},
            {na_zeit, "12:3_", "-"},
            {na_text, "  a b  ", "a b"},
            {na_bool, "1", "ja"},
            {na_bool, "vielleicht", "nein"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EditCore &f = make(c.kind);
        f.SetText(QString::fromUtf8(c.stored));
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.read));
    }
    EditCore &year = make(na_jahr);
    year.SetText(QStringLiteral("1899"));
    EXPECT_EQ(year.val(), -1);
}

TEST_F(EditValues, ReadingAWebAddressNeverWritesBack)
{
    EditCore &f = make(na_http);
    // Text drops the trailing slash for reading only. Resetting changes after the write shows that
    // the read causes no change, and RawText still holds the slash.
    f.SetText(QStringLiteral("www.frigano.de/"));
    changes = 0;
    EXPECT_EQ(f.Text(), QStringLiteral("www.frigano.de"));
    EXPECT_EQ(f.RawText(), QStringLiteral("www.frigano.de/"));
    EXPECT_EQ(changes, 0);
}

TEST_F(EditValues, DatesAndBooleans)
{
    EditCore &d = make(na_datum);
    // A date field shows the calendar image. The partial date 24.12. is not accepted: the mask is
    // left blank and reads -1. Writing 0 as a date blanks it too.
    EXPECT_EQ(d.Image(), bi_Kalender);
    d.SetText(QStringLiteral("24.12.2024"));
    const TDateTime christmas = d.GetDateTime();
    EXPECT_EQ(DateTimeToText(6, christmas), QStringLiteral("24.12.2024"));
    d.SetText(QStringLiteral("24.12."));
    EXPECT_EQ(d.RawText(), QStringLiteral("__.__.____"));
    EXPECT_EQ(d.GetDateTime(), -1.0);
    d.SetDateTime(christmas);
    EXPECT_EQ(d.RawText(), QStringLiteral("24.12.2024"));
    d.SetDateTime(0);
    EXPECT_EQ(d.RawText(), QStringLiteral("__.__.____"));

    EditCore &t = make(na_zeit);
    // A time field given a full date-time keeps only the day fraction: christmas + 0.5 is written
    // as 12:00 and read back as 0.5.
    t.SetDateTime(christmas + 0.5);
    EXPECT_EQ(t.RawText(), QStringLiteral("12:00"));
    EXPECT_NEAR(t.GetDateTime(), 0.5, 1e-9);

    EditCore &b = make(na_bool);
    // A bool field starts as nein and centred; SetBool(true) makes val 1, and Clear returns it to
    // 0, not to -1.
    EXPECT_EQ(b.RawText(), QStringLiteral("nein"));
    EXPECT_EQ(b.Alignment(), EditAlignment::Center);
    b.SetBool(true);
    EXPECT_TRUE(b.IsJa());
    EXPECT_EQ(b.val(), 1);
    b.Clear();
    EXPECT_EQ(b.val(), 0);
}

TEST_F(EditValues, CurrencyValues)
{
    EditCore &f = make(na_zahl);
    f.SetNa_Stellen(2);
    f.SetAlignment(EditAlignment::Right);
    // With two decimals, 1234.565 is shown rounded to 1.234,57, and valc reads that rounded value
    // back. A currency of -1 empties the field, which then reads -1 again.
    f.SetValc(Currency::fromDouble(1234.565));
    EXPECT_EQ(f.RawText(), QStringLiteral("1.234,57"));
    EXPECT_EQ(f.valc(), Currency::fromDouble(1234.57));
    f.SetValc(Currency::fromDouble(-1));
    EXPECT_EQ(f.RawText(), QString());
    EXPECT_EQ(f.valc(), Currency::fromDouble(-1));
}

TEST_F(EditValues, KindsSetImageWidthAndAlignment)
{
    // Widths count character cells plus a margin: a year field is 4 cells + 5, and a time field is
    // 5 cells + 5 and right aligned.
    make(na_jahr);
    EXPECT_EQ(width, 4 * test::kCharWidth + 5);

    EditCore &time = make(na_zeit);
    EXPECT_EQ(width, 5 * test::kCharWidth + 5);
    EXPECT_EQ(time.Alignment(), EditAlignment::Right);

    EditCore &date = make(na_datum);
    // A date field adds its 19-pixel picker button and 3 more pixels to its 10 cells and the
    // 5-pixel margin.
    EXPECT_EQ(width, 5 + 10 * test::kCharWidth + 19 + 3);
    EXPECT_TRUE(date.ButtonVisible());
    EXPECT_EQ(date.ButtonWidth(), 19);

    // Read-only hides the picker's button and narrows the field; editable again it returns.
    date.SetReadOnly(true);
    EXPECT_FALSE(date.ButtonVisible());
    EXPECT_EQ(date.ButtonWidth(), 0);
    EXPECT_EQ(width, 10 * test::kCharWidth + 5);
    date.SetReadOnly(false);
    EXPECT_TRUE(date.ButtonVisible());
    EXPECT_EQ(width, 10 * test::kCharWidth + 28);

    EditCore &web = make(na_http);
    // With no text, a web field shows its image but its button is disabled.
    EXPECT_EQ(web.Image(), bi_www);
    EXPECT_FALSE(web.ButtonEnabled());
    EXPECT_EQ(make(na_email).Image(), bi_mail);

    // A calendar image is kept only by date fields.
    EditCore &text = make(na_text);
    text.SetImage(bi_Kalender);
    EXPECT_EQ(text.Image(), bi_none);
    // Any other image is kept on a text field and brings the 19-pixel button with it.
    text.SetImage(bi_copy);
    EXPECT_EQ(text.ButtonWidth(), 19);
}
