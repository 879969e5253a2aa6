/*
 * Tests the validation in EditCore: the text each kind stores after SetText, the Fehler flag, and
 * the Fehlertext. Fehlertext is a message pattern with %a, %b and %c placeholders, followed after
 * '|' by its arguments, with the caption as the last one. SetText runs the check itself, so each
 * expectation reflects the check made by SetText. Further tests cover the top-caption fallback,
 * OnCheck messages, OnChange counts during normalisation, the weekday caption of a date, the
 * enabled state, and reformatting on focus gain and loss.
 */
#include "editfixture.h"

#include <functional>

using namespace frigano;

namespace {

using EditCheck = test::EditCoreTest;

// settings may be empty, which keeps the defaults. stored is the text after normalisation, and an
// empty fehlertext means no message.
struct CheckCase
{
    const char *name;
    Edit2_na kind;
    std::function<void(EditCore &)> settings;
    const char *text;
    const char *stored;
    bool fehler;
    const char *fehlertext;
};

// Sets the decimals, the bounds and the required length. The cases use 0 for a maximum that is not
// set, as in minimum 0.1 with maximum 0.
void number(EditCore &f, int stellen, double min, double max, int required = 0)
{
    f.SetNa_Stellen(stellen);
    f.SetMinWert(min);
    f.SetMaxWert(max);
    f.SetFehlerMinLength(required);
}

} // namespace

TEST_F(EditCheck, MessagesCarryTheCaptionAsTheirLastArgument)
{
    // With minimum 1 and four decimals, 0,9999 passes and 0,9998 fails, the minimum then shown as
    // 1,0000. A digit that would make an impossible time, month or year is stored as '_' (25:00
    // becomes 2_:00), and the result then fails.
    const CheckCase cases[] = {
            {"required empty number",
             na_zahl,
             [](EditCore &f) { number(f, 0, 0, 0, 1); },
             "",
             "",
             true,
             "%a: Zahl fehlt|Breite"},
            {"too small, no decimals",
             na_zahl,
             [](EditCore &f) { number(f, 0, 5, 0); },
             "3",
             "3",
             true,
             "%b: Die Zahl ist zu klein (mindestens %a).|5|Breite"},
            {"too small against a minimum without maximum",
             na_zahl,
             [](EditCore &f) { number(f, 2, 0.1, 0); },
             "0,05",
             "0,05",
             true,
             "%b: Die Zahl ist zu klein (mindestens %a).|0,10|Breite"},
            {"the tolerance lets 0,9999 pass",
             na_zahl,
             [](EditCore &f) { number(f, 4, 1, 0); },
             "0,9999",
             "0,9999",
             false,
             ""},
            {"beyond the tolerance",
             na_zahl,
             [](EditCore &f) { number(f, 4, 1, 0); },
             "0,9998",
             "0,9998",
             true,
             "%b: Die Zahl ist zu klein (mindestens %a).|1,0000|Breite"},
            {"too large",
             na_zahl,
             [](EditCore &f) { number(f, 0, 1, 10); },
             "20",
             "20",
             true,
             "%b: Die Zahl ist zu groß (höchstens %a).|10|Breite"},
            {"negative without Na_Negativ",
             na_zahl,
             [](EditCore &f) { number(f, 0, 0, 0); },
             "-4",
             "-4",
             true,
             "%a: Zahl ist ungültig.|Breite"},
            {"a sign not in front is no number",
             na_zahl,
             [](EditCore &f) { number(f, 0, 0, 0); },
             "1-2",
             "1-2",
             true,
             "%a: Zahl ist ungültig.|Breite"},
            {"two separators are no number",
             na_zahl,
             [](EditCore &f) {
                 number(f, 2, 0, 0);
                 f.SetNa_Negativ(true);
             },
             "1,2,3",
             "1,2,",
             true,
             "%a: Zahl ist ungültig.|Breite"},
            {"time beyond the day",
             na_zeit,
             nullptr,
             "25:00",
             "2_:00",
             true,
             "%a: Uhrzeit ist ungültig|Breite"},
            {"required time",
             na_zeit,
             [](EditCore &f) { f.SetFehlerMinLength(1); },
             "__:__",
             "__:__",
             true,
             "%a: Uhrzeit fehlt|Breite"},
            {"month 13",
             na_datum,
             nullptr,
             "31.13.2024",
             "31.1_.2024",
             true,
             "%a: Datum ist ungültig|Breite"},
            {"31 February",
             na_datum,
             nullptr,
             "31.02.2024",
             "31.02.2024",
             true,
             "%a: Datum ist ungültig|Breite"},
            {"required date",
             na_datum,
             [](EditCore &f) { f.SetFehlerMinLength(1); },
             "__.__.____",
             "__.__.____",
             true,
             "%a: Datum ist ungültig oder fehlt|Breite"},
            {"incomplete year",
             na_jahr,
             nullptr,
             "2100",
             "2_00",
             true,
             "%a: Jahr ist ungültig oder fehlt|Breite"},
            {"year above the maximum",
             na_jahr,
             [](EditCore &f) { number(f, 0, 1950, 2000, 1); },
             "2010",
             "2010",
             true,
             "%a: Jahr ist zu groß|Breite"},
            {"year below the minimum",
             na_jahr,
             [](EditCore &f) { number(f, 0, 1950, 2000, 1); },
             "1940",
             "1940",
             true,
             "%a: Jahr ist zu klein|Breite"},
            {"text too short",
             na_text,
             [](EditCore &f) { f.SetFehlerMinLength(5); },
             "abc",
             "abc",
             true,
             "%c: Text ist zu kurz (%a sind weniger als %b Zeichen)|3|5|Breite"},
            {"empty text too short",
             na_text,
             [](EditCore &f) { f.SetFehlerMinLength(2000); },
             "",
             "",
             true,
             "%b: Text ist zu kurz (weniger als %a Zeichen)|2000|Breite"},
            {"password too long",
             na_passwort,
             [](EditCore &f) { f.SetMaxLength(3); },
             "geheim",
             "geheim",
             true,
             "%b: Text ist zu lang (max. %a Zeichen)|3|Breite"},
            {"mail address",
             na_email,
             nullptr,
             "mailto:a@b",
             "a@b",
             true,
             "%a: E-Mail-Adresse ist ungültig|Breite"},
            {"required mail address",
             na_email,
             [](EditCore &f) { f.SetFehlerMinLength(1); },
             "",
             "",
             true,
             "%a: Bitte E-Mail-Adresse angeben|Breite"},
            {"web address",
             na_http,
             nullptr,
             "http://www.x",
             "www.x",
             true,
             "%a: Internetadresse / Homepage fehlt|Breite"},
            {"telephone",
             na_telefon,
             [](EditCore &f) { f.SetFehlerMinLength(6); },
             "0301",
             "0301",
             true,
             "%a: Telefon ist ungültig oder zu kurz|Breite"},
            {"file name with a forbidden character", na_dateipfad, nullptr, "a<b", "a<b", true, ""},
            {"short file name",
             na_datei,
             [](EditCore &f) { f.SetFehlerMinLength(3); },
             "a/b",
             "ab",
             true,
             "%a: Dateiname ist zu kurz|Breite"},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        EditCore &f = make(c.kind);
        f.SetCaption(CaptionSide::Links, QStringLiteral("Breite"));
        if (c.settings) {
            c.settings(f);
        }
        // Check runs once on the empty field first; the expected values are those left by the
        // check inside SetText that follows.
        f.Check();
        f.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(f.Fehler(), c.fehler);
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
    }
}

TEST_F(EditCheck, CaptionFallsBackToTheTopCaptionAndMessagesToTheCallersText)
{
    // With only a top caption, the message uses it. A caller's SetFehlertext is returned as
    // Fehlertext but does not set Fehler.
    EditCore &f = make(na_zahl);
    f.SetFehlerMinLength(1);
    f.SetCaption(CaptionSide::Oben, QStringLiteral("Höhe"));
    f.Check();
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("%a: Zahl fehlt|Höhe"));

    f.SetText(QStringLiteral("3"));
    EXPECT_FALSE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QString());
    f.SetFehlertext(QStringLiteral("vom Formular"));
    EXPECT_FALSE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("vom Formular"));
}

TEST_F(EditCheck, AnOnCheckTextIsAnError)
{
    EditCore &f = make(na_text);
    // A message written by OnCheck makes an error; leaving the text empty makes none.
    f.OnCheck = [](QString &text) { text = QStringLiteral("Name schon vergeben"); };
    f.SetText(QStringLiteral("Raum 1"));
    EXPECT_TRUE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("Name schon vergeben"));

    f.OnCheck = [](QString &) {};
    f.Check();
    EXPECT_FALSE(f.Fehler());
}

TEST_F(EditCheck, NormalisedChangeFiresOnChangeTwice)
{
    // "5" with 2 decimals is normalised to "5,00" and fires OnChange twice. "6,00" needs no
    // normalising and fires once, and setting it again fires nothing.
    EditCore &f = make(na_zahl);
    f.SetNa_Stellen(2);
    f.SetText(QStringLiteral("5"));
    EXPECT_EQ(f.RawText(), QStringLiteral("5,00"));
    EXPECT_EQ(changes, 2);
    changes = 0;
    f.SetText(QStringLiteral("6,00"));
    EXPECT_EQ(changes, 1);
    changes = 0;
    f.SetText(QStringLiteral("6,00"));
    EXPECT_EQ(changes, 0);
}

TEST_F(EditCheck, WeekdayRightOfADate)
{
    EditCore &f = make(na_datum);
    // 24.12.2024 is a Tuesday, shown as "Di"; an empty date shows "-".
    f.SetCapRechtsDatum(true);
    f.SetText(QStringLiteral("24.12.2024"));
    EXPECT_EQ(f.Caption(CaptionSide::Rechts), QStringLiteral("Di"));
    f.Clear();
    EXPECT_EQ(f.Caption(CaptionSide::Rechts), QStringLiteral("-"));
}

TEST_F(EditCheck, EnabledStateRunsTheCheckAndDisabledDigitFieldsStayAsSet)
{
    // Disabling runs the check, so the minimum length of 2 flags the empty text. A disabled digit
    // field stores "12a" unfiltered, while an enabled one drops the letter.
    EditCore &f = make(na_text);
    f.SetFehlerMinLength(2);
    EXPECT_FALSE(f.Fehler());
    f.SetEnabled(false);
    EXPECT_TRUE(f.Fehler());

    EditCore &digits = make(na_zahlnull);
    digits.SetEnabled(false);
    digits.SetText(QStringLiteral("12a"));
    EXPECT_EQ(digits.RawText(), QStringLiteral("12a"));
    digits.SetEnabled(true);
    digits.SetText(QStringLiteral("12b"));
    EXPECT_EQ(digits.RawText(), QStringLiteral("12"));
}

TEST_F(EditCheck, FocusShowsTheBareNumberAndLeavingGroupsIt)
{
    EditCore &f = make(na_zahl);
    f.SetNa_Stellen(2);
    f.SetAlignment(EditAlignment::Right);
    f.SetText(QStringLiteral("1234,5"));
    changes = 0;
    // Gaining focus keeps the number without grouping and selects all 7 characters without firing
    // OnChange. Leaving groups it as 1.234,50, resets the anchor to -1 and fires OnExit once.
    f.FocusGained();
    EXPECT_EQ(f.RawText(), QStringLiteral("1234,50"));
    EXPECT_EQ(f.SelStart(), 0);
    EXPECT_EQ(f.SelLength(), 7);
    EXPECT_EQ(changes, 0);
    int exits = 0;
    f.OnExit = [&] { ++exits; };
    f.FocusLost();
    EXPECT_EQ(f.RawText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.SelAnchor(), -1);
    EXPECT_EQ(exits, 1);
}

TEST_F(EditCheck, LeavingClearsARequiredNumberOnlyWhenTheCheckRejectsIt)
{
    const struct
    {
        int stellen;
        double min;
        double max;
        const char *text;
        const char *after;
        const char *fehlertext;
    } cases[] = {
            {4, 1, 0, "0,9999", "0,9999", ""},
            {4, 1, 0, "0,9998", "", "Zahl fehlt"},
            {0, 1, 10, "20", "", "Zahl fehlt"},
            {0, 1, 10, "7", "7", ""},
    };
    // A required number is emptied on leaving only when its check fails, as 0,9998 below 1 and 20
    // above 10 do. The message is then the missing-number text without a caption; values within
    // the bounds stay.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EditCore &f = make(na_zahl);
        number(f, c.stellen, c.min, c.max, 1);
        f.SetAlignment(EditAlignment::Right);
        f.SetText(QString::fromUtf8(c.text));
        f.FocusGained();
        f.FocusLost();
        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.after));
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
    }
}

TEST_F(EditCheck, LeavingAnIncompleteYearOrALoneSignEmptiesIt)
{
    // "20" is too short for a year and leaves the empty mask. "2_24" is emptied on leaving with no
    // error, since the year is not required. A lone '-' in a field that allows negatives is
    // emptied on leaving.
    EditCore &year = make(na_jahr);
    year.SetText(QStringLiteral("20"));
    EXPECT_EQ(year.RawText(), QStringLiteral("____"));
    year.SetText(QStringLiteral("2_24"));
    year.FocusGained();
    year.FocusLost();
    EXPECT_EQ(year.RawText(), QStringLiteral("____"));
    EXPECT_FALSE(year.Fehler());

    EditCore &number = make(na_zahl);
    number.SetNa_Negativ(true);
    number.SetAlignment(EditAlignment::Right);
    number.FocusGained();
    type(QStringLiteral("-"));
    EXPECT_EQ(number.RawText(), QStringLiteral("-"));
    number.FocusLost();
    EXPECT_EQ(number.RawText(), QString());
}
