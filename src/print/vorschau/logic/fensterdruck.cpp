/*
 * Reads and writes the preview settings in the ini section "FensterDruck". FensterDruck holds the
 * print preview's keys; FensterDruckLayout shares six of them and adds the thumbnail width. Both
 * write the shared six through gemeinsameSchreiben, so the key names and the zoom rule are kept in
 * one place. FensterDruckLayout::lesen reads through FensterDruck::lesen and keeps only what it
 * needs.
 */
#include "fensterdruck.h"

#include "base/inifile2.h"
#include "base/numeric.h"
#include "base/proginfo.h"

#include <algorithm>
#include <climits>

namespace frigano {

namespace {

const QString &abschnitt()
{
    // A function-local static, built once on first use and shared by every read and write.
    static const QString name = QStringLiteral("FensterDruck");
    return name;
}

// The six keys both preview forms keep.
struct Gemeinsam
{
    bool AutoOpen;
    // A reference to the caller's Filename, valid only for the call that the temporary Gemeinsam
    // is built for.
    const QString &Filename;
    ZoomZustand ZoomState;
    int Zoom;
    bool DiaSW;
    bool Druckgrenze;
};

void gemeinsameSchreiben(TIniFile2 &Ini, const Gemeinsam &G)
{
    const QString &s = abschnitt();
    Ini.WriteBool(s, QStringLiteral("AutoOpen"), G.AutoOpen);
    Ini.WriteString(s, QStringLiteral("Filename"), G.Filename);
    Ini.WriteInt64(s, QStringLiteral("ZoomState"), static_cast<int>(G.ZoomState));
    // In a fitting state the key keeps its last manual zoom, so a later switch back to zsZoomOther
    // still has a value to read.
    if (G.ZoomState == ZoomZustand::zsZoomOther) {
        // Default 0: a zoom of 0 would write nothing, every real zoom is written.
        Ini.WriteFloat(s, QStringLiteral("zoom"), G.Zoom / 100.0, 3, 0.0);
    }
    Ini.WriteBool(s, QStringLiteral("DiaSW"), G.DiaSW);
    Ini.WriteBool(s, QStringLiteral("Druckgrenze"), G.Druckgrenze);
}

} // namespace

FensterDruck FensterDruck::lesen(TIniFile2 &Ini)
{
    const QString &s = abschnitt();
    FensterDruck e;
    e.AutoOpen = Ini.ReadBool(s, QStringLiteral("AutoOpen"), true);
    e.Filename = Ini.ReadString(s, QStringLiteral("Filename"), progInfo().EigenePfad);
    e.ZoomState = zoomZustand(Ini.ReadInt64(s, QStringLiteral("ZoomState"), 0));
    // Clamped before the conversion, so a huge stored number cannot overflow.
    const double prozent = Ini.ReadFloat(s, QStringLiteral("zoom"), 1.0) * 100.0;
    // A stored "1,3" gives 130; a stored 50 gives 5000, which is cut to kZoomMax before rounding.
    e.Zoom = roundToInt(std::clamp(prozent, double(kZoomMin), double(kZoomMax)));
    e.DiaSW = Ini.ReadBool(s, QStringLiteral("DiaSW"), false);
    e.Druckgrenze = Ini.ReadBool(s, QStringLiteral("Druckgrenze"), true);
    // Only the print preview reads these four keys; the layout form neither reads nor writes them.
    e.MehrfachIntern = Ini.ReadBool(s, QStringLiteral("MehrfachIntern"), false);
    e.MehrfachdruckHintShown = Ini.ReadBool(s, QStringLiteral("MehrfachdruckHintShown"), false);
    e.externalPDF = Ini.ReadBool(s, QStringLiteral("externalPDF"), false);
    e.big_icons = Ini.ReadBool(s, QStringLiteral("big_icons"), true);
    return e;
}

void FensterDruck::schreiben(TIniFile2 &Ini) const
{
    const QString &s = abschnitt();
    gemeinsameSchreiben(Ini, {AutoOpen, Filename, ZoomState, Zoom, DiaSW, Druckgrenze});
    Ini.WriteBool(s, QStringLiteral("MehrfachIntern"), MehrfachIntern);
    Ini.WriteBool(s, QStringLiteral("MehrfachdruckHintShown"), MehrfachdruckHintShown);
    Ini.WriteBool(s, QStringLiteral("externalPDF"), externalPDF);
    Ini.WriteBool(s, QStringLiteral("big_icons"), big_icons);
}

FensterDruckLayout FensterDruckLayout::lesen(TIniFile2 &Ini, int Bildschirmbreite)
{
    const FensterDruck d = FensterDruck::lesen(Ini);
    FensterDruckLayout e;
    e.AutoOpen = d.AutoOpen;
    e.Filename = d.Filename;
    e.ZoomState = d.ZoomState;
    e.Zoom = d.Zoom;
    e.DiaSW = d.DiaSW;
    e.Druckgrenze = d.Druckgrenze;
    const qint64 breite = Ini.ReadInt64(abschnitt(), QStringLiteral("Thumbwidth"), 150);
    // The width is compared as qint64, so any stored number and INT_MAX fit. A negative width
    // gives 0, and 2000 on a 1920-pixel screen gives 1920.
    const qint64 hoechstens = Bildschirmbreite > 0 ? Bildschirmbreite : INT_MAX;
    e.Thumbwidth = int(std::clamp<qint64>(breite, 0, hoechstens));
    return e;
}

void FensterDruckLayout::schreiben(TIniFile2 &Ini) const
{
    // Only seven keys are written, so MehrfachIntern, externalPDF and the other keys of the print
    // preview keep their values.
    gemeinsameSchreiben(Ini, {AutoOpen, Filename, ZoomState, Zoom, DiaSW, Druckgrenze});
    Ini.WriteInt64(abschnitt(), QStringLiteral("Thumbwidth"), Thumbwidth);
}

Werkzeugleiste werkzeugleiste(bool GrosseSymbole)
{
    return GrosseSymbole ? Werkzeugleiste{50, 40} : Werkzeugleiste{36, 30};
}

} // namespace frigano
