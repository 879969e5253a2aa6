#pragma once

#include "base/colorvalues.h"

#include <QString>
#include <QStringList>

namespace frigano {

// Colours of the colour dialog are Integer values: an RGB colour 0 .. $FFFFFF, or -1 for no
// colour (allowed only while the dialog has a user button).

// The dialog's start colour: -1 when a user-button text is given and Colour is negative,
// else Colour with system colours resolved to RGB.
int FarbeStart(int Colour, const QString &UserText);
// Whether the dialog takes Colour: -1 only with a user button, no other negative value.
bool FarbeErlaubt(int Colour, bool UserButton);

// Hue, lightness and saturation (each 0..1) of an RGB colour.
struct FarbeHSL
{
    double Farbton = 0.0;
    double Helligkeit = 0.0;
    double Saettigung = 0.0;
};
FarbeHSL FarbeNachHSL(int Colour);

// The texts of the "Darstellung" group for a colour (a negative one shown as 0).
struct FarbTexte
{
    QString Dezimal;
    // "$" and the last six hexadecimal digits (blue, green, red): "$0000FF" for red.
    QString Hex;
    // "#RRGGBB".
    QString Html;
    // The identifier ("clRed") or "-".
    QString Text;
    // Hue x 360 in degrees, lightness and saturation x 100 in percent, whole numbers.
    QString Farbton;
    QString Helligkeit;
    QString Saettigung;
};
FarbTexte FarbeTexte(int Colour);

// The colour of the three number fields "Rot", "Grün", "Blau": red + green x 256 + blue x
// 65536; false (the colour stays) when a field is empty, no whole number or outside 0..255.
bool FarbeAusFeldern(const QString &Rot, const QString &Gruen, const QString &Blau, int &Colour);

// The colour of pixel (X, Y) of a gradient of kind 1..7 on a Width x Height bitmap: 1 "Rot",
// 2 "Grün", 3 "Blau" mix the base colour with a black-to-two-colour ramp across; 4 "Weiß",
// 5 "Schwarz", 6 "Grau", 7 "SW" run a hue ramp of six segments (Width div 6 each, at least
// 1) across and mix it towards white, black, grey or white-then-black down. Kind 0 (or any
// other) is white.
TColor VerlaufFarbe(int Kind, int X, int Y, int Width, int Height);

// "Die Zwischenablage enthält kein Bild."
QString KeinBildText();

// The items of the colour combo box, "tag|name" each, names through TranslateText: -1 with
// FarbeText when it is set, the sixteen named colours, -3 "andere...".
QStringList FarbComboItems(const QString &FarbeText);
// The value a new Farbe is taken as: -3 stays, -1 stays when FarbeText is set, anything else
// becomes RGB.
int FarbComboWert(int Value, bool HasFarbeText);
// The index of the item with that tag, else the "andere..." item (the last).
int FarbComboIndex(const QStringList &Items, int Value);
// The tag of an item text ("255|Rot" gives 255); -3 for a text without tag.
int FarbComboTag(const QString &Item);

} // namespace frigano
