#pragma once

#include "schriftstil.h"
#include "textformel.h"

#include "draw/canvas.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

namespace frigano {

class LayoutEditorAnbindung;
class TTool_Layout;
class TTool_Print_Text;
class TXMLitem;
class XmlKinder;

// The room a tool is measured and painted in, set by its owner (0.1 mm): a zone gives the
// page's usable width, the room left below the zone's start as height limit (-1: none), the
// left margin and the zone's start y; page tools get the whole paper at 0, 0.
// Seitenanfang: Y is the top of the page's body with nothing above it on this page, so a
// tool that would move on whole gains nothing by it and prints at least its first line.
struct ToolBereich
{
    int Breite = 0;
    int Hoehe = 0;
    int X = 0;
    int Y = 0;
    bool Seitenanfang = true;
    // The page goes on with the body of the page before (it was full), not begun by a page
    // break of the document: an empty line at the top of its body takes no room.
    bool Folgeseite = false;
    // The height of the page's body (for what gives way beyond half of it); 0: unknown.
    int Seitenkoerper = 0;
    // How far below Hoehe what closes the entries before it (a sum, an empty rest, a result)
    // may reach: the body that the rule for short section ends took from the page.
    int Dehnung = 0;
};

// One border: pen width (below 1: not drawn) and colour.
struct ToolRand
{
    int Breite = 0;
    TColor Farbe = 0;
};

// Border indexes, in the order the tools keep them.
enum ToolSeite : int { RandLinks = 0, RandOben = 1, RandRechts = 2, RandUnten = 3 };

// The sides in the order the layout file names them: left, right, top, bottom.
inline constexpr std::array<int, 4> kRandDateifolge = {RandLinks, RandRechts, RandOben, RandUnten};
// The file's word for a side: "left", "top", "right", "bottom".
QString RandName(int Seite);

// Bits of TTool_grund::Faehigkeiten.
enum ToolFaehigkeit : int {
    fhSchrift = 1,
    fhRahmen = 2,
    fhAusrichtung = 4,
    fhFarbe = 8,
    fhAutoHoehe = 16
};

// Bits of TTool_grund::page.
enum ToolSeiten : int { pgErste = 1, pgFolgende = 2, pgFlex = 4 };

// Largest border width read from a layout file.
inline constexpr int kMaxRandbreite = 1000;

// No colour: -1 and the platform's value for none.
inline constexpr TColor kKeineFarbe = 0xFFFFFFFF;
inline constexpr TColor kFarbeNone = 0x1FFFFFFF;

// The cursor a handle shows in the editor.
enum class GriffCursor : quint8 {
    Keiner,
    Alle,
    NordwestSuedost,
    NordostSuedwest,
    NordSued,
    WestOst
};

// A rectangle by its edges (0.1 mm); right and bottom lie outside.
struct ToolRechteck
{
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
};

// Left <= right, top <= bottom.
ToolRechteck NormalizeRect(const ToolRechteck &R);
// Euclidean distance of two points.
double PointDistance(QPoint A, QPoint B);
// P0 becomes the upper-left, P1 the lower-right corner, both clamped at 0; with Grow a zero
// width or height first grows by 50 (5 mm).
void NormalizeCorners(QPoint &P0, QPoint &P1, bool Grow);

class TTool_grund;

// A new tool of Tool's class with Tool's data (Assign).
template<class T>
std::unique_ptr<TTool_grund> WerkzeugKopie(const T &Tool)
{
    auto kopie = std::make_unique<T>();
    kopie->Assign(Tool);
    return kopie;
}

// The part of an Assign after its base class's: the fields Felder of T taken from Quelle
// when Quelle is a tool of T's class, else nothing.
template<class T, class... Typen>
void WerkzeugFelder(T &Ziel, const TTool_grund &Quelle, Typen T::*...Felder)
{
    if (const auto *q = dynamic_cast<const T *>(&Quelle)) {
        ((Ziel.*Felder = q->*Felder), ...);
    }
}

// Base of the tools of a report layout. Lengths in 0.1 mm, y downwards; colours are colour
// numbers (kKeineFarbe / kFarbeNone: none). A tool is placed on a page or in a zone by its
// owner, who sets Area before Measure and Paint.
class TTool_grund
{
public:
    TTool_grund();
    virtual ~TTool_grund();
    TTool_grund(const TTool_grund &) = delete;
    TTool_grund &operator=(const TTool_grund &) = delete;

    // The class name the layout file writes ("TTool_Line" ...).
    virtual QString Typname() const;
    // A new tool of the same class with Assign of this one.
    virtual std::unique_ptr<TTool_grund> Kopie() const;
    // Reads or writes the tool's attributes (the direction is the item's document's).
    // MitZonendaten: the tool stands inside a zone. Kinder: the document's child index (made
    // from the item's document when nullptr).
    virtual void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr);
    // Draws (or, with NurMessen, only computes) and returns a y; the base returns Area.Y.
    virtual int Paint(TmyCanvas &Canvas);
    virtual void MouseDown(int X, int Y);
    virtual void MouseMove(int X, int Y, bool Shift);
    virtual void MouseUp(bool Shift);
    virtual void EditProperties();
    // Distance from P to the nearest handle, its cursor and number; -1 without handles.
    virtual double HitTest(QPoint P, GriffCursor &Cursor, int &Griffnummer) const;
    virtual bool IsHit(QPoint P) const;
    // Moves the tool up by D.
    virtual void MoveVertical(int D);
    // Sets Unterkante; the base sets Area.Y.
    virtual void Measure(TmyCanvas &Canvas);
    virtual void Assign(const TTool_grund &Other);
    // The line of the converted report that the tool prints next: its first line, or after a
    // page break the line it goes on with (Mitten: inside that line, a text that runs on);
    // -1 for a tool of a layout file. The base gives Quellzeile.
    virtual int NaechsteQuellzeile(bool &Mitten) const;

    // Asks the editor to redraw.
    void Changed();
    bool InEditor() const { return Editor != nullptr; }
    bool IsSelected() const;
    // The editor's handle radius; 0 without editor.
    double HandleSize() const;
    void ExchangePoint(TXMLitem &Item, const QString &Name, QPoint &P);

    // The font the tool prints in: the layout style Fonttyp (or the program's default style
    // when that one's program-default flag is set), else the tool's own font.
    TFontStil Schrift() const;

    bool Teilbar = false;
    LayoutEditorAnbindung *Editor = nullptr;
    ToolBereich Area;
    TColor colorback = kKeineFarbe;
    std::array<ToolRand, 4> Raender;
    TFontStyleNo Fonttyp = fs_none;
    TFontStil Font;
    TTool_Layout *Layout = nullptr;
    // 0 left, 1 right, 2 centre.
    int Alignment = 0;
    // 0 top, 1 bottom, 2 centre (kept, not printed).
    int AlignmentV = 0;
    bool autoheight = false;
    bool isPageNumber = false;
    bool isHeaderFooter = false;
    // Bits of ToolSeiten; 0 counts as every page for the page painter.
    int page = 0;
    // 0 idle, 1 being placed, 2 being sized, 3 a handle dragged, 6 moved with the selection,
    // -2 finished.
    int Zustand = 0;
    // Bits of ToolFaehigkeit.
    int Faehigkeiten = 0;
    int Unterkante = 0;
    int XVersatz = 0;
    bool Fortsetzung = false;
    bool NurMessen = false;
    // Index of the report line the renderer converted the tool from; -1: none.
    int Quellzeile = -1;
};

// A line from p0 to p1 in the colour colorback.
class TTool_Line : public TTool_grund
{
public:
    TTool_Line();
    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr) override;
    int Paint(TmyCanvas &Canvas) override;
    void MouseDown(int X, int Y) override;
    void MouseMove(int X, int Y, bool Shift) override;
    void MouseUp(bool Shift) override;
    void EditProperties() override;
    double HitTest(QPoint P, GriffCursor &Cursor, int &Griffnummer) const override;
    bool IsHit(QPoint P) const override;
    void MoveVertical(int D) override;
    void Measure(TmyCanvas &Canvas) override;
    void Assign(const TTool_grund &Other) override;

    // The position dialog; takes p0, p1 and autoheight back on OK.
    void EditPosition();

    int Griff = 0;
    QPoint p0;
    QPoint p1;
};

// A rectangle from p0 to p1: filled with colorback, framed by its borders in the first
// border's colour.
class TTool_Rectangle : public TTool_Line
{
public:
    TTool_Rectangle();
    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr) override;
    int Paint(TmyCanvas &Canvas) override;
    void MouseDown(int X, int Y) override;
    void MouseMove(int X, int Y, bool Shift) override;
    void MouseUp(bool Shift) override;
    double HitTest(QPoint P, GriffCursor &Cursor, int &Griffnummer) const override;
    bool IsHit(QPoint P) const override;

    // The normalised p0-p1 rectangle moved down by Area.Y and right by XVersatz.
    ToolRechteck GetRect() const;

protected:
    // Editor outline and handles.
    void PaintFrame(TmyCanvas &Canvas);
    // Fill and borders.
    void PaintRect(TmyCanvas &Canvas);
};

// A text box: its designed "text" with "(name)" placeholders, the resolved "texttrans" that
// it prints through its paragraph printer, and its format steps. It may continue on the
// next page.
class TTool_Text : public TTool_Rectangle
{
public:
    TTool_Text();
    ~TTool_Text() override;
    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr) override;
    // Printing: nothing and 0 for an empty texttrans; else the bottom of the printed text.
    int Paint(TmyCanvas &Canvas) override;
    void EditProperties() override;
    void Measure(TmyCanvas &Canvas) override;
    void Assign(const TTool_grund &Other) override;
    int NaechsteQuellzeile(bool &Mitten) const override;

    // The paragraph printer, made on first use.
    TTool_Print_Text &Drucktext();

    QString text;
    QString texttrans;
    QList<TText_Formel> Formeln;
    // Per line of text: the index of the report line it was converted from.
    QList<int> Quellzeilen;

private:
    std::unique_ptr<TTool_Print_Text> m_drucktext;
};

// A picture in a rectangle. Pictures are not loaded: a picture tool prints its frame and
// "leer".
class TTool_Image : public TTool_Rectangle
{
public:
    TTool_Image();
    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr) override;
    int Paint(TmyCanvas &Canvas) override;
    void Assign(const TTool_grund &Other) override;
    // Shows "missing:ttool_image.LoadFromFile" and returns false; the tool stays without
    // picture.
    bool LoadFromFile(const QString &Datei);

    QImage Bild;
};

} // namespace frigano
