#include "druckdokument.h"

#include "base/codec1252.h"
#include "base/numformat.h"
#include "base/rangeerror.h"
#include "base/textcollector.h"

namespace frigano {

namespace {

const QChar kZeilenumbruch = QChar(0x00FE); // byte 0xFE of Windows-1252

struct FarbName
{
    quint32 farbe;
    const char *name;
};

// The class library's colour identifiers (as in the foundation's colour routines, which
// need QtGui and are out of the model's reach). System colours are 0xFF000000 + index.
constexpr FarbName kFarbNamen[] = {
        {0x000000, "clBlack"},
        {0x000080, "clMaroon"},
        {0x008000, "clGreen"},
        {0x008080, "clOlive"},
        {0x800000, "clNavy"},
        {0x800080, "clPurple"},
        {0x808000, "clTeal"},
        {0x808080, "clGray"},
        {0xC0C0C0, "clSilver"},
        {0x0000FF, "clRed"},
        {0x00FF00, "clLime"},
        {0x00FFFF, "clYellow"},
        {0xFF0000, "clBlue"},
        {0xFF00FF, "clFuchsia"},
        {0xFFFF00, "clAqua"},
        {0xFFFFFF, "clWhite"},
        {0xC0DCC0, "clMoneyGreen"},
        {0xF0CAA6, "clSkyBlue"},
        {0xF0FBFF, "clCream"},
        {0xA4A0A0, "clMedGray"},
        {0xFF00000A, "clActiveBorder"},
        {0xFF000002, "clActiveCaption"},
        {0xFF00000C, "clAppWorkSpace"},
        {0xFF000001, "clBackground"},
        {0xFF00000F, "clBtnFace"},
        {0xFF000014, "clBtnHighlight"},
        {0xFF000010, "clBtnShadow"},
        {0xFF000012, "clBtnText"},
        {0xFF000009, "clCaptionText"},
        {0x20000000, "clDefault"},
        {0xFF00001B, "clGradientActiveCaption"},
        {0xFF00001C, "clGradientInactiveCaption"},
        {0xFF000011, "clGrayText"},
        {0xFF00000D, "clHighlight"},
        {0xFF00000E, "clHighlightText"},
        {0xFF00001A, "clHotLight"},
        {0xFF00000B, "clInactiveBorder"},
        {0xFF000003, "clInactiveCaption"},
        {0xFF000013, "clInactiveCaptionText"},
        {0xFF000018, "clInfoBk"},
        {0xFF000017, "clInfoText"},
        {0xFF000004, "clMenu"},
        {0xFF00001E, "clMenuBar"},
        {0xFF00001D, "clMenuHighlight"},
        {0xFF000007, "clMenuText"},
        {0x1FFFFFFF, "clNone"},
        {0xFF000000, "clScrollBar"},
        {0xFF000015, "cl3DDkShadow"},
        {0xFF000016, "cl3DLight"},
        {0xFF000005, "clWindow"},
        {0xFF000006, "clWindowFrame"},
        {0xFF000008, "clWindowText"},
};

// The identifier of the colour, else "#RRGGBB" of its three low bytes, which the renderer
// reads back (it takes "#" and six hexadecimal digits or an identifier).
QString farbText(qint64 farbe)
{
    const auto wert = static_cast<quint32>(farbe);
    for (const FarbName &eintrag : kFarbNamen) {
        if (eintrag.farbe == wert) {
            return QLatin1String(eintrag.name);
        }
    }
    const quint32 rot = wert & 0xFF;
    const quint32 gruen = (wert >> 8) & 0xFF;
    const quint32 blau = (wert >> 16) & 0xFF;
    return QStringLiteral("#%1")
            .arg((rot << 16) | (gruen << 8) | blau, 6, 16, QLatin1Char('0'))
            .toUpper();
}

} // namespace

TDruckDokument::TDruckDokument()
{
    clear();
}

QString TDruckDokument::Kopfzeile(int Nummer) const
{
    if (Nummer < 1 || Nummer > 3) {
        throw RangeError(QStringLiteral("Kopfzeile außerhalb 1..3: %1").arg(Nummer));
    }
    return m_kopfzeilen[static_cast<size_t>(Nummer - 1)];
}

void TDruckDokument::clear()
{
    m_zeilen.clear();
    m_fusszeile = QStringLiteral("°");
    m_folgekopf = {QStringLiteral("-"), QString(), QString(), QStringLiteral("-")};
}

void TDruckDokument::Zeile(const QString &Text)
{
    if (!m_aufzeichnen) {
        return;
    }
    QString s = viaAnsi(Text);
    if (s.contains(u'\r')) {
        s.replace(QStringLiteral("\r\n"), QString(kZeilenumbruch));
        s.replace(u'\r', kZeilenumbruch);
    }
    m_zeilen.append(s);
}

void TDruckDokument::Zellformat(const QString &Format)
{
    Zeile(QStringLiteral("°Z") + Format);
}

void TDruckDokument::Leerzeile()
{
    Zeile(QString());
}

void TDruckDokument::Linksbuendig()
{
    Zeile(QStringLiteral("°XC0"));
}

void TDruckDokument::Zentriert()
{
    Zeile(QStringLiteral("°XC2"));
}

void TDruckDokument::Schriftgroesse(int n)
{
    if (n < 1) {
        n = 10;
    }
    Zeile(QStringLiteral("°H") + myIntToStr(n));
}

void TDruckDokument::Ueberschrift(const QString &Text)
{
    Zeile(QStringLiteral("°Ü") + TranslateText(Text));
}

void TDruckDokument::Einzug(int n)
{
    Zeile(QStringLiteral("°L") + myIntToStr(n));
}

void TDruckDokument::Seitenumbruch()
{
    Zeile(QStringLiteral("°XA"));
}

void TDruckDokument::Tabelle(const QString &Spec)
{
    Zeile(QStringLiteral("°T") + Spec);
}

void TDruckDokument::TabelleMitKopf(int n, const QString &Spec)
{
    Zeile(QStringLiteral("°TK") + myIntToStr(n) + u'|' + Spec);
}

void TDruckDokument::Diagramm(quint8 typ,
                              int links,
                              int breite,
                              int hoehe,
                              const QString &text,
                              bool hliniex,
                              bool hliniey)
{
    QString s = QStringLiteral("°Dctyp:") + myIntToStr(typ) + QStringLiteral("|links:")
                + myIntToStr(links) + QStringLiteral("|breite:") + myIntToStr(breite)
                + QStringLiteral("|hoehe:") + myIntToStr(hoehe) + QStringLiteral("|text:") + text;
    if (hliniex) {
        s += QStringLiteral("|hliniex:1");
    }
    if (hliniey) {
        s += QStringLiteral("|hliniey:1");
    }
    Zeile(s);
}

void TDruckDokument::DiagrammReihe(const QString &text, int nach, int typ, qint64 farbe)
{
    QString s = QStringLiteral("°DNtext:") + text + QStringLiteral("|nach:") + myIntToStr(nach)
                + QStringLiteral("|typ:") + myIntToStr(typ);
    if (farbe != -1) {
        s += QStringLiteral("|farbe:") + farbText(farbe);
    }
    Zeile(s);
}

void TDruckDokument::DiagrammAchse(const QString &achse,
                                   const QString &von,
                                   const QString &bis,
                                   const QString &step,
                                   const QString &text,
                                   int typ)
{
    QString s = QStringLiteral("°D") + achse + QStringLiteral("von:") + von
                + QStringLiteral("|bis:") + bis + QStringLiteral("|step:") + step
                + QStringLiteral("|text:") + text;
    if (typ != 0) {
        s += QStringLiteral("|typ:") + myIntToStr(typ);
    }
    Zeile(s);
}

void TDruckDokument::Kopfzeilen(const QString &Zeile1,
                                const QString &Zeile2,
                                const QString &Zeile3,
                                const QString &Fuss)
{
    if (!m_aufzeichnen) {
        return;
    }
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_0_") + Zeile1));
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_1_") + Zeile2));
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_2_") + Zeile3));
    m_kopfzeilen = {viaAnsi(Zeile1), viaAnsi(Zeile2), viaAnsi(Zeile3)};
    if (Fuss != QStringLiteral("???")) {
        m_fusszeile = viaAnsi(Fuss);
    }
}

} // namespace frigano
