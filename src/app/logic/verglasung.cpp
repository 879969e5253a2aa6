/*
 * Computes a window's glass share from its construction type and area, and keeps the check marks
 * of the sun-protection list together with their factor product and selection text.
 * GlasanteilBerechnen builds a fresh curve of table points on each call and reads it at the area.
 * Sonnenschutzwahl::Klick applies the click rule and rebuilds product and text from all marks each
 * time; Setzen replays a stored selection through Klick. The remaining functions format labels and
 * read numbers from list entries and typed input.
 */
#include "verglasung.h"

#include "model/verglasung.h"

#include "base/kurve.h"
#include "base/numformat.h"

#include <utility>

namespace frigano {

namespace {

using Punkte = std::initializer_list<std::pair<float, float>>;

float kurvenwert(Punkte P, float A)
{
    TKurve kurve(0);
    for (const auto &[x, y] : P) {
        kurve.Add(x, y);
    }
    return kurve.Value(A);
}

QString zahl(double Wert)
{
    return myFloatToStr(2, true, true, Wert);
}

} // namespace

float GlasanteilBerechnen(int Bauart, int Abzug, float gVVorgabe, float A)
{
    // Starts at 1.0, so a Bauart outside 0..7 keeps the full share before the deductions.
    float gV = 1.0f;
    switch (Bauart) {
    case 0:
        gV = gVVorgabe;
        break;
    case 1:
    case 2:
        gV = kurvenwert({{0.5f, 0.47f},
                         {1.0f, 0.58f},
                         {1.5f, 0.63f},
                         {2.0f, 0.67f},
                         {2.5f, 0.69f},
                         {3.0f, 0.71f},
                         {4.0f, 0.72f},
                         {5.0f, 0.73f},
                         {6.0f, 0.74f},
                         {8.0f, 0.75f}},
                        A);
        break;
    case 3:
        // The table's value at 3.0 m² lies below its neighbours; it is taken as it stands.
        gV = kurvenwert({{0.5f, 0.36f},
                         {1.0f, 0.48f},
                         {1.5f, 0.55f},
                         {2.0f, 0.60f},
                         {2.5f, 0.62f},
                         {3.0f, 0.55f},
                         {4.0f, 0.68f},
                         {5.0f, 0.69f},
                         {6.0f, 0.70f},
                         {8.0f, 0.71f}},
                        A);
        break;
    case 4:
        gV = kurvenwert({{0.5f, 0.56f},
                         {1.0f, 0.77f},
                         {1.5f, 0.83f},
                         {2.0f, 0.86f},
                         {2.5f, 0.87f},
                         {3.0f, 0.88f},
                         {4.0f, 0.90f},
                         {8.0f, 0.90f}},
                        A);
        break;
    case 5:
    case 6:
        gV = 0.9f;
        break;
    case 7:
        gV = 0.5f;
        break;
    default:
        break;
    }
    // The deductions multiply: Bauart 5 with Abzug 7 gives 0.9 × 0.95 × 0.95 × 0.97 ≈ 0.788.
    if (Abzug & 1) {
        gV *= 0.95f;
    }
    if (Abzug & 2) {
        gV *= 0.95f;
    }
    if (Abzug & 4) {
        gV *= 0.97f;
    }
    return gV;
}

double Eintragsfaktor(const QString &Eintrag)
{
    return myStrToFloat(ZerlegeVerglasungseintrag(Eintrag).Faktor, false, QStringLiteral(","));
}

int GlasZeile(int Zeile)
{
    if (Zeile < 0 || Zeile >= GlasartenAnzahl) {
        return -1;
    }
    // Row 0 is "Vorgabe": its b1 is typed in.
    while (Zeile > 0 && Zeile + 1 < GlasartenAnzahl && !Glasarten[Zeile].contains(u'|')) {
        ++Zeile;
    }
    return Zeile;
}

Sonnenschutzwahl::Sonnenschutzwahl()
    : m_haken(SonnenschutzartenAnzahl, false)
{ }

bool Sonnenschutzwahl::HatHaken(int Zeile) const
{
    return Zeile == 0
           || (Zeile > 0 && Zeile < SonnenschutzartenAnzahl
               && Sonnenschutzarten[Zeile].contains(u'|'));
}

bool Sonnenschutzwahl::Klick(int Zeile)
{
    if (!HatHaken(Zeile)) {
        return false;
    }
    m_haken[Zeile] = !m_haken[Zeile];
    if (Zeile > 1) {
        if (m_haken[Zeile]) {
            m_haken[0] = false;
            m_haken[1] = false;
        }
    } else {
        for (int i = 0; i < m_haken.size(); ++i) {
            if (i != Zeile) {
                m_haken[i] = false;
            }
        }
    }
    // Product and text are rebuilt from every mark from row 1 on; row 0 adds neither a factor nor
    // a number.
    double produkt = 1.0;
    QString text;
    for (int i = 1; i < m_haken.size(); ++i) {
        if (m_haken[i]) {
            produkt *= Eintragsfaktor(Sonnenschutzarten[i]);
            text += myIntToStr(i) + u',';
        }
    }
    // With only row 0 ticked the text is empty and chop does nothing. With nothing ticked, row 1
    // is ticked and the text becomes "1", while the product stays 1.0.
    if (!text.isEmpty() || m_haken[0]) {
        text.chop(1);
    } else {
        text = QStringLiteral("1");
        m_haken[1] = true;
    }
    m_produkt = produkt;
    m_auswahl = text;
    return true;
}

void Sonnenschutzwahl::Leeren()
{
    m_haken.fill(false);
}

int Sonnenschutzwahl::Setzen(const QString &Auswahl)
{
    int zuletzt = -1;
    Leeren();
    m_produkt = 1.0;
    m_auswahl = Auswahl;
    // Wrapping in commas makes each number match whole: ",11," does not contain ",1,".
    QString menge = u',' + Auswahl + u',';
    if (menge == QStringLiteral(",,")) {
        menge = QStringLiteral(",0,");
    }
    for (int i = 0; i < m_haken.size(); ++i) {
        if (menge.contains(u',' + myIntToStr(i) + u',')) {
            // Clearing the mark first makes Klick tick the row instead of unticking it. Later rows
            // override earlier ones by the click rule: "1,3" leaves only row 3 ticked, and
            // Auswahl() becomes "3".
            m_haken[i] = false;
            if (Klick(i)) {
                zuletzt = i;
            }
        }
    }
    return zuletzt;
}

QString FlaechenText(double Breite, double Hoehe)
{
    // The area is computed from the unrounded sizes: 1.234 by 2 shows 1.23 × 2.00 = 2.47 (with the
    // system's separator).
    return QStringLiteral("Maueröffnungsmaß A°(sub M°(-sub \r\n= Breite °(* Höhe = ") + zahl(Breite)
           + QStringLiteral(" °(* ") + zahl(Hoehe) + QStringLiteral(" = ") + zahl(Breite * Hoehe)
           + QStringLiteral(" [m²]");
}

QString GlasanteilText(double gV, double A)
{
    return QStringLiteral("g°(sub v°(-sub  = ") + zahl(gV) + QStringLiteral("\rA°(sub F°(-sub  = ")
           + zahl(A * gV) + QStringLiteral(" [m²]");
}

bool B1AusG(const QString &Eingabe, double &b1)
{
    const double g = myStrToFloat(Eingabe);
    // Written as !(g > 0.0), so a NaN result is refused as well as zero and negatives.
    if (!(g > 0.0)) {
        return false;
    }
    b1 = g / 0.8;
    return true;
}

} // namespace frigano
