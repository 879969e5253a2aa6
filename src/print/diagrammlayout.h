#pragma once

#include "diagramm.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

namespace frigano {

// The layout of a chart's parts in its rectangle: the plot, the axes' labels and titles, the
// title and the legend, each kept or given up as the rectangle leaves room. Lengths in the
// surface's units.

// Text measures of the surface a chart is laid out for, in its units: a plain text's width
// and height in the chart's base font (Arial, 15 pt), and a markup text's width and height
// in its title font (Arial, 1.5 × the base font's height).
struct ChartTextmasse
{
    std::function<int(const QString &)> Breite;
    std::function<int(const QString &)> Hoehe;
    std::function<int(const QString &)> TitelBreite;
    std::function<int(const QString &)> TitelHoehe;
    // A series text's markup width and a text's height in the font of the legend and of the
    // axis labels (Arial, 10 pt); unset: Breite and Hoehe.
    std::function<int(const QString &)> LegendenBreite;
    std::function<int(const QString &)> LegendenHoehe;
    // A markup text's width and a text's height in the font of the X axis's title (Arial in
    // the surface's own height); unset: Breite and Hoehe.
    std::function<int(const QString &)> AchsentitelBreite;
    std::function<int(const QString &)> AchsentitelHoehe;
};

// The legend under the plot, in the surface's units: the box's size and each entry's
// top-left corner from the box's top-left corner. An entry is its sample from x + Buchstabe
// to x + 5 × Buchstabe (a stroke long enough to show its dash) and its text from
// x + 6 × Buchstabe, one row (Zeilenhoehe) high. No entries: nothing to draw.
struct ChartLegende
{
    int Breite = 0;
    int Hoehe = 0;
    int Zeilenhoehe = 0;
    int Buchstabe = 0;
    QList<QPoint> Eintraege;
};

// Sets legend entries of the given text widths side by side in one row when they fit into
// Verfuegbar, else in as many equal columns as the widest entry allows (at least one), row
// after row. An entry is its text plus eight letters (Buchstabe) wide.
ChartLegende LegendeSetzen(const QList<int> &TextBreiten,
                           int Buchstabe,
                           int Zeilenhoehe,
                           int Verfuegbar);

// Where a chart is painted, in the surface's units: the plot area, along whose edges the
// axes run; the title's top-left corner (with a title); the length of the tick marks.
struct ChartLayout
{
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    int TitelX = 0;
    int TitelY = 0;
    int Strich = 0;
    // Under the plot: the plot's bottom leaves room for it below the X axis's labels.
    ChartLegende Legende;
    // The Y axes as painted: the chart's, with a step coarse enough for the plot's height
    // (AxisForLength).
    TAchse Y;
    TAchse Y2;
    // What is drawn. Everything when it fits into the rectangle with a plot at least two
    // labels high and wide. A smaller rectangle keeps the plot and then, as far as each
    // leaves room, the Y axes' labels, the X axis's labels, the title, the axes' titles and
    // the legend (no entries); one without room for that plot draws its frame and, when it
    // fits, the title. Nothing drawn leaves the rectangle.
    bool Plot = true;
    bool YBeschriftung = true;
    bool XBeschriftung = true;
    // A chart without a title has none to draw.
    bool Titel = true;
    bool Achsentitel = true;
};

// The axis as painted over a length of Laenge (the surface's units) so that its ticks stand at
// least Abstand apart and labels Abstand high never touch: unchanged where they do; else with
// a coarser step among 1, 1.5, 2, 3, 5 and 7.5 times a power of ten that the labels'
// decimals can show. A given axis, or a computed one without NiceScale, keeps von and bis
// and takes the finest such step. A computed one (Berechnet) rounds its values' range out to
// multiples of the step and takes the step whose range is the narrowest (of two alike the
// finer). Where no step gives room
// (an axis shorter than two labels) the one with the fewest ticks. A Laenge or Abstand not
// above 0 keeps the axis.
TAchse AxisForLength(const TAchse &Achse, int Laenge, int Abstand);

} // namespace frigano
