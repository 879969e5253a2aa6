#pragma once

#include <QRect>

#include <cstring>

namespace frigano {

// The window drawing of the window-type page (data block "bilddata", drawn by the picture
// generator): a vertical and a horizontal section of a window under an overhang and beside
// a side projection, 419 x 351 pixels. Each of its four marks is a dimension letter with
// room for an input field to its right; the page puts the fields there.
inline constexpr int kFensterbildBreite = 419;
inline constexpr int kFensterbildHoehe = 351;
// Size of the room left for a field, pixels.
inline constexpr int kFensterbildFeldBreite = 50;
inline constexpr int kFensterbildFeldHoehe = 21;

// A mark: its letter and the top-left corner of its field in the drawing, pixels. b: side
// distance of the projection from the window, d: depth of the side projection, c: depth of
// the overhang, f: height of the overhang above the window (tFenster::fb, fd, fc, ff).
struct FensterbildMarke
{
    char Name;
    int X;
    int Y;
};

inline constexpr FensterbildMarke kFensterbildMarken[] = {
        {'b', 282, 284},
        {'c', 62, 18},
        {'d', 290, 178},
        {'f', 62, 93},
};

// A caption of the drawing in its 5 x 7 pixel font, each character (a blank too) 6 pixels
// wide with its gap: its text and the top-left corner of its first letter, pixels.
struct FensterbildWort
{
    const char *Text;
    int X;
    int Y;
};

inline constexpr FensterbildWort kFensterbildWorte[] = {
        {"SCHNITT", 10, 330},
        {"AUSSEN", 10, 300},
        {"INNEN", 176, 300},
        {"GRUNDRISS", 226, 330},
        {"INNEN", 230, 100},
        {"AUSSEN", 360, 300},
        {"MASSE IN M", 350, 8},
};

// The pixels a caption covers.
inline QRect FensterbildWortFlaeche(const FensterbildWort &Wort)
{
    return QRect(Wort.X, Wort.Y, 6 * int(std::strlen(Wort.Text)) - 1, 7);
}

} // namespace frigano
