#pragma once

#include "druckbefehle.h"

#include "base/colorvalues.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace frigano {

class DruckDokument;
class TmyCanvas;
struct ChartLayout;
struct ChartTextmasse;

// Kind of a chart and of a series (one byte).
enum tDiagramm_typ : quint8 {
    dia_vorgabe = 0,
    dia_nurPunkte = 1,
    dia_linie = 2,
    dia_liniemitpunkt = 3,
    dia_saeule_gruppiert = 4,
    dia_saeule_gestapelt = 5,
    die_saeule_schmaler = 6,
};

// Tick marks of an axis.
enum thilfsstrichtyp : quint8 { hs_ohne = 0, hs_aussen = 1, hs_innen = 2, hs_beide = 3 };

// Label format of an axis: the value as a number, or decoded as a date (month.year,
// day.month.year, day.month.); at_text repeats the text formatted last.
enum tAchseWertFormat : quint8 {
    at_text = 0,
    at_zahl = 1,
    at_DatumMY = 2,
    at_datumTMY = 3,
    at_datumTM = 4,
};

// Colours or the grey mode, in which lines get pen styles and bars hatches by their colour.
enum class ChartColorMode { Colored, Grey };

// One axis. von = bis asks for automatic scaling; painting stores the computed von, bis and
// step, so a second paint keeps them. Units are those of the plotted values.
struct TAchse
{
    thilfsstrichtyp Hauptstriche = hs_beide;
    // Stored as read: a value outside tAchseWertFormat is painted as at_zahl.
    quint8 WertFormat = at_zahl;
    double von = 0.0;
    double bis = 0.0;
    double step = 0.0;
    // Kept for the chart lines; the painter does not use it.
    double steph = 0.0;
    // Decimals of the labels.
    int WertNachkomma = 0;
    // Automatic scaling rounds to the values of NiceScaleValue.
    bool NiceScale = true;
    bool Enabled = true;
    QString Text = QStringLiteral("Achse");
    // von, bis and step were computed by the automatic scaling (not given by an axis line)
    // for the values from DatenVon to DatenBis: a chart laid out on a short axis may take a
    // coarser step and round that range out to it.
    bool Berechnet = false;
    double DatenVon = 0.0;
    double DatenBis = 0.0;
};

// One point of a series.
struct ChartPunkt
{
    double x = 0.0;
    double y = 0.0;
};

// One data series. Text may carry the inline markup; it is the legend entry.
struct TDatenreihe
{
    QList<ChartPunkt> Punkte;
    bool aufAchseY2 = false;
    QString Text;
    // Kept for the chart lines; the painter does not use it.
    int WertNachkomma = 0;
    TColor Farbe = clBlack;
    // The line's dash: 0 by its colour (solid in colour, a pattern in grey), 1 dashed,
    // 2 dotted, 3 dash-dot, 4 dash-dot-dot.
    int Strich = 0;
    // tDiagramm_typ as read (one byte); 0 or a value above 6 means the chart's kind.
    quint8 typ = dia_vorgabe;
    // Marker radius in 1/200 of the plot width.
    int Size = 2;
    // 0 square, 1 circle, 2 diamond, 3 triangle, any other value no marker.
    int MarkenTyp = 0;
    TColor FuellFarbe = clBlack;
    TColor RandFarbe = clBlack;
    bool Schatten = false;
};

// The series of a chart, in order. Items by 0-based index; RangeError outside 0..Count-1.
class tDatenReihen
{
public:
    // Frees every series.
    void Clear();
    int Count() const;
    // A new empty series at the end; the reference stays valid until Clear.
    TDatenreihe &Add();
    TDatenreihe &Items(int Index);
    const TDatenreihe &Items(int Index) const;

private:
    std::vector<std::unique_ptr<TDatenreihe>> m_reihen;
};

// round(v) as a coordinate of a chart: NaN gives 0, values beyond 10^8 are cut there.
int ChartCoordinate(double v);
// The tick values of an axis: von, von + step ... up to bis; a run from below 0 to above 0
// passes 0 exactly. A step that is not positive counts as a tenth of the range; at most 201
// values. Nothing for an empty or reversed range.
QList<double> AxisTicks(const TAchse &Achse);
// The label of v: a number with the axis's decimals (German format, grouped), a date, or for
// at_text the text formatted last (Letzter, the axis title at first).
QString AxisLabel(const TAchse &Achse, double v, QString &Letzter);
// (v - von) / (bis - von) of the axis; 0 when that is no finite number.
double AxisFraction(const TAchse &Achse, double v);

// An x/y chart: X axis, left Y axis and an optional second Y axis on the right, any number of
// series drawn as points, lines, grouped, stacked or narrowing stacked bars, with title, grid
// lines, labels and legend. It is filled through the operations below or from the chart lines
// of a report document (see Zeile), then painted with Zeichnen on any TmyCanvas into its
// rectangle (the surface's units: pixels on screen, 0.1 mm on a report page).
// In print mode the chart keeps no data: every filling operation appends its chart line to
// the report document instead (nothing when no document is set).
class tDiagramm
{
public:
    // Dokument: the report document print mode writes into (may be nullptr).
    explicit tDiagramm(DruckDokument *Dokument = nullptr);
    ~tDiagramm();
    tDiagramm(const tDiagramm &) = delete;
    tDiagramm &operator=(const tDiagramm &) = delete;

    DruckDokument *Dokument() const { return m_dokument; }
    void setDokument(DruckDokument *Dokument) { m_dokument = Dokument; }
    bool Druckmodus() const { return m_druckmodus; }
    void setDruckmodus(bool Druckmodus) { m_druckmodus = Druckmodus; }

    quint8 typ() const { return m_typ; }
    void setTyp(quint8 Typ) { m_typ = Typ; }
    QString Kopfzeile() const { return m_kopfzeile; }
    void setKopfzeile(const QString &Text) { m_kopfzeile = Text; }
    bool hliniex() const { return m_hliniex; }
    void setHliniex(bool On) { m_hliniex = On; }
    bool hliniey() const { return m_hliniey; }
    void setHliniey(bool On) { m_hliniey = On; }
    // Opaque (default): the background is filled; transparent: only the frame is drawn.
    bool Opaque() const { return m_opaque; }
    void setOpaque(bool Opaque) { m_opaque = Opaque; }
    TColor Hintergrundfarbe() const { return m_hintergrund; }
    void setHintergrundfarbe(TColor Farbe) { m_hintergrund = Farbe; }
    ChartColorMode ColorMode() const { return m_colorMode; }
    void setColorMode(ChartColorMode Mode) { m_colorMode = Mode; }

    TAchse &Xachse() { return m_xachse; }
    const TAchse &Xachse() const { return m_xachse; }
    TAchse &Yachse() { return m_yachse; }
    const TAchse &Yachse() const { return m_yachse; }
    // Starts disabled; an axis line "y" enables it.
    TAchse &Yachse2() { return m_yachse2; }
    const TAchse &Yachse2() const { return m_yachse2; }
    tDatenReihen &dat() { return m_dat; }
    const tDatenReihen &dat() const { return m_dat; }

    // The chart's rectangle on the surface (left, top, width, height in the surface's units);
    // 0, 0, 100, 0 at first.
    int PosLinksPro() const { return m_links; }
    int PosOben() const { return m_oben; }
    int PosBreitePro() const { return m_breite; }
    int PosHoehePro() const { return m_hoehe; }
    void setRect(const QRect &Rect);
    QRect Rect() const { return QRect(m_links, m_oben, m_breite, m_hoehe); }

    // Starts a chart. Screen mode: sets the kind (a value above 6 counts as dia_nurPunkte),
    // the title and the grid-line flags and frees all series; the axes keep their settings.
    // Print mode: unless ProgrammEndet, appends the head line with links 0, breite 100,
    // hoehe 40.
    void clear(quint8 Typ, const QString &Titel, bool Hliniex, bool Hliniey);
    // Axis "X", "Y" or "y"; von, bis, step as number texts ("0" and "0" = automatic).
    void setachse(const QString &Achse,
                  const QString &Von,
                  const QString &Bis,
                  const QString &Step,
                  const QString &Text);
    // A new series; Nach = decimals of the points written in print mode.
    void neueReihe(const QString &Text, int Nach);
    // As neueReihe with the series kind and a colour (0x00BBGGRR); Farbe -1: the default
    // colour by series number.
    void neueReiheMitFarbe(const QString &Text, int Nach, int Typ, qint64 Farbe);
    // Screen mode: adds the point to the current series, or drops it and shows "Keine
    // Datenreihe vorhanden!" (once per chart, until the next clear). Print mode: appends x + "|" + y with the decimals of the last
    // series in the locale's format with grouping.
    void neuerPunkt(double X, double Y);
    // Applies an axis line ("X", "Y", "y" + parts) or a series line ("N" + parts), the chart
    // line without its "°D". Any other line is ignored. Unknown keys are ignored, numbers
    // that cannot be read count as 0 (integers as -1).
    void Zeile(const QString &Line);

    // Computes the automatic axes from the points (Layout does this first). Always leaves
    // bis > von and step > 0 on the axes it computes.
    void Skalieren();
    // Scales the axes and lays the chart out in its rectangle for a surface with the text
    // measures Masse: what is drawn (see ChartLayout), where the plot area and the title lie
    // (diagrammlayout.h).
    ChartLayout Layout(const ChartTextmasse &Masse);
    // Paints the chart into its rectangle (the painter, diagrammmaler.cpp). The surface's
    // font, pen and brush are restored.
    void Zeichnen(TmyCanvas &Canvas);

private:
    void appendLine(const QString &Line);

    DruckDokument *m_dokument = nullptr;
    QString m_kopfzeile;
    TColor m_hintergrund = clWhite;
    TAchse m_xachse;
    TAchse m_yachse;
    TAchse m_yachse2;
    quint8 m_typ = dia_nurPunkte;
    tDatenReihen m_dat;
    bool m_druckmodus = false;
    bool m_opaque = true;
    bool m_hliniex = false;
    bool m_hliniey = false;
    TDatenreihe *m_aktuelleReihe = nullptr;
    bool m_ohneReiheGemeldet = false;
    int m_links = 0;
    int m_oben = 0;
    int m_breite = 100;
    int m_hoehe = 0;
    int m_nachkomma = 0;
    ChartColorMode m_colorMode = ChartColorMode::Colored;
};

// A chart point "x|y" of a chart block, both read by the tolerant real parse in the number
// format of the user interface (as tDiagramm::neuerPunkt writes them: thousands separators
// dropped, its decimal separator as the point); no number gives 0, a missing "|" y = 0.
ChartPunkt diagrammPunktLesen(const QString &Zeile);

// Fills Chart from a chart block: clear with the head's kind (Kopf.Typ, already 0..6), title
// and grid flags, then the lines after the head up to the first empty line: "°D" lines go to
// Zeile, any other line is a point (diagrammPunktLesen).
void ReadChartBlock(tDiagramm &Chart, const DiagrammKopf &Kopf, const QStringList &Zeilen);
// The same for the block's lines with the head line "°Dc" first (diagrammKopfLesen; a kind
// outside 0..6 shows meldungDiagrammTyp() and gives 1). Without a head line the chart keeps
// its kind, title and grid flags.
void ReadChartBlock(tDiagramm &Chart, const QStringList &ChartLines);

} // namespace frigano
