/*
 * Gives names, editor texts and the action of the format steps a text box applies to its text. The
 * names are stored in layout files under the attribute "style", and the steps run in list order on
 * the resolved text.
 */
#include "textformel.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/stringlib.h"
#include "base/xmltree.h"

namespace frigano {

namespace {

const char *const kTexte[] = {"Runden 1000er",
                              "Runden 100er",
                              "Runden 10er",
                              "Runden 1er",
                              "Runden auf 0,1",
                              "Runden auf 0,01",
                              "Runden auf 0,05",
                              "Runden auf 0,001",
                              "Nachkommastellen 0",
                              "Nachkommastellen 1",
                              "Nachkommastellen 2",
                              "Nachkommastellen 3",
                              "Großbuchstaben",
                              "Große Anfangsbuchstaben",
                              "Kleinbuchstaben",
                              "Leerzeichen entfernen"};

const char *const kNamen[] = {"style_round1000",
                              "style_round100",
                              "style_round10",
                              "style_round1",
                              "style_round01",
                              "style_round001",
                              "style_round005",
                              "style_round0001",
                              "style_decimal0",
                              "style_decimal1",
                              "style_decimal2",
                              "style_decimal3",
                              "style_capital",
                              "style_capitalfirst",
                              "style_small",
                              "style_nospace",
                              "style_none"};

QString zahlText(int Stellen, double Wert)
{
    return myFloatToStr(Stellen, true, true, Wert);
}

} // namespace

QString FormelstyleText(TFormelstyle Stil)
{
    // Guards kTexte, which has no entry for style_none.
    if (Stil >= style_none) {
        return QStringLiteral("?");
    }
    return QString::fromUtf8(kTexte[Stil]);
}

QString FormelstyleName(TFormelstyle Stil)
{
    // Values above style_none map to "style_none".
    return QLatin1String(kNamen[Stil <= style_none ? Stil : style_none]);
}

void TText_Formel::Apply(QString &Text) const
{
    switch (Stil) {
    case style_round1000:
        // Each rounding step parses the text, rounds it, and writes it back with as many decimals
        // as it keeps.
        Text = zahlText(0, RoundDecimals(-3, myStrToFloat(Text)));
        return;
    case style_round100:
        Text = zahlText(0, RoundDecimals(-2, myStrToFloat(Text)));
        return;
    case style_round10:
        Text = zahlText(0, RoundDecimals(-1, myStrToFloat(Text)));
        return;
    case style_round1:
        Text = zahlText(0, RoundDecimals(0, myStrToFloat(Text)));
        return;
    case style_round01:
        Text = zahlText(1, RoundDecimals(1, myStrToFloat(Text)));
        return;
    case style_round001:
        Text = zahlText(2, RoundDecimals(2, myStrToFloat(Text)));
        return;
    case style_round005:
        // Rounds in twentieths: 2.37·20 = 47.4 → 47 → 2,35, and the tie 2.375·20 = 47.5 goes to
        // the even 48 → 2,40.
        Text = zahlText(2, roundHalfEven(myStrToFloat(Text) * 20.0) / 20.0);
        return;
    case style_round0001:
        Text = zahlText(3, RoundDecimals(3, myStrToFloat(Text)));
        return;
    case style_decimal0:
    case style_decimal1:
    case style_decimal2:
    case style_decimal3:
        // The enum order makes the offset the decimal count: style_decimal2 − style_decimal0 = 2.
        Text = zahlText(Stil - style_decimal0, myStrToFloat(Text));
        return;
    case style_capital:
        Text = myUpperCaseW(Text);
        return;
    case style_capitalfirst:
        Text = CapitalizeWordsW(Text);
        return;
    case style_small:
        Text = myLowerCaseW(Text);
        return;
    case style_nospace:
        // Only the plain space U+0020 is removed; tabs and other whitespace stay.
        Text.remove(u' ');
        return;
    case style_none:
        return;
    }
}

void TText_Formel::ExchangeXML(TXMLitem &Item)
{
    QString name = FormelstyleName(Stil);
    // The current name serves as the written value, and on reading it is replaced by the file's;
    // an absent attribute reads as "style_none".
    Item.ExchangeString(QStringLiteral("style"), name, FormelstyleName(style_none));
    if (!Item.IsReading()) {
        return;
    }
    // An unknown name, or a name in another case, falls back to style_none because the comparison
    // is exact.
    Stil = style_none;
    // Stops before style_none, which the fallback already covers.
    for (int i = 0; i < style_none; ++i) {
        if (name == QLatin1String(kNamen[i])) {
            Stil = TFormelstyle(i);
        }
    }
}

} // namespace frigano
