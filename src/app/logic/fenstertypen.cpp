#include "fenstertypen.h"

#include "baumzeilen.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include "model/raum.h"

#include "base/numformat.h"

namespace frigano {

namespace {

constexpr int kAussenfenster = 1;

QString zahl(double Wert)
{
    return myFloatToStr(2, true, true, Wert);
}

} // namespace

QStringList FugenEintraege(double GebaeudeH)
{
    return {GebaeudeH > 8.0
                    ? QStringLiteral(
                            "0,431|Fenster, zu öffnen, Gebäude bis 100 m (Wert nach WSchV 95)")
                    : QStringLiteral(
                            "0,215|Fenster, zu öffnen, Gebäude bis 8m (Wert nach WSchV 95)"),
            QStringLiteral("0,1|Fenster, nicht zu öffnen")};
}

double FensterUmfang(double Breite, double Hoehe)
{
    return 2.0 * (Breite + Hoehe);
}

QStringList FensterZellen(const tFenster &Fenster)
{
    return {zahl(Fenster.Breite),
            zahl(Fenster.Hoehe),
            Fenster.kwerts,
            zahl(Fenster.gV),
            zahl(Fenster.b),
            zahl(Fenster.fb),
            zahl(Fenster.fd),
            zahl(Fenster.ff),
            zahl(Fenster.fc)};
}

QString FensterVerwendetIn(const ListViewCore &Baum, const QString &Titel)
{
    for (int i = 0; i < Baum.ItemCount(); ++i) {
        const tmylistitem *zeile = Baum.Items().GetItem(i);
        const tRaum *raum = RaumLesen(zeile);
        if (zeile->Level() != 1 || !raum) {
            continue;
        }
        for (const tWand &w : raum->Waende) {
            if (w.Typ == kAussenfenster && w.fenstertyp == Titel) {
                return zeile->GetCaption();
            }
        }
    }
    return QString();
}

} // namespace frigano
