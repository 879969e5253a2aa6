#include "diagrammmaler.h"

#include "diagramm.h"
#include "diagrammlayout.h"

#include "draw/canvas.h"

#include "base/numeric.h"

#include <QHash>
#include <QPolygon>

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace frigano {

namespace {

bool gleich(double a, double b)
{
    return nearlyEqual(a, b, 0.0);
}

// Line colours (0x00BBGGRR) in place of yellow, lime and aqua.
constexpr TColor kLinieGelb = 0x00A8C8;
constexpr TColor kLinieHellgruen = 0x00B400;
constexpr TColor kLinieTuerkis = 0xC0A800;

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

// Yellow, lime and aqua are too light for a line on white: lines take darker shades of
// them. Grey mode and fills keep the series colour.
TColor linienFarbe(TColor farbe)
{
    switch (farbe) {
    case clYellow:
        return kLinieGelb;
    case clLime:
        return kLinieHellgruen;
    case clAqua:
        return kLinieTuerkis;
    default:
        return farbe;
    }
}

int markupBreite(TmyCanvas &canvas, const QString &text)
{
    int breite = -1;
    int hoehe = -1;
    canvas.DrawMarkup(0, 0, text, breite, hoehe);
    return breite;
}

// Paints one tDiagramm on one surface in the layout the chart model computes.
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

    bool grau() const { return m_d.ColorMode() == ChartColorMode::Grey; }
    const TAchse &achseVon(const TDatenreihe &reihe) const
    {
        return reihe.aufAchseY2 && m_layout.Y2.Enabled ? m_layout.Y2 : m_layout.Y;
    }
    Art artVon(const TDatenreihe &reihe) const;
    // A bar chart places its x values as categories: each in the middle of a slot one step
    // wide, so that the bars stand between the grid lines and over their labels, the first
    // and the last inside the plot.
    bool kategorien() const
    {
        return m_d.typ() >= dia_saeule_gruppiert && m_d.typ() <= die_saeule_schmaler;
    }
    // The x step of the bars (the axis's step, a tenth of its range without one).
    double balkenSchritt() const
    {
        const TAchse &x = m_d.Xachse();
        const double schritt = x.step;
        return std::isfinite(schritt) && schritt > 0.0 ? schritt : (x.bis - x.von) / 10.0;
    }
    // The x range the plot's width shows: the axis's, widened by half a step on each side
    // for categories.
    TAchse xBereich() const
    {
        TAchse bereich;
        bereich.von = m_d.Xachse().von;
        bereich.bis = m_d.Xachse().bis;
        if (kategorien()) {
            const double halb = balkenSchritt() / 2.0;
            if (std::isfinite(halb)) {
                bereich.von -= halb;
                bereich.bis += halb;
            }
        }
        return bereich;
    }
    int xPos(double v) const
    {
        return m_links + ChartCoordinate(AxisFraction(xBereich(), v) * (m_rechts - m_links));
    }
    int yPos(const TAchse &achse, double v) const
    {
        return m_unten - ChartCoordinate(AxisFraction(achse, v) * (m_unten - m_oben));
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
    qsizetype xLabelAbstand(const QList<double> &werte, const QStringList &texte);
    void yAchse(const TAchse &achse, bool rechts);
    void reihen();
    void linienReihe(const TDatenreihe &reihe, Art art);
    void marke(int x, int y, const TDatenreihe &reihe);
    void markenForm(int x, int y, int r, int typ);
    void balken(int x1, int y1, int x2, int y2, const TDatenreihe &reihe);
    void schraffur(int x1, int y1, int x2, int y2, Schraffur art);
    void reihenStift(const TDatenreihe &reihe, int breite);
    // The pen style of a series' line: its dash, or in grey mode the pattern of its colour.
    TPenStyle strichVon(const TDatenreihe &reihe) const;
    // Grey mode: the mark (a marker kind 0..3) that a line series carries besides its dash
    // because earlier line series have that dash; -1 for none.
    void grauMarkenSetzen();
    void grauMarke(int x, int y, int r, int typ);
    int grauMarkenRadius() const
    {
        return std::max(3, ChartCoordinate(std::abs(m_rechts - m_links) / 150.0));
    }
    void legende();
    void legendenMuster(int x1, int y1, int x2, int y2, int index);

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
    ChartLegende m_legende;
    // Per series: its grey mark (see grauMarkenSetzen).
    QList<int> m_grauMarken;
    // What the layout left room for, and the Y axes as it sets them out.
    ChartLayout m_layout;
};

DiagrammMaler::Art DiagrammMaler::artVon(const TDatenreihe &reihe) const
{
    if (reihe.aufAchseY2 && m_layout.Y2.Enabled) {
        return Art::Linie;
    }
    const quint8 typ = (reihe.typ >= dia_nurPunkte && reihe.typ <= die_saeule_schmaler) ? reihe.typ
                                                                                        : m_d.typ();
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

    const int links = m_d.PosLinksPro();
    const int oben = m_d.PosOben();
    const int breite = m_d.PosBreitePro();
    const int hoehe = m_d.PosHoehePro();

    m_c.SetFontName(QStringLiteral("Arial"));
    m_c.SetFontSize(15);
    m_c.SetFontStyle({});
    m_c.SetFontColor(clBlack);
    m_c.SetSubSuper(ssNormal);
    m_c.SetBrushColor(m_d.Hintergrundfarbe());
    m_c.SetPenColor(clBlack);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    m_c.SetBrushStyle(m_d.Opaque() ? bsSolid : bsClear);
    m_c.Rectangle(links, oben, links + breite, oben + hoehe);

    // The layout measures in the base font set above and in the title font.
    const int normal = m_c.GetFontHeight();
    const int titelHoehe = ChartCoordinate(normal * 1.5);
    ChartTextmasse masse;
    masse.Breite = [this](const QString &t) { return m_c.TextWidth(t); };
    masse.Hoehe = [this](const QString &t) { return m_c.TextHeight(t); };
    // A markup text's width (inBreite) or a text's height in the font that setzen sets; the
    // base font is set again afterwards.
    const auto mass = [this, normal](std::function<void()> setzen, bool inBreite) {
        return [this, normal, setzen, inBreite](const QString &t) {
            setzen();
            const int wert = inBreite ? markupBreite(m_c, t) : m_c.TextHeight(t);
            schrift(normal);
            return wert;
        };
    };
    const auto titelSchrift = [this, titelHoehe] { schrift(titelHoehe); };
    const auto beschriftung = [this] { labelSchrift(); };
    const auto achsentitel = [this] { schrift(m_fontHoeheVorher); };
    masse.TitelBreite = mass(titelSchrift, true);
    masse.TitelHoehe = mass(titelSchrift, false);
    masse.LegendenBreite = mass(beschriftung, true);
    masse.LegendenHoehe = mass(beschriftung, false);
    masse.AchsentitelBreite = mass(achsentitel, true);
    masse.AchsentitelHoehe = mass(achsentitel, false);
    const ChartLayout layout = m_d.Layout(masse);
    m_legende = layout.Legende;
    m_links = layout.Links;
    m_oben = layout.Oben;
    m_rechts = layout.Rechts;
    m_unten = layout.Unten;
    m_t = layout.Strich;
    m_layout = layout;

    if (layout.Titel && !m_d.Kopfzeile().isEmpty()) {
        schrift(titelHoehe);
        markupText(layout.TitelX, layout.TitelY, m_d.Kopfzeile());
        schrift(normal);
    }

    m_c.SetBrushStyle(bsSolid);
    if (layout.Plot) {
        grauMarkenSetzen();
        achsen();
        reihen();
        legende();
    }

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
    if (m_d.Xachse().Enabled) {
        xAchse();
    }
    if (m_layout.Y.Enabled) {
        yAchse(m_layout.Y, false);
    }
    if (m_layout.Y2.Enabled) {
        yAchse(m_layout.Y2, true);
    }
}

void DiagrammMaler::xAchse()
{
    const TAchse &x = m_d.Xachse();
    const TAchse &y = m_layout.Y;
    if (m_layout.Achsentitel && !x.Text.isEmpty()) {
        schrift(m_fontHoeheVorher);
        const int h = m_c.TextHeight(x.Text);
        const int titelY = m_unten + ChartCoordinate(1.5 * h);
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
    const QList<double> werte = AxisTicks(x);
    QStringList texte;
    for (const double v : werte) {
        texte.append(AxisLabel(x, v, letzter));
    }
    const qsizetype jeder = xLabelAbstand(werte, texte);
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const double v = werte.at(i);
        const int xp = xPos(v);
        if (m_layout.XBeschriftung && i % jeder == 0) {
            const QString &text = texte.at(i);
            const int labelY = m_unten + 2 * m_t;
            m_c.TextOut(xp - m_c.TextWidth(text) / 2, labelY, text);
            m_unterXAchse = std::max(m_unterXAchse, labelY + m_c.TextHeight(text));
        }
        if (m_d.hliniex() && !kategorien()) {
            gepunktet(xp, m_unten, xp, m_oben);
        } else if (m_d.hliniex() && i + 1 < werte.size()) {
            // Categories: the grid line between two labels.
            const int zwischen = (xp + xPos(werte.at(i + 1))) / 2;
            gepunktet(zwischen, m_unten, zwischen, m_oben);
        }
        striche(x.Hauptstriche, true, xp, m_unten);
    }
}

// Every how many ticks an X label is written so that no two labels touch: the widest label
// and half a digit's room fit between two written labels.
qsizetype DiagrammMaler::xLabelAbstand(const QList<double> &werte, const QStringList &texte)
{
    int breitester = 0;
    for (const QString &t : texte) {
        breitester = std::max(breitester, m_c.TextWidth(t));
    }
    const int noetig = breitester + m_c.TextWidth(QStringLiteral("0")) / 2;
    int abstand = std::numeric_limits<int>::max();
    for (qsizetype i = 1; i < werte.size(); ++i) {
        abstand = std::min(abstand, std::abs(xPos(werte.at(i)) - xPos(werte.at(i - 1))));
    }
    if (werte.size() < 2 || abstand >= noetig) {
        return 1;
    }
    if (abstand <= 0) {
        return werte.size();
    }
    return std::min<qsizetype>((noetig + abstand - 1) / abstand, werte.size());
}

void DiagrammMaler::yAchse(const TAchse &achse, bool rechts)
{
    const int xAchse = rechts ? m_rechts : m_links;
    m_c.SetPenColor(clBlack);
    m_c.Line(xAchse, m_oben, xAchse, m_unten);

    labelSchrift();
    m_c.SetBrushStyle(bsClear);
    const QList<double> werte = AxisTicks(achse);
    QString letzter = achse.Text;
    QStringList texte;
    int spalte = 0;
    for (const double v : werte) {
        texte.append(AxisLabel(achse, v, letzter));
        spalte = std::max(spalte, m_c.TextWidth(texte.last()));
    }
    const int h = m_c.TextHeight(QStringLiteral("0"));
    // A label that would touch the one below it is left out (only on an axis shorter than
    // two labels, or one given with a step too fine: the layout's step leaves room).
    std::optional<int> letzteMarke;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const double v = werte.at(i);
        const int yp = yPos(achse, v);
        const int w = m_c.TextWidth(texte.at(i));
        const int labelX = rechts ? xAchse + 3 * m_t + spalte - w : xAchse - 3 * m_t - w;
        if (m_layout.YBeschriftung && (!letzteMarke || std::abs(*letzteMarke - yp) >= h)) {
            m_c.TextOut(labelX, yp - h / 2, texte.at(i));
            letzteMarke = yp;
        }
        if (!rechts && m_d.hliniey() && !gleich(v, 0.0)) {
            gepunktet(m_links, yp, m_rechts, yp);
        }
        striche(achse.Hauptstriche, false, xAchse, yp);
    }

    // The axis title above the axis's top end: left-aligned at the left axis, right-aligned
    // at the right one.
    if (m_layout.Achsentitel && !achse.Text.isEmpty()) {
        labelSchrift();
        const int titelBreite = markupBreite(m_c, achse.Text);
        const int titelY = m_oben - m_c.TextHeight(achse.Text) - m_t;
        markupText(rechts ? xAchse - titelBreite : xAchse, titelY, achse.Text);
    }
}

TPenStyle DiagrammMaler::strichVon(const TDatenreihe &reihe) const
{
    // psDash .. psDashDotDot follow psSolid in the order of the series' dashes.
    const auto strich = TPenStyle(psSolid + std::clamp(reihe.Strich, 0, 4));
    return grau() && reihe.Strich <= 0 ? grauStrich(reihe.Farbe) : strich;
}

void DiagrammMaler::reihenStift(const TDatenreihe &reihe, int breite)
{
    m_c.SetPenWidth(breite);
    m_c.SetPenColor(grau() ? clBlack : linienFarbe(reihe.Farbe));
    m_c.SetPenStyle(strichVon(reihe));
}

void DiagrammMaler::grauMarkenSetzen()
{
    // In black print a line is known by its dash alone; the second, third ... line of one
    // dash carry a square, circle, diamond or triangle besides.
    const tDatenReihen &dat = m_d.dat();
    m_grauMarken = QList<int>(dat.Count(), -1);
    if (!grau()) {
        return;
    }
    QHash<int, int> gleicheStriche;
    for (int i = 0; i < dat.Count(); ++i) {
        const TDatenreihe &reihe = dat.Items(i);
        if (artVon(reihe) != Art::Linie) {
            continue;
        }
        const int vorher = gleicheStriche.value(int(strichVon(reihe)), 0);
        gleicheStriche.insert(int(strichVon(reihe)), vorher + 1);
        if (vorher >= 1 && vorher <= 4) {
            m_grauMarken[i] = vorher - 1;
        }
    }
}

void DiagrammMaler::grauMarke(int x, int y, int r, int typ)
{
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    m_c.SetPenColor(clBlack);
    m_c.SetBrushStyle(bsSolid);
    m_c.SetBrushColor(clWhite);
    markenForm(x, y, r, typ);
}

void DiagrammMaler::reihen()
{
    const tDatenReihen &dat = m_d.dat();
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

    const TAchse &x = m_d.Xachse();
    const double plotBreite = m_rechts - m_links;
    const double xSchritt = balkenSchritt();
    const TAchse bereich = xBereich();
    // Never wider than the plot (a step beyond the axis range would hatch for ever).
    const double balkenBreite = std::min(std::abs(AxisFraction(bereich, bereich.von + xSchritt))
                                                 * plotBreite * 0.9,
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
            if (const int typ = m_grauMarken.value(i, -1); typ >= 0) {
                // At every third point, the series of one dash each at other points.
                const int r = grauMarkenRadius();
                const auto punkte = reihe.Punkte;
                for (qsizetype k = 0; k < punkte.size(); ++k) {
                    const ChartPunkt &p = punkte.at(k);
                    if ((k + typ + 1) % 3 == 0 && std::isfinite(p.x) && std::isfinite(p.y)) {
                        grauMarke(xPos(p.x), yPos(achse, p.y), r, typ);
                    }
                }
                m_c.SetPenStyle(psSolid);
            }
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
                balken(ChartCoordinate(start),
                       nullY,
                       ChartCoordinate(start + slot),
                       imPlotY(yPos(achse, p.y)),
                       reihe);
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
            balken(ChartCoordinate(mitte - w / 2.0),
                   imPlotY(yPos(achse, vorher)),
                   ChartCoordinate(mitte + w / 2.0),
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
    const int r = std::clamp(ChartCoordinate(plotBreite * reihe.Size / 200.0),
                             0,
                             std::max(std::abs(m_rechts - m_links), std::abs(m_unten - m_oben)));
    const int s = ChartCoordinate(plotBreite * reihe.Size / 400.0);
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

void DiagrammMaler::legendenMuster(int x1, int y1, int x2, int y2, int index)
{
    const TDatenreihe &reihe = m_d.dat().Items(index);
    const Art art = artVon(reihe);
    if (art == Art::Gruppiert || art == Art::Gestapelt || art == Art::Schmaler) {
        balken(x1, y1, x2, y2, reihe);
        return;
    }
    // A stroke long enough to show its dash, with the series' grey mark in its middle.
    const int mitte = (y1 + y2) / 2;
    reihenStift(reihe, 3);
    m_c.Line(x1, mitte, x2, mitte);
    m_c.SetPenWidth(1);
    m_c.SetPenStyle(psSolid);
    if (const int typ = m_grauMarken.value(index, -1); typ >= 0) {
        grauMarke((x1 + x2) / 2, mitte, std::min(grauMarkenRadius(), (y2 - y1) / 2), typ);
    }
}

// The legend centred under the X axis's labels, where the layout left room for it.
void DiagrammMaler::legende()
{
    const tDatenReihen &dat = m_d.dat();
    const int anzahl = std::min(dat.Count(), int(m_legende.Eintraege.size()));
    if (anzahl == 0) {
        return;
    }
    const int zeile = m_legende.Zeilenhoehe;
    const int a = m_legende.Buchstabe;
    const int boxLinks = m_d.PosLinksPro() + (m_d.PosBreitePro() - m_legende.Breite) / 2;
    const int boxOben = m_unterXAchse + zeile / 4;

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
    m_c.Rectangle(boxLinks, boxOben, boxLinks + m_legende.Breite, boxOben + m_legende.Hoehe);

    labelSchrift();
    const int textHoehe = m_c.TextHeight(QStringLiteral("A"));
    for (int i = 0; i < anzahl; ++i) {
        const TDatenreihe &reihe = dat.Items(i);
        const int x = boxLinks + m_legende.Eintraege.at(i).x();
        const int y = boxOben + m_legende.Eintraege.at(i).y();
        legendenMuster(x + a, y + zeile / 5, x + 5 * a, y + zeile - zeile / 5, i);
        labelSchrift();
        markupText(x + 6 * a, y + (zeile - textHoehe) / 2, reihe.Text);
    }
}

} // namespace

void tDiagramm::Zeichnen(TmyCanvas &Canvas)
{
    if (m_breite <= 0 || m_hoehe <= 0) {
        return;
    }
    DiagrammMaler(*this, Canvas).malen();
}

void DrawChartBlock(const DiagrammKopf &Kopf,
                    const QStringList &Zeilen,
                    TmyCanvas &Canvas,
                    const QRect &Area,
                    ChartColorMode Mode)
{
    tDiagramm chart;
    chart.setOpaque(false);
    chart.setColorMode(Mode);
    ReadChartBlock(chart, Kopf, Zeilen);
    chart.setRect(Area);
    chart.Zeichnen(Canvas);
}

} // namespace frigano
