/*
 * Converts, names and blends colours held as Windows colour numbers. System colours (top bit set)
 * resolve through a fixed table indexed by their low byte. Names map both ways through
 * kColorNames, searched in table order. The blending functions work channel by channel on the
 * three low bytes, using the redOf, greenOf, blueOf and rgbOf helpers, which mask or truncate each
 * channel to 0..255.
 */
#include "colorvalues.h"

#include <array>

namespace frigano {

namespace {

// The Windows default scheme, indexed by the system colour's low byte.
constexpr std::array<TColor, 31> kSystemColors = {
        0xC8C8C8, // scroll bar
        0x000000, // desktop
        0xD1B499, // active caption
        0xDBCDBF, // inactive caption
        0xF0F0F0, // menu
        0xFFFFFF, // window
        0x646464, // window frame
        0x000000, // menu text
        0x000000, // window text
        0x000000, // caption text
        0xB4B4B4, // active border
        0xFCF7F4, // inactive border
        0xABABAB, // application work space
        0xD77800, // highlight
        0xFFFFFF, // highlight text
        0xF0F0F0, // button face
        0xA0A0A0, // button shadow
        0x6D6D6D, // grey text
        0x000000, // button text
        0x000000, // inactive caption text
        0xFFFFFF, // button highlight
        0x696969, // 3D dark shadow
        0xE3E3E3, // 3D light
        0x000000, // info text
        0xE1FFFF, // info background
        0x000000, // (unused index)
        0xCC6600, // hot light
        0xEAD1B9, // gradient active caption
        0xF2E4D7, // gradient inactive caption
        0xFF9933, // menu highlight
        0xF0F0F0, // menu bar
};

// One identifier and its value; both lookups walk the table in order, so ColorToName returns the
// first entry whose value matches.
struct ColorName
{
    TColor color;
    const char *name;
};

// The class library's identifier map; clLtGray and clDkGray are aliases outside it.
constexpr ColorName kColorNames[] = {
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"},
        {clSkyBlue, "clSkyBlue"},
        {clCream, "clCream"},
        {clMedGray, "clMedGray"},
        {clActiveBorder, "clActiveBorder"},
        {clActiveCaption, "clActiveCaption"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clBackground, "clBackground"},
        {clBtnFace, "clBtnFace"},
        {clBtnHighlight, "clBtnHighlight"},
        {clBtnShadow, "clBtnShadow"},
        {clBtnText, "clBtnText"},
        {clCaptionText, "clCaptionText"},
        {clDefault, "clDefault"},
        {clGradientActiveCaption, "clGradientActiveCaption"},
        {clGradientInactiveCaption, "clGradientInactiveCaption"},
        {clGrayText, "clGrayText"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clHotLight, "clHotLight"},
        {clInactiveBorder, "clInactiveBorder"},
        {clInactiveCaption, "clInactiveCaption"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clInfoBk, "clInfoBk"},
        {clInfoText, "clInfoText"},
        {clMenu, "clMenu"},
        {clMenuBar, "clMenuBar"},
        {clMenuHighlight, "clMenuHighlight"},
        {clMenuText, "clMenuText"},
        {clNone, "clNone"},
        {clScrollBar, "clScrollBar"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clWindowText, "clWindowText"},
};

int redOf(TColor c)
{
    // The channel extractors only mask bytes, so the top byte of a system colour is dropped, not
    // resolved.
    return int(c & 0xFF);
}

int greenOf(TColor c)
{
    return int((c >> 8) & 0xFF);
}

int blueOf(TColor c)
{
    return int((c >> 16) & 0xFF);
}

TColor rgbOf(int r, int g, int b)
{
    // The quint8 casts keep only the low 8 bits (256 would become 0), so every caller in this file
    // first brings channels into 0..255.
    return myRGB(quint8(r), quint8(g), quint8(b));
}

// NaN counts as 0, so the channel arithmetic below stays in 0..255.
double clampFactor(float f)
{
    if (!(f > 0.0f)) {
        return 0.0;
    }
    return f > 1.0f ? 1.0 : double(f);
}

QString hexByte(int v)
{
    // Upper case and padded to two digits: 10 gives "0A".
    return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString myIntToHex8(quint32 V)
{
    // 255 gives "000000FF".
    return QString::number(V, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

int HexPairToInt(const QString &S)
{
    // indexOf on this string turns a digit into its value; lower-case letters are not found, which
    // is why TextToColor upper-cases first.
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    if (S.size() != 2) {
        return 0;
    }
    const qsizetype hi = digits.indexOf(S[0]);
    const qsizetype lo = digits.indexOf(S[1]);
    if (hi < 0 || lo < 0) {
        return 0;
    }
    // "7F" gives 7 * 16 + 15 = 127.
    return int(hi * 16 + lo);
}

TColor myRGB(quint8 R, quint8 G, quint8 B)
{
    return TColor(R) | (TColor(G) << 8) | (TColor(B) << 16);
}

TColor ColorToRGB(TColor Color)
{
    // Top bit clear: an RGB value, or clNone or clDefault, which pass through unchanged.
    if ((Color & 0x80000000u) == 0) {
        return Color;
    }
    const TColor index = Color & 0xFF;
    // Only the low byte indexes the table; 31 or above gives black.
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}

void ColorToRGBParts(TColor Color, quint8 &R, quint8 &G, quint8 &B)
{
    const TColor rgb = ColorToRGB(Color);
    R = quint8(redOf(rgb));
    G = quint8(greenOf(rgb));
    B = quint8(blueOf(rgb));
}

QString ColorToHtml(TColor Color)
{
    // Channels come straight from the value: clBtnFace gives "#0F0000", the hex of its low bytes,
    // not the button colour.
    return QLatin1Char('#') + hexByte(redOf(Color)) + hexByte(greenOf(Color))
           + hexByte(blueOf(Color));
}

TColor TextToColor(const QString &S)
{
    // Characters after the sixth are ignored, and a short text yields empty or one-character pairs
    // that read as 0: "#FF" gives red 255 with green and blue 0, the value of clRed.
    if (S.startsWith(QLatin1Char('#'))) {
        const QString up = S.toUpper();
        return rgbOf(HexPairToInt(up.mid(1, 2)),
                     HexPairToInt(up.mid(3, 2)),
                     HexPairToInt(up.mid(5, 2)));
    }
    for (const ColorName &entry : kColorNames) {
        // Case-insensitive, so "CLRED" gives clRed; an unknown name falls through to black.
        if (S.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return entry.color;
        }
    }
    return clBlack;
}

QString ColorToName(TColor Color)
{
    for (const ColorName &entry : kColorNames) {
        if (entry.color == Color) {
            return QLatin1String(entry.name);
        }
    }
    return QStringLiteral("-");
}

TColor MixColors(TColor C1, TColor C2, float F)
{
    const double f = clampFactor(F);
    // The sum is truncated: f = 0.5 between 0 and 255 gives int(127.5) = 127.
    const auto mix = [f](int a, int b) { return int(f * b + (1.0 - f) * a); };
    return rgbOf(mix(redOf(C1), redOf(C2)),
                 mix(greenOf(C1), greenOf(C2)),
                 mix(blueOf(C1), blueOf(C2)));
}

TColor MixColors3(TColor C1, TColor C2, TColor C3, float F)
{
    // F = 0.5 takes this branch with factor 1.0 and gives C2 exactly; F = 0.75 gives MixColors(C2,
    // C3, 0.5).
    if (F <= 0.5f) {
        return MixColors(C1, C2, 2.0f * F);
    }
    return MixColors(C2, C3, 2.0f * (F - 0.5f));
}

TColor DarkenColor(TColor C, float F)
{
    // The amount is 255 * F, clamped and truncated, read as the red channel of a black-to-white
    // mix: F = 0.1 gives 25, so white darkens to 230 in each channel.
    const int g = redOf(MixColors(clBlack, clWhite, F));
    const TColor rgb = ColorToRGB(C);
    return rgbOf(qMax(redOf(rgb) - g, 0), qMax(greenOf(rgb) - g, 0), qMax(blueOf(rgb) - g, 0));
}

TColor LightenColor(TColor C, float F)
{
    const int g = redOf(MixColors(clBlack, clWhite, F));
    const TColor rgb = ColorToRGB(C);
    // System colours are resolved first here, unlike in MixColors.
    return rgbOf(qMin(redOf(rgb) + g, 255), qMin(greenOf(rgb) + g, 255), qMin(blueOf(rgb) + g, 255));
}

} // namespace frigano
