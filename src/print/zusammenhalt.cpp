/*
 * Decides from a report's lines, each classed by zeileEinordnen, which lines and table rows must
 * stay together on a page: headings, lines that lead into a table, groups of text lines, and the
 * closing group after a table or an indented block. IstGruppenbefehl is the shared rule for which
 * command lines a text group passes over. TextgruppeAb counts a group and says whether it begins
 * at Index, and SchliesstAb and SchlussgruppeAb build on both by walking back over the lines
 * before a group. The row tests take values the caller has already read from a table row, and no
 * function keeps state between calls.
 */
#include "zusammenhalt.h"

#include "druckbefehle.h"

#include "draw/markup.h"

#include <algorithm>

namespace frigano {

namespace {

bool schriftBefehl(const DruckZeile &Zeile)
{
    return Zeile.Befehl == Druckbefehl::Schriftart || Zeile.Befehl == Druckbefehl::Schriftgroesse;
}

} // namespace

bool IstGruppenbefehl(Druckbefehl Befehl)
{
    switch (Befehl) {
    case Druckbefehl::Schriftart:
    case Druckbefehl::Schriftgroesse:
    case Druckbefehl::Einzug:
    case Druckbefehl::Liste:
    case Druckbefehl::Ausrichtung:
    case Druckbefehl::Fussnote:
    case Druckbefehl::Datum:
    case Druckbefehl::Ohne:
        return true;
    default:
        return false;
    }
}

// An Index out of range gives false. After a text line, only the first line that is not a font or
// size command decides: an Einzug above 0 there makes it a heading, while any other line, or the
// end of the list, does not.
bool IstUeberschrift(const QStringList &Zeilen, qsizetype Index)
{
    if (Index < 0 || Index >= Zeilen.size()) {
        return false;
    }
    const DruckZeile zeile = zeileEinordnen(Zeilen.at(Index));
    if (zeile.Befehl == Druckbefehl::Ueberschrift) {
        return true;
    }
    if (zeile.Art != ZeilenArt::Text) {
        return false;
    }
    for (qsizetype i = Index + 1; i < Zeilen.size(); ++i) {
        const DruckZeile naechste = zeileEinordnen(Zeilen.at(i));
        if (naechste.Befehl == Druckbefehl::Einzug) {
            return einzugLesen(Zeilen.at(i)) > 0;
        }
        if (!schriftBefehl(naechste)) {
            return false;
        }
    }
    return false;
}

bool FuehrtZuTabelle(const QStringList &Zeilen, qsizetype Index)
{
    // Because the loop starts at Index + 1 and requires i >= 1, any negative Index gives false
    // without reading a line.
    for (qsizetype i = Index + 1; i >= 1 && i < Zeilen.size(); ++i) {
        const DruckZeile naechste = zeileEinordnen(Zeilen.at(i));
        if (naechste.Befehl == Druckbefehl::Tabelle) {
            return true;
        }
        if (naechste.Art != ZeilenArt::Text && !schriftBefehl(naechste)) {
            return false;
        }
    }
    return false;
}

bool SetztEintragFort(const QString &ErsteZelle)
{
    const QString text = ErsteZelle.trimmed();
    return text.isEmpty() || onlyMarkupCodes(text);
}

bool IstGruppenkopf(int Spanne, bool Linksbuendig, bool AndereLeer, bool EintragFolgt)
{
    return EintragFolgt && ((Spanne > 1 && Linksbuendig) || AndereLeer);
}

bool IstSchlusszeile(bool Spannend, bool Rechtsbuendig, bool Letzte, bool OhneZahl)
{
    return (Spannend && Rechtsbuendig) || (Letzte && OhneZahl);
}

bool OhneZahl(QStringView Text)
{
    return std::none_of(Text.begin(), Text.end(), [](QChar C) { return C.isDigit(); });
}

Textgruppe TextgruppeAb(const QStringList &Zeilen, qsizetype Index, int Hoechstens)
{
    Textgruppe g;
    if (Index < 0 || Index >= Zeilen.size()) {
        return g;
    }
    g.Anfang = true;
    // Walking back, Anfang turns false only when a text line comes before the first line that is
    // neither text nor a group command.
    for (qsizetype i = Index - 1; i >= 0; --i) {
        const DruckZeile zeile = zeileEinordnen(Zeilen.at(i));
        if (zeile.Art == ZeilenArt::Text) {
            g.Anfang = false;
            break;
        }
        if (!IstGruppenbefehl(zeile.Befehl)) {
            break;
        }
    }
    qsizetype i = Index;
    // Counting stops once Zeilen passes Hoechstens. With the default 10 and twelve text lines in a
    // row, the loop stops after the eleventh line, Zeilen is 11 and Ende is Index + 11.
    for (; i < Zeilen.size() && g.Zeilen <= Hoechstens; ++i) {
        const DruckZeile zeile = zeileEinordnen(Zeilen.at(i));
        if (zeile.Art == ZeilenArt::Text) {
            ++g.Zeilen;
        } else if (zeile.Befehl == Druckbefehl::Tabelle || zeile.Befehl == Druckbefehl::Diagramm) {
            // A count of 0 makes SchliesstAb reject the group, because its lines lead into that
            // block.
            g.Zeilen = 0;
            break;
        } else if (!IstGruppenbefehl(zeile.Befehl)) {
            break;
        }
    }
    g.Ende = i;
    return g;
}

bool SchliesstAb(const QStringList &Zeilen, qsizetype Index)
{
    if (Index <= 0 || Index >= Zeilen.size() || IstUeberschrift(Zeilen, Index)) {
        return false;
    }
    const Textgruppe gruppe = TextgruppeAb(Zeilen, Index);
    if (!gruppe.Anfang || gruppe.Zeilen < 1 || gruppe.Zeilen > kBlockZeilen) {
        return false;
    }
    // Back over the commands of the group to the one empty line before it, then over the
    // commands before that line to what it ends.
    qsizetype i = Index - 1;
    while (i >= 0 && !Zeilen.at(i).isEmpty()) {
        if (!IstGruppenbefehl(zeileEinordnen(Zeilen.at(i)).Befehl)) {
            return false;
        }
        --i;
    }
    bool eingerueckt = false;
    // Take a table definition, two row lines of text, an empty line and then line Index. The first
    // loop stops at once on the empty line, and this loop stops on the last row. eingerueckt stays
    // false, so the last loop walks back over both rows to the definition and returns true.
    for (--i; i >= 0; --i) {
        const DruckZeile zeile = zeileEinordnen(Zeilen.at(i));
        if (zeile.Art == ZeilenArt::Text) {
            break;
        }
        if (zeile.Befehl == Druckbefehl::Einzug) {
            eingerueckt = true;
        } else if (!IstGruppenbefehl(zeile.Befehl)) {
            return false;
        }
    }
    if (i < 0) {
        return false;
    }
    if (eingerueckt) {
        return true;
    }
    // A table's last row: its rows and cell formats lead back to its definition.
    for (; i >= 0; --i) {
        const DruckZeile zeile = zeileEinordnen(Zeilen.at(i));
        if (zeile.Befehl == Druckbefehl::Tabelle) {
            return true;
        }
        if (zeile.Art != ZeilenArt::Text && zeile.Befehl != Druckbefehl::Zellformat
            && zeile.Befehl != Druckbefehl::Fussnote) {
            return false;
        }
    }
    return false;
}

int SchlussgruppeAb(const QStringList &Zeilen, qsizetype Index)
{
    // Empty lines and group commands before the first text line are skipped. Any other command
    // line, or the end of the list, means there is no closing group.
    for (qsizetype i = std::max<qsizetype>(Index, 0); i < Zeilen.size(); ++i) {
        const DruckZeile zeile = zeileEinordnen(Zeilen.at(i));
        if (zeile.Art == ZeilenArt::Text) {
            return SchliesstAb(Zeilen, i) ? TextgruppeAb(Zeilen, i).Zeilen : 0;
        }
        if (zeile.Art != ZeilenArt::Leer && !IstGruppenbefehl(zeile.Befehl)) {
            return 0;
        }
    }
    return 0;
}

} // namespace frigano
