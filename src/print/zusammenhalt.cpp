#include "zusammenhalt.h"

#include "druckbefehle.h"

#include "draw/markup.h"

namespace frigano {

namespace {

bool schriftBefehl(const DruckZeile &Zeile)
{
    return Zeile.Befehl == Druckbefehl::Schriftart || Zeile.Befehl == Druckbefehl::Schriftgroesse;
}

} // namespace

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

bool IstGruppenkopf(int Spanne, bool Linksbuendig, bool AndereLeer)
{
    return (Spanne > 1 && Linksbuendig) || AndereLeer;
}

} // namespace frigano
