/*
 * Holds a print layout's page settings, font styles, tools and band zones stacked one below
 * another, each band starting at the sum of the heights above it. Moving or deleting a zone shifts
 * the tools of the affected bands so each keeps its place in its band, then asks the editor, if
 * any, to redraw. zonePrepare gives zones their tools: either as collected non-owning lists or,
 * with TakeOver, by taking flexible-page lines out of the layout's own list. KopfFussAnlegen
 * replaces all tools by fixed header and footer boxes.
 */
#include "layout.h"

#include "editoranbindung.h"
#include "layoutxml.h"
#include "werkzeuge.h"

#include "base/log.h"
#include "base/numformat.h"

#include <algorithm>

namespace frigano {

namespace {

// "°KO" values in mm, read as 0.1 mm: the value × 10 held within the layout's range.
int kopfFussWert(const QString &Text)
{
    // Example: "15" gives 150. The clamp to a tenth of kLayoutGrenze comes before the
    // multiplication, so the result stays within ±kLayoutGrenze.
    const qint64 mm = std::clamp<qint64>(myStrToInt64Ex(Text, false),
                                         -kLayoutGrenze / 10,
                                         kLayoutGrenze / 10);
    return int(mm * 10);
}

} // namespace

TTool_Layout::TTool_Layout()
{
    for (TFontStil &s : Stile) {
        s.Titel.clear();
        s.Programmstandard = true;
    }
    Reset();
}

TTool_Layout::~TTool_Layout()
{
    m_zonen.clear();
    m_tools.Clear();
}

void TTool_Layout::Reset()
{
    PapierBreite = 2100;
    PapierHoehe = 2970;
    Raender = {LayoutRaender(), LayoutRaender()};
    Raster = LayoutRaster();
    Magnet = true;
    DokumentName.clear();
    DokumentZeit = Now();
    m_zonen.clear();
    m_tools.Clear();
    m_tools.setBesitzt(true);
    Stile = DefaultFontStyles();
}

TFontStil TTool_Layout::Stil(TFontStyleNo Nummer) const
{
    // Numbers run from 1 to fs_user3 and index Stile from 0; fs_none and higher numbers give a
    // default style. A style still marked Programmstandard yields the built-in entry instead of
    // its stored one.
    if (Nummer == fs_none || Nummer > fs_user3) {
        return TFontStil();
    }
    const TFontStil &stil = Stile[Nummer - 1];
    return stil.Programmstandard ? Programmstile[Nummer - 1] : stil;
}

void TTool_Layout::AddZone(std::unique_ptr<TTool_Print_Zone> Zone)
{
    Zone->Layout = this;
    m_zonen.push_back(std::move(Zone));
}

int TTool_Layout::ZoneIndex(const TTool_Print_Zone *Zone) const
{
    for (std::size_t i = 0; i < m_zonen.size(); ++i) {
        if (m_zonen[i].get() == Zone) {
            return int(i);
        }
    }
    return -1;
}

int TTool_Layout::Bandanfang(int I) const
{
    qint64 summe = 0;
    for (int i = 0; i < I && i < ZoneCount(); ++i) {
        summe += m_zonen[std::size_t(i)]->height;
    }
    return int(
            std::clamp<qint64>(summe, -kLayoutGrenze * qint64(1000), kLayoutGrenze * qint64(1000)));
}

QList<TTool_grund *> TTool_Layout::bandWerkzeuge(int I) const
{
    WerkzeugListe liste(false);
    m_zonen[std::size_t(I)]->CollectTools(liste);
    QList<TTool_grund *> tools;
    for (TTool_grund *tool : liste) {
        tools.append(tool);
    }
    return tools;
}

void TTool_Layout::werkzeugeVerschieben(const QList<TTool_grund *> &Werkzeuge, int D)
{
    for (TTool_grund *tool : Werkzeuge) {
        tool->MoveVertical(-D);
    }
}

void TTool_Layout::ZoneNachOben(TTool_Print_Zone *Zone)
{
    const int i = ZoneIndex(Zone);
    if (i <= 0) {
        return;
    }
    const QList<TTool_grund *> eigene = bandWerkzeuge(i);
    const QList<TTool_grund *> vorher = bandWerkzeuge(i - 1);
    // Both sets shift by the other zone's height, in opposite directions, so each keeps its place
    // in its band once the bands trade positions. Example: heights 300 and 500; the moved zone now
    // starts at 0 instead of 300.
    werkzeugeVerschieben(eigene, -m_zonen[std::size_t(i - 1)]->height);
    werkzeugeVerschieben(vorher, Zone->height);
    std::swap(m_zonen[std::size_t(i)], m_zonen[std::size_t(i - 1)]);
    if (Editor) {
        Editor->Neuzeichnen();
    }
}

void TTool_Layout::ZoneNachUnten(TTool_Print_Zone *Zone)
{
    const int i = ZoneIndex(Zone);
    if (i < 0 || i + 1 >= ZoneCount()) {
        return;
    }
    const QList<TTool_grund *> eigene = bandWerkzeuge(i);
    const QList<TTool_grund *> danach = bandWerkzeuge(i + 1);
    werkzeugeVerschieben(eigene, m_zonen[std::size_t(i + 1)]->height);
    werkzeugeVerschieben(danach, -Zone->height);
    std::swap(m_zonen[std::size_t(i)], m_zonen[std::size_t(i + 1)]);
    if (Editor) {
        Editor->Neuzeichnen();
    }
}

void TTool_Layout::ZoneLoeschen(TTool_Print_Zone *Zone)
{
    const int i = ZoneIndex(Zone);
    if (i < 0) {
        return;
    }
    // Gathered while the indexes still hold, since erasing the zone moves every following zone up
    // one index.
    const QList<TTool_grund *> eigene = bandWerkzeuge(i);
    QList<TTool_grund *> folgende;
    for (int z = i + 1; z < ZoneCount(); ++z) {
        folgende += bandWerkzeuge(z);
    }
    for (TTool_grund *tool : eigene) {
        m_tools.Remove(tool);
    }
    // Every later band now starts Zone->height sooner.
    werkzeugeVerschieben(folgende, -Zone->height);
    m_zonen.erase(m_zonen.begin() + i);
    if (Editor) {
        Editor->Neuzeichnen();
    }
}

void TTool_Layout::zonePrepare(bool TakeOver)
{
    Log(QStringLiteral("zonePrepare ") + (TakeOver ? QStringLiteral("1") : QStringLiteral("0")), 0);
    // A band zone that owns its tools was prepared before: they are in its coordinates.
    std::vector<bool> vorbereitet;
    // Computed before the loop, which sets lists to owning and would otherwise mark zones handled
    // in this very call.
    for (const std::unique_ptr<TTool_Print_Zone> &zone : m_zonen) {
        vorbereitet.push_back(!zone->EigeneTools && zone->Tools.Besitzt());
    }
    for (int i = 0; i < ZoneCount(); ++i) {
        TTool_Print_Zone &zone = *m_zonen[std::size_t(i)];
        if (vorbereitet[std::size_t(i)]) {
            continue;
        }
        if (!TakeOver) {
            if (!zone.EigeneTools) {
                zone.Tools.setBesitzt(false);
                zone.CollectTools(zone.Tools);
            }
            continue;
        }
        const qint64 anfang = Bandanfang(i);
        const qint64 ende = anfang + zone.height;
        // Only flexible-page lines whose start point lies in the half-open band [anfang, ende)
        // move over. Example: a band of 500 below one of 300 takes lines at y 300 to 799.
        const QList<TTool_grund *> genommen = m_tools.Herausnehmen([&](const TTool_grund &Tool) {
            const auto *linie = dynamic_cast<const TTool_Line *>(&Tool);
            return linie && Tool.page == pgFlex && linie->p0.y() >= anfang && linie->p0.y() < ende;
        });
        if (!zone.EigeneTools) {
            zone.Tools.Clear();
        }
        zone.Tools.setBesitzt(true);
        for (TTool_grund *tool : genommen) {
            zone.Tools.Add(tool);
        }
    }
    for (int i = 0; i < ZoneCount(); ++i) {
        TTool_Print_Zone &zone = *m_zonen[std::size_t(i)];
        // Zones with EigeneTools and zones prepared earlier keep their coordinates.
        if (zone.EigeneTools || vorbereitet[std::size_t(i)]) {
            continue;
        }
        const int anfang = Bandanfang(i);
        for (TTool_grund *tool : zone.Tools) {
            tool->MoveVertical(anfang);
        }
    }
}

void TTool_Layout::KopfFussAnlegen(const QString &Parameter)
{
    static const char *const kTexte[] = {"(PAGE.HEAD1LEFT)",
                                         "(PAGE.HEAD1CENTER)",
                                         "(PAGE.HEAD1RIGHT)",
                                         "(PAGE.HEAD2LEFT)",
                                         "(PAGE.HEAD2CENTER)",
                                         "(PAGE.HEAD2RIGHT)",
                                         "(DOCUMENT.DATE)",
                                         "Seite (PAGE.NUMBER) / (PAGE.COUNT)"};
    // Boxes 0 to 2 form the first header row (left, centre, right), 3 to 5 the second, 6 the date
    // and 7 the page number.
    m_tools.Clear();
    m_tools.setBesitzt(true);
    QList<TTool_Text *> boxen;
    for (const char *text : kTexte) {
        auto box = std::make_unique<TTool_Text>();
        box->text = QString::fromUtf8(text);
        box->Layout = this;
        boxen.append(box.get());
        m_tools.Add(std::move(box));
    }
    // Fields: top margin, bottom margin, left, right, header y, footer y; empty fields from the
    // third on keep the current value. Example: "20,15,25,,10,280" sets top 200, bottom 150, left
    // 250, keeps the right, puts row one at 100, row two at 140 and date and page number at 2800.
    const QStringList werte = Parameter.split(u',');
    auto wert = [&](int I) { return I < werte.size() ? werte.at(I) : QString(); };
    auto gegeben = [&](int I) { return I < werte.size() && !werte.at(I).isEmpty(); };
    Raender[0].Oben = kopfFussWert(wert(0));
    Raender[0].Unten = kopfFussWert(wert(1));
    if (gegeben(2)) {
        Raender[0].Links = kopfFussWert(wert(2));
    }
    if (gegeben(3)) {
        Raender[0].Rechts = kopfFussWert(wert(3));
    }
    if (gegeben(4)) {
        const int y = kopfFussWert(wert(4));
        for (int i = 0; i < 3; ++i) {
            boxen[i]->p0.setY(y);
        }
    }
    if (gegeben(5)) {
        const int y = kopfFussWert(wert(5));
        boxen[6]->p0.setY(y);
        boxen[7]->p0.setY(y);
    }
    for (const int i : {0, 3, 6}) {
        boxen[i]->p0.setX(Raender[0].Links);
    }
    for (int i = 3; i < 6; ++i) {
        // The second header row sits 40 (4 mm) below the first, also when no header y was given.
        boxen[i]->p0.setY(boxen[i - 3]->p0.y() + 40);
    }
}

} // namespace frigano
