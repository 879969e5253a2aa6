/*
 * Computes the U-value of a layered wall and builds the texts and the drawing of the U-value page.
 * KwertWiderstand sums the layer resistances. KwertWaermestrom and KwertErgebnisText turn that
 * resistance into a heat flow and a result label, and KwertAusErgebnis reads the U-value back out
 * of such a label. KwertZeichnen lays out bars and the temperature course from the same layer
 * list, placing each temperature text clear of earlier ones. KwertTexteKonflikte checks a finished
 * drawing for overlapping texts and texts outside the frame. No state is shared: each function
 * works only from its arguments.
 */
#include "kwertrechnung.h"

#include "zahlbindung.h"

#include "model/raum.h"

#include "base/numeric.h"
#include "base/textcollector.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

QString zahl(int Stellen, double Wert)
{
    return myFloatToStr(Stellen, true, true, Wert);
}

// A number of a layer row as its field shows it; "-" where the field is empty (0: not given).
QString zelle(const Zahlbindung &B, double Wert)
{
    const QString t = ZahlText(B, Wert);
    return t.isEmpty() ? QStringLiteral("-") : t;
}

// Pixel position of a computed coordinate; hand-edited extremes stay far off the picture
// instead of overflowing, and what is no number at all (infinite thicknesses) counts 0.
int pixel(double Wert)
{
    // NaN also fails isfinite and gives 0; a finite 2.5e7 clamps to 1000000, so the int conversion
    // cannot overflow.
    return std::isfinite(Wert) ? roundToInt(std::clamp(Wert, -1.0e6, 1.0e6)) : 0;
}

} // namespace

float KwertWiderstand(double Ri, double Ra, const QList<tKwertwandteil> &Schichten)
{
    double summe = 0.0;
    for (const tKwertwandteil &s : Schichten) {
        // Layers with λ 0 are skipped so that no division by zero occurs. Example: Ri 0.13, one
        // layer of 0.24 m at λ 0.8 (0.3), Ra 0.04 gives 0.47.
        if (s.lambda != 0.0) {
            summe += s.s / s.lambda;
        }
    }
    // The sum is built in double and narrowed to float only here.
    return float(Ri + summe + Ra);
}

float KwertWaermestrom(float R, double Ti, double Ta)
{
    // R 0 yields 0 instead of an infinite flow; KwertErgebnisText tests the same case before it
    // divides.
    if (R == 0.0f) {
        return 0.0f;
    }
    // Example: R 0.47, Ti 20, Ta -10 gives 30 × 2.128 ≈ 63.8 W.
    return float((Ti - Ta) * (1.0f / R));
}

QString KwertErgebnisText(float R, double Ti, double Ta)
{
    if (R == 0.0f) {
        return QStringLiteral("k= -");
    }
    const float k = 1.0f / R;
    return QStringLiteral("k= ") + zahl(2, k) + QStringLiteral(" °.q =")
           + zahl(1, KwertWaermestrom(R, Ti, Ta)) + QStringLiteral(" [W]");
}

QString KwertAusErgebnis(const QString &Text)
{
    // Meant for labels from KwertErgebnisText: the first '=' follows "k", so the rest begins with
    // the k value and ends at the blank before "°.q".
    const int gleich = Text.indexOf(u'=');
    if (gleich < 0) {
        return QString();
    }
    const QString rest = Text.mid(gleich + 1).trimmed();
    // The "k= -" label of R 0 yields an empty result instead of "-".
    if (rest == u'-') {
        return QString();
    }
    const int blank = rest.indexOf(u' ');
    return blank < 0 ? rest : rest.left(blank);
}

QString KwertMessungText(std::optional<double> Ri,
                         std::optional<double> Ti,
                         std::optional<double> Tiw,
                         std::optional<double> Ta)
{
    const QString ungueltig = QStringLiteral("k = ungültig");
    if (!Ri || !Ti || !Tiw || !Ta) {
        return ungueltig;
    }
    const double innen = *Ti - *Tiw;
    const double aussen = *Tiw - *Ta;
    // These are the divisors below: Ri directly, and a zero Ti - Tiw would make the inner term 0
    // and its reciprocal divide by zero.
    if (*Ri == 0.0 || innen == 0.0 || aussen == 0.0) {
        return ungueltig;
    }
    // Example: Ri 0.13, Ti 20, Tiw 17, Ta -10 gives an inner term of 7.69 × 3 / 27 ≈ 0.855, then 1
    // / (1.170 + 0.13) ≈ 0.769, and q ≈ 0.769 × 30 ≈ 23.1.
    const float k = float(1.0 / (1.0 / ((1.0 / *Ri) * innen / aussen) + *Ri));
    return QStringLiteral("k = ") + zahl(2, k) + QStringLiteral(" [W/m²K]  °.q = ")
           + zahl(1, k * (*Ti - *Ta));
}

QString SchichtZeile(const tKwertwandteil &Schicht)
{
    return QStringList{Schicht.Titel,
                       zelle(bindung::SchichtD, Schicht.s),
                       zelle(bindung::SchichtLambda, Schicht.lambda),
                       zelle(bindung::SchichtRoh, Schicht.roh),
                       zelle(bindung::SchichtC, Schicht.c),
                       zelle(bindung::SchichtMueh, Schicht.mueh)}
            .join(u'|');
}

int SchichtEinfuegePosition(int Anzahl, int Gewaehlt)
{
    // The last-row test runs before the first-row test, so a single selected row (Anzahl 1,
    // Gewaehlt 0) appends at 1. An empty list always gives 0. Example with 4 rows: 3 gives 4, 0
    // gives 0, 1 gives 2.
    if (Gewaehlt < 0 || Gewaehlt >= Anzahl - 1) {
        return Anzahl;
    }
    if (Gewaehlt == 0) {
        return 0;
    }
    return Gewaehlt + 1;
}

QString KwertZeile(const tKwert &Eintrag)
{
    // Unlike SchichtZeile there is no "-" substitution, so the k cell is exactly what ZahlText
    // returns.
    return Eintrag.Titel + u'|' + ZahlText(bindung::KwertK, Eintrag.k) + u'|' + Eintrag.Text;
}

QStringList KWertItems(const QList<tKwert> &Katalog)
{
    QStringList items;
    items.reserve(Katalog.size());
    for (const tKwert &e : Katalog) {
        items.append(KwertZeile(e));
    }
    return items;
}

QString KwertVerwendetText(const QString &Raum)
{
    return PlatzhalterFuellen(QStringLiteral("Dieser k-Wert wird noch im Raum \"%a\" verwendet."),
                              {Raum});
}

QString KwertGenanntText(const Katalognutzer &Nutzer)
{
    // Keiner, like any value outside the listed cases, falls through to the empty string after the
    // switch.
    switch (Nutzer.Wer) {
    case Katalognutzer::Art::Raum:
        return KwertVerwendetText(Nutzer.Name);
    case Katalognutzer::Art::Fenstertyp:
        return PlatzhalterFuellen(
                QStringLiteral("Dieser k-Wert wird noch im Fenstertyp \"%a\" verwendet."),
                {Nutzer.Name});
    case Katalognutzer::Art::Keiner:
        break;
    }
    return QString();
}

QRect KwertTextFlaeche(const KwertZeichnung::Text &Text, const KwertSchrift &Schrift)
{
    const int breite = Schrift.Breite(Text.Inhalt);
    // Integer halving: a text 7 pixels wide at X 40 covers x 37 through 43.
    return QRect(Text.X - breite / 2, Text.Y, breite, Schrift.Hoehe);
}

QStringList KwertTexteKonflikte(const KwertZeichnung &Zeichnung, const KwertSchrift &Schrift)
{
    QStringList konflikte;
    // Inside the black frame along the picture's edge.
    const QRect innen = QRect(QPoint(0, 0), Zeichnung.Groesse).adjusted(1, 1, -1, -1);
    // Each pair is compared once (j < i), and an overlap is reported under the later text's name.
    for (int i = 0; i < Zeichnung.Texte.size(); ++i) {
        const KwertZeichnung::Text &a = Zeichnung.Texte.at(i);
        const QRect flaeche = KwertTextFlaeche(a, Schrift);
        // contains needs the whole rectangle inside the frame inset by one pixel; touching the
        // frame counts as a conflict.
        if (!innen.contains(flaeche)) {
            konflikte << u'"' + a.Inhalt + QStringLiteral("\" am Rand");
        }
        for (int j = 0; j < i; ++j) {
            const KwertZeichnung::Text &b = Zeichnung.Texte.at(j);
            if (KwertTextFlaeche(b, Schrift).intersects(flaeche)) {
                konflikte << u'"' + a.Inhalt + QStringLiteral("\" überdeckt \"") + b.Inhalt + u'"';
            }
        }
    }
    return konflikte;
}

KwertZeichnung KwertZeichnen(QSize Groesse,
                             double Ti,
                             double Ta,
                             double Ri,
                             double Ra,
                             const QList<tKwertwandteil> &Schichten,
                             float q,
                             const KwertSchrift &Schrift)
{
    KwertZeichnung z;
    z.Groesse = Groesse;
    const int H = Groesse.height();

    double dicke = 0.0;
    for (const tKwertwandteil &s : Schichten) {
        dicke += s.s;
    }
    const double breite = Groesse.width() - 100;
    // The factor 1.1 leaves part of the width free. Example: width 500 gives 400 usable pixels;
    // layers 0.2 and 0.1 over 0.33 become 242 and 121 pixels, so the bars run from x 50 to 413.
    const double gesamt = 1.1 * dicke;
    QList<int> breiten;
    int x = 50;
    for (const tKwertwandteil &s : Schichten) {
        // A total thickness of 0 gives bars 0 wide instead of dividing by zero.
        const int b = gesamt > 0.0 ? pixel(s.s / gesamt * breite) : 0;
        breiten.append(b);
        z.Balken.append(QRect(x, 20, b, H - 60));
        x += b;
    }

    const auto hoehe = [&](double t) {
        // Equal temperatures would divide by zero, so the whole course lies at mid-height.
        if (Ta == Ti) {
            return H / 2;
        }
        // Ti maps to y 30 and Ta to H - 50, warmer being higher. Example: H 300 puts the midpoint
        // of Ti and Ta at y 140.
        return pixel((Ti - t) / (Ti - Ta) * (H - 80) + 30);
    };
    // t and x are running state shared by the lambdas. Each step draws its line from the current t
    // and x, then lowers t and advances x, and only then is its text written at the new point;
    // changing this order misplaces lines and texts.
    double t = Ti;
    x = 30;
    const auto linie = [&](int Breite, double Abfall) {
        z.Verlauf.append(QLine(x, hoehe(t), x + Breite, hoehe(t - Abfall)));
    };
    const auto beschriften = [&](int Breite, int Stellen) {
        // Steps wider than 19 pixels use the upper line; the first text (Breite 0) starts on the
        // lower one.
        KwertZeichnung::Text text{x, Breite > 19 ? H - 33 : H - 20, zahl(Stellen, t)};
        // Inside the frame sideways; a narrow picture keeps the text centred.
        const int halb = Schrift.Breite(text.Inhalt) / 2;
        text.X = std::max(text.X, 1 + halb);
        // When the picture is too narrow for both bounds, the inner max lets the left bound win.
        text.X = std::min(text.X, std::max(Groesse.width() - 2 - halb, 1 + halb));
        const auto frei = [&](const KwertZeichnung::Text &Kandidat) {
            const QRect r = KwertTextFlaeche(Kandidat, Schrift);
            return std::none_of(z.Texte.cbegin(), z.Texte.cend(), [&](const auto &Frueher) {
                return KwertTextFlaeche(Frueher, Schrift).intersects(r);
            });
        };
        if (frei(text)) {
            z.Texte.append(text);
            return;
        }
        // The other line; else moved right past the texts in its way, on the line that moves
        // it least; left out where the frame leaves no room.
        KwertZeichnung::Text anders = text;
        anders.Y = text.Y == H - 33 ? H - 20 : H - 33;
        if (frei(anders)) {
            z.Texte.append(anders);
            return;
        }
        const auto verschoben = [&](KwertZeichnung::Text Kandidat) {
            for (const KwertZeichnung::Text &frueher : std::as_const(z.Texte)) {
                const QRect r = KwertTextFlaeche(frueher, Schrift);
                if (r.intersects(KwertTextFlaeche(Kandidat, Schrift))) {
                    // A single pass in list order; a candidate that still overlaps afterwards is
                    // rejected by frei below.
                    Kandidat.X = r.right() + 2 + halb;
                }
            }
            return Kandidat;
        };
        QList<KwertZeichnung::Text> wahl = {verschoben(text), verschoben(anders)};
        // The smaller shift wins; on a tie, stable_sort keeps the text's own line first.
        std::stable_sort(wahl.begin(), wahl.end(), [](const auto &a, const auto &b) {
            return a.X < b.X;
        });
        const QRect innen = QRect(QPoint(0, 0), Groesse).adjusted(1, 1, -1, -1);
        for (const KwertZeichnung::Text &w : std::as_const(wahl)) {
            // If neither shifted candidate is free and inside the frame, the text is left out.
            if (frei(w) && innen.contains(KwertTextFlaeche(w, Schrift))) {
                z.Texte.append(w);
                return;
            }
        }
    };
    beschriften(0, 0);

    // Inner surface: a third of its drop over the first 15 pixels, the rest over 5.
    const double innen = q * Ri;
    linie(15, innen / 3.0);
    t -= innen / 3.0;
    x += 15;
    linie(5, innen * 2.0 / 3.0);
    t -= innen * 2.0 / 3.0;
    x += 5;
    beschriften(20, 1);

    for (int i = 0; i < Schichten.size(); ++i) {
        const tKwertwandteil &s = Schichten.at(i);
        // Layers with λ 0 drop nothing, as in KwertWiderstand, so with q = (Ti - Ta) / R from the
        // same inputs the course ends near Ta.
        const double abfall = s.lambda != 0.0 ? q * (s.s / s.lambda) : 0.0;
        linie(breiten.at(i), abfall);
        t -= abfall;
        x += breiten.at(i);
        beschriften(breiten.at(i), 1);
    }

    // Outer surface: two thirds of its drop over the first 5 pixels, the rest over 15.
    const double aussen = q * Ra;
    linie(5, aussen * 2.0 / 3.0);
    t -= aussen * 2.0 / 3.0;
    x += 5;
    linie(15, aussen / 3.0);
    t -= aussen / 3.0;
    x += 15;
    beschriften(20, 0);
    return z;
}

} // namespace frigano
