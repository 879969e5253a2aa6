#pragma once

#include "print/layout/layout.h"
#include "print/vorschau/logic/zoom.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace frigano {

class TTool_grund;

// The layout editor's zoom: a percentage within 10..200 in steps of 10.
inline constexpr int kEditorZoomMin = 10;
inline constexpr int kEditorZoomMax = 200;
inline constexpr int kEditorZoomSchritt = 10;
// Width of the zone label column left of the page in the flexible zone (0.1 mm).
inline constexpr int kLabelWidth = 100;

// The page the editor shows: 0 first page, 1 following pages, 2 flexible zone.
enum EditorSeitenmodus : int { smErsteSeite = 0, smFolgendeSeiten = 1, smFlexZone = 2 };

// An element with the page bits Page is shown in Seitenmodus: on the pages when Page is 0 or
// has that page's bit, in the flexible zone only when Page is exactly 4.
bool IsVisible(int Page, int Seitenmodus);
// The page bits of a new element: 3 (both pages), or 4 in the flexible zone.
int NeueSeitenbits(int Seitenmodus);

// The layout point (0.1 mm) of the picture point P: the page size over the picture size,
// cut toward zero; in the flexible zone less the label column. No point for a picture
// without width or height.
std::optional<QPoint> ScreenToLayout(QPoint P, QSize Seite, QSize Bild, bool Flex);

// P held within 0..Seitenbreite across and at least 0 down; with Magnet on each axis goes to
// the nearest grid line counted from fixwidth / fixheight (halves upwards). An axis whose grid
// distance is below 1 is not snapped.
QPoint Snap(QPoint P, int Seitenbreite, const LayoutRaster &Raster, bool Magnet);

// What the zoom buttons do.
enum class ZoomKnopf { Rein, Raus, Original, Hoehe, Breite, Ganz };

// The picture of the page: state, percent, picture size (pixels) and the layout distances
// (0.1 mm) of 3 screen pixels (handles) and of 1 screen pixel (zone bottoms).
struct EditorZoom
{
    ZoomZustand Zustand = ZoomZustand::zsZoomOther;
    int Zoom = 100;
    QSize Bild;
    double HandleTolerance = 100.0;
    double ZoneTolerance = 1.0;
};

// Lays the picture out for Zoom.Zustand and Zoom.Zoom: PagePixels × percent in state 0, the
// box's width, height or whole in states 1 to 3 (the percent then follows from the height);
// the tolerances follow from the picture's width. Seite: the page in 0.1 mm; Box: the
// scroll box (pixels). Pages or boxes without area keep the tolerances.
void LayoutPicture(EditorZoom &Zoom, QSize PagePixels, QSize Seite, QSize Box);
// A zoom button: in and out by 10 (state 0), 100 %, or a fitting state; the percent is held
// within 10..200. True when the picture is to be laid out again (the percent changed or the
// state was not 0).
bool ZoomKnopfDruecken(EditorZoom &Zoom, ZoomKnopf Knopf);
// The page at 100 % on a screen of Dpi pixels per inch (pixels, at least 1 each way).
QSize PagePixels(QSize Seite, double Dpi);

// The zone dialog lists the kinds "Normal" .. "Seitenwechsel" in the model's order: the
// position is the kind less 1.
int ZonenArtAusPosition(int Position);
int PositionAusZonenArt(int Art);
// The dialog position at which "Variable Anzahl" (the countmarker) is offered:
// "Tabellen-Kopf", the kind whose countmarker the renderer reads.
inline constexpr int kCountmarkerPosition = 1;
// The entries of the zone dialog's kind box.
QStringList ZonenArtEintraege();

// The style box: "0|individuell", then for every style 1..9 that has a title (the program
// default's title when its flag is set) its number, "|", title (+ " (P)"), "|", font name,
// "|", size.
QStringList StilboxEintraege(const TTool_Layout &Layout);
// The item to show after a refill: the one of number Vorher when it exists, else 0.
int StilboxIndex(const QStringList &Eintraege, int Vorher);

// The tool bar's states from the first selected element.
struct KnopfZustand
{
    bool Werkzeuge = true;
    bool Bereich = false;
    bool Hintergrund = false;
    bool Rahmen = false;
    bool KeinRahmen = false;
    std::array<bool, 4> Seiten{};
    bool Schrift = false;
    bool Fett = false;
    bool Kursiv = false;
    bool Durchgestrichen = false;
    bool Unterstrichen = false;
    int Stil = 0;
    QString Schriftname;
    int Groesse = 10;
    bool Ausrichtung = false;
    int Alignment = 0;
    int AlignmentV = 0;
    bool Stapeln = false;
    bool Raster = false;
    bool Magnet = false;
    int Seitenmodus = 0;
    bool ZoomRein = true;
    bool ZoomRaus = true;
};

// UpdateButtons: tools with an empty selection (the zone tool only in the flexible zone);
// colour, border, font and alignment controls by the first's abilities (colour and borders
// only while it is idle); the first's borders, font and alignments as down states.
KnopfZustand KnoepfeAus(const QList<TTool_grund *> &Auswahl,
                        const TTool_Layout &Layout,
                        int Seitenmodus,
                        int Zoom);

// Ordner holds the file Datei (folders compared by their canonical paths, so links and ".."
// are resolved and case is kept).
bool DateiImOrdner(const QString &Datei, const QString &Ordner);

} // namespace frigano
