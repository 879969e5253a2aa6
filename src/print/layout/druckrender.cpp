#include "druckrender.h"

#include "diagrammwerkzeug.h"
#include "drucktabelle.h"
#include "werkzeuge.h"

#include "print/diagrammmaler.h"
#include "print/druckbefehle.h"
#include "print/kurzeseiten.h"
#include "print/seitenspeicher.h"
#include "print/textausgabe.h"
#include "print/zusammenhalt.h"

#include "draw/canvas.h"

#include "base/datetime.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>

namespace frigano {

namespace {

// Page units are 0.1 mm: 254 per inch.
constexpr int kSeiteProZoll = 254;
// A breakable zone splits when more than this room is left on the page (7 mm).
constexpr int kTeilenAb = 70;

const char *const kKopfFelder[2][3] = {
        {"page.head1left", "page.head1center", "page.head1right"},
        {"page.head2left", "page.head2center", "page.head2right"},
};

bool istKopfFeld(const QString &Name)
{
    for (const auto &satz : kKopfFelder) {
        for (const char *feld : satz) {
            if (Name == QLatin1String(feld)) {
                return true;
            }
        }
    }
    return false;
}

// Appends a zone of its own, as high as its one tool Werkzeug.
void werkzeugZone(TTool_Layout &Layout, std::unique_ptr<TTool_grund> Werkzeug)
{
    auto zone = std::make_unique<TTool_Print_Zone>(&Layout);
    zone->EigeneTools = true;
    zone->heightauto = true;
    zone->Tools.setBesitzt(true);
    zone->Tools.Add(std::move(Werkzeug));
    Layout.AddZone(std::move(zone));
}

// The program's page head of a room's or the project's report: a table of a zone of its own
// whose head rows hold no text and whose first row begins with the project number (a table
// of the document's own is no such head, however short).
bool raumkopf(const TTool_Print_Zone &Zone)
{
    const auto *tabelle = Zone.Tools.Count() == 1
                                  ? dynamic_cast<const TTool_Print_Table *>(Zone.Tools[0])
                                  : nullptr;
    if (!tabelle || tabelle->BodyRowCount() == 0 || tabelle->BodyRow(0).CellCount() == 0) {
        return false;
    }
    for (int k = 0; k < tabelle->HeadRowCount(); ++k) {
        const TZeile &kopf = tabelle->HeadRow(k);
        for (int c = 0; c < kopf.CellCount(); ++c) {
            for (const QString &zeile : kopf.Cell(c).Text.Textzeilen) {
                if (!zeile.isEmpty()) {
                    return false;
                }
            }
        }
    }
    const QStringList &erste = tabelle->BodyRow(0).Cell(0).Text.Textzeilen;
    return !erste.isEmpty() && erste.first().startsWith(QStringLiteral("Projekt-Nr: "));
}

// A zone of a text box whose last part printed nothing (empty lines at the top of a page
// aside).
bool nichtsGedruckt(TTool_Print_Zone &Zone)
{
    auto *text = Zone.Tools.Count() == 1 ? dynamic_cast<TTool_Text *>(Zone.Tools[0]) : nullptr;
    return text && text->Drucktext().NichtsGedruckt();
}

// Font, size and alignment: what a text box carries from its lines before a heading.
bool stilBefehl(const DruckZeile &Zeile)
{
    return Zeile.Befehl == Druckbefehl::Schriftart || Zeile.Befehl == Druckbefehl::Schriftgroesse
           || Zeile.Befehl == Druckbefehl::Ausrichtung;
}

// The last font, size and alignment commands among the first Bis of Zeilen: what a text box
// that takes over from there begins with.
QStringList stileBis(const QStringList &Zeilen, qsizetype Bis)
{
    QString schriftart;
    QString schriftgroesse;
    QString ausrichtung;
    for (qsizetype i = 0; i < Bis && i < Zeilen.size(); ++i) {
        const QString &text = Zeilen.at(i);
        switch (zeileEinordnen(text).Befehl) {
        case Druckbefehl::Schriftart:
            schriftart = text;
            break;
        case Druckbefehl::Schriftgroesse:
            schriftgroesse = text;
            break;
        case Druckbefehl::Ausrichtung:
            ausrichtung = text;
            break;
        default:
            break;
        }
    }
    QStringList stile;
    for (const QString &zeile : {schriftart, schriftgroesse, ausrichtung}) {
        if (!zeile.isEmpty()) {
            stile.append(zeile);
        }
    }
    return stile;
}

void grundzustand(TmyCanvas &Canvas)
{
    Canvas.SetPenWidth(1);
    Canvas.SetPenColor(0);
    Canvas.SetPenStyle(psSolid);
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontName(QStringLiteral("Arial"));
    Canvas.SetFontSize(10);
    Canvas.SetFontStyle(TFontStyles());
    Canvas.SetFontColor(0);
}

} // namespace

struct TDruckRender::Pass
{
    TTool_Print_Zone *Kopf = nullptr;
    TTool_Print_Zone *Uebertrag = nullptr;
    int UebertragHoehe = 0;
    bool KopfGedruckt = false;
    // The head of the current section (zone indexes), whether this page has it, and the
    // zones without height that open the section so far (font commands before its head).
    QList<int> Abschnittskopf;
    bool AbschnittskopfGedruckt = true;
    bool Abschnittsanfang = true;
    QList<int> Anfangszonen;
    // The current page's record still waits for the line its body begins with.
    bool SeiteOffen = true;
    // Something is printed on the current page below its page tools: the section's head,
    // or the body (empty lines at its top and fonts aside).
    bool Inhalt = false;
};

TDruckRender::TDruckRender()
    : m_iconQuadrat(IconQuadratBild(QImage()))
    , m_diagramm([](const DiagrammKopf &Kopf,
                    const QStringList &Zeilen,
                    TmyCanvas &Canvas,
                    const QRect &Bereich) { DrawChartBlock(Kopf, Zeilen, Canvas, Bereich); })
{
    m_felder.append(TSatz());
    m_layout.Programmstile = DefaultFontStyles();
}

TDruckRender::~TDruckRender() = default;

void TDruckRender::setProgrammIcon(const QImage &Icon)
{
    m_iconQuadrat = IconQuadratBild(Icon);
}

void TDruckRender::clear()
{
    m_felder.clear();
    m_satz = 0;
    m_zeile = 0;
    m_ausgabeZonen.clear();
}

bool TDruckRender::LayoutLaden(const QString &FileName)
{
    // The file's zones (a stored document's, or a template's bands) are left out: the body
    // is always the report converted into the layout.
    ZonenListe zonen;
    return m_layout.LoadFromFile(FileName, nullptr, &zonen);
}

bool TDruckRender::LayoutLadenStream(QIODevice *Stream)
{
    return m_layout.LoadFromStream(Stream);
}

void TDruckRender::FeldHinzufuegen(const QString &Name, const QString &Value)
{
    if (m_satz >= m_felder.size()) {
        while (m_felder.size() <= m_satz) {
            m_felder.append(TSatz());
        }
        m_zeile = 0;
    }
    const QString name = myLowerCase(Name);
    TSatz &satz = m_felder[m_satz];
    for (TFeld &feld : satz) {
        if (feld.Name == name) {
            feld.Werte.append(Value);
            return;
        }
    }
    satz.append({name, {Value}});
}

bool TDruckRender::FeldWerteVerbraucht(const QString &Name) const
{
    if (m_felder.isEmpty()) {
        return true;
    }
    if (m_satz < 0 || m_satz >= m_felder.size()) {
        return true;
    }
    const TSatz &satz = m_felder.at(m_satz);
    if (!Name.isEmpty()) {
        const QString name = myLowerCase(Name);
        for (const TFeld &feld : satz) {
            if (feld.Name == name) {
                return m_zeile >= feld.Werte.size();
            }
        }
        return true;
    }
    for (const TFeld &feld : satz) {
        if (m_zeile < feld.Werte.size()) {
            return false;
        }
    }
    return true;
}

QString TDruckRender::FeldWert(const QString &Name)
{
    const QString name = myLowerCase(Name);
    const bool seite = m_seitenIndex >= 0 && m_seitenIndex < m_seiten.size();
    if (name == u"page.number") {
        return IntToStrGrouped(true,
                               seite ? m_seiten.at(m_seitenIndex).Seitennummer : m_seitenZaehler);
    }
    if (name == u"page.count") {
        return IntToStrGrouped(true,
                               seite ? m_seiten.at(m_seitenIndex).Seitenanzahl : m_seitenZaehler);
    }
    const TDateTime moment = m_rendert ? m_moment : Now();
    // The program is German whatever the system's locale.
    if (name == u"document.date") {
        return DateTextShort(false, moment);
    }
    if (name == u"document.time") {
        return TimeTextShort(false, moment);
    }
    if (m_satz >= 0 && m_satz < m_felder.size()) {
        for (const TFeld &feld : m_felder.at(m_satz)) {
            if (feld.Name == name) {
                return m_zeile >= 0 && m_zeile < feld.Werte.size() ? feld.Werte.at(m_zeile)
                                                                   : QString();
            }
        }
    }
    return istKopfFeld(name) ? QString() : QStringLiteral("???");
}

QString TDruckRender::Ersetzen(const QString &Text)
{
    QString ergebnis;
    ergebnis.reserve(Text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype auf = Text.indexOf(u'(', pos);
        if (auf < 0) {
            break;
        }
        ergebnis += QStringView(Text).mid(pos, auf - pos);
        const qsizetype zu = Text.indexOf(u')', auf + 1);
        const QString name = Text.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1);
        const QString wert = FeldWert(name);
        if (wert != u"???") {
            ergebnis += wert;
        } else {
            ergebnis += u'(' + name;
            if (zu >= 0) {
                ergebnis += u')';
            }
        }
        if (zu < 0) {
            return ergebnis;
        }
        pos = zu + 1;
    }
    ergebnis += QStringView(Text).mid(pos);
    return ergebnis;
}

void TDruckRender::flush(Sammlung &Text, QList<TTool_Text *> &Textboxen, Bindung Art)
{
    if (Text.Zeilen.isEmpty()) {
        return;
    }
    auto box = std::make_unique<TTool_Text>();
    box->page = pgFlex;
    box->Layout = &m_layout;
    box->text = Text.Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    box->Quellzeilen = Text.Quellen;
    box->Quellzeile = Text.Quellen.constFirst();
    Textboxen.append(box.get());
    werkzeugZone(m_layout, std::move(box));
    TTool_Print_Zone &zone = *m_layout.Zone(m_layout.ZoneCount() - 1);
    zone.MitNaechster = Art == Bindung::MitNaechster;
    zone.MitVorigem = Art == Bindung::MitVorigem;
    Text = Sammlung();
}

void TDruckRender::flushVorBlock(Sammlung &Text, QList<TTool_Text *> &Textboxen)
{
    // The text's last heading, when only lines that lead into the block follow it.
    qsizetype kopf = -1;
    for (qsizetype i = Text.Zeilen.size() - 1; i >= 0 && kopf < 0; --i) {
        const DruckZeile zeile = zeileEinordnen(Text.Zeilen.at(i));
        if (zeile.Befehl == Druckbefehl::Ueberschrift) {
            kopf = i;
        } else if (zeile.Art != ZeilenArt::Text && !stilBefehl(zeile)) {
            break;
        }
    }
    if (kopf <= 0) {
        flush(Text, Textboxen, kopf == 0 ? Bindung::MitNaechster : Bindung::Keine);
        return;
    }
    // It goes into a zone of its own, which takes the fonts and alignment set before it.
    Sammlung vorBlock;
    for (const QString &stil : stileBis(Text.Zeilen, kopf)) {
        vorBlock.anhaengen(stil, Text.Quellen.at(kopf));
    }
    vorBlock.Zeilen += Text.Zeilen.mid(kopf);
    vorBlock.Quellen += Text.Quellen.mid(kopf);
    Text.Zeilen.resize(kopf);
    Text.Quellen.resize(kopf);
    flush(Text, Textboxen);
    flush(vorBlock, Textboxen, Bindung::MitNaechster);
}

void TDruckRender::Convert(const QStringList &Lines)
{
    Log(QStringLiteral("convert"), 1);
    m_seitenZaehler = 0;
    m_zeilenIndex = 0;
    m_seitenIndex = 0;
    m_quer = false;
    const QSize papier = m_vorschau ? m_vorschau->Papier() : kA4Hochformat;
    auto nutzbreite = [&] {
        const LayoutRaender &r = m_layout.Raender[0];
        return int(std::clamp<qint64>(qint64(papier.width()) - r.Rechts - r.Links, 0, INT_MAX));
    };
    Sammlung sammlung;
    QList<TTool_Text *> textboxen;
    // Only the commands a group of text lines carries have come since the last table.
    bool nachTabelle = false;
    m_letzterDiagrammKopf = DiagrammKopf();
    const int anzahl = int(Lines.size());
    for (m_zeilenIndex = 0; m_zeilenIndex < anzahl; ++m_zeilenIndex) {
        const QString &zeile = Lines.at(m_zeilenIndex);
        const DruckZeile art = zeileEinordnen(zeile);
        if (art.Art != ZeilenArt::Text && !IstGruppenbefehl(art.Befehl)) {
            nachTabelle = false;
        }
        const qsizetype ko = zeile.indexOf(QStringLiteral("°KO"));
        if (ko >= 0) {
            m_layout.KopfFussAnlegen(zeile.mid(ko + 3));
            continue;
        }
        if (zeile.contains(QStringLiteral("°KC"))) {
            continue;
        }
        if (zeile.startsWith(QStringLiteral("°KS1"))) {
            const QString rest = zeile.mid(5);
            if (rest.startsWith(u'0') || rest.startsWith(u'1')) {
                const int satz = rest.startsWith(u'0') ? 0 : 1;
                const QStringList teile = rest.mid(2).split(u'|');
                for (int k = 0; k < 3 && k < teile.size(); ++k) {
                    FeldHinzufuegen(QLatin1String(kKopfFelder[satz][k]), teile.at(k));
                }
            }
            continue;
        }
        if (zeile.startsWith(QStringLiteral("°Q"))) {
            flush(sammlung, textboxen);
            m_quer = querLesen(zeile);
            continue;
        }
        if (zeile.startsWith(QStringLiteral("°G"))) {
            flush(sammlung, textboxen);
            continue;
        }
        if (zeile.startsWith(QStringLiteral("°T"))) {
            nachTabelle = true;
            flushVorBlock(sammlung, textboxen);
            const int erste = m_zeilenIndex;
            QStringList block;
            for (; m_zeilenIndex < anzahl && !Lines.at(m_zeilenIndex).isEmpty(); ++m_zeilenIndex) {
                block.append(Lines.at(m_zeilenIndex));
            }
            block.append(QString());
            auto tabelle = std::make_unique<TTool_Print_Table>();
            tabelle->Layout = &m_layout;
            tabelle->page = pgFlex;
            tabelle->p1.setX(nutzbreite());
            tabelle->ReadLines(block, erste);
            werkzeugZone(m_layout, std::move(tabelle));
            continue;
        }
        if (nachTabelle && art.Art == ZeilenArt::Text && SchliesstAb(Lines, m_zeilenIndex)) {
            // A result of the table: a zone of its own that goes with the table's end; the
            // text after it takes over its fonts.
            const qsizetype ende = TextgruppeAb(Lines, m_zeilenIndex).Ende;
            for (; m_zeilenIndex < ende; ++m_zeilenIndex) {
                sammlung.anhaengen(Lines.at(m_zeilenIndex), m_zeilenIndex);
            }
            --m_zeilenIndex;
            const QStringList stile = stileBis(sammlung.Zeilen, sammlung.Zeilen.size());
            const int quelle = sammlung.Quellen.constLast();
            flush(sammlung, textboxen, Bindung::MitVorigem);
            for (const QString &stil : stile) {
                sammlung.anhaengen(stil, quelle);
            }
            nachTabelle = false;
            continue;
        }
        if (art.Art == ZeilenArt::Text) {
            nachTabelle = false;
        }
        if (zeile.startsWith(QStringLiteral("°Dc"))) {
            flushVorBlock(sammlung, textboxen);
            diagrammBlock(Lines, papier);
            continue;
        }
        if (zeile.startsWith(QStringLiteral("°XA"))) {
            flush(sammlung, textboxen);
            auto zone = std::make_unique<TTool_Print_Zone>(&m_layout);
            zone->EigeneTools = true;
            zone->Art = zaNewpage;
            zone->Neustart = zeile == u"°XA0";
            m_layout.AddZone(std::move(zone));
            continue;
        }
        sammlung.anhaengen(zeile, m_zeilenIndex);
    }
    flush(sammlung, textboxen);
    // The boxes take the place the prescan will give the body: the first page's left margin
    // and the usable width of the paper with the layout's margins as they now stand.
    const int links = m_layout.Raender[0].Links;
    const int breite = nutzbreite();
    for (TTool_Text *box : std::as_const(textboxen)) {
        box->p0.setX(links);
        box->p1.setX(int(std::clamp<qint64>(qint64(links) + breite, INT_MIN, INT_MAX)));
    }
    Log(QStringLiteral("convert"), -1);
}

void TDruckRender::diagrammBlock(const QStringList &Lines, const QSize &Papier)
{
    auto werkzeug = std::make_unique<DiagrammWerkzeug>();
    werkzeug->Layout = &m_layout;
    werkzeug->page = pgFlex;
    werkzeug->Quellzeile = m_zeilenIndex;
    werkzeug->Kopf = diagrammKopfLesen(Lines.at(m_zeilenIndex), m_letzterDiagrammKopf);
    m_letzterDiagrammKopf = werkzeug->Kopf;
    if (werkzeug->Kopf.TypUngueltig) {
        m_layout.Meldungen().zeigen(meldungDiagrammTyp());
    }
    // The block runs up to its empty line, which closes it and is used up with it.
    const int anzahl = int(Lines.size());
    for (++m_zeilenIndex; m_zeilenIndex < anzahl && !Lines.at(m_zeilenIndex).isEmpty();
         ++m_zeilenIndex) {
        werkzeug->Zeilen.append(Lines.at(m_zeilenIndex));
    }
    // Percent of the page less 40 mm, as the report renderer takes them.
    werkzeug->Basisbreite = std::max(0, Papier.width() - 400);
    werkzeug->Basishoehe = std::max(0, Papier.height() - 400);
    werkzeug->Zeichner = m_diagramm;
    werkzeugZone(m_layout, std::move(werkzeug));
}

void TDruckRender::instanziieren(const TTool_Print_Zone &Zone)
{
    auto kopie = std::make_unique<TTool_Print_Zone>(&m_layout);
    kopie->Assign(Zone);
    kopie->ResolveTexts(*this);
    m_ausgabeZonen.push_back(std::move(kopie));
}

void TDruckRender::zone_auswerten()
{
    Log(QStringLiteral("zone_auswerten"), 0);
    const int saetze = std::max<int>(1, int(m_felder.size()));
    for (m_satz = 0; m_satz < saetze; ++m_satz) {
        m_zeile = 0;
        QString zaehlfeld;
        bool tabelle = false;
        for (int i = 0; i < m_layout.ZoneCount(); ++i) {
            const TTool_Print_Zone &zone = *m_layout.Zone(i);
            switch (zone.Art) {
            case zaNormal:
            case zaNewpage:
                instanziieren(zone);
                break;
            case zaTablehead:
                zaehlfeld = zone.countmarker;
                m_zeile = 0;
                instanziieren(zone);
                tabelle = true;
                break;
            case zaTablerow:
                while (tabelle && !FeldWerteVerbraucht(zaehlfeld)) {
                    instanziieren(zone);
                    ++m_zeile;
                }
                break;
            case zaTablecarry:
                if (tabelle) {
                    instanziieren(zone);
                }
                break;
            case zaTableend:
                instanziieren(zone);
                m_zeile = 0;
                zaehlfeld.clear();
                tabelle = false;
                break;
            default:
                break;
            }
        }
    }
    m_satz = 0;
    m_zeile = 0;
}

ToolBereich TDruckRender::bereich(int Y, int Reserve) const
{
    ToolBereich b;
    b.Breite = m_nutzBreite;
    b.Hoehe = int(std::clamp<qint64>(qint64(m_oben) + m_nutzHoehe - Y - Reserve, 1, INT_MAX));
    b.X = m_links;
    b.Y = Y;
    // Right below the section head, or below a heading at the top that goes with what
    // follows, nothing is gained by moving on either.
    b.Seitenanfang = Y == m_oben || Y == m_koerperOben;
    b.Folgeseite = m_seitenIndex >= 0 && m_seitenIndex < m_seiten.size()
                   && m_seiten.at(m_seitenIndex).Ueberlauf;
    b.Seitenkoerper = m_nutzHoehe;
    b.Dehnung = m_dehnung;
    return b;
}

void TDruckRender::neueSeite(Pass &, bool Finish)
{
    if (m_prescan) {
        ++m_seitenZaehler;
        ++m_seitenIndex;
        LayoutSeite s;
        s.Index = m_seitenIndex;
        s.Seitennummer = m_seitenZaehler;
        s.Quer = m_quer;
        const QSize papier = m_vorschau->Papier();
        s.Breite = m_quer ? std::max(papier.width(), papier.height()) : papier.width();
        s.Hoehe = m_quer ? std::min(papier.width(), papier.height()) : papier.height();
        const LayoutRaender &satz = m_layout.Raender[s.Seitennummer == 1 ? 0 : 1];
        const LayoutRaender &erste = m_layout.Raender[0];
        s.Links = satz.Links;
        s.Oben = satz.Oben;
        s.NutzHoehe = int(std::clamp<qint64>(qint64(s.Hoehe) - satz.Oben - satz.Unten, 0, INT_MAX));
        s.NutzBreite = int(
                std::clamp<qint64>(qint64(s.Breite) - erste.Rechts - erste.Links, 0, INT_MAX));
        if (const auto kuerzer = m_nutzHoeheVon.constFind(m_seitenIndex);
            kuerzer != m_nutzHoeheVon.constEnd() && *kuerzer < s.NutzHoehe) {
            s.Dehnung = s.NutzHoehe - std::max(0, *kuerzer);
            s.NutzHoehe -= s.Dehnung;
        }
        if (m_seitenIndex < m_seiten.size()) {
            m_seiten[m_seitenIndex] = s;
        } else {
            m_seiten.append(s);
        }
        m_links = s.Links;
        m_oben = s.Oben;
        m_nutzBreite = s.NutzBreite;
        m_nutzHoehe = s.NutzHoehe;
        m_dehnung = s.Dehnung;
        return;
    }
    if (Finish) {
        SeiteAbschliessen();
    }
    if (m_seitenIndex + 1 >= m_seiten.size()) {
        m_layout.Meldungen().zeigen(QStringLiteral("Seitenanzahl stimmt nicht"));
        return;
    }
    ++m_seitenIndex;
    const LayoutSeite &s = m_seiten.at(m_seitenIndex);
    if (Finish) {
        m_vorschau->setQuer(s.Quer);
        m_vorschau->neueSeite();
    }
    m_c->setPainter(m_vorschau->Canvas());
    m_links = s.Links;
    m_oben = s.Oben;
    m_nutzBreite = s.NutzBreite;
    m_nutzHoehe = s.NutzHoehe;
    m_dehnung = s.Dehnung;
    // The page tools show the head fields of the first record's first row.
    const int satz = m_satz;
    const int zeile = m_zeile;
    m_satz = 0;
    m_zeile = 0;
    for (TTool_grund *tool : m_layout.Tools()) {
        if (auto *text = dynamic_cast<TTool_Text *>(tool);
            text && (tool->page & (pgErste | pgFolgende))) {
            text->texttrans = Ersetzen(text->text);
        }
    }
    m_satz = satz;
    m_zeile = zeile;
    SeitenToolsZeichnen(m_seitenIndex == 0);
}

void TDruckRender::SeitenToolsZeichnen(bool ErsteSeite)
{
    const LayoutSeite &s = m_seiten.at(m_seitenIndex);
    // Page tools set their own fonts and pens; the body goes on as the prescan measured it.
    CanvasStyle stil;
    m_c->GetCanvasStyle(stil);
    for (TTool_grund *tool : m_layout.Tools()) {
        if (tool->isHeaderFooter && !m_briefbogen) {
            continue;
        }
        const int pg = tool->page;
        const bool passt = pg == 0 || (ErsteSeite && (pg & pgErste))
                           || (!ErsteSeite && (pg & pgFolgende));
        if (!passt) {
            continue;
        }
        tool->Area = {s.Breite, s.Hoehe, 0, 0, true};
        tool->NurMessen = false;
        tool->Fortsetzung = false;
        tool->Paint(*m_c);
    }
    m_c->SetCanvasStyle(stil);
}

void TDruckRender::SeiteAbschliessen()
{
    m_c->StretchDraw(kIconFeld, m_iconQuadrat);
}

int TDruckRender::kopfOderUebertrag(TTool_Print_Zone &Zone, int Y, bool Prescan)
{
    Zone.ResolveTexts(*this);
    Zone.Measure(*m_c, bereich(Y, 0));
    Zone.FortsetzungOffen = false;
    return Zone.Paint(*m_c, bereich(Y, 0), Prescan);
}

int TDruckRender::abschnittsKopf(const Pass &P, int Y)
{
    // The head keeps its own fonts; the body goes on as it was.
    CanvasStyle stil;
    m_c->GetCanvasStyle(stil);
    for (const int k : P.Abschnittskopf) {
        Y = kopfOderUebertrag(*m_ausgabeZonen[std::size_t(k)], Y, m_prescan);
    }
    // The body keeps off the head's rule by what the empty line after the head gives in the
    // report: half a line.
    Y += truncToInt(1.1 * std::abs(m_c->GetFontHeight())) / 2;
    m_c->SetCanvasStyle(stil);
    m_koerperOben = Y;
    return Y;
}

int TDruckRender::anfangshoehe(TTool_Print_Zone &Zone, int Y, int Reserve)
{
    CanvasStyle stil;
    m_c->GetCanvasStyle(stil);
    Zone.Measure(*m_c, bereich(Y, Reserve));
    m_c->SetCanvasStyle(stil);
    if (Zone.EigeneTools && Zone.Tools.Count() == 1) {
        if (const auto *tabelle = dynamic_cast<const TTool_Print_Table *>(Zone.Tools[0])) {
            return tabelle->AnfangsHoehe();
        }
    }
    return Zone.GemesseneHoehe;
}

void TDruckRender::nachlaufSetzen(int I, int Y, int Reserve)
{
    TTool_Print_Zone &zone = *m_ausgabeZonen[std::size_t(I)];
    auto *tabelle = zone.EigeneTools && zone.Tools.Count() == 1
                            ? dynamic_cast<TTool_Print_Table *>(zone.Tools[0])
                            : nullptr;
    if (!tabelle) {
        return;
    }
    tabelle->Nachlauf = 0;
    if (I + 1 < AusgabeZonenAnzahl()) {
        TTool_Print_Zone &danach = *m_ausgabeZonen[std::size_t(I) + 1];
        if (danach.MitVorigem && danach.Art == zaNormal) {
            tabelle->Nachlauf = anfangshoehe(danach, Y, Reserve);
        }
    }
}

void TDruckRender::seitenwechsel(Pass &P, int &Y)
{
    m_seiten[m_seitenIndex].EndeY = Y;
    neueSeite(P, true);
    if (m_prescan) {
        m_seiten[m_seitenIndex].Ueberlauf = true;
    }
    Y = m_oben;
    m_koerperOben = m_oben;
    P.KopfGedruckt = false;
    P.AbschnittskopfGedruckt = false;
    P.SeiteOffen = true;
    P.Inhalt = false;
}

void TDruckRender::durchgang(Pass &P)
{
    grundzustand(*m_c);
    m_zeilenIndex = 0;
    m_seitenIndex = -1;
    m_seitenZaehler = 0;
    neueSeite(P, false);
    int y = m_oben;
    m_koerperOben = m_oben;
    const int anzahl = AusgabeZonenAnzahl();
    for (int i = 0; i < anzahl; ++i) {
        Log(QStringLiteral("Zone:") + myIntToStr(i), 0);
        TTool_Print_Zone &zone = *m_ausgabeZonen[std::size_t(i)];
        LayoutSeite &seite = m_seiten[m_seitenIndex];
        if (zone.Art == zaTablehead) {
            P.Kopf = &zone;
            P.KopfGedruckt = false;
            P.Uebertrag = nullptr;
            P.UebertragHoehe = 0;
            for (int k = i + 1; k < anzahl; ++k) {
                TTool_Print_Zone &z = *m_ausgabeZonen[std::size_t(k)];
                if (z.Art == zaTablehead || z.Art == zaTableend) {
                    break;
                }
                if (z.Art == zaTablecarry) {
                    P.Uebertrag = &z;
                    break;
                }
            }
            if (P.Uebertrag) {
                P.Uebertrag->ResolveTexts(*this);
                P.Uebertrag->Measure(*m_c, bereich(y, 0));
                P.UebertragHoehe = P.Uebertrag->GemesseneHoehe;
            }
            continue;
        }
        if (zone.Art == zaNewpage) {
            // A page break where nothing of the body is printed yet makes no page (nor does it
            // start the numbering again), as in the report.
            if (P.Inhalt) {
                seite.NaechsteZone = i;
                seite.EndeY = y;
                if (zone.Neustart) {
                    m_seitenZaehler = 0;
                }
                neueSeite(P, true);
                y = m_oben;
                m_koerperOben = m_oben;
                P.SeiteOffen = true;
                P.KopfGedruckt = false;
                P.Inhalt = false;
            }
            P.Abschnittskopf.clear();
            P.AbschnittskopfGedruckt = true;
            P.Abschnittsanfang = true;
            P.Anfangszonen.clear();
            continue;
        }
        if (zone.Art == zaTablecarry) {
            continue;
        }
        // A result after its table may use the page's full body (what closes stays).
        const int reserve = (P.Uebertrag ? P.UebertragHoehe : 0)
                            - (zone.MitVorigem ? m_dehnung : 0);
        if (m_prescan) {
            nachlaufSetzen(i, y, reserve);
            zone.Measure(*m_c, bereich(y, reserve));
            if (P.Abschnittsanfang) {
                // A section that opens with the program's page head (after zones that only
                // set fonts) has it as its head.
                P.Anfangszonen.append(i);
                if (raumkopf(zone) && zone.GemesseneHoehe <= m_nutzHoehe / 8) {
                    m_abschnittsKoepfe.insert(i, P.Anfangszonen);
                    P.Abschnittsanfang = false;
                } else if (zone.GemesseneHoehe > 0) {
                    P.Abschnittsanfang = false;
                }
            }
            // A zone that does not fit begins the next page, unless the page has nothing yet
            // (it would not fit there either) or it may split with room to spare. A heading
            // before a table begins a page only with the table's start (which must end above
            // the limit: the table's own check is strict).
            const qint64 unten = qint64(m_oben) + m_nutzHoehe;
            qint64 mit = 0;
            // Where nothing is printed above it (the top of the body, below the section
            // head, a heading or empty lines there), moving on gains nothing.
            const bool seitenanfang = y == m_oben || y == m_koerperOben;
            if (zone.MitNaechster && !seitenanfang) {
                for (int j = i + 1; j < anzahl; ++j) {
                    TTool_Print_Zone &naechste = *m_ausgabeZonen[std::size_t(j)];
                    if (naechste.Art == zaNormal) {
                        nachlaufSetzen(j, y, reserve);
                        mit = anfangshoehe(naechste, y, reserve);
                    }
                    if (naechste.Art != zaTablecarry) {
                        break;
                    }
                }
            }
            if (!seitenanfang && mit > 0
                && unten <= qint64(y) + zone.GemesseneHoehe + mit + reserve) {
                seite.NaechsteZone = i;
                seitenwechsel(P, y);
            } else if (y != m_oben && unten < qint64(y) + zone.GemesseneHoehe + reserve) {
                const bool teilen = zone.Teilbarkeit && unten - y - reserve > kTeilenAb;
                if (!teilen) {
                    seite.NaechsteZone = i;
                    seitenwechsel(P, y);
                }
            }
        } else if (i == seite.NaechsteZone) {
            if (P.Uebertrag) {
                kopfOderUebertrag(*P.Uebertrag, y, false);
            }
            seitenwechsel(P, y);
        }
        zone.FortsetzungOffen = false;
        int ohneFortschritt = 0;
        // The zone began at the top of the page's body.
        bool oben = false;
        // Its last part began there.
        bool teilOben = false;
        for (int teil = 0;; ++teil) {
            if (!P.Abschnittskopf.isEmpty() && !P.AbschnittskopfGedruckt) {
                y = abschnittsKopf(P, y);
                P.AbschnittskopfGedruckt = true;
                P.Inhalt = true;
            }
            if (P.Kopf && !P.KopfGedruckt) {
                y = kopfOderUebertrag(*P.Kopf, y, m_prescan);
                P.KopfGedruckt = true;
            }
            if (m_prescan && P.SeiteOffen) {
                // The report line the page's body begins with.
                bool mitten = false;
                const int quelle = zone.Tools.Count() > 0
                                           ? zone.Tools[0]->NaechsteQuellzeile(mitten)
                                           : -1;
                if (quelle >= 0) {
                    m_seiten[m_seitenIndex].ErsteZeile = quelle;
                    m_seiten[m_seitenIndex].ZeileGeteilt = mitten;
                    P.SeiteOffen = false;
                }
            }
            const int vorher = y;
            teilOben = y == m_oben || y == m_koerperOben;
            if (teil == 0) {
                oben = teilOben;
            }
            y = zone.Paint(*m_c, bereich(y, reserve), m_prescan);
            P.Inhalt = P.Inhalt || (y > vorher && !nichtsGedruckt(zone));
            if (!zone.FortsetzungOffen) {
                break;
            }
            // Every continuing part prints something; should a tool still make no headway,
            // the zone ends here rather than turning pages without end.
            ohneFortschritt = y > vorher ? 0 : ohneFortschritt + 1;
            if (ohneFortschritt >= 2) {
                Log(QStringLiteral("render.zone ohne Fortschritt"), 0);
                zone.FortsetzungOffen = false;
                for (TTool_grund *tool : zone.Tools) {
                    tool->Fortsetzung = false;
                }
                break;
            }
            if (P.Uebertrag) {
                kopfOderUebertrag(*P.Uebertrag, y, m_prescan);
            }
            seitenwechsel(P, y);
        }
        if ((oben && zone.MitNaechster) || (teilOben && nichtsGedruckt(zone))) {
            // What the heading heads begins below it as at the top of the page; so does what
            // follows empty lines there.
            m_koerperOben = y;
        }
        if (const auto kopf = m_abschnittsKoepfe.constFind(i);
            kopf != m_abschnittsKoepfe.constEnd()) {
            P.Abschnittskopf = *kopf;
            P.AbschnittskopfGedruckt = true;
            P.Abschnittsanfang = false;
        }
        if (!m_prescan) {
            const TColor stift = m_c->GetPenColor();
            const int rechts = int(
                    std::clamp<qint64>(qint64(m_links) + m_nutzBreite, INT_MIN, INT_MAX));
            m_c->LineColor(m_links, y, rechts, y, 0xC0C0C0);
            m_c->SetPenColor(stift);
        }
        if (zone.Art == zaTableend) {
            P.Kopf = nullptr;
            P.Uebertrag = nullptr;
            P.UebertragHoehe = 0;
        }
    }
    m_seiten[m_seitenIndex].EndeY = y;
}

bool TDruckRender::kurzeEndenVerlegen()
{
    QList<Seitenbelegung> belegung;
    belegung.reserve(m_seiten.size());
    for (const LayoutSeite &s : m_seiten) {
        belegung.append({s.EndeY - s.Oben, s.NutzHoehe, s.Ueberlauf});
    }
    return KurzeEndenVerlegen(belegung, m_nutzHoeheVon);
}

void TDruckRender::ausgabe()
{
    if (!m_vorschau) {
        return;
    }
    TCanvasOri oberflaeche;
    ausgabe(oberflaeche);
}

void TDruckRender::ausgabe(TCanvasOri &Oberflaeche)
{
    if (!m_vorschau || m_rendert) {
        return;
    }
    m_rendert = true;
    m_abgebrochen = false;
    Log(QStringLiteral("render.ausgabe"), 1);
    m_c = &Oberflaeche;
    // The passes measure each text of a table more than once: the surface keeps them all.
    const TexteBehalten behalten = Oberflaeche.texteBehalten();
    Oberflaeche.setTexteBehalten(TexteBehalten::Alle);
    SeitenSpeicher &vorschau = *m_vorschau;
    try {
        m_moment = Now();
        m_layout.Meldungen().leeren();
        vorschau.leeren();
        vorschau.setQuer(false);
        vorschau.beginDoc();
        m_seiten = {LayoutSeite()};
        m_seitenIndex = 0;
        m_quer = false;
        Oberflaeche.setPainter(static_cast<QPainter *>(nullptr));
        Oberflaeche.SetPixelsPerInch(kSeiteProZoll);
        if (m_ausgabeZonen.empty()) {
            m_layout.zonePrepare(true);
            zone_auswerten();
        }
        Log(QStringLiteral("pp"), 0);
        m_nutzHoeheVon.clear();
        m_prescan = true;
        // Pages are laid out again while a section ends on a page of a few lines only (each
        // time the page before gives more; a page gives once).
        for (int lauf = 0; lauf < 4; ++lauf) {
            m_seiten = {LayoutSeite()};
            m_seitenIndex = 0;
            m_abschnittsKoepfe.clear();
            Pass vorlauf;
            durchgang(vorlauf);
            if (!kurzeEndenVerlegen()) {
                break;
            }
        }
        // Pages per numbering run: the number of the last page before the next page 1.
        for (qsizetype j = m_seiten.size() - 1; j >= 0; --j) {
            const bool letzte = j + 1 == m_seiten.size() || m_seiten.at(j + 1).Seitennummer == 1;
            m_seiten[j].Seitenanzahl = letzte ? m_seiten.at(j).Seitennummer
                                              : m_seiten.at(j + 1).Seitenanzahl;
        }
        Pass ausgabePass;
        m_prescan = false;
        durchgang(ausgabePass);
        SeiteAbschliessen();
    } catch (const std::exception &) {
        Log(QStringLiteral("render.exception"), 0);
        m_abgebrochen = true;
    }
    if (vorschau.imDokument()) {
        vorschau.endDoc();
    }
    Oberflaeche.setPainter(static_cast<QPainter *>(nullptr));
    Oberflaeche.setTexteBehalten(behalten);
    m_c = nullptr;
    m_letzteSeiten = m_seiten;
    m_seiten.clear();
    m_prescan = false;
    m_rendert = false;
    Log(QStringLiteral("render.ausgabe"), -1);
}

} // namespace frigano
