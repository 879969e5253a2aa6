#include "diagramm.h"

#include "model/druckdokument.h"

#include "base/datetime.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"
#include "base/streams.h"
#include "base/uiservices.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>

namespace frigano {

namespace {

const QString kGrad = QStringLiteral("°");

// Default colours of the series 1..11; from the twelfth on black.
constexpr TColor kStandardFarben[] = {clRed,
                                      clBlue,
                                      clGreen,
                                      clFuchsia,
                                      clYellow,
                                      clNavy,
                                      clLime,
                                      clAqua,
                                      clMaroon,
                                      clPurple,
                                      clOlive};

// Coordinates beyond this many units from the origin are cut; no surface is that large,
// and it keeps every double -> int conversion in range.
constexpr double kKoordinatenGrenze = 1.0e8;
// Automatic axes get at most about this many ticks; a painted axis never more than
// kMaxTeilung.
constexpr double kMaxAutoTeilung = 12.0;
constexpr int kMaxTeilung = 200;

TColor standardFarbe(int nummer)
{
    if (nummer >= 1 && nummer <= int(std::size(kStandardFarben))) {
        return kStandardFarben[nummer - 1];
    }
    return clBlack;
}

bool gleich(double a, double b)
{
    return nearlyEqual(a, b, 0.0);
}

// Tolerant integer of a chart line cut into int (a text that is no integer gives -1).
int ganzzahl(const QString &text)
{
    const qint64 v = myStrToInt64Ex(text, false);
    return int(
            std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// NiceScaleValue for any value: beyond its 32-bit range the same series (1, 1.5, 2, 3, 5,
// 7.5 times a power of ten) is followed in doubles; a value that is not finite gives 0.
double niceWert(bool aufrunden, double x)
{
    if (!std::isfinite(x)) {
        return 0.0;
    }
    const double betrag = std::fabs(x);
    if (betrag <= 1.0e9) {
        return NiceScaleValue(aufrunden, x);
    }
    static constexpr double kFaktoren[] = {1.0, 1.5, 2.0, 3.0, 5.0, 7.5, 10.0};
    const double dekade = std::pow(10.0, std::floor(std::log10(betrag)));
    double wert = dekade * 10.0;
    double darunter = dekade * 7.5;
    double vorher = dekade * 0.75;
    for (const double f : kFaktoren) {
        if (dekade * f >= betrag) {
            wert = dekade * f;
            darunter = vorher;
            break;
        }
        vorher = dekade * f;
    }
    if (!std::isfinite(wert)) {
        return x;
    }
    if (x < 0) {
        return -wert;
    }
    return (aufrunden || gleich(wert, betrag)) ? wert : darunter;
}

// Smallest and largest of the finite values added; 0 and 0 when there were none.
class Bereich
{
public:
    void add(double v)
    {
        if (!std::isfinite(v)) {
            return;
        }
        m_lo = std::min(m_lo, v);
        m_hi = std::max(m_hi, v);
        m_leer = false;
    }
    double lo() const { return m_leer ? 0.0 : m_lo; }
    double hi() const { return m_leer ? 0.0 : m_hi; }

private:
    double m_lo = std::numeric_limits<double>::infinity();
    double m_hi = -std::numeric_limits<double>::infinity();
    bool m_leer = true;
};

// Keeps an automatic axis usable whatever the points were: the values lo..hi lie inside,
// bis > von, step > 0, at most about kMaxAutoTeilung ticks, and with runden von and bis are
// multiples of step so that the labels are round. NiceScaleValue rounds a positive minimum
// up (22 gives 30), and a narrow range can give von = bis; both are repaired here.
void sichereAutoAchse(TAchse &a, double lo, double hi, bool runden)
{
    if (!std::isfinite(a.step) || !(a.step > 0.0)) {
        a.step = 1.0;
    }
    a.von = std::min(a.von, lo);
    a.bis = std::max(a.bis, hi);
    if ((a.bis - a.von) / a.step > kMaxAutoTeilung) {
        const double groesser = niceWert(true, (a.bis - a.von) / 10.0);
        if (std::isfinite(groesser) && groesser > a.step) {
            a.step = groesser;
        }
    }
    if (runden) {
        a.von = a.step * std::floor(a.von / a.step);
        a.bis = a.step * std::ceil(a.bis / a.step);
    }
    if (!(a.bis > a.von)) {
        a.bis = a.von + a.step;
    }
    if (!std::isfinite(a.von) || !std::isfinite(a.bis) || !std::isfinite(a.bis - a.von)
        || !(a.bis > a.von) || !std::isfinite(a.step) || !(a.step > 0.0)) {
        a.von = 0.0;
        a.bis = 1.0;
        a.step = 1.0;
    }
}

// The lines of a chart block from index Ab up to the first empty line: "°D" lines go to the
// chart's Zeile, any other line is a point.
void diagrammZeilenLesen(tDiagramm &Chart, const QStringList &Zeilen, qsizetype Ab)
{
    const QString chartPrefix = kGrad + u'D';
    for (qsizetype i = Ab; i < Zeilen.size(); ++i) {
        const QString &zeile = Zeilen.at(i);
        if (zeile.isEmpty()) {
            break;
        }
        if (zeile.startsWith(chartPrefix)) {
            Chart.Zeile(zeile.mid(2));
            continue;
        }
        const ChartPunkt p = diagrammPunktLesen(zeile);
        Chart.neuerPunkt(p.x, p.y);
    }
}

} // namespace

int ChartCoordinate(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    return roundToInt(std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze));
}

QString AxisLabel(const TAchse &achse, double v, QString &letzter)
{
    switch (achse.WertFormat) {
    case at_text:
        return letzter;
    case at_DatumMY:
    case at_datumTMY:
    case at_datumTM: {
        const TDateTimeRec d = DateTimeToRec(v);
        const QString tag = myIntToStr(d.Day);
        const QString monat = myIntToStr(d.Month);
        const QString jahr = myIntToStr(d.Year);
        if (achse.WertFormat == at_DatumMY) {
            letzter = monat + u'.' + jahr;
        } else if (achse.WertFormat == at_datumTMY) {
            letzter = tag + u'.' + monat + u'.' + jahr;
        } else {
            letzter = tag + u'.' + monat + u'.';
        }
        return letzter;
    }
    default:
        letzter = myFloatToStr(std::clamp(achse.WertNachkomma, 0, 18), false, true, v);
        return letzter;
    }
}

QList<double> AxisTicks(const TAchse &achse)
{
    QList<double> werte;
    const double spanne = achse.bis - achse.von;
    if (!std::isfinite(spanne) || !(spanne > 0.0)) {
        return werte;
    }
    double schritt = achse.step;
    if (!std::isfinite(schritt) || !(schritt > 0.0)) {
        schritt = spanne / 10.0;
    }
    schritt = std::max(schritt, spanne / kMaxTeilung);
    const double eps = schritt * 1.0e-9;
    double basis = achse.von;
    int k = 0;
    while (werte.size() <= kMaxTeilung) {
        double v = basis + k * schritt;
        if (v > achse.bis + eps) {
            break;
        }
        if (std::fabs(v) < eps) {
            v = 0.0;
        }
        werte.append(v);
        if (v < 0.0 && v + schritt > eps) {
            basis = 0.0;
            k = 0;
        } else {
            ++k;
        }
    }
    return werte;
}

double AxisFraction(const TAchse &achse, double v)
{
    const double spanne = achse.bis - achse.von;
    if (!std::isfinite(spanne) || gleich(spanne, 0.0)) {
        return 0.0;
    }
    const double r = (v - achse.von) / spanne;
    return std::isfinite(r) ? r : 0.0;
}

namespace {

// The next step above Schritt among 1, 1.5, 2, 3, 5 and 7.5 times a power of ten that is a
// whole multiple of the labels' last decimal; 0 when there is none in range.
double groessererSchritt(double Schritt, int Nachkomma)
{
    static constexpr double kFaktoren[] = {1.0, 1.5, 2.0, 3.0, 5.0, 7.5};
    if (!std::isfinite(Schritt) || !(Schritt > 0.0)) {
        return 0.0;
    }
    const double einheit = std::pow(10.0, -double(std::clamp(Nachkomma, 0, 18)));
    double dekade = std::pow(10.0, std::floor(std::log10(Schritt)));
    for (int runde = 0; runde < 40 && std::isfinite(dekade); ++runde, dekade *= 10.0) {
        for (const double f : kFaktoren) {
            const double kandidat = f * dekade;
            const double teile = kandidat / einheit;
            if (kandidat > Schritt * (1.0 + 1.0e-9)
                && std::fabs(teile - std::round(teile)) <= 1.0e-6 * std::max(1.0, teile)) {
                return kandidat;
            }
        }
    }
    return 0.0;
}

// The least distance of two neighbouring ticks over an axis Laenge long.
int kleinsterAbstand(const TAchse &Achse, const QList<double> &Werte, int Laenge)
{
    int abstand = std::numeric_limits<int>::max();
    for (qsizetype i = 1; i < Werte.size(); ++i) {
        const int a = ChartCoordinate(AxisFraction(Achse, Werte.at(i - 1)) * Laenge);
        const int b = ChartCoordinate(AxisFraction(Achse, Werte.at(i)) * Laenge);
        abstand = std::min(abstand, std::abs(b - a));
    }
    return abstand;
}

} // namespace

TAchse AxisForLength(const TAchse &Achse, int Laenge, int Abstand)
{
    if (Laenge <= 0 || Abstand <= 0) {
        return Achse;
    }
    const QList<double> eigene = AxisTicks(Achse);
    if (eigene.size() < 2 || kleinsterAbstand(Achse, eigene, Laenge) >= Abstand) {
        return Achse;
    }
    // A computed axis with nice values is rounded out anew; an exact or given one keeps its
    // ends.
    const bool runden = Achse.Berechnet && Achse.NiceScale;
    const double lo = runden ? std::min(Achse.DatenVon, Achse.DatenBis) : Achse.von;
    const double hi = runden ? std::max(Achse.DatenVon, Achse.DatenBis) : Achse.bis;
    const double spanne = std::max(hi - lo, Achse.bis - Achse.von);
    double schritt = std::isfinite(Achse.step) && Achse.step > 0.0 ? Achse.step
                                                                   : (Achse.bis - Achse.von) / 10.0;
    // The best so far: one that gives room, else the one with the fewest ticks.
    TAchse beste = Achse;
    qsizetype besteTicks = eigene.size();
    bool raum = false;
    // Beyond twice the range no step gives fewer ticks or a narrower range.
    for (int runde = 0; runde < 64; ++runde) {
        schritt = groessererSchritt(schritt, Achse.WertNachkomma);
        if (!(schritt > 0.0) || !(schritt <= 2.0 * spanne)) {
            break;
        }
        TAchse b = Achse;
        b.step = schritt;
        if (runden) {
            b.von = schritt * std::floor(lo / schritt + 1.0e-9);
            b.bis = schritt * std::ceil(hi / schritt - 1.0e-9);
            if (!(b.bis > b.von)) {
                b.bis = b.von + schritt;
            }
            if (!std::isfinite(b.von) || !std::isfinite(b.bis)) {
                break;
            }
        }
        const QList<double> ticks = AxisTicks(b);
        if (ticks.size() >= 2 && kleinsterAbstand(b, ticks, Laenge) >= Abstand) {
            if (!raum || b.bis - b.von < beste.bis - beste.von) {
                beste = b;
                besteTicks = ticks.size();
            }
            raum = true;
            if (!runden) {
                break;
            }
        } else if (!raum && ticks.size() < besteTicks) {
            beste = b;
            besteTicks = ticks.size();
        }
    }
    return beste;
}

void tDatenReihen::Clear()
{
    m_reihen.clear();
}

int tDatenReihen::Count() const
{
    return int(m_reihen.size());
}

TDatenreihe &tDatenReihen::Add()
{
    m_reihen.push_back(std::make_unique<TDatenreihe>());
    return *m_reihen.back();
}

TDatenreihe &tDatenReihen::Items(int Index)
{
    if (Index < 0 || Index >= Count()) {
        throw RangeError(QStringLiteral("tDatenReihen.Items: Index ") + myIntToStr(Index));
    }
    return *m_reihen[size_t(Index)];
}

const TDatenreihe &tDatenReihen::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) {
        throw RangeError(QStringLiteral("tDatenReihen.Items: Index ") + myIntToStr(Index));
    }
    return *m_reihen[size_t(Index)];
}

tDiagramm::tDiagramm(DruckDokument *Dokument)
    : m_dokument(Dokument)
{
    m_yachse2.Enabled = false;
}

// Frees the series only: a chart destroyed in print mode writes nothing.
tDiagramm::~tDiagramm() = default;

void tDiagramm::setRect(const QRect &Rect)
{
    m_links = Rect.x();
    m_oben = Rect.y();
    m_breite = Rect.width();
    m_hoehe = Rect.height();
}

void tDiagramm::appendLine(const QString &Line)
{
    if (!m_dokument) {
        Log(QStringLiteral("tDiagramm: Druckmodus ohne Dokument: ") + Line, 0);
        return;
    }
    m_dokument->Zeile(Line);
}

void tDiagramm::clear(quint8 Typ, const QString &Titel, bool Hliniex, bool Hliniey)
{
    if (m_druckmodus) {
        if (ProgrammEndet) {
            return;
        }
        if (!m_dokument) {
            Log(QStringLiteral("tDiagramm: Druckmodus ohne Dokument"), 0);
            return;
        }
        m_dokument->Diagramm(Typ, 0, 100, 40, Titel, Hliniex, Hliniey);
        return;
    }
    m_typ = Typ <= die_saeule_schmaler ? Typ : quint8(dia_nurPunkte);
    m_kopfzeile = Titel;
    m_hliniex = Hliniex;
    m_hliniey = Hliniey;
    m_dat.Clear();
    m_aktuelleReihe = nullptr;
    m_ohneReiheGemeldet = false;
}

void tDiagramm::setachse(const QString &Achse,
                         const QString &Von,
                         const QString &Bis,
                         const QString &Step,
                         const QString &Text)
{
    if (m_druckmodus) {
        if (!m_dokument) {
            Log(QStringLiteral("tDiagramm: Druckmodus ohne Dokument"), 0);
            return;
        }
        m_dokument->DiagrammAchse(Achse, Von, Bis, Step, Text, 0);
        return;
    }
    Zeile(Achse + QStringLiteral("von:") + Von + QStringLiteral("|bis:") + Bis
          + QStringLiteral("|step:") + Step + QStringLiteral("|text:") + Text);
}

void tDiagramm::neueReihe(const QString &Text, int Nach)
{
    m_nachkomma = Nach;
    const QString zeile = QStringLiteral("Ntext:") + Text + QStringLiteral("|nach:")
                          + myIntToStr(Nach);
    if (m_druckmodus) {
        appendLine(QStringLiteral("°D") + zeile);
        return;
    }
    Zeile(zeile);
}

void tDiagramm::neueReiheMitFarbe(const QString &Text, int Nach, int Typ, qint64 Farbe)
{
    m_nachkomma = Nach;
    if (m_druckmodus) {
        if (!m_dokument) {
            Log(QStringLiteral("tDiagramm: Druckmodus ohne Dokument"), 0);
            return;
        }
        m_dokument->DiagrammReihe(Text, Nach, Typ, Farbe);
        return;
    }
    QString zeile = QStringLiteral("Ntext:") + Text + QStringLiteral("|nach:") + myIntToStr(Nach)
                    + QStringLiteral("|typ:") + myIntToStr(Typ);
    if (Farbe != -1) {
        const auto farbe = TColor(quint32(Farbe));
        QString name = ColorToName(farbe);
        if (name == u"-") {
            name = ColorToHtml(farbe);
        }
        zeile += QStringLiteral("|farbe:") + name;
    }
    Zeile(zeile);
}

void tDiagramm::neuerPunkt(double X, double Y)
{
    if (m_druckmodus) {
        const int nach = std::clamp(m_nachkomma, -18, 18);
        appendLine(myFloatToStr(nach, true, true, X) + u'|' + myFloatToStr(nach, true, true, Y));
        return;
    }
    if (!m_aktuelleReihe) {
        // Said once per chart: a block of many points without a series would otherwise
        // bring one box per point.
        if (!m_ohneReiheGemeldet) {
            m_ohneReiheGemeldet = true;
            ShowInfo(QStringLiteral("Keine Datenreihe vorhanden!"));
        }
        return;
    }
    m_aktuelleReihe->Punkte.append({X, Y});
}

void tDiagramm::Zeile(const QString &Line)
{
    if (Line.isEmpty()) {
        return;
    }
    const QChar art = Line.at(0);
    const QStringList teile = Line.mid(1).split(u'|');
    if (art == u'X' || art == u'Y' || art == u'y') {
        TAchse &achse = art == u'X' ? m_xachse : (art == u'Y' ? m_yachse : m_yachse2);
        achse.Berechnet = false;
        if (art == u'y') {
            achse.Enabled = true;
        }
        for (const QString &teil : teile) {
            if (teil.startsWith(QLatin1String("von:"))) {
                achse.von = myStrToFloat(teil.mid(4));
            } else if (teil.startsWith(QLatin1String("bis:"))) {
                achse.bis = myStrToFloat(teil.mid(4));
            } else if (teil.startsWith(QLatin1String("step:"))) {
                achse.step = myStrToFloat(teil.mid(5));
            } else if (teil.startsWith(QLatin1String("text:"))) {
                achse.Text = teil.mid(5);
            } else if (teil.startsWith(QLatin1String("typ:"))) {
                achse.WertFormat = quint8(ganzzahl(teil.mid(4)));
            }
        }
        return;
    }
    if (art != u'N') {
        return;
    }

    TDatenreihe &reihe = m_dat.Add();
    m_aktuelleReihe = &reihe;
    int nach = 0;
    int typ = 0;
    int size = 2;
    int markentyp = 0;
    bool schatten = false;
    int strich = 0;
    bool farbeGesetzt = false;
    TColor farbe = clBlack;
    QString text;
    for (const QString &teil : teile) {
        const qsizetype doppelpunkt = teil.indexOf(u':');
        if (doppelpunkt < 0) {
            continue;
        }
        const QString schluessel = teil.left(doppelpunkt);
        const QString wert = teil.mid(doppelpunkt + 1);
        if (schluessel == u"text") {
            text = wert;
        } else if (schluessel == u"typ") {
            typ = ganzzahl(wert);
        } else if (schluessel == u"nach") {
            nach = ganzzahl(wert);
        } else if (schluessel == u"farbe") {
            farbe = TextToColor(wert);
            farbeGesetzt = true;
        } else if (schluessel == u"size") {
            size = ganzzahl(wert);
        } else if (schluessel == u"mtyp") {
            markentyp = ganzzahl(wert);
        } else if (schluessel == u"schatten") {
            schatten = wert == u"1";
        } else if (schluessel == u"strich") {
            strich = ganzzahl(wert);
        }
    }
    reihe.typ = (typ >= 0 && typ <= 255) ? quint8(typ) : quint8(dia_vorgabe);
    reihe.Text = text;
    reihe.aufAchseY2 = m_yachse2.Enabled;
    reihe.Farbe = farbeGesetzt ? farbe : standardFarbe(m_dat.Count());
    reihe.Size = size;
    reihe.MarkenTyp = markentyp == -1 ? 0 : markentyp;
    reihe.FuellFarbe = reihe.Farbe;
    reihe.RandFarbe = clBlack;
    reihe.Schatten = schatten;
    reihe.Strich = strich >= 1 && strich <= 4 ? strich : 0;
    reihe.WertNachkomma = nach;
    m_nachkomma = nach;
    if (reihe.typ == dia_nurPunkte && reihe.MarkenTyp < 0) {
        ShowInfo(QStringLiteral("Druck.Diagramm.") + text
                 + QStringLiteral(" Markentyp fehlt, da dia_nurPunkte"));
    }
}

void tDiagramm::Skalieren()
{
    TAchse &x = m_xachse;
    TAchse &y = m_yachse;
    TAchse &y2 = m_yachse2;
    const bool xAuto = gleich(x.von, x.bis);
    const bool yAuto = gleich(y.von, y.bis);
    const bool y2Auto = y2.Enabled && gleich(y2.von, y2.bis);
    if (!xAuto && !yAuto && !y2Auto) {
        return;
    }

    Bereich bx;
    Bereich by;
    Bereich by2;
    int n = 0;
    for (int i = 0; i < m_dat.Count(); ++i) {
        const TDatenreihe &reihe = m_dat.Items(i);
        n = std::max(n, int(reihe.Punkte.size()));
        for (const ChartPunkt &p : reihe.Punkte) {
            bx.add(p.x);
            by.add(p.y);
            if (reihe.aufAchseY2) {
                by2.add(p.y);
            }
        }
    }
    if ((m_typ == dia_saeule_gestapelt || m_typ == die_saeule_schmaler) && m_dat.Count() > 0) {
        // Stacked bars: the range of the sums per point index.
        by = Bereich();
        n = int(m_dat.Items(0).Punkte.size());
        for (int index = 0; index < n; ++index) {
            double negativ = 0.0;
            double positiv = 0.0;
            for (int i = 0; i < m_dat.Count(); ++i) {
                const QList<ChartPunkt> &punkte = m_dat.Items(i).Punkte;
                if (index >= punkte.size() || !std::isfinite(punkte.at(index).y)) {
                    continue;
                }
                const double wert = punkte.at(index).y;
                (wert < 0.0 ? negativ : positiv) += wert;
            }
            by.add(negativ);
            by.add(positiv);
        }
    }

    if (y2Auto) {
        double lo = by2.lo();
        double hi = by2.hi();
        if (gleich(lo, hi)) {
            // One value: the range runs from 0 to it (0 alone gives 0..1).
            if (gleich(lo, 0.0)) {
                hi = 1.0;
            } else if (lo > 0.0) {
                lo = 0.0;
            } else {
                hi = 0.0;
            }
        }
        y2.von = niceWert(true, lo);
        y2.bis = niceWert(true, hi);
        y2.step = niceWert(true, (hi - lo) / 10.0);
        if (y2.von < 0.0 && y2.von > -y2.step) {
            y2.von = -y2.step;
        }
        sichereAutoAchse(y2, lo, hi, true);
        y2.Berechnet = true;
        y2.DatenVon = lo;
        y2.DatenBis = hi;
    }

    if (xAuto) {
        const double lo = bx.lo();
        const double hi = bx.hi();
        x.von = x.NiceScale ? niceWert(false, lo) : lo;
        x.bis = x.NiceScale ? niceWert(true, hi) : hi;
        x.von = std::min(x.von, lo);
        x.bis = std::max(x.bis, hi);
        if (!(x.bis > x.von)) {
            x.bis = x.von + 1.0;
        }
        if (!(x.step > 0.0) || !std::isfinite(x.step)) {
            x.step = (x.bis - x.von) / std::clamp(n, 1, 10);
        }
        if (!std::isfinite(x.bis - x.von) || !std::isfinite(x.step) || !(x.step > 0.0)) {
            x.von = 0.0;
            x.bis = 1.0;
            x.step = 1.0;
        }
        x.Berechnet = true;
        x.DatenVon = lo;
        x.DatenBis = hi;
    }

    if (yAuto) {
        const double lo = by.lo();
        const double hi = by.hi();
        y.von = y.NiceScale ? niceWert(false, lo) : lo;
        y.bis = y.NiceScale ? niceWert(true, hi) : hi;
        if (gleich(y.von, y.bis)) {
            y.bis = y.bis + 1.0;
        }
        y.step = niceWert(true, (hi - lo) / 10.0);
        if (gleich(y.step, 0.0)) {
            y.step = 1.0;
        }
        if (y.von < 0.0 && y.von > -y.step) {
            y.von = -y.step;
        }
        sichereAutoAchse(y, lo, hi, y.NiceScale);
        y.Berechnet = true;
        y.DatenVon = lo;
        y.DatenBis = hi;
    }
}

namespace {

// The parts a chart can leave out, in the order a small rectangle keeps them.
struct ChartTeile
{
    bool YBeschriftung = false;
    bool XBeschriftung = false;
    bool Titel = false;
    bool Achsentitel = false;
    bool Legende = false;
};

using Mass = std::function<int(const QString &)>;

// Lays a chart out in its rectangle: the full layout where everything fits, else the parts
// that leave room, set out closely.
class ChartPlanung
{
public:
    ChartPlanung(const tDiagramm &Chart, const ChartTextmasse &Masse)
        : m_d(Chart)
        , m_m(Masse)
        , m_links(Chart.PosLinksPro())
        , m_oben(Chart.PosOben())
        , m_breite(Chart.PosBreitePro())
        , m_hoehe(Chart.PosHoehePro())
        , m_labelBreite(Masse.LegendenBreite ? Masse.LegendenBreite : Masse.Breite)
        , m_labelHoehe(Masse.LegendenHoehe ? Masse.LegendenHoehe : Masse.Hoehe)
        , m_xTitelBreite(Masse.AchsentitelBreite ? Masse.AchsentitelBreite : Masse.Breite)
        , m_xTitelHoehe(Masse.AchsentitelHoehe ? Masse.AchsentitelHoehe : Masse.Hoehe)
        , m_strich(ChartCoordinate(m_breite / 200.0))
        , m_label(m_labelHoehe(QStringLiteral("0")))
    { }

    ChartLayout planen() const;

private:
    ChartLayout voll() const;
    ChartLayout eng(const ChartTeile &Teile) const;
    ChartLayout nurRahmen() const;
    bool passt(const ChartLayout &l) const;
    ChartLegende legende(int Verfuegbar) const;
    // The widest label of an axis in the label font.
    int labelSpalte(const TAchse &Achse) const;
    bool titel() const { return !m_d.Kopfzeile().isEmpty(); }
    bool mitYAchsen() const { return m_d.Yachse().Enabled || m_d.Yachse2().Enabled; }
    bool xTitel() const { return m_d.Xachse().Enabled && !m_d.Xachse().Text.isEmpty(); }
    // The room the X axis's labels and title take under the plot, from the axis line down.
    int unterPlot(bool Beschriftung, bool Titel) const;

    const tDiagramm &m_d;
    const ChartTextmasse &m_m;
    int m_links;
    int m_oben;
    int m_breite;
    int m_hoehe;
    Mass m_labelBreite;
    Mass m_labelHoehe;
    Mass m_xTitelBreite;
    Mass m_xTitelHoehe;
    int m_strich;
    int m_label;
};

ChartLayout ChartPlanung::planen() const
{
    const ChartLayout l = voll();
    if (passt(l)) {
        return l;
    }
    ChartTeile teile;
    if (!passt(eng(teile))) {
        return nurRahmen();
    }
    for (bool ChartTeile::*teil : {&ChartTeile::YBeschriftung,
                                   &ChartTeile::XBeschriftung,
                                   &ChartTeile::Titel,
                                   &ChartTeile::Achsentitel,
                                   &ChartTeile::Legende}) {
        teile.*teil = true;
        if (!passt(eng(teile))) {
            teile.*teil = false;
        }
    }
    return eng(teile);
}

ChartLegende ChartPlanung::legende(int Verfuegbar) const
{
    const tDatenReihen &dat = m_d.dat();
    if (dat.Count() == 0) {
        return {};
    }
    const int zeile = ChartCoordinate(1.3 * m_labelHoehe(QStringLiteral("Arial")));
    QList<int> texte;
    for (int i = 0; i < dat.Count(); ++i) {
        texte.append(m_labelBreite(dat.Items(i).Text));
    }
    return LegendeSetzen(texte, m_labelBreite(QStringLiteral("A")), zeile, Verfuegbar);
}

int ChartPlanung::labelSpalte(const TAchse &Achse) const
{
    QString letzter = Achse.Text;
    int spalte = 0;
    for (const double v : AxisTicks(Achse)) {
        spalte = std::max(spalte, m_labelBreite(AxisLabel(Achse, v, letzter)));
    }
    return spalte;
}

int ChartPlanung::unterPlot(bool Beschriftung, bool Titel) const
{
    int unter = 0;
    if (m_d.Xachse().Enabled && Beschriftung) {
        unter = 2 * m_strich + m_label;
    }
    if (Titel && xTitel()) {
        const int h = m_xTitelHoehe(m_d.Xachse().Text);
        unter = std::max(unter, ChartCoordinate(1.5 * h) + h);
    }
    return unter;
}

ChartLayout ChartPlanung::voll() const
{
    const TAchse &x = m_d.Xachse();
    const TAchse &y = m_d.Yachse();
    const TAchse &y2 = m_d.Yachse2();

    ChartLayout l;
    l.Titel = titel();
    const int rand = ChartCoordinate(m_breite * 0.03);
    l.Links = m_links;
    l.Rechts = m_links + m_breite;
    l.Oben = m_oben + m_m.Hoehe(QStringLiteral("Arial")) + rand;
    l.Unten = m_oben + m_hoehe - rand;

    QString letzterX = x.Text;
    const int xLabelHoehe = m_m.Hoehe(AxisLabel(x, x.von, letzterX));
    if (!x.Text.isEmpty()) {
        l.Unten -= xLabelHoehe + m_m.Hoehe(x.Text);
    }

    if (titel()) {
        l.TitelX = m_links + (m_breite - m_m.TitelBreite(m_d.Kopfzeile())) / 2;
        l.TitelY = m_oben + (l.Oben - m_oben) / 10;
        l.Oben += ChartCoordinate(1.5 * m_m.TitelHoehe(m_d.Kopfzeile()));
    }

    const int e = ChartCoordinate(m_breite * 0.03);
    if (x.von > 0.0) {
        l.Links += e;
    }
    l.Rechts -= e;
    if (y.von > 0.0) {
        l.Oben += e;
    }
    if (m_d.typ() == dia_saeule_gruppiert) {
        l.Links += e;
        l.Rechts -= e;
    }
    l.Strich = m_strich;

    l.Legende = legende(m_breite - 2 * rand);
    if (!l.Legende.Eintraege.isEmpty()) {
        // The legend lies under the X axis's labels, never over the plot: the plot gives up
        // its height, a quarter row above it and (without an X title) the labels' height, as
        // far as half the plot's height allows.
        const int platz = l.Legende.Hoehe + l.Legende.Zeilenhoehe / 4
                          + (x.Text.isEmpty() ? xLabelHoehe : 0);
        l.Unten -= std::clamp(platz, 0, std::max(0, (l.Unten - l.Oben) / 2));
    }

    // The Y axes take a step at which their labels stand at least a label's height apart
    // on the plot's height; a Y axis that then starts at 0 gives the plot its top back.
    l.Y = AxisForLength(y, l.Unten - l.Oben, m_label);
    l.Y2 = y2.Enabled ? AxisForLength(y2, l.Unten - l.Oben, m_label) : y2;
    if (y.von > 0.0 && !(l.Y.von > 0.0)) {
        l.Oben -= e;
    }

    // Room for the Y labels, from the widths of the axis's first and last label.
    QString letzter = l.Y.Text;
    const int spalte = std::max(m_m.Breite(AxisLabel(l.Y, l.Y.von, letzter)),
                                m_m.Breite(AxisLabel(l.Y, l.Y.bis, letzter)));
    const int labelSpalte = ChartCoordinate(spalte * 1.8);
    if (y.Enabled) {
        l.Links += labelSpalte;
    }
    if (y2.Enabled) {
        l.Rechts -= labelSpalte;
    }
    return l;
}

// The parts set out closely: a pen's width of room at the edges, the title at the top, the
// Y axes' titles and half a label over the plot, the labels and the X axis's title under it,
// the legend at the bottom.
ChartLayout ChartPlanung::eng(const ChartTeile &Teile) const
{
    const TAchse &x = m_d.Xachse();
    const TAchse &y = m_d.Yachse();
    const TAchse &y2 = m_d.Yachse2();
    const int luft = std::max(1, m_strich);

    ChartLayout l;
    l.YBeschriftung = Teile.YBeschriftung;
    l.XBeschriftung = Teile.XBeschriftung;
    l.Titel = Teile.Titel && titel();
    l.Achsentitel = Teile.Achsentitel;
    l.Strich = m_strich;

    int kopf = m_oben + luft;
    if (l.Titel) {
        l.TitelX = m_links + (m_breite - m_m.TitelBreite(m_d.Kopfzeile())) / 2;
        l.TitelY = kopf;
        kopf += m_m.TitelHoehe(m_d.Kopfzeile()) + luft;
    }
    int ueber = 0;
    if (l.YBeschriftung && mitYAchsen()) {
        ueber = m_label / 2;
    }
    if (l.Achsentitel) {
        for (const TAchse *a : {&y, &y2}) {
            if (a->Enabled && !a->Text.isEmpty()) {
                ueber = std::max(ueber, m_labelHoehe(a->Text) + m_strich);
            }
        }
    }
    l.Oben = kopf + ueber;

    int unten = m_oben + m_hoehe - luft;
    if (Teile.Legende) {
        l.Legende = legende(m_breite - 2 * luft);
        if (!l.Legende.Eintraege.isEmpty()) {
            unten -= l.Legende.Hoehe + l.Legende.Zeilenhoehe / 4;
        }
    }
    // Under the plot the ticks, the lower half of the lowest Y label, the X axis's labels and
    // title.
    int unter = std::max(m_strich, unterPlot(l.XBeschriftung, l.Achsentitel));
    if (l.YBeschriftung && mitYAchsen()) {
        unter = std::max(unter, m_label - m_label / 2);
    }
    l.Unten = unten - unter;

    l.Y = AxisForLength(y, l.Unten - l.Oben, m_label);
    l.Y2 = y2.Enabled ? AxisForLength(y2, l.Unten - l.Oben, m_label) : y2;

    // A pen's width of room beside the labels, as above and below.
    int links = m_strich;
    int rechts = m_strich;
    if (l.XBeschriftung && x.Enabled) {
        const int halb = (labelSpalte(x) + 1) / 2;
        links = std::max(links, halb);
        rechts = std::max(rechts, halb);
    }
    if (l.YBeschriftung && y.Enabled) {
        links = std::max(links, 3 * m_strich + labelSpalte(l.Y));
    }
    if (l.YBeschriftung && y2.Enabled) {
        rechts = std::max(rechts, 3 * m_strich + labelSpalte(l.Y2));
    }
    l.Links = m_links + luft + links;
    l.Rechts = m_links + m_breite - luft - rechts;
    return l;
}

ChartLayout ChartPlanung::nurRahmen() const
{
    ChartLayout l;
    l.Plot = false;
    l.YBeschriftung = false;
    l.XBeschriftung = false;
    l.Achsentitel = false;
    l.Links = m_links;
    l.Oben = m_oben;
    l.Rechts = m_links + m_breite;
    l.Unten = m_oben + m_hoehe;
    l.Strich = m_strich;
    l.Y = m_d.Yachse();
    l.Y2 = m_d.Yachse2();
    const int luft = std::max(1, m_strich);
    l.Titel = false;
    if (titel()) {
        const int b = m_m.TitelBreite(m_d.Kopfzeile());
        l.Titel = b <= m_breite && m_m.TitelHoehe(m_d.Kopfzeile()) + 2 * luft <= m_hoehe;
        l.TitelX = m_links + (m_breite - b) / 2;
        l.TitelY = m_oben + luft;
    }
    return l;
}

// Whether the plot is at least two labels high and wide and everything drawn, as the
// painter places it, lies inside the rectangle.
bool ChartPlanung::passt(const ChartLayout &l) const
{
    const TAchse &x = m_d.Xachse();
    const TAchse &y = m_d.Yachse();
    const TAchse &y2 = m_d.Yachse2();
    const int rechtsRand = m_links + m_breite;
    const int untenRand = m_oben + m_hoehe;
    const int t = l.Strich;
    if (l.Unten - l.Oben < 2 * m_label || l.Rechts - l.Links < 2 * m_label || l.Oben < m_oben
        || l.Links < m_links || l.Rechts > rechtsRand || l.Unten > untenRand) {
        return false;
    }
    // Tick marks on either side of the axes.
    if ((x.Enabled && l.Unten + t > untenRand) || (y.Enabled && l.Links - t < m_links)
        || (y2.Enabled && l.Rechts + t > rechtsRand)) {
        return false;
    }

    // The lowest that the title may reach: the top of what stands over the plot.
    int kopfUnten = l.Oben;
    if (l.YBeschriftung && mitYAchsen()) {
        const int halb = m_label / 2;
        if (l.Oben - halb < m_oben || l.Unten - halb + m_label > untenRand) {
            return false;
        }
        kopfUnten = l.Oben - halb;
        if (y.Enabled && l.Links - 3 * t - labelSpalte(l.Y) < m_links) {
            return false;
        }
        if (y2.Enabled && l.Rechts + 3 * t + labelSpalte(l.Y2) > rechtsRand) {
            return false;
        }
    }
    if (l.Achsentitel) {
        int linksBis = l.Links;
        int rechtsAb = l.Rechts;
        for (const TAchse *a : {&y, &y2}) {
            if (!a->Enabled || a->Text.isEmpty()) {
                continue;
            }
            const int oben = l.Oben - m_labelHoehe(a->Text) - t;
            const int w = m_labelBreite(a->Text);
            if (oben < m_oben) {
                return false;
            }
            kopfUnten = std::min(kopfUnten, oben);
            if (a == &y) {
                linksBis = l.Links + w;
            } else {
                rechtsAb = l.Rechts - w;
            }
        }
        if (linksBis > rechtsRand || rechtsAb < m_links
            || (y.Enabled && !y.Text.isEmpty() && y2.Enabled && !y2.Text.isEmpty()
                && linksBis > rechtsAb)) {
            return false;
        }
    }
    if (l.Titel) {
        const int b = m_m.TitelBreite(m_d.Kopfzeile());
        if (l.TitelX < m_links || l.TitelX + b > rechtsRand || l.TitelY < m_oben
            || l.TitelY + m_m.TitelHoehe(m_d.Kopfzeile()) > kopfUnten) {
            return false;
        }
    }

    int unterX = l.Unten;
    if (x.Enabled && l.XBeschriftung) {
        const int halb = (labelSpalte(x) + 1) / 2;
        if (l.Links - halb < m_links || l.Rechts + halb > rechtsRand) {
            return false;
        }
    }
    if (l.Achsentitel && xTitel()) {
        const int w = m_xTitelBreite(x.Text);
        const int titelX = l.Links + (l.Rechts - l.Links - w) / 2;
        if (titelX < m_links || titelX + w > rechtsRand) {
            return false;
        }
    }
    unterX += unterPlot(l.XBeschriftung, l.Achsentitel);
    if (unterX > untenRand) {
        return false;
    }
    if (!l.Legende.Eintraege.isEmpty()
        && (l.Legende.Breite > m_breite
            || unterX + l.Legende.Zeilenhoehe / 4 + l.Legende.Hoehe > untenRand)) {
        return false;
    }
    return true;
}

} // namespace

ChartLayout tDiagramm::Layout(const ChartTextmasse &Masse)
{
    Skalieren();
    return ChartPlanung(*this, Masse).planen();
}

ChartLegende LegendeSetzen(const QList<int> &TextBreiten,
                           int Buchstabe,
                           int Zeilenhoehe,
                           int Verfuegbar)
{
    ChartLegende l;
    if (TextBreiten.isEmpty()) {
        return l;
    }
    l.Zeilenhoehe = Zeilenhoehe;
    l.Buchstabe = Buchstabe;
    const qint64 rand = 8 * qint64(Buchstabe);
    qint64 summe = 0;
    qint64 breitester = 0;
    for (const int w : TextBreiten) {
        summe += std::max(0, w) + rand;
        breitester = std::max(breitester, std::max(0, w) + rand);
    }
    const int anzahl = int(TextBreiten.size());
    const int oben = Zeilenhoehe / 4;
    int zeilen = 1;
    if (summe <= Verfuegbar) {
        qint64 x = 0;
        for (const int w : TextBreiten) {
            l.Eintraege.append(QPoint(ChartCoordinate(double(x)), oben));
            x += std::max(0, w) + rand;
        }
        l.Breite = ChartCoordinate(double(summe));
    } else {
        const qint64 spalten = std::clamp<qint64>(breitester > 0 ? Verfuegbar / breitester : 1,
                                                  1,
                                                  anzahl);
        const qint64 spalte = std::max<qint64>(breitester, Verfuegbar / spalten);
        for (int i = 0; i < anzahl; ++i) {
            l.Eintraege.append(QPoint(ChartCoordinate(double((i % spalten) * spalte)),
                                      oben + ChartCoordinate(double(i / spalten) * Zeilenhoehe)));
        }
        zeilen = int((anzahl + spalten - 1) / spalten);
        l.Breite = ChartCoordinate(double(spalten * spalte));
    }
    l.Hoehe = ChartCoordinate(double(zeilen) * Zeilenhoehe + Zeilenhoehe / 2);
    return l;
}

ChartPunkt diagrammPunktLesen(const QString &Zeile)
{
    const qsizetype strich = Zeile.indexOf(u'|');
    if (strich < 0) {
        return {myStrToFloat(Zeile), 0.0};
    }
    return {myStrToFloat(Zeile.left(strich)), myStrToFloat(Zeile.mid(strich + 1))};
}

void ReadChartBlock(tDiagramm &Chart, const DiagrammKopf &Kopf, const QStringList &Zeilen)
{
    Chart.clear(quint8(Kopf.Typ), Kopf.Text, Kopf.HLinieX, Kopf.HLinieY);
    diagrammZeilenLesen(Chart, Zeilen, 0);
}

void ReadChartBlock(tDiagramm &Chart, const QStringList &ChartLines)
{
    if (ChartLines.isEmpty() || !ChartLines.first().startsWith(kGrad + QStringLiteral("Dc"))) {
        diagrammZeilenLesen(Chart, ChartLines, 0);
        return;
    }
    const DiagrammKopf kopf = diagrammKopfLesen(ChartLines.first());
    if (kopf.TypUngueltig) {
        ShowInfo(meldungDiagrammTyp());
    }
    Chart.clear(quint8(kopf.Typ), kopf.Text, kopf.HLinieX, kopf.HLinieY);
    diagrammZeilenLesen(Chart, ChartLines, 1);
}

} // namespace frigano
