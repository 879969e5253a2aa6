#include "editfixture.h"

using namespace frigano;

namespace {

using EditBadInput = test::EditCoreTest;

// True when every character passes allowed; an empty text always passes.
bool onlyChars(const QString &text, const std::function<bool(QChar)> &allowed)
{
    return std::all_of(text.begin(), text.end(), allowed);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The stored text of a kind after any input keeps the kind's form.
void expectKindForm(Edit2_na kind, const QString &s)
{
    switch (kind) {
    case na_text:
    case na_textklein:
        // Text kinds keep no control characters, so tab, CR and LF must not survive.
        EXPECT_TRUE(onlyChars(s, [](QChar c) { return c.unicode() >= 32; }));
        break;
    case na_zahl:
        EXPECT_TRUE(onlyChars(s, [](QChar c) {
            return isDigit(c) || c == u'-' || c == u',' || c == u'.';
        }));
        break;
    case na_zahlnull:
        // Digit-only kind: no sign and no separator.
        EXPECT_TRUE(onlyChars(s, isDigit));
        break;
    case na_jahr:
        // Always four places, with '_' standing for an empty digit.
        ASSERT_EQ(s.length(), 4);
        EXPECT_TRUE(onlyChars(s, [](QChar c) { return isDigit(c) || c == u'_'; }));
        break;
    case na_datum:
        // Date mask dd.mm.yyyy: dots at positions 2 and 5, and digits or '_' elsewhere.
        ASSERT_EQ(s.length(), 10);
        for (int i = 0; i < 10; ++i) {
            if (i == 2 || i == 5) {
                EXPECT_EQ(s.at(i), u'.');
            } else {
                EXPECT_TRUE(isDigit(s.at(i)) || s.at(i) == u'_') << i;
            }
        }
        break;
    case na_zeit:
        // A new field, or one set to a text of no time's length, holds no text at all.
        if (s.isEmpty()) {
            break;
        }
        ASSERT_EQ(s.length(), 5);
        EXPECT_EQ(s.at(2), u':');
        EXPECT_TRUE(onlyChars(s, [](QChar c) { return isDigit(c) || c == u'_' || c == u':'; }));
        break;
    // Telephone text keeps digits and the separators space, '-' and '/', with no run of two
    // spaces.
    case na_telefon:
        EXPECT_TRUE(onlyChars(s, [](QChar c) {
            return isDigit(c) || c == u' ' || c == u'-' || c == u'/';
        }));
        EXPECT_FALSE(s.contains(QStringLiteral("  ")));
        break;
    case na_http:
        EXPECT_FALSE(s.startsWith(QStringLiteral("http://")));
        EXPECT_TRUE(onlyChars(s, [](QChar c) { return c.unicode() > 32 && c != u'\\'; }));
        break;
    case na_bool:
        EXPECT_TRUE(s == QStringLiteral("ja") || s == QStringLiteral("nein"));
        break;
    case na_datei:
        // A file name holds no path separator and none of the reserved characters.
        EXPECT_TRUE(onlyChars(s, [](QChar c) {
            return c.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(c);
        }));
        break;
    case na_dateipfad:
        EXPECT_TRUE(
                onlyChars(s, [](QChar c) { return c.unicode() >= 32 && c != u'*' && c != u'/'; }));
        break;
    // Other kinds have no form rule here and are only checked for caret bounds and that the calls
    // complete.
    default:
        break;
    }
}

} // namespace

TEST_F(EditBadInput, AnySetOrPastedTextIsNormalisedPerKind)
{
    const QString texts[] = {
            QStringLiteral("a\x01"
                           "b\tc\x1f"
                           "d\r\ne"),
            QString(100000, u'9'),
            QString(100000, u' '),
            QStringLiteral("http://").repeated(15000) + QStringLiteral("x.de"),
            QStringLiteral("日本語 😀 €"),
            QStringLiteral("1e999"),
            QStringLiteral("--5"),
            QStringLiteral("31.x2.2O24"),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("ab:cd"),
            QStringLiteral("+"),
    };
    for (int k = na_text; k <= na_dateipfad; ++k) {
        const auto kind = Edit2_na(k);
        for (const QString &text : texts) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << k << " text " << text.left(12).toStdString());
            EditCore &f = make(kind);
            f.SetNa_Stellen(2);
            f.SetAlignment(EditAlignment::Right);
            f.SetText(text);
            expectKindForm(kind, f.RawText());
            EXPECT_LE(f.Caret(), f.RawText().length());
            // Called only to see that the value readers and Check cope with the text; the results
            // are not compared.
            f.val();
            f.valr();
            f.valc();
            f.Check();

            // With focus and the caret at 1, the same hostile text is pasted from the fixture
            // clipboard.
            f.FocusGained();
            f.SetCaretPos(1);
            clipboard = text;
            type(QStringLiteral("{C-V}"));
            expectKindForm(kind, f.RawText());
            EXPECT_LE(f.Caret(), f.RawText().length());
            // Leaving the field reformats it, and the form must still hold.
            f.FocusLost();
            expectKindForm(kind, f.RawText());
        }
    }
}

TEST_F(EditBadInput, OverlongNumbersHaveNoIntegerValue)
{
    EditCore &f = make(na_zahl);
    // Thirty nines exceed the integer range, so val reports -1 while valr still reads about 1e30.
    // Four hundred nines give -1 as well, and "--5" is flagged as an invalid number.
    f.SetText(QString(30, u'9'));
    EXPECT_EQ(f.val(), -1);
    EXPECT_GT(f.valr(), 1e29);
    f.SetText(QString(400, u'9'));
    EXPECT_EQ(f.val(), -1);
    f.SetText(QStringLiteral("--5"));
    EXPECT_TRUE(f.Fehler());
    EXPECT_EQ(f.Fehlertext(), QStringLiteral("Zahl ist ungültig."));
}

TEST_F(EditBadInput, YearStepsAtTheEndsNeverLeaveTheMask)
{
    const struct
    {
        const char *start;
        const char *keys;
        const char *stored;
    } cases[] = {
            {"1900", "-", "1_99"},
            {"____", "-", "2024"},
            {"____", "+", "____"},
            {"2099", "y", "2_00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        EditCore &f = make(na_jahr);
        f.SetText(QString::fromUtf8(c.start));
        type(QString::fromUtf8(c.keys));
        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
    }
}
