#include "diagrammlayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace frigano {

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

} // namespace frigano
