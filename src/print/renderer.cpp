#include "renderer.h"

#include "diagrammmaler.h"

#include "drucklauf.h"
#include "kurzeseiten.h"
#include "seitenspeicher.h"
#include "textausgabe.h"
#include "zusammenhalt.h"

#include "model/druckdokument.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/streams.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include <QScopeGuard>

#include <algorithm>

namespace frigano {

namespace {

// Page units are 0.1 mm: 254 per inch.
constexpr int kSeiteProZoll = 254;

// The first pass goes back to keep points; this bounds its steps whatever the document
// holds (a never-expected state, logged as a page processing error).
qint64 schrittGrenze(qsizetype Zeilen)
{
    return qint64(Zeilen) * 200 + 100000;
}

bool nurStriche(const QString &Zeile)
{
    return !Zeile.isEmpty() && Zeile.size() < 200 && Zeile.count(u'|') == Zeile.size();
}

QString ohneStriche(const QString &Zeile)
{
    return nurStriche(Zeile) ? QStringLiteral(" ") : Zeile;
}

} // namespace

DruckRenderer::DruckRenderer()
    : m_iconQuadrat(IconQuadratBild(QImage()))
    , m_diagramm([](const DiagrammKopf &Kopf,
                    const QStringList &Zeilen,
                    TmyCanvas &Canvas,
                    const QRect &Bereich) { DrawChartBlock(Kopf, Zeilen, Canvas, Bereich); })
{ }

DruckRenderer::~DruckRenderer() = default;

void DruckRenderer::setProgrammIcon(const QImage &Icon)
{
    m_icon = Icon;
    m_iconQuadrat = IconQuadratBild(Icon);
}

void DruckRenderer::aufbauen(const DruckDokument &Dokument, SeitenSpeicher &Seiten)
{
    TCanvasOri oberflaeche;
    aufbauen(Dokument, Seiten, oberflaeche);
}

void DruckRenderer::aufbauen(const DruckDokument &Dokument,
                             SeitenSpeicher &Seiten,
                             TCanvasOri &Oberflaeche)
{
    // The run measures each text of a table more than once: the surface keeps them all.
    const TexteBehalten behalten = Oberflaeche.texteBehalten();
    Oberflaeche.setTexteBehalten(TexteBehalten::Alle);
    const auto zurueck = qScopeGuard([&] { Oberflaeche.setTexteBehalten(behalten); });
    // A run that ends a section on a page of a few lines gives way to one in which the page
    // before gives more (each page once, a few times at most).
    QHash<int, int> grenzen;
    for (int lauf = 0;; ++lauf) {
        DruckLauf druck(*this, Dokument, Seiten, Oberflaeche);
        druck.setSeitengrenzen(grenzen, lauf > 0);
        if (druck.ausfuehren(lauf < 3 ? &grenzen : nullptr)) {
            return;
        }
    }
}

DruckLauf::DruckLauf(DruckRenderer &Renderer,
                     const DruckDokument &Dokument,
                     SeitenSpeicher &Seiten,
                     TCanvasOri &Oberflaeche)
    : m_renderer(Renderer)
    , m_ziel(Seiten)
    , m_c(Oberflaeche)
    , m_zeilen(Dokument.Zeilen())
    , m_datum(Renderer.m_datumtext)
{
    m_kopfFuss.Erste.Zeilen = {Dokument.Kopfzeile(1),
                               Dokument.Kopfzeile(2),
                               Dokument.Kopfzeile(3),
                               Dokument.Fusszeile()};
    m_kopfFuss.Folge.Zeilen = Dokument.Folgekopf();
    m_f.Raender = Renderer.m_raender;
}

bool DruckLauf::ausfuehren(QHash<int, int> *Kurz)
{
    Log(QStringLiteral("aufbauen"), 1);
    // The measuring pass draws nowhere: the surface gets the store's painter when the drawing
    // pass begins.
    m_c.setPainter(static_cast<QPainter *>(nullptr));
    m_c.SetPixelsPerInch(kSeiteProZoll);
    m_ziel.leeren();
    m_ziel.setQuer(false);
    m_quer = false;
    m_breite = m_ziel.PapierBreite();
    m_hoehe = m_ziel.PapierHoehe();
    Log(QStringLiteral("neueseite0"), 0);
    neueSeite(0, true);
    seitemetaNeu(true);
    Log(QStringLiteral("iniok"), 0);
    m_grafiken.leeren();
    m_diagramme.clear();
    aufraeumen();
    Log(QStringLiteral("Zeilen:") + IntToStrGrouped(true, m_zeilen.size()), 0);
    const bool leer = m_zeilen.isEmpty();
    fortschritt(0.0);
    messen();
    if (!leer && Kurz && kurzeEndenVerlegen(*Kurz)) {
        Log(QStringLiteral("prescan kurze Seite"), 0);
        m_c.setPainter(static_cast<QPainter *>(nullptr));
        Log(QStringLiteral("druck.aufbauen"), -1);
        return false;
    }
    if (!leer) {
        Log(QStringLiteral("prescan ende"), 0);
        zeichnenBeginnen();
        fortschritt(0.0);
        zeichnen();
        Log(QStringLiteral("seitenende"), 0);
    } else {
        // No line at all: the drawing pass still gives the one page with its head and foot.
        Log(QStringLiteral("seitenende"), 0);
        Log(QStringLiteral("prescan2"), 0);
        zeichnenBeginnen();
    }
    seitenende();
    m_f.Notiz.clear();
    m_ziel.endDoc();
    m_c.setPainter(static_cast<QPainter *>(nullptr));
    m_diagramme.clear();

    m_renderer.m_seiten = m_seiten;
    m_renderer.m_zeilen = m_zeilen;
    m_renderer.m_kopfFuss = m_kopfFuss;
    m_renderer.m_datumtext = m_datum;
    Log(QStringLiteral("druck.aufbauen"), -1);
    return true;
}

bool DruckLauf::kurzeEndenVerlegen(QHash<int, int> &Kurz) const
{
    QList<Seitenbelegung> belegung;
    belegung.reserve(m_seiten.size());
    const qsizetype anzahl = m_seiten.size();
    for (qsizetype p = 0; p < anzahl; ++p) {
        const tseite &s = m_seiten.at(p);
        belegung.append({(p + 1 == anzahl ? m_y : s.EndeY) - s.SeitenOben,
                         s.Hoehe - s.SeitenOben - m_f.Raender.Unten - 40,
                         s.Ueberlauf});
    }
    return KurzeEndenVerlegen(belegung, Kurz);
}

void DruckLauf::messen()
{
    // The pass goes back to keep points; this bounds its steps whatever the document holds.
    const qint64 grenzeSchritte = schrittGrenze(m_zeilen.size());
    qint64 schritte = 0;
    while (m_index < m_zeilen.size()) {
        zeileBearbeiten();
        const int naechste = m_weiter ? m_index + 1 : m_index;
        if (m_y >= grenze() && naechste < m_zeilen.size()) {
            neueSeite(naechste, true);
            m_seiten[m_seitenIndex].Ueberlauf = true;
        }
        if (m_weiter) {
            ++m_index;
        }
        fortschritt(double(m_index) / double(m_zeilen.size()));
        if (++schritte > grenzeSchritte) {
            Log(QStringLiteral("Seitenverarbeitungsfehler"), 0);
            m_index = int(m_zeilen.size());
        }
    }
}

void DruckLauf::zeichnen()
{
    while (m_index < m_zeilen.size()) {
        while (m_index > 0 && m_seitenIndex + 1 < m_seiten.size()
               && m_seiten.at(m_seitenIndex + 1).ErsteZeile == m_index) {
            seitenende();
            seitemetaNeu(false);
        }
        zeileBearbeiten();
        if (m_weiter) {
            ++m_index;
        }
        fortschritt(double(m_index) / double(m_zeilen.size()));
    }
}

void DruckLauf::zeileBearbeiten()
{
    m_weiter = true;
    m_schluss = false;
    m_bildBezug = m_index;
    // A subscript or superscript that a line leaves open ends with it, so that a text such as
    // "V°(sub R : 52,8" sets neither the lines nor the tables after it small.
    m_c.SetSubSuper(ssNormal);
    zeileAusfuehren(m_zeilen.at(m_index));
}

void DruckLauf::fortschritt(double Anteil) const
{
    if (m_renderer.m_fortschritt) {
        m_renderer.m_fortschritt(std::min(1.0, Anteil));
    }
}

void DruckLauf::aufraeumen()
{
    while (!m_zeilen.isEmpty()
           && (m_zeilen.last().isEmpty() || m_zeilen.last().startsWith(QStringLiteral("°X"))
               || m_zeilen.last().startsWith(QStringLiteral("°U")))) {
        m_zeilen.removeLast();
    }
    const qsizetype anzahl = m_zeilen.size();
    QStringList neu;
    neu.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i) {
        QString zeile = m_zeilen.at(i);
        if (i == anzahl - 1) {
            neu.append(zeile);
            break;
        }
        if (zeile == u"°XB" && m_zeilen.at(i + 1) == u"°XB") {
            continue;
        }
        for (int t = absolutTextTrennstelle(zeile); t >= 0; t = absolutTextTrennstelle(zeile)) {
            neu.append(ohneStriche(zeile.left(t)));
            zeile = zeile.mid(t);
        }
        neu.append(ohneStriche(zeile));
    }
    m_zeilen = std::move(neu);
}

void DruckLauf::zeileAusfuehren(const QString &Zeile)
{
    const DruckZeile zeile = zeileEinordnen(Zeile);
    switch (zeile.Art) {
    case ZeilenArt::Leer:
        leerzeile();
        return;
    case ZeilenArt::Text:
        if (m_f.Tabelle.offen()) {
            tabellenzeile();
            return;
        }
        if (misst()) {
            if (IstUeberschrift(m_zeilen, m_index)) {
                ueberschriftHalten(m_index, true);
            } else if (!ueberschriftOffen() || !fuehrtZuTabelle()) {
                einheit(m_index, false);
            }
        }
        absatz(Zeile);
        return;
    case ZeilenArt::Befehl:
        break;
    }
    switch (zeile.Befehl) {
    case Druckbefehl::Raender:
        raenderSetzen(Zeile);
        break;
    case Druckbefehl::AbsoluterText:
        absoluterText(Zeile);
        break;
    case Druckbefehl::Diagramm:
        diagramm();
        break;
    case Druckbefehl::Schriftart:
        if (const QString name = schriftartLesen(Zeile); !name.isEmpty()) {
            m_c.SetFontName(name);
        }
        break;
    case Druckbefehl::GrafikRegistrieren:
        if (misst()) {
            grafikRegistrieren(Zeile);
        }
        break;
    case Druckbefehl::GrafikZeichnen:
        if (misst()) {
            feststellen();
        }
        grafikZeichnen(zeile.Rest);
        break;
    case Druckbefehl::Schriftgroesse:
        m_c.SetFontSize(schriftgroesseLesen(Zeile));
        break;
    case Druckbefehl::Kopfzeile:
        if (const auto befehl = kopfzeileLesen(Zeile)) {
            befehl->anwenden(m_kopfFuss);
        }
        break;
    case Druckbefehl::KopfLoeschen:
        kopfzeilenLoeschen(m_kopfFuss);
        break;
    case Druckbefehl::KopfBild:
        kopfFussBild(zeile.Rest, true);
        break;
    case Druckbefehl::FussBild:
        kopfFussBild(zeile.Rest, false);
        break;
    case Druckbefehl::Einzug:
        m_f.Einzug = einzugLesen(Zeile);
        break;
    case Druckbefehl::Liste:
        liste(Zeile);
        break;
    case Druckbefehl::Orientierung:
        orientierung(Zeile);
        break;
    case Druckbefehl::Tabelle:
        tabelleDefinieren(Zeile);
        break;
    case Druckbefehl::Fussnote:
        m_f.Notiz = zeile.Rest;
        break;
    case Druckbefehl::Ueberschrift:
        ueberschrift(zeile.Rest);
        break;
    case Druckbefehl::Seitenumbruch:
        seitenumbruch(Zeile);
        break;
    case Druckbefehl::Haltepunkt:
        haltepunkt(Zeile);
        break;
    case Druckbefehl::Ausrichtung:
        ausrichtung(Zeile);
        break;
    case Druckbefehl::Datum:
        m_datum = zeile.Rest;
        break;
    case Druckbefehl::ParameterFehlt:
        if (!m_parameterFehltGezeigt) {
            m_parameterFehltGezeigt = true;
            melden(meldungParameterFehlt());
        }
        break;
    case Druckbefehl::Zellformat:
        zellformat(Zeile);
        break;
    case Druckbefehl::Keiner:
    case Druckbefehl::Ohne:
        break;
    }
}

void DruckLauf::raenderSetzen(const QString &Zeile)
{
    const RaenderBefehl befehl = raenderLesen(Zeile);
    if (seiteHatInhalt()) {
        const int vorher = m_index;
        neueSeite(m_index, true);
        if (!m_weiter || m_index != vorher) {
            // Gone back to a keep point: this line comes again.
            return;
        }
    }
    befehl.anwenden(m_f.Raender);
    m_seitenOben = m_f.Raender.Oben;
    m_y = m_seitenOben;
    m_leerBis = m_y;
    m_halt.Y = m_seitenOben;
    m_halt.Oben = true;
    m_f.UntenReserve = m_f.Raender.Unten;
}

void DruckLauf::leerzeile()
{
    const int hoehe = zeilenhoehe();
    const bool tabelle = m_f.Tabelle.offen();
    const int vorschub = tabelle ? truncToInt(1.1 * hoehe) / 2 : hoehe;
    if (tabelle) {
        tabelleSchliessen();
    }
    // At the top of a page, where nothing is printed yet, the line counts as nothing: on a
    // page that the body ran onto it takes no room either.
    if (seiteHatInhalt()) {
        m_y += vorschub;
    } else if (m_seitenIndex >= m_seiten.size() || !m_seiten.at(m_seitenIndex).Ueberlauf) {
        leerRaum(vorschub);
    }
    // What the line ends is complete: no page break goes back to it, unless a closing group
    // follows, which takes it along (with this line).
    if (misst() && m_halt.Zeile >= 0 && (tabelle || haltWeich())) {
        const int schluss = SchlussgruppeAb(m_zeilen, m_index + 1);
        m_halt.Art = schluss > 0 ? Halteart::Block : Halteart::Vorige;
        m_halt.Rest = schluss;
        m_halt.Schluss = schluss > 0;
        m_schluss = m_halt.Schluss;
    }
    if (m_f.Liste != ListenArt::Keine) {
        if (seiteHatInhalt()) {
            m_y -= truncToInt(1.1 * hoehe);
        }
        m_f.Liste = ListenArt::Keine;
    }
}

void DruckLauf::orientierung(const QString &Zeile)
{
    if (zeichnet()) {
        return;
    }
    const bool quer = querLesen(Zeile);
    if (quer == m_quer) {
        return;
    }
    m_quer = quer;
    m_halt.Zeile = -1;
    std::swap(m_breite, m_hoehe);
    neueSeite(m_index, false);
}

void DruckLauf::seitenumbruch(const QString &Zeile)
{
    const bool neustart = seitenumbruchNeustart(Zeile);
    auto zuruecksetzen = [this]() {
        m_c.SetFontColor(clBlack);
        m_c.SetFontStyle({});
        m_c.SetFontName(QStringLiteral("Arial"));
        m_c.SetFontSize(10);
        m_f.UntenReserve = m_f.Raender.Unten + zeilenhoehe();
        m_f.Liste = ListenArt::Keine;
        m_f.Zaehler = 0;
    };
    if (zeichnet()) {
        // Where the first pass broke the page here and reset the flow, the second pass,
        // which meets that page right before this line, resets it the same way.
        if (m_neustart.value(m_index)) {
            zuruecksetzen();
        }
        return;
    }
    m_halt.Zeile = -1;
    const bool bricht = seiteHatInhalt();
    m_neustart.insert(m_index, bricht && neustart);
    if (!bricht) {
        return;
    }
    if (neustart) {
        m_abschnittSeite = 0;
        zuruecksetzen();
    }
    neueSeite(m_index, true);
}

void DruckLauf::haltepunkt(const QString &Zeile)
{
    if (haltepunktAufheben(Zeile)) {
        // Both passes close the table, so that the rows after it are laid out and drawn
        // alike.
        tabelleSchliessen();
        m_halt.Zeile = -1;
        return;
    }
    if (misst() && seiteHatInhalt()) {
        haltepunktSetzen(m_index + 1);
    }
}

void DruckLauf::kopfFussBild(const QString &Text, bool Kopf)
{
    if (m_seitenIndex < 0 || m_seitenIndex >= m_seiten.size()) {
        return;
    }
    // The second pass draws this page's pictures at its start and moves the flow here by
    // what the first pass moved it.
    if (zeichnet()) {
        bildRaumVerschieben(m_bildRaumSprung.value(m_index));
        return;
    }
    tseite &seite = m_seiten[m_seitenIndex];
    (Kopf ? seite.Kopfbild : seite.Fussbild) = Text;
    const int raum = kopfFussBilder(m_seitenOben - m_bildRaum);
    const int sprung = raum - m_bildRaum;
    m_bildRaum = raum;
    m_bildRaumSprung.insert(m_index, sprung);
    bildRaumVerschieben(sprung);
}

void DruckLauf::bildRaumVerschieben(int Sprung)
{
    m_seitenOben += Sprung;
    leerRaum(Sprung);
}

void DruckLauf::leerRaum(int Hoehe)
{
    const bool leer = !seiteHatInhalt();
    m_y += Hoehe;
    if (leer) {
        m_leerBis = m_y;
    }
}

void DruckLauf::diagramm()
{
    if (misst()) {
        feststellen();
        if (const auto it = m_diagramme.constFind(m_index); it != m_diagramme.constEnd()) {
            m_y += it->Hoehe;
            m_index = it->Ende;
            return;
        }
        DiagrammEintrag eintrag;
        eintrag.Kopf = diagrammKopfLesen(m_zeilen.at(m_index), m_f.LetzterDiagrammKopf);
        m_f.LetzterDiagrammKopf = eintrag.Kopf;
        if (eintrag.Kopf.TypUngueltig) {
            melden(meldungDiagrammTyp());
        }
        eintrag.Hoehe = std::max(0, roundToInt(double(m_hoehe - 400) * eintrag.Kopf.Hoehe / 100.0));
        int ende = m_index + 1;
        while (ende < m_zeilen.size() && !m_zeilen.at(ende).isEmpty()) {
            eintrag.Zeilen.append(m_zeilen.at(ende));
            ++ende;
        }
        eintrag.Ende = ende;
        m_y += eintrag.Hoehe;
        m_diagramme.insert(m_index, eintrag);
        m_index = ende;
        return;
    }
    const auto it = m_diagramme.constFind(m_index);
    if (it == m_diagramme.constEnd()) {
        // Not laid out by the first pass: skipped with its lines.
        while (m_index + 1 < m_zeilen.size() && !m_zeilen.at(m_index + 1).isEmpty()) {
            ++m_index;
        }
        return;
    }
    const DiagrammEintrag &eintrag = it.value();
    const int breite = std::max(0, m_breite - 400);
    const QRect bereich(m_f.Raender.Links + roundToInt(double(breite) * eintrag.Kopf.Links / 100.0),
                        m_y,
                        roundToInt(double(breite) * eintrag.Kopf.Breite / 100.0),
                        eintrag.Hoehe);
    if (m_renderer.m_diagramm) {
        m_renderer.m_diagramm(eintrag.Kopf, eintrag.Zeilen, m_c, bereich);
    }
    m_index = eintrag.Ende;
    m_y += eintrag.Hoehe;
}

void DruckLauf::zeichnenBeginnen()
{
    m_durchgang = Durchgang::Zeichnen;
    m_f.Notiz.clear();
    m_f.Ausrichtung = Textausrichtung::Links;
    m_f.Einzug = 0;
    m_f.Raender = m_renderer.m_raender;
    m_f.LetzterDiagrammKopf = DiagrammKopf();
    m_parameterFehltGezeigt = false;
    m_c.setPainter(m_ziel.Canvas());
    seitemetaNeu(true);
}

void DruckLauf::neueSeite(int ErsteZeile, bool Erzwingen)
{
    if (zeichnet()) {
        return;
    }
    if (!Erzwingen) {
        Erzwingen = seiteHatInhalt();
    }
    int endeY = m_y;
    if (m_halt.Zeile >= 0) {
        if (zurueckMoeglich(ErsteZeile)) {
            endeY = m_halt.Y;
            m_index = m_halt.Zeile;
            m_weiter = false;
            wiederherstellen(m_halt.Zustand);
            ErsteZeile = m_halt.Zeile;
        }
        m_halt.Zeile = -1;
    }
    if (!Erzwingen) {
        tseite &seite = m_seiten[m_seitenIndex];
        seite.Quer = m_quer;
        seite.Breite = m_breite;
        seite.Hoehe = m_hoehe;
        return;
    }
    const tkopfzeilen &erste = m_kopfFuss.Erste;
    m_seitenOben = m_f.Raender.Oben + (erste.Zeilen[1].isEmpty() ? 0 : 60)
                   + (erste.Zeilen[2].isEmpty() ? 0 : 40);
    if (ErsteZeile == 0) {
        m_halt = HaltepunktZustand();
        m_f.KopfIndex = -1;
        m_f.Tabelle = ttab();
        m_f.Ausrichtung = Textausrichtung::Links;
        m_f.Einzug = 0;
        m_abschnittSeite = 0;
    }
    m_halt.Y = m_seitenOben;
    if (!m_seiten.isEmpty()) {
        m_seiten[m_seitenIndex].EndeY = endeY;
    }
    tseite seite;
    seite.ErsteZeile = ErsteZeile;
    seite.Breite = m_breite;
    seite.Hoehe = m_hoehe;
    seite.Seitennummer = ++m_abschnittSeite;
    seite.Quer = m_quer;
    seite.SeitenOben = m_seitenOben;
    seite.Schrifthoehe = m_c.GetFontHeight();
    seite.Schriftstil = m_c.GetFontStyle();
    seite.Liste = m_f.Liste;
    seite.Listenzaehler = m_f.Zaehler;
    if (!m_seiten.isEmpty()) {
        seite.Kopfbild = m_seiten.last().Kopfbild;
        seite.Fussbild = m_seiten.last().Fussbild;
    }
    m_seiten.append(seite);
    m_seitenIndex = int(m_seiten.size()) - 1;
    m_seitenStartZeile = ErsteZeile >= 0 ? ErsteZeile : m_index;
    Log(QStringLiteral("neueseite ") + myIntToStr(m_seitenIndex) + QStringLiteral(" z:")
                + myIntToStr(ErsteZeile),
        0);
    m_y = m_seitenOben;
    kopfFuss();
}

void DruckLauf::seitemetaNeu(bool Start)
{
    Log(QStringLiteral("seitemeta_neu ") + JaNein(true), 1);
    if (Start) {
        m_index = 0;
        m_f.Tabelle = ttab();
        m_f.KopfIndex = -1;
        m_seitenIndex = 0;
        m_abschnittSeite = 1;
        m_halt = HaltepunktZustand();
        if (zeichnet()) {
            m_ziel.endDoc();
            m_quer = !m_seiten.isEmpty() && m_seiten.first().Quer;
            m_ziel.setQuer(m_quer);
            m_ziel.beginDoc();
        }
    } else {
        if (zeichnet() && m_y != m_seiten.at(m_seitenIndex).EndeY) {
            Log(QStringLiteral("Seitenverarbeitungsfehler y:") + myIntToStr(m_y) + u'/'
                        + myIntToStr(m_seiten.at(m_seitenIndex).EndeY),
                0);
        }
        ++m_seitenIndex;
        ++m_abschnittSeite;
        if (m_seitenIndex >= m_seiten.size()) {
            Log(QStringLiteral("Seitenverarbeitungsfehler"), 0);
            ShortBeep();
            --m_seitenIndex;
        }
        if (zeichnet()) {
            const tseite &seite = m_seiten.at(m_seitenIndex);
            m_ziel.neueSeite();
            m_quer = seite.Quer;
            m_ziel.setQuer(m_quer);
            m_f.Liste = seite.Liste;
            m_f.Zaehler = seite.Listenzaehler;
            m_c.SetFontHeight(seite.Schrifthoehe);
            m_c.SetFontStyle(seite.Schriftstil);
        }
    }
    m_breite = m_quer ? m_ziel.Papier().height() : m_ziel.Papier().width();
    m_hoehe = m_quer ? m_ziel.Papier().width() : m_ziel.Papier().height();
    if (Start) {
        m_c.SetFontColor(clBlack);
        m_c.SetFontStyle({});
        m_c.SetFontName(QStringLiteral("Arial"));
        m_c.SetFontSize(10);
        m_c.SetSubSuper(ssNormal);
        m_f.UntenReserve = m_f.Raender.Unten + zeilenhoehe();
        m_f.Liste = ListenArt::Keine;
        m_f.Zaehler = 0;
    }
    if (zeichnet() && !m_seiten.isEmpty()) {
        m_seitenOben = m_seiten.at(m_seitenIndex).SeitenOben;
    }
    m_seitenStartZeile = m_index;
    m_y = m_seitenOben;
    kopfFuss();
    Log(QStringLiteral("seitemeta_neu") + myIntToStr(m_seitenIndex), -1);
}

bool DruckLauf::zurueckMoeglich(int ErsteZeile) const
{
    // Going back is only allowed to a keep point with content before it on this page, so
    // each return starts a page further on and the pass always ends. What begins at the top
    // of a page and does not fit there breaks where the page ends, and so does a block
    // taller than half the page's body. To where the last entry or block began only a page
    // that would begin with a closing group goes back.
    if (m_halt.Zeile < 0
        || (m_halt.Art == Halteart::Vorige && SchlussgruppeAb(m_zeilen, ErsteZeile) == 0)) {
        return false;
    }
    if (m_halt.Halb && qint64(m_y) - m_halt.Y > (qint64(grenze()) - m_seitenOben) / 2) {
        return false;
    }
    return !m_halt.Oben && m_halt.Zeile > m_seitenStartZeile && m_halt.Zeile < ErsteZeile;
}

void DruckLauf::haltepunktSetzen(int Zeile, Halteart Art, int Rest)
{
    m_halt.Zeile = Zeile;
    m_halt.Y = m_y;
    m_halt.Zustand = sichern();
    m_halt.Art = Art;
    m_halt.Rest = Rest;
    m_halt.Halb = false;
    m_halt.Schluss = false;
    m_halt.Oben = !seiteHatInhalt();
}

bool DruckLauf::haltWeich() const
{
    switch (m_halt.Art) {
    case Halteart::Eintrag:
    case Halteart::Vorige:
        return true;
    case Halteart::Ueberschrift:
    case Halteart::Block:
        return m_halt.Zeile < 0 || m_halt.Rest <= 0;
    case Halteart::Fest:
        break;
    }
    // A command's keep point at the top of its page holds nothing together any more.
    return m_halt.Zeile < 0 || m_halt.Oben;
}

bool DruckLauf::ueberschriftOffen() const
{
    return m_halt.Zeile >= 0 && m_halt.Art == Halteart::Ueberschrift && m_halt.Rest > 0;
}

bool DruckLauf::blockOffen() const
{
    return m_halt.Zeile >= 0 && m_halt.Art == Halteart::Block && m_halt.Rest > 0;
}

bool DruckLauf::ersteEinheitOben() const
{
    return ueberschriftOffen() && m_halt.Rest < kUeberschriftEinheiten
           && (m_halt.Oben || m_halt.Zeile <= m_seitenStartZeile);
}

void DruckLauf::ueberschriftHalten(int Zeile, bool Textgruppe)
{
    // A heading whose lines are a block keeps them all, else its first units.
    const int zeilen = Textgruppe ? TextgruppeAb(m_zeilen, Zeile + 1).Zeilen : 0;
    const bool block = zeilen > 0 && zeilen <= kBlockZeilen;
    if (ersteEinheitOben()) {
        // The heading before it begins the page and has its first unit: this one goes with
        // its own units, to the next page where they do not fit.
        haltepunktSetzen(Zeile);
    } else if (ueberschriftOffen() || blockOffen()) {
        // Headings one after the other go together with the units of the last.
    } else if (haltWeich()) {
        haltepunktSetzen(Zeile);
    } else {
        return;
    }
    m_halt.Art = block ? Halteart::Block : Halteart::Ueberschrift;
    m_halt.Rest = block ? zeilen : kUeberschriftEinheiten;
    m_halt.Halb = block;
}

void DruckLauf::einheit(int Zeile, bool Eintrag)
{
    // A heading at the top of the page (no break goes back to it) has its first unit: an
    // entry after it that does not fit begins the next page whole rather than break.
    if (Eintrag && ersteEinheitOben()) {
        haltepunktSetzen(Zeile, Halteart::Eintrag);
        return;
    }
    if (ueberschriftOffen() || blockOffen()) {
        --m_halt.Rest;
        m_schluss = m_halt.Art == Halteart::Block && m_halt.Schluss;
        return;
    }
    if (!haltWeich()) {
        return;
    }
    if (Eintrag) {
        haltepunktSetzen(Zeile, Halteart::Eintrag);
        return;
    }
    const Textgruppe gruppe = TextgruppeAb(m_zeilen, Zeile);
    if (gruppe.Anfang && SchliesstAb(m_zeilen, Zeile)) {
        abschliessen(Zeile, gruppe.Zeilen - 1);
    } else if (gruppe.Anfang && gruppe.Zeilen >= 2 && gruppe.Zeilen <= kBlockZeilen) {
        haltepunktSetzen(Zeile, Halteart::Block, gruppe.Zeilen - 1);
        m_halt.Halb = true;
    } else if (gruppe.Zeilen == 1) {
        // The group's last line: a closing group after it takes it along.
        haltepunktSetzen(Zeile, Halteart::Vorige);
    } else {
        m_halt.Zeile = -1;
    }
}

void DruckLauf::abschliessen(int Zeile, int Rest)
{
    m_schluss = true;
    if (m_halt.Zeile < 0) {
        haltepunktSetzen(Zeile, Halteart::Block, Rest);
    } else {
        // A block before it still gives way beyond half a page, with the closing lines; the
        // last entry of a table goes along whatever its height.
        m_halt.Art = Halteart::Block;
        m_halt.Rest = Rest;
    }
    m_halt.Schluss = true;
}

void DruckLauf::feststellen()
{
    // A chart or picture after a heading is one of its units: it goes back with the heading.
    if (ueberschriftOffen()) {
        --m_halt.Rest;
    } else {
        haltepunktSetzen(m_index);
    }
}

bool DruckLauf::fuehrtZuTabelle()
{
    if (m_index >= m_vorspann.first && m_index < m_vorspann.second) {
        return true;
    }
    if (!FuehrtZuTabelle(m_zeilen, m_index)) {
        return false;
    }
    int tabelle = m_index + 1;
    while (tabelle < m_zeilen.size()
           && zeileEinordnen(m_zeilen.at(tabelle)).Befehl != Druckbefehl::Tabelle) {
        ++tabelle;
    }
    m_vorspann = {m_index, tabelle};
    return true;
}

DruckLauf::Flusszustand DruckLauf::sichern() const
{
    Flusszustand zustand = m_f;
    m_c.GetFont(zustand.Schrift);
    zustand.SubSuper = m_c.GetSubSuper();
    return zustand;
}

void DruckLauf::wiederherstellen(const Flusszustand &Zustand)
{
    m_f = Zustand;
    m_c.SetFont(Zustand.Schrift);
    m_c.SetSubSuper(Zustand.SubSuper);
}

int DruckLauf::zeilenhoehe() const
{
    // The surface draws no glyph larger than this; an absurd font size in the markup must not
    // carry the flow's arithmetic out of range.
    constexpr qint64 kMaxZeilenhoehe = 16384;
    const qint64 hoehe = m_c.GetFontHeight();
    return int(std::min(hoehe < 0 ? -hoehe : hoehe, kMaxZeilenhoehe));
}

int DruckLauf::grenze() const
{
    const int grenze = m_hoehe - m_f.UntenReserve - 40 - (m_f.Notiz.isEmpty() ? 0 : 40);
    const auto behalten = m_grenzeVon.constFind(m_seitenIndex);
    if (behalten == m_grenzeVon.constEnd() || m_seitenIndex >= m_seiten.size() || m_schluss) {
        return grenze;
    }
    return std::min(grenze, m_seiten.at(m_seitenIndex).SeitenOben + *behalten);
}

void DruckLauf::melden(const QString &Text)
{
    if (m_meldungenGezeigt && misst()) {
        return;
    }
    ShowInfo(Text);
}

} // namespace frigano
