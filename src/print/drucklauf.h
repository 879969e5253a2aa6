#pragma once

#include "berichtbilder.h"
#include "berichttabelle.h"
#include "druckbefehle.h"
#include "renderer.h"

#include "draw/canvas.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

namespace frigano {

class DruckDokument;
class SeitenSpeicher;

// One run of the document renderer (DruckRenderer::aufbauen): the state both passes share
// and the handlers of the print commands. The run, the line dispatcher and the pagination
// are in renderer.cpp; the handlers of tables, paragraphs, pictures and the page frame in
// berichttabelle.cpp, absatz.cpp, berichtbilder.cpp and seitenkopf.cpp. Lengths in 0.1 mm.
class DruckLauf
{
public:
    DruckLauf(DruckRenderer &Renderer,
              const DruckDokument &Dokument,
              SeitenSpeicher &Seiten,
              TCanvasOri &Oberflaeche);

    // Renders the document. With Kurz, a run whose measuring finds a section ending on a page
    // of a few lines adds to Kurz the body heights that the pages before such pages are to
    // keep (by page index, KurzeEndenVerlegen), and stops there: false, nothing drawn.
    // Otherwise true.
    bool ausfuehren(QHash<int, int> *Kurz = nullptr);
    // Body heights by page index (0.1 mm) that the pages keep at most; with
    // MeldungenGezeigt the measuring shows no messages (an earlier run of the same document
    // showed them).
    void setSeitengrenzen(const QHash<int, int> &Grenzen, bool MeldungenGezeigt)
    {
        m_grenzeVon = Grenzen;
        m_meldungenGezeigt = MeldungenGezeigt;
    }

private:
    // What the lines change as the flow goes on. A keep point saves it, and a page break that
    // goes back to the keep point restores it, so the first pass lays the lines out again
    // from the same state in which the second pass will meet them.
    struct Flusszustand
    {
        ttab Tabelle;
        // Head row that the next table line and "°Z" fill; -1 = body.
        int KopfIndex = -1;
        ListenArt Liste = ListenArt::Keine;
        int Zaehler = 0;
        Textausrichtung Ausrichtung = Textausrichtung::Links;
        int Einzug = 0;
        QString Notiz;
        SeitenRaender Raender;
        int UntenReserve = 0;
        // The last chart block's head: a head that leaves out position or size keeps its.
        DiagrammKopf LetzterDiagrammKopf;
        CanvasFont Schrift;
        quint8 SubSuper = 0;
    };

    // What a keep point holds together. Fest: what the commands keep ("°T", "°Ü", "°XB",
    // "°Dc", "°GN"); Ueberschrift: a heading with the first units it heads; Eintrag: an entry
    // of a table; Block: a block of text lines (with its heading), or a closing line with the
    // entry or block before it. Vorige: where the last entry or block began, which no page
    // break goes back to unless a closing line makes it a Block. All but Fest give way to one
    // another as the flow goes on.
    enum class Halteart : quint8 { Fest, Ueberschrift, Eintrag, Block, Vorige };

    struct HaltepunktZustand
    {
        // -1 = none.
        int Zeile = -1;
        int Y = 0;
        Flusszustand Zustand;
        Halteart Art = Halteart::Fest;
        // Ueberschrift: units (entries, paragraphs, charts) still to come with the heading;
        // Block: text lines still to come.
        int Rest = 0;
        // Block: it gives way once its part on the page is taller than half the page's body.
        bool Halb = false;
        // Block: a closing group's.
        bool Schluss = false;
        // Nothing printed before it on its page: no page break goes back to it.
        bool Oben = false;
    };

    struct DiagrammEintrag
    {
        // Index of the line that ends the block (its empty line, or the line count).
        int Ende = 0;
        int Hoehe = 0;
        DiagrammKopf Kopf;
        // The lines after the head.
        QStringList Zeilen;
    };

    // The two passes over the lines. Messen lays them out without drawing: it breaks the
    // pages (going back to keep points), records one tseite per page, wraps table rows into
    // the lines and registers pictures and charts. Zeichnen replays the lines from the start
    // and draws them, beginning each page where Messen recorded it.
    enum class Durchgang : quint8 { Messen, Zeichnen };

    bool misst() const { return m_durchgang == Durchgang::Messen; }
    bool zeichnet() const { return m_durchgang == Durchgang::Zeichnen; }

    // Run and pagination (renderer.cpp).
    void aufraeumen();
    // The measuring pass's loop: each line, then the page break where it crossed the limit.
    void messen();
    bool kurzeEndenVerlegen(QHash<int, int> &Kurz) const;
    // The drawing pass's loop: the page records' breaks, then each line.
    void zeichnen();
    // Carries out the line at m_index; m_weiter says whether the loop moves on.
    void zeileBearbeiten();
    // Progress of the pass in hand, 0..1.
    void fortschritt(double Anteil) const;
    void zeileAusfuehren(const QString &Zeile);
    void raenderSetzen(const QString &Zeile);
    void leerzeile();
    void orientierung(const QString &Zeile);
    void seitenumbruch(const QString &Zeile);
    void haltepunkt(const QString &Zeile);
    void diagramm();
    // Switches to the drawing pass and begins its first page.
    void zeichnenBeginnen();
    // First pass: begins a new page whose first line is ErsteZeile (-1 inside a paragraph).
    // Without Erzwingen the page is only begun when the current one has content; otherwise
    // the current page takes the current orientation and size.
    void neueSeite(int ErsteZeile, bool Erzwingen);
    // Begins the first page (Start) or the next recorded page.
    void seitemetaNeu(bool Start);
    void haltepunktSetzen(int Zeile, Halteart Art = Halteart::Fest, int Rest = 0);
    // Whether a page break before line ErsteZeile goes back to the keep point.
    bool zurueckMoeglich(int ErsteZeile) const;
    // No keep point, or one that gives way: an entry's, the last one's, or a heading's or a
    // block's whose units have come.
    bool haltWeich() const;
    // A heading's keep point that still waits for units.
    bool ueberschriftOffen() const;
    // A block's keep point that still waits for lines.
    bool blockOffen() const;
    // A heading's keep point that waits for units, has its first and lies at the top of the
    // page, so that no break goes back to it.
    bool ersteEinheitOben() const;
    // First pass: the heading at line Zeile keeps its first units with it, or, when it heads
    // text (Textgruppe; not a row of a table heading other rows), all the lines of its group
    // where they are a block.
    void ueberschriftHalten(int Zeile, bool Textgruppe);
    // First pass: a unit begins at line Zeile (an entry of a table with Eintrag, else a
    // paragraph or a chart): it counts for a heading or block that waits, or an entry keeps
    // its lines together from here, or a paragraph its group's lines (a block, or with the
    // entry or block before it when it closes them).
    void einheit(int Zeile, bool Eintrag);
    // First pass: a line at Zeile that closes the entry or block before it: the keep point
    // of that one holds it and the Rest lines after it.
    void abschliessen(int Zeile, int Rest);
    // First pass: a chart or picture at the current line keeps its place (or counts for the
    // heading that waits).
    void feststellen();
    // Whether the current text line leads into a table (FuehrtZuTabelle), remembered for the
    // rest of the preamble.
    bool fuehrtZuTabelle();
    // First pass: a body row of the open table at the current line begins an entry or a group
    // of rows, or carries on the entry before it.
    void eintragBeginnen();
    // Whether the body row at the current line is its entry's last before what closes it: a
    // closing row follows (the cell-format lines between applied), or the table's end and a
    // closing group after it.
    bool letzteVorSchluss() const;
    Flusszustand sichern() const;
    void wiederherstellen(const Flusszustand &Zustand);
    // Something is printed on the current page: room at its top that holds nothing (empty
    // lines, the gap before a table's first row) counts as nothing.
    bool seiteHatInhalt() const { return m_y != m_leerBis; }
    // Room of Hoehe that prints nothing (an empty line, a table's gap before its rows): at the
    // top of a page it stays part of the page's empty top.
    void leerRaum(int Hoehe);
    int zeilenhoehe() const;
    int grenze() const;
    void melden(const QString &Text);

    // Tables (berichttabelle.cpp).
    void tabelleDefinieren(const QString &Zeile);
    void zellformat(const QString &Zeile);
    void tabellenzeile();
    void tabZeileZeichnen(int Kopfzeile);
    void zeileUmbrechen();
    // A head row's cell texts (Texte, one per cell, with the head row's Formate) broken at
    // words into the lines each cell shows in its column: per cell its lines, one at least;
    // none at all where every cell stands in one line.
    QList<QStringList> kopfUmbrechen(const tforma &Formate, const QStringList &Texte);
    void zellRahmen(const tforma &Formate, int Spalte, int X, int Breite, int Zeilenhoehe);
    void randlinie(const QString &Format, QChar Buchstabe, int X1, int Y1, int X2, int Y2);
    // The border Buchstabe of a cell of Format is drawn thick ("2" after the letter).
    static bool dickerRand(const QString &Format, QChar Buchstabe);
    void tabelleSchliessen();
    // Per column of the table just defined, the room its widest text needs (ZellBedarf),
    // from the table's lines up to its end; Mindest the room of its widest word.
    QList<int> spaltenBedarf(QList<int> &Mindest);
    // A table line's cells (split at "|"), split once for the run: the columns' widths, the
    // wrap and the drawing each read a row's cells.
    QStringList zellenVon(const QString &Zeile);

    // Paragraphs, headings, lists, absolute text (absatz.cpp).
    // Text with tab stops at (X, Y): measured in the first pass (keeping the markup's style
    // changes), drawn in the second. Returns the width; Hoehe gets the height.
    int tabText(int X, int Y, const QString &Text, int &Hoehe);
    // Room (0.1 mm) that a table cell keeps free of text: its gaps to both rules.
    int tabellenLuft() const;
    void absatz(const QString &Text);
    int absatzZeile(int X, const QString &Text, bool Blocksatz);
    void ueberschrift(const QString &Text);
    void liste(const QString &Zeile);
    void ausrichtung(const QString &Zeile);
    void absoluterText(const QString &Zeile);

    // Pictures (berichtbilder.cpp).
    void grafikRegistrieren(const QString &Zeile);
    // Places the picture of a call (name ["," option ...]); returns its height. Stumm: no
    // message for an unknown name.
    int grafikZeichnen(const QString &Text, bool Stumm = false);

    // Page frame (seitenkopf.cpp).
    // Start of every page in both passes: an open table's head rows become due again, and
    // the page's head and foot pictures take their room; the second pass also draws the
    // icon, the head and the foot lines.
    void kopfFuss();
    // Places the page's head and foot pictures from YStart on (drawing them in the second
    // pass); returns how far they move the flow.
    int kopfFussBilder(int YStart);
    // The head pictures' room grows by Sprung: the page's content moves down by it.
    void bildRaumVerschieben(int Sprung);
    // "°KL" / "°KF": the picture text of this page and the following ones.
    void kopfFussBild(const QString &Text, bool Kopf);
    void kopfFussZeile(const QString &Zeile, int Y, int Seite, int Seiten, const QString &Datum);
    // Second pass, before a page is left: the "°U" note.
    void seitenende();

    DruckRenderer &m_renderer;
    SeitenSpeicher &m_ziel;
    TCanvasOri &m_c;

    QStringList m_zeilen;
    Durchgang m_durchgang = Durchgang::Messen;
    int m_index = 0;
    bool m_weiter = true;
    int m_y = 0;
    HaltepunktZustand m_halt;
    QList<tseite> m_seiten;
    int m_seitenIndex = 0;
    int m_abschnittSeite = 0;
    // Line index at which the current page's content began (also for a page that begins
    // inside a paragraph); a keep point before it is never gone back to.
    int m_seitenStartZeile = 0;
    int m_seitenOben = 0;
    // Down to here the current page holds nothing yet (its top, below its head pictures).
    int m_leerBis = 0;
    // The line at which the entry of the open table's body row in hand began.
    int m_eintragAnfang = -1;
    int m_breite = 0;
    int m_hoehe = 0;
    bool m_quer = false;
    Flusszustand m_f;
    KopfFussSaetze m_kopfFuss;
    QString m_datum;
    GrafikListe m_grafiken;
    QHash<int, DiagrammEintrag> m_diagramme;
    bool m_parameterFehltGezeigt = false;
    // Pictures registered at this line or later are not seen yet (see grafikZeichnen).
    int m_bildBezug = 0;
    // Room of the current page's head and foot pictures, and by how much each "°KL" / "°KF"
    // line moved the flow in the first pass (the second moves it there alike).
    int m_bildRaum = 0;
    QHash<int, int> m_bildRaumSprung;
    // Printed rows of a wrapped table row after its first: they carry on its entry.
    QSet<int> m_umbruchZeilen;
    // Lines [first, second) known to lead into a table.
    std::pair<int, int> m_vorspann{0, 0};
    // Per table ("°T" line index): its columns' widths as the first pass fitted them to
    // their texts, so that the second draws the table alike.
    QHash<int, QList<int>> m_tabellenBreiten;
    // zellenVon's lines by their text's storage, which each entry holds with the line's
    // cells (so that no other text takes that storage while the entry is kept).
    QHash<const QChar *, std::pair<QString, QStringList>> m_zellen;
    // The "°XA0" lines at which the first pass broke the page and reset the flow.
    QHash<int, bool> m_neustart;
    QHash<int, int> m_grenzeVon;
    // The line in hand closes the entry or block before it: it may reach the page's own limit
    // where m_grenzeVon shortens the page (what fits stays with what it closes).
    bool m_schluss = false;
    bool m_meldungenGezeigt = false;
};

} // namespace frigano
