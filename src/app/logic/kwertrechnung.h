#pragma once

#include "model/projekt.h"

#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace frigano {

// The rules of the U-value page without its widgets: the U-value of a layered wall and its
// heat flow, the measurement, the texts of the catalogue and layer rows, and the drawing of
// the wall with its temperature course. Numbers in texts follow the system's number format
// (numberFormat()), grouped.

// Thermal resistance of the wall: Ri + the sum of d / λ over the layers whose λ is not 0 +
// Ra, in m²K/W, single precision. Layers with λ 0 add nothing.
float KwertWiderstand(double Ri, double Ra, const QList<tKwertwandteil> &Schichten);

// Heat flow through 1 m² at the resistance R (m²K/W): (Ti - Ta) / R in W, single precision;
// 0 when R is 0. Temperatures in °C.
float KwertWaermestrom(float R, double Ti, double Ta);

// The result label of the layer calculation: "k= -" when R is 0, else
// "k= " + 1/R (2 decimals) + " °.q =" + q (1 decimal) + " [W]".
QString KwertErgebnisText(float R, double Ti, double Ta);

// The U-value a click on the result label takes: the text after the first "=", trimmed, up
// to its first blank; empty when the label shows none ("-") or holds no "=".
QString KwertAusErgebnis(const QString &Text);

// The measurement's label from Ri (m²K/W), the inside air Ti, the inner wall surface Tiw and
// the outside air Ta (°C): "k = ungültig" when one of them is missing (its field refuses it)
// or Ri, Ti - Tiw or Tiw - Ta is 0; else
// "k = " + k (2 decimals) + " [W/m²K]  °.q = " + k × (Ti - Ta) (1 decimal), with
// k = 1 / (1 / ((1 / Ri) × (Ti - Tiw) / (Tiw - Ta)) + Ri) in single precision.
QString KwertMessungText(std::optional<double> Ri,
                         std::optional<double> Ti,
                         std::optional<double> Tiw,
                         std::optional<double> Ta);

// A row of the layer list: name | d | λ | ρ | c | µ, each number as its field shows it (the
// bindings Schicht*: 3, 3, 1, 3 and 0 decimals); each of ρ, c and µ is "-" when it is 0.
QString SchichtZeile(const tKwertwandteil &Schicht);

// Where "Einfügen" puts a new layer into a list of Anzahl rows with row Gewaehlt selected
// (-1: none): at the end without a selection or with the last row selected, at 0 with the
// first of several rows selected, else after the selected row.
int SchichtEinfuegePosition(int Anzahl, int Gewaehlt);

// A row of the catalogue list and an item of the U-value boxes: Titel | k as its field shows
// it (2 decimals) | Text.
QString KwertZeile(const tKwert &Eintrag);
// One item per catalogue entry, in catalogue order.
QStringList KWertItems(const QList<tKwert> &Katalog);

// The message that keeps an entry the room Raum still uses.
QString KwertVerwendetText(const QString &Raum);
// The message that keeps an entry something still names (tProjekt::TitelGenanntVon): a room
// (KwertVerwendetText) or a window type ('Dieser k-Wert wird noch im Fenstertyp "…"
// verwendet.'); empty when nothing names it.
QString KwertGenanntText(const Katalognutzer &Nutzer);

// The drawing of the layered wall on a picture of the given size (pixels): a white picture
// with a black frame, one bar per layer and the temperature course in red with the
// temperature reached after each step written centred under its end point.
struct KwertZeichnung
{
    // A temperature text: centred on X, its top at Y.
    struct Text
    {
        int X = 0;
        int Y = 0;
        QString Inhalt;
    };

    QSize Groesse;
    // Black frames, white inside.
    QList<QRect> Balken;
    // Red.
    QList<QLine> Verlauf;
    QList<Text> Texte;
};

// The measures of the drawing's texts: the width of a text and the height of a line, pixels.
struct KwertSchrift
{
    std::function<int(const QString &)> Breite;
    int Hoehe = 0;
};

// The rectangle a text of the drawing covers: centred on its X, its top at its Y.
QRect KwertTextFlaeche(const KwertZeichnung::Text &Text, const KwertSchrift &Schrift);

// The texts of a drawing that do not read whole, one line each: two texts that overlap
// ("\"a\" überdeckt \"b\"") and a text not inside the frame ("\"a\" am Rand").
QStringList KwertTexteKonflikte(const KwertZeichnung &Zeichnung, const KwertSchrift &Schrift);

// Bars from x 50 over the width - 100, each as wide as its share of 1.1 × the total
// thickness, from y 20 to the height - 40; the course from x 30 at Ti through Ri (20
// pixels), the layers (their bars' widths) and Ra (20 pixels), each dropping by q × its
// resistance (q in W/m², resistances in m²K/W). Without layers, or with a total thickness of
// 0, the bars are 0 wide. A step's text goes to y = height - 33 when the step is wider than
// 19 pixels, else to height - 20; where it would overlap an earlier text there it takes the
// other of the two lines, and where it overlaps in both it is left out. A text is moved
// sideways as far as the frame needs.
KwertZeichnung KwertZeichnen(QSize Groesse,
                             double Ti,
                             double Ta,
                             double Ri,
                             double Ra,
                             const QList<tKwertwandteil> &Schichten,
                             float q,
                             const KwertSchrift &Schrift);

} // namespace frigano
