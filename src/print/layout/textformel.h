#pragma once

#include <QString>
#include <QtGlobal>

namespace frigano {

class TXMLitem;

// The format steps of a text box, in the order the editor lists them.
enum TFormelstyle : quint8 {
    style_round1000,
    style_round100,
    style_round10,
    style_round1,
    style_round01,
    style_round001,
    style_round005,
    style_round0001,
    style_decimal0,
    style_decimal1,
    style_decimal2,
    style_decimal3,
    style_capital,
    style_capitalfirst,
    style_small,
    style_nospace,
    style_none
};

// The editor's name of a step ("Runden 1000er" ... "Leerzeichen entfernen"); "?" for
// style_none and anything else.
QString FormelstyleText(TFormelstyle Stil);
// "style_round1000" ... "style_none".
QString FormelstyleName(TFormelstyle Stil);

// One format step of a text box, applied to its resolved text before printing.
class TText_Formel
{
public:
    TText_Formel() = default;
    explicit TText_Formel(TFormelstyle Stil_)
        : Stil(Stil_)
    { }

    // Number steps read Text with the locale's separators (no number: 0) and write it back
    // grouped: "Runden 1000er", "100er", "10er" and "1er" to whole thousands, hundreds, tens
    // and units with no decimals; "Runden auf 0,1", "0,01", "0,001" to 1, 2, 3 decimals;
    // "Runden auf 0,05" to 0,05 with 2 decimals (halves to even); "Nachkommastellen n" with
    // n decimals. Text steps: upper case, capitals after blanks and punctuation, lower case,
    // every blank removed. style_none leaves Text.
    void Apply(QString &Text) const;
    void Assign(const TText_Formel &Other) { Stil = Other.Stil; }
    // The attribute "style" (the step's name; left out for style_none).
    void ExchangeXML(TXMLitem &Item);

    TFormelstyle Stil = style_none;
};

} // namespace frigano
