/*
 * Implements the layout's drawing tools: a base tool holding zone area, font, alignment, borders
 * and page flags, plus line, rectangle, text box and image tools built on it. Each ExchangeXML
 * first runs the exchange of the type it builds on, so attributes accumulate on one item, and the
 * same code reads or writes depending on the item. Mouse input drives a state field Zustand: 1
 * waits for the first click, 2 drags the second corner, 3 drags a handle chosen by HitTest, and -2
 * marks placing as done. Paint returns a y position, and text boxes print through a kept
 * print-text object whose continuation state carries over to the next page.
 */
#include "werkzeuge.h"

#include "drucktext.h"
#include "editoranbindung.h"
#include "layout.h"
#include "layoutxml.h"

#include "print/druckbefehle.h"

#include "base/numeric.h"
#include "base/uiservices.h"
#include "base/xmltree.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// Gives all four sides the same width; the constructors use it for their default border.
void randBreiten(std::array<ToolRand, 4> &Raender, int Breite)
{
    for (ToolRand &r : Raender) {
        r.Breite = Breite;
    }
}

bool hatFarbe(TColor Farbe)
{
    // Either of the two no-colour values means no fill.
    return Farbe != kKeineFarbe && Farbe != kFarbeNone;
}

int halb(int A, int B)
{
    // Adds in 64 bits so two coordinates near the int limit don't overflow: halb(2'000'000'000,
    // 2'000'000'000) is 2'000'000'000.
    return int((qint64(A) + B) / 2);
}

// Alignment in the file: 2 is "center", 1 is the side named by Eins ("right" or "bottom"), and 0
// gives a null text, which is left out.
QString ausrichtungName(int Wert, const QString &Eins)
{
    if (Wert == 2) {
        return QStringLiteral("center");
    }
    return Wert == 1 ? Eins : QString();
}

int ausrichtungWert(const QString &Text, const QString &Eins)
{
    if (Text == u"center") {
        return 2;
    }
    // Any other text, including an absent one, reads as 0.
    return Text == Eins ? 1 : 0;
}

// The children of Item: from the index when there is one, else from the item's document.
QList<TXMLitem *> kinderVon(const TXMLitem &Item, const XmlKinder *Kinder)
{
    if (Kinder) {
        // Without an index, each call builds one over the whole document, costing a full pass.
        return Kinder->von(&Item);
    }
    return XmlKinder(*Item.Document()).von(&Item);
}

} // namespace

QString RandName(int Seite)
{
    static const char *const kNamen[4] = {"left", "top", "right", "bottom"};
    // Out-of-range sides are clamped, so -1 names "left" and 7 names "bottom".
    return QLatin1String(kNamen[std::clamp(Seite, 0, 3)]);
}

ToolRechteck NormalizeRect(const ToolRechteck &R)
{
    return {std::min(R.Links, R.Rechts),
            std::min(R.Oben, R.Unten),
            std::max(R.Links, R.Rechts),
            std::max(R.Oben, R.Unten)};
}

double PointDistance(QPoint A, QPoint B)
{
    const double dx = double(A.x()) - B.x();
    const double dy = double(A.y()) - B.y();
    return std::sqrt(dx * dx + dy * dy);
}

void NormalizeCorners(QPoint &P0, QPoint &P1, bool Grow)
{
    // Grow turns a zero width or height into 50 on that side, so a box drawn with one click keeps
    // a grabbable size.
    if (Grow) {
        if (P0.x() == P1.x()) {
            P1.rx() += 50;
        }
        if (P0.y() == P1.y()) {
            P1.ry() += 50;
        }
    }
    // The corners become top-left and bottom-right, clamped to 0: (120,-10) and (40,80) turn into
    // (40,0) and (120,80).
    const QPoint a(std::max(0, std::min(P0.x(), P1.x())), std::max(0, std::min(P0.y(), P1.y())));
    const QPoint b(std::max(0, std::max(P0.x(), P1.x())), std::max(0, std::max(P0.y(), P1.y())));
    P0 = a;
    P1 = b;
}

TTool_grund::TTool_grund() = default;

TTool_grund::~TTool_grund() = default;

QString TTool_grund::Typname() const
{
    return QStringLiteral("TTool_grund");
}

std::unique_ptr<TTool_grund> TTool_grund::Kopie() const
{
    return WerkzeugKopie(*this);
}

void TTool_grund::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *)
{
    LayoutAttribute a(Item);
    if (!a.lesen()) {
        // The type name is only written; reading leaves it to whoever chose the tool type.
        Item.AddAttribute(QStringLiteral("typ"), Typname());
    }
    // The default is pgFlex with zone data and 0 without, so writing leaves the attribute out at
    // that value and reading falls back to it.
    a.zahl(QStringLiteral("page"), page, MitZonendaten ? pgFlex : 0, 0, 0x7FFFFFFF);
    // A read page of 0 or 63 means both first and following pages, so a file without zone data
    // that omits the attribute prints on every page.
    if (a.lesen() && (page == 0 || page == 63)) {
        page = pgErste | pgFolgende;
    }
    a.schalter(QStringLiteral("isHeaderFooter"), isHeaderFooter, false);
    a.schalter(QStringLiteral("isPageNumber"), isPageNumber, false);
    if (Faehigkeiten & fhAusrichtung) {
        QString h = ausrichtungName(Alignment, QStringLiteral("right"));
        QString v = ausrichtungName(AlignmentV, QStringLiteral("bottom"));
        a.text(QStringLiteral("Alignment"), h, QString());
        a.text(QStringLiteral("AlignmentV"), v, QString());
        if (a.lesen()) {
            Alignment = ausrichtungWert(h, QStringLiteral("right"));
            AlignmentV = ausrichtungWert(v, QStringLiteral("bottom"));
        }
    }
    // A named layout style replaces the tool's own font, so only for fs_none are name, style, size
    // and colour exchanged.
    if (Faehigkeiten & fhSchrift) {
        if (a.lesen()) {
            const std::optional<TFontStyleNo> stil = FontStyleAusName(
                    Item.GetAttribute(QStringLiteral("Fonttyp"), QString()));
            // An unknown or absent Fonttyp reads as fs_none, falling back to the tool's own font.
            Fonttyp = stil.value_or(fs_none);
        } else if (Fonttyp != fs_none) {
            Item.AddAttribute(QStringLiteral("Fonttyp"), FontStyleName(Fonttyp));
        }
        if (Fonttyp == fs_none) {
            a.text(QStringLiteral("fontname"), Font.Name, QStringLiteral("Arial"));
            a.schriftstil(QStringLiteral("fontstyle"), Font.Stil);
            a.zahl(QStringLiteral("fontsize"), Font.Groesse, 10, 1, kMaxSchriftgroesse);
            a.farbe(QStringLiteral("fontcolor"), Font.Farbe, 0);
        }
    }
    if ((Faehigkeiten & fhAutoHoehe) && a.lesen()) {
        // This is only read, never written; the default is the current value, so an absent
        // attribute keeps what the constructor set.
        a.schalter(QStringLiteral("autoheight"), autoheight, autoheight);
    }
}

int TTool_grund::Paint(TmyCanvas &)
{
    // The base tool draws nothing and takes no height: it returns the zone's top unchanged.
    return Area.Y;
}

void TTool_grund::MouseDown(int, int) { }

void TTool_grund::MouseMove(int, int, bool) { }

void TTool_grund::MouseUp(bool) { }

void TTool_grund::EditProperties() { }

double TTool_grund::HitTest(QPoint, GriffCursor &Cursor, int &Griffnummer) const
{
    Cursor = GriffCursor::Keiner;
    Griffnummer = -1;
    // A result of -1 means no handle; callers accept only distances from 0 up to HandleSize.
    return -1.0;
}

bool TTool_grund::IsHit(QPoint) const
{
    return false;
}

void TTool_grund::MoveVertical(int) { }

void TTool_grund::Measure(TmyCanvas &)
{
    // The base tool ends where its zone begins.
    Unterkante = Area.Y;
}

// Copies the shared fields; the derived Assign methods add their own on top.
void TTool_grund::Assign(const TTool_grund &Other)
{
    Area = Other.Area;
    colorback = Other.colorback;
    Raender = Other.Raender;
    Fonttyp = Other.Fonttyp;
    Font = Other.Font;
    Alignment = Other.Alignment;
    AlignmentV = Other.AlignmentV;
    autoheight = Other.autoheight;
    isPageNumber = Other.isPageNumber;
    isHeaderFooter = Other.isHeaderFooter;
    page = Other.page;
    Faehigkeiten = Other.Faehigkeiten;
    // The copy refers to the same layout and editor as Other.
    Layout = Other.Layout;
    Editor = Other.Editor;
    Quellzeile = Other.Quellzeile;
}

int TTool_grund::NaechsteQuellzeile(bool &Mitten) const
{
    // A plain tool maps to its one source line and never points into the middle of one.
    Mitten = false;
    return Quellzeile;
}

void TTool_grund::Changed()
{
    if (Editor) {
        Editor->Neuzeichnen();
    }
}

bool TTool_grund::IsSelected() const
{
    return Editor && Editor->IstAusgewaehlt(*this);
}

double TTool_grund::HandleSize() const
{
    return Editor ? Editor->Griffgroesse() : 0.0;
}

void TTool_grund::ExchangePoint(TXMLitem &Item, const QString &Name, QPoint &P)
{
    LayoutAttribute(Item).punkt(Name, P);
}

TFontStil TTool_grund::Schrift() const
{
    // Lookup order: the layout's own style, then the program's default of the same number, then
    // the tool's own Font.
    if (Fonttyp != fs_none && Layout) {
        return Layout->Stil(Fonttyp);
    }
    if (Fonttyp != fs_none) {
        // The index is the style number minus one, and Fonttyp is not fs_none here.
        return DefaultFontStyles()[Fonttyp - 1];
    }
    return Font;
}

TTool_Line::TTool_Line()
{
    // A line has only a colour, with no borders, font or alignment, and is colour 0 by default.
    Faehigkeiten = fhFarbe;
    colorback = 0;
}

QString TTool_Line::Typname() const
{
    return QStringLiteral("TTool_Line");
}

std::unique_ptr<TTool_grund> TTool_Line::Kopie() const
{
    return WerkzeugKopie(*this);
}

void TTool_Line::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder)
{
    TTool_grund::ExchangeXML(Item, MitZonendaten, Kinder);
    LayoutAttribute a(Item);
    a.punkt(QStringLiteral("p0"), p0);
    a.punkt(QStringLiteral("p1"), p1);
    a.farbe(QStringLiteral("colorback"), colorback, kKeineFarbe);
}

int TTool_Line::Paint(TmyCanvas &Canvas)
{
    // Measuring passes draw nothing.
    if (NurMessen) {
        return Area.Y;
    }
    // Tool coordinates are relative to XVersatz horizontally and to the zone's Area.Y vertically.
    const QPoint versatz(XVersatz, Area.Y);
    if (InEditor() && IsSelected()) {
        Canvas.SetPenColor(0x0000FF);
        Canvas.SetBrushStyle(bsClear);
        const int r = roundToInt(HandleSize());
        // The third handle is the midpoint, which moves the whole line.
        const QPoint punkte[3] = {p0, p1, QPoint(halb(p0.x(), p1.x()), halb(p0.y(), p1.y()))};
        for (const QPoint &p : punkte) {
            Canvas.Circle(p.x() + versatz.x(), p.y() + versatz.y(), r);
        }
    }
    Canvas.SetPenColor(colorback);
    Canvas.Line(p0.x() + versatz.x(),
                p0.y() + versatz.y(),
                p1.x() + versatz.x(),
                p1.y() + versatz.y());
    // Resets the pen width so later drawing starts at 1.
    Canvas.SetPenWidth(1);
    return Area.Y;
}

void TTool_Line::MouseDown(int X, int Y)
{
    // The first click of placing fixes both ends and starts dragging the second.
    if (Zustand == 1) {
        p0 = p1 = QPoint(X, Y);
        Zustand = 2;
        return;
    }
    if (Zustand == 2) {
        // The second click ends placing.
        Zustand = -2;
        return;
    }
    if (InEditor() && IsSelected()) {
        GriffCursor cursor = GriffCursor::Keiner;
        int griff = -1;
        const double abstand = HitTest(QPoint(X, Y), cursor, griff);
        // Only a click within HandleSize of the nearest handle starts a drag.
        if (abstand >= 0 && abstand < HandleSize()) {
            Griff = griff;
            Zustand = 3;
        }
    }
}

void TTool_Line::MouseMove(int X, int Y, bool Shift)
{
    QPoint maus(X, Y);
    auto einrasten = [&](const QPoint &Anker) {
        if (!Shift) {
            return;
        }
        // Shift snaps to the axis of the larger move: from anchor (0,0), mouse (30,100) becomes
        // (0,100), a vertical line.
        if (std::abs(maus.y() - Anker.y()) >= std::abs(maus.x() - Anker.x())) {
            maus.setX(Anker.x());
        } else {
            maus.setY(Anker.y());
        }
    };
    if (Zustand == 2) {
        einrasten(p0);
        p1 = maus;
    } else if (Zustand == 3) {
        if (Griff == 0) {
            einrasten(p1);
            p0 = maus;
        } else if (Griff == 1) {
            einrasten(p0);
            p1 = maus;
        } else if (Griff == 8) {
            const QPoint mitte(halb(p0.x(), p1.x()), halb(p0.y(), p1.y()));
            const QPoint d = maus - mitte;
            p0 += d;
            p1 += d;
        }
    }
}

void TTool_Line::MouseUp(bool)
{
    if (Zustand == 3) {
        Zustand = 0;
    }
}

void TTool_Line::EditPosition()
{
    if (!Editor) {
        return;
    }
    // The dialog works on a copy, so p0, p1 and autoheight change only when it is accepted.
    PositionsDaten daten{Faehigkeiten, Area.Breite, Area.Hoehe, autoheight, p0, p1};
    if (Editor->PositionBearbeiten(daten)) {
        p0 = daten.p0;
        p1 = daten.p1;
        autoheight = daten.autoheight;
        Changed();
    }
}

void TTool_Line::EditProperties()
{
    EditPosition();
    // Any close of the dialog ends placing.
    Zustand = -2;
}

double TTool_Line::HitTest(QPoint P, GriffCursor &Cursor, int &Griffnummer) const
{
    const QPoint griffe[3] = {p0, p1, QPoint(halb(p0.x(), p1.x()), halb(p0.y(), p1.y()))};
    const int nummern[3] = {0, 1, 8};
    double best = -1.0;
    for (int i = 0; i < 3; ++i) {
        const double d = PointDistance(P, griffe[i]);
        // Keeps the nearest of the three handles; on a tie the earlier one stays.
        if (best < 0 || d < best) {
            best = d;
            Griffnummer = nummern[i];
        }
    }
    Cursor = GriffCursor::Alle;
    return best;
}

bool TTool_Line::IsHit(QPoint P) const
{
    const int r = roundToInt(HandleSize());
    const QPoint griffe[3] = {p0, p1, QPoint(halb(p0.x(), p1.x()), halb(p0.y(), p1.y()))};
    for (const QPoint &g : griffe) {
        // A square of ±HandleSize around each handle counts as a hit; the line between the handles
        // does not.
        if (std::abs(P.x() - g.x()) <= r && std::abs(P.y() - g.y()) <= r) {
            return true;
        }
    }
    return false;
}

void TTool_Line::MoveVertical(int D)
{
    // A positive D moves the line up.
    p0.ry() -= D;
    p1.ry() -= D;
}

void TTool_Line::Measure(TmyCanvas &)
{
    // The bottom is the lower end in page coordinates.
    Unterkante = std::max(p0.y(), p1.y()) + Area.Y;
}

void TTool_Line::Assign(const TTool_grund &Other)
{
    TTool_grund::Assign(Other);
    WerkzeugFelder(*this, Other, &TTool_Line::Griff, &TTool_Line::p0, &TTool_Line::p1);
}

TTool_Rectangle::TTool_Rectangle()
{
    Faehigkeiten = fhRahmen | fhFarbe;
    // Rectangles start unfilled with borders of width 1.
    colorback = kKeineFarbe;
    randBreiten(Raender, 1);
}

QString TTool_Rectangle::Typname() const
{
    return QStringLiteral("TTool_Rectangle");
}

std::unique_ptr<TTool_grund> TTool_Rectangle::Kopie() const
{
    return WerkzeugKopie(*this);
}

void TTool_Rectangle::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder)
{
    // Normalized before writing so the file holds top-left then bottom-right, and again after
    // reading to order whatever the file gave.
    NormalizeCorners(p0, p1, false);
    TTool_Line::ExchangeXML(Item, MitZonendaten, Kinder);
    LayoutAttribute a(Item);
    for (const int seite : kRandDateifolge) {
        const QString name = QStringLiteral("border_") + RandName(seite);
        a.zahl(name + QStringLiteral("_width"), Raender[seite].Breite, 0, 0, kMaxRandbreite);
        // All sides share the left side's colour. Writing puts it under every side's name; reading
        // copies each side's colour to all four, so the last side in kRandDateifolge wins.
        TColor farbe = Raender[RandLinks].Farbe;
        a.farbe(name + QStringLiteral("_color"), farbe, 0);
        if (a.lesen()) {
            for (ToolRand &r : Raender) {
                r.Farbe = farbe;
            }
        }
    }
    NormalizeCorners(p0, p1, false);
}

ToolRechteck TTool_Rectangle::GetRect() const
{
    ToolRechteck r = NormalizeRect({p0.x(), p0.y(), p1.x(), p1.y()});
    r.Links += XVersatz;
    r.Rechts += XVersatz;
    r.Oben += Area.Y;
    r.Unten += Area.Y;
    return r;
}

void TTool_Rectangle::PaintFrame(TmyCanvas &Canvas)
{
    // The dotted outline and handles appear only in the editor, never in print.
    if (!InEditor()) {
        return;
    }
    const ToolRechteck r = GetRect();
    Canvas.SetPenColor(0x808080);
    Canvas.SetPenStyle(psDot);
    Canvas.SetBrushStyle(bsClear);
    Canvas.Rectangle(r.Links, r.Oben, r.Rechts, r.Unten);
    Canvas.SetPenStyle(psSolid);
    if (!IsSelected()) {
        return;
    }
    // Handles are squares twice HandleSize wide, centred on the corners and edge midpoints, in the
    // same order as HitTest's numbers.
    const int h = roundToInt(HandleSize());
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(0xC0B0B0);
    const int mx = halb(r.Links, r.Rechts);
    const int my = halb(r.Oben, r.Unten);
    const QPoint griffe[8] = {{r.Links, r.Oben},
                              {r.Links, r.Unten},
                              {r.Rechts, r.Unten},
                              {r.Rechts, r.Oben},
                              {mx, r.Oben},
                              {mx, r.Unten},
                              {r.Links, my},
                              {r.Rechts, my}};
    for (const QPoint &g : griffe) {
        Canvas.FillRect(QRect(g.x() - h, g.y() - h, 2 * h, 2 * h));
    }
}

void TTool_Rectangle::PaintRect(TmyCanvas &Canvas)
{
    const ToolRechteck r = GetRect();
    // Fills only with a real colour, and before the borders so they are drawn over the fill.
    if (hatFarbe(colorback)) {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(colorback);
        Canvas.FillRect(QRect(r.Links, r.Oben, r.Rechts - r.Links, r.Unten - r.Oben));
    }
    const TColor rahmen = Raender[RandLinks].Farbe;
    auto seite = [&](int Seite, int X1, int Y1, int X2, int Y2) {
        // Sides narrower than 1 are not drawn; each drawn side uses its own width but the shared
        // colour.
        if (Raender[Seite].Breite < 1) {
            return;
        }
        Canvas.SetPenColor(rahmen);
        Canvas.SetPenWidth(Raender[Seite].Breite);
        Canvas.Line(X1, Y1, X2, Y2);
    };
    seite(RandLinks, r.Links, r.Oben, r.Links, r.Unten);
    seite(RandRechts, r.Rechts, r.Oben, r.Rechts, r.Unten);
    seite(RandOben, r.Links, r.Oben, r.Rechts, r.Oben);
    seite(RandUnten, r.Links, r.Unten, r.Rechts, r.Unten);
    Canvas.SetPenWidth(1);
}

int TTool_Rectangle::Paint(TmyCanvas &Canvas)
{
    // Zustand 1 means the tool is not placed yet, so nothing is drawn.
    if (NurMessen || Zustand == 1) {
        return Area.Y;
    }
    PaintFrame(Canvas);
    PaintRect(Canvas);
    return Area.Y;
}

void TTool_Rectangle::MouseDown(int X, int Y)
{
    if (Zustand == 1) {
        p0 = p1 = QPoint(X, Y);
        Zustand = 2;
        return;
    }
    if (Zustand == 2) {
        NormalizeCorners(p0, p1, true);
        Zustand = -2;
        return;
    }
    // Corners are ordered first so HitTest's handle numbers (0 top-left ... 7 right middle) match
    // MouseMove's cases.
    NormalizeCorners(p0, p1, true);
    if (InEditor() && IsSelected()) {
        GriffCursor cursor = GriffCursor::Keiner;
        int griff = -1;
        const double abstand = HitTest(QPoint(X, Y), cursor, griff);
        if (abstand >= 0 && abstand < HandleSize()) {
            Griff = griff;
            Zustand = 3;
        }
    }
}

void TTool_Rectangle::MouseMove(int X, int Y, bool Shift)
{
    if (Zustand == 2) {
        p1 = QPoint(X, Y);
        if (Shift) {
            const double dx = double(X) - p0.x();
            const double dy = double(Y) - p0.y();
            // Shift makes a square whose side is the distance to p0, capped at kLayoutGrenze,
            // always towards the bottom right: from (0,0) to (30,40) the side is 50.
            const int seite = roundToInt(
                    std::min(std::sqrt(dx * dx + dy * dy), double(kLayoutGrenze)));
            p1 = p0 + QPoint(seite, seite);
        }
        return;
    }
    if (Zustand != 3) {
        return;
    }
    // Each handle moves the coordinates it stands on: corners move both, edge midpoints one.
    switch (Griff) {
    case 0:
        p0 = QPoint(X, Y);
        break;
    case 1:
        p0.setX(X);
        p1.setY(Y);
        break;
    case 2:
        p1 = QPoint(X, Y);
        break;
    case 3:
        p1.setX(X);
        p0.setY(Y);
        break;
    case 4:
        p0.setY(Y);
        break;
    case 5:
        p1.setY(Y);
        break;
    case 6:
        p0.setX(X);
        break;
    case 7:
        p1.setX(X);
        break;
    default:
        break;
    }
}

void TTool_Rectangle::MouseUp(bool)
{
    if (Zustand == 3 || Zustand == 6) {
        Zustand = 0;
        // Dragging past the opposite edge leaves the corners swapped; normalizing restores their
        // order and grows a zero size by 50.
        NormalizeCorners(p0, p1, true);
    }
}

double TTool_Rectangle::HitTest(QPoint P, GriffCursor &Cursor, int &Griffnummer) const
{
    const int mx = halb(p0.x(), p1.x());
    const int my = halb(p0.y(), p1.y());
    const QPoint griffe[8] = {{p0.x(), p0.y()},
                              {p0.x(), p1.y()},
                              {p1.x(), p1.y()},
                              {p1.x(), p0.y()},
                              {mx, p0.y()},
                              {mx, p1.y()},
                              {p0.x(), my},
                              {p1.x(), my}};
    const GriffCursor cursor[8] = {GriffCursor::NordwestSuedost,
                                   GriffCursor::NordostSuedwest,
                                   GriffCursor::NordwestSuedost,
                                   GriffCursor::NordostSuedwest,
                                   GriffCursor::NordSued,
                                   GriffCursor::NordSued,
                                   GriffCursor::WestOst,
                                   GriffCursor::WestOst};
    double best = -1.0;
    for (int i = 0; i < 8; ++i) {
        const double d = PointDistance(P, griffe[i]);
        if (best < 0 || d < best) {
            best = d;
            Griffnummer = i;
            Cursor = cursor[i];
        }
    }
    return best;
}

bool TTool_Rectangle::IsHit(QPoint P) const
{
    const ToolRechteck r = GetRect();
    // The left and top edges count as inside, the right and bottom edges as outside.
    return P.x() >= r.Links && P.x() < r.Rechts && P.y() >= r.Oben && P.y() < r.Unten;
}

TTool_Text::TTool_Text()
{
    // Text boxes split across pages and fit their height to the text by default, with no borders.
    Faehigkeiten = fhSchrift | fhRahmen | fhAusrichtung | fhFarbe | fhAutoHoehe;
    Teilbar = true;
    autoheight = true;
    randBreiten(Raender, 0);
}

TTool_Text::~TTool_Text() = default;

QString TTool_Text::Typname() const
{
    return QStringLiteral("TTool_Text");
}

std::unique_ptr<TTool_grund> TTool_Text::Kopie() const
{
    return WerkzeugKopie(*this);
}

TTool_Print_Text &TTool_Text::Drucktext()
{
    // Created on first use and kept, so its continuation state lasts from one page's Paint to the
    // next.
    if (!m_drucktext) {
        m_drucktext = std::make_unique<TTool_Print_Text>();
    }
    return *m_drucktext;
}

void TTool_Text::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder)
{
    TTool_Rectangle::ExchangeXML(Item, MitZonendaten, Kinder);
    LayoutAttribute a(Item);
    a.text(QStringLiteral("text"), text, QString());
    if (MitZonendaten) {
        // The resolved text belongs to the zone data and is exchanged only with it.
        a.text(QStringLiteral("texttrans"), texttrans, QString());
    }
    if (!a.lesen()) {
        // Writes one "Textstyle" child per step, in order.
        for (TText_Formel &f : Formeln) {
            f.ExchangeXML(*Item.AddChild(QStringLiteral("Textstyle")));
        }
        return;
    }
    // The steps read replace the old ones, in document order.
    Formeln.clear();
    const QList<TXMLitem *> kinder = kinderVon(Item, Kinder);
    for (TXMLitem *kind : kinder) {
        if (kind->NameIs(QStringLiteral("Textstyle"))) {
            TText_Formel f;
            f.ExchangeXML(*kind);
            Formeln.append(f);
        }
    }
}

int TTool_Text::Paint(TmyCanvas &Canvas)
{
    if (Zustand == 1) {
        // The tool is not placed yet, so nothing is drawn and the height is 0.
        return 0;
    }
    SchriftSetzen(Canvas, Schrift());
    if (InEditor()) {
        const int ergebnis = TTool_Rectangle::Paint(Canvas);
        const ToolRechteck r = GetRect();
        // The editor shows the raw text, split at CR LF and shown as "(leer)" when empty, one line
        // under another, aligned left, right or centred.
        const QStringList zeilen = (text.isEmpty() ? QStringLiteral("(leer)") : text)
                                           .split(QStringLiteral("\r\n"));
        int y = r.Oben;
        for (const QString &zeile : zeilen) {
            int x = r.Links;
            if (Alignment == 1) {
                x = r.Rechts - Canvas.TextWidth(zeile);
            } else if (Alignment == 2) {
                x = halb(r.Links, r.Rechts) - Canvas.TextWidth(zeile) / 2;
            }
            Canvas.TextOut(x, y, zeile);
            y += Canvas.TextHeight(zeile);
        }
        return ergebnis;
    }
    // Printing uses the resolved text; without it nothing prints and 0 is returned.
    if (texttrans.isEmpty()) {
        return 0;
    }
    TTool_Print_Text &druck = Drucktext();
    druck.NurMessen = NurMessen;
    druck.Fortsetzung = Fortsetzung;
    druck.Meldungen = Layout ? &Layout->Meldungen() : nullptr;
    // A continuation keeps the text and position left in druck from the previous page, and may
    // fill the whole zone height from its top.
    if (Fortsetzung) {
        druck.Hoehenlimit = Area.Hoehe;
        druck.Y = Area.Y;
    } else {
        QString t = texttrans;
        // Steps apply in list order to a copy, so texttrans keeps its unformatted value.
        for (const TText_Formel &f : std::as_const(Formeln)) {
            f.Apply(t);
        }
        druck.SetText(t);
        // A limit that would come out below 0 (the zone starts below the box's room) is 0:
        // -1 stands for no limit.
        druck.Hoehenlimit = Area.Hoehe == -1 ? -1 : std::max(0, Area.Hoehe - p0.y());
        druck.Y = Area.Y + p0.y();
        // Alignment is held in 0..3 to fit quint8.
        druck.Grundausrichtung = quint8(std::clamp(Alignment, 0, 3));
    }
    druck.Seitenanfang = Area.Seitenanfang;
    druck.Folgeseite = Area.Folgeseite;
    druck.Seitenhoehe = Area.Seitenkoerper;
    druck.X = std::min(p0.x(), p1.x()) + XVersatz;
    druck.Breite = std::abs(p0.x() - p1.x());
    const int y = druck.Print(Canvas);
    // Carries whether text is left over into the next page's Paint.
    Fortsetzung = druck.Fortsetzung;
    return y;
}

void TTool_Text::EditProperties()
{
    if (Editor && Editor->TextBearbeiten(text, Formeln)) {
        Changed();
    }
    Zustand = -2;
}

void TTool_Text::Measure(TmyCanvas &Canvas)
{
    TTool_Rectangle::Measure(Canvas);
    SchriftSetzen(Canvas, Schrift());
    TTool_Print_Text &druck = Drucktext();
    // Measuring uses the raw text, not texttrans or the steps, and prints nothing.
    druck.NurMessen = true;
    druck.Fortsetzung = false;
    druck.Meldungen = Layout ? &Layout->Meldungen() : nullptr;
    druck.Hoehenlimit = Area.Hoehe;
    druck.X = p0.x();
    druck.Breite = std::abs(p1.x() - p0.x());
    druck.Y = Area.Y + p0.y();
    druck.SetText(text);
    // The printed text's bottom replaces what the base Measure set.
    Unterkante = druck.Print(Canvas);
}

void TTool_Text::Assign(const TTool_grund &Other)
{
    TTool_Rectangle::Assign(Other);
    WerkzeugFelder(*this,
                   Other,
                   &TTool_Text::text,
                   &TTool_Text::texttrans,
                   &TTool_Text::Formeln,
                   &TTool_Text::Quellzeilen);
}

int TTool_Text::NaechsteQuellzeile(bool &Mitten) const
{
    Mitten = false;
    // While continuing, the text's current line index selects the source line; an index beyond
    // Quellzeilen falls back to Quellzeile.
    const int zeile = Fortsetzung && m_drucktext ? m_drucktext->Zeilenindex : 0;
    return Quellzeilen.value(zeile, Quellzeile);
}

TTool_Image::TTool_Image()
{
    Faehigkeiten = fhRahmen | fhFarbe;
    randBreiten(Raender, 0);
}

QString TTool_Image::Typname() const
{
    return QStringLiteral("TTool_Image");
}

std::unique_ptr<TTool_grund> TTool_Image::Kopie() const
{
    return WerkzeugKopie(*this);
}

void TTool_Image::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder)
{
    TTool_Rectangle::ExchangeXML(Item, MitZonendaten, Kinder);
    if (!Item.IsReading()) {
        return;
    }
    QBuffer daten;
    Item.GetAttributeStream(QStringLiteral("image"), daten);
    if (daten.size() > 0) {
        layoutMeldung(Layout ? &Layout->Meldungen() : nullptr,
                      QStringLiteral("missing:ttool_image.LoadFromFile"));
    }
}

int TTool_Image::Paint(TmyCanvas &Canvas)
{
    const int ergebnis = TTool_Rectangle::Paint(Canvas);
    if (NurMessen || Zustand == 1) {
        return ergebnis;
    }
    if (Bild.isNull()) {
        // Without an image, only "leer" is written at the top-left corner.
        Canvas.TextOut(p0.x() + XVersatz, p0.y() + Area.Y, QStringLiteral("leer"));
    } else {
        const ToolRechteck r = GetRect();
        // The image is stretched to fill the box.
        Canvas.StretchDraw(QRect(r.Links, r.Oben, r.Rechts - r.Links, r.Unten - r.Oben), Bild);
    }
    return ergebnis;
}

void TTool_Image::Assign(const TTool_grund &Other)
{
    TTool_Rectangle::Assign(Other);
    WerkzeugFelder(*this, Other, &TTool_Image::Bild);
}

bool TTool_Image::LoadFromFile(const QString &)
{
    ShowInfo(QStringLiteral("missing:ttool_image.LoadFromFile"));
    return false;
}

} // namespace frigano
