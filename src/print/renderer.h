#pragma once

#include "druckbefehle.h"

#include "draw/canvas.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace frigano {

class DruckDokument;
class SeitenSpeicher;
class DruckLauf;

// One rendered page, recorded by the first pass and read by the second. Lengths in 0.1 mm.
struct tseite
{
    // Index of the line the page begins with; -1 for a page that begins inside a paragraph.
    int ErsteZeile = 0;
    int Breite = 0;
    int Hoehe = 0;
    // Number within its section (restarted by "°XA0").
    int Seitennummer = 1;
    bool Quer = false;
    // Begun because the page before was full (not by a page break of the document).
    bool Ueberlauf = false;
    // Where the page's content begins, and where the first pass left the page (the second
    // pass arrives at the same place, else it logs a page processing error).
    int SeitenOben = 0;
    int EndeY = 0;
    // Font height (in page units) and style at the page's start.
    int Schrifthoehe = 0;
    TFontStyles Schriftstil;
    ListenArt Liste = ListenArt::Keine;
    int Listenzaehler = 0;
    // Picture texts of "°KL" and "°KF", taken over from the page before, and the room the
    // first pass gave them when the page began (the second pass moves the content by it).
    QString Kopfbild;
    QString Fussbild;
    int KopfBildRaum = 0;
};

// Paints one chart block of a report: Kopf is its head (the kind already checked: a kind
// outside 0..6 is 1), Zeilen the lines after the head up to the line before the empty line
// that ends the block; Bereich is the chart's rectangle on the page (0.1 mm).
using DiagrammZeichner = std::function<void(const DiagrammKopf &Kopf,
                                            const QStringList &Zeilen,
                                            TmyCanvas &Canvas,
                                            const QRect &Bereich)>;

// Progress of a run: 0..1, once for each of the two passes.
using Fortschritt = std::function<void(double Anteil)>;

// The document renderer of the print preview: turns a report document (print command
// language) into pages of a page store, in two passes. The first lays the document out
// (page breaks, keep points, pictures, charts, wrapped table rows), the second draws the
// pages exactly where the first recorded them. The form that shows the preview only sets
// the inputs below and calls aufbauen.
class DruckRenderer
{
public:
    DruckRenderer();
    ~DruckRenderer();
    DruckRenderer(const DruckRenderer &) = delete;
    DruckRenderer &operator=(const DruckRenderer &) = delete;

    // Margins every run starts with (0.1 mm); clear's defaults until set.
    const SeitenRaender &Raender() const { return m_raender; }
    void setRaender(const SeitenRaender &Raender) { m_raender = Raender; }

    // The fixed date text of "°XT" (empty or beginning "-" = today). A run starts with it and
    // leaves the text of the last "°XT" line in it, as the preview form keeps it.
    QString Datumtext() const { return m_datumtext; }
    void setDatumtext(const QString &Text) { m_datumtext = Text; }

    // The program's icon, drawn into a white 32 × 32 square at the top left of every page;
    // a null image leaves the square white.
    void setProgrammIcon(const QImage &Icon);
    QImage ProgrammIcon() const { return m_icon; }

    // The chart component's painter (DrawChartBlock in colour unless replaced); without one,
    // chart blocks keep their room and draw nothing.
    void setDiagrammZeichner(DiagrammZeichner Zeichner) { m_diagramm = std::move(Zeichner); }
    void setFortschritt(Fortschritt Meldung) { m_fortschritt = std::move(Meldung); }

    // Renders Dokument into Seiten: its pages are dropped, the document's lines are cleaned
    // up and laid out, and every page is drawn in the store's paper and the orientation of
    // "°Q". An entry of a table (a row and the rows after it without a first cell) begins a
    // page rather than being split, unless it is taller than a page; a heading goes to the
    // next page with its first units, or with all the lines of its group where they are a
    // block; a block of up to ten lines stays whole unless taller than half a page; a closing
    // line (a sum, an empty last row, a result after a table or an indented block) never
    // begins a page: it takes the entry or block it closes along (zusammenhalt.h). A section
    // (up to a page break of the document) whose last page would hold less than a quarter of
    // its body is laid out again with more of the page before on it; a closing line that
    // fits the page before stays there. Afterwards the store's document is ended. Dokument
    // is not changed (the run works on a copy of its lines). An empty document gives one
    // page with its head and foot. A failure midway throws; the pages made so far stay.
    void aufbauen(const DruckDokument &Dokument, SeitenSpeicher &Seiten);
    // The same, drawing through Oberflaeche, so a caller can watch what is drawn. The run
    // binds it to the store's painter (a painter it owned is ended) and unbinds it at the
    // end; it sets the surface's font, pen and brush and its resolution (254 per inch).
    void aufbauen(const DruckDokument &Dokument, SeitenSpeicher &Seiten, TCanvasOri &Oberflaeche);

    // The page records of the last run (one per drawn page).
    const QList<tseite> &Seiten() const { return m_seiten; }
    // The lines as the last run left them (cleaned up, table rows wrapped).
    const QStringList &Zeilen() const { return m_zeilen; }
    // The head and foot sets as the last run left them.
    const KopfFussSaetze &KopfFuss() const { return m_kopfFuss; }

private:
    friend class DruckLauf;

    SeitenRaender m_raender;
    QString m_datumtext;
    QImage m_icon;
    // The square with the icon, one image for every page.
    QImage m_iconQuadrat;
    DiagrammZeichner m_diagramm;
    Fortschritt m_fortschritt;
    QList<tseite> m_seiten;
    QStringList m_zeilen;
    KopfFussSaetze m_kopfFuss;
};

} // namespace frigano
