#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdlib>

namespace frigano {

class TmyCanvas;

// Text output shared by the report renderer and the layout print elements. Lengths in the
// surface's units (0.1 mm on a report page).

// Text with tab stops at (X, Y): each piece before a tab goes out at X plus the tab position,
// which then moves to the next stop beyond the piece (every 720 twips = 12.7 mm from X).
// Messen: measured through DrawMarkup keeping the markup's style changes, nothing drawn;
// otherwise drawn. Returns the width from X; Hoehe gets the largest piece height.
int TabText(TmyCanvas &Canvas, int X, int Y, const QString &Text, bool Messen, int &Hoehe);

// A justified line: Text trimmed, its words drawn one by one from X, each with a blank after
// it, the spare room up to Rechts shared out over the gaps (Blocksatzluecken; a word
// beginning "°(" takes no share), so that the line ends at Rechts. Without gaps the trimmed
// text goes out at X. Messen as TabText.
void BlocksatzZeile(TmyCanvas &Canvas, int X, int Y, const QString &Text, int Rechts, bool Messen);

// The gap of a table cell's text to its left rule for a surface font of height Schrift (its
// amount), and the room that the cell's rules and gaps take of its width in all: as much on
// the right and the rule's unit.
inline int ZellEinzug(int Schrift)
{
    return std::abs(Schrift) / 8;
}
inline int ZellLuft(int Schrift)
{
    return 2 * ZellEinzug(Schrift) + 1;
}

// The font of a table cell's text while it stands: the surface's font height, or Massstab of
// it (a table column's one size, below 1 to set it smaller), and smaller still when the text's
// markup width would pass Verfuegbar (the cell's width less its gaps to the rules), so that a
// figure stays whole inside its cell instead of running over its neighbours: small text
// before overprint, down to one unit high where it must (a table that cannot fit its texts at
// all; zusammenhalt.h names the order in which the rules give way). The height goes back
// when it ends. A text that fits, or a cell without room (Verfuegbar below 1), is not made
// smaller for its width.
class ZellSchrift
{
public:
    ZellSchrift(TmyCanvas &Canvas, const QString &Text, int Verfuegbar, double Massstab = 1.0);
    ~ZellSchrift();
    ZellSchrift(const ZellSchrift &) = delete;
    ZellSchrift &operator=(const ZellSchrift &) = delete;

    // The text's markup width in the font in force.
    int Breite() const { return m_breite; }
    // How far the text moves down so that smaller letters stand in the middle of the line
    // of the surface's own font (0 when the font stays).
    int Versatz() const { return m_versatz; }
    // The font height in force as a share of the surface's (1 when the font stays): given
    // back as Massstab, it sets another text of the column at this very height.
    double Massstab() const;

private:
    void hoeheSetzen(qint64 Betrag);

    TmyCanvas &m_canvas;
    int m_hoehe = 0;
    qint64 m_betrag = 0;
    qint64 m_jetzt = 0;
    int m_breite = 0;
    int m_versatz = 0;
};

// The square of the program's icon on every report page: 3.2 mm, 9 mm from the left and 5 mm
// from the top edge (0.1 mm).
inline const QRect kIconFeld(90, 50, 32, 32);

// The picture drawn into kIconFeld on every page: a white 32 × 32 square with Icon drawn into
// it (a null Icon leaves it white). A renderer makes it once and draws that one image on
// every page, so that a PDF stores it once.
QImage IconQuadratBild(const QImage &Icon);

} // namespace frigano
