#pragma once

#include "layout.h"
#include "zone.h"

#include "print/druckbefehle.h"
#include "print/renderer.h"

#include "base/clock.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace frigano {

class SeitenSpeicher;
class TCanvasOri;

// One field of a field record: its name (lower case) and its values by row.
struct TFeld
{
    QString Name;
    QStringList Werte;
};
using TSatz = QList<TFeld>;
using TFielddata = QList<TSatz>;

// One page of a layout rendering (0.1 mm): the page and its numbering run, the body's room
// and the output zone the next page begins with (-1: none).
struct LayoutSeite
{
    int Index = 0;
    int Breite = 0;
    int Hoehe = 0;
    int Seitennummer = 0;
    int Seitenanzahl = 0;
    bool Quer = false;
    int NutzBreite = 0;
    int NutzHoehe = 0;
    int Links = 0;
    int Oben = 0;
    int NaechsteZone = -1;
    // The body that the rule for short section ends took from the page (NutzHoehe is less by
    // it): what closes the entries before it may still use it.
    int Dehnung = 0;
    // Begun because the body of the page before was full (not by a page break of the
    // document), and where its body ended.
    bool Ueberlauf = false;
    int EndeY = 0;
    // Index of the converted report line (Convert's lines) with which the page's body begins
    // after the section head: the line of a text, of a table ("°T") or of its body row that
    // goes on here; -1 when unknown (a layout's own zones). ZeileGeteilt: the page goes on
    // inside that line (a cell's text that did not fit).
    int ErsteZeile = -1;
    bool ZeileGeteilt = false;
};

// The layout renderer: converts a report document (print command language) into zones of a
// layout, fills the "(name)" placeholders of its text boxes and paints the zones page by
// page into a page store, in a prescan that measures and breaks the pages and an output pass
// that draws them, with the layout's page tools (head, foot, letterhead) on every page.
// Lengths in 0.1 mm; pages are portrait in the store's paper.
class TDruckRender
{
public:
    TDruckRender();
    ~TDruckRender();
    TDruckRender(const TDruckRender &) = delete;
    TDruckRender &operator=(const TDruckRender &) = delete;

    // Drops the field records and the output zones (not the layout's zones).
    void clear();
    // Loads a layout file for its paper, margins, font styles and page tools; its zones are
    // left out (the body is the converted report).
    bool LayoutLaden(const QString &FileName);
    // Loads a layout from a stream (its zones without tools stay the layout's).
    bool LayoutLadenStream(QIODevice *Stream);
    // Converts report lines into zones appended to the layout: text blocks, tables ("°T" up
    // to the next empty line), charts ("°Dc" up to the next empty line, which the block uses
    // up; drawn by the chart painter), page breaks ("°XA", "°XA0" restarting the numbering); "°KO"
    // builds head and foot, "°KS1_0_" / "°KS1_1_" fill the PAGE.HEAD fields, pictures and
    // "°KC" are dropped. Text boxes lie at the first page's left margin and are as wide as the
    // usable width that the paper (the store's, A4 without one) and the layout's first-page
    // margins leave.
    void Convert(const QStringList &Lines);
    // Paints the document into the store set by setVorschau (nothing without one). A section
    // (up to a "°XA" zone) that opens with the program's page head of a room's or the
    // project's report (a short table without head rows whose first row begins "Projekt-Nr: ")
    // has it as its head, repeated at the top of every further page the section runs
    // on with half a line below it; a section's last page that would hold less than a quarter
    // of its body takes more from the page before (a closing line that fits the page before
    // stays there). As in the report's own route, an entry of a table is not split over two
    // pages unless it is taller than a page, a heading goes with its first units or its
    // block, a block of up to ten lines stays whole unless taller than half a page, and a
    // closing line never begins a page without the entry or block it closes
    // (zusammenhalt.h); a heading before a table or chart begins a page only with the block's
    // start, and what follows it at the top of a page begins there, also an entry taller
    // than a page. A failure midway ends the rendering (Abgebrochen).
    void ausgabe();
    // The same, drawing through Oberflaeche (bound to the store's painter while it draws).
    void ausgabe(TCanvasOri &Oberflaeche);

    // Text with every "(name)" that names a field replaced by the field's value; other
    // bracketed parts stay as they are.
    QString Ersetzen(const QString &Text);
    // "page.number", "page.count" (of the page being begun), "document.date" and
    // "document.time" (the rendering's moment by the clock, "dd.mm.yyyy" and "hh:mm" whatever
    // the system's locale), a field's value at the
    // current row ("" when it has none there), "" for the six head names without a value,
    // "???" for anything else. Names in any case.
    QString FeldWert(const QString &Name);
    bool FeldVorhanden(const QString &Name) { return FeldWert(Name) != u"???"; }
    void FeldHinzufuegen(const QString &Name, const QString &Value);
    // Whether the current row has passed the values of field Name (absent: true), or
    // without a name of every field; true without field records.
    bool FeldWerteVerbraucht(const QString &Name = QString()) const;

    TTool_Layout &Layout() { return m_layout; }
    const TFielddata &Felder() const { return m_felder; }

    // The letterhead switch: letterhead tools print only while it is on (initially on).
    bool Briefbogen() const { return m_briefbogen; }
    void setBriefbogen(bool Ein) { m_briefbogen = Ein; }
    // The page store the rendering paints into; nullptr: none.
    void setVorschau(SeitenSpeicher *Vorschau) { m_vorschau = Vorschau; }
    // The program's icon on every page (a null image leaves its square white).
    void setProgrammIcon(const QImage &Icon);
    // The chart painter of the chart blocks that Convert makes from here on (DrawChartBlock in
    // colour unless replaced; an empty one leaves their room blank).
    void setDiagrammZeichner(DiagrammZeichner Zeichner) { m_diagramm = std::move(Zeichner); }

    // The pages of the last rendering.
    const QList<LayoutSeite> &Seiten() const { return m_letzteSeiten; }
    // The last rendering failed ("render.exception"): its pages end where it stopped.
    bool Abgebrochen() const { return m_abgebrochen; }

    int AusgabeZonenAnzahl() const { return int(m_ausgabeZonen.size()); }
    TTool_Print_Zone *AusgabeZone(int I) const { return m_ausgabeZonen.at(std::size_t(I)).get(); }

private:
    struct Pass;

    void zone_auswerten();
    void instanziieren(const TTool_Print_Zone &Zone);
    // Lines of text collected for a text box, each with its index among the report's lines.
    struct Sammlung
    {
        QStringList Zeilen;
        QList<int> Quellen;
        void anhaengen(const QString &Zeile, int Quelle)
        {
            Zeilen.append(Zeile);
            Quellen.append(Quelle);
        }
    };
    // How a text box's zone goes with its neighbours (the zone's MitNaechster, MitVorigem).
    enum class Bindung : quint8 { Keine, MitNaechster, MitVorigem };
    // The collected lines as a text box in a zone of its own.
    void flush(Sammlung &Text, QList<TTool_Text *> &Textboxen, Bindung Art = Bindung::Keine);
    // The same before a table or chart: a heading at the end of the lines, with the lines
    // after it that lead into the block, goes into a zone of its own that begins a page only
    // with the block.
    void flushVorBlock(Sammlung &Text, QList<TTool_Text *> &Textboxen);
    // The chart block whose head is line m_zeilenIndex as a zone; m_zeilenIndex ends on the
    // block's empty line.
    void diagrammBlock(const QStringList &Lines, const QSize &Papier);
    void neueSeite(Pass &P, bool Finish);
    void SeitenToolsZeichnen(bool ErsteSeite);
    void SeiteAbschliessen();
    void durchgang(Pass &P);
    ToolBereich bereich(int Y, int Reserve) const;
    int kopfOderUebertrag(TTool_Print_Zone &Zone, int Y, bool Prescan);
    // The section head at Y on a further page; returns where the body begins below it.
    int abschnittsKopf(const Pass &P, int Y);
    // Measures Zone (the zone after a heading) at Y and returns the room its start needs on
    // the page: a table's AnfangsHoehe, else the zone's height.
    int anfangshoehe(TTool_Print_Zone &Zone, int Y, int Reserve);
    // Ends the page at Y, which begins the next (the body ran over); Y its top.
    void seitenwechsel(Pass &P, int &Y);
    // Zone I, a table before a zone that goes with it (MitVorigem): its Nachlauf becomes that
    // zone's height, measured at Y.
    void nachlaufSetzen(int I, int Y, int Reserve);
    bool kurzeEndenVerlegen();
    void leseTextboxen(QList<TTool_Text *> &Textboxen) const;

    QList<LayoutSeite> m_seiten;
    QList<LayoutSeite> m_letzteSeiten;
    // Body heights that the prescan gives pages in place of their own, by page index: a
    // section's last page that would hold only a few lines takes more from the page before.
    QHash<int, int> m_nutzHoeheVon;
    // The zones that open their section as its head (the report's room head), by the index
    // of their last zone: repeated on every page that the section continues on.
    QHash<int, QList<int>> m_abschnittsKoepfe;
    TCanvasOri *m_c = nullptr;
    ZonenListe m_ausgabeZonen;
    int m_seitenZaehler = 0;
    int m_satz = 0;
    int m_zeile = 0;
    TFielddata m_felder;
    TTool_Layout m_layout;
    int m_seitenIndex = 0;
    int m_nutzBreite = 0;
    int m_nutzHoehe = 0;
    int m_dehnung = 0;
    int m_links = 200;
    int m_oben = 200;
    // Where the current page's body begins: its top, below the repeated section head, or
    // below a heading at its top that goes with the zone after it.
    int m_koerperOben = 200;
    int m_zeilenIndex = 0;
    bool m_briefbogen = true;
    bool m_quer = false;
    bool m_prescan = false;
    SeitenSpeicher *m_vorschau = nullptr;
    // The square with the icon, one image for every page.
    QImage m_iconQuadrat;
    bool m_rendert = false;
    bool m_abgebrochen = false;
    DiagrammZeichner m_diagramm;
    DiagrammKopf m_letzterDiagrammKopf;
    TDateTime m_moment = 0.0;
    QStringList m_kopf = {QString(), QString(), QString(), QString(), QString(), QString()};
};

} // namespace frigano
