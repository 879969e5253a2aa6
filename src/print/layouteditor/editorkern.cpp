/*
 * Drives the layout editor: it holds the edited layout, an optional base layout drawn beneath it,
 * the list of selected tools and the tools still being created, plus the zoom, the page mode and
 * the page size. Mouse and key events from the picture arrive here, are snapped to the grid and
 * forwarded to the tools, and every change ends in Repaint, which asks the window to draw again
 * through Paint. Dialogs are delegated to the EditorFenster, and layouts travel as XML byte arrays
 * in and out of TLayoutdata. LoadLayouts must run before editing, because it fills the data
 * entries and takes the snapshot that Geaendert compares against. The selection holds raw pointers
 * into tools owned by the layout or by m_neue, so any step that destroys tools clears those
 * pointers first.
 */
#include "editorkern.h"

#include "print/layout/layoutxml.h"
#include "print/layout/standardlayout.h"
#include "print/layout/zone.h"

#include "controls/dialogs/filedialogs.h"

#include "draw/canvas.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QBuffer>

#include <algorithm>

namespace frigano {

namespace {

// Colours of the page picture.
constexpr TColor kRasterFarbe = 14737632;
// Pen and brush pairs for the text-area rectangle and for the zone label column.
constexpr TColor kTextbereichStift = 53456;
constexpr TColor kTextbereichPinsel = 13684991;
constexpr TColor kLabelStift = 12619920;
constexpr TColor kLabelPinsel = 13684944;
// More grid lines than this on one axis are not drawn (a grid of a few units on a large page
// would take the repaint hours).
constexpr int kMaxRasterlinien = 4000;

// Returns null for any tool that is not a TTool_Line, so moving, snapping and aligning affect only
// line-based tools.
TTool_Line *alsLinie(TTool_grund *Tool)
{
    return dynamic_cast<TTool_Line *>(Tool);
}

// IsHit and HitTest of a tool compare with its page coordinates: the editor's shift of the
// flexible zone is taken off for the test.
bool getroffen(TTool_grund &Tool, QPoint P)
{
    // The shift is restored right after the test, so the next Paint still sees the value it set.
    const int versatz = Tool.XVersatz;
    Tool.XVersatz = 0;
    const bool treffer = Tool.IsHit(P);
    Tool.XVersatz = versatz;
    return treffer;
}

// Both end points get the same offset, so length and direction stay: p0 (100,50) and p1 (300,50)
// moved by (10,-5) become (110,45) and (310,45); other tools are left unchanged.
void verschieben(TTool_grund *Tool, QPoint D)
{
    if (TTool_Line *l = alsLinie(Tool)) {
        l->p0 += D;
        l->p1 += D;
    }
}

bool ladeAus(TTool_Layout &Layout, const QByteArray &Xml, LayoutEditorAnbindung *Editor)
{
    // QBuffer needs a non-const array, so the data is copied; opening it read-only leaves the copy
    // unchanged.
    QByteArray daten = Xml;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    return Layout.LoadFromStream(&puffer, Editor);
}

} // namespace

// Both layouts point back to this core as their editor and start with the default program font
// styles; SetupPage then sizes the page from the still empty working layout.
LayoutEditorKern::LayoutEditorKern(EditorFenster &Fenster)
    : m_fenster(Fenster)
    , m_arbeit(std::make_unique<TTool_Layout>())
    , m_vorlage(std::make_unique<TTool_Layout>())
{
    m_arbeit->Editor = this;
    m_vorlage->Editor = this;
    m_arbeit->Programmstile = DefaultFontStyles();
    m_vorlage->Programmstile = DefaultFontStyles();
    SetupPage();
}

// Drops the raw selection pointers before the owned tools in m_neue are released.
LayoutEditorKern::~LayoutEditorKern()
{
    m_auswahl.clear();
    m_neue.clear();
}

bool LayoutEditorKern::IstAusgewaehlt(const TTool_grund &Tool) const
{
    // The list holds non-const pointers; contains only compares addresses, so the cast changes
    // nothing.
    return m_auswahl.contains(const_cast<TTool_grund *>(&Tool));
}

// The three edit calls are forwarded to the window; the text dialog also receives the field names
// the core keeps.
bool LayoutEditorKern::PositionBearbeiten(PositionsDaten &Daten)
{
    return m_fenster.PositionBearbeiten(Daten);
}

bool LayoutEditorKern::TextBearbeiten(QString &Text, QList<TText_Formel> &Formeln)
{
    return m_fenster.TextBearbeiten(Text, Formeln, m_feldnamen);
}

bool LayoutEditorKern::BereichBearbeiten(TTool_Print_Zone &Zone)
{
    return m_fenster.BereichBearbeiten(*m_arbeit, Zone);
}

// Creation, selection and zone resize are reset before the layouts are, so no pointer into the old
// tools survives the Reset calls.
void LayoutEditorKern::LoadLayouts(const TLayoutdata &Daten)
{
    erstellungAbbrechen();
    m_auswahl.clear();
    m_bereichGroesse = nullptr;
    for (std::size_t i = 0; i < Daten.size(); ++i) {
        m_daten[i].Nummer = Daten[i].Nummer;
        m_daten[i].Name = Daten[i].Name;
        // An entry whose Nummer is 0 or less keeps no stream, and an empty stream loads the
        // standard layout below.
        m_daten[i].Stream = Daten[i].Nummer > 0 ? Daten[i].Stream : QByteArray();
    }
    m_dateiname = m_daten[0].Name;
    m_arbeit->Reset();
    m_vorlage->Reset();
    const QByteArray standard = StandardLayoutDaten();
    const auto oderStandard = [&standard](const QByteArray &Xml) {
        return Xml.isEmpty() ? standard : Xml;
    };
    ladeAus(*m_arbeit, oderStandard(m_daten[0].Stream), this);
    // The base layout is loaded only when the second entry has a positive number; otherwise
    // m_vorlage stays reset and basedonid keeps the value the working layout loaded with.
    if (m_daten[1].Nummer > 0) {
        m_arbeit->basedonid = m_daten[1].Nummer;
        m_arbeit->basedonidtext = m_daten[1].Name;
        ladeAus(*m_vorlage, oderStandard(m_daten[1].Stream), this);
    }
    // The snapshot is taken after loading, so a freshly loaded layout counts as unchanged even if
    // serialising it differs from the input bytes.
    m_geladen = xml(*m_arbeit);
    SetupPage();
    Repaint();
}

QByteArray LayoutEditorKern::xml(const TTool_Layout &Layout) const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    Layout.SaveToStream(puffer);
    return daten;
}

// The first entry always gets number 1, the current file name and the serialised working layout;
// the second gets the base layout only while basedonid is positive, otherwise number 0 and an
// empty stream, and its name is kept from m_daten.
TLayoutdata LayoutEditorKern::Layoutdaten() const
{
    TLayoutdata d = m_daten;
    d[0].Nummer = 1;
    d[0].Name = m_dateiname;
    d[0].Stream = xml(*m_arbeit);
    if (m_arbeit->basedonid > 0) {
        d[1].Nummer = m_arbeit->basedonid;
        d[1].Stream = xml(*m_vorlage);
    } else {
        d[1].Nummer = 0;
        d[1].Stream.clear();
    }
    return d;
}

bool LayoutEditorKern::Geaendert() const
{
    // Serialises the layout on each call; any byte difference from the load snapshot counts as a
    // change.
    return xml(*m_arbeit) != m_geladen;
}

void LayoutEditorKern::SetupPage(double Dpi)
{
    // Each side is at least 1, so zero paper sizes still give a non-empty painter window.
    m_pageSize = QSize(std::max(1, m_arbeit->PapierBreite), std::max(1, m_arbeit->PapierHoehe));
    m_pagePixels = PagePixels(m_pageSize, Dpi);
}

void LayoutEditorKern::LayoutPicture(QSize Box)
{
    frigano::LayoutPicture(m_zoom, m_pagePixels, m_pageSize, Box);
}

// Returns true only when the zoom really changed and the picture was laid out again for Box;
// zooming in at the maximum returns at once without a repaint.
bool LayoutEditorKern::ZoomDruecken(ZoomKnopf Knopf, QSize Box)
{
    if (Knopf == ZoomKnopf::Rein && m_zoom.Zoom >= kEditorZoomMax) {
        return false;
    }
    if (!ZoomKnopfDruecken(m_zoom, Knopf)) {
        Repaint();
        return false;
    }
    LayoutPicture(Box);
    Repaint();
    return true;
}

void LayoutEditorKern::Repaint()
{
    m_fenster.Neuzeichnen();
}

KnopfZustand LayoutEditorKern::UpdateButtons() const
{
    // The button state is derived from the selection, the layout, the page mode and the zoom.
    return KnoepfeAus(m_auswahl, *m_arbeit, m_seitenmodus, m_zoom.Zoom);
}

QStringList LayoutEditorKern::FillStyleBox(int &Index) const
{
    // Index receives the position, within the returned entries, of the style that the button state
    // reports.
    const QStringList items = StilboxEintraege(*m_arbeit);
    Index = StilboxIndex(items, UpdateButtons().Stil);
    return items;
}

void LayoutEditorKern::SetSeitenmodus(int Modus)
{
    // Switching modes can hide selected tools, so creation is cancelled and the selection and zone
    // resize are dropped; modes outside 0 to 2 are clamped, e.g. 5 becomes 2.
    erstellungAbbrechen();
    m_auswahl.clear();
    m_bereichGroesse = nullptr;
    m_seitenmodus = std::clamp(Modus, 0, 2);
    Repaint();
}

bool LayoutEditorKern::sichtbar(const TTool_grund &Tool) const
{
    // Visibility depends on the tool's page bits and the current mode; sichtbareWerkzeuge keeps
    // the layout's list order.
    return IsVisible(Tool.page, m_seitenmodus);
}

QList<TTool_grund *> LayoutEditorKern::sichtbareWerkzeuge() const
{
    QList<TTool_grund *> liste;
    for (TTool_grund *t : m_arbeit->Tools()) {
        if (sichtbar(*t)) {
            liste.append(t);
        }
    }
    return liste;
}

void LayoutEditorKern::Paint(TmyCanvas &Canvas)
{
    // A repaint triggered while tools are painting returns at once instead of painting
    // recursively.
    if (m_painting) {
        return;
    }
    m_painting = true;
    const TTool_Layout &l = *m_arbeit;
    const int breite = m_pageSize.width();
    const int hoehe = m_pageSize.height();
    const bool flex = m_seitenmodus == smFlexZone;

    // The grid is drawn when Raster.Art is 1, or when it is 2 and something is selected.
    if (l.Raster.Art == 1 || (l.Raster.Art == 2 && !m_auswahl.isEmpty())) {
        // The grid starts at the fixed offset and, outside the flexible zone, inside the current
        // mode's margins: with Links 200, Rechts 200, a page 2100 wide and a step of 50, vertical
        // lines run from 200 to 1900, 35 of them.
        int x0 = l.Raster.fixwidth;
        int y0 = l.Raster.fixheight;
        int x1 = breite;
        int y1 = hoehe;
        if (!flex) {
            const LayoutRaender &r = l.Raender[m_seitenmodus];
            x0 += r.Links;
            y0 += r.Oben;
            x1 -= r.Rechts;
            y1 -= r.Unten;
        }
        const int w = l.Raster.Breite;
        const int h = l.Raster.Hoehe;
        Canvas.SetPenColor(kRasterFarbe);
        Canvas.SetPenStyle(psDot);
        // The span is computed in 64 bits so large margins cannot overflow; a step below 1, or one
        // that would give 4000 or more lines, skips that axis (a step of 1 over 2970 units is
        // still drawn).
        if (h >= 1 && (qint64(y1) - y0) / h < kMaxRasterlinien) {
            for (int y = y0; y <= y1; y += h) {
                Canvas.Line(x0, y, x1, y);
            }
        }
        if (w >= 1 && (qint64(x1) - x0) / w < kMaxRasterlinien) {
            for (int x = x0; x <= x1; x += w) {
                Canvas.Line(x, y0, x, y1);
            }
        }
        // The pen style is reset so the text area and the tools are not drawn dotted.
        Canvas.SetPenStyle(psSolid);
    }

    if (!flex) {
        const LayoutRaender &r = l.Raender[m_seitenmodus];
        Canvas.SetPenColor(kTextbereichStift);
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(kTextbereichPinsel);
        // Outside the flexible zone the text area is the page minus the current mode's margins.
        Canvas.Rectangle(r.Links, r.Oben, breite - r.Rechts, hoehe - r.Unten);
    } else {
        // Zones whose measured height is 0 or less are measured once here with the page width; the
        // sum is kept in 64 bits.
        qint64 summe = 0;
        for (int i = 0; i < l.ZoneCount(); ++i) {
            TTool_Print_Zone *z = l.Zone(i);
            if (z->GemesseneHoehe <= 0) {
                z->MeasureInEditor(Canvas, breite);
            }
            summe += z->height;
        }
        Canvas.SetPenColor(kLabelStift);
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(kLabelPinsel);
        // The label column reaches the larger of the zones' total height and the page height,
        // capped at kLayoutGrenze.
        const int unten = int(std::min<qint64>(std::max<qint64>(summe, hoehe), kLayoutGrenze));
        Canvas.Rectangle(0, 0, kLabelWidth, unten);
        Canvas.Line(kLabelWidth, 0, kLabelWidth, unten);
        // Marks the right end of the usable width with the margins of entry 0, whatever the mode.
        const int rand = breite - l.Raender[0].Links - l.Raender[0].Rechts;
        Canvas.Line(rand, 0, rand, unten);
        int y = 0;
        // Each zone's label starts where the previous zone ended; the running top is capped like
        // the column.
        for (int i = 0; i < l.ZoneCount(); ++i) {
            l.Zone(i)->PaintLabel(y, Canvas);
            y = int(std::min<qint64>(qint64(y) + l.Zone(i)->height, kLayoutGrenze));
        }
    }

    // In the flexible zone every tool is shifted right by the label column; each tool also gets
    // the whole page as its area and is set to paint rather than only measure.
    const int versatz = flex ? kLabelWidth : 0;
    const auto vorbereiten = [&](TTool_grund *t) {
        t->XVersatz = versatz;
        t->Area = {breite, hoehe, 0, 0};
        t->NurMessen = false;
    };
    // Base layout tools are drawn first, beneath everything, and only while basedonid is positive;
    // hit tests never look at them.
    if (l.basedonid > 0) {
        for (TTool_grund *t : m_vorlage->Tools()) {
            vorbereiten(t);
            if (sichtbar(*t)) {
                t->Paint(Canvas);
            }
        }
    }
    // Unselected tools are drawn in list order, so later tools cover earlier ones.
    for (TTool_grund *t : l.Tools()) {
        vorbereiten(t);
        if (sichtbar(*t) && !IstAusgewaehlt(*t)) {
            t->Paint(Canvas);
        }
    }
    // Selected tools, including new ones that only m_neue holds, are drawn last, on top, and this
    // loop does not test visibility.
    for (TTool_grund *t : m_auswahl) {
        vorbereiten(t);
        t->Paint(Canvas);
    }
    m_painting = false;
}

TTool_grund *LayoutEditorKern::oberstesGetroffen(QPoint P) const
{
    // The search runs from the end of the list because the last tool is drawn on top and should
    // win the click.
    const QList<TTool_grund *> liste = sichtbareWerkzeuge();
    for (auto it = liste.crbegin(); it != liste.crend(); ++it) {
        if (getroffen(**it, P)) {
            return *it;
        }
    }
    return nullptr;
}

// Zones are stacked from y 0; the edge test comes before the inside test, so a click within
// ZoneTolerance of a zone's bottom resizes it even from inside. With tolerance 5 and heights 500
// and 300, y 503 resizes the first zone, and y 600 at x 40 (below 100) opens the second zone's
// properties.
void LayoutEditorKern::zonenKlick(QPoint P)
{
    TTool_Layout &l = *m_arbeit;
    qint64 oben = 0;
    for (int i = 0; i < l.ZoneCount(); ++i) {
        TTool_Print_Zone *z = l.Zone(i);
        const qint64 unten = oben + z->height;
        if (std::abs(P.y() - unten) <= m_zoom.ZoneTolerance) {
            m_bereichGroesse = z;
            // A negative measured height makes Paint measure the zone again.
            z->GemesseneHoehe = -1;
            return;
        }
        if (P.y() >= oben && P.y() < unten) {
            if (P.x() < 20 * m_zoom.ZoneTolerance && z->EditProperties()) {
                // The zone is deleted when EditProperties returns true.
                l.ZoneLoeschen(z);
            }
            return;
        }
        oben = unten;
    }
}

void LayoutEditorKern::MouseDown(QPoint P, bool Ctrl)
{
    // m_lastPoint advances as a move goes on, while m_downPoint stays at the press for the Shift
    // axis lock.
    m_lastPoint = P;
    m_downPoint = P;
    m_mouseIsDown = true;
    m_verschieben = false;
    m_bereichGroesse = nullptr;

    // With nothing selected a press only selects the topmost hit tool, or in the flexible zone
    // acts on the zones; it never starts a move.
    if (m_auswahl.isEmpty()) {
        if (TTool_grund *t = oberstesGetroffen(P)) {
            m_auswahl.append(t);
        } else if (m_seitenmodus == smFlexZone) {
            zonenKlick(P);
        }
        Repaint();
        return;
    }
    // Ctrl toggles the topmost hit tool in or out of the selection, but not while a tool is being
    // created.
    if (Ctrl && !m_neuesObjekt) {
        if (TTool_grund *t = oberstesGetroffen(P)) {
            if (m_auswahl.contains(t)) {
                m_auswahl.removeOne(t);
            } else {
                m_auswahl.append(t);
            }
        }
        Repaint();
        return;
    }
    if (m_neuesObjekt) {
        // While creating, the snapped point goes to the new tool, which is always the first and
        // only selected one.
        const QPoint p = Snap(P, m_pageSize.width(), m_arbeit->Raster, m_arbeit->Magnet);
        TTool_grund *neu = m_auswahl.first();
        neu->MouseDown(p.x(), p.y());
        // A Zustand of -2 from the new tool commits it: ownership moves from m_neue to the
        // layout's list and creation ends.
        if (neu->Zustand == -2) {
            neu->Zustand = 0;
            for (auto &t : m_neue) {
                m_arbeit->Tools().Add(std::move(t));
            }
            m_neue.clear();
            m_neuesObjekt = false;
            m_auswahl.clear();
        }
        Repaint();
        return;
    }
    TTool_grund *naechstes = nullptr;
    double abstand = -1.0;
    for (TTool_grund *t : m_auswahl) {
        if (!sichtbar(*t)) {
            continue;
        }
        GriffCursor cursor = GriffCursor::Keiner;
        int griff = -1;
        const double d = t->HitTest(P, cursor, griff);
        // Only non-negative distances are hits and the smallest wins; with distances 12 and 4 and
        // a handle tolerance of 6, the second tool alone stays selected and gets the press.
        if (d >= 0 && (abstand < 0 || d < abstand)) {
            abstand = d;
            naechstes = t;
        }
        // A press inside any selected tool starts a move of the whole selection unless a handle
        // was closer than the tolerance.
        if (getroffen(*t, P)) {
            m_verschieben = true;
        }
    }
    if (naechstes && abstand < m_zoom.HandleTolerance) {
        m_verschieben = false;
        m_auswahl = {naechstes};
        naechstes->MouseDown(P.x(), P.y());
    }
    Repaint();
}

EditorCursor LayoutEditorKern::MouseMove(QPoint P, bool Shift)
{
    const TTool_Layout &l = *m_arbeit;
    // Snapping uses the layout's grid and magnet settings and the page width.
    const auto snap = [&](QPoint Q) { return Snap(Q, m_pageSize.width(), l.Raster, l.Magnet); };
    if (!m_auswahl.isEmpty() && m_verschieben) {
        QPoint p = snap(P);
        const QPoint letzter = snap(m_lastPoint);
        // Shift keeps the axis with the larger travel: from a press at (100,100) to (130,180), 30
        // is less than 80, so x is held at 100.
        if (Shift) {
            if (std::abs(p.x() - m_downPoint.x()) < std::abs(p.y() - m_downPoint.y())) {
                p.setX(m_downPoint.x());
            } else {
                p.setY(m_downPoint.y());
            }
        }
        for (TTool_grund *t : m_auswahl) {
            // At the first move step each line tool's end points are snapped once and its Zustand
            // set to 6, so later steps only add snapped offsets.
            if (t->Zustand != 6) {
                if (TTool_Line *linie = alsLinie(t)) {
                    linie->p0 = snap(linie->p0);
                    linie->p1 = snap(linie->p1);
                }
                t->Zustand = 6;
            }
        }
        // The offset is taken between snapped points, so tools stay on the grid however the
        // pointer moves.
        const QPoint d = p - letzter;
        for (TTool_grund *t : m_auswahl) {
            verschieben(t, d);
            t->MouseMove(p.x(), p.y(), Shift);
        }
        m_lastPoint = p;
        Repaint();
        return EditorCursor::Standard;
    }
    if (!m_auswahl.isEmpty()) {
        TTool_grund *erstes = m_auswahl.first();
        // A tool with Zustand 0 gets the raw point, any other state gets the snapped one; the
        // cursor shows a handle when the pointer is within HandleTolerance.
        const QPoint p = erstes->Zustand == 0 ? P : snap(P);
        erstes->MouseMove(p.x(), p.y(), Shift);
        GriffCursor cursor = GriffCursor::Keiner;
        int griff = -1;
        const double d = erstes->HitTest(P, cursor, griff);
        Repaint();
        return d >= 0 && d < m_zoom.HandleTolerance ? EditorCursor::Griff : EditorCursor::Standard;
    }
    if (m_bereichGroesse) {
        const QPoint p = snap(P);
        TTool_Print_Zone *z = m_bereichGroesse;
        // The new height is the largest of 50, the old height plus the drag, and the measured
        // height, capped at kMaxZonenhoehe: 500 dragged down 30 gives 530, dragged up 480 gives
        // 50, or 120 if 120 was measured.
        const qint64 neu = std::max<qint64>(
                {50, qint64(z->height) + p.y() - m_lastPoint.y(), qint64(z->GemesseneHoehe)});
        const int hoehe = int(std::min<qint64>(neu, kMaxZonenhoehe));
        if (hoehe != z->height) {
            z->SetHeight(hoehe);
            // The reference point moves only when the height changed, so dragging past the minimum
            // does not build up a lag.
            m_lastPoint.setY(p.y());
        }
        Repaint();
        return EditorCursor::Teilen;
    }
    if (oberstesGetroffen(P)) {
        return EditorCursor::Kreuz;
    }
    // These tests match zonenKlick, so the cursor shows what a press there would do.
    if (m_seitenmodus == smFlexZone) {
        qint64 oben = 0;
        for (int i = 0; i < l.ZoneCount(); ++i) {
            const qint64 unten = oben + l.Zone(i)->height;
            if (std::abs(P.y() - unten) <= m_zoom.ZoneTolerance) {
                return EditorCursor::Teilen;
            }
            if (P.y() >= oben && P.y() < unten && P.x() < 20 * m_zoom.ZoneTolerance) {
                return EditorCursor::Hand;
            }
            oben = unten;
        }
    }
    return EditorCursor::Standard;
}

void LayoutEditorKern::MouseUp(bool Shift)
{
    m_mouseIsDown = false;
    bool abbrechen = false;
    // Every selected tool receives the release; after a move each is reset to Zustand 0.
    for (TTool_grund *t : m_auswahl) {
        t->MouseUp(Shift);
        if (m_verschieben) {
            t->Zustand = 0;
        }
        if (t->Zustand == -2) {
            t->Zustand = 0;
            // A tool reporting -2 at release while a tool is being created makes the creation be
            // discarded.
            abbrechen = abbrechen || m_neuesObjekt;
        }
    }
    if (abbrechen) {
        erstellungAbbrechen();
        m_auswahl.clear();
    }
    // Without a selection left nothing is repainted here.
    if (!m_auswahl.isEmpty()) {
        Repaint();
    }
    m_verschieben = false;
    m_bereichGroesse = nullptr;
}

void LayoutEditorKern::DblClick()
{
    // Properties are opened only when exactly one tool is selected.
    if (m_auswahl.size() != 1) {
        return;
    }
    TTool_grund *t = m_auswahl.first();
    t->EditProperties();
    // A Zustand of -2 after the dialog deselects the tool, and a tool still being created is
    // discarded.
    if (t->Zustand == -2) {
        t->Zustand = 0;
        if (m_neuesObjekt) {
            erstellungAbbrechen();
        }
        m_auswahl.clear();
    }
    Repaint();
}

bool LayoutEditorKern::KeyDown(int Key)
{
    // Keys 37 to 40 move the selected line tools by half a grid step: 37 by -dx, 39 by dx, 38 by
    // -dy, 40 by dy; a grid of 50 gives 25 units, one of 5 gives 2 by integer division.
    if (Key >= 37 && Key <= 40) {
        const int dx = m_arbeit->Raster.Breite / 2;
        const int dy = m_arbeit->Raster.Hoehe / 2;
        const QPoint d = Key == 37   ? QPoint(-dx, 0)
                         : Key == 39 ? QPoint(dx, 0)
                         : Key == 38 ? QPoint(0, -dy)
                                     : QPoint(0, dy);
        for (TTool_grund *t : m_auswahl) {
            verschieben(t, d);
        }
        Repaint();
        return false;
    }
    // Key 46 deletes the selection and is the only key here that returns true.
    if (Key == 46) {
        DeleteSelection();
        return true;
    }
    return false;
}

bool LayoutEditorKern::KeyPress(QChar Key)
{
    // Character 27 with a selection cancels creation and deselects; true means the key was used.
    if (Key == QChar(27) && !m_auswahl.isEmpty()) {
        erstellungAbbrechen();
        m_auswahl.clear();
        m_verschieben = false;
        Repaint();
        return true;
    }
    // P opens the position dialog only for a single selected line tool.
    if ((Key == u'p' || Key == u'P') && m_auswahl.size() == 1 && alsLinie(m_auswahl.first())) {
        PositionUndGroesse();
        return true;
    }
    return false;
}

QString LayoutEditorKern::PositionsText(QPoint P)
{
    // Page units are 0.1 mm, so (1234,567) is shown as 123.4 and 56.7 with one decimal.
    return myFloatToStr(1, true, false, P.x() / 10.0) + QStringLiteral(" x ")
           + myFloatToStr(1, true, false, P.y() / 10.0);
}

void LayoutEditorKern::neuesWerkzeug(std::unique_ptr<TTool_grund> Tool)
{
    // Any earlier unfinished tool is dropped first; the new one gets the current mode's page bits,
    // its links and Zustand 1, becomes the only selection and stays owned by m_neue until
    // MouseDown commits it.
    erstellungAbbrechen();
    Tool->page = NeueSeitenbits(m_seitenmodus);
    Tool->Editor = this;
    Tool->Layout = m_arbeit.get();
    Tool->Zustand = 1;
    m_auswahl = {Tool.get()};
    m_neue.push_back(std::move(Tool));
    m_neuesObjekt = true;
}

void LayoutEditorKern::WerkzeugWaehlen(Werkzeug Art, const QString &Bilddatei)
{
    switch (Art) {
    case Werkzeug::Linie:
        neuesWerkzeug(std::make_unique<TTool_Line>());
        break;
    case Werkzeug::Rechteck:
        neuesWerkzeug(std::make_unique<TTool_Rectangle>());
        break;
    case Werkzeug::Text: {
        auto text = std::make_unique<TTool_Text>();
        // Text tools start with the font name and size the toolbar last set.
        text->Font.Name = FontList;
        text->Font.Groesse = SizeList;
        neuesWerkzeug(std::move(text));
        break;
    }
    case Werkzeug::Bild: {
        // Pictures cannot be loaded: the tool shows its message and nothing is added.
        auto bild = std::make_unique<TTool_Image>();
        // An empty file name or a failed load returns before the repaint.
        if (Bilddatei.isEmpty() || !bild->LoadFromFile(Bilddatei)) {
            return;
        }
        neuesWerkzeug(std::move(bild));
        break;
    }
    case Werkzeug::Bereich: {
        auto zone = std::make_unique<TTool_Print_Zone>(m_arbeit.get());
        zone->Art = zaNormal;
        // Zones are added to the layout at once with height 500, 50 mm, without a creation phase.
        zone->height = 500;
        m_arbeit->AddZone(std::move(zone));
        break;
    }
    }
    Repaint();
}

void LayoutEditorKern::erstellungAbbrechen()
{
    // Does nothing unless a tool is being created; the selection pointers are removed before
    // m_neue destroys the tools they point to.
    if (!m_neuesObjekt) {
        return;
    }
    for (const auto &t : m_neue) {
        m_auswahl.removeAll(t.get());
    }
    m_neue.clear();
    m_neuesObjekt = false;
}

void LayoutEditorKern::werkzeugLoeschen(TTool_grund *Tool)
{
    // The tool leaves the selection first; a tool under creation is destroyed from m_neue and
    // creation stays on while other new tools remain; otherwise it is removed from the layout's
    // list if it is there.
    m_auswahl.removeAll(Tool);
    for (auto it = m_neue.begin(); it != m_neue.end(); ++it) {
        if (it->get() == Tool) {
            m_neue.erase(it);
            m_neuesObjekt = !m_neue.empty();
            return;
        }
    }
    if (m_arbeit->Tools().IndexOf(Tool) >= 0) {
        m_arbeit->Tools().Remove(Tool);
    }
}

void LayoutEditorKern::DeleteSelection()
{
    if (m_neuesObjekt) {
        erstellungAbbrechen();
    } else {
        // Iterates over a copy because werkzeugLoeschen removes each tool from m_auswahl.
        const QList<TTool_grund *> auswahl = m_auswahl;
        for (TTool_grund *t : auswahl) {
            werkzeugLoeschen(t);
        }
    }
    m_auswahl.clear();
    m_verschieben = false;
    Repaint();
}

void LayoutEditorKern::AuswahlAufheben()
{
    erstellungAbbrechen();
    m_auswahl.clear();
    Repaint();
}

void LayoutEditorKern::Schliessen()
{
    // Resets the transient editing state without a repaint.
    erstellungAbbrechen();
    m_auswahl.clear();
    m_verschieben = false;
    m_bereichGroesse = nullptr;
}

void LayoutEditorKern::SchriftstilSetzen(TFontStyle Bit, bool Down)
{
    for (TTool_grund *t : m_auswahl) {
        // Only tools with the font ability change: their style number becomes fs_none and Bit is
        // set or cleared in their own font.
        if (t->Faehigkeiten & fhSchrift) {
            t->Fonttyp = fs_none;
            t->Font.Stil.setFlag(Bit, Down);
        }
    }
    Repaint();
}

void LayoutEditorKern::SchriftfarbeWaehlen()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    // The dialog starts from the first selected tool's colour; the result goes to every selected
    // tool, and the picture is repainted even on cancel.
    int farbe = int(m_auswahl.first()->Font.Farbe);
    if (m_fenster.FarbeWaehlen(farbe, QString())) {
        for (TTool_grund *t : m_auswahl) {
            t->Font.Farbe = TColor(farbe);
        }
    }
    Repaint();
}

void LayoutEditorKern::HintergrundfarbeWaehlen()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    int farbe = int(m_auswahl.first()->colorback);
    // The background dialog also gets the option text "ohne".
    if (m_fenster.FarbeWaehlen(farbe, QStringLiteral("ohne"))) {
        for (TTool_grund *t : m_auswahl) {
            t->colorback = TColor(farbe);
        }
    }
    Repaint();
}

void LayoutEditorKern::RahmenfarbeWaehlen()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    // The start colour comes from the left border; all four borders get the chosen colour.
    int farbe = int(m_auswahl.first()->Raender[RandLinks].Farbe);
    if (m_fenster.FarbeWaehlen(farbe, QString())) {
        for (TTool_grund *t : m_auswahl) {
            for (ToolRand &r : t->Raender) {
                r.Farbe = TColor(farbe);
            }
        }
    }
    Repaint();
}

void LayoutEditorKern::AusrichtungSetzen(int Alignment)
{
    for (TTool_grund *t : m_auswahl) {
        t->Alignment = Alignment;
    }
    Repaint();
}

void LayoutEditorKern::AusrichtungVSetzen(int AlignmentV)
{
    for (TTool_grund *t : m_auswahl) {
        t->AlignmentV = AlignmentV;
    }
    Repaint();
}

void LayoutEditorKern::RahmenKnopf(int Seite, const std::array<bool, 4> &Unten)
{
    for (int s = 0; s < 4; ++s) {
        // A negative Seite clears all four borders; otherwise side s is on when Unten[s] is set,
        // an existing width is kept and 0 becomes 1.
        const bool setzen = Seite >= 0 && Unten[s];
        for (TTool_grund *t : m_auswahl) {
            t->Raender[s].Breite = setzen ? std::max(t->Raender[s].Breite, 1) : 0;
        }
    }
    Repaint();
}

void LayoutEditorKern::SchriftartWaehlen()
{
    // With nothing selected the dialog starts from the toolbar font, and the chosen name becomes
    // the font for later text tools.
    QString name = m_auswahl.isEmpty() ? FontList : m_auswahl.first()->Font.Name;
    if (!m_fenster.SchriftWaehlen(name)) {
        return;
    }
    for (TTool_grund *t : m_auswahl) {
        t->Font.Name = name;
    }
    FontList = name;
    Repaint();
}

void LayoutEditorKern::GroesseSetzen(int Groesse)
{
    // Sizes are clamped to 2 to 200 (1 becomes 2, 250 becomes 200) and stored even when no font
    // name is set, but tools change only once a name exists.
    SizeList = std::clamp(Groesse, 2, 200);
    if (FontList.isEmpty()) {
        return;
    }
    for (TTool_grund *t : m_auswahl) {
        t->Font.Groesse = SizeList;
    }
    Repaint();
}

void LayoutEditorKern::StilSetzen(int Stil)
{
    // Style numbers run from 0 to kLayoutStile inclusive.
    if (Stil < 0 || Stil > kLayoutStile) {
        return;
    }
    // A named style's font becomes the toolbar font; style 0 instead gives every selected tool the
    // current toolbar font as its own.
    if (Stil != 0) {
        const TFontStil s = m_arbeit->Stil(TFontStyleNo(Stil));
        FontList = s.Name;
        SizeList = s.Groesse;
    }
    for (TTool_grund *t : m_auswahl) {
        t->Fonttyp = TFontStyleNo(Stil);
        if (Stil == 0) {
            t->Font.Name = FontList;
            t->Font.Groesse = SizeList;
        }
    }
    Repaint();
}

void LayoutEditorKern::StileBearbeiten()
{
    if (m_fenster.StileBearbeiten(m_arbeit->Stile, m_arbeit->Programmstile)) {
        Repaint();
    }
}

void LayoutEditorKern::NachVorne()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    // Only the first selected tool moves; taken out and appended, it is drawn last and hit first.
    TTool_grund *t = m_auswahl.first();
    WerkzeugListe &tools = m_arbeit->Tools();
    if (tools.IndexOf(t) >= 0) {
        tools.Herausnehmen([t](const TTool_grund &x) { return &x == t; });
        tools.Add(t);
    }
    m_auswahl.clear();
    Repaint();
}

void LayoutEditorKern::NachHinten()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    TTool_grund *t = m_auswahl.first();
    WerkzeugListe &tools = m_arbeit->Tools();
    // A tool already first is left alone; otherwise all tools are taken out and re-added with this
    // one first and the rest in their former order.
    if (tools.IndexOf(t) > 0) {
        const QList<TTool_grund *> alle = tools.Herausnehmen(
                [](const TTool_grund &) { return true; });
        tools.Add(t);
        for (TTool_grund *x : alle) {
            if (x != t) {
                tools.Add(x);
            }
        }
    }
    m_auswahl.clear();
    Repaint();
}

PopupZustand LayoutEditorKern::Popup() const
{
    PopupZustand p;
    const bool flex = m_seitenmodus == smFlexZone;
    p.Seiten = m_auswahl.size() == 1 && !flex;
    if (!m_auswahl.isEmpty()) {
        // A page value of 0 is read as 3 before the bits are tested.
        const int page = m_auswahl.first()->page == 0 ? 3 : m_auswahl.first()->page;
        p.ErsteSeite = page & pgErste;
        p.FolgendeSeite = page & pgFolgende;
    }
    // Page choices and marks are off in the flexible zone.
    p.Marken = !m_auswahl.isEmpty() && !flex;
    if (m_auswahl.size() == 1) {
        p.Briefbogen = m_auswahl.first()->isHeaderFooter;
        p.Seitennummer = m_auswahl.first()->isPageNumber;
    }
    p.Loeschen = !m_auswahl.isEmpty();
    p.Position = m_auswahl.size() == 1;
    p.Ausrichten = m_auswahl.size() > 1;
    return p;
}

void LayoutEditorKern::SeiteUmschalten(int Bit)
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    TTool_grund *t = m_auswahl.first();
    // Bit is toggled in the first selected tool's page: page 0 is read as 3, and 3 with Bit 1
    // gives 2; when Bit was just cleared, the tool is deselected.
    const int page = (t->page == 0 ? 3 : t->page) ^ Bit;
    if (page != 0) {
        t->page = page;
        if ((page & Bit) == 0) {
            m_auswahl.clear();
        }
    } else if (ShowMessageCodes(QStringLiteral(
                                        "Das Objekt wird danach auf keiner Seite mehr angezeigt."),
                                mk_Bestaetigen,
                                QStringLiteral("löschen|a"))
               == 0) {
        werkzeugLoeschen(t);
        erstellungAbbrechen();
        m_auswahl.clear();
    }
    Repaint();
}

void LayoutEditorKern::BriefbogenUmschalten()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    // The first tool's value decides, and every selected tool gets the same inverted value; there
    // is no repaint.
    const bool wert = !m_auswahl.first()->isHeaderFooter;
    for (TTool_grund *t : m_auswahl) {
        t->isHeaderFooter = wert;
    }
}

void LayoutEditorKern::SeitennummerUmschalten()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    const bool wert = !m_auswahl.first()->isPageNumber;
    for (TTool_grund *t : m_auswahl) {
        t->isPageNumber = wert;
    }
}

void LayoutEditorKern::PositionUndGroesse()
{
    if (m_auswahl.isEmpty()) {
        return;
    }
    // Only line tools have a position dialog.
    if (TTool_Line *l = alsLinie(m_auswahl.first())) {
        l->EditPosition();
    }
    Repaint();
}

void LayoutEditorKern::AusrichtenOben()
{
    // Line tools are aligned to the first selected tool's p0; only p0 is set and p1 keeps its
    // value.
    const TTool_Line *erstes = m_auswahl.isEmpty() ? nullptr : alsLinie(m_auswahl.first());
    if (!erstes) {
        return;
    }
    const int y = erstes->p0.y();
    for (TTool_grund *t : m_auswahl) {
        if (TTool_Line *l = alsLinie(t)) {
            // The Zustand is 6 during the assignment and 0 afterwards.
            l->Zustand = 6;
            l->p0.setY(y);
            l->Zustand = 0;
        }
    }
    Repaint();
}

void LayoutEditorKern::AusrichtenLinks()
{
    const TTool_Line *erstes = m_auswahl.isEmpty() ? nullptr : alsLinie(m_auswahl.first());
    if (!erstes) {
        return;
    }
    const int x = erstes->p0.x();
    for (TTool_grund *t : m_auswahl) {
        if (TTool_Line *l = alsLinie(t)) {
            l->Zustand = 6;
            l->p0.setX(x);
            l->Zustand = 0;
        }
    }
    Repaint();
}

void LayoutEditorKern::RasterSchalten(bool Down)
{
    // Sets Art to 1 or 0, so a grid shown only while something is selected (Art 2) is replaced.
    m_arbeit->Raster.Art = Down ? 1 : 0;
    Repaint();
}

void LayoutEditorKern::MagnetSchalten()
{
    m_arbeit->Magnet = !m_arbeit->Magnet;
    Repaint();
}

void LayoutEditorKern::RasterEigenschaften()
{
    // The dialog edits a copy of the grid fields, which is written back only on OK.
    RasterFelder f = RasterFelderAus(*m_arbeit);
    if (m_fenster.RasterBearbeiten(f)) {
        RasterFelderZurueck(f, *m_arbeit);
        Repaint();
    }
}

void LayoutEditorKern::SeiteEinrichten()
{
    int nummer = m_arbeit->basedonid;
    QString datei = m_daten[1].Name;
    if (m_fenster.SeiteBearbeiten(*m_arbeit, *m_vorlage, nummer, datei)) {
        // On OK a negative base number becomes 0 and the page is sized again; the picture is
        // repainted either way.
        m_daten[1].Nummer = std::max(0, nummer);
        m_daten[1].Name = datei;
        SetupPage();
        Repaint();
    } else {
        Repaint();
    }
}

bool LayoutEditorKern::Laden()
{
    TMyOpenDialog dialog;
    dialog.DefaultExt = QStringLiteral("xml");
    dialog.InitialDir = progInfo().DatenPfad;
    if (!dialog.Execute()) {
        return false;
    }
    // The file is read beside the edited layout, which a failed read would have reset.
    auto neu = std::make_unique<TTool_Layout>();
    neu->Editor = this;
    neu->Programmstile = m_arbeit->Programmstile;
    if (!neu->Load(dialog.FileName, this)) {
        return false;
    }
    // Only after a successful load are selection and creation dropped, so no pointer is left into
    // the replaced layout; the base layout stays.
    erstellungAbbrechen();
    m_auswahl.clear();
    m_bereichGroesse = nullptr;
    m_arbeit = std::move(neu);
    m_dateiname = dialog.FileName;
    SetupPage();
    Repaint();
    return true;
}

bool LayoutEditorKern::speichernNach(const QString &Datei)
{
    if (m_arbeit->Save(Datei)) {
        return true;
    }
    // A failed save shows the file name in an error message and returns false.
    ShowMessageCodes(QStringLiteral("Fehler beim Speichern der Datei %a|") + Datei,
                     mk_Fehler,
                     QStringLiteral("o"));
    return false;
}

bool LayoutEditorKern::Speichern()
{
    // Without a file name saving asks for one first.
    if (m_dateiname.isEmpty()) {
        return SpeichernUnter();
    }
    return speichernNach(m_dateiname);
}

bool LayoutEditorKern::SpeichernUnter()
{
    TMySaveDialog dialog;
    dialog.DefaultExt = QStringLiteral("xml");
    dialog.InitialDir = progInfo().DatenPfad;
    dialog.FileName = m_dateiname;
    if (!dialog.Execute()) {
        return false;
    }
    // The chosen name is kept even when writing then fails.
    m_dateiname = dialog.FileName;
    return speichernNach(m_dateiname);
}

QString LayoutEditorKern::SpeichernCaption() const
{
    // With file name a.xml the caption reads "Speichern (a.xml)".
    return QStringLiteral("Speichern (") + m_dateiname + u')';
}

} // namespace frigano
