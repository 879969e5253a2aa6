#pragma once

#include "draw/canvas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace frigano {

class LayoutMeldungen;
class TTool_Print_Table;
class TXMLitem;

// The paragraph printer of the layout elements: prints lines of the print command language
// as word-wrapped paragraphs into a box of a layout page (a text box or a table cell). It
// understands fonts ("°F"), size ("°H"), lists ("°N"), headings ("°Ü"), alignment ("°XC"),
// keep points ("°XB") and absolute rows ("°A"); chart lines ("°D") print nothing; every other
// command line is printed as text. A word wider than the box is cut into pieces of characters
// in a text box; in a table cell it stands whole on a line of its own.
// Pages break only between lines: a measuring run records where each page part ends, a
// drawing run draws from one recorded break to the next. Lengths in 0.1 mm.
class TTool_Print_Text
{
public:
    // Besitzer: the table of a cell; nullptr for a text box.
    explicit TTool_Print_Text(TTool_Print_Table *Besitzer = nullptr);

    // Replaces the lines by those of Text (CR LF separated; a final CR LF ends the last line).
    void SetText(const QString &Text);
    // Runs the lines on Canvas, measuring (NurMessen) or drawing, from the start or, with
    // Fortsetzung set, from the last break. Returns the y below the last line handled; sets
    // Fortsetzung when the run stopped at a page break. A measuring run with a height limit
    // stops once y reaches Y + Hoehenlimit and records the break before the paragraph that
    // crossed it (or before its keep point: a heading and its first two paragraphs, or all
    // the lines of its group when they are a block, go on together; so do the lines of a
    // block, and a closing group with the block or paragraph before it, zusammenhalt.h; a
    // block gives way where its part is taller than half of Seitenhoehe). When that would
    // leave the run's part empty, the
    // part ends after its first line instead, unless the run starts fresh below the top of a
    // page (Seitenanfang false): then the whole text moves on. So a continuing run always
    // handles at least one line.
    int Print(TmyCanvas &Canvas);
    // The last run printed nothing (empty lines at the top of a page aside).
    bool NichtsGedruckt() const { return m_nichtsGedruckt; }
    // Copies the lines and Breite, Hoehenlimit, X, Y.
    void Assign(const TTool_Print_Text &Other);
    // Names Item "TEXT" and writes the lines (CR LF after each, Windows-1252) as the binary
    // attribute "data".
    void WriteXML(TXMLitem &Item) const;
    // The lines of a "TEXT" item's "data" (nothing when the item has none).
    void ReadXML(const TXMLitem &Item);

    QStringList Textzeilen;
    // Line indexes at which a page part ends, from the last measuring run.
    QList<int> Umbrueche;
    int Listenzaehler = 0;
    int Einzug = 0;
    int Zeilenindex = 0;
    int UmbruchIndex = 0;
    CanvasStyle Stil;
    // 0 none, 1 bullet, 2 numbers "1)", 3 small letters "a)", 4 capital letters "A)".
    quint8 Listenart = 0;
    // 0 left, 1 right, 2 centred, 3 justified.
    quint8 Ausrichtung = 0;
    TTool_Print_Table *Besitzer = nullptr;
    int Breite = 0;
    // -1: none.
    int Hoehenlimit = -1;
    int X = 0;
    int Y = 0;
    quint8 Grundausrichtung = 0;
    bool Fortsetzung = false;
    bool NurMessen = false;
    // The text starts at the top of its page's body: a first line taller than the room stays,
    // and empty lines before anything printed count as nothing (a keep point after them is
    // at the top), on a Folgeseite taking no room either.
    bool Seitenanfang = true;
    bool Folgeseite = false;
    // Height of the page's body (0: unknown, no block gives way).
    int Seitenhoehe = 0;
    // Where the run's information boxes go (once per rendering); nullptr: shown every time.
    LayoutMeldungen *Meldungen = nullptr;

private:
    struct Kandidat
    {
        int Zeile = -1;
        int Y = 0;
        CanvasStyle Stil;
        // A heading's or a block's: the paragraphs still to come with it.
        int Rest = 0;
        // A block's: it gives way where its part is taller than half the page's body.
        bool Halb = false;
    };
    // The keep points of a run: the one in force, and where the last group began (the one in
    // force before the last empty line), which a closing group takes along.
    struct Haltepunkte
    {
        Kandidat Jetzt;
        Kandidat Vorige;
    };

    int drucken(TmyCanvas &Canvas);
    void zeileAusfuehren(TmyCanvas &Canvas, const QString &Zeile, int &Y0, Haltepunkte &H);
    // Down to here the run's part holds nothing yet but empty lines at the top of a page.
    int m_leerBis = 0;
    bool m_nichtsGedruckt = false;
    // A page part may end before line Zeile (unless a heading waits for its paragraphs).
    void halten(TmyCanvas &Canvas, int Yjetzt, Kandidat &Halt, int Zeile) const;
    // A heading at line Zeile: the part ends before it rather than right after it or its first
    // paragraphs.
    void ueberschriftHalten(TmyCanvas &Canvas, int Yjetzt, Kandidat &Halt, int Zeile) const;
    // A paragraph at line Zeile, one of a waiting heading's or block's, the start of a block
    // or of a closing group, or a place to break.
    void absatzHalten(TmyCanvas &Canvas, int Yjetzt, Haltepunkte &H, int Zeile) const;
    void absatz(TmyCanvas &Canvas, const QString &Text, int &Y0);
    int zeileDrucken(TmyCanvas &Canvas, int D, int Y0, const QString &Text, bool Blocksatz);
    // A line of a table cell, made smaller where it is wider than Verfuegbar;
    // a smaller line is as high as one at the surface's size.
    int zellZeileDrucken(
            TmyCanvas &Canvas, int D, int Y0, const QString &Text, bool Blocksatz, int Verfuegbar);
    void ueberschrift(TmyCanvas &Canvas, const QString &Text, int &Y0);
    void absoluterText(TmyCanvas &Canvas, const QString &Zeile, int Y0);
    int zeilenvorschub(const TmyCanvas &Canvas) const;
};

} // namespace frigano
