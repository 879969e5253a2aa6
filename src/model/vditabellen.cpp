#include "vditabellen.h"

#include "projekt.h"
#include "raum.h"

#include "base/binarydata.h"
#include "base/kurve.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/rangeerror.h"
#include "base/uiservices.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace frigano {

namespace {

// Index ranges of the tables.
constexpr int kA05Zeilen = 48;
constexpr int kStunden = 24;
constexpr int kZonen = 4;
constexpr int kMonate = 12;
constexpr int kB1Werte = 26;
constexpr int kGruppen = 12;
constexpr int kA18Zeilen = 9;
constexpr int kA21Zeilen = 2;
constexpr int kStrahlungZeilen = 10;
constexpr int kStrahlungErsteStunde = 4;
constexpr int kStrahlungLetzteStunde = 20;
constexpr int kStrahlungStunden = kStrahlungLetzteStunde - kStrahlungErsteStunde + 1;
constexpr int kB8ErsterMonat = 5;
constexpr int kB8LetzterMonat = 9;
constexpr int kB8Monate = kB8LetzterMonat - kB8ErsterMonat + 1;
constexpr int kRaumtypen = 4;

// A15 gives the hours 4..20 in 17 lines of 7 (altitude, azimuth) pairs.
constexpr int kA15ErsteStunde = 4;
constexpr int kA15Zeilen = 17;
constexpr int kA15Paare = 7;

const QString kTag = QStringLiteral("VDI 2078");

[[noreturn]] void ausserhalb(const char *tabelle, const char *index, int wert, int von, int bis)
{
    throw RangeError(QStringLiteral("%1: %2 %3 nicht in %4..%5")
                             .arg(QLatin1String(tabelle), QLatin1String(index))
                             .arg(wert)
                             .arg(von)
                             .arg(bis));
}

// Offset of Wert in Von..Bis; throws RangeError naming the table and index outside it.
// Every lookup passes here, so the check stays inline and the message is built apart.
inline int stelle(const char *tabelle, const char *index, int wert, int von, int bis)
{
    if (wert < von || wert > bis) [[unlikely]] {
        ausserhalb(tabelle, index, wert, von, bis);
    }
    return wert - von;
}

size_t a05Index(int zeile, int stunde)
{
    const int z = stelle("TabelleA05", "Zeile", zeile, 0, kA05Zeilen - 1);
    const int s = stelle("TabelleA05", "Stunde", stunde, 1, kStunden);
    return static_cast<size_t>(z * kStunden + s);
}

size_t b1Index(int zone, int monat, int index)
{
    const int z = stelle("TabelleB1", "Zone", zone, 1, kZonen);
    const int m = stelle("TabelleB1", "Monat", monat, 1, kMonate);
    const int i = stelle("TabelleB1", "Index", index, 1, kB1Werte);
    return static_cast<size_t>((z * kMonate + m) * kB1Werte + i);
}

size_t a15Index(int monat, int stunde)
{
    const int m = stelle("TabelleA15", "Monat", monat, 1, kMonate);
    const int s = stelle("TabelleA15", "Stunde", stunde, 1, kStunden);
    return static_cast<size_t>(m * kStunden + s);
}

size_t gruppenIndex(const char *tabelle, int zeilen, int gruppe, int zeile, int stunde)
{
    const int g = stelle(tabelle, "Gruppe", gruppe, 1, kGruppen);
    const int z = stelle(tabelle, "Zeile", zeile, 0, zeilen - 1);
    const int s = stelle(tabelle, "Stunde", stunde, 1, kStunden);
    return static_cast<size_t>((g * zeilen + z) * kStunden + s);
}

size_t strahlungIndex(const char *tabelle, int monat, int zeile, int stunde)
{
    const int m = stelle(tabelle, "Monat", monat, 1, kMonate);
    const int z = stelle(tabelle, "Zeile", zeile, 0, kStrahlungZeilen - 1);
    const int s = stelle(tabelle, "Stunde", stunde, kStrahlungErsteStunde, kStrahlungLetzteStunde);
    return static_cast<size_t>((m * kStrahlungZeilen + z) * kStrahlungStunden + s);
}

size_t b8Index(int monat, int raumtyp, int zeile, int stunde)
{
    const int m = stelle("TabelleB8", "Monat", monat, kB8ErsterMonat, kB8LetzterMonat);
    const int r = stelle("TabelleB8", "Raumtyp", raumtyp, 0, kRaumtypen - 1);
    const int z = stelle("TabelleB8", "Zeile", zeile, 0, kStrahlungZeilen - 1);
    const int s = stelle("TabelleB8", "Stunde", stunde, 1, kStunden);
    return static_cast<size_t>(((m * kRaumtypen + r) * kStrahlungZeilen + z) * kStunden + s);
}

// Blanks and control characters (codes 0..32) off both ends, as myTrim.
QStringView ohneRand(QStringView s)
{
    qsizetype anfang = 0;
    qsizetype ende = s.size();
    while (anfang < ende && s[anfang].unicode() <= 32) {
        ++anfang;
    }
    while (ende > anfang && s[ende - 1].unicode() <= 32) {
        --ende;
    }
    return s.sliced(anfang, ende - anfang);
}

bool istZiffer(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kZehnerpotenzen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A floating table number's text rebuilt as "[-]digits[.digits][e[sign]digits]" and read by
// from_chars, as myStrToFloat reads it (0 outside the double range); feld is known to be one.
double gleitzahlText(QStringView feld)
{
    std::string ascii;
    for (const QChar c : feld) {
        const char16_t u = c.unicode();
        if (u == u',') {
            ascii.push_back('.');
        } else if (u != u'+' || !ascii.empty()) {
            ascii.push_back(u == u'E' ? 'e' : char(u));
        }
    }
    double wert = 0.0;
    const std::from_chars_result ergebnis = std::from_chars(ascii.data(),
                                                            ascii.data() + ascii.size(),
                                                            wert);
    return ergebnis.ec == std::errc() ? wert : 0.0;
}

// A floating table number: [+-] (digits [, or . [digits]] | , or . digits), then optionally
// e or E, [+-], digits; nothing else. Its value as myStrToFloat reads it (0 outside the
// double range); std::nullopt for any other text.
std::optional<double> gleitzahlFeld(QStringView feld)
{
    const QChar *z = feld.data();
    const qsizetype n = feld.size();
    qsizetype i = 0;
    bool negativ = false;
    if (i < n && (z[i] == u'+' || z[i] == u'-')) {
        negativ = z[i] == u'-';
        ++i;
    }
    // The digits as one whole number (exact up to 15 digits; beyond, unsigned arithmetic
    // wraps and the value is not used), their count and the count after the comma.
    quint64 mantisse = 0;
    qsizetype ziffern = 0;
    qsizetype nachkomma = 0;
    for (unsigned d; i < n && (d = unsigned(z[i].unicode()) - u'0') <= 9; ++i, ++ziffern) {
        mantisse = mantisse * 10 + d;
    }
    if (i < n && (z[i] == u',' || z[i] == u'.')) {
        for (unsigned d; ++i < n && (d = unsigned(z[i].unicode()) - u'0') <= 9;) {
            mantisse = mantisse * 10 + d;
            ++nachkomma;
        }
        ziffern += nachkomma;
    }
    if (ziffern == 0) {
        return std::nullopt;
    }
    qint64 exponent = 0;
    if (i < n && (z[i] == u'e' || z[i] == u'E')) {
        ++i;
        bool exponentNegativ = false;
        if (i < n && (z[i] == u'+' || z[i] == u'-')) {
            exponentNegativ = z[i] == u'-';
            ++i;
        }
        const qsizetype exponentStart = i;
        for (; i < n && istZiffer(z[i]); ++i) {
            exponent = std::min<qint64>(exponent * 10 + (z[i].unicode() - u'0'), 100000);
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
        exponent = exponentNegativ ? -exponent : exponent;
    }
    if (i != n) {
        return std::nullopt;
    }
    // A whole number of at most 15 digits (below 2^53) times an exact power of ten, one
    // rounding: the correctly rounded value, as from_chars gives it.
    const qint64 skala = exponent - nachkomma;
    if (ziffern <= 15 && skala >= -22 && skala <= 22) {
        const double m = double(mantisse);
        const double wert = skala < 0 ? m / kZehnerpotenzen[size_t(-skala)]
                                      : m * kZehnerpotenzen[size_t(skala)];
        return negativ ? -wert : wert;
    }
    return gleitzahlText(feld);
}

// A whole table number: [+-] digits, then optionally "," and digits, which are dropped;
// nothing else. std::nullopt for any other text and outside the int range.
std::optional<int> ganzzahlFeld(QStringView feld)
{
    constexpr qint64 kGrenze = qint64(std::numeric_limits<int>::max()) + 1;
    const qsizetype n = feld.size();
    qsizetype i = 0;
    bool negativ = false;
    if (i < n && (feld[i] == u'+' || feld[i] == u'-')) {
        negativ = feld[i] == u'-';
        ++i;
    }
    const qsizetype ziffernStart = i;
    qint64 betrag = 0;
    for (; i < n && istZiffer(feld[i]); ++i) {
        betrag = betrag * 10 + (feld[i].unicode() - u'0');
        if (betrag > kGrenze) {
            return std::nullopt;
        }
    }
    if (i == ziffernStart) {
        return std::nullopt;
    }
    if (i < n && feld[i] == u',') {
        for (++i; i < n && istZiffer(feld[i]); ++i) {
        }
    }
    if (i != n || (!negativ && betrag == kGrenze)) {
        return std::nullopt;
    }
    return static_cast<int>(negativ ? -betrag : betrag);
}

// One line of a block without blanks at its ends, cut into ";" fields from the left.
class Feldzeile
{
public:
    Feldzeile() = default;
    Feldzeile(const Feldzeile &) = delete;
    Feldzeile &operator=(const Feldzeile &) = delete;

    void setzen(const QString &text)
    {
        m_text = text;
        m_rest = ohneRand(m_text);
    }
    void leeren()
    {
        m_text.clear();
        m_rest = QStringView();
    }

    // No field left.
    bool isEmpty() const { return m_rest.isEmpty(); }
    // What is left of the line.
    QStringView rest() const { return m_rest; }

    // The text before the next ";" (all that is left when there is none) without blanks at
    // its ends; the line loses it and the ";".
    QStringView feld()
    {
        // Fields are short: a plain scan beats a library search.
        const QChar *z = m_rest.data();
        const qsizetype n = m_rest.size();
        qsizetype trenner = 0;
        while (trenner < n && z[trenner] != u';') {
            ++trenner;
        }
        const QStringView feld = m_rest.first(trenner);
        m_rest = trenner < n ? m_rest.sliced(trenner + 1) : QStringView();
        return ohneRand(feld);
    }

private:
    QString m_text;
    QStringView m_rest;
};

// The lines of one block, taken in order, with the block's reports: a missing line and a
// field that is no number are logged once per block; a field or line without a place in
// its table is logged and shown once in the information box. Trailing empty lines do not
// count as lines.
class BlockText
{
public:
    BlockText(const QString &name, QStringList lines)
        : m_name(name)
        , m_lines(std::move(lines))
    {
        while (!m_lines.isEmpty() && ohneRand(m_lines.constLast()).isEmpty()) {
            m_lines.removeLast();
        }
    }

    bool hatZeile() const { return m_next < m_lines.size(); }

    // The next line; false, logged, when the block has ended.
    bool zeile(Feldzeile &line)
    {
        if (!hatZeile()) {
            if (!m_kurzGemeldet) {
                m_kurzGemeldet = true;
                LogW(kTag,
                     QStringLiteral("Tabelle %1: Zeile %2 fehlt").arg(m_name).arg(m_next + 1),
                     0);
            }
            line.leeren();
            return false;
        }
        line.setzen(m_lines.at(m_next));
        ++m_next;
        return true;
    }

    // The next field of line, decimal comma; empty reads 0.0. A field that is no table
    // number is logged and read as far as myStrToFloat goes.
    double gleitzahl(Feldzeile &line)
    {
        const QStringView feld = line.feld();
        if (feld.isEmpty()) {
            return 0.0;
        }
        if (const std::optional<double> wert = gleitzahlFeld(feld)) {
            return *wert;
        }
        keineZahl(feld);
        return myStrToFloat(feld.toString(), false, QStringLiteral(","));
    }

    // The next field of line as a whole number; empty reads -1. A field that is no table
    // number is logged and read as myStrToInt64Ex reads it, -1 outside the int range.
    int ganzzahl(Feldzeile &line)
    {
        const QStringView feld = line.feld();
        if (feld.isEmpty()) {
            return -1;
        }
        if (const std::optional<int> wert = ganzzahlFeld(feld)) {
            return *wert;
        }
        keineZahl(feld);
        const qint64 wert = myStrToInt64Ex(feld.toString(), true);
        if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
            return -1;
        }
        return static_cast<int>(wert);
    }

    // The last line taken has more fields than its table row.
    void zuVieleWerte()
    {
        ueberlauf(QStringLiteral("Tabelle %1: Zeile %2 hat mehr Werte als die Tabelle"));
    }

    // Reports lines left over after the table is full.
    void ende()
    {
        if (hatZeile()) {
            ++m_next;
            ueberlauf(QStringLiteral("Tabelle %1: ab Zeile %2 mehr Zeilen als die Tabelle"));
            m_next = m_lines.size();
        }
    }

    QString name() const { return m_name; }
    int zeilenNummer() const { return static_cast<int>(m_next); }

private:
    void keineZahl(QStringView feld)
    {
        if (!m_zahlGemeldet) {
            m_zahlGemeldet = true;
            LogW(kTag,
                 QStringLiteral("Tabelle %1: Zeile %2: \"%3\" ist keine Zahl")
                         .arg(m_name)
                         .arg(m_next)
                         .arg(feld),
                 0);
        }
    }

    void ueberlauf(const QString &text)
    {
        const QString meldung = text.arg(m_name).arg(m_next);
        LogW(kTag, meldung, 0);
        if (!m_ueberlaufGemeldet) {
            m_ueberlaufGemeldet = true;
            ShowInfo(QStringLiteral("VDI 2078 ") + meldung);
        }
    }

    QString m_name;
    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_kurzGemeldet = false;
    bool m_zahlGemeldet = false;
    bool m_ueberlaufGemeldet = false;
};

void ladeA05(VdiTabellen &t, BlockText &b)
{
    Feldzeile line;
    for (int zeile = 0; zeile < kA05Zeilen && b.zeile(line); ++zeile) {
        for (int stunde = 1; !line.isEmpty(); ++stunde) {
            if (stunde > kStunden) {
                b.zuVieleWerte();
                break;
            }
            t.TabelleA05(zeile, stunde) = b.gleitzahl(line);
        }
    }
}

void ladeB1(VdiTabellen &t, BlockText &b)
{
    Feldzeile line;
    for (int zone = 1; zone <= kZonen; ++zone) {
        if (!b.zeile(line)) {
            return;
        }
        for (int monat = 1; monat <= kMonate; ++monat) {
            if (!b.zeile(line)) {
                return;
            }
            for (int index = 1; !line.isEmpty(); ++index) {
                if (index > kB1Werte) {
                    b.zuVieleWerte();
                    break;
                }
                t.TabelleB1(zone, monat, index) = b.gleitzahl(line);
            }
        }
    }
}

void ladeA15(VdiTabellen &t, BlockText &b)
{
    Feldzeile line;
    for (int k = 0; k < kA15Zeilen && b.zeile(line); ++k) {
        const int stunde = kA15ErsteStunde + k;
        for (int paar = 0; !line.isEmpty(); ++paar) {
            if (paar >= kA15Paare) {
                b.zuVieleWerte();
                break;
            }
            const int monat = paar == 0 ? 12 : paar;
            t.TabelleA15Hoehe(monat, stunde) = b.ganzzahl(line);
            t.TabelleA15Azimut(monat, stunde) = b.ganzzahl(line);
        }
    }
    // The sun path of July..November mirrors that of May..January.
    for (int stunde = kA15ErsteStunde; stunde < kA15ErsteStunde + kA15Zeilen; ++stunde) {
        for (int monat = 1; monat <= 5; ++monat) {
            t.TabelleA15Hoehe(12 - monat, stunde) = t.TabelleA15Hoehe(monat, stunde);
            t.TabelleA15Azimut(12 - monat, stunde) = t.TabelleA15Azimut(monat, stunde);
        }
    }
}

// The hour after stunde in the 19-value layout of Tables A18 and A21: the hours 1-2, 3-4,
// 5-6, 21-22 and 23-24 share one value, which fills both hours.
bool doppelstunde(int stunde)
{
    return stunde == 1 || stunde == 3 || stunde == 5 || stunde == 21 || stunde == 23;
}

void ladeA18(VdiTabellen &t, BlockText &b)
{
    Feldzeile line;
    for (int gruppe = 1; gruppe <= kGruppen; ++gruppe) {
        for (int zeile = 0; zeile < kA18Zeilen; ++zeile) {
            if (!b.zeile(line)) {
                return;
            }
            for (int stunde = 1; !line.isEmpty(); ++stunde) {
                if (stunde > kStunden) {
                    b.zuVieleWerte();
                    break;
                }
                const double wert = b.gleitzahl(line);
                t.TabelleA18(gruppe, zeile, stunde) = wert;
                if (doppelstunde(stunde)) {
                    ++stunde;
                    t.TabelleA18(gruppe, zeile, stunde) = wert;
                }
            }
        }
    }
}

void ladeA21(VdiTabellen &t, BlockText &b)
{
    Feldzeile line0;
    Feldzeile line1;
    for (int gruppe = 1; gruppe <= kGruppen; ++gruppe) {
        if (!b.zeile(line0) || !b.zeile(line1)) {
            return;
        }
        for (int stunde = 1; !line0.isEmpty() || !line1.isEmpty(); ++stunde) {
            if (stunde > kStunden) {
                b.zuVieleWerte();
                break;
            }
            const double wert0 = b.gleitzahl(line0);
            const double wert1 = b.gleitzahl(line1);
            t.TabelleA21(gruppe, 0, stunde) = wert0;
            t.TabelleA21(gruppe, 1, stunde) = wert1;
            if (doppelstunde(stunde)) {
                ++stunde;
                t.TabelleA21(gruppe, 0, stunde) = wert0;
                t.TabelleA21(gruppe, 1, stunde) = wert1;
            }
        }
    }
}

// Tables B2 and B6: the same layout. tabelle selects the table to fill.
void ladeStrahlung(VdiTabellen &t,
                   BlockText &b,
                   Strahlungswerte &(VdiTabellen::*tabelle)(int, int, int))
{
    Feldzeile gesamt;
    Feldzeile diffus;
    for (int monat = 1; monat <= kMonate; ++monat) {
        if (!b.zeile(gesamt)) {
            return;
        }
        for (int zeile = 0; zeile < kStrahlungZeilen; ++zeile) {
            if (!b.zeile(gesamt) || !b.zeile(diffus)) {
                return;
            }
            for (int stunde = kStrahlungErsteStunde; stunde <= kStrahlungLetzteStunde; ++stunde) {
                Strahlungswerte &wert = (t.*tabelle)(monat, zeile, stunde);
                wert.Gesamt = b.ganzzahl(gesamt);
                wert.Diffus = b.ganzzahl(diffus);
            }
            if (!gesamt.isEmpty() || !diffus.isEmpty()) {
                b.zuVieleWerte();
            }
        }
    }
}

void ladeB8(VdiTabellen &t, BlockText &b)
{
    Feldzeile titel;
    Feldzeile ohne;
    Feldzeile mit;
    for (int monat = kB8ErsterMonat; b.hatZeile(); ++monat) {
        if (monat > kB8LetzterMonat) {
            return; // the caller's end check reports the rest
        }
        for (int raumtyp = 0; raumtyp < kRaumtypen; ++raumtyp) {
            if (!b.zeile(titel)) {
                return;
            }
            if (!titel.rest().startsWith(u'"')) {
                LogW(kTag,
                     QStringLiteral("Tabelle %1: Zeile %2 ist keine Titelzeile")
                             .arg(b.name())
                             .arg(b.zeilenNummer()),
                     0);
                ShowInfo(QStringLiteral("Fehler"));
            }
            for (int zeile = 0; zeile < kStrahlungZeilen; ++zeile) {
                if (!b.zeile(ohne) || !b.zeile(mit)) {
                    return;
                }
                for (int stunde = 1; !ohne.isEmpty() || !mit.isEmpty(); ++stunde) {
                    if (stunde > kStunden) {
                        b.zuVieleWerte();
                        break;
                    }
                    KuehllastfaktorSaWerte &wert = t.TabelleB8(monat, raumtyp, zeile, stunde);
                    wert.ohne = b.gleitzahl(ohne);
                    wert.mit = b.gleitzahl(mit);
                }
            }
        }
    }
}

void ladeB2(VdiTabellen &t, BlockText &b)
{
    ladeStrahlung(t, b, &VdiTabellen::TabelleB2);
}

void ladeB6(VdiTabellen &t, BlockText &b)
{
    ladeStrahlung(t, b, &VdiTabellen::TabelleB6);
}

// The loader of each block, in the order of VdiBlockNamen().
using BlockLader = void (*)(VdiTabellen &, BlockText &);
constexpr std::array<BlockLader, 8> kLader
        = {ladeA05, ladeB1, ladeA15, ladeA18, ladeA21, ladeB2, ladeB6, ladeB8};

void ladeBlock(const VdiBlockLeser &leser, const QString &name, VdiTabellen &t, BlockLader laden)
{
    std::optional<QStringList> lines = leser(name);
    if (!lines) {
        LogW(kTag, QStringLiteral("Tabelle %1 fehlt").arg(name), 0);
        return;
    }
    BlockText block(name, std::move(*lines));
    laden(t, block);
    block.ende();
}

VdiTabellen &programmTabellen()
{
    static VdiTabellen tabellen;
    return tabellen;
}

} // namespace

VdiTabellen::VdiTabellen()
    : m_a05(kA05Zeilen * kStunden)
    , m_b1(kZonen * kMonate * kB1Werte)
    , m_a15Hoehe(kMonate * kStunden)
    , m_a15Azimut(kMonate * kStunden)
    , m_a18(kGruppen * kA18Zeilen * kStunden)
    , m_a21(kGruppen * kA21Zeilen * kStunden)
    , m_b2(kMonate * kStrahlungZeilen * kStrahlungStunden)
    , m_b6(kMonate * kStrahlungZeilen * kStrahlungStunden)
    , m_b8(kB8Monate * kRaumtypen * kStrahlungZeilen * kStunden)
{ }

double VdiTabellen::TabelleA05(int Zeile, int Stunde) const
{
    bereit(0);
    return m_a05[a05Index(Zeile, Stunde)];
}

double &VdiTabellen::TabelleA05(int Zeile, int Stunde)
{
    bereit(0);
    return m_a05[a05Index(Zeile, Stunde)];
}

double VdiTabellen::TabelleB1(int Zone, int Monat, int Index) const
{
    bereit(1);
    return m_b1[b1Index(Zone, Monat, Index)];
}

double &VdiTabellen::TabelleB1(int Zone, int Monat, int Index)
{
    bereit(1);
    return m_b1[b1Index(Zone, Monat, Index)];
}

int VdiTabellen::TabelleA15Hoehe(int Monat, int Stunde) const
{
    bereit(2);
    return m_a15Hoehe[a15Index(Monat, Stunde)];
}

int &VdiTabellen::TabelleA15Hoehe(int Monat, int Stunde)
{
    bereit(2);
    return m_a15Hoehe[a15Index(Monat, Stunde)];
}

int VdiTabellen::TabelleA15Azimut(int Monat, int Stunde) const
{
    bereit(2);
    return m_a15Azimut[a15Index(Monat, Stunde)];
}

int &VdiTabellen::TabelleA15Azimut(int Monat, int Stunde)
{
    bereit(2);
    return m_a15Azimut[a15Index(Monat, Stunde)];
}

double VdiTabellen::TabelleA18(int Gruppe, int Zeile, int Stunde) const
{
    bereit(3);
    return m_a18[gruppenIndex("TabelleA18", kA18Zeilen, Gruppe, Zeile, Stunde)];
}

double &VdiTabellen::TabelleA18(int Gruppe, int Zeile, int Stunde)
{
    bereit(3);
    return m_a18[gruppenIndex("TabelleA18", kA18Zeilen, Gruppe, Zeile, Stunde)];
}

double VdiTabellen::TabelleA21(int Gruppe, int Zeile, int Stunde) const
{
    bereit(4);
    return m_a21[gruppenIndex("TabelleA21", kA21Zeilen, Gruppe, Zeile, Stunde)];
}

double &VdiTabellen::TabelleA21(int Gruppe, int Zeile, int Stunde)
{
    bereit(4);
    return m_a21[gruppenIndex("TabelleA21", kA21Zeilen, Gruppe, Zeile, Stunde)];
}

const double *VdiTabellen::ZeileA18(int Gruppe, int Zeile) const
{
    bereit(3);
    return &m_a18[gruppenIndex("TabelleA18", kA18Zeilen, Gruppe, Zeile, 1)];
}

const double *VdiTabellen::ZeileA21(int Gruppe, int Zeile) const
{
    bereit(4);
    return &m_a21[gruppenIndex("TabelleA21", kA21Zeilen, Gruppe, Zeile, 1)];
}

Strahlungswerte VdiTabellen::TabelleB2(int Monat, int Zeile, int Stunde) const
{
    bereit(5);
    return m_b2[strahlungIndex("TabelleB2", Monat, Zeile, Stunde)];
}

Strahlungswerte &VdiTabellen::TabelleB2(int Monat, int Zeile, int Stunde)
{
    bereit(5);
    return m_b2[strahlungIndex("TabelleB2", Monat, Zeile, Stunde)];
}

Strahlungswerte VdiTabellen::TabelleB6(int Monat, int Zeile, int Stunde) const
{
    bereit(6);
    return m_b6[strahlungIndex("TabelleB6", Monat, Zeile, Stunde)];
}

Strahlungswerte &VdiTabellen::TabelleB6(int Monat, int Zeile, int Stunde)
{
    bereit(6);
    return m_b6[strahlungIndex("TabelleB6", Monat, Zeile, Stunde)];
}

KuehllastfaktorSaWerte VdiTabellen::TabelleB8(int Monat, int Raumtyp, int Zeile, int Stunde) const
{
    bereit(7);
    return m_b8[b8Index(Monat, Raumtyp, Zeile, Stunde)];
}

KuehllastfaktorSaWerte &VdiTabellen::TabelleB8(int Monat, int Raumtyp, int Zeile, int Stunde)
{
    bereit(7);
    return m_b8[b8Index(Monat, Raumtyp, Zeile, Stunde)];
}

const KuehllastfaktorSaWerte *VdiTabellen::ZeileB8(int Monat, int Raumtyp, int Zeile) const
{
    bereit(7);
    return &m_b8[b8Index(Monat, Raumtyp, Zeile, 1)];
}

std::optional<QStringList> VdiBlockAusProgramm(const QString &Name)
{
    TBinaryData block;
    if (!block.Load(Name)) {
        return std::nullopt;
    }
    return block.Lines();
}

const QStringList &VdiBlockNamen()
{
    static const QStringList namen = {QStringLiteral("A05"),
                                      QStringLiteral("B1_Aussenlufttemp"),
                                      QStringLiteral("A15"),
                                      QStringLiteral("A18"),
                                      QStringLiteral("A21"),
                                      QStringLiteral("B2"),
                                      QStringLiteral("B6"),
                                      QStringLiteral("B8")};
    return namen;
}

void VdiTabellen::blockLesen(int Block) const
{
    m_wartend &= ~(1u << Block);
    // The loader writes through the non-const accessors, into the mutable tables only.
    ladeBlock(*m_leser,
              VdiBlockNamen().at(Block),
              const_cast<VdiTabellen &>(*this),
              kLader[size_t(Block)]);
}

void VdiTabellenBeiBedarf(VdiTabellen &t, VdiBlockLeser Leser)
{
    t = VdiTabellen();
    t.m_leser = std::make_shared<const VdiBlockLeser>(std::move(Leser));
    t.m_wartend = (1u << kLader.size()) - 1;
}

void LadeVDITabellen(VdiTabellen &t, const VdiBlockLeser &Leser)
{
    t = VdiTabellen();
    const QStringList &namen = VdiBlockNamen();
    for (size_t i = 0; i < kLader.size(); ++i) {
        ladeBlock(Leser, namen.at(qsizetype(i)), t, kLader[i]);
    }
}

const VdiTabellen &vdiTabellen()
{
    return programmTabellen();
}

void LadeVDITabellen()
{
    LadeVDITabellen(programmTabellen(), &VdiBlockAusProgramm);
}

void resetVdiTabellen()
{
    programmTabellen() = VdiTabellen();
}

double KuehllastfaktorSa(
        const VdiTabellen &t, int Monat, int Raumtyp, int Zeile, int Stunde, int Variante)
{
    // Table B8 covers May to September; the months around them use its first or last month.
    const int monat = std::clamp(Monat, kB8ErsterMonat, kB8LetzterMonat);
    stelle("KuehllastfaktorSa", "Variante", Variante, 0, 1);
    const KuehllastfaktorSaWerte wert = t.TabelleB8(monat, Raumtyp, Zeile, Stunde);
    return Variante == 0 ? wert.ohne : wert.mit;
}

const KuehllastfaktorSaWerte *KuehllastfaktorSaZeile(const VdiTabellen &t,
                                                     int Monat,
                                                     int Raumtyp,
                                                     int Zeile)
{
    return t.ZeileB8(std::clamp(Monat, kB8ErsterMonat, kB8LetzterMonat), Raumtyp, Zeile);
}

void Uebertragungsfaktoren(int Raumtyp, int Art, std::array<double, 6> &Koeff)
{
    const int typ = stelle("Uebertragungsfaktoren", "Raumtyp", Raumtyp, 0, kRaumtypen - 1);
    if (Art > KoeffizientenErsteArt + 3) {
        throw RangeError(QStringLiteral("Uebertragungsfaktoren: Art %1 über 6").arg(Art));
    }
    if (Art < KoeffizientenErsteArt) {
        // Excitations 1 and 2 act on the room load directly: WL = -E.
        Koeff = {0.0, 0.0, -1.0, 0.0, 0.0, 0.0};
        return;
    }
    Koeff = Koeffizienten[static_cast<size_t>(typ)][static_cast<size_t>(Art - KoeffizientenErsteArt)];
}

void tRaum::Raumtyp(const tProjekt &projekt)
{
    stelle("Raumtyp", "Bauart", Bauart, 0, 9);
    if (projekt.Klimazone == 5) {
        // VDI 2078 zone 5: 1 K lower per 200 m above the zone's reference altitude.
        const int h0 = projekt.Klimazone5N ? 600 : 1000;
        Zone5Offset = roundToInt((projekt.Klimazone5h - h0) / 200.0);
    }
    if (Bauart <= 5) {
        Raumklasse = Bauart + 1;
        static constexpr std::array<int, 6> typVonKlasse = {0, 0, 1, 2, 2, 3};
        Raumtypindex = typVonKlasse[static_cast<size_t>(Bauart)];
    } else {
        Raumtypindex = Bauart - 6;
        Raumklasse = Bauart - 5;
    }
}

double tRaum::Aussentemperatur(const VdiTabellen &t, int Zone, int Monat, int Index) const
{
    if (Zone == 5) {
        return t.TabelleB1(1, Monat, Index) - Zone5Offset;
    }
    return t.TabelleB1(Zone, Monat, Index);
}

double tRaum::Aequivalenttemperatur(
        const VdiTabellen &t, bool Dach, int Gruppe, int Zeile, int Stunde) const
{
    // One wrap each way: callers shift the hour by at most a day.
    if (Stunde > kStunden) {
        Stunde -= kStunden;
    }
    if (Stunde < 1) {
        Stunde += kStunden;
    }
    if (Gruppe < 1) {
        Gruppe = Raumklasse;
    }
    if (Dach) {
        // Table A21 has no own group 6 for roofs; it reads group 1.
        if (Gruppe == 6) {
            Gruppe = 1;
        }
        return t.TabelleA21(Gruppe, Zeile, Stunde);
    }
    return t.TabelleA18(Gruppe, Zeile, Stunde);
}

const double *tRaum::AequivalenttemperaturZeile(const VdiTabellen &t,
                                                bool Dach,
                                                int Gruppe,
                                                int Zeile) const
{
    if (Gruppe < 1) {
        Gruppe = Raumklasse;
    }
    if (Dach) {
        if (Gruppe == 6) {
            Gruppe = 1;
        }
        return t.ZeileA21(Gruppe, Zeile);
    }
    return t.ZeileA18(Gruppe, Zeile);
}

double tRaum::KuehllastfaktorSi(
        const VdiTabellen &t, int Raumtyp, bool FuenfzigProzent, int Stunde, int kA) const
{
    // VDI 2078 Table A5: rows for convective shares 0 %, 30 % and 40 % or 50 %; a fully
    // convective load (100 %) reaches the room at once.
    const int r = 12 * Raumtyp + 3 * SiBereich;
    const std::array<float, 4> anteile = {0.0f, 30.0f, FuenfzigProzent ? 50.0f : 40.0f, 100.0f};
    const std::array<float, 4> faktoren = {static_cast<float>(t.TabelleA05(r, Stunde)),
                                           static_cast<float>(t.TabelleA05(r + 1, Stunde)),
                                           static_cast<float>(t.TabelleA05(r + 2, Stunde)),
                                           1.0f};
    return LinearerKurvenwert(anteile.data(),
                              faktoren.data(),
                              anteile.size(),
                              static_cast<float>(kA));
}

} // namespace frigano
