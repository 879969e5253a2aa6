/*
 * Holds the program's default font styles and the mapping between style numbers and their names in
 * layout files. Style number n lives at array index n-1, since fs_none has no entry.
 */
#include "schriftstil.h"

#include "base/stringlib.h"

namespace frigano {

namespace {

const char *const kNamen[] = {"fs_none",
                              "fs_normal",
                              "fs_subject",
                              "fs_headline",
                              "fs_tablehead",
                              "fs_rem",
                              "fs_user0",
                              "fs_user1",
                              "fs_user2",
                              "fs_user3"};

} // namespace

TFontStyleArray DefaultFontStyles()
{
    TFontStyleArray stile;
    for (TFontStil &s : stile) {
        s.Programmstandard = true;
    }
    // Only titles and the bold, italic or size changes are set; every other field keeps the
    // TFontStil defaults.
    stile[fs_normal - 1].Titel = QStringLiteral("Standard-Stil");
    stile[fs_subject - 1].Titel = QStringLiteral("Betreff");
    stile[fs_subject - 1].Stil = fsBold;
    stile[fs_headline - 1].Titel = QStringLiteral("Überschrift");
    stile[fs_headline - 1].Groesse = 12;
    stile[fs_tablehead - 1].Titel = QStringLiteral("Tabellenkopf");
    stile[fs_tablehead - 1].Stil = fsBold;
    stile[fs_rem - 1].Titel = QStringLiteral("Kommentar");
    stile[fs_rem - 1].Stil = fsItalic;
    return stile;
}

QString FontStyleName(TFontStyleNo Stil)
{
    // Numbers above fs_user3 map to "fs_none".
    return QLatin1String(kNamen[Stil <= fs_user3 ? Stil : fs_none]);
}

std::optional<TFontStyleNo> FontStyleAusName(const QString &Name)
{
    // The search starts at fs_normal, so "fs_none" is not accepted; the lower-cased name is
    // compared with the lower-case table.
    for (int i = fs_normal; i <= fs_user3; ++i) {
        if (myLowerCase(Name) == QLatin1String(kNamen[i])) {
            return TFontStyleNo(i);
        }
    }
    return std::nullopt;
}

void SchriftSetzen(TmyCanvas &Canvas, const TFontStil &Stil)
{
    // Name, size, style and colour are set in this order, taken unchanged from Stil.
    Canvas.SetFontName(Stil.Name);
    Canvas.SetFontSize(Stil.Groesse);
    Canvas.SetFontStyle(Stil.Stil);
    Canvas.SetFontColor(Stil.Farbe);
}

} // namespace frigano
