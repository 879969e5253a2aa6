#include "diagramm.h"
#include "druckbefehle.h"

#include "draw/canvas.h"
#include "base/datetime.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"
#include "base/streams.h"
#include "base/uiservices.h"

#include "model/druckdokument.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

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

// round(v) as a coordinate: NaN gives 0, values are cut to the coordinate limit.
int px(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    return roundToInt(std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze));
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

// The label of v: a number with the axis's decimals (German format, grouped), a date, or
// for at_text the text formatted last (letzter, the axis title at first).
QString achsenText(const TAchse &achse, double v, QString &letzter)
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

// The tick values of an axis: von, von + step ... up to bis; a run from below 0 to above 0
// passes 0 exactly. A step that is not positive counts as a tenth of the range; at most
// kMaxTeilung + 1 values. Nothing for an empty or reversed range.
QList<double> teilung(const TAchse &achse)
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

// (v - von) / (bis - von), 0 when that is no finite number.
double anteil(const TAchse &achse, double v)
{
    const double spanne = achse.bis - achse.von;
    if (!std::isfinite(spanne) || gleich(spanne, 0.0)) {
        return 0.0;
    }
    const double r = (v - achse.von) / spanne;
    return std::isfinite(r) ? r : 0.0;
}

TPenStyle grauStrich(TColor farbe)
{
    switch (farbe) {
    case clRed:
        return psDash;
    case clBlue:
        return psDot;
    case clGreen:
        return psDashDot;
    case clYellow:
        return psDashDotDot;
    default:
        return psSolid;
    }
}

enum class Schraffur {
    Keine,
    Horizontal,
    Vertikal,
    Vorwaerts,
    Rueckwaerts,
    Kreuz,
    DiagKreuz,
    Voll
};

Schraffur grauSchraffur(TColor farbe)
{
    switch (farbe) {
    case clRed:
        return Schraffur::Rueckwaerts;
    case clGreen:
        return Schraffur::DiagKreuz;
    case clLime:
        return Schraffur::Kreuz;
    case clYellow:
        return Schraffur::Vertikal;
    case clGray:
        return Schraffur::Horizontal;
    case clBlue:
        return Schraffur::Vorwaerts;
    case clFuchsia:
        return Schraffur::Voll;
    default:
        return Schraffur::Keine;
    }
}

int markupBreite(TmyCanvas &canvas, const QString &text)
{
    int breite = -1;
    int hoehe = -1;
    canvas.DrawMarkup(0, 0, text, breite, hoehe);
    return breite;
}

} // namespace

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
    }
}

// Paints one tDiagramm on one surface; the plot area moves as the layout steps go on.
class DiagrammMaler
{
public:
    DiagrammMaler(tDiagramm &diagramm, TmyCanvas &canvas)
        : m_d(diagramm)
        , m_c(canvas)
    { }

    void malen();

private:
    enum class Art { Punkte, Linie, LinieMitPunkten, Gruppiert, Gestapelt, Schmaler };

    bool grau() const { return m_d.m_colorMode == ChartColorMode::Grey; }
    const TAchse &achseVon(const TDatenreihe &reihe) const
    {
        return reihe.aufAchseY2 && m_d.m_yachse2.Enabled ? m_d.m_yachse2 : m_d.m_yachse;
    }
    Art artVon(const TDatenreihe &reihe) const;
    int xPos(double v) const
    {
        return m_links + px(anteil(m_d.m_xachse, v) * (m_rechts - m_links));
    }
    int yPos(const TAchse &achse, double v) const
    {
        return m_unten - px(anteil(achse, v) * (m_unten - m_oben));
    }
    int imPlotY(int y) const
    {
        return std::clamp(y, std::min(m_oben, m_unten), std::max(m_oben, m_unten));
    }

    void schrift(int hoehe);
    void labelSchrift();
    void markupText(int x, int y, const QString &text);
    void gepunktet(int x1, int y1, int x2, int y2);
    void striche(thilfsstrichtyp art, bool waagrecht, int x, int y);

    void achsen();
    void xAchse();
    void yAchse(const TAchse &achse, bool rechts);
    void reihen();
    void linienReihe(const TDatenreihe &reihe, Art art);
    void marke(int x, int y, const TDatenreihe &reihe);
    void markenForm(int x, int y, int r, int typ);
    void balken(int x1, int y1, int x2, int y2, const TDatenreihe &reihe);
    void schraffur(int x1, int y1, int x2, int y2, Schraffur art);
    void reihenStift(const TDatenreihe &reihe, int breite);
    void legende();
    void legendenMuster(int x1, int y1, int x2, int y2, const TDatenreihe &reihe);

    tDiagramm &m_d;
    TmyCanvas &m_c;
    int m_fontHoeheVorher = 0;
    int m_links = 0;
    int m_oben = 0;
    int m_rechts = 0;
    int m_unten = 0;
    int m_t = 0;
    // The first y below the X axis's labels and title.
    int m_unterXAchse = 0;
};

DiagrammMaler::Art DiagrammMaler::artVon(const TDatenreihe &reihe) const
{
    if (reihe.aufAchseY2 && m_d.m_yachse2.Enabled) {
        return Art::Linie;
    }
    const quint8 typ = (reihe.typ >= dia_nurPunkte && reihe.typ <= die_saeule_schmaler) ? reihe.typ
                                                                                        : m_d.m_typ;
    switch (typ) {
    case dia_nurPunkte:
        return Art::Punkte;
    case dia_liniemitpunkt:
        return Art::LinieMitPunkten;
    case dia_saeule_gruppiert:
        return Art::Gruppiert;
    case dia_saeule_gestapelt:
        return Art::Gestapelt;
    case die_saeule_schmaler:
        return Art::Schmaler;
    default:
        return Art::Linie;
    }
}

void DiagrammMaler::schrift(int hoehe)
{
    m_c.SetFontName(QStringLiteral("Arial"));
    m_c.SetFontHeight(hoehe);
    m_c.SetFontStyle({});
    m_c.SetFontColor(clBlack);
    m_c.SetSubSuper(ssNormal);
}

void DiagrammMaler::labelSchrift()
{
    m_c.SetFontName(QStringLiteral("Arial"));
    m_c.SetFontSize(10);
    m_c.SetFontStyle({});
    m_c.SetFontColor(clBlack);
    m_c.SetSubSuper(ssNormal);
}

// A markup text drawn transparently; the script mode is normal afterwards.
void DiagrammMaler::markupText(int x, int y, const QString &text)
{
    m_c.SetBrushStyle(bsClear);
    int breite = 0;
    int hoehe = 0;
    m_c.DrawMarkup(x, y, text, breite, hoehe);
    m_c.SetSubSuper(ssNormal);
}

void DiagrammMaler::gepunktet(int x1, int y1, int x2, int y2)
{
    m_c.SetPenStyle(psDot);
    m_c.SetPenColor(clGray);
    m_c.Line(x1, y1, x2, y2);
    m_c.SetPenStyle(psSolid);
    m_c.SetPenColor(clBlack);
}

void DiagrammMaler::malen()
{
    CanvasFont fontVorher;
    CanvasPen stiftVorher;
    CanvasBrush pinselVorher;
    m_c.GetFont(fontVorher);
    m_c.GetPen(stiftVorher);
    m_c.GetBrush(pinselVorher);
    const quint8 skriptVorher = m_c.GetSubSuper();
    m_fontHoeheVorher = m_c.GetFontHeight();

    const int links = m_d.m_links;
    const int oben = m_d.m_oben;
    const int breite = m_d.m_breite;
    const int hoehe = m_d.m_hoehe;
    const TAchse &x = m_d.m_xachse;
    const TAchse &y = m_d.m_yachse;
    const TAchse &y2 = m_d.m_yachse2;

    m_c.SetFontName(QStringLiteral("Arial"));
    m_c.SetFontSize(15);
    m_c.SetFontStyle({});
    m_c.SetFontColor(clBlack);
    m_c.SetSubSuper(ssNormal);
    m_c.SetBrushColor(m_d.m_hintergrund);
    m_c.SetPenColor(clBlack);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    m_c.SetBrushStyle(m_d.m_opaque ? bsSolid : bsClear);
    m_c.Rectangle(links, oben, links + breite, oben + hoehe);

    const int rand = px(breite * 0.03);
    m_links = links;
    m_rechts = links + breite;
    m_oben = oben + m_c.TextHeight(QStringLiteral("Arial")) + rand;
    m_unten = oben + hoehe - rand;

    m_d.Skalieren();

    QString letzter = y.Text;
    const int spalte = std::max(m_c.TextWidth(achsenText(y, y.von, letzter)),
                                m_c.TextWidth(achsenText(y, y.bis, letzter)));
    const int labelSpalte = px(spalte * 1.8);
    if (y.Enabled) {
        m_links += labelSpalte;
    }
    if (y2.Enabled) {
        m_rechts -= labelSpalte;
    }
    if (y.Enabled && y2.Enabled) {
        m_unten = oben + hoehe - 5 * m_c.TextHeight(y.Text);
    }
    if (!x.Text.isEmpty()) {
        QString letzterX = x.Text;
        m_unten -= m_c.TextHeight(achsenText(x, x.von, letzterX)) + m_c.TextHeight(x.Text);
    }

    if (!m_d.m_kopfzeile.isEmpty()) {
        const int normal = m_c.GetFontHeight();
        schrift(px(normal * 1.5));
        const int titelBreite = markupBreite(m_c, m_d.m_kopfzeile);
        markupText(links + (breite - titelBreite) / 2, oben + (m_oben - oben) / 10, m_d.m_kopfzeile);
        m_oben += px(1.5 * m_c.TextHeight(m_d.m_kopfzeile));
        schrift(normal);
    }

    const int e = px(breite * 0.03);
    if (x.von > 0.0) {
        m_links += e;
    }
    m_rechts -= e;
    if (y.von > 0.0) {
        m_oben += e;
    }
    if (m_d.m_typ == dia_saeule_gruppiert) {
        m_links += e;
        m_rechts -= e;
    }
    m_t = px(breite / 200.0);

    m_c.SetBrushStyle(bsSolid);
    achsen();
    reihen();
    legende();

    m_c.SetFont(fontVorher);
    m_c.SetPen(stiftVorher);
    m_c.SetBrush(pinselVorher);
    m_c.SetSubSuper(skriptVorher);
}

// Tick marks at (x, y) on the X axis (waagrecht) or on a Y axis.
void DiagrammMaler::striche(thilfsstrichtyp art, bool waagrecht, int x, int y)
{
    // Outside: down from the X axis, to the right of a Y axis; inside the other way.
    const bool aussen = art == hs_aussen || art == hs_beide;
    const bool innen = art == hs_innen || art == hs_beide;
    if (!aussen && !innen) {
        return;
    }
    if (waagrecht) {
        m_c.Line(x, innen ? y - m_t : y, x, aussen ? y + m_t : y);
    } else {
        m_c.Line(innen ? x - m_t : x, y, aussen ? x + m_t : x, y);
    }
}

void DiagrammMaler::achsen()
{
    m_c.SetPenColor(clBlack);
    m_c.SetPenWidth(1);
    m_unterXAchse = m_unten;
    if (m_d.m_xachse.Enabled) {
        xAchse();
    }
    if (m_d.m_yachse.Enabled) {
        yAchse(m_d.m_yachse, false);
    }
    if (m_d.m_yachse2.Enabled) {
        yAchse(m_d.m_yachse2, true);
    }
}

void DiagrammMaler::xAchse()
{
    const TAchse &x = m_d.m_xachse;
    const TAchse &y = m_d.m_yachse;
    if (!x.Text.isEmpty()) {
        schrift(m_fontHoeheVorher);
        const int h = m_c.TextHeight(x.Text);
        const int titelY = m_unten + px(1.5 * h);
        markupText(m_links + (m_rechts - m_links - markupBreite(m_c, x.Text)) / 2, titelY, x.Text);
        m_unterXAchse = std::max(m_unterXAchse, titelY + h);
    }
    m_c.SetPenColor(clBlack);
    m_c.Line(m_links, m_unten, m_rechts, m_unten);
    if (y.von < 0.0 && 0.0 < y.bis) {
        const int null = yPos(y, 0.0);
        m_c.Line(m_links, null, m_rechts, null);
    }

    labelSchrift();
    m_c.SetBrushStyle(bsClear);
    QString letzter = x.Text;
    for (const double v : teilung(x)) {
        const int xp = xPos(v);
        const QString text = achsenText(x, v, letzter);
        const int labelY = m_unten + 2 * m_t;
        m_c.TextOut(xp - m_c.TextWidth(text) / 2, labelY, text);
        m_unterXAchse = std::max(m_unterXAchse, labelY + m_c.TextHeight(text));
        if (m_d.m_hliniex) {
            gepunktet(xp, m_unten, xp, m_oben);
        }
        striche(x.Hauptstriche, true, xp, m_unten);
    }
}

void DiagrammMaler::yAchse(const TAchse &achse, bool rechts)
{
    const int xAchse = rechts ? m_rechts : m_links;
    m_c.SetPenColor(clBlack);
    m_c.Line(xAchse, m_oben, xAchse, m_unten);

    labelSchrift();
    m_c.SetBrushStyle(bsClear);
    const QList<double> werte = teilung(achse);
    QString letzter = achse.Text;
    QStringList texte;
    int spalte = 0;
    for (const double v : werte) {
        texte.append(achsenText(achse, v, letzter));
        spalte = std::max(spalte, m_c.TextWidth(texte.last()));
    }
    const int h = m_c.TextHeight(QStringLiteral("0"));
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const double v = werte.at(i);
        const int yp = yPos(achse, v);
        const int w = m_c.TextWidth(texte.at(i));
        const int labelX = rechts ? xAchse + 3 * m_t + spalte - w : xAchse - 3 * m_t - w;
        m_c.TextOut(labelX, yp - h / 2, texte.at(i));
        if (!rechts && m_d.m_hliniey && !gleich(v, 0.0)) {
            gepunktet(m_links, yp, m_rechts, yp);
        }
        striche(achse.Hauptstriche, false, xAchse, yp);
    }

    // The axis title above the axis's top end: left-aligned at the left axis, right-aligned
    // at the right one.
    if (!achse.Text.isEmpty()) {
        labelSchrift();
        const int titelBreite = markupBreite(m_c, achse.Text);
        const int titelY = m_oben - m_c.TextHeight(achse.Text) - m_t;
        markupText(rechts ? xAchse - titelBreite : xAchse, titelY, achse.Text);
    }
}

void DiagrammMaler::reihenStift(const TDatenreihe &reihe, int breite)
{
    m_c.SetPenWidth(breite);
    if (grau()) {
        m_c.SetPenColor(clBlack);
        m_c.SetPenStyle(grauStrich(reihe.Farbe));
    } else {
        m_c.SetPenColor(reihe.Farbe);
        m_c.SetPenStyle(psSolid);
    }
}

void DiagrammMaler::reihen()
{
    const tDatenReihen &dat = m_d.m_dat;
    int gruppiert = 0;
    int gestapelt = 0;
    for (int i = 0; i < dat.Count(); ++i) {
        const Art art = artVon(dat.Items(i));
        if (art == Art::Gruppiert) {
            ++gruppiert;
        } else if (art == Art::Gestapelt || art == Art::Schmaler) {
            ++gestapelt;
        }
    }
    gruppiert = std::max(gruppiert, 1);

    const TAchse &x = m_d.m_xachse;
    const double plotBreite = m_rechts - m_links;
    double xSchritt = x.step;
    if (!std::isfinite(xSchritt) || !(xSchritt > 0.0)) {
        xSchritt = (x.bis - x.von) / 10.0;
    }
    // Never wider than the plot (a step beyond the axis range would hatch for ever).
    const double balkenBreite = std::min(std::abs(anteil(x, x.von + xSchritt)) * plotBreite * 0.9,
                                         std::abs(plotBreite));
    // Running sums (positive, negative) of the stacked bars per x step.
    std::map<qint64, std::pair<double, double>> summen;

    int gruppe = 0;
    int stapel = 0;
    for (int i = 0; i < dat.Count(); ++i) {
        const TDatenreihe &reihe = dat.Items(i);
        const TAchse &achse = achseVon(reihe);
        const Art art = artVon(reihe);
        if (art == Art::Punkte || art == Art::Linie || art == Art::LinieMitPunkten) {
            linienReihe(reihe, art);
            continue;
        }
        const int nullY = imPlotY(yPos(achse, 0.0));
        if (art == Art::Gruppiert) {
            const double slot = balkenBreite / gruppiert;
            for (const ChartPunkt &p : reihe.Punkte) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                    continue;
                }
                const double start = xPos(p.x) - balkenBreite / 2.0 + gruppe * slot;
                balken(px(start), nullY, px(start + slot), imPlotY(yPos(achse, p.y)), reihe);
            }
            ++gruppe;
            continue;
        }
        const double w = art == Art::Schmaler
                                 ? (1.0 - double(stapel) / gestapelt / 2.0) * balkenBreite
                                 : balkenBreite;
        for (const ChartPunkt &p : reihe.Punkte) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                continue;
            }
            const double stelle = std::clamp((p.x - x.von) / xSchritt, -1.0e15, 1.0e15);
            auto &[positiv, negativ]
                    = summen[std::isfinite(stelle) ? qint64(std::llround(stelle)) : 0];
            double &summe = p.y < 0.0 ? negativ : positiv;
            const double vorher = summe;
            summe += p.y;
            const double mitte = xPos(p.x);
            balken(px(mitte - w / 2.0),
                   imPlotY(yPos(achse, vorher)),
                   px(mitte + w / 2.0),
                   imPlotY(yPos(achse, summe)),
                   reihe);
        }
        ++stapel;
    }
}

void DiagrammMaler::linienReihe(const TDatenreihe &reihe, Art art)
{
    const TAchse &achse = achseVon(reihe);
    QList<QPoint> punkte;
    for (const ChartPunkt &p : reihe.Punkte) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            punkte.append(QPoint(xPos(p.x), yPos(achse, p.y)));
        }
    }
    reihenStift(reihe, 3);
    if ((art == Art::Linie || art == Art::LinieMitPunkten) && !punkte.isEmpty()) {
        m_c.MoveTo(punkte.first().x(), punkte.first().y());
        for (qsizetype i = 1; i < punkte.size(); ++i) {
            m_c.LineTo(punkte.at(i).x(), punkte.at(i).y());
        }
    }
    if (art == Art::Punkte || art == Art::LinieMitPunkten) {
        for (const QPoint &p : punkte) {
            marke(p.x(), p.y(), reihe);
        }
    }
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
}

void DiagrammMaler::markenForm(int x, int y, int r, int typ)
{
    switch (typ) {
    case 0:
        m_c.Rectangle(x - r, y - r, x + r, y + r);
        break;
    case 1:
        m_c.Circle(x, y, r);
        break;
    case 2:
        m_c.Polygon(
                QPolygon({QPoint(x, y - r), QPoint(x + r, y), QPoint(x, y + r), QPoint(x - r, y)}));
        break;
    case 3:
        m_c.Polygon(QPolygon({QPoint(x, y - r), QPoint(x + r, y + r), QPoint(x - r, y + r)}));
        break;
    default:
        break;
    }
}

// A marker drawn with a thin outline; the series pen (width 3) is set again afterwards.
void DiagrammMaler::marke(int x, int y, const TDatenreihe &reihe)
{
    const double plotBreite = m_rechts - m_links;
    // At most the plot's size, whatever the size key said.
    const int r = std::clamp(px(plotBreite * reihe.Size / 200.0),
                             0,
                             std::max(std::abs(m_rechts - m_links), std::abs(m_unten - m_oben)));
    const int s = px(plotBreite * reihe.Size / 400.0);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    m_c.SetBrushStyle(bsSolid);
    if (reihe.Schatten) {
        m_c.SetPenColor(clGray);
        m_c.SetBrushColor(clGray);
        markenForm(x + s, y + s, r, reihe.MarkenTyp);
    }
    m_c.SetPenColor(grau() ? clBlack : reihe.RandFarbe);
    m_c.SetBrushColor(grau() ? clWhite : reihe.FuellFarbe);
    markenForm(x, y, r, reihe.MarkenTyp);
    reihenStift(reihe, 3);
}

void DiagrammMaler::balken(int x1, int y1, int x2, int y2, const TDatenreihe &reihe)
{
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    m_c.SetBrushStyle(bsSolid);
    if (!grau()) {
        m_c.SetPenColor(reihe.Farbe);
        m_c.SetBrushColor(reihe.FuellFarbe);
        m_c.Rectangle(x1, y1, x2, y2);
        return;
    }
    const Schraffur art = grauSchraffur(reihe.FuellFarbe);
    m_c.SetPenColor(clBlack);
    m_c.SetBrushColor(art == Schraffur::Voll ? clBlack : clWhite);
    m_c.Rectangle(x1, y1, x2, y2);
    schraffur(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), art);
}

// Black hatch lines inside the rectangle shrunk by one unit: horizontal and vertical lines
// every 5 units, diagonal lines every 10.
void DiagrammMaler::schraffur(int x1, int y1, int x2, int y2, Schraffur art)
{
    const int l = x1 + 1;
    const int o = y1 + 1;
    const int r = x2 - 1;
    const int u = y2 - 1;
    if (art == Schraffur::Keine || art == Schraffur::Voll || r <= l || u <= o) {
        return;
    }
    m_c.SetPenColor(clBlack);
    if (art == Schraffur::Horizontal || art == Schraffur::Kreuz) {
        for (int y = o; y <= u; y += 5) {
            m_c.Line(l, y, r, y);
        }
    }
    if (art == Schraffur::Vertikal || art == Schraffur::Kreuz) {
        for (int x = l; x <= r; x += 5) {
            m_c.Line(x, o, x, u);
        }
    }
    if (art == Schraffur::Vorwaerts || art == Schraffur::DiagKreuz) {
        // "\": y = x + c, swept from the bottom-left corner to the top-right one.
        for (int c = u - l; c >= o - r; c -= 10) {
            const int xa = std::max(l, o - c);
            const int xb = std::min(r, u - c);
            if (xa < xb) {
                m_c.Line(xa, xa + c, xb, xb + c);
            }
        }
    }
    if (art == Schraffur::Rueckwaerts || art == Schraffur::DiagKreuz) {
        // "/": x + y = c.
        for (int c = l + o; c <= r + u; c += 10) {
            const int xa = std::max(l, c - u);
            const int xb = std::min(r, c - o);
            if (xa < xb) {
                m_c.Line(xa, c - xa, xb, c - xb);
            }
        }
    }
}

void DiagrammMaler::legendenMuster(int x1, int y1, int x2, int y2, const TDatenreihe &reihe)
{
    const Art art = artVon(reihe);
    if (art == Art::Gruppiert || art == Art::Gestapelt || art == Art::Schmaler) {
        balken(x1, y1, x2, y2, reihe);
        return;
    }
    reihenStift(reihe, 3);
    m_c.Line(x1, y2, x2, y1);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
}

void DiagrammMaler::legende()
{
    const tDatenReihen &dat = m_d.m_dat;
    const int anzahl = dat.Count();
    if (anzahl == 0) {
        return;
    }
    labelSchrift();
    const int zeile = px(1.3 * m_c.TextHeight(QStringLiteral("Arial")));
    const int textHoehe = m_c.TextHeight(QStringLiteral("A"));
    const int a = m_c.TextWidth(QStringLiteral("A"));
    QList<int> breiten;
    int breitester = 0;
    for (int i = 0; i < anzahl; ++i) {
        breiten.append(markupBreite(m_c, dat.Items(i).Text));
        breitester = std::max(breitester, breiten.last());
    }

    // One entry: sample from x + a to x + 3a, text from x + 4a; 6a + text wide.
    struct Eintrag
    {
        int x;
        int y;
    };
    QList<Eintrag> eintraege;
    int boxLinks = 0;
    int boxOben = 0;
    int boxRechts = 0;
    int boxUnten = 0;
    const int links = m_d.m_links;
    const int breite = m_d.m_breite;
    if (!(m_d.m_yachse.Enabled && m_d.m_yachse2.Enabled)) {
        boxRechts = links + px(breite * 0.95);
        boxLinks = boxRechts - breitester - 6 * a;
        boxOben = m_d.m_oben + px(m_d.m_hoehe * 0.1);
        boxUnten = boxOben + (anzahl + 1) * zeile;
        for (int i = 0; i < anzahl; ++i) {
            eintraege.append({boxLinks, boxOben + zeile / 2 + i * zeile});
        }
    } else {
        // Under the plot: side by side in one line when they fit, else two per line.
        int summe = 0;
        for (const int w : breiten) {
            summe += w + 6 * a;
        }
        boxOben = m_unterXAchse + zeile / 4;
        if (summe <= breite) {
            int xp = links + (breite - summe) / 2;
            boxLinks = xp;
            for (int i = 0; i < anzahl; ++i) {
                eintraege.append({xp, boxOben + zeile / 4});
                xp += breiten.at(i) + 6 * a;
            }
            boxRechts = xp;
            boxUnten = boxOben + zeile + zeile / 2;
        } else {
            const int spalte = breite / 2;
            boxLinks = links + px(breite * 0.03);
            boxRechts = links + breite - px(breite * 0.03);
            for (int i = 0; i < anzahl; ++i) {
                eintraege.append({i % 2 == 0 ? boxLinks : links + spalte,
                                  boxOben + zeile / 4 + (i / 2) * zeile});
            }
            boxUnten = boxOben + ((anzahl + 1) / 2) * zeile + zeile / 2;
        }
    }

    m_c.SetPenColor(clBlack);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    if (grau()) {
        m_c.SetBrushColor(clWhite);
        m_c.SetBrushStyle(bsClear);
    } else {
        m_c.SetBrushColor(clSilver);
        m_c.SetBrushStyle(bsSolid);
    }
    m_c.Rectangle(boxLinks, boxOben, boxRechts, boxUnten);

    for (int i = 0; i < anzahl; ++i) {
        const TDatenreihe &reihe = dat.Items(i);
        const Eintrag &e = eintraege.at(i);
        legendenMuster(e.x + a, e.y + zeile / 5, e.x + 3 * a, e.y + zeile - zeile / 5, reihe);
        labelSchrift();
        markupText(e.x + 4 * a, e.y + (zeile - textHoehe) / 2, reihe.Text);
    }
}

void tDiagramm::Zeichnen(TmyCanvas &Canvas)
{
    if (m_breite <= 0 || m_hoehe <= 0) {
        return;
    }
    DiagrammMaler(*this, Canvas).malen();
}

ChartKopf ParseDiagrammKopf(const QString &Line, const ChartKopf &Previous)
{
    ChartKopf kopf;
    kopf.links = Previous.links;
    kopf.breite = Previous.breite;
    kopf.hoehe = Previous.hoehe;
    if (!Line.startsWith(kGrad + QStringLiteral("Dc"))) {
        return kopf;
    }
    DiagrammKopf vorher;
    vorher.Links = Previous.links;
    vorher.Breite = Previous.breite;
    vorher.Hoehe = Previous.hoehe;
    const DiagrammKopf gelesen = diagrammKopfLesen(Line, vorher);
    if (gelesen.TypUngueltig) {
        ShowInfo(meldungDiagrammTyp());
    }
    kopf.typ = gelesen.TypUngueltig ? quint8(dia_nurPunkte) : quint8(gelesen.Typ);
    kopf.links = gelesen.Links;
    kopf.breite = gelesen.Breite;
    kopf.hoehe = gelesen.Hoehe;
    kopf.text = gelesen.Text;
    kopf.hliniex = gelesen.HLinieX;
    kopf.hliniey = gelesen.HLinieY;
    return kopf;
}

void ReadChartBlock(tDiagramm &Chart, const QStringList &ChartLines)
{
    const QString chartPrefix = kGrad + u'D';
    qsizetype i = 0;
    if (!ChartLines.isEmpty() && ChartLines.first().startsWith(kGrad + QStringLiteral("Dc"))) {
        const ChartKopf kopf = ParseDiagrammKopf(ChartLines.first());
        Chart.clear(kopf.typ, kopf.text, kopf.hliniex, kopf.hliniey);
        i = 1;
    }
    for (; i < ChartLines.size(); ++i) {
        const QString &zeile = ChartLines.at(i);
        if (zeile.isEmpty()) {
            break;
        }
        if (zeile.startsWith(chartPrefix)) {
            Chart.Zeile(zeile.mid(2));
            continue;
        }
        // Points are written in the number format of the user interface.
        const qsizetype strich = zeile.indexOf(u'|');
        const double x = myStrToFloat(strich < 0 ? zeile : zeile.left(strich));
        const double y = strich < 0 ? 0.0 : myStrToFloat(zeile.mid(strich + 1));
        Chart.neuerPunkt(x, y);
    }
}

void DrawChartBlock(const QStringList &ChartLines,
                    TmyCanvas &Canvas,
                    const QRect &Area,
                    ChartColorMode Mode)
{
    tDiagramm chart;
    chart.setOpaque(false);
    chart.setColorMode(Mode);
    ReadChartBlock(chart, ChartLines);
    chart.setRect(Area);
    chart.Zeichnen(Canvas);
}

} // namespace frigano
