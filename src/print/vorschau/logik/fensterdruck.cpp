/*
 * Reads and writes the settings of the preview window in the ini section "FensterDruck", each key
 * with its own default, and maps the icon-size setting to the two values of a Werkzeugleiste.
 * lesen and schreiben use the same keys, and the zoom value is stored as a factor (1.0 for 100 %)
 * rather than as a percentage.
 */
#include "fensterdruck.h"

#include "base/inifile2.h"
#include "base/proginfo.h"

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// A function-local static, built on first use and shared by lesen and schreiben.
const QString &abschnitt()
{
    static const QString name = QStringLiteral("FensterDruck");
    return name;
}

} // namespace

FensterDruck FensterDruck::lesen(TIniFile2 &Ini)
{
    const QString &s = abschnitt();
    FensterDruck e;
    e.AutoOpen = Ini.ReadBool(s, QStringLiteral("AutoOpen"), true);
    e.Filename = Ini.ReadString(s, QStringLiteral("Filename"), progInfo().EigenePfad);
    // Any stored number outside 0..3 becomes the nearest state.
    e.ZoomState = zoomZustand(Ini.ReadInt64(s, QStringLiteral("ZoomState"), 0));
    // Clamped before the conversion, so a huge stored number cannot overflow.
    const double prozent = Ini.ReadFloat(s, QStringLiteral("zoom"), 1.0) * 100.0;
    // Example: a stored 1.234 gives 123.4 and then 123; a stored 10 gives 1000, which is clamped
    // to 400; a missing key gives 100.
    e.Zoom = int(std::lround(std::clamp(prozent, double(kZoomMin), double(kZoomMax))));
    e.DiaSW = Ini.ReadBool(s, QStringLiteral("DiaSW"), false);
    e.Druckgrenze = Ini.ReadBool(s, QStringLiteral("Druckgrenze"), true);
    e.MehrfachIntern = Ini.ReadBool(s, QStringLiteral("MehrfachIntern"), false);
    e.MehrfachdruckHintShown = Ini.ReadBool(s, QStringLiteral("MehrfachdruckHintShown"), false);
    e.externalPDF = Ini.ReadBool(s, QStringLiteral("externalPDF"), false);
    e.big_icons = Ini.ReadBool(s, QStringLiteral("big_icons"), true);
    return e;
}

void FensterDruck::schreiben(TIniFile2 &Ini) const
{
    const QString &s = abschnitt();
    Ini.WriteBool(s, QStringLiteral("AutoOpen"), AutoOpen);
    Ini.WriteString(s, QStringLiteral("Filename"), Filename);
    Ini.WriteInt64(s, QStringLiteral("ZoomState"), static_cast<int>(ZoomState));
    // In a fitting state the zoom is recomputed from the view, so only a set percentage is stored.
    if (ZoomState == ZoomZustand::zsZoomOther) {
        // Default 0: a zoom of 0 would write nothing, every real zoom is written.
        Ini.WriteFloat(s, QStringLiteral("zoom"), Zoom / 100.0, 3, 0.0);
    }
    Ini.WriteBool(s, QStringLiteral("DiaSW"), DiaSW);
    Ini.WriteBool(s, QStringLiteral("Druckgrenze"), Druckgrenze);
    Ini.WriteBool(s, QStringLiteral("MehrfachIntern"), MehrfachIntern);
    Ini.WriteBool(s, QStringLiteral("MehrfachdruckHintShown"), MehrfachdruckHintShown);
    Ini.WriteBool(s, QStringLiteral("externalPDF"), externalPDF);
    Ini.WriteBool(s, QStringLiteral("big_icons"), big_icons);
}

Werkzeugleiste werkzeugleiste(bool GrosseSymbole)
{
    // Big icons give 50 and 40, otherwise 36 and 30.
    return GrosseSymbole ? Werkzeugleiste{50, 40} : Werkzeugleiste{36, 30};
}

} // namespace frigano
