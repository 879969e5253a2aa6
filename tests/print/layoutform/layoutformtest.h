#pragma once

#include "print/layout/layout.h"
#include "print/layout/standardlayout.h"
#include "print/layout/werkzeuge.h"

#include <QBuffer>
#include <QByteArray>
#include <QPoint>
#include <QString>

#include <memory>

namespace frigano::test {

// A layout's XML: paper A4, one text box Text on both pages at y 1000, the layout named Name.
inline QByteArray layoutMitText(const QString &Text, const QString &Name)
{
    TTool_Layout layout;
    layout.DokumentName = Name;
    auto box = std::make_unique<TTool_Text>();
    box->Layout = &layout;
    box->page = 3;
    box->text = Text;
    box->p0 = QPoint(200, 1000);
    box->p1 = QPoint(1900, 1060);
    layout.Tools().Add(std::move(box));
    QByteArray xml;
    QBuffer puffer(&xml);
    puffer.open(QIODevice::WriteOnly);
    layout.SaveToStream(puffer);
    return xml;
}

// The built-in default layout with its date box moved down by Dy (0.1 mm), as the editor
// would hand it back.
inline QByteArray standardMitVerschobenemDatum(int Dy)
{
    TTool_Layout layout;
    QByteArray daten = StandardLayoutDaten();
    QBuffer ein(&daten);
    ein.open(QIODevice::ReadOnly);
    layout.LoadFromStream(&ein);
    for (TTool_grund *tool : layout.Tools()) {
        if (auto *text = dynamic_cast<TTool_Text *>(tool);
            text && text->text.contains(QStringLiteral("DOCUMENT.DATE"), Qt::CaseInsensitive)) {
            text->p0.ry() += Dy;
            text->p1.ry() += Dy;
        }
    }
    QByteArray xml;
    QBuffer aus(&xml);
    aus.open(QIODevice::WriteOnly);
    layout.SaveToStream(aus);
    return xml;
}

// A layout with a line running from (200, 100) almost a hundred metres down: held by its
// zone (read in document mode), or else among the layout's tools on the pages Seite (4 the
// flex pages, read by the editor; 3 every page).
inline QByteArray layoutMitLangerLinie(bool InDerZone = true, int Seite = 4)
{
    const QByteArray linie = QByteArrayLiteral("<Tool typ=\"TTool_Line\" page=\"")
                             + QByteArray::number(Seite)
                             + QByteArrayLiteral("\" pointp0.x=\"200\" pointp0.y=\"100\" "
                                                 "pointp1.x=\"1900\" pointp1.y=\"1000000\" />");
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MAIN>\n"
                             "<Layout Version=\"2\">\n"
                             "<Paper Units=\"lometric\" width=\"2100\" height=\"2970\" />\n"
                             "<Zones>\n<Zone typ=\"zo_normal\" height=\"200\">\n")
           + (InDerZone ? linie : QByteArray()) + QByteArrayLiteral("\n</Zone>\n</Zones>\n<Tools>")
           + (InDerZone ? QByteArray() : linie)
           + QByteArrayLiteral("</Tools>\n</Layout>\n</MAIN>\n");
}

} // namespace frigano::test
