#pragma once

#include "draw/canvas.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace frigano {

// The font styles of a layout: 0 = none (a tool's own font), 1 to 9 the layout's styles.
enum TFontStyleNo : quint8 {
    fs_none = 0,
    fs_normal,
    fs_subject,
    fs_headline,
    fs_tablehead,
    fs_rem,
    fs_user0,
    fs_user1,
    fs_user2,
    fs_user3
};

inline constexpr int kLayoutStile = 9;

// One font style: title, font name, size in points, colour, style set, and whether the
// program's default style of the same number stands in for it.
struct TFontStil
{
    QString Titel;
    QString Name = QStringLiteral("Arial");
    int Groesse = 10;
    TColor Farbe = 0;
    TFontStyles Stil;
    bool Programmstandard = false;
};

// The nine styles fs_normal .. fs_user3, indexed by style number - 1.
using TFontStyleArray = std::array<TFontStil, kLayoutStile>;

// The program's default styles: "Standard-Stil" 10, "Betreff" 10 bold, "Überschrift" 12,
// "Tabellenkopf" 10 bold, "Kommentar" 10 italic, four untitled 10 pt styles; all "Arial",
// colour 0, the program-default flag set.
TFontStyleArray DefaultFontStyles();

// "fs_none", "fs_normal" .. "fs_user3".
QString FontStyleName(TFontStyleNo Stil);
// The style fs_normal .. fs_user3 that Name names (any case); nullopt for anything else.
std::optional<TFontStyleNo> FontStyleAusName(const QString &Name);

// Sets name, size, style and colour of Stil on Canvas.
void SchriftSetzen(TmyCanvas &Canvas, const TFontStil &Stil);

} // namespace frigano
