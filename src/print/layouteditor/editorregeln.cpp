/*
 * Window-free rules of the layout editor, each a plain function of its arguments: which page an
 * element shows on, how a picture pixel becomes a layout point and snaps to the grid, how big the
 * page picture is for a zoom state and what a zoom button does to that state, how zone kinds map
 * to dialog positions, what the style box lists, how the tool bar follows the selection, and
 * whether a file lies in a folder. The editor core calls them with its zoom record, layout and
 * selection; only LayoutPicture and ZoomKnopfDruecken change an argument.
 */
#include "editorregeln.h"

#include "print/layout/layoutxml.h"
#include "print/layout/werkzeuge.h"

#include "base/numeric.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace frigano {

namespace {

// One axis of Snap: Pascal's div cuts toward zero as C++'s does.
int rasten(int Wert, int Raster, int Fix)
{
    // A grid distance below 1 would divide by zero or by a negative step, so the value passes
    // unchanged.
    if (Raster < 1) {
        return Wert;
    }
    // Counted from Fix with half a step added before the division: Wert 37, Raster 10, Fix 3 gives
    // (37 - 3 + 5) / 10 = 3, so 3 + 30 = 33; Wert 39 gives 41 / 10 = 4 and 43. The 64-bit sum
    // keeps the arithmetic out of int overflow, and the result is held within ±kLayoutGrenze.
    const qint64 r = (qint64(Wert) - Fix + Raster / 2) / Raster;
    return int(std::clamp<qint64>(Fix + Raster * r, -kLayoutGrenze, kLayoutGrenze));
}

} // namespace

bool IsVisible(int Page, int Seitenmodus)
{
    switch (Seitenmodus) {
    case smErsteSeite:
        // Page 0 counts as on both pages; the bits are tested one by one, so an element with both
        // bits shows in either page mode.
        return Page == 0 || (Page & pgErste) != 0;
    case smFolgendeSeiten:
        return Page == 0 || (Page & pgFolgende) != 0;
    // Any mode other than the two page modes is treated as the flexible zone.
    default:
        return Page == pgFlex;
    }
}

int NeueSeitenbits(int Seitenmodus)
{
    return Seitenmodus == smFlexZone ? pgFlex : pgErste | pgFolgende;
}

std::optional<QPoint> ScreenToLayout(QPoint P, QSize Seite, QSize Bild, bool Flex)
{
    if (Bild.width() <= 0 || Bild.height() <= 0) {
        return std::nullopt;
    }
    // Layout units per pixel times the pixel: a page 2100 wide in a picture 700 wide maps pixel
    // 101 to 303, and in the flexible zone to 203.
    const int x = truncToInt(double(Seite.width()) / Bild.width() * P.x());
    const int y = truncToInt(double(Seite.height()) / Bild.height() * P.y());
    return QPoint(Flex ? x - kLabelWidth : x, y);
}

QPoint Snap(QPoint P, int Seitenbreite, const LayoutRaster &Raster, bool Magnet)
{
    // std::max keeps the clamp's upper bound at or above 0, as std::clamp requires; y is only held
    // at or above 0.
    int x = std::clamp(P.x(), 0, std::max(0, Seitenbreite));
    int y = std::max(0, P.y());
    if (Magnet) {
        x = rasten(x, Raster.Breite, Raster.fixwidth);
        y = rasten(y, Raster.Hoehe, Raster.fixheight);
    }
    return QPoint(x, y);
}

// A width of 2100 at 96 dpi gives 2100 × 96 / 254 ≈ 793.7, rounded to 794 pixels.
QSize PagePixels(QSize Seite, double Dpi)
{
    // 0.1 mm to inches: 254 units per inch.
    return QSize(std::max(1, roundToInt(Seite.width() * Dpi / 254.0)),
                 std::max(1, roundToInt(Seite.height() * Dpi / 254.0)));
}

void LayoutPicture(EditorZoom &Zoom, QSize PagePixels, QSize Seite, QSize Box)
{
    if (PagePixels.isEmpty() || Seite.isEmpty()) {
        return;
    }
    // Height over width of the page in layout units: 2970 / 2100 ≈ 1.414 for an upright A4 page.
    const double verhaeltnis = double(Seite.height()) / Seite.width();
    QSize bild;
    switch (Zoom.Zustand) {
    case ZoomZustand::zsZoomOther:
        // The 64-bit product before the division keeps large pages at high percentages out of int
        // overflow: 794 pixels at 150 % give 1191.
        bild = QSize(std::max(1, int(qint64(PagePixels.width()) * Zoom.Zoom / 100)),
                     std::max(1, int(qint64(PagePixels.height()) * Zoom.Zoom / 100)));
        break;
    case ZoomZustand::zsZoomToWidth:
        bild = QSize(Box.width(), roundToInt(Box.width() * verhaeltnis));
        break;
    case ZoomZustand::zsZoomToHeight:
        bild = QSize(roundToInt(Box.height() / verhaeltnis), Box.height());
        break;
    case ZoomZustand::zsZoomToFit:
        // The page fits by width when the box is relatively taller than the page: an 800 × 600 box
        // has 0.75, below 1.414, so the height rules and the picture is about 424 × 600. A box
        // without width goes to the height branch instead of dividing by zero.
        if (Box.width() > 0 && double(Box.height()) / Box.width() > verhaeltnis) {
            bild = QSize(Box.width(), roundToInt(Box.width() * verhaeltnis));
        } else {
            bild = QSize(roundToInt(Box.height() / verhaeltnis), Box.height());
        }
        break;
    }
    // A box without height or width yields an empty picture; the previous picture and tolerances
    // then stay.
    if (bild.width() <= 0 || bild.height() <= 0) {
        return;
    }
    if (Zoom.Zustand != ZoomZustand::zsZoomOther) {
        // The percent shown follows from the height: 600 pixels against a page of 1200 pixels at
        // 100 % give 50.
        Zoom.Zoom = roundToInt(bild.height() * 100.0 / PagePixels.height());
    }
    Zoom.Bild = bild;
    // Layout units per screen pixel: 2100 / 424 ≈ 4.95, so the handle tolerance is about 14.9
    // units.
    const double einheit = double(Seite.width()) / bild.width();
    Zoom.HandleTolerance = 3.0 * einheit;
    Zoom.ZoneTolerance = einheit;
}

bool ZoomKnopfDruecken(EditorZoom &Zoom, ZoomKnopf Knopf)
{
    const ZoomZustand vorher = Zoom.Zustand;
    const int prozent = Zoom.Zoom;
    switch (Knopf) {
    case ZoomKnopf::Rein:
        Zoom.Zustand = ZoomZustand::zsZoomOther;
        Zoom.Zoom = prozent + kEditorZoomSchritt;
        break;
    case ZoomKnopf::Raus:
        Zoom.Zustand = ZoomZustand::zsZoomOther;
        Zoom.Zoom = prozent - kEditorZoomSchritt;
        break;
    case ZoomKnopf::Original:
        Zoom.Zustand = ZoomZustand::zsZoomOther;
        Zoom.Zoom = 100;
        break;
    case ZoomKnopf::Breite:
        Zoom.Zustand = ZoomZustand::zsZoomToWidth;
        break;
    case ZoomKnopf::Hoehe:
        Zoom.Zustand = ZoomZustand::zsZoomToHeight;
        break;
    case ZoomKnopf::Ganz:
        Zoom.Zustand = ZoomZustand::zsZoomToFit;
        break;
    }
    // Clamped after every button, so in and out stop at the ends.
    Zoom.Zoom = std::clamp(Zoom.Zoom, kEditorZoomMin, kEditorZoomMax);
    // prozent was read before the change: at 200 %, Rein gives 210, clamped back to 200, and with
    // both states 0 nothing is laid out again; any fitting state before or after always asks for a
    // new layout.
    return Zoom.Zoom != prozent || vorher != ZoomZustand::zsZoomOther
           || Zoom.Zustand != ZoomZustand::zsZoomOther;
}

int ZonenArtAusPosition(int Position)
{
    // Out-of-range positions go to the nearest end: -1 gives kind 1, a position past the list
    // gives zaNewpage.
    return std::clamp(Position, 0, zaNewpage - 1) + 1;
}

int PositionAusZonenArt(int Art)
{
    // Unknown kinds show as the first entry.
    return Art >= zaNormal && Art <= zaNewpage ? Art - 1 : 0;
}

QStringList ZonenArtEintraege()
{
    return {QStringLiteral("Normal"),
            QStringLiteral("Tabellen-Kopf"),
            QStringLiteral("Tabellen-Zeile"),
            QStringLiteral("Tabellen-Übertrag"),
            QStringLiteral("Tabellen-Ende"),
            QStringLiteral("Normal-vor Tabelle"),
            QStringLiteral("Normal-nach Tabelle"),
            QStringLiteral("Seitenwechsel")};
}

QStringList StilboxEintraege(const TTool_Layout &Layout)
{
    QStringList eintraege{QStringLiteral("0|individuell")};
    for (int i = 1; i <= kLayoutStile; ++i) {
        const TFontStil &eigen = Layout.Stile[i - 1];
        // A style flagged Programmstandard shows the program style's title, font and size, marked
        // " (P)" by its own flag.
        const TFontStil &s = eigen.Programmstandard ? Layout.Programmstile[i - 1] : eigen;
        // Untitled styles are left out, so an item's index need not equal its style number;
        // StilboxIndex therefore searches by the number prefix.
        if (s.Titel.isEmpty()) {
            continue;
        }
        QString titel = s.Titel;
        if (eigen.Programmstandard) {
            titel += QStringLiteral(" (P)");
        }
        eintraege.append(QString::number(i) + u'|' + titel + u'|' + s.Name + u'|'
                         + QString::number(s.Groesse));
    }
    return eintraege;
}

int StilboxIndex(const QStringList &Eintraege, int Vorher)
{
    // The "|" in the prefix keeps number 1 from matching an entry that starts "10|".
    const QString anfang = QString::number(Vorher) + u'|';
    for (int i = 0; i < Eintraege.size(); ++i) {
        if (Eintraege[i].startsWith(anfang)) {
            return i;
        }
    }
    // Not found: item 0, "0|individuell".
    return 0;
}

KnopfZustand KnoepfeAus(const QList<TTool_grund *> &Auswahl,
                        const TTool_Layout &Layout,
                        int Seitenmodus,
                        int Zoom)
{
    KnopfZustand k;
    k.Werkzeuge = Auswahl.isEmpty();
    k.Bereich = Auswahl.isEmpty() && Seitenmodus == smFlexZone;
    k.Raster = Layout.Raster.Art != 0;
    k.Magnet = Layout.Magnet;
    k.Seitenmodus = Seitenmodus;
    k.ZoomRein = Zoom < kEditorZoomMax;
    k.ZoomRaus = Zoom > kEditorZoomMin;
    // Without a selection the format controls stay at their defaults, all disabled.
    if (Auswahl.isEmpty()) {
        return k;
    }
    const TTool_grund &erstes = *Auswahl.first();
    // Colour, border and stacking controls need the first element's Zustand to be 0.
    const bool ruhig = erstes.Zustand == 0;
    k.Hintergrund = ruhig && (erstes.Faehigkeiten & fhFarbe);
    k.Rahmen = ruhig && (erstes.Faehigkeiten & fhRahmen);
    // KeinRahmen stays down only while none of the four sides has a width above 0.
    k.KeinRahmen = true;
    for (int s = 0; s < 4; ++s) {
        k.Seiten[s] = erstes.Raender[s].Breite > 0;
        k.KeinRahmen = k.KeinRahmen && !k.Seiten[s];
    }
    k.Schrift = erstes.Faehigkeiten & fhSchrift;
    k.Fett = erstes.Font.Stil.testFlag(fsBold);
    k.Kursiv = erstes.Font.Stil.testFlag(fsItalic);
    k.Durchgestrichen = erstes.Font.Stil.testFlag(fsStrikeOut);
    k.Unterstrichen = erstes.Font.Stil.testFlag(fsUnderline);
    k.Stil = erstes.Fonttyp;
    k.Schriftname = erstes.Font.Name;
    k.Groesse = erstes.Font.Groesse;
    k.Ausrichtung = erstes.Faehigkeiten & fhAusrichtung;
    k.Alignment = erstes.Alignment;
    k.AlignmentV = erstes.AlignmentV;
    k.Stapeln = ruhig;
    return k;
}

bool DateiImOrdner(const QString &Datei, const QString &Ordner)
{
    const QString dateiOrdner = QFileInfo(Datei).absoluteDir().canonicalPath();
    const QString ordner = QFileInfo(Ordner).canonicalFilePath();
    return !dateiOrdner.isEmpty() && dateiOrdner == ordner;
}

} // namespace frigano
