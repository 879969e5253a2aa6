// Reading and writing of a report layout as XML.
#include "layout.h"

#include "layoutxml.h"
#include "werkzeuge.h"

#include "print/druckbefehle.h"

#include "base/datetime.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/xmltree.h"

#include "platform/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace frigano {

namespace {

int *randWert(LayoutRaender &R, int I)
{
    int *werte[4] = {&R.Oben, &R.Unten, &R.Links, &R.Rechts};
    return werte[I];
}

// The document element: the first top-level item that is no declaration.
TXMLitem *dokumentElement(const XmlKinder &Kinder)
{
    // Kinder.von(nullptr) yields the top-level items in document order.
    const QList<TXMLitem *> oben = Kinder.von(nullptr);
    for (TXMLitem *item : oben) {
        // Items with an empty name or a name starting with "?" (the XML declaration and other
        // processing instructions) are passed over.
        if (!item->Name().isEmpty() && !item->Name().startsWith(u'?')) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

QString RandAttribut(int Satz, int Seite)
{
    // The order matches LayoutRaender and randWert, so side 0 to 3 is top, bottom, left, right.
    static const QString seiten[4] = {QStringLiteral("top"),
                                      QStringLiteral("bottom"),
                                      QStringLiteral("left"),
                                      QStringLiteral("right")};
    // Only Seite is clamped to 0..3; Satz is inserted as given. Example: RandAttribut(1, 0) gives
    // "page1top", and RandAttribut(0, 3) gives "page0right".
    return QStringLiteral("page%1").arg(Satz) + seiten[std::clamp(Seite, 0, 3)];
}

bool TTool_Layout::SaveToStream(QIODevice &Stream, const ZonenListe *ZoneList) const
{
    TXML xml;
    TXMLitem *wurzel = xml.Root();
    wurzel->setName(QStringLiteral("MAIN"));
    TXMLitem *info = wurzel->AddChild(QStringLiteral("Head"))->AddChild(QStringLiteral("Info"));
    info->AddAttribute(QStringLiteral("Program"), progInfo().TitelVersion);
    info->AddAttribute(QStringLiteral("Homepage"), progInfo().WWW);

    TXMLitem *layout = wurzel->AddChild(QStringLiteral("Layout"));
    // The reader below does not check this version number.
    layout->AddAttribute(QStringLiteral("Version"), QStringLiteral("2"));

    TXMLitem *dokument = layout->AddChild(QStringLiteral("Document"));
    dokument->AddAttributeInt(QStringLiteral("basedonid"), basedonid);
    dokument->AddAttribute(QStringLiteral("basedonidtext"), basedonidtext);
    if (!DokumentName.isEmpty()) {
        dokument->AddAttribute(QStringLiteral("name"), DokumentName);
    }
    dokument->AddAttribute(QStringLiteral("time"), DateTimeToText(14, DokumentZeit));
    dokument->AddAttribute(QStringLiteral("language"), QStringLiteral("407"));
    // "0" marks a file written with its own zone list (zones carrying their tools), "1" a plain
    // layout.
    dokument->AddAttribute(QStringLiteral("islayout"),
                           ZoneList ? QStringLiteral("0") : QStringLiteral("1"));

    TXMLitem *papier = layout->AddChild(QStringLiteral("Paper"));
    papier->AddAttribute(QStringLiteral("Units"), QStringLiteral("lometric"));
    papier->AddAttributeInt(QStringLiteral("width"), PapierBreite);
    papier->AddAttributeInt(QStringLiteral("height"), PapierHoehe);
    for (int satz = 0; satz < 2; ++satz) {
        // A copy, because randWert needs a non-const LayoutRaender.
        LayoutRaender r = Raender[std::size_t(satz)];
        for (int i = 0; i < 4; ++i) {
            // Writes eight attributes, page0top to page1right. With the defaults, page0top and
            // page0bottom are 400 and page0left and page0right are 200.
            papier->AddAttributeInt(RandAttribut(satz, i), *randWert(r, i));
        }
    }

    TXMLitem *raster = layout->AddChild(QStringLiteral("Grid"));
    raster->AddAttributeInt(QStringLiteral("width"), Raster.Breite);
    raster->AddAttributeInt(QStringLiteral("height"), Raster.Hoehe);
    raster->AddAttributeInt(QStringLiteral("fixwidth"), Raster.fixwidth);
    raster->AddAttributeInt(QStringLiteral("fixheight"), Raster.fixheight);

    TXMLitem *stile = layout->AddChild(QStringLiteral("FontStyles"));
    for (int i = 0; i < kLayoutStile; ++i) {
        TFontStil stil = Stile[std::size_t(i)];
        // Styles left at the program default or without a title are not written; on reading, such
        // styles keep their reset values.
        if (stil.Programmstandard || stil.Titel.isEmpty()) {
            continue;
        }
        TXMLitem *s = stile->AddChild(QStringLiteral("FontStyle"));
        // Style numbers start at 1 while the array starts at 0, hence i + 1 here and *nummer - 1
        // when reading.
        s->AddAttribute(QStringLiteral("typ"), FontStyleName(TFontStyleNo(i + 1)));
        s->AddAttribute(QStringLiteral("title"), stil.Titel);
        s->AddAttribute(QStringLiteral("fontname"), stil.Name);
        s->AddAttributeInt(QStringLiteral("size"), stil.Groesse);
        s->ExchangeFontStyle(QStringLiteral("style"), stil.Stil);
        s->AddAttributeInt(QStringLiteral("color"), qint32(stil.Farbe));
    }

    TXMLitem *zonen = layout->AddChild(QStringLiteral("Zones"));
    // Writes the given list when there is one, otherwise the layout's own zones.
    const ZonenListe &liste = ZoneList ? *ZoneList : m_zonen;
    for (const std::unique_ptr<TTool_Print_Zone> &zone : liste) {
        // The flag is true only with ZoneList, so zones carry their tools only in that case.
        zone->ExchangeXML(*zonen->AddChild(QStringLiteral("Zone")), ZoneList != nullptr);
    }

    TXMLitem *tools = layout->AddChild(QStringLiteral("Tools"));
    for (TTool_grund *tool : m_tools) {
        // With ZoneList, only page tools are written (those flagged for the first or the following
        // pages), because the body tools were already written inside their zones.
        if (ZoneList && !(tool->page & (pgErste | pgFolgende))) {
            continue;
        }
        tool->ExchangeXML(*tools->AddChild(QStringLiteral("Tool")), false);
    }
    return xml.SaveToStream(Stream);
}

bool TTool_Layout::SaveToFile(const QString &Name, const ZonenListe *ZoneList) const
{
    QBuffer puffer;
    // The XML is first serialised into memory, so a failed serialisation leaves the target file
    // untouched.
    puffer.open(QIODevice::ReadWrite);
    if (!SaveToStream(puffer, ZoneList)) {
        return false;
    }
    QString fehler;
    // Writes the file beside the target and then renames it; on failure the reason is logged and
    // false is returned.
    if (!saveFileAtomically(Name, puffer.data(), fehler)) {
        Log(QStringLiteral("TTool_Layout.SaveToFile: ") + Name + QStringLiteral(": ") + fehler, 0);
        return false;
    }
    return true;
}

bool TTool_Layout::LoadFromStream(QIODevice *Stream,
                                  LayoutEditorAnbindung *Editor_,
                                  ZonenListe *ZoneList)
{
    // Everything is reset before any check, so every early return below leaves a reset layout, an
    // empty ZoneList and no remembered messages.
    Reset();
    m_meldungen.leeren();
    if (ZoneList) {
        ZoneList->clear();
    }
    if (!Stream) {
        return false;
    }
    TXML xml;
    if (!xml.LoadFromStream(*Stream)) {
        return false;
    }
    const XmlKinder kinder(xml);
    TXMLitem *wurzel = dokumentElement(kinder);
    // The first element that is not a declaration must be named Main; otherwise the file is not a
    // layout.
    if (!wurzel || !wurzel->NameIs(QStringLiteral("Main"))) {
        return false;
    }
    // Only "layout" children of the root are read; the "Head" written by SaveToStream and any
    // other parts are skipped.
    const QList<TXMLitem *> teile = kinder.von(wurzel);
    for (TXMLitem *teil : teile) {
        if (!teil->NameIs(QStringLiteral("layout"))) {
            continue;
        }
        const QList<TXMLitem *> elemente = kinder.von(teil);
        for (TXMLitem *e : elemente) {
            LayoutAttribute a(*e);
            if (e->NameIs(QStringLiteral("document"))) {
                // A missing name stays empty here; LoadFromFile then fills it with the file name.
                DokumentName = e->GetAttribute(QStringLiteral("name"), QString());
                // The default text is the reset time, so a missing or unparseable "time" keeps
                // DokumentZeit as it was after Reset.
                TDateTime zeit = DokumentZeit;
                if (TextToDateTime(e->GetAttribute(QStringLiteral("time"),
                                                   DateTimeToText(14, DokumentZeit)),
                                   zeit)) {
                    DokumentZeit = zeit;
                }
                // Unlike the other numbers, a missing basedonid becomes 0 rather than keeping its
                // reset value of -1.
                a.zahl(QStringLiteral("basedonid"), basedonid, 0, INT_MIN, INT_MAX);
                basedonidtext = e->GetAttribute(QStringLiteral("basedonidtext"), QString());
            } else if (e->NameIs(QStringLiteral("paper"))) {
                // The current value (A4 after Reset) is the default, and the range is 1 to
                // kLayoutGrenze.
                a.zahl(QStringLiteral("width"), PapierBreite, PapierBreite, 1, kLayoutGrenze);
                a.zahl(QStringLiteral("height"), PapierHoehe, PapierHoehe, 1, kLayoutGrenze);
                for (int satz = 0; satz < 2; ++satz) {
                    for (int i = 0; i < 4; ++i) {
                        // The copy is taken inside the loop. For the following pages it therefore
                        // holds the first-page margins just read, so a missing page1top falls back
                        // to the file's page0top, not to 400.
                        LayoutRaender vorgabe = Raender[0];
                        a.laenge(RandAttribut(satz, i),
                                 *randWert(Raender[std::size_t(satz)], i),
                                 *randWert(vorgabe, i));
                    }
                }
            } else if (e->NameIs(QStringLiteral("grid"))) {
                // The grid kind is not stored in the file, so a read grid always gets kind 2.
                Raster.Art = 2;
                a.zahl(QStringLiteral("width"), Raster.Breite, Raster.Breite, 0, kLayoutGrenze);
                a.zahl(QStringLiteral("height"), Raster.Hoehe, Raster.Hoehe, 0, kLayoutGrenze);
                a.zahl(QStringLiteral("fixwidth"),
                       Raster.fixwidth,
                       Raster.fixwidth,
                       0,
                       kLayoutGrenze);
                a.zahl(QStringLiteral("fixheight"),
                       Raster.fixheight,
                       Raster.fixheight,
                       0,
                       kLayoutGrenze);
            } else if (e->NameIs(QStringLiteral("fontstyles"))) {
                const QList<TXMLitem *> stile = kinder.von(e);
                for (TXMLitem *s : stile) {
                    if (!s->NameIs(QStringLiteral("fontstyle"))) {
                        continue;
                    }
                    // A style without "typ" is taken as the normal style; a name FontStyleAusName
                    // does not know yields no number and is skipped.
                    const std::optional<TFontStyleNo> nummer = FontStyleAusName(
                            s->GetAttribute(QStringLiteral("typ"), QStringLiteral("fs_normal")));
                    if (!nummer) {
                        continue;
                    }
                    TFontStil &stil = Stile[std::size_t(*nummer - 1)];
                    LayoutAttribute sa(*s);
                    stil.Titel = s->GetAttribute(QStringLiteral("title"), QString());
                    stil.Name = s->GetAttribute(QStringLiteral("fontname"), QStringLiteral("Arial"));
                    // The size defaults to 10 and is bounded by 1 and kMaxSchriftgroesse.
                    sa.zahl(QStringLiteral("size"), stil.Groesse, 10, 1, kMaxSchriftgroesse);
                    sa.schriftstil(QStringLiteral("style"), stil.Stil);
                    sa.farbe(QStringLiteral("color"), stil.Farbe, 0);
                    // Marks the style as defined by the layout, so Stil() uses it instead of the
                    // program's default.
                    stil.Programmstandard = false;
                }
            } else if (e->NameIs(QStringLiteral("tools"))) {
                const QList<TXMLitem *> tools = kinder.von(e);
                for (TXMLitem *t : tools) {
                    // Types that WerkzeugAusTyp does not recognise yield no tool and are dropped
                    // without a message.
                    std::unique_ptr<TTool_grund> tool
                            = WerkzeugAusTyp(t->GetAttribute(QStringLiteral("typ"), QString()),
                                             false);
                    if (!tool) {
                        continue;
                    }
                    // Editor and layout are set before ExchangeXML, so they are in place while the
                    // tool reads its element.
                    tool->Editor = Editor_;
                    tool->Layout = this;
                    tool->ExchangeXML(*t, false, &kinder);
                    m_tools.Add(std::move(tool));
                }
            } else if (e->NameIs(QStringLiteral("zones"))) {
                const QList<TXMLitem *> zonen = kinder.von(e);
                for (TXMLitem *z : zonen) {
                    auto zone = std::make_unique<TTool_Print_Zone>(this);
                    // The zone reads its tools only when ZoneList is given, matching how
                    // SaveToStream wrote it.
                    zone->ExchangeXML(*z, ZoneList != nullptr, &kinder);
                    // With ZoneList the zones go only to that list and the layout's own zone stack
                    // stays empty.
                    if (ZoneList) {
                        ZoneList->push_back(std::move(zone));
                    } else {
                        AddZone(std::move(zone));
                    }
                }
            }
        }
    }
    return true;
}

bool TTool_Layout::LoadFromFile(const QString &Name,
                                LayoutEditorAnbindung *Editor_,
                                ZonenListe *ZoneList)
{
    // An empty name means "layout.xml" in the program folder.
    const QString name = Name.isEmpty()
                                 ? QDir(progInfo().ProgPfad).filePath(QStringLiteral("layout.xml"))
                                 : Name;
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) {
        // Gives the same state that LoadFromStream leaves on failure, except that the remembered
        // messages are not emptied.
        Reset();
        if (ZoneList) {
            ZoneList->clear();
        }
        return false;
    }
    // The whole file is read into memory and parsed from a buffer.
    QByteArray inhalt = datei.readAll();
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::ReadOnly);
    if (!LoadFromStream(&puffer, Editor_, ZoneList)) {
        return false;
    }
    // The name is only filled after a successful load; a file that names its document keeps that
    // name.
    if (DokumentName.isEmpty()) {
        DokumentName = QFileInfo(name).fileName();
    }
    return true;
}

} // namespace frigano
