/*
 * Builds a fixed default print layout from the box table and turns it into bytes.
 * standardLayoutAufbauen resets the layout, sets a fixed document time and adds one text tool per
 * table entry, each shown on first and following pages. standardLayoutXml swaps the shared program
 * info's title for "Frigano" and clears its web address while the layout is saved to a memory
 * buffer. It then restores both, so the output does not vary with the running program's info.
 */
#include "layoutgen/standardlayoutgen.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"

#include "base/datetime.h"
#include "base/proginfo.h"

#include <QBuffer>

namespace frigano {

namespace {

// One page text box: its text, the corners X0/Y0 and X1/Y1, an alignment code copied straight into
// Alignment, and the page-number and letterhead flags.
struct Box
{
    const char *Text;
    int X0;
    int Y0;
    int X1;
    int Y1;
    int Ausrichtung;
    bool Seitennummer;
    bool Briefbogen;
};

const Box kBoxen[] = {
        {"(PAGE.HEAD1LEFT)", 200, 251, 819, 293, 0, false, false},
        {"(PAGE.HEAD1RIGHT)", 1335, 251, 1900, 293, 1, false, false},
        {"(PAGE.HEAD2LEFT)", 200, 311, 819, 353, 0, false, false},
        {"(PAGE.HEAD2CENTER)", 798, 311, 1302, 353, 2, false, false},
        {"(PAGE.HEAD2RIGHT)", 1340, 311, 1900, 353, 1, false, false},
        {"(PAGE.HEAD1CENTER)", 794, 251, 1306, 293, 2, false, false},
        {"Seite (PAGE.NUMBER) / (PAGE.COUNT)", 1050, 2700, 1900, 2750, 1, true, false},
        {"(DOCUMENT.DATE)", 200, 2700, 1000, 2750, 0, true, false},
        {"Briefbogen / Bild", 200, 50, 550, 100, 0, false, true},
};

} // namespace

void standardLayoutAufbauen(TTool_Layout &Layout)
{
    Layout.Reset();
    TDateTime zeit = 0.0;
    TextToDateTime(QStringLiteral("21.08.2008 13:31:18"), zeit);
    Layout.DokumentZeit = zeit;
    for (const Box &b : kBoxen) {
        auto box = std::make_unique<TTool_Text>();
        // Each box points back to its layout before the layout's tool list takes ownership of it.
        box->Layout = &Layout;
        box->text = QString::fromUtf8(b.Text);
        box->p0 = QPoint(b.X0, b.Y0);
        box->p1 = QPoint(b.X1, b.Y1);
        box->page = pgErste | pgFolgende;
        box->Fonttyp = fs_normal;
        box->Alignment = b.Ausrichtung;
        box->isPageNumber = b.Seitennummer;
        box->isHeaderFooter = b.Briefbogen;
        Layout.Tools().Add(std::move(box));
    }
}

QByteArray standardLayoutXml()
{
    TProgInfo &info = progInfo();
    const QString titel = info.TitelVersion;
    const QString www = info.WWW;
    info.TitelVersion = QStringLiteral("Frigano");
    info.WWW.clear();
    TTool_Layout layout;
    standardLayoutAufbauen(layout);
    QBuffer puffer;
    puffer.open(QIODevice::ReadWrite);
    layout.SaveToStream(puffer);
    info.TitelVersion = titel;
    info.WWW = www;
    return puffer.data();
}

} // namespace frigano
