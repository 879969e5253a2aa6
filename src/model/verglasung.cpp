/*
 * Holds the glazing dialog's three fixed option lists as constant string arrays, and the splitter
 * that turns one entry into its name and factor text. Entries with a factor keep that factor after
 * "|", written with a decimal comma. Headings and the "Vorgabe" entries have no factor, so
 * splitting them gives two empty strings. Each array's size comes from the header constant: a list
 * longer than its count fails to compile, and a shorter one leaves empty trailing entries.
 */
#include "verglasung.h"

namespace frigano {

// Each heading such as "Absorptionsglas" or "Reflexionsglas" is followed by its variants. So one
// name, such as "Einfachverglasung" (1,1 and 0,75) or "Doppelverglasung", appears several times,
// and only the index tells the entries apart.
const std::array<QString, GlasartenAnzahl> Glasarten = {
        QStringLiteral("Vorgabe"),
        QStringLiteral("Tafelglas nach DIN 1249"),
        QStringLiteral("Einfachverglasung|1,1"),
        QStringLiteral("Doppelverglasung|1,0"),
        QStringLiteral("Dreifachverglasung|0,9"),
        QStringLiteral("Absorptionsglas"),
        QStringLiteral("Einfachverglasung|0,75"),
        QStringLiteral("Doppelverglasung (außen Absorptionsglas,innen Tafelglas)|0,65"),
        QStringLiteral("vorgehängte Absorptionsscheibe (mind. 5 cm freier Luftspalt)|0,50"),
        QStringLiteral("Reflexionsglas"),
        QStringLiteral("Einfachverglasung (Metalloxidbelag außen)|0,65"),
        QStringLiteral("Doppelverglasung"),
        QStringLiteral("Belag aus Metalloxid|0,55"),
        QStringLiteral("Belag aus Edelmetall (z.B. Gold)|0,45"),
        QStringLiteral("Gashohlsteine (100mm), farblos"),
        QStringLiteral("glatte Oberflächen ohne Glasvlieseinlage|0,65"),
        QStringLiteral("glatte Oberflächen mit Glasvlieseinlage|0,45"),
        QStringLiteral("strukturierte Oberflächen (Rippen,Kreuzmuster) ohne Glasvlieseinlage|0,45"),
        QStringLiteral("mit Glasvlieseinlage|0,35"),
};

// No entry carries a "|", so splitting any of them yields an empty name and an empty factor.
const std::array<QString, FensterbauartenAnzahl> Fensterbauarten = {
        QStringLiteral("direkte Vorgabe"),
        QStringLiteral("Holzfenster, einfach oder doppelt verglast"),
        QStringLiteral("Verbundfenster"),
        QStringLiteral("Holzdoppelfenster"),
        QStringLiteral("Stahlfenster"),
        QStringLiteral("Schaufenster"),
        QStringLiteral("Oberlicht"),
        QStringLiteral("Balkontür mit Glasfüllung"),
};

// "Außen", "Zwischen den Scheiben" and "Innen" are headings. The same name "Jalousie,
// Öffnungswinkel 45°" appears under each with a different factor (0,15, 0,5 or 0,4, and 0,7), so
// the index tells them apart.
const std::array<QString, SonnenschutzartenAnzahl> Sonnenschutzarten = {
        QStringLiteral("Vorgabe"),
        QStringLiteral("kein Sonnenschutz|1,0"),
        QStringLiteral("Außen"),
        QStringLiteral("Jalousie, Öffnungswinkel 45°|0,15"),
        QStringLiteral("Stoffmarkise, oben und seitlich ventiliert (und ganz beschattet)|0,3"),
        QStringLiteral("Stoffmarkise, oben und seitlich anliegend  (und ganz beschattet)|0,4"),
        QStringLiteral("Zwischen den Scheiben"),
        QStringLiteral("Jalousie, Öffnungswinkel 45° mit unbelüftetem Zwischenraum|0,5"),
        QStringLiteral("Jalousie, Öffnungswinkel 45° mit belüftetem Zwischenraum|0,4"),
        QStringLiteral("Innen"),
        QStringLiteral("Jalousie, Öffnungswinkel 45°|0,7"),
        QStringLiteral("Vorhänge, hell, Gewebe aus Baumwolle, Chemiefaser|0,5"),
        QStringLiteral("Vorhänge, wie zuvor, aber dunkel, z.B. Nessel|0,7"),
        QStringLiteral("Kunststoffolien, absorbierend|0,7"),
        QStringLiteral("Kunststoffolien, metallisch reflektierend|0,35"),
};

Verglasungseintrag ZerlegeVerglasungseintrag(const QString &Eintrag)
{
    // Splits at the first "|". For "Doppelverglasung|1,0", trenner is 16, left(16) gives
    // "Doppelverglasung" and mid(17) gives "1,0".
    const qsizetype trenner = Eintrag.indexOf(u'|');
    if (trenner < 0) {
        // A heading gives a default-constructed entry, with the same empty name and factor as a
        // factorless item.
        return {};
    }
    // The factor stays text with its decimal comma; nothing here converts it to a number.
    return {Eintrag.left(trenner), Eintrag.mid(trenner + 1)};
}

} // namespace frigano
