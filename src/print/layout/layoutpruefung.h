#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>

namespace frigano {

class TmyCanvas;

// What a layout file gives the report's body.
enum class LayoutdateiBefund {
    Brauchbar,
    // Empty, no document of the layout dialect, cut short, not rooted in "Main", or without
    // a "Layout" element in it ("kein Layout").
    Unlesbar,
    // Its margins leave the body less room than one table row with its head.
    ZuWenigPlatz,
    // A margin below 0 or no whole number, or the body reaching past the paper, on the first
    // or the following pages (which take the first page's width at their own left margin).
    NebenDemPapier,
    // The following pages' body, as wide as the first page's at their own left margin,
    // reaches into their own right margin.
    InDenRand,
};

// The verdict on a layout file; the sizes in 0.1 mm (for ZuWenigPlatz).
struct LayoutdateiUrteil
{
    LayoutdateiBefund Befund = LayoutdateiBefund::Brauchbar;
    // The body between the margins: the lower of the first and the following pages, and the
    // width every page gets (the first page's left and right margins), 0 at least.
    int KoerperHoehe = 0;
    int KoerperBreite = 0;
    // NebenDemPapier, InDenRand: the paper and the margins of the page set at fault (0 first,
    // 1 the following pages), in the order top, bottom, left, right, and the file's own text
    // of a margin that is no whole number (null for the others).
    QSize Papier;
    int Seitensatz = 0;
    std::array<int, 4> Raender{};
    std::array<QString, 4> RaenderTexte{};
    // What a table row with its head needs, measured at that width in the renderer's base
    // font.
    int NoetigHoehe = 0;
    int NoetigBreite = 0;
};

// Judges the bytes of a layout file for pages of Papier (0.1 mm, portrait, as the renderer
// lays them out), measuring on Canvas (0.1 mm a pixel: 254 pixels an inch).
LayoutdateiUrteil LayoutdateiPruefen(const QByteArray &Inhalt,
                                     const QSize &Papier,
                                     TmyCanvas &Canvas);

// What the user is told of a layout file Datei not used for Urteil, and which layout is used
// instead (Ersatz: "das eingebaute Layout" ...).
QString layoutdateiMeldung(const QString &Datei,
                           const LayoutdateiUrteil &Urteil,
                           const QString &Ersatz);

} // namespace frigano
