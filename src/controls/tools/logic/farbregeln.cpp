/*
 * Colour-dialog rules kept apart from the widgets. They set a colour's start value and decide
 * whether it is accepted. They convert an RGB Integer to HSL and to the display texts, build a
 * colour from three number fields and give the pixels of the gradient bitmaps. The combo functions
 * share the "tag|name" item format, so FarbComboTag and FarbComboIndex read what FarbComboItems
 * writes, with -1 and -3 as markers beside RGB values.
 */
#include "farbregeln.h"

#include "base/textcollector.h"

#include <cmath>

namespace frigano {

namespace {

constexpr TColor kLime = 0x00FF00;

QString ganz(double v)
{
    // Number texts round halves away from zero.
    return QString::number(std::llround(v));
}

// A hue ramp across width w in six segments, from red through yellow, lime, aqua, blue and fuchsia
// back to red. With w = 60, seg is 10, and x = 25 gives segment 2 with f = 0.5, halfway from lime
// to aqua. x = 65 clamps to segment 5 with f = 1, the far end at stops[6]. A width below 6 still
// gets segments 1 pixel wide, so nothing divides by zero.
TColor rampe(int x, int w)
{
    static const TColor stops[7] = {clRed, clYellow, kLime, clAqua, clBlue, clFuchsia, clRed};
    const int seg = qMax(1, w / 6);
    const int i = qBound(0, x / seg, 5);
    const float f = float(qBound(0, x - i * seg, seg)) / float(seg);
    return MixColors(stops[i], stops[i + 1], f);
}

} // namespace

int FarbeStart(int Colour, const QString &UserText)
{
    if (!UserText.isEmpty() && Colour < 0) {
        return -1;
    }
    return int(ColorToRGB(TColor(Colour)));
}

bool FarbeErlaubt(int Colour, bool UserButton)
{
    if (Colour == -1) {
        return UserButton;
    }
    return Colour >= 0;
}

// A negative Colour counts as black, and a grey (max == min) keeps hue and saturation 0. Example r
// = 1, g = 0, b = 0.5: lightness is 0.5 and saturation is 1 / (2 - 1) = 1. h = (0 - 0.5) / 1 =
// -0.5, which is divided by 6 and wrapped by +1 to about 0.917; FarbeTexte shows that as 330
// degrees.
FarbeHSL FarbeNachHSL(int Colour)
{
    quint8 r8 = 0;
    quint8 g8 = 0;
    quint8 b8 = 0;
    ColorToRGBParts(TColor(qMax(0, Colour)), r8, g8, b8);
    const double r = r8 / 255.0;
    const double g = g8 / 255.0;
    const double b = b8 / 255.0;
    const double max = qMax(r, qMax(g, b));
    const double min = qMin(r, qMin(g, b));
    FarbeHSL hsl;
    hsl.Helligkeit = (max + min) / 2.0;
    if (max == min) {
        return hsl;
    }
    const double d = max - min;
    hsl.Saettigung = hsl.Helligkeit < 0.5 ? d / (max + min) : d / (2.0 - max - min);
    double h = 0.0;
    if (max == r) {
        h = (g - b) / d;
    } else if (max == g) {
        h = (b - r) / d + 2.0;
    } else {
        h = (r - g) / d + 4.0;
    }
    h /= 6.0;
    if (h < 0.0) {
        h += 1.0;
    }
    hsl.Farbton = h;
    return hsl;
}

FarbTexte FarbeTexte(int Colour)
{
    const int c = qMax(0, Colour);
    const FarbeHSL hsl = FarbeNachHSL(c);
    FarbTexte t;
    t.Dezimal = QString::number(c);
    // right(6) keeps only the last six digits of the hex text.
    t.Hex = u'$' + myIntToHex8(quint32(c)).right(6);
    t.Html = ColorToHtml(TColor(c));
    t.Text = ColorToName(TColor(c));
    t.Farbton = ganz(hsl.Farbton * 360.0);
    t.Helligkeit = ganz(hsl.Helligkeit * 100.0);
    t.Saettigung = ganz(hsl.Saettigung * 100.0);
    return t;
}

// Every field is checked before Colour is written, so one bad field leaves Colour unchanged.
// Surrounding spaces are trimmed. Example: "10", "20", "30" gives 10 + 5120 + 1966080 = 1971210.
bool FarbeAusFeldern(const QString &Rot, const QString &Gruen, const QString &Blau, int &Colour)
{
    int parts[3] = {0, 0, 0};
    const QString *texts[3] = {&Rot, &Gruen, &Blau};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = texts[i]->trimmed().toInt(&ok);
        if (!ok || v < 0 || v > 255) {
            return false;
        }
        parts[i] = v;
    }
    Colour = parts[0] + parts[1] * 256 + parts[2] * 65536;
    return true;
}

TColor VerlaufFarbe(int Kind, int X, int Y, int Width, int Height)
{
    // A zero or negative size gives a fraction of 0 rather than a division by zero.
    const float fx = Width > 0 ? float(X) / float(Width) : 0.0f;
    const float fy = Height > 0 ? float(Y) / float(Height) : 0.0f;
    switch (Kind) {
    case 1:
        return MixColors(clRed, MixColors3(clBlack, clBlue, kLime, fx), fy);
    case 2:
        return MixColors(kLime, MixColors3(clBlack, clBlue, clRed, fx), fy);
    case 3:
        return MixColors(clBlue, MixColors3(clBlack, clRed, kLime, fx), fy);
    case 4:
        return MixColors(rampe(X, Width), clWhite, fy);
    case 5:
        return MixColors(rampe(X, Width), clBlack, fy);
    case 6:
        return MixColors(rampe(X, Width), clGray, fy);
    case 7: {
        const TColor r = rampe(X, Width);
        return MixColors3(clWhite, r, clBlack, fy);
    }
    default:
        return clWhite;
    }
}

QString KeinBildText()
{
    return QStringLiteral("Die Zwischenablage enthält kein Bild.");
}

// The optional -1 entry comes first and the table ends with -3, so "andere..." is always the last
// item, the fallback FarbComboIndex uses.
QStringList FarbComboItems(const QString &FarbeText)
{
    struct Eintrag
    {
        int tag;
        const char *name;
    };
    static const Eintrag farben[] = {{255, "Rot"},
                                     {0x30A0FF, "Orange"},
                                     {0x800080, "Purpur"},
                                     {0xFF00FF, "Fuchsia"},
                                     {0x008000, "Grün"},
                                     {0x808000, "Teal"},
                                     {0x00FF00, "Hellgrün"},
                                     {0x008080, "Olivgrün"},
                                     {0xFF0000, "Blau"},
                                     {0xFFFF00, "Türkis"},
                                     {0x800000, "Marineblau"},
                                     {0x00FFFF, "Gelb"},
                                     {0xFFFFFF, "Weiß"},
                                     {0xC0C0C0, "Hellgrau"},
                                     {0x808080, "Grau"},
                                     {0, "Schwarz"},
                                     {-3, "andere..."}};
    QStringList items;
    if (!FarbeText.isEmpty()) {
        items.append(QStringLiteral("-1|") + TranslateText(FarbeText));
    }
    for (const Eintrag &e : farben) {
        items.append(QString::number(e.tag) + u'|' + TranslateText(QString::fromUtf8(e.name)));
    }
    return items;
}

int FarbComboWert(int Value, bool HasFarbeText)
{
    if (Value == -3 || (Value == -1 && HasFarbeText)) {
        return Value;
    }
    return int(ColorToRGB(TColor(Value)));
}

int FarbComboTag(const QString &Item)
{
    const qsizetype bar = Item.indexOf(u'|');
    bool ok = false;
    // A text without "|" or with a non-numeric tag gets -3, the same tag as "andere...".
    const int tag = bar < 0 ? 0 : Item.left(bar).toInt(&ok);
    return ok ? tag : -3;
}

int FarbComboIndex(const QStringList &Items, int Value)
{
    for (int i = 0; i < Items.size(); ++i) {
        if (FarbComboTag(Items.at(i)) == Value) {
            return i;
        }
    }
    // An empty list gives -1.
    return int(Items.size()) - 1;
}

} // namespace frigano
