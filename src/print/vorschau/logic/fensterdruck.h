#pragma once

#include "zoom.h"

#include <QString>

namespace frigano {

class TIniFile2;

// The print preview's settings (section "FensterDruck"), read on every show of the preview
// and written on every close. The fields are named after their keys.
struct FensterDruck
{
    // Open a saved PDF afterwards.
    bool AutoOpen = true;
    // The PDF folder, or the last PDF file saved (its folder is proposed next time).
    QString Filename;
    ZoomZustand ZoomState = ZoomZustand::zsZoomOther;
    // Zoom in percent, kZoomMin..kZoomMax; kept only for zsZoomOther.
    int Zoom = 100;
    // Grey mode: view, printer and charts in grey (the PDF pages stay in colour).
    bool DiaSW = false;
    // Show the printable-area frame on the preview's pages.
    bool Druckgrenze = true;
    // Repeat the pages for each copy inside the print job instead of asking the driver.
    bool MehrfachIntern = false;
    // The note on repeated copies was switched off.
    bool MehrfachdruckHintShown = false;
    // PDF through the outside PDF printer.
    bool externalPDF = false;
    bool big_icons = true;

    // Reads the section. Missing keys give the defaults above, "Filename" the personal
    // documents folder (progInfo().EigenePfad). "ZoomState" is clamped to 0..3 (a value that
    // is no number reads as 0); "zoom" is a fraction of 100 % (decimal comma), rounded to a
    // whole percent, a half to even ("0,125" gives 12), and kept within kZoomMin..kZoomMax
    // ("abc" reads as 0 and gives kZoomMin).
    // Booleans: every value but "0" is true.
    static FensterDruck lesen(TIniFile2 &Ini);
    // Writes every key; booleans as "1" / "0". "zoom" (3 decimals, "1,300" for 130 %) only
    // while ZoomState is zsZoomOther; otherwise the key is left as it is.
    void schreiben(TIniFile2 &Ini) const;
};

// The layout print form's share of section "FensterDruck": six keys of the print preview and
// the width of its thumbnail column. Read on every show, written on every close.
struct FensterDruckLayout
{
    bool AutoOpen = true;
    // The last PDF file or folder (PDFPfad).
    QString Filename;
    ZoomZustand ZoomState = ZoomZustand::zsZoomOther;
    int Zoom = 100;
    bool DiaSW = false;
    bool Druckgrenze = true;
    // Width of the thumbnail column, pixels.
    int Thumbwidth = 150;

    // Reads the six keys as FensterDruck::lesen does and "Thumbwidth" (default 150), kept
    // within 0..Bildschirmbreite (no upper limit while the screen width is not above 0).
    static FensterDruckLayout lesen(TIniFile2 &Ini, int Bildschirmbreite);
    // Writes the seven keys; "zoom" only while ZoomState is zsZoomOther. The print preview's
    // other keys are left as they are.
    void schreiben(TIniFile2 &Ini) const;
};

// Heights of the tool bar and its buttons in pixels: 50 and 40 with large symbols, else 36
// and 30.
struct Werkzeugleiste
{
    int Hoehe = 0;
    int KnopfHoehe = 0;
};
Werkzeugleiste werkzeugleiste(bool GrosseSymbole);

} // namespace frigano
