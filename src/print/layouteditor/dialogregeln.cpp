/*
 * Provides the logic behind the layout editor's dialogs apart from their windows. This covers
 * conversion between the millimetres shown and the layout's 0.1 mm units, and the position, grid
 * and page dialog fields read from and written back to the layout. It also lists the paper forms
 * offered, loads templates, holds the style dialog's working state, and builds the text dialog's
 * trees and lookups. StilDialogKern keeps a selected row that Aendern, UmbenennenText and
 * Umbenennen act on, so Waehlen picks the row first; while no row is selected, each of them does
 * nothing.
 */
#include "dialogregeln.h"

#include "print/druckbefehle.h"
#include "print/layout/layoutxml.h"
#include "print/layout/textformel.h"
#include "print/layout/werkzeuge.h"
#include "print/layouteditor/editorregeln.h"

#include "base/numeric.h"
#include "base/uiservices.h"

#include <QFileInfo>

#include <QPageSize>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace frigano {

int ZehntelAusMm(double Wert)
{
    // 2.3 mm gives 22.999999999999996, which rounds to 23.0 and truncates to 23; -2.35 gives
    // -23.5, which truncates to -23.
    const double zehntel = RoundDecimals(6, Wert * 10.0);
    // The clamp comes before the cast, so an entry beyond ±kLayoutGrenze stores the limit.
    return truncToInt(std::clamp<double>(zehntel, -kLayoutGrenze, kLayoutGrenze));
}

double MmAusZehntel(int Wert)
{
    return Wert / 10.0;
}

PositionsFelder PositionsFelderAus(const PositionsDaten &Daten)
{
    PositionsFelder f;
    f.Links = MmAusZehntel(Daten.p0.x());
    f.Oben = MmAusZehntel(Daten.p0.y());
    f.Rechts = MmAusZehntel(Daten.p1.x());
    f.Unten = MmAusZehntel(Daten.p1.y());
    // The differences are taken in double so that they cannot overflow int, and abs makes the
    // order of the points irrelevant.
    f.Breite = std::abs(double(Daten.p1.x()) - Daten.p0.x()) / 10.0;
    f.Hoehe = std::abs(double(Daten.p1.y()) - Daten.p0.y()) / 10.0;
    // Page width 2100 with right edge 1900 gives 210.0 - 190.0 = 20.0 mm.
    f.AbstandRechts = MmAusZehntel(Daten.Breite) - f.Rechts;
    f.AbstandUnten = MmAusZehntel(Daten.Hoehe) - f.Unten;
    f.AutoSichtbar = (Daten.Faehigkeiten & fhAutoHoehe) != 0;
    f.Auto = Daten.autoheight;
    return f;
}

double KanteAusAbstand(int Seite, double Abstand)
{
    // Page height 2970 with a distance of 15 mm gives a bottom field of 282.0 mm.
    return MmAusZehntel(Seite) - Abstand;
}

void PositionsFelderZurueck(const PositionsFelder &Felder, PositionsDaten &Daten)
{
    // Width, height and the edge distances are display values and are not written back.
    Daten.p0 = QPoint(ZehntelAusMm(Felder.Links), ZehntelAusMm(Felder.Oben));
    Daten.p1 = QPoint(ZehntelAusMm(Felder.Rechts), ZehntelAusMm(Felder.Unten));
    Daten.autoheight = Felder.Auto;
}

RasterFelder RasterFelderAus(const TTool_Layout &Layout)
{
    return {Layout.Raster.Art,
            Layout.Magnet,
            MmAusZehntel(Layout.Raster.Breite),
            MmAusZehntel(Layout.Raster.Hoehe)};
}

void RasterFelderZurueck(const RasterFelder &Felder, TTool_Layout &Layout)
{
    // There are three grid kinds, so Art is kept within 0..2.
    Layout.Raster.Art = std::clamp(Felder.Art, 0, 2);
    Layout.Magnet = Felder.Magnet;
    Layout.Raster.Breite = ZehntelAusMm(Felder.Horizontal);
    Layout.Raster.Hoehe = ZehntelAusMm(Felder.Vertikal);
}

QList<PapierForm> PapierFormen()
{
    QList<QPageSize> groessen;
    // A missing default printer, or one that lists no sizes, falls back to Qt's standard sizes.
    const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
    if (!drucker.isNull()) {
        groessen = drucker.supportedPageSizes();
    }
    if (groessen.isEmpty()) {
        // Every standard id from Letter up to, but not including, LastPageSize, except Custom.
        for (int id = QPageSize::Letter; id < QPageSize::LastPageSize; ++id) {
            if (id != QPageSize::Custom) {
                groessen.append(QPageSize(QPageSize::PageSizeId(id)));
            }
        }
    }
    QList<PapierForm> formen;
    for (const QPageSize &g : groessen) {
        const QSizeF mm = g.size(QPageSize::Millimeter);
        // The printer's forms come in thousandths of a millimetre; 10 of them is the least.
        if (mm.width() * 1000.0 <= 10.0 || mm.height() * 1000.0 <= 10.0) {
            continue;
        }
        formen.append(
                {g.name(), QSize(roundToInt(mm.width() * 10.0), roundToInt(mm.height() * 10.0))});
    }
    return formen;
}

QSize PapierSeite(QSize Groesse, bool Quer)
{
    if (Groesse.width() == 0 || Groesse.height() == 0) {
        return QSize();
    }
    const int lang = std::max(Groesse.width(), Groesse.height());
    const int kurz = std::min(Groesse.width(), Groesse.height());
    // 2100 × 2970 with Quer gives 2970 × 2100 and without it 2100 × 2970, whichever way round the
    // form was given.
    return Quer ? QSize(lang, kurz) : QSize(kurz, lang);
}

SeitenFelder SeitenFelderAus(const TTool_Layout &Layout)
{
    return {Layout.PapierBreite, Layout.PapierHoehe, Layout.Raender[0], Layout.Raender[1]};
}

void SeitenFelderZurueck(const SeitenFelder &Felder, TTool_Layout &Layout)
{
    // Each length is kept within 0..kLayoutGrenze, so a negative entry stores 0.
    const auto laenge = [](int Wert) { return std::clamp(Wert, 0, kLayoutGrenze); };
    Layout.PapierBreite = laenge(Felder.Breite);
    Layout.PapierHoehe = laenge(Felder.Hoehe);
    Layout.Raender[0].Oben = laenge(Felder.Erste.Oben);
    Layout.Raender[0].Unten = laenge(Felder.Erste.Unten);
    Layout.Raender[0].Links = laenge(Felder.Erste.Links);
    Layout.Raender[0].Rechts = laenge(Felder.Erste.Rechts);
    Layout.Raender[1].Oben = laenge(Felder.Folgende.Oben);
    Layout.Raender[1].Links = laenge(Felder.Folgende.Links);
    Layout.Raender[1].Unten = laenge(Felder.Folgende.Unten);
}

void RaenderKopieren(SeitenFelder &Felder)
{
    Felder.Folgende.Oben = Felder.Erste.Oben;
    Felder.Folgende.Links = Felder.Erste.Links;
    Felder.Folgende.Unten = Felder.Erste.Unten;
}

bool VorlageLaden(const QString &Datei,
                  const QString &Arbeitsordner,
                  TTool_Layout &Vorlage,
                  LayoutEditorAnbindung *Editor,
                  int &Nummer,
                  QString &Text)
{
    if (!DateiImOrdner(Datei, Arbeitsordner)) {
        ShowInfo(QStringLiteral("Layout muß sich im Programmverzeichnis befinden."));
        return false;
    }
    // A refused file leaves Nummer and Text as they were; a failed read leaves Nummer at 0 and
    // Text unchanged.
    Nummer = 0;
    if (!Vorlage.Load(Datei, Editor)) {
        return false;
    }
    Nummer = 1;
    Text = QFileInfo(Datei).fileName();
    return true;
}

StilDialogKern::StilDialogKern(const TFontStyleArray &Stile, const TFontStyleArray &Programmstile)
    : m_stile(Stile)
    , m_programm(Programmstile)
{ }

QStringList StilDialogKern::Zeile(int I) const
{
    // Rows outside 0..kLayoutStile-1 give an empty list instead of four columns.
    if (I < 0 || I >= kLayoutStile) {
        return {};
    }
    const TFontStil &eigen = m_stile[I];
    // While the program default stands in, every column comes from the program's style, and only
    // the " (P)" mark shows it.
    const TFontStil &s = eigen.Programmstandard ? m_programm[I] : eigen;
    if (s.Titel.isEmpty()) {
        return {QStringLiteral("(frei)"), QString(), QString(), QString()};
    }
    QStringList attribute;
    const std::pair<TFontStyle, const char *> worte[] = {{fsBold, "Fett"},
                                                         {fsItalic, "Kursiv"},
                                                         {fsStrikeOut, "Durchgestrichen"},
                                                         {fsUnderline, "Unterstrichen"}};
    for (const auto &[bit, wort] : worte) {
        if (s.Stil.testFlag(bit)) {
            // The words follow the fixed order above, so bold with underline reads "Fett
            // Unterstrichen".
            attribute.append(QLatin1String(wort));
        }
    }
    return {eigen.Programmstandard ? s.Titel + QStringLiteral(" (P)") : s.Titel,
            s.Name,
            QString::number(s.Groesse),
            attribute.join(u' ')};
}

StilFelder StilDialogKern::Waehlen(int I)
{
    // An out-of-range row clears the selection and returns default fields (size 10, colour 0).
    m_zeile = I >= 0 && I < kLayoutStile ? I : -1;
    StilFelder f;
    if (m_zeile < 0) {
        return f;
    }
    const TFontStil &eigen = m_stile[m_zeile];
    const TFontStil &s = eigen.Programmstandard ? m_programm[m_zeile] : eigen;
    f.Schriftart = s.Name;
    // Size 5 shows as 7.
    f.Groesse = std::max(7, s.Groesse);
    // A colour whose value is negative as a signed 32-bit number shows as 0.
    f.Farbe = qint32(s.Farbe) < 0 ? 0 : s.Farbe;
    f.Stil = s.Stil;
    f.Programm = eigen.Programmstandard;
    return f;
}

bool StilDialogKern::Aendern(StilFelder Felder, bool FlagGeaendert)
{
    if (m_zeile < 0) {
        return false;
    }
    if (!FlagGeaendert) {
        // Any control change other than the flag itself turns the program default off, so the
        // edited values apply.
        Felder.Programm = false;
    }
    TFontStil &s = m_stile[m_zeile];
    // An empty font name keeps the old one.
    if (!Felder.Schriftart.isEmpty()) {
        s.Name = Felder.Schriftart;
    }
    // Size 1 becomes 10, and a size above kMaxSchriftgroesse becomes that maximum.
    s.Groesse = Felder.Groesse < 2 ? 10 : std::min(Felder.Groesse, kMaxSchriftgroesse);
    s.Farbe = Felder.Farbe;
    s.Stil = Felder.Stil;
    s.Programmstandard = Felder.Programm;
    // The caller shows this value in the flag control.
    return Felder.Programm;
}

QString StilDialogKern::UmbenennenText() const
{
    if (m_zeile < 0) {
        return QString();
    }
    const TFontStil &s = m_stile[m_zeile];
    // The same source as the row's title in Zeile, without the " (P)" mark.
    return s.Programmstandard ? m_programm[m_zeile].Titel : s.Titel;
}

void StilDialogKern::Umbenennen(const QString &Titel, const StilFelder &Felder)
{
    if (m_zeile < 0) {
        return;
    }
    // The title is stored first; Aendern then stores the controls with the flag off, and
    // FlagGeaendert true keeps that off state.
    m_stile[m_zeile].Titel = Titel;
    StilFelder f = Felder;
    f.Programm = false;
    Aendern(f, true);
}

QList<BaumZeile> VariablenBaum(const QStringList &Feldnamen)
{
    QList<BaumZeile> baum{{QStringLiteral("PAGE"),
                           {QStringLiteral("PAGE.HEAD1LEFT"),
                            QStringLiteral("PAGE.HEAD1CENTER"),
                            QStringLiteral("PAGE.HEAD1RIGHT"),
                            QStringLiteral("PAGE.HEAD2LEFT"),
                            QStringLiteral("PAGE.HEAD2CENTER"),
                            QStringLiteral("PAGE.HEAD2RIGHT"),
                            QStringLiteral("PAGE.NUMBER"),
                            QStringLiteral("PAGE.COUNT")}},
                          {QStringLiteral("DOCUMENT.DATE"), {}},
                          {QStringLiteral("DOCUMENT.TIME"), {}}};
    // Field names follow the fixed rows in the given order, duplicates included.
    for (const QString &name : Feldnamen) {
        baum.append({name, {}});
    }
    return baum;
}

QList<BaumZeile> FunktionsBaum()
{
    BaumZeile text{QStringLiteral("Textformat"), {}};
    // Both ranges are inclusive.
    for (int s = style_capital; s <= style_nospace; ++s) {
        text.Kinder.append(FormelstyleText(TFormelstyle(s)));
    }
    BaumZeile zahl{QStringLiteral("Zahlenformat"), {}};
    for (int s = style_round1000; s <= style_decimal3; ++s) {
        zahl.Kinder.append(FormelstyleText(TFormelstyle(s)));
    }
    return {text, zahl};
}

QString VariableEinfuegen(const QString &Text, bool HatKinder)
{
    // Row "PAGE.NUMBER" inserts "(PAGE.NUMBER)", while the parent "PAGE" inserts nothing.
    return HatKinder ? QString() : u'(' + Text + u')';
}

TFormelstyle FormelAusText(const QString &Text)
{
    // The first step whose name equals Text exactly wins.
    for (int s = style_round1000; s < style_none; ++s) {
        if (FormelstyleText(TFormelstyle(s)) == Text) {
            return TFormelstyle(s);
        }
    }
    return style_none;
}

QStringList Feldnamen(const TFielddata &Felder)
{
    QStringList namen;
    for (const TSatz &satz : Felder) {
        for (const TFeld &feld : satz) {
            // Empty names are skipped, and each name stays at its first place; the contains check
            // scans the list once per field.
            if (!feld.Name.isEmpty() && !namen.contains(feld.Name)) {
                namen.append(feld.Name);
            }
        }
    }
    return namen;
}

} // namespace frigano
