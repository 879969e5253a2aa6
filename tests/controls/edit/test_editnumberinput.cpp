#include "editfixture.h"

#include "controls/edit/logic/editrules.h"

#include "base/numformat.h"

#include <cmath>
#include <limits>

using namespace frigano;

namespace {

using EditNumberInput = test::EditCoreTest;

struct Settings
{
    int stellen = 0;
    double min = 0;
    double max = 0;
    bool negativ = false;
};

constexpr Settings kWhole{0, 0, 0, false};
constexpr Settings kLength{0, 0, 1000, false};
constexpr Settings kWidth{2, 0, 1000, false};
constexpr Settings kTemperature{0, -50, 100, true};

} // namespace

TEST_F(EditNumberInput, TypedAndPastedTextIsTakenOrRefusedWithItsMessage)
{
    // The field has the focus, its text as given and the caret at the end (or the whole text
    // selected); "{C-V}" pastes `paste`. A refusal keeps the text, beeps and, for a paste,
    // says why; a text taken as typed but beyond the field is reported by its check.
    // clang-format off
    const struct
    {
        const char *name;
        Settings settings;
        const char *start;
        bool selectAll;
        const char *keys;
        const char *paste;
        const char *stored;
        int beeps;
        const char *message;
        const char *fehlertext;
    } cases[] = {
        {"15,5 typed without decimals: kept and reported", kLength, "", false, "15,5", "",
            "15,5", 0, "", "%a: Die Zahl darf keine Nachkommastellen haben.|Länge"},
        {"15,123 typed without decimals", kLength, "", false, "15,123", "",
            "15,123", 0, "", "%a: Die Zahl darf keine Nachkommastellen haben.|Länge"},
        {"the comma taken back leaves the whole number", kLength, "", false, "15,5{BS}{BS}", "",
            "15", 0, "", ""},
        {"15,5 pasted without decimals, as typed", kLength, "", false, "{C-V}", "15,5",
            "15,5", 0, "", "%a: Die Zahl darf keine Nachkommastellen haben.|Länge"},
        {"+ on a text with decimals is refused", kLength, "15,5", false, "+", "",
            "15,5", 1, "", "%a: Die Zahl darf keine Nachkommastellen haben.|Länge"},
        {"15,5 typed with decimals", kWidth, "", false, "15,5", "",
            "15,50", 0, "", ""},
        {"400 digits pasted: refused", kWhole, "", false, "{C-V}", "4",
            "", 1, "Länge: Die Zahl ist zu lang (höchstens 10 Zeichen vor dem Komma).", ""},
        {"309 digits pasted behind a number: refused", kWhole, "12", false, "{C-V}", "3",
            "12", 1, "Länge: Die Zahl ist zu lang (höchstens 10 Zeichen vor dem Komma).", ""},
        {"ten digits pasted: taken", kWhole, "", false, "{C-V}", "1234567890",
            "1234567890", 0, "", ""},
        {"-3 pasted behind digits: refused", kTemperature, "12", false, "{C-V}", "-3",
            "12", 1, "Länge: Zahl ist ungültig.", ""},
        {"-3 pasted over the number", kTemperature, "25", true, "{C-V}", "-3",
            "-3", 0, "", ""},
        {"-3 pasted into a field without negatives: reported", kWhole, "", false, "{C-V}", "-3",
            "-3", 0, "", "%a: Zahl ist ungültig.|Länge"},
        {"a third decimal pasted: refused as typing does", kWidth, "", false, "{C-V}", "0,125",
            "", 1, "Länge: Die Zahl hat zu viele Nachkommastellen (höchstens 2).", ""},
        {"a third decimal typed: refused", kWidth, "", false, "0,125", "",
            "0,12", 1, "", ""},
        {"a grouped number pasted", kWidth, "", false, "{C-V}", " 1.234,5 ",
            "1234,50", 0, "", "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Länge"},
        {"a point out of its grouping pasted: refused", kWidth, "", false, "{C-V}", "3.5",
            "", 1, "Länge: Zahl ist ungültig.", ""},
        {"letters pasted: refused", kWidth, "7", false, "{C-V}", "12abc",
            "7,00", 1, "Länge: Zahl ist ungültig.", ""},
        {"eleven digits typed: the eleventh refused", kWhole, "", false, "12345678901", "",
            "1234567890", 1, "", ""},
        {"the separator deleted: refused", kWidth, "1234567890,12", false,
            "{Left}{Left}{S-Left}{Del}", "",
            "1234567890,12", 1, "", "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Länge"},
        {"the separator cut: refused", kWidth, "1234567890,12", false,
            "{Left}{Left}{S-Left}{C-X}", "",
            "1234567890,12", 1, "", "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Länge"},
        {"the separator removed over the decimals: refused", kWidth, "1234567890,12", false,
            "{Left}{Left}{S-Left}{BS}", "",
            "1234567890,12", 1, "", "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Länge"},
        {"a set overlong number may still be shortened", kWhole, "123456789012", false,
            "{BS}{Home}{Del}", "",
            "2345678901", 0, "", ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditCore &f = make(na_zahl);
        f.SetNa_Stellen(c.settings.stellen);
        f.SetMinWert(c.settings.min);
        f.SetMaxWert(c.settings.max);
        f.SetNa_Negativ(c.settings.negativ);
        f.SetCaption(CaptionSide::Links, QStringLiteral("Länge"));
        f.FocusGained();
        f.SetText(QString::fromUtf8(c.start));
        if (c.selectAll) {
            f.SelectAll();
        } else {
            f.SetCaretPos(int(f.RawText().length()));
        }
        clipboard = QString::fromUtf8(c.paste);
        if (clipboard == QStringLiteral("4") || clipboard == QStringLiteral("3")) {
            clipboard = QString(clipboard == QStringLiteral("4") ? 400 : 309, clipboard.at(0));
        }
        resetCounters();
        ui.requests.clear();

        type(QString::fromUtf8(c.keys));

        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(beeps.calls.size(), c.beeps);
        const QStringList said = *c.message ? QStringList{QString::fromUtf8(c.message)}
                                            : QStringList();
        EXPECT_EQ(ui.texts(), said);
        EXPECT_EQ(f.Fehler(), *c.fehlertext != 0);
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
    }
}

TEST_F(EditNumberInput, LeavingKeepsDecimalsTheFieldDoesNotTake)
{
    // Neither the exit's grouping nor a later text rounds 15,5 into 16 or runs it into 155.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right-aligned" : "left-aligned");
        EditCore &f = make(na_zahl);
        f.SetMaxWert(1000);
        f.SetAlignment(right ? EditAlignment::Right : EditAlignment::Left);
        f.FocusGained();
        type(QStringLiteral("15,5"));
        f.FocusLost();
        EXPECT_EQ(f.RawText(), QStringLiteral("15,5"));
        EXPECT_TRUE(f.Fehler());
        f.SetText(QStringLiteral("15,5"));
        EXPECT_EQ(f.RawText(), QStringLiteral("15,5"));
        EXPECT_TRUE(f.Fehler());
        // Given decimals by its form, the field takes the typed number as it is.
        f.SetNa_Stellen(2);
        EXPECT_EQ(f.Text(), QStringLiteral("15,50"));
        EXPECT_FALSE(f.Fehler());
        EXPECT_DOUBLE_EQ(f.valr(), 15.5);
    }
}

TEST_F(EditNumberInput, ATextSetWithMoreDecimalsIsRoundedAStoredOneKept)
{
    // A text set with more decimals than the field keeps is rounded as a stored value shows:
    // halves away from zero on its decimal expansion, whichever way it comes in. The text of a
    // stored value (SetStoredText) keeps its decimals, through the focus, until typed over;
    // either reads as the number it writes.
    const struct
    {
        const char *text;
        int stellen;
        double stored;
    } cases[] = {
            {"0,125", 2, 0.125},
            {"0,135", 2, 0.135},
            {"0,145", 2, 0.145},
            {"-0,125", 2, -0.125},
            {"22,35", 1, 22.35},
            {"1,0005", 3, 1.0005},
            {"1.000,001", 2, 1000.001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString shown = myFloatToStr(c.stellen, true, true, c.stored);
        EXPECT_EQ(numberTextValue(text), c.stored);
        EXPECT_EQ(myFloatToStr(c.stellen, true, true, numberTextValue(text)), shown);
        for (const bool focused : {false, true}) {
            EditCore &f = make(na_zahl);
            f.SetNa_Stellen(c.stellen);
            f.SetNa_Negativ(true);
            f.SetAlignment(EditAlignment::Right);
            if (focused) {
                f.FocusGained();
            }
            f.SetText(text);
            EXPECT_EQ(withoutThousandSeparators(f.RawText()), withoutThousandSeparators(shown));
            EXPECT_EQ(f.valr(), numberTextValue(shown));

            EditCore &g = make(na_zahl);
            g.SetNa_Stellen(c.stellen);
            g.SetNa_Negativ(true);
            g.SetAlignment(EditAlignment::Right);
            g.SetStoredText(text);
            EXPECT_EQ(g.Text(), text);
            EXPECT_EQ(g.valr(), c.stored);
            EXPECT_FALSE(g.Fehler());
            g.FocusGained();
            EXPECT_EQ(g.RawText(), withoutThousandSeparators(text));
            g.FocusLost();
            EXPECT_EQ(g.Text(), text);
            EXPECT_EQ(g.valr(), c.stored);
            // Edited, the field's decimals hold again: a backspace cuts the ones beyond them.
            g.FocusGained();
            type(QStringLiteral("{End}{BS}"));
            EXPECT_EQ(numberTextDecimals(g.RawText()), c.stellen);
        }
    }
    // Where the field keeps no decimals, a stored fraction is kept and taken; only the bounds
    // refuse a stored value, typed the fraction is refused.
    EditCore &f = make(na_zahl);
    f.SetMaxWert(100);
    f.SetStoredText(QStringLiteral("12,5"));
    EXPECT_EQ(f.Text(), QStringLiteral("12,5"));
    EXPECT_FALSE(f.Fehler());
    EXPECT_EQ(f.valr(), 12.5);
    f.SetStoredText(QStringLiteral("100,5"));
    EXPECT_TRUE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("Die Zahl ist zu groß (höchstens %a).|100"));
    f.SetText(QString());
    f.FocusGained();
    type(QStringLiteral("12,5"));
    EXPECT_TRUE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("Die Zahl darf keine Nachkommastellen haben."));
}

TEST_F(EditNumberInput, AValueThatIsNoNumberShowsAsAnError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        const char *shown;
    } cases[] = {{nan, "NAN"}, {inf, "INF"}, {-inf, "-INF"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        for (const auto alignment : {EditAlignment::Right, EditAlignment::Left}) {
            EditCore &f = make(na_zahl);
            f.SetNa_Stellen(2);
            f.SetAlignment(alignment);
            f.SetValr(c.value);
            EXPECT_EQ(f.RawText(), QString::fromUtf8(c.shown));
            EXPECT_TRUE(f.Fehler());
            EXPECT_EQ(f.Fehlertext(), QStringLiteral("Zahl ist ungültig."));
            EXPECT_FALSE(std::isfinite(f.valr()));
            f.FocusGained();
            f.FocusLost();
            EXPECT_EQ(f.RawText(), QString::fromUtf8(c.shown));
            f.SetText(QString::fromUtf8(c.shown));
            EXPECT_EQ(f.RawText(), QString::fromUtf8(c.shown));
            // Typed over, it is an ordinary number again.
            f.FocusGained();
            type(QStringLiteral("7"));
            EXPECT_EQ(f.RawText(), QStringLiteral("7,00"));
            EXPECT_FALSE(f.Fehler());
        }
    }
    // A value too small for the decimals, spelled with its exponent, is kept and refused the
    // same way: neither rounded to 0 nor stripped of its letter.
    EXPECT_EQ(exponentText(5e-324), QStringLiteral("4,94E-324"));
    EXPECT_EQ(exponentText(-0.001), QStringLiteral("-1E-3"));
    EXPECT_EQ(exponentText(1.5e-5), QStringLiteral("1,5E-5"));
    for (const double klein : {5e-324, -0.001}) {
        const QString shown = exponentText(klein);
        SCOPED_TRACE(shown.toStdString());
        EXPECT_TRUE(isExponentText(shown));
        EXPECT_EQ(numberTextValue(shown), klein);
        EditCore &f = make(na_zahl);
        f.SetNa_Stellen(2);
        f.SetNa_Negativ(true);
        f.SetText(shown);
        EXPECT_EQ(f.RawText(), shown);
        EXPECT_TRUE(f.Fehler());
        EXPECT_EQ(f.Fehlertext(), QStringLiteral("Zahl ist ungültig."));
        f.FocusGained();
        f.FocusLost();
        EXPECT_EQ(f.RawText(), shown);
    }
    for (const char *kein : {"1E", "E5", "1,E5", "1E5x", "1e5", "1,5E+5"}) {
        EXPECT_FALSE(isExponentText(QString::fromUtf8(kein))) << kein;
    }
}

TEST_F(EditNumberInput, ANumberBeyondTheRangeOfADoubleIsNoNumber)
{
    EXPECT_EQ(numberCheckMessage(QString(400, u'9'), {}), QStringLiteral("Zahl ist ungültig."));
    EXPECT_EQ(numberCheckMessage(QStringLiteral("0,") + QString(400, u'0') + u'1', {0, 0, 2}),
              QStringLiteral("Zahl ist ungültig."));
    EXPECT_EQ(numberCheckMessage(QString(300, u'9'), {}), QString());
    EXPECT_EQ(numberCheckMessage(QStringLiteral("0000"), {}), QString());
}

TEST_F(EditNumberInput, ATypedKeyAndTheSamePastedAgreeAtEveryCaretPosition)
{
    // Full decimals, with and without a sign, at the cap of ten characters in front of the
    // comma, and fields without decimals. At every caret position a digit or the comma typed
    // and the same character pasted are both refused (the text as it was, a beep) or both taken
    // (the same text). A key in the decimals never changes the whole number.
    constexpr Settings kFrei{2, 0, 0, true};
    constexpr Settings kDrei{3, 0, 0, true};
    constexpr Settings kGanz{0, 0, 0, true};
    const struct
    {
        Settings settings;
        const char *text;
    } texte[] = {
            {kFrei, "1,99"},
            {kFrei, "-1,99"},
            {kFrei, "0,99"},
            {kDrei, "-0,999"},
            {kFrei, "9999999999,99"},
            {kFrei, "-999999999,99"},
            {kGanz, "-5"},
            {kGanz, "15"},
            {kGanz, "9999999999"},
    };
    const QChar dec = numberFormat().decimalSeparator;
    struct Ergebnis
    {
        QString text;
        bool refused = false;
    };
    const auto einmal = [&](const Settings &s, const QString &text, int caret, QChar c, bool paste) {
        EditCore &f = make(na_zahl);
        f.SetNa_Stellen(s.stellen);
        f.SetMinWert(s.min);
        f.SetMaxWert(s.max);
        f.SetNa_Negativ(s.negativ);
        f.SetCaption(CaptionSide::Links, QStringLiteral("Länge"));
        f.FocusGained();
        f.SetText(text);
        f.SetCaretPos(caret);
        resetCounters();
        ui.requests.clear();
        if (paste) {
            clipboard = QString(c);
            press(QStringLiteral("C-V"));
        } else {
            f.KeyPress(c.unicode());
        }
        const bool refused = !beeps.calls.isEmpty();
        // A refused paste says why; a typed key only beeps.
        EXPECT_EQ(!ui.requests.isEmpty(), paste && refused);
        return Ergebnis{f.RawText(), refused};
    };
    for (const auto &t : texte) {
        const QString text = QString::fromUtf8(t.text);
        for (int caret = 0; caret <= text.length(); ++caret) {
            for (const QChar c : {QChar(u'0'), QChar(u'5'), QChar(u'9'), dec}) {
                SCOPED_TRACE((text.left(caret) + u'|' + text.mid(caret) + QStringLiteral(" + ") + c)
                                     .toStdString());
                const Ergebnis getippt = einmal(t.settings, text, caret, c, false);
                const Ergebnis eingefuegt = einmal(t.settings, text, caret, c, true);
                EXPECT_EQ(getippt.refused, eingefuegt.refused);
                EXPECT_EQ(getippt.text, eingefuegt.text);
                if (getippt.refused) {
                    EXPECT_EQ(getippt.text, text);
                }
                const qsizetype sep = text.indexOf(dec);
                if (sep >= 0 && caret > sep) {
                    EXPECT_EQ(getippt.text.left(sep + 1), text.left(sep + 1));
                }
            }
        }
    }

    // What the user sees: the typed digit takes its place, the last decimal goes.
    const struct
    {
        Settings settings;
        const char *text;
        int caret;
        char16_t key;
        const char *stored;
    } faelle[] = {
            {kFrei, "1,99", 3, u'9', "1,99"},
            {kFrei, "1,99", 3, u'5', "1,95"},
            {kDrei, "-0,999", 4, u'9', "-0,999"},
            {kFrei, "9999999999,99", 12, u'9', "9999999999,99"},
            {kGanz, "-5", 0, u',', "-0,5"},
            {kGanz, "-5", 1, u',', "-0,5"},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.text);
        const Ergebnis e = einmal(c.settings, QString::fromUtf8(c.text), c.caret, c.key, false);
        EXPECT_EQ(e.text, QString::fromUtf8(c.stored));
        EXPECT_FALSE(e.refused);
    }
}
