/*
 * Draws the radial chart print object from its context's text lines. It parses the size, the
 * spokes' names and the series' values, then draws a square frame, rings, spokes, one dot per
 * value and a legend table, and finally advances the context's Y. Value sums saturate at the
 * 64-bit limits instead of wrapping. Every double-to-int conversion is clamped to ±1e9 first, so
 * coordinates stay within int range.
 */
#include "radialdiagramm.h"

#include "draw/canvas.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace frigano {

namespace {

struct Reihe
{
    QString Name;
    QList<qint64> Werte;
    qint64 Summe = 0;
};

qint64 addieren(qint64 A, qint64 B)
{
    qint64 summe = 0;
    if (__builtin_add_overflow(A, B, &summe)) {
        // The overflow side follows B's sign: adding a positive B can only overflow upward.
        return B > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return summe;
}

int ganz(double Wert)
{
    return truncToInt(std::clamp(Wert, -1e9, 1e9));
}

int gerundet(double Wert)
{
    return roundToInt(std::clamp(Wert, -1e9, 1e9));
}

void legende(TmyCanvas &C,
             int Links,
             int Y,
             int Groesse,
             int R,
             const QString &Titel,
             const QList<Reihe> &Reihen,
             qint64 Groesster)
{
    const int m = int(Reihen.size());
    const int d = Groesse / 20;
    const int h = Groesse / 8;
    // The table starts 6/7 of the chart's height below Y, and its three rows of h/3 hold names,
    // sums and shares.
    const int ty = Y + gerundet(Groesse / 7.0 * 6.0);
    const int rechts = Links + Groesse - d;
    C.Rectangle(Links + d, ty, rechts, ty + h);
    C.Line(Links + d, ty + h / 3, rechts, ty + h / 3);
    C.Line(Links + d, ty + 2 * (h / 3), rechts, ty + 2 * (h / 3));
    C.TextOut(Links + d + 10, ty + 10, Titel);
    C.TextOut(Links + d + 10, ty + 10 + h / 3, QStringLiteral("Summe"));
    // The title column fits the title or five capital A's, whichever is longer, plus 20.
    const int spalte = C.TextWidth(QString(std::max<qsizetype>(5, Titel.size()), u'A')) + 20;
    const int x0 = Links + d + spalte;
    C.Line(x0, ty, x0, ty + h);
    const double w = double(rechts - x0) / m;
    const int wGanz = ganz(w);
    qint64 gesamt = 0;
    for (const Reihe &r : Reihen) {
        gesamt = addieren(gesamt, r.Summe);
    }
    // At least 1, so all-zero sums show 0 % instead of dividing by zero.
    gesamt = std::max<qint64>(gesamt, 1);
    double x = x0;
    for (int j = 0; j < m; ++j) {
        const int xs = gerundet(x);
        const Reihe &r = Reihen.at(j);
        C.TextOut(xs + 10, ty + 10, r.Name);
        const QString summe = IntToStrGrouped(true, r.Summe);
        C.TextOut(xs + wGanz - 10 - C.TextWidth(summe), ty + 10 + h / 3, summe);
        const QString anteil = myFloatToStr(0, true, true, double(r.Summe) / double(gesamt) * 100.0)
                               + u'%';
        C.TextOut(xs + wGanz - 10 - C.TextWidth(anteil), ty + 10 + 2 * (h / 3), anteil);
        x += w;
        if (j + 1 < m) {
            C.Line(gerundet(x), ty, gerundet(x), ty + h);
        }
    }
    const int start = ty - gerundet(Groesse / 5.5);
    const int schritt = Groesse / 20;
    for (int s = 1; s <= 3; ++s) {
        const int sy = start + (s - 1) * schritt;
        // The third circle has radius R/m/2, the same as the dot of the largest value, so the
        // scale matches the dots.
        C.Circle(Links + Groesse - d - Groesse / 11, sy, gerundet(double(R) / m * 0.5 * s / 3.0));
        const QString wert = myFloatToStr(0,
                                          true,
                                          true,
                                          s / 3.0 * double(std::max<qint64>(Groesster, 0)));
        C.TextOut(Links + Groesse - d - d, sy - C.TextHeight(wert) / 2, wert);
    }
}

} // namespace

void RadialDiagramm(TDruckObjektKontext &K)
{
    if (!K.Canvas || K.Zeilen.size() < 3) {
        return;
    }
    TmyCanvas &c = *K.Canvas;
    // "°V50,..." minus its first two characters gives "50,...", and the first comma field, 50, is
    // the percentage.
    const QString kopf = K.Zeilen.at(0).mid(2);
    const qint64 prozent = myStrToInt64Ex(kopf.section(u',', 0, 0), false);
    const double nutzbreite = double(K.Seitenbreite) - K.Links - K.RandRechts;
    // Example: page width 2100 with margins 200 and 200 leaves 1700 usable, so at 50 % the chart
    // is 850 wide and high; a negative percentage gives a size below 0 and nothing is drawn.
    const int groesse = gerundet(nutzbreite * double(std::clamp<qint64>(prozent, -1000, 1000))
                                 / 100.0);

    QString kategorien = K.Zeilen.at(1);
    if (kategorien.endsWith(u'|')) {
        kategorien.chop(1);
    }
    // "Titel|A|B|C|" loses its final bar, giving the title "Titel" and n = 3 spokes.
    const QStringList teile = kategorien.split(u'|');
    const QString titel = teile.at(0);
    const QStringList namen = teile.mid(1);
    const int n = int(namen.size());

    QList<Reihe> reihen;
    // Starting at 1 keeps the dot division away from 0; einzelMax, used for the legend, starts at
    // the lowest value so it takes the true maximum.
    qint64 groesster = 1;
    qint64 einzelMax = std::numeric_limits<qint64>::min();
    for (qsizetype z = 2; z < K.Zeilen.size() && !K.Zeilen.at(z).isEmpty(); ++z) {
        const QStringList felder = K.Zeilen.at(z).split(u'|');
        Reihe r;
        r.Name = felder.at(0);
        for (int i = 0; i < n; ++i) {
            // A series line with fewer fields than names gets 0 for the rest.
            const qint64 wert = i + 1 < felder.size() ? myStrToInt64Ex(felder.at(i + 1), false) : 0;
            r.Werte.append(wert);
            r.Summe = addieren(r.Summe, wert);
            groesster = std::max(groesster, wert);
            einzelMax = std::max(einzelMax, wert);
        }
        reihen.append(r);
    }
    const int m = int(reihen.size());
    if (m == 0 || groesse <= 0 || K.Seitenbreite <= 0) {
        return;
    }

    const int schrifthoehe = c.GetFontHeight();
    // The font shrinks with more series and grows with the chart: 400·850/(2·2100) ≈ 81 for two
    // series.
    c.SetFontHeight(gerundet(400.0 * groesse / (double(m) * K.Seitenbreite)));
    const int links = K.Links;
    const int y = K.Y;
    c.Rectangle(links, y, links + groesse, y + groesse);
    const int cx = links + groesse / 2;
    // For size 850 the centre lies 425/7·5.6 = 340 below Y and the radius is 306.
    const int cy = y + gerundet((groesse / 2) / 7.0 * 5.6);
    const int r = gerundet(groesse / 5.0 * 1.8);

    c.SetBrushStyle(bsClear);
    // A guide ring is drawn every fifth series, plus the outer ring.
    for (int k = 5; k < m; k += 5) {
        c.Circle(cx, cy, gerundet(double(k) * r / m));
    }
    c.Circle(cx, cy, r);
    c.SetBrushStyle(bsSolid);

    for (int i = 0; i < n; ++i) {
        // Spoke 0 points up (sin 0 = 0, -cos 0 = -1); with y growing downward, increasing angles
        // turn clockwise.
        const double a = double(i) / n * 2.0 * std::numbers::pi;
        const double sx = std::sin(a);
        const double sy = -std::cos(a);
        c.Line(cx, cy, cx + ganz(sx * r), cy + ganz(sy * r));
        const QString &name = namen.at(i);
        c.TextOut(cx + ganz(sx * r * 1.1) - c.TextWidth(name) / 2,
                  cy + ganz(sy * r * 1.05) - c.TextHeight(name) / 2,
                  name);
        for (int j = 0; j < m; ++j) {
            // Series j sits at (j+1)/m of the radius, so the last series lies on the outer ring.
            const double abstand = double(j + 1) / m * r;
            const qint64 wert = reihen.at(j).Werte.at(i);
            double anteil = double(wert) / double(groesster);
            if (wert > 0 && anteil < 0.15) {
                anteil = 0.15;
            }
            // Example: r = 306, two series, the largest value gives 306·1/2/2 = 76; negative
            // values give 0.
            const int radius = std::max(0, ganz(r * anteil / m / 2.0));
            c.Circle(cx + ganz(sx * abstand), cy + ganz(sy * abstand), radius);
        }
    }
    legende(c, links, y, groesse, r, titel, reihen, einzelMax);
    // Restores the caller's font height, which was changed for the labels.
    c.SetFontHeight(schrifthoehe);
    K.Y += groesse;
}

void RadialRegistrieren()
{
    DruckObjektRegistrieren({QStringLiteral("V"), &RadialDiagramm});
}

} // namespace frigano
