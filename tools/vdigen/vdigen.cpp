#include "vdigen.h"

#include "raumantwort.h"
#include "sonne.h"

#include "model/lastenaussen.h"
#include "model/vditabellen.h"

#include "base/datetime.h"
#include "base/codec1252.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace frigano {

namespace {

using vdigen::Tagesgang;

constexpr double kGrad = std::numbers::pi / 180.0;

constexpr int kMonate = 12;
constexpr int kZeilen = 10;
constexpr int kErsteStunde = 4;
constexpr int kLetzteStunde = 20;
constexpr int kStunden = kLetzteStunde - kErsteStunde + 1;
constexpr int kRaumtypen = 4;
// Sub-steps per hour of the hourly mean of the diffuse radiation.
constexpr int kTeilschritte = 60;

const std::array<QString, kRaumtypen> kRaumtypNamen = {QStringLiteral("XL"),
                                                       QStringLiteral("L"),
                                                       QStringLiteral("M"),
                                                       QStringLiteral("S")};

// Daily maxima of the total radiation through the reference double glazing on clear days,
// W/m², January..December, by row 0..9 (normal to the sun, horizontal, NO, O, SO, S, SW,
// W, NW, N): the published figures the model is scaled to.
constexpr std::array<std::array<int, kMonate>, kZeilen> kMaxima = {{
        {650, 706, 762, 780, 778, 747, 743, 739, 716, 705, 622, 586},
        {168, 286, 455, 585, 659, 657, 631, 554, 431, 286, 161, 113},
        {45, 68, 179, 307, 384, 385, 357, 278, 154, 68, 45, 38},
        {279, 373, 477, 551, 563, 533, 528, 508, 433, 376, 259, 202},
        {526, 581, 607, 570, 507, 458, 481, 534, 565, 581, 498, 464},
        {612, 627, 599, 509, 400, 347, 385, 483, 563, 626, 586, 561},
        {526, 581, 607, 570, 507, 458, 481, 534, 565, 581, 498, 464},
        {279, 373, 477, 551, 563, 533, 528, 508, 433, 376, 259, 202},
        {45, 68, 179, 307, 384, 385, 357, 278, 154, 68, 45, 38},
        {46, 59, 74, 86, 93, 97, 94, 87, 76, 58, 45, 38},
}};

// The row that shows the same surface mirrored about the north-south axis.
constexpr std::array<int, kZeilen> kSpiegelzeile = {0, 1, 8, 7, 6, 5, 4, 3, 2, 9};

// July design days of the cooling-load zones 1..4: maximum and mean in tenths of °C.
constexpr std::array<int, 4> kJuliMaxZehntel = {300, 315, 330, 345};
constexpr std::array<int, 4> kJuliMittelZehntel = {233, 241, 250, 261};

// Short-method operating spans (SiBereich 0..3): the table hours (hour ending at h) in
// which the internal gain is on: 8-16, 8-20, 7-12 + 14-17, 6-12 + 14-18 o'clock.
bool inBetrieb(int bereich, int h)
{
    switch (bereich) {
    case 0:
        return h >= 9 && h <= 16;
    case 1:
        return h >= 9 && h <= 20;
    case 2:
        return (h >= 8 && h <= 12) || (h >= 15 && h <= 17);
    default:
        return (h >= 7 && h <= 12) || (h >= 15 && h <= 18);
    }
}

struct Strahlungszeile
{
    std::array<int, kStunden> Gesamt{};
    std::array<int, kStunden> Diffus{};
};
using Strahlungstabelle = std::array<std::array<Strahlungszeile, kZeilen>, kMonate>;

struct Strahlung
{
    Strahlungstabelle Glas{};
    Strahlungstabelle Flaeche{};
};

// Modelled irradiance of one surface and hour before scaling, W/m².
struct Roh
{
    double DirektGlas = 0.0;
    double DiffusGlas = 0.0;
    double DirektFlaeche = 0.0;
    double DiffusFlaeche = 0.0;
};

// Tilt and azimuth (degrees from north) of row 1..9; row 0 follows the sun.
struct Flaeche
{
    bool Sonnennormal = false;
    double Neigung = 0.0;
    double Azimut = 0.0;
};

Flaeche flaecheDerZeile(int zeile)
{
    if (zeile == 0) {
        return {true, 0.0, 0.0};
    }
    if (zeile == 1) {
        return {false, 0.0, 0.0};
    }
    if (zeile == 9) {
        return {false, 90.0, 0.0};
    }
    return {false, 90.0, 45.0 * (zeile - 1)};
}

class StrahlungsModell
{
public:
    StrahlungsModell(const VdiGenParameter &p, int monat)
        : m_p(p)
        , m_tag(vdigen::sonnentag(vdigen::tagDesJahres(monat)))
        , m_linke(p.Linke[static_cast<size_t>(monat - 1)])
    {
        // Table A15 gives July..November the sun path of May..January; the radiation
        // follows the same path so that both tables agree on when the sun is up.
        if (monat >= 7 && monat <= 11) {
            m_tag.Deklination = vdigen::sonnentag(vdigen::tagDesJahres(12 - monat)).Deklination;
        }
    }

    // The surface's irradiance at the full hour h (direct) and as the mean over the hour
    // centred on it (diffuse, so the sky's light shows in the hour next to sunrise).
    Roh roh(const Flaeche &f, int h) const
    {
        Roh r;
        const vdigen::Sonnenstand s = vdigen::sonnenstand(m_tag, m_p.Breite, h);
        if (s.Hoehe > 0.0) {
            const double cosTheta = f.Sonnennormal ? 1.0 : kosinusEinfall(f, s);
            if (cosTheta > 0.0) {
                const double theta = std::acos(std::min(1.0, cosTheta)) / kGrad;
                const vdigen::KlarerHimmel himmel = vdigen::klarerHimmel(m_tag, s.Hoehe, m_linke);
                r.DirektFlaeche = himmel.DirektNormal * cosTheta;
                r.DirektGlas = r.DirektFlaeche * glas(theta);
            }
        }
        for (int i = 0; i < kTeilschritte; ++i) {
            const double t = h - 0.5 + (i + 0.5) / kTeilschritte;
            const vdigen::Sonnenstand st = vdigen::sonnenstand(m_tag, m_p.Breite, t);
            if (st.Hoehe <= 0.0) {
                continue;
            }
            const vdigen::KlarerHimmel himmel = vdigen::klarerHimmel(m_tag, st.Hoehe, m_linke);
            const double neigung = f.Sonnennormal ? 90.0 - st.Hoehe : f.Neigung;
            const double cosNeigung = std::cos(neigung * kGrad);
            const double global = himmel.DirektNormal * std::sin(st.Hoehe * kGrad)
                                  + himmel.DiffusHorizontal;
            const double himmelAnteil = himmel.DiffusHorizontal * (1.0 + cosNeigung) / 2.0;
            const double bodenAnteil = m_p.Bodenreflexion * global * (1.0 - cosNeigung) / 2.0;
            r.DiffusFlaeche += (himmelAnteil + bodenAnteil) / kTeilschritte;
            r.DiffusGlas += (himmelAnteil * glas(vdigen::aequivalenterWinkelHimmel(neigung))
                             + bodenAnteil * glas(vdigen::aequivalenterWinkelBoden(neigung)))
                            / kTeilschritte;
        }
        return r;
    }

private:
    static double kosinusEinfall(const Flaeche &f, const vdigen::Sonnenstand &s)
    {
        const double a = s.Hoehe * kGrad;
        const double b = f.Neigung * kGrad;
        return std::sin(a) * std::cos(b)
               + std::cos(a) * std::sin(b) * std::cos((s.Azimut - f.Azimut) * kGrad);
    }

    double glas(double winkel) const
    {
        return vdigen::glasTransmission(winkel, m_p.Brechzahl, m_p.Extinktion, m_p.Scheibendicke);
    }

    const VdiGenParameter &m_p;
    vdigen::Sonnentag m_tag;
    double m_linke;
};

// Tables B2 and B6. The forenoon is modelled; the afternoon is the forenoon of the
// mirrored surface, so east and west, north-east and north-west, south-east and
// south-west mirror about noon exactly. Each month and row is scaled so that its
// day maximum through glass equals kMaxima; the opaque surface gets the same factor.
bool berechneStrahlung(const VdiGenParameter &p, Strahlung &s, QString &fehler)
{
    for (int monat = 1; monat <= kMonate; ++monat) {
        const StrahlungsModell modell(p, monat);
        std::array<std::array<Roh, kStunden>, kZeilen> roh{};
        for (int zeile = 0; zeile < kZeilen; ++zeile) {
            for (int h = kErsteStunde; h <= 12; ++h) {
                roh[zeile][h - kErsteStunde] = modell.roh(flaecheDerZeile(zeile), h);
            }
        }
        for (int zeile = 0; zeile < kZeilen; ++zeile) {
            const int spiegel = kSpiegelzeile[zeile];
            if (spiegel < zeile) {
                roh[zeile][12 - kErsteStunde] = roh[spiegel][12 - kErsteStunde];
            }
        }
        for (int zeile = 0; zeile < kZeilen; ++zeile) {
            for (int h = 13; h <= kLetzteStunde; ++h) {
                roh[zeile][h - kErsteStunde] = roh[kSpiegelzeile[zeile]][24 - h - kErsteStunde];
            }
        }

        for (int zeile = 0; zeile < kZeilen; ++zeile) {
            const auto &r = roh[zeile];
            size_t spitze = 0;
            for (size_t i = 1; i < r.size(); ++i) {
                if (r[i].DirektGlas + r[i].DiffusGlas
                    > r[spitze].DirektGlas + r[spitze].DiffusGlas) {
                    spitze = i;
                }
            }
            const double spitzenwert = r[spitze].DirektGlas + r[spitze].DiffusGlas;
            const int ziel = kMaxima[zeile][monat - 1];
            if (!(spitzenwert > 0.0)) {
                fehler = QStringLiteral("%1, Zeile %2: keine Sonnenstrahlung zum Kalibrieren")
                                 .arg(Monatsname(monat))
                                 .arg(zeile);
                return false;
            }
            const double faktor = ziel / spitzenwert;
            Strahlungszeile &glas = s.Glas[monat - 1][zeile];
            Strahlungszeile &flaeche = s.Flaeche[monat - 1][zeile];
            for (size_t i = 0; i < r.size(); ++i) {
                glas.Gesamt[i] = roundToInt(faktor * (r[i].DirektGlas + r[i].DiffusGlas));
                glas.Diffus[i] = roundToInt(faktor * r[i].DiffusGlas);
                flaeche.Gesamt[i] = roundToInt(faktor * (r[i].DirektFlaeche + r[i].DiffusFlaeche));
                flaeche.Diffus[i] = roundToInt(faktor * r[i].DiffusFlaeche);
            }
            glas.Gesamt[spitze] = ziel;
        }
    }
    return true;
}

// Rounds x to whole numbers whose sum is Summe (largest remainder: the values with the
// largest fractions go up, ties to the earlier one). Summe must lie within the sum of the
// values rounded down and that plus the count.
std::vector<qint64> rundeAufSumme(const std::vector<double> &x, qint64 summe)
{
    std::vector<qint64> ganz(x.size());
    std::vector<size_t> folge(x.size());
    qint64 unten = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        ganz[i] = truncToInt64(std::floor(x[i]));
        unten += ganz[i];
        folge[i] = i;
    }
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        return x[a] - std::floor(x[a]) > x[b] - std::floor(x[b]);
    });
    const qint64 fehlend = std::clamp<qint64>(summe - unten, 0, static_cast<qint64>(x.size()));
    for (qint64 k = 0; k < fehlend; ++k) {
        ++ganz[folge[static_cast<size_t>(k)]];
    }
    return ganz;
}

QString zahl(int dezimalen, double v)
{
    return myFloatToStr(dezimalen, false, false, v);
}

QString titel(const QString &text)
{
    return u'"' + text + u'"';
}

// The normalised daily profile of the outdoor air temperature at hours 1..24: minimum -1
// at 5 h, maximum 1 at 15 h, a half cosine up over 10 h and down over 14 h, shifted to a
// 24-hour mean of 0 and scaled back to a maximum of 1.
Tagesgang temperaturprofil()
{
    Tagesgang g{};
    for (int h = 1; h <= 24; ++h) {
        const double t = h < 5 ? h + 24.0 : h;
        g[h - 1] = t <= 15.0 ? -std::cos(std::numbers::pi * (t - 5.0) / 10.0)
                             : std::cos(std::numbers::pi * (t - 15.0) / 14.0);
    }
    const double mittel = std::accumulate(g.begin(), g.end(), 0.0) / 24.0;
    const double spitze = *std::max_element(g.begin(), g.end());
    for (double &v : g) {
        v = (v - mittel) / (spitze - mittel);
    }
    return g;
}

QStringList blockB1(const VdiGenParameter &p)
{
    const Tagesgang profil = temperaturprofil();
    QStringList zeilen;
    for (size_t zone = 0; zone < kJuliMaxZehntel.size(); ++zone) {
        zeilen.append(titel(QStringLiteral("Kühllastzone %1").arg(zone + 1)));
        const double juliMittel = kJuliMittelZehntel[zone] / 10.0;
        const double juliAmplitude = (kJuliMaxZehntel[zone] - kJuliMittelZehntel[zone]) / 10.0;
        for (int monat = 1; monat <= kMonate; ++monat) {
            // Annual course: a cosine with its top in July and its bottom in January.
            const double abfall = (1.0 - std::cos(2.0 * std::numbers::pi * (monat - 7) / 12.0))
                                  / 2.0;
            const qint64 mittel = roundToInt(10.0 * (juliMittel - p.JahresgangMittel * abfall));
            const qint64 amplitude = roundToInt(10.0
                                                * (juliAmplitude - p.JahresgangAmplitude * abfall));
            std::vector<double> zehntel(24);
            for (size_t h = 0; h < 24; ++h) {
                zehntel[h] = static_cast<double>(mittel)
                             + static_cast<double>(amplitude) * profil[h];
            }
            const std::vector<qint64> werte = rundeAufSumme(zehntel, 24 * mittel);
            QStringList felder;
            for (qint64 w : werte) {
                felder.append(zahl(1, static_cast<double>(w) / 10.0));
            }
            const qint64 hoechst = *std::max_element(werte.begin(), werte.end());
            const qint64 summe = std::accumulate(werte.begin(), werte.end(), qint64{0});
            felder.append(zahl(1, static_cast<double>(hoechst) / 10.0));
            felder.append(zahl(1, static_cast<double>(summe) / 240.0));
            zeilen.append(felder.join(u';'));
        }
    }
    return zeilen;
}

QStringList blockA15(const VdiGenParameter &p)
{
    static constexpr std::array<int, 7> monate = {12, 1, 2, 3, 4, 5, 6};
    std::array<vdigen::Sonnentag, 7> tage{};
    for (size_t i = 0; i < monate.size(); ++i) {
        tage[i] = vdigen::sonnentag(vdigen::tagDesJahres(monate[i]));
    }
    QStringList zeilen;
    for (int h = kErsteStunde; h <= kLetzteStunde; ++h) {
        QStringList felder;
        for (const vdigen::Sonnentag &tag : tage) {
            const vdigen::Sonnenstand s = vdigen::sonnenstand(tag, p.Breite, h);
            if (s.Hoehe > 0.0) {
                felder.append(myIntToStr(roundToInt(s.Hoehe)));
                felder.append(myIntToStr(roundToInt(s.Azimut) % 360));
            } else {
                felder << QStringLiteral("-1") << QStringLiteral("-1");
            }
        }
        zeilen.append(felder.join(u';'));
    }
    return zeilen;
}

// A line of Tables A18 / A21: hours 1-2, 3-4, 5-6, 7, ..., 20, 21-22, 23-24, a shared
// column holding the mean of its two hours (so the 24-hour mean is kept).
QString stundenspalten(const Tagesgang &w)
{
    QStringList felder;
    for (int h = 1; h <= 24; ++h) {
        const bool doppelt = h == 1 || h == 3 || h == 5 || h == 21 || h == 23;
        if (doppelt) {
            felder.append(zahl(1, (w[h - 1] + w[h]) / 2.0));
            ++h;
        } else {
            felder.append(zahl(1, w[h - 1]));
        }
    }
    return felder.join(u';');
}

// Periodic heat conduction reduced to a decrement factor and a time lag: the mean passes
// unchanged, the swing around it is damped and delayed.
Tagesgang leitung(const Tagesgang &anregung, double daempfung, int verzoegerung)
{
    const double mittel = std::accumulate(anregung.begin(), anregung.end(), 0.0) / 24.0;
    Tagesgang w{};
    for (int h = 0; h < 24; ++h) {
        const int frueher = ((h - verzoegerung) % 24 + 24) % 24;
        w[h] = mittel + daempfung * (anregung[frueher] - mittel);
    }
    return w;
}

// Hourly radiation of July from Table B6 (0 outside its hours), W/m².
Tagesgang juliStrahlung(const Strahlung &s, int zeile, bool nurDiffus)
{
    Tagesgang w{};
    const Strahlungszeile &z = s.Flaeche[6][zeile];
    for (int h = kErsteStunde; h <= kLetzteStunde; ++h) {
        w[h - 1] = nurDiffus ? z.Diffus[h - kErsteStunde] : z.Gesamt[h - kErsteStunde];
    }
    return w;
}

// Tables A18 (Dach false) and A21 (Dach true): groups 1..6 the construction classes,
// groups 7..12 the colour correction of the same class.
QStringList blockAequivalent(const VdiGenParameter &p, const Strahlung &s, bool dach)
{
    struct Zeile
    {
        int strahlungszeile;
        bool nurDiffus;
    };
    // Walls: row 0 in all-day shade, rows 1..8 NO, O, SO, S, SW, W, N, NW. Roofs: sunlit,
    // then in all-day shade. Shade keeps the diffuse radiation.
    const std::vector<Zeile> zeilen = dach ? std::vector<Zeile>{{1, false}, {1, true}}
                                           : std::vector<Zeile>{{9, true},
                                                                {2, false},
                                                                {3, false},
                                                                {4, false},
                                                                {5, false},
                                                                {6, false},
                                                                {7, false},
                                                                {9, false},
                                                                {8, false}};
    const double absorption = dach ? p.AbsorptionDach : p.AbsorptionWand;
    const double emission = dach ? p.EmissionDach : p.EmissionWand;
    const Tagesgang profil = temperaturprofil();
    Tagesgang luft{};
    for (size_t h = 0; h < 24; ++h) {
        luft[h] = p.Bezugsmittel + p.Bezugsamplitude * profil[h];
    }
    // The long-wave loss to the sky of the computer method's combined outdoor temperature,
    // around the day's mean and weighted by the surface's view of the sky.
    const double mittel = std::accumulate(luft.begin(), luft.end(), 0.0) / 24.0;
    Tagesgang langwellig{};
    for (size_t h = 0; h < 24; ++h) {
        langwellig[h] = LangwelligerVerlust(dach, emission, luft[h], mittel, p.AlphaAussen);
    }

    std::vector<Tagesgang> solluft;
    std::vector<Tagesgang> farbe;
    for (const Zeile &z : zeilen) {
        const Tagesgang strahlung = juliStrahlung(s, z.strahlungszeile, z.nurDiffus);
        Tagesgang e{};
        Tagesgang c{};
        for (size_t h = 0; h < 24; ++h) {
            e[h] = luft[h] + absorption * strahlung[h] / p.AlphaAussen - langwellig[h]
                   - p.Raumtemperatur;
            c[h] = p.Farbaenderung * strahlung[h] / p.AlphaAussen;
        }
        solluft.push_back(e);
        farbe.push_back(c);
    }

    QStringList text;
    for (int gruppe = 1; gruppe <= 12; ++gruppe) {
        const size_t klasse = static_cast<size_t>((gruppe - 1) % 6);
        const std::vector<Tagesgang> &anregung = gruppe <= 6 ? solluft : farbe;
        for (const Tagesgang &a : anregung) {
            text.append(stundenspalten(
                    leitung(a, p.Daempfung[klasse], static_cast<int>(p.Verzoegerung[klasse]))));
        }
    }
    return text;
}

QStringList blockA05(const VdiGenParameter &p)
{
    static constexpr std::array<double, 3> konvektiv = {0.0, 0.3, 0.5};
    QStringList zeilen;
    for (int typ = 0; typ < kRaumtypen; ++typ) {
        for (int bereich = 0; bereich < 4; ++bereich) {
            Tagesgang an{};
            for (int h = 1; h <= 24; ++h) {
                an[h - 1] = inBetrieb(bereich, h) ? 1.0 : 0.0;
            }
            const qint64 stunden = roundToInt64(std::accumulate(an.begin(), an.end(), 0.0));
            for (double k : konvektiv) {
                const Tagesgang w = vdigen::raumantwortGemischt(typ, an, k, p.SofortAnteil);
                std::vector<double> hundertstel(24);
                for (size_t h = 0; h < 24; ++h) {
                    hundertstel[h] = 100.0 * w[h];
                }
                QStringList felder;
                for (qint64 v : rundeAufSumme(hundertstel, 100 * stunden)) {
                    felder.append(zahl(2, static_cast<double>(v) / 100.0));
                }
                zeilen.append(felder.join(u';'));
            }
        }
    }
    return zeilen;
}

QString faktorZeile(int typ, const Tagesgang &gewinn, const VdiGenParameter &p)
{
    const double spitze = *std::max_element(gewinn.begin(), gewinn.end());
    const Tagesgang w = vdigen::raumantwortGemischt(typ, gewinn, p.KonvektivFenster, p.SofortAnteil);
    QStringList felder;
    for (double v : w) {
        felder.append(zahl(2, spitze > 0.0 ? std::min(1.0, v / spitze) : 0.0));
    }
    return felder.join(u';');
}

QStringList blockB8(const VdiGenParameter &p, const Strahlung &s)
{
    QStringList zeilen;
    for (int monat = 5; monat <= 9; ++monat) {
        for (int typ = 0; typ < kRaumtypen; ++typ) {
            zeilen.append(titel(
                    QStringLiteral("%1, Raumtyp %2").arg(Monatsname(monat), kRaumtypNamen[typ])));
            for (int zeile = 0; zeile < kZeilen; ++zeile) {
                const Strahlungszeile &z = s.Glas[monat - 1][zeile];
                Tagesgang ohne{};
                Tagesgang mit{};
                for (int h = kErsteStunde; h <= kLetzteStunde; ++h) {
                    ohne[h - 1] = z.Gesamt[h - kErsteStunde];
                    mit[h - 1] = z.Diffus[h - kErsteStunde];
                }
                zeilen.append(faktorZeile(typ, ohne, p));
                zeilen.append(faktorZeile(typ, mit, p));
            }
        }
    }
    return zeilen;
}

QStringList blockStrahlung(const Strahlungstabelle &t, const QString &was)
{
    QStringList zeilen;
    for (int monat = 1; monat <= kMonate; ++monat) {
        zeilen.append(titel(Monatsname(monat) + QStringLiteral(", ") + was));
        for (const Strahlungszeile &z : t[monat - 1]) {
            QStringList gesamt;
            QStringList diffus;
            for (int i = 0; i < kStunden; ++i) {
                gesamt.append(myIntToStr(z.Gesamt[i]));
                diffus.append(myIntToStr(z.Diffus[i]));
            }
            zeilen << gesamt.join(u';') << diffus.join(u';');
        }
    }
    return zeilen;
}

VdiGenBlock block(const QString &name, const QStringList &zeilen)
{
    QString text;
    for (const QString &z : zeilen) {
        text += z;
        text += QStringLiteral("\r\n");
    }
    return {name, name + QStringLiteral(".txt"), toAnsi(text)};
}

} // namespace

QList<VdiGenBlock> erzeugeVdiBloecke(const VdiGenParameter &p, QString &Fehler)
{
    Fehler = pruefeVdiGenParameter(p);
    if (!Fehler.isEmpty()) {
        return {};
    }
    Strahlung s;
    if (!berechneStrahlung(p, s, Fehler)) {
        return {};
    }
    return {
            block(QStringLiteral("A05"), blockA05(p)),
            block(QStringLiteral("B1_Aussenlufttemp"), blockB1(p)),
            block(QStringLiteral("A15"), blockA15(p)),
            block(QStringLiteral("A18"), blockAequivalent(p, s, false)),
            block(QStringLiteral("A21"), blockAequivalent(p, s, true)),
            block(QStringLiteral("B2"),
                  blockStrahlung(s.Glas, QStringLiteral("Strahlung durch Doppelverglasung W/m²"))),
            block(QStringLiteral("B6"),
                  blockStrahlung(s.Flaeche, QStringLiteral("Strahlung auf Außenflächen W/m²"))),
            block(QStringLiteral("B8"), blockB8(p, s)),
    };
}

} // namespace frigano
