#pragma once

#include "layoutmeldungen.h"
#include "schriftstil.h"
#include "werkzeugliste.h"
#include "zone.h"

#include "base/clock.h"

#include <QString>

#include <array>

class QIODevice;

namespace frigano {

class LayoutEditorAnbindung;
class TTool_Print_Zone;

// The margins of one page set (0.1 mm).
struct LayoutRaender
{
    int Oben = 400;
    int Unten = 400;
    int Links = 200;
    int Rechts = 200;
};

// The name of a margin's attribute of the layout file's "Paper": "page" + Satz (0 the first,
// 1 the following pages) + "top", "bottom", "left" or "right" for Seite 0 to 3 (the order of
// LayoutRaender).
QString RandAttribut(int Satz, int Seite);

// The layout editor's grid: Art 0 not shown, 1 always, 2 while the editor has a selection.
struct LayoutRaster
{
    int Art = 2;
    int Breite = 50;
    int Hoehe = 50;
    int fixwidth = 0;
    int fixheight = 0;
};

// A report layout: paper with margins for the first and the following pages, page tools
// (head, foot, letterhead) and flex tools, the stack of body zones, and nine font styles.
// Lengths in 0.1 mm. The layout owns its zones and its tools.
class TTool_Layout
{
public:
    TTool_Layout();
    ~TTool_Layout();
    TTool_Layout(const TTool_Layout &) = delete;
    TTool_Layout &operator=(const TTool_Layout &) = delete;

    // A4 portrait, margins 400 / 400 / 200 / 200 for both sets, grid kind 2 of 50 × 50, the
    // magnet on, no name, the time now, no tools and zones, the nine styles their defaults;
    // basedonid and basedonidtext stay.
    void Reset();

    TTool_Print_Zone *Zone(int I) const { return m_zonen.at(std::size_t(I)).get(); }
    int ZoneCount() const { return int(m_zonen.size()); }
    // Takes Zone over and appends it.
    void AddZone(std::unique_ptr<TTool_Print_Zone> Zone);
    // Position of Zone; -1 when it is not the layout's.
    int ZoneIndex(const TTool_Print_Zone *Zone) const;
    // Start of zone I's band: the heights of the zones before it.
    int Bandanfang(int I) const;
    // Swap the zone with its neighbour, moving both zones' tools with them.
    void ZoneNachOben(TTool_Print_Zone *Zone);
    void ZoneNachUnten(TTool_Print_Zone *Zone);
    // Frees the zone and its tools; the following zones' tools move up by its height.
    void ZoneLoeschen(TTool_Print_Zone *Zone);
    // Hands every zone its band tools, in coordinates relative to the zone's top. TakeOver:
    // the tools leave the layout's list and belong to their zones; otherwise the zones only
    // refer to them (zones with EigeneTools are left as they are).
    void zonePrepare(bool TakeOver);
    // The head and foot of a converted report: eight text boxes replace the tools
    // ("(PAGE.HEAD1LEFT)" ... "(DOCUMENT.DATE)", "Seite (PAGE.NUMBER) / (PAGE.COUNT)").
    // Parameter: up to six values in mm separated by ",": first-page top and bottom margin
    // (always taken), then, each skipped when empty, left and right margin, the y of the
    // HEAD1 boxes and the y of the date and page boxes. HEAD2 lies 40 below HEAD1.
    void KopfFussAnlegen(const QString &Parameter);

    // Writes the layout as XML. Without ZoneList: the layout's zones without tools and all
    // tools; with it: its zones with their tools and only the page tools. False when writing
    // fails.
    bool SaveToStream(QIODevice &Stream, const ZonenListe *ZoneList = nullptr) const;
    // Writes the file (beside, then renamed); false when it cannot be written.
    bool SaveToFile(const QString &Name, const ZonenListe *ZoneList = nullptr) const;
    bool Save(const QString &Name) const { return SaveToFile(Name); }
    // Resets the layout (and empties ZoneList) and reads it from Stream: false without a
    // stream, for a text the XML reader cannot read, and for a document whose first element
    // (after the declaration) is not "Main"; the layout stays reset then. Zones go to
    // ZoneList with their tools when it is given, else to the layout without tools.
    bool LoadFromStream(QIODevice *Stream,
                        LayoutEditorAnbindung *Editor = nullptr,
                        ZonenListe *ZoneList = nullptr);
    // Reads the file (empty Name: "layout.xml" in the program folder); false when it is
    // missing or unreadable. A layout without a name takes the file's name.
    bool LoadFromFile(const QString &Name,
                      LayoutEditorAnbindung *Editor = nullptr,
                      ZonenListe *ZoneList = nullptr);
    bool Load(const QString &Name, LayoutEditorAnbindung *Bearbeiter = nullptr)
    {
        return LoadFromFile(Name, Bearbeiter);
    }

    // The style a tool with style number Stil prints in (the program's default style when
    // the layout style's program-default flag is set).
    TFontStil Stil(TFontStyleNo Stil) const;

    WerkzeugListe &Tools() { return m_tools; }
    const WerkzeugListe &Tools() const { return m_tools; }
    // The information boxes of the current reading or rendering (each text once).
    LayoutMeldungen &Meldungen() { return m_meldungen; }

    LayoutEditorAnbindung *Editor = nullptr;
    int PapierBreite = 2100;
    int PapierHoehe = 2970;
    int basedonid = -1;
    QString basedonidtext;
    // [0] the first page, [1] the following pages.
    std::array<LayoutRaender, 2> Raender;
    LayoutRaster Raster;
    // The editor snaps points to the grid (not stored in the file).
    bool Magnet = true;
    QString DokumentName;
    TDateTime DokumentZeit = 0.0;
    TFontStyleArray Stile;
    // The program's default styles, filled by the renderer for its layout.
    TFontStyleArray Programmstile;

private:
    void werkzeugeVerschieben(const QList<TTool_grund *> &Werkzeuge, int D);
    QList<TTool_grund *> bandWerkzeuge(int I) const;

    ZonenListe m_zonen;
    WerkzeugListe m_tools;
    LayoutMeldungen m_meldungen;
};

} // namespace frigano
