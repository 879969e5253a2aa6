#pragma once

#include "werkzeuge.h"
#include "werkzeugliste.h"

#include <QString>

#include <memory>
#include <vector>

namespace frigano {

class TDruckRender;
class TTool_Layout;
class TXMLitem;
class XmlKinder;

// Kinds of a zone, numbered as the layout file's "typ" list runs.
enum ZonenArt : int {
    zaNormal = 1,
    zaTablehead = 2,
    zaTablerow = 3,
    zaTablecarry = 4,
    zaTableend = 5,
    zaTablepre = 6,
    zaTablepost = 7,
    zaNewpage = 8
};

// A band of the document body. A layout's zones are stacked from y 0 of its flex area, each
// as high as its height, and their tools are the layout's flex tools (page 4) whose p0.y lies
// in the band; a zone with EigeneTools holds its tools itself, in coordinates relative to its
// top (the renderer's converted zones). Lengths in 0.1 mm.
class TTool_Print_Zone
{
public:
    explicit TTool_Print_Zone(TTool_Layout *Layout_ = nullptr);
    ~TTool_Print_Zone();
    TTool_Print_Zone(const TTool_Print_Zone &) = delete;
    TTool_Print_Zone &operator=(const TTool_Print_Zone &) = delete;

    // Copies kind, countmarker, height, heightauto, layout, EigeneTools, the restart flag,
    // MitNaechster and MitVorigem, and adds an owned copy of each of Other's tools (with this zone's layout).
    void Assign(const TTool_Print_Zone &Other);
    // Position in the layout's zones; -1 when the zone is not among them.
    int Index() const;
    // Empties List unless the zone has EigeneTools, then adds the layout's flex tools (lines
    // and everything derived from them) whose p0.y lies in the zone's band (start included).
    void CollectTools(WerkzeugListe &List) const;
    // Changes the height; the tools of every following zone move by the difference.
    void SetHeight(int H);
    // Moves the zone's band tools down by D.
    void MoveTools(int D);
    // texttrans of every text box := the renderer's replacement of its text.
    void ResolveTexts(TDruckRender &Renderer);
    // GemesseneHoehe: the fixed height, or (heightauto) the largest bottom of the tools
    // measured from y 0 without height limit; Teilbarkeit: every tool may continue.
    void Measure(TmyCanvas &Canvas, const ToolBereich &Area);
    // Paints the tools at Area.Y (measuring only with MeasureOnly); after a page break only
    // the tools that continue. Returns the largest bottom (heightauto) or Area.Y + height;
    // FortsetzungOffen tells that a tool continues on the next page.
    int Paint(TmyCanvas &Canvas, const ToolBereich &Area, bool MeasureOnly);
    // Editor: measures the band tools in width Width.
    void MeasureInEditor(TmyCanvas &Canvas, int Width);
    // Editor: the kind label at (10, Y) and the line at the zone's bottom.
    void PaintLabel(int Y, TmyCanvas &Canvas);
    // The zone dialog; true when it asks to delete the zone.
    bool EditProperties();
    void ExchangeXML(TXMLitem &Item, bool WithTools, const XmlKinder *Kinder = nullptr);

    // Start of the zone's band in the layout's flex area.
    int Bandanfang() const;

    TTool_Layout *Layout = nullptr;
    WerkzeugListe Tools{false};
    int Art = zaNormal;
    // "newpage": the page numbering starts again.
    bool Neustart = false;
    // The zone begins a page only with the start of the zone after it (a heading before its
    // table); converted zones only, not kept in a layout file.
    bool MitNaechster = false;
    // The zone goes with the end of the zone before it (the result after a table): that
    // table's last entry goes to the next page with it where both do not fit; converted
    // zones only.
    bool MitVorigem = false;
    QString countmarker;
    int height = 500;
    bool heightauto = false;
    int GemesseneHoehe = 0;
    bool Teilbarkeit = false;
    bool FortsetzungOffen = false;
    bool EigeneTools = false;
};

// A new tool of a layout file's type name (any case): "TTool_Line", "TTool_Rectangle",
// "TTool_Text", "TTool_Image" and, with MitTabelle, "TTool_table"; nullptr for any other.
std::unique_ptr<TTool_grund> WerkzeugAusTyp(const QString &Typ, bool MitTabelle);

// An owning list of zones.
using ZonenListe = std::vector<std::unique_ptr<TTool_Print_Zone>>;

// Largest magnitude of a zone height (100 m in 0.1 mm); heights below -1 count as -1.
inline constexpr int kMaxZonenhoehe = 1'000'000;

} // namespace frigano
