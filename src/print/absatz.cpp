/*
 * Lays out and prints paragraphs, headings, list and alignment commands, and absolutely placed
 * text for DruckLauf, along with the free helpers they use: twip conversion, tab stops, list
 * markers and the splitting of text into break units. A paragraph is split by Umbrucheinheiten and
 * filled greedily with AbsatzZeilenbau. Each full line is then placed by absatzZeile according to
 * the current alignment. The methods run in both a misst() and a zeichnet() pass over the same
 * state in m_f, m_y and the page data; only zeichnet() draws list markers and pictures, and the
 * two passes break pages differently. The list and alignment commands change m_f, which later
 * paragraphs read.
 */
#include "absatz.h"

#include "drucklauf.h"
#include "textausgabe.h"

#include "base/codec1252.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// 1440 twips make an inch and 254 of these units make one, so 100 units are about 566.93 twips.
constexpr double kTwipsProEinheit = 1440.0 / 254.0;

} // namespace

double zuTwips(double Laenge)
{
    return Laenge * kTwipsProEinheit;
}

double ausTwips(double Twips)
{
    return Twips / kTwipsProEinheit;
}

double naechsterTabstopp(double PositionTwips)
{
    // Truncation plus one moves a position that is already on a stop to the next one. With stop
    // width T, 2T gives 3T and 2.4T gives 3T; a small negative position gives T.
    return (truncTowardZero(PositionTwips / kTabstoppTwips) + 1.0) * kTabstoppTwips;
}

QString Listenmarke(ListenArt Art, int Zaehler)
{
    switch (Art) {
    case ListenArt::Zahlen:
        return IntToStrGrouped(true, Zaehler) + u')';
    case ListenArt::Grossbuchstaben:
    case ListenArt::Kleinbuchstaben: {
        // The counter is added to the byte just before the first letter, so counter 1 gives "A)"
        // or "a)". The byte is decoded through the code page, and counters past the alphabet yield
        // further code page characters, masked to one byte.
        const int basis = Art == ListenArt::Grossbuchstaben ? 64 : 96;
        const char byte = char((basis + Zaehler) & 0xFF);
        return fromAnsi(&byte, 1) + u')';
    }
    case ListenArt::Punkt:
        return QString(QChar(0x2022));
    case ListenArt::Keine:
        break;
    }
    // No list (Keine) and any other value give the placeholder "X".
    return QStringLiteral("X");
}

int Blocksatzluecken(const QString &Zeile)
{
    const QString text = myTrim(Zeile);
    // Each "°(" is subtracted from the blank count, so "a °(b c" has 2 blanks and gives 1 gap.
    return int(text.count(u' ') - text.count(QStringLiteral("°(")));
}

bool BleibenZusammen(QStringView Vorher, QStringView Nachher)
{
    if (Vorher.isEmpty() || Nachher.isEmpty()) {
        return false;
    }
    // An "=" on either side of the join binds the words, as "x=" with "5" or "x" with "=5".
    if (Vorher.endsWith(u'=') || Nachher.startsWith(u'=')) {
        return true;
    }
    if (!Vorher.endsWith(u':')) {
        return false;
    }
    // After a colon a digit binds, optionally behind one sign: "Seite:" stays with "+3" but not
    // with a lone "+".
    const qsizetype ziffer = Nachher.startsWith(u'-') || Nachher.startsWith(u'+') ? 1 : 0;
    return ziffer < Nachher.size() && Nachher.at(ziffer).isDigit();
}

QStringList Umbrucheinheiten(const QString &Text, Blankfolge Blanks)
{
    QStringList woerter = Text.split(u' ');
    const qsizetype anzahl = woerter.size();
    // Units are compacted in place: ziel counts those kept and never exceeds i, so writes never
    // overtake reads.
    qsizetype ziel = 0;
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (ziel > 0) {
            // A run of blanks gives empty words; the word after it may stay with the unit
            // before.
            qsizetype naechstes = i;
            while (naechstes < anzahl && woerter.at(naechstes).isEmpty()) {
                ++naechstes;
            }
            if (naechstes < anzahl && BleibenZusammen(woerter.at(ziel - 1), woerter.at(naechstes))) {
                // A run of n blanks: the line prints n - 1 of them where n is above 1.
                const qsizetype blanks = naechstes - i + 1;
                const qsizetype gedruckt = Blanks == Blankfolge::Woertlich || blanks == 1
                                                   ? blanks
                                                   : blanks - 1;
                woerter[ziel - 1] += QString(gedruckt, u' ') + woerter.at(naechstes);
                // The loop's increment then moves past the joined word.
                i = naechstes;
                continue;
            }
            // A run that stays: its empty words, and the word after it follows none of them.
            for (; i < naechstes; ++i) {
                woerter[ziel++] = woerter.at(i);
            }
            // The end is reached here only when the rest was blanks, which are already copied.
            if (i == anzahl) {
                break;
            }
        }
        woerter[ziel++] = woerter.at(i);
    }
    woerter.resize(ziel);
    return woerter;
}

QString AbsatzZeilenbau::mit(const QString &Wort) const
{
    if (Wort.isEmpty()) {
        // An empty word stands for one blank of a run and sets m_direkt, so the next word follows
        // with no extra blank: "a", "", "b" builds "a b", so two blanks print as one.
        return m_zeile + u' ';
    }
    if (m_zeile.isEmpty() || m_direkt) {
        // Nothing is inserted before a line's first word or directly after a blank.
        return m_zeile + Wort;
    }
    return m_zeile + u' ' + Wort;
}

void AbsatzZeilenbau::anhaengen(const QString &Wort)
{
    m_zeile = mit(Wort);
    m_direkt = Wort.isEmpty();
}

void AbsatzZeilenbau::neu(const QString &Wort)
{
    leeren();
    anhaengen(Wort);
}

void AbsatzZeilenbau::leeren()
{
    m_zeile.clear();
    m_direkt = false;
}

int DruckLauf::tabText(int X, int Y, const QString &Text, int &Hoehe)
{
    return TabText(m_c, X, Y, Text, misst(), Hoehe);
}

void DruckLauf::absatz(const QString &Text)
{
    int markenEinzug = 0;
    if (m_f.Liste != ListenArt::Keine) {
        const QString marke = Listenmarke(m_f.Liste, m_f.Zaehler);
        // The indent is the width of as many "A" characters as the marker has plus two, so "12)"
        // reserves the width of "AAAAA".
        markenEinzug = m_c.TextWidth(QString(marke.size() + 2, u'A'));
        // Counts on for the next paragraph of the list.
        ++m_f.Zaehler;
        if (zeichnet()) {
            int hoehe = 0;
            // The marker is drawn on the paragraph's first line, one line height to the right of
            // margin plus Einzug.
            tabText(m_f.Raender.Links + m_f.Einzug + zeilenhoehe(), m_y, marke, hoehe);
        }
    }
    const int x0 = m_f.Raender.Links + m_f.Einzug + markenEinzug;
    const int verfuegbar = m_breite - x0 - m_f.Raender.Rechts;
    const bool blocksatz = m_f.Ausrichtung == Textausrichtung::Blocksatz;
    AbsatzZeilenbau zeile;
    int vorschub = 0;
    const QStringList woerter = Umbrucheinheiten(Text);
    for (const QString &wort : woerter) {
        // Greedy fill: a unit joins the line while the line with it, measured with markup, fits
        // between x0 and the right margin.
        if (m_c.MarkupWidth(zeile.mit(wort)) <= verfuegbar) {
            zeile.anhaengen(wort);
            continue;
        }
        int hoehe = 0;
        // A unit too wide for an empty line is printed alone and overflows; the builder stays
        // empty for the next unit.
        if (zeile.leer()) {
            hoehe = absatzZeile(x0, wort, blocksatz);
        } else {
            hoehe = absatzZeile(x0, zeile.Text(), blocksatz);
            zeile.neu(wort);
        }
        // The advance is at least 1.1 line heights, truncated, so a line height of 40 gives 44.
        // Justified lines report height 0 and so advance by exactly this minimum.
        vorschub = std::max(hoehe, truncToInt(1.1 * zeilenhoehe()));
        m_y += vorschub;
        if (m_y >= grenze()) {
            if (misst() && (m_halt.Art == Halteart::Ueberschrift || m_halt.Art == Halteart::Block)
                && zurueckMoeglich(m_index)) {
                // One of a heading's first units, or a line of a block, does not fit: the
                // heading or the block goes with it.
                neueSeite(m_index, true);
                m_seiten[m_seitenIndex].Ueberlauf = true;
                return;
            }
            // Otherwise the misst() pass clears the line hold and breaks the page here, marked as
            // overflowing; the zeichnet() pass ends the current page instead.
            if (misst()) {
                m_halt.Zeile = -1;
                neueSeite(-1, true);
                m_seiten[m_seitenIndex].Ueberlauf = true;
            } else {
                seitenende();
                seitemetaNeu(false);
            }
        }
    }
    if (!zeile.leer()) {
        // The last line of a justified paragraph is not stretched, and it is placed without a
        // check against the page limit.
        const int hoehe = absatzZeile(x0, zeile.Text(), false);
        vorschub = std::max(hoehe, truncToInt(1.1 * zeilenhoehe()));
        m_y += vorschub;
    }
    // Numbered and lettered lists add one more advance after each paragraph, equal to its last
    // line's advance; bullet lists do not.
    if (m_f.Liste == ListenArt::Zahlen || m_f.Liste == ListenArt::Kleinbuchstaben
        || m_f.Liste == ListenArt::Grossbuchstaben) {
        m_y += vorschub;
    }
}

int DruckLauf::absatzZeile(int X, const QString &Text, bool Blocksatz)
{
    const int links = m_f.Raender.Links;
    const int rechts = m_breite - m_f.Raender.Rechts;
    int hoehe = 0;
    switch (m_f.Ausrichtung) {
    case Textausrichtung::Links:
        tabText(X, m_y, Text, hoehe);
        return hoehe;
    case Textausrichtung::Rechts:
        tabText(rechts - m_c.MarkupWidth(Text), m_y, Text, hoehe);
        return hoehe;
    case Textausrichtung::Zentriert:
        // Centering uses the margins only, ignoring Einzug and the marker. With a left margin of
        // 100, a right edge of 1900 and text 600 wide, the line starts at 700.
        tabText((rechts + links - m_c.MarkupWidth(Text)) / 2, m_y, Text, hoehe);
        return hoehe;
    case Textausrichtung::Blocksatz:
        break;
    }
    // Here Blocksatz is false for the last line of a justified paragraph, which then starts at X
    // as with left alignment.
    if (!Blocksatz) {
        tabText(X, m_y, Text, hoehe);
        return hoehe;
    }
    // Justified lines are stretched by BlocksatzZeile to the right edge and report height 0, so
    // the caller's minimum advance applies.
    BlocksatzZeile(m_c, X, m_y, Text, rechts, misst());
    return 0;
}

void DruckLauf::ueberschrift(const QString &Text)
{
    // Only the misst() pass sets holds: a heading below half the page height calls
    // haltepunktSetzen, and one higher up calls ueberschriftHalten.
    if (misst() && m_y > m_hoehe / 2) {
        haltepunktSetzen(m_index);
    } else if (misst()) {
        ueberschriftHalten(m_index, true);
    }
    tabelleSchliessen();
    m_f.Einzug = 0;
    m_c.SetFontSize(12);
    // The 12-point line height is captured before the size drops to 10, which is set outright
    // rather than restored. The heading advances 1.5 times that height, so 50 gives 75.
    const int zeilenhoehe12 = zeilenhoehe();
    int x = m_f.Raender.Links;
    if (m_f.Ausrichtung == Textausrichtung::Zentriert) {
        // A centered heading is centered between the margins, since Einzug was just reset to 0.
        x = m_f.Raender.Links
            + (m_breite - m_f.Raender.Links - m_f.Raender.Rechts - m_c.MarkupWidth(Text)) / 2;
    }
    int hoehe = 0;
    tabText(x, m_y, Text, hoehe);
    m_y += truncToInt(1.5 * zeilenhoehe12);
    m_c.SetFontSize(10);
}

void DruckLauf::liste(const QString &Zeile)
{
    const ListenBefehl befehl = listeLesen(Zeile);
    // An end command clears only the list kind; the alignment stays left until changed.
    if (befehl.Ende) {
        m_f.Liste = ListenArt::Keine;
        return;
    }
    // A list forces left alignment, and ausrichtung ignores changes while the list lasts. A
    // command without a kind keeps the previous kind with the new start counter.
    m_f.Ausrichtung = Textausrichtung::Links;
    m_f.Zaehler = befehl.Start;
    if (befehl.Art) {
        m_f.Liste = *befehl.Art;
    }
}

void DruckLauf::ausrichtung(const QString &Zeile)
{
    const Textausrichtung ausrichtung = ausrichtungLesen(Zeile);
    // The alignment is still parsed but discarded while a list is active.
    if (m_f.Liste == ListenArt::Keine) {
        m_f.Ausrichtung = ausrichtung;
    }
}

void DruckLauf::absoluterText(const QString &Zeile)
{
    const AbsoluterTextDaten a = absolutenTextLesen(Zeile);
    // Rows start at the given Y or at the current position; this command never moves m_y itself.
    int zeileY = a.Y.value_or(m_y);
    const int zeilenvorschub = truncToInt(1.2 * zeilenhoehe());
    qsizetype i = 0;
    while (i < a.Teile.size()) {
        int vorschub = zeilenvorschub;
        bool bild = false;
        const int positionen[2] = {a.X, a.X2.value_or(0)};
        // With X2 set, parts pair up in rows at X and X2; otherwise each part takes its own row at
        // X.
        const int teileInZeile = a.X2 ? 2 : 1;
        for (int p = 0; p < teileInZeile && i < a.Teile.size(); ++p, ++i) {
            const QString &teil = a.Teile.at(i);
            const int x = positionen[p];
            if (teil.startsWith(QStringLiteral("°GN"))) {
                // Pictures draw in the second pass only; their text adds no markup state.
                if (zeichnet()) {
                    // Positions are passed in tens with integer division: x 250 and a row Y of 490
                    // append ",L25,O50".
                    const int hoehe = grafikZeichnen(teil.mid(3) + QStringLiteral(",L")
                                                     + myIntToStr(x / 10) + QStringLiteral(",O")
                                                     + myIntToStr((zeileY + 10) / 10));
                    // The first picture in a row replaces the text advance even when it is
                    // smaller; a second one takes the larger of the two, each plus 10.
                    vorschub = bild ? std::max(vorschub, hoehe + 10) : hoehe + 10;
                    bild = true;
                }
            } else {
                int hoehe = 0;
                tabText(x, zeileY, teil, hoehe);
            }
        }
        zeileY += vorschub;
    }
}

} // namespace frigano
