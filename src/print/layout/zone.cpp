/*
 * Holds one body band of a print layout and the work done on it in the editor and while printing.
 * In a layout, the band's tools are found by position among the layout's flex lines (CollectTools,
 * Bandanfang), so changing a height or moving a band shifts those tools. A renderer's converted
 * zone instead carries its own owned Tools, which ResolveTexts, Measure and Paint walk. Measure
 * sets GemesseneHoehe and Teilbarkeit, and Paint keeps FortsetzungOffen between calls so that the
 * call after a page break paints only the continuing tools. ExchangeXML both reads and writes the
 * zone, with its tools, through one routine.
 */
#include "zone.h"

#include "druckrender.h"
#include "editoranbindung.h"
#include "layout.h"
#include "layoutxml.h"
#include "drucktabelle.h"

#include "base/xmltree.h"

#include <algorithm>

namespace frigano {

namespace {

// Kind names indexed by Art - 1, so zaNormal (1) is "normal" and zaNewpage (8) is "newpage"; they
// are written with a "zo_" prefix and found again by substring.
const char *const kArten[] = {"normal",
                              "tablehead",
                              "tablerow",
                              "tablecarry",
                              "tableend",
                              "tablepre",
                              "tablepost",
                              "newpage"};

// The order in which the reader looks for the kind names in "typ".
constexpr int kSuchfolge[] = {zaNormal,
                              zaTablehead,
                              zaTablerow,
                              zaTablecarry,
                              zaTablepre,
                              zaTablepost,
                              zaTableend,
                              zaNewpage};

} // namespace

// Type names are compared lower-cased, so "TTool_Text" and "ttool_text" give the same tool; a
// table is made only when MitTabelle is set, otherwise "ttool_table" gives nullptr like any
// unknown name.
std::unique_ptr<TTool_grund> WerkzeugAusTyp(const QString &Typ, bool MitTabelle)
{
    const QString typ = Typ.toLower();
    if (MitTabelle && typ == u"ttool_table") {
        return std::make_unique<TTool_Print_Table>();
    }
    if (typ == u"ttool_line") {
        return std::make_unique<TTool_Line>();
    }
    if (typ == u"ttool_rectangle") {
        return std::make_unique<TTool_Rectangle>();
    }
    if (typ == u"ttool_text") {
        return std::make_unique<TTool_Text>();
    }
    if (typ == u"ttool_image") {
        return std::make_unique<TTool_Image>();
    }
    return nullptr;
}

TTool_Print_Zone::TTool_Print_Zone(TTool_Layout *Layout_)
    : Layout(Layout_)
{ }

TTool_Print_Zone::~TTool_Print_Zone() = default;

void TTool_Print_Zone::Assign(const TTool_Print_Zone &Other)
{
    Art = Other.Art;
    countmarker = Other.countmarker;
    height = Other.height;
    heightauto = Other.heightauto;
    // Layout is taken before the tools are copied, so each copy below gets the other zone's
    // layout.
    Layout = Other.Layout;
    EigeneTools = Other.EigeneTools;
    Neustart = Other.Neustart;
    MitNaechster = Other.MitNaechster;
    MitVorigem = Other.MitVorigem;
    // The old tools go first, and from here on the list owns what it holds, so the copies belong
    // to this zone.
    Tools.Clear();
    Tools.setBesitzt(true);
    for (const TTool_grund *tool : Other.Tools) {
        std::unique_ptr<TTool_grund> kopie = tool->Kopie();
        kopie->Layout = Layout;
        Tools.Add(std::move(kopie));
    }
}

int TTool_Print_Zone::Index() const
{
    // Also -1 when the zone has no layout.
    return Layout ? Layout->ZoneIndex(this) : -1;
}

int TTool_Print_Zone::Bandanfang() const
{
    const int i = Index();
    // 0 both without a layout and when the zone is not found among the layout's zones.
    return Layout && i >= 0 ? Layout->Bandanfang(i) : 0;
}

void TTool_Print_Zone::CollectTools(WerkzeugListe &List) const
{
    // With EigeneTools the caller's entries stay and the band tools are appended after them.
    if (!EigeneTools) {
        List.Clear();
    }
    if (!Layout) {
        return;
    }
    // Computed in 64 bits so that anfang + height cannot overflow. The band is half-open: with
    // Bandanfang 500 and height 300, a line starting at y 500 belongs here and one at y 800
    // belongs to the next zone.
    const qint64 anfang = Bandanfang();
    const qint64 ende = anfang + height;
    for (TTool_grund *tool : Layout->Tools()) {
        const auto *linie = dynamic_cast<const TTool_Line *>(tool);
        // Only tools that cast to TTool_Line count, and only those on the flex page.
        if (linie && tool->page == pgFlex && linie->p0.y() >= anfang && linie->p0.y() < ende) {
            List.Add(tool);
        }
    }
}

void TTool_Print_Zone::MoveTools(int D)
{
    WerkzeugListe liste(false);
    CollectTools(liste);
    for (TTool_grund *tool : liste) {
        // Each collected tool gets -D; the list does not own them, so they stay in the layout.
        tool->MoveVertical(-D);
    }
}

void TTool_Print_Zone::SetHeight(int H)
{
    if (H == height) {
        return;
    }
    // The following bands are collected while height still holds the old value, because their
    // Bandanfang depends on it; after height = H the same bands would lie elsewhere and miss tools
    // or catch others.
    const int i = Index();
    if (Layout && i >= 0) {
        // Gather first, then move, so that no tool is moved twice.
        QList<TTool_grund *> folgende;
        for (int z = i + 1; z < Layout->ZoneCount(); ++z) {
            WerkzeugListe liste(false);
            Layout->Zone(z)->CollectTools(liste);
            for (TTool_grund *tool : liste) {
                folgende.append(tool);
            }
        }
        for (TTool_grund *tool : folgende) {
            // Changing height 500 to 700 passes -200 to every tool of the zones below; without a
            // layout, or when the zone is not in it, only the height changes.
            tool->MoveVertical(height - H);
        }
    }
    height = H;
}

void TTool_Print_Zone::ResolveTexts(TDruckRender &Renderer)
{
    for (TTool_grund *tool : Tools) {
        if (auto *text = dynamic_cast<TTool_Text *>(tool)) {
            text->texttrans = Renderer.Ersetzen(text->text);
        }
    }
}

void TTool_Print_Zone::Measure(TmyCanvas &Canvas, const ToolBereich &Area)
{
    // A fixed height is taken as it is, and Teilbarkeit keeps its previous value.
    if (!heightauto) {
        GemesseneHoehe = height;
        return;
    }
    GemesseneHoehe = 0;
    Teilbarkeit = true;
    for (TTool_grund *tool : Tools) {
        // Each tool is laid out at y 0 with the given width and x, so its Unterkante is already a
        // height inside the zone.
        tool->Area = {Area.Breite, -1, Area.X, 0};
        tool->Measure(Canvas);
        if (!tool->Teilbar) {
            Teilbarkeit = false;
        }
        // With no tools, GemesseneHoehe stays 0 and Teilbarkeit stays true.
        GemesseneHoehe = std::max(GemesseneHoehe, tool->Unterkante);
    }
}

int TTool_Print_Zone::Paint(TmyCanvas &Canvas, const ToolBereich &Area, bool MeasureOnly)
{
    // The flag left by the previous call decides this call; it is cleared here and set again only
    // by tools that continue now.
    const bool offen = FortsetzungOffen;
    FortsetzungOffen = false;
    int ergebnis = Area.Y;
    for (TTool_grund *tool : Tools) {
        // After a break, tools that had already finished are skipped.
        if (offen && !tool->Fortsetzung) {
            continue;
        }
        // A fresh start clears leftover continuation flags, so that no tool counts as continuing
        // from an earlier print.
        if (!offen) {
            tool->Fortsetzung = false;
        }
        tool->NurMessen = MeasureOnly;
        tool->Area = Area;
        ergebnis = std::max(ergebnis, tool->Paint(Canvas));
        if (tool->Fortsetzung) {
            FortsetzungOffen = true;
        }
    }
    // An automatic zone reports its lowest tool bottom, which is at least Area.Y when nothing was
    // painted; a fixed zone reports its height whatever the tools drew.
    return heightauto ? ergebnis : Area.Y + height;
}

void TTool_Print_Zone::MeasureInEditor(TmyCanvas &Canvas, int Width)
{
    WerkzeugListe liste(false);
    CollectTools(liste);
    Teilbarkeit = true;
    int unten = 0;
    for (TTool_grund *tool : liste) {
        tool->Area = {Width, -1, 0, 0};
        tool->Measure(Canvas);
        if (dynamic_cast<const TTool_Image *>(tool)) {
            Teilbarkeit = false;
        }
        unten = std::max(unten, tool->Unterkante);
    }
    // Band tools keep layout coordinates, so the band start is taken off: Bandanfang 500 with a
    // lowest bottom of 749 gives 250. Any image makes the zone non-divisible here.
    GemesseneHoehe = unten + 1 - Bandanfang();
}

void TTool_Print_Zone::PaintLabel(int Y, TmyCanvas &Canvas)
{
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontName(QStringLiteral("Arial"));
    Canvas.SetFontSize(8);
    QString label;
    switch (Art) {
    case zaNormal:
        label = QStringLiteral("norm");
        break;
    case zaTablehead:
        label = QStringLiteral("head");
        break;
    case zaTablerow:
        label = QStringLiteral("row");
        break;
    case zaTablecarry:
        label = QStringLiteral("->");
        break;
    case zaTableend:
        label = QStringLiteral("end");
        break;
    case zaNewpage:
        // Neustart adds "1" so that a restarted page numbering can be told apart.
        label = Neustart ? QStringLiteral("NewPage1") : QStringLiteral("NewPage");
        break;
    // Kinds without a label (tablepre, tablepost, unknown) get only the bottom line.
    default:
        break;
    }
    if (!label.isEmpty()) {
        Canvas.TextOut(10, Y, label);
    }
    // Without a layout the line has zero length.
    const int breite = Layout ? Layout->PapierBreite : 0;
    Canvas.LineColor(0, Y + height, breite, Y + height, 0xC09090);
}

bool TTool_Print_Zone::EditProperties()
{
    LayoutEditorAnbindung *editor = Layout ? Layout->Editor : nullptr;
    // False without a layout or an editor; otherwise the editor's answer.
    return editor && editor->BereichBearbeiten(*this);
}

void TTool_Print_Zone::ExchangeXML(TXMLitem &Item, bool WithTools, const XmlKinder *Kinder)
{
    // a binds height and heightauto to the item in both directions, with kMaxZonenhoehe as the
    // height limit.
    LayoutAttribute a(Item);
    a.zahl(QStringLiteral("height"), height, -1, -1, kMaxZonenhoehe);
    a.schalter(QStringLiteral("heightauto"), heightauto, false);
    // lesen() tells whether the item is being read into the zone or the zone written into it.
    if (a.lesen()) {
        const QString typ = Item.GetAttribute(QStringLiteral("typ"), QStringLiteral("normal"));
        Art = zaNormal;
        // The first kind name in kSuchfolge that typ contains wins, so "zo_tablerow" gives
        // zaTablerow; a typ without any known name stays zaNormal.
        for (const int art : kSuchfolge) {
            if (typ.contains(QLatin1String(kArten[art - 1]))) {
                Art = art;
                break;
            }
        }
        // A missing pageNumber counts as "1", so a newpage zone restarts the numbering unless the
        // file says otherwise.
        Neustart = Art == zaNewpage
                   && Item.GetAttribute(QStringLiteral("pageNumber"), QStringLiteral("1")) == u"1";
        countmarker = Item.GetAttribute(QStringLiteral("countmarker"), QString());
    } else {
        const bool bekannt = Art >= zaNormal && Art <= zaNewpage;
        // A kind outside 1..8 is written as a bare "zo_", which reads back as zaNormal.
        Item.AddAttribute(QStringLiteral("typ"),
                          QStringLiteral("zo_")
                                  + (bekannt ? QLatin1String(kArten[Art - 1]) : QLatin1String()));
        if (Art == zaNewpage) {
            Item.AddAttribute(QStringLiteral("pageNumber"),
                              Neustart ? QStringLiteral("1") : QStringLiteral("0"));
        }
        if (!countmarker.isEmpty()) {
            Item.AddAttribute(QStringLiteral("countmarker"), countmarker);
        }
    }
    if (!WithTools) {
        return;
    }
    if (!a.lesen()) {
        // Writing: one "Tool" child per tool, then stop.
        for (TTool_grund *tool : Tools) {
            tool->ExchangeXML(*Item.AddChild(QStringLiteral("Tool")), true);
        }
        return;
    }
    // Reading replaces the tools, and the list owns what it reads.
    Tools.Clear();
    Tools.setBesitzt(true);
    // A given child index is reused, also for the tools' own children; otherwise one is built from
    // the item's document for this call.
    const QList<TXMLitem *> kinder = Kinder ? Kinder->von(&Item)
                                            : XmlKinder(*Item.Document()).von(&Item);
    for (TXMLitem *kind : kinder) {
        if (!kind->NameIs(QStringLiteral("tool"))) {
            continue;
        }
        std::unique_ptr<TTool_grund> tool = WerkzeugAusTyp(kind->GetAttribute(QStringLiteral("typ"),
                                                                              QString()),
                                                           true);
        // Children with an unknown or missing typ are skipped.
        if (!tool) {
            continue;
        }
        // The layout is set before the tool reads itself.
        tool->Layout = Layout;
        tool->ExchangeXML(*kind, true, Kinder);
        Tools.Add(std::move(tool));
    }
}

} // namespace frigano
