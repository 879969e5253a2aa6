#pragma once

#include "druckbefehle.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace frigano {

// Text helpers of paragraphs, headings and lists. Lengths in 0.1 mm.

// Tab stops of report texts: every 720 twips (12.7 mm) from the text's start.
inline constexpr double kTabstoppTwips = 720.0;
// Twips of a length in 0.1 mm and back (1 inch = 1440 twips = 254).
double zuTwips(double Laenge);
double ausTwips(double Twips);
// The tab stop after a position (twips): (trunc(Position / 720) + 1) × 720.
double naechsterTabstopp(double PositionTwips);

// The marker of list item Zaehler: Zahlen the number with the locale's thousand separator +
// ")", Grossbuchstaben / Kleinbuchstaben the letter at that position of the alphabet + ")"
// ("A)" for 1; positions outside 1..26 continue through the code page and give "?" where it
// has no character), Punkt "•", Keine "X".
QString Listenmarke(ListenArt Art, int Zaehler);

// The word gaps of a justified line: its blanks (after trimming) less the occurrences of
// "°(" (a markup command holds a blank that is no gap).
int Blocksatzluecken(const QString &Zeile);

// Whether two words that one blank parts stay on one line, as a label and its figure do
// ("Si = 0,96", "Si= 0,96", "ß =66°", "Anzahl: 1"): never after a word that ends with "=",
// nor before one that begins with "=", nor after one that ends with ":" when a figure (a
// digit, perhaps after a sign) follows. Both print routes wrap by it, paragraphs and table
// cells alike.
bool BleibenZusammen(QStringView Vorher, QStringView Nachher);

// How a unit of Umbrucheinheiten keeps a run of blanks inside it: as a paragraph's line
// prints it (AbsatzZeilenbau: one blank of two), or as it stands (a report table's cell).
enum class Blankfolge { Gedruckt, Woertlich };

// The words of Text as a line may break it: cut at blanks as Text.split(' ') cuts (empty
// words for runs of blanks), the words that stay together (BleibenZusammen, looked at across
// a run of blanks: "ß =  916°" is one unit, "a  = b" too) joined again with their blanks.
QStringList Umbrucheinheiten(const QString &Text, Blankfolge Blanks = Blankfolge::Gedruckt);

// Collects the words of a paragraph into a line. Words are cut at single blanks; two blanks
// in a row put one blank into the line and the next word follows it directly.
class AbsatzZeilenbau
{
public:
    // The line as it would be with Wort added.
    QString mit(const QString &Wort) const;
    // Adds Wort.
    void anhaengen(const QString &Wort);
    // Starts a new line with Wort.
    void neu(const QString &Wort);
    void leeren();
    const QString &Text() const { return m_zeile; }
    bool leer() const { return m_zeile.isEmpty(); }

private:
    QString m_zeile;
    // The last word was empty (a second blank): the next word follows without a blank.
    bool m_direkt = false;
};

} // namespace frigano
