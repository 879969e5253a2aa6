/*
 * Keeps the series and axes of an x/y chart, fills them from chart lines and works out the
 * automatic axes. In screen mode, setachse, neueReihe and neueReiheMitFarbe build a chart line and
 * pass it to Zeile. Zeile either sets an axis or adds a series that becomes the target of later
 * neuerPunkt calls, so a series line must come before its points. In print mode the same calls go
 * to the DruckDokument (or to its "°D" lines), and nothing is kept. ReadChartBlock replays a block
 * through clear, Zeile and neuerPunkt. Skalieren then fills each axis whose von equals bis, and
 * the Axis* helpers turn axis values into ticks, labels and plot fractions.
 */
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
#include <cmath>
#include <limits>

namespace frigano {

namespace {

// Lead character of the block lines: "°D" marks a chart line and "°Dc" a chart head line.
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

// nummer is 1-based; Zeile passes the count after adding, so the first series gets clRed and the
// twelfth and later get clBlack.
TColor standardFarbe(int nummer)
{
    if (nummer >= 1 && nummer <= int(std::size(kStandardFarben))) {
        return kStandardFarben[nummer - 1];
    }
    return clBlack;
}

// Every equality test in this file uses this, so "von = bis means automatic" is decided the same
// way in Skalieren and the helpers.
bool gleich(double a, double b)
{
    return nearlyEqual(a, b, 0.0);
}

// Tolerant integer of a chart line cut into int (a text that is no integer gives -1).
int ganzzahl(const QString &text)
{
    const qint64 v = myStrToInt64Ex(text, false);
    // The clamp makes the narrowing defined: "3000000000" gives INT_MAX instead of a wrapped
    // value.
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
    // dekade is the power of ten at or below |x|. The loop takes the first factor whose multiple
    // reaches |x|, and darunter is the step before it. For 2.4e9 this gives wert 3e9 and darunter
    // 2e9. For 1.2e9, darunter is 1e9.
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
    // Near the double limit the next step overflows. For 1.7e308, 2e308 is infinite, so x comes
    // back unchanged.
    if (!std::isfinite(wert)) {
        return x;
    }
    // Negative values always move away from zero, whatever aufrunden says: -2.4e9 gives -3e9.
    if (x < 0) {
        return -wert;
    }
    // An exact step stays as it is when rounding down: 3e9 gives 3e9, not 2e9.
    return (aufrunden || gleich(wert, betrag)) ? wert : darunter;
}

// Smallest and largest of the finite values added; 0 and 0 when there were none.
class Bereich
{
public:
    void add(double v)
    {
        // NaN and infinite points are skipped, so they never stretch an axis.
        if (!std::isfinite(v)) {
            return;
        }
        m_lo = std::min(m_lo, v);
        m_hi = std::max(m_hi, v);
        m_leer = false;
    }
    // Without any finite value the range is 0..0 rather than +inf..-inf.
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
    // The axis is widened so every data value lies inside, whatever the rounding gave.
    a.von = std::min(a.von, lo);
    a.bis = std::max(a.bis, hi);
    // Too many ticks: a range of 0..100 with step 1 would give 100 ticks, so the step becomes
    // niceWert(true, 10).
    if ((a.bis - a.von) / a.step > kMaxAutoTeilung) {
        const double groesser = niceWert(true, (a.bis - a.von) / 10.0);
        if (std::isfinite(groesser) && groesser > a.step) {
            a.step = groesser;
        }
    }
    if (runden) {
        // This rounds outward to whole steps: with step 10, von 22 becomes 20 and bis 87 becomes
        // 90.
        a.von = a.step * std::floor(a.von / a.step);
        a.bis = a.step * std::ceil(a.bis / a.step);
    }
    // A range that is still empty, such as lo = hi = 0 with step 1, becomes 0..1.
    if (!(a.bis > a.von)) {
        a.bis = a.von + a.step;
    }
    // This is the last fallback for overflowed or non-finite results. Every caller can rely on bis
    // > von and step > 0.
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
            // mid(2) drops both the "°" and the "D".
            Chart.Zeile(zeile.mid(2));
            continue;
        }
        // Points go through neuerPunkt, so in print mode they are written out again instead of
        // stored.
        const ChartPunkt p = diagrammPunktLesen(zeile);
        Chart.neuerPunkt(p.x, p.y);
    }
}

} // namespace

int ChartCoordinate(double v)
{
    // NaN is handled first because std::clamp passes NaN through unchanged.
    if (std::isnan(v)) {
        return 0;
    }
    // 1e8 lies well inside int, so roundToInt cannot overflow.
    return roundToInt(std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze));
}

QString AxisLabel(const TAchse &achse, double v, QString &letzter)
{
    switch (achse.WertFormat) {
    case at_text:
        // letzter is left as it is, so a text axis repeats the last label set by another format,
        // or the caller's initial text.
        return letzter;
    case at_DatumMY:
    case at_datumTMY:
    case at_datumTM: {
        // v is read as a date-time value. Only the day, month and year are shown.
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
        // This covers at_zahl and any unknown format byte. The decimals are clamped to 0..18.
        letzter = myFloatToStr(std::clamp(achse.WertNachkomma, 0, 18), false, true, v);
        return letzter;
    }
}

QList<double> AxisTicks(const TAchse &achse)
{
    QList<double> werte;
    const double spanne = achse.bis - achse.von;
    // A zero, reversed or non-finite range gives no ticks at all.
    if (!std::isfinite(spanne) || !(spanne > 0.0)) {
        return werte;
    }
    double schritt = achse.step;
    if (!std::isfinite(schritt) || !(schritt > 0.0)) {
        schritt = spanne / 10.0;
    }
    // The step is raised so that no more than kMaxTeilung steps fit. For a range of 1000 with step
    // 1, it becomes 5.
    schritt = std::max(schritt, spanne / kMaxTeilung);
    // The tolerance is relative to the step, so a last tick just past bis by rounding error is
    // still included.
    const double eps = schritt * 1.0e-9;
    double basis = achse.von;
    int k = 0;
    while (werte.size() <= kMaxTeilung) {
        // Each tick is basis + k·step rather than a running sum, so the error does not build up.
        double v = basis + k * schritt;
        if (v > achse.bis + eps) {
            break;
        }
        if (std::fabs(v) < eps) {
            v = 0.0;
        }
        werte.append(v);
        // When the next tick would cross zero, counting restarts at 0. With von -2.5 and step 1
        // this gives -2.5, -1.5, -0.5, 0, 1, 2, and the positive ticks stay whole multiples of the
        // step.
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
    // A zero-width axis maps every value to 0 rather than dividing by zero.
    if (!std::isfinite(spanne) || gleich(spanne, 0.0)) {
        return 0.0;
    }
    const double r = (v - achse.von) / spanne;
    return std::isfinite(r) ? r : 0.0;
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
    // Each series is held by pointer, so the references returned here (and m_aktuelleReihe)
    // survive growth of the vector.
    m_reihen.push_back(std::make_unique<TDatenreihe>());
    return *m_reihen.back();
}

TDatenreihe &tDatenReihen::Items(int Index)
{
    // The check throws RangeError instead of indexing out of bounds; the const overload below does
    // the same.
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
    // The second Y axis stays off until Zeile reads a "y" axis line.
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
    // Without a document the line is only logged and then dropped.
    if (!m_dokument) {
        Log(QStringLiteral("tDiagramm: Druckmodus ohne Dokument: ") + Line, 0);
        return;
    }
    m_dokument->Zeile(Line);
}

void tDiagramm::clear(quint8 Typ, const QString &Titel, bool Hliniex, bool Hliniey)
{
    // Print mode keeps no state. The head goes out with fixed links 0, breite 100 and hoehe 40,
    // and nothing at all is written once ProgrammEndet is set.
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
    // Kinds above die_saeule_schmaler (6) are stored as dia_nurPunkte.
    m_typ = Typ <= die_saeule_schmaler ? Typ : quint8(dia_nurPunkte);
    m_kopfzeile = Titel;
    m_hliniex = Hliniex;
    m_hliniey = Hliniey;
    m_dat.Clear();
    // This must be reset together with m_dat.Clear, which frees the series this pointer refers to.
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
    // For example, "X", "0", "10", "2", "Zeit" give the line "Xvon:0|bis:10|step:2|text:Zeit".
    Zeile(Achse + QStringLiteral("von:") + Von + QStringLiteral("|bis:") + Bis
          + QStringLiteral("|step:") + Step + QStringLiteral("|text:") + Text);
}

void tDiagramm::neueReihe(const QString &Text, int Nach)
{
    // Stored in both modes so that print-mode neuerPunkt writes with these decimals.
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
    // When Farbe is -1 the farbe key is left out, so Zeile picks the default colour by series
    // number.
    if (Farbe != -1) {
        const auto farbe = TColor(quint32(Farbe));
        QString name = ColorToName(farbe);
        // When ColorToName gives "-", the colour is written with ColorToHtml instead.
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
        // The decimals are clamped to -18..18 before formatting.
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
    // Everything after the kind character is split at '|' into key:value parts.
    const QStringList teile = Line.mid(1).split(u'|');
    if (art == u'X' || art == u'Y' || art == u'y') {
        TAchse &achse = art == u'X' ? m_xachse : (art == u'Y' ? m_yachse : m_yachse2);
        // Values read here count as given rather than computed.
        achse.Berechnet = false;
        if (art == u'y') {
            // Only a "y" line enables the second axis; no line disables it again.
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
                // The byte is cut from the int: "-1" becomes 255, which the painter treats as
                // at_zahl.
                achse.WertFormat = quint8(ganzzahl(teil.mid(4)));
            }
        }
        return;
    }
    if (art != u'N') {
        return;
    }

    // Every "N" line adds a series and makes it current, even one with no readable keys.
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
        // Parts without a colon are skipped.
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
    // A kind outside one byte falls back to dia_vorgabe, which means the chart's own kind.
    reihe.typ = (typ >= 0 && typ <= 255) ? quint8(typ) : quint8(dia_vorgabe);
    reihe.Text = text;
    // The series goes on the second axis when a "y" line was read before it.
    reihe.aufAchseY2 = m_yachse2.Enabled;
    // Count() already includes this series, so it is its 1-based number.
    reihe.Farbe = farbeGesetzt ? farbe : standardFarbe(m_dat.Count());
    reihe.Size = size;
    // mtyp -1 is mapped to a square (0).
    reihe.MarkenTyp = markentyp == -1 ? 0 : markentyp;
    reihe.FuellFarbe = reihe.Farbe;
    reihe.RandFarbe = clBlack;
    reihe.Schatten = schatten;
    // Dash values outside 1..4 mean "by colour" (0).
    reihe.Strich = strich >= 1 && strich <= 4 ? strich : 0;
    reihe.WertNachkomma = nach;
    m_nachkomma = nach;
    // Only marker types below -1 reach this point, because -1 was mapped to 0 above.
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
    // An axis is automatic when von equals bis. Computed axes leave bis > von, so a second call
    // returns early and keeps them.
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
        // n is the length of the longest series. The X step is derived from it.
        n = std::max(n, int(reihe.Punkte.size()));
        for (const ChartPunkt &p : reihe.Punkte) {
            bx.add(p.x);
            by.add(p.y);
            if (reihe.aufAchseY2) {
                by2.add(p.y);
            }
        }
    }
    // For stacked bars the Y range comes from the per-index sums. Negatives and positives are
    // summed apart: at one index, values 3, -2 and 4 add -2 and 7.
    if ((m_typ == dia_saeule_gestapelt || m_typ == die_saeule_schmaler) && m_dat.Count() > 0) {
        // Stacked bars: the range of the sums per point index.
        by = Bereich();
        // Only the indices of the first series are stacked.
        n = int(m_dat.Items(0).Punkte.size());
        for (int index = 0; index < n; ++index) {
            double negativ = 0.0;
            double positiv = 0.0;
            for (int i = 0; i < m_dat.Count(); ++i) {
                const QList<ChartPunkt> &punkte = m_dat.Items(i).Punkte;
                // Shorter series and non-finite values add nothing at that index.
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
        // A small negative minimum is widened to one full step: von -0.3 with step 1 becomes -1.
        if (y2.von < 0.0 && y2.von > -y2.step) {
            y2.von = -y2.step;
        }
        // The second axis is always rounded out to whole steps.
        sichereAutoAchse(y2, lo, hi, true);
        y2.Berechnet = true;
        y2.DatenVon = lo;
        y2.DatenBis = hi;
    }

    if (xAuto) {
        const double lo = bx.lo();
        const double hi = bx.hi();
        // With NiceScale the low end is rounded down and the high end up; the next two lines keep
        // the data inside.
        x.von = x.NiceScale ? niceWert(false, lo) : lo;
        x.bis = x.NiceScale ? niceWert(true, hi) : hi;
        x.von = std::min(x.von, lo);
        x.bis = std::max(x.bis, hi);
        if (!(x.bis > x.von)) {
            x.bis = x.von + 1.0;
        }
        if (!(x.step > 0.0) || !std::isfinite(x.step)) {
            // A missing step splits the range by the point count, up to 10: 0..100 with 4 points
            // gives 25. With no points, n counts as 1.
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
        // Equal ends get a width of one unit.
        if (gleich(y.von, y.bis)) {
            y.bis = y.bis + 1.0;
        }
        y.step = niceWert(true, (hi - lo) / 10.0);
        // A zero data range can give a zero step; 1 is used instead.
        if (gleich(y.step, 0.0)) {
            y.step = 1.0;
        }
        if (y.von < 0.0 && y.von > -y.step) {
            y.von = -y.step;
        }
        // The range is rounded to whole steps only when NiceScale is set.
        sichereAutoAchse(y, lo, hi, y.NiceScale);
        y.Berechnet = true;
        y.DatenVon = lo;
        y.DatenBis = hi;
    }
}

ChartPunkt diagrammPunktLesen(const QString &Zeile)
{
    const qsizetype strich = Zeile.indexOf(u'|');
    // A line without '|' is read as x alone, with y = 0.
    if (strich < 0) {
        return {myStrToFloat(Zeile), 0.0};
    }
    return {myStrToFloat(Zeile.left(strich)), myStrToFloat(Zeile.mid(strich + 1))};
}

void ReadChartBlock(tDiagramm &Chart, const DiagrammKopf &Kopf, const QStringList &Zeilen)
{
    // The head is already parsed, so every line of Zeilen is body.
    Chart.clear(quint8(Kopf.Typ), Kopf.Text, Kopf.HLinieX, Kopf.HLinieY);
    diagrammZeilenLesen(Chart, Zeilen, 0);
}

void ReadChartBlock(tDiagramm &Chart, const QStringList &ChartLines)
{
    // Without a "°Dc" head every line is body, and the chart keeps its kind, title and grid flags.
    if (ChartLines.isEmpty() || !ChartLines.first().startsWith(kGrad + QStringLiteral("Dc"))) {
        diagrammZeilenLesen(Chart, ChartLines, 0);
        return;
    }
    const DiagrammKopf kopf = diagrammKopfLesen(ChartLines.first());
    // The message is shown, but the chart is still cleared with the kind diagrammKopfLesen
    // returned.
    if (kopf.TypUngueltig) {
        ShowInfo(meldungDiagrammTyp());
    }
    Chart.clear(quint8(kopf.Typ), kopf.Text, kopf.HLinieX, kopf.HLinieY);
    diagrammZeilenLesen(Chart, ChartLines, 1);
}

} // namespace frigano
