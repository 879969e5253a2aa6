#pragma once

#include <QString>
#include <QtGlobal>

namespace frigano {

// A colour as a Windows colour number: 0x00BBGGRR for an RGB colour (red in the low byte).
// Values with the top bit set (0xFF0000nn) are system colours with index nn; ColorToRGB
// resolves them.
using TColor = quint32;

constexpr TColor clSysColor = 0xFF000000;
constexpr TColor clScrollBar = clSysColor | 0;
constexpr TColor clBackground = clSysColor | 1;
constexpr TColor clActiveCaption = clSysColor | 2;
constexpr TColor clInactiveCaption = clSysColor | 3;
constexpr TColor clMenu = clSysColor | 4;
constexpr TColor clWindow = clSysColor | 5;
constexpr TColor clWindowFrame = clSysColor | 6;
constexpr TColor clMenuText = clSysColor | 7;
constexpr TColor clWindowText = clSysColor | 8;
constexpr TColor clCaptionText = clSysColor | 9;
constexpr TColor clActiveBorder = clSysColor | 10;
constexpr TColor clInactiveBorder = clSysColor | 11;
constexpr TColor clAppWorkSpace = clSysColor | 12;
constexpr TColor clHighlight = clSysColor | 13;
constexpr TColor clHighlightText = clSysColor | 14;
constexpr TColor clBtnFace = clSysColor | 15;
constexpr TColor clBtnShadow = clSysColor | 16;
constexpr TColor clGrayText = clSysColor | 17;
constexpr TColor clBtnText = clSysColor | 18;
constexpr TColor clInactiveCaptionText = clSysColor | 19;
constexpr TColor clBtnHighlight = clSysColor | 20;
constexpr TColor cl3DDkShadow = clSysColor | 21;
constexpr TColor cl3DLight = clSysColor | 22;
constexpr TColor clInfoText = clSysColor | 23;
constexpr TColor clInfoBk = clSysColor | 24;
constexpr TColor clHotLight = clSysColor | 26;
constexpr TColor clGradientActiveCaption = clSysColor | 27;
constexpr TColor clGradientInactiveCaption = clSysColor | 28;
constexpr TColor clMenuHighlight = clSysColor | 29;
constexpr TColor clMenuBar = clSysColor | 30;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// Eight upper-case hexadecimal digits.
QString myIntToHex8(quint32 V);
// 0..255 for a text of exactly two characters of "0123456789ABCDEF" (upper case only);
// 0 for any other text.
int HexPairToInt(const QString &S);
// R + G * 256 + B * 65536.
TColor myRGB(quint8 R, quint8 G, quint8 B);
// A system colour as its RGB value (fixed values of the Windows default scheme; an unknown
// index gives black); any other value unchanged.
TColor ColorToRGB(TColor Color);
// The three low bytes of ColorToRGB(Color).
void ColorToRGBParts(TColor Color, quint8 &R, quint8 &G, quint8 &B);
// "#RRGGBB" in upper case from the value as it is (system colours not resolved).
QString ColorToHtml(TColor Color);
// "#RRGGBB" (any case; a pair that is no hexadecimal number reads as 0) or a colour
// identifier such as "clRed" (any case); black for anything else.
TColor TextToColor(const QString &S);
// The identifier of the value ("clRed", "clBtnFace" ...); "-" when it has none.
QString ColorToName(TColor Color);

// F clamped to 0..1; each channel F * C2 + (1 - F) * C1, truncated. Channels are taken from
// the values as they are (system colours not resolved).
TColor MixColors(TColor C1, TColor C2, float F);
// C1 -> C2 for F in 0..0.5, C2 -> C3 above.
TColor MixColors3(TColor C1, TColor C2, TColor C3, float F);
// Each channel of ColorToRGB(C) lowered (raised) by 255 * F, truncated; kept in 0..255.
TColor DarkenColor(TColor C, float F);
TColor LightenColor(TColor C, float F);

} // namespace frigano
