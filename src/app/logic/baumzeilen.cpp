/*
 * Maps the rows of the project tree and the time-range list to the records their Data points at,
 * and builds and refreshes those rows. Tree rows are told apart only by Level(): level 0 is cast
 * to tEtage, level 1 to Projektraum, with no other type check, so each row's Data must have been
 * set by the matching Anfuegen function or loader. Rows never own their records; BaumAufbauen and
 * ZeitenAufbauen rebuild whole lists from the project's order.
 */
#include "baumzeilen.h"

#include "model/etage.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

namespace frigano {

int RaumBild(int Typ)
{
    static constexpr int Bilder[] = {KuehlBild::Raum,
                                     KuehlBild::RaumHeizung,
                                     KuehlBild::RaumKuehlung,
                                     KuehlBild::RaumBeide};
    // The mask keeps the index within 0..3. For example, Typ 7 gives 3, which is RaumBeide.
    return Bilder[Typ & 3];
}

tEtage *EtageVon(const tmylistitem *Zeile)
{
    // The level alone decides the cast, so a level-0 row whose Data is not a tEtage gives a wrong
    // pointer.
    return Zeile && Zeile->Level() == 0 ? static_cast<tEtage *>(Zeile->Data) : nullptr;
}

Projektraum *ProjektraumVon(const tmylistitem *Zeile)
{
    return Zeile && Zeile->Level() == 1 ? static_cast<Projektraum *>(Zeile->Data) : nullptr;
}

tRaum *RaumVon(const tmylistitem *Zeile)
{
    Projektraum *r = ProjektraumVon(Zeile);
    return r ? &r->Aendern() : nullptr;
}

const tRaum *RaumLesen(const tmylistitem *Zeile)
{
    const Projektraum *r = ProjektraumVon(Zeile);
    return r ? &r->Lesen() : nullptr;
}

tRaum *RaumFuerErgebnisse(const tmylistitem *Zeile)
{
    Projektraum *r = ProjektraumVon(Zeile);
    return r ? &r->FuerErgebnisse() : nullptr;
}

QByteArray RaumStandVon(const tmylistitem *Zeile)
{
    const Projektraum *r = ProjektraumVon(Zeile);
    return r ? r->Stand() : QByteArray();
}

tmylistitem *EtagenZeile(tmylistitem *Zeile)
{
    if (EtageVon(Zeile)) {
        return Zeile;
    }
    // A level-1 row counts only when its parent is a floor row.
    if (RaumLesen(Zeile) && EtageVon(Zeile->Parent())) {
        return Zeile->Parent();
    }
    return nullptr;
}

tmylistitem *EtagenzeileAnfuegen(ListViewCore &Baum, tEtage &Etage)
{
    tmylistitem *zeile = Baum.AddItem(QString());
    // The row only points at the floor, which stays owned by the project.
    zeile->Data = &Etage;
    BaumZeileAnzeigen(zeile);
    return zeile;
}

tmylistitem *RaumzeileAnfuegen(ListViewCore &Baum, tmylistitem *Etagenzeile, Projektraum &Raum)
{
    tmylistitem *zeile = Baum.AddChildItem(Etagenzeile, QString());
    zeile->Data = &Raum;
    BaumZeileAnzeigen(zeile);
    return zeile;
}

void BaumAufbauen(ListViewCore &Baum, tProjekt &Projekt)
{
    // Existing rows go first, through whatever OnItemDelete the tree has set.
    Baum.ClearItems();
    for (const auto &e : Projekt.Gebaeude.Etagen) {
        tmylistitem *etage = EtagenzeileAnfuegen(Baum, *e);
        for (const auto &r : e->Raeume) {
            RaumzeileAnfuegen(Baum, etage, *r);
        }
    }
}

tmylistitem *ZeileVon(const ListViewCore &Baum, const Projektraum *Raum)
{
    if (!Raum) {
        return nullptr;
    }
    // A linear scan that compares pointers. Since Raum is non-null here, rows that are not rooms
    // never match.
    for (int i = 0; i < Baum.ItemCount(); ++i) {
        tmylistitem *zeile = Baum.Items().GetItem(i);
        if (ProjektraumVon(zeile) == Raum) {
            return zeile;
        }
    }
    return nullptr;
}

void BaumZeileAnzeigen(tmylistitem *Zeile)
{
    if (const tEtage *e = EtageVon(Zeile)) {
        Zeile->SetImageIndex(KuehlBild::Etage);
        Zeile->SetCaption(e->Etage);
    } else if (const tRaum *r = RaumLesen(Zeile)) {
        Zeile->SetImageIndex(RaumBild(r->Typ));
        Zeile->SetCaption(r->Titel);
    }
}

QString ZeitraumText(const ZeitraumEintrag &Zeitraum)
{
    // Only kind 0 has a text; -2 and -1 are special marks, and any other uhrvon is shown as an
    // hour range.
    if (Zeitraum.Typ != 0) {
        return QString();
    }
    if (Zeitraum.uhrvon == -2) {
        return QStringLiteral("Zeitraumabhänfig");
    }
    if (Zeitraum.uhrvon == -1) {
        return QStringLiteral("Personenabhängig");
    }
    return QString::number(Zeitraum.uhrvon) + QStringLiteral(" bis ")
           + QString::number(Zeitraum.uhrbis);
}

int ZeitraumBild(const ZeitraumEintrag &Zeitraum)
{
    return Zeitraum.Typ == 0 ? KuehlBild::Zeitraum : 0;
}

ZeitraumEintrag *ZeitraumVon(const tmylistitem *Zeile)
{
    // No level or type check is made here: any row's Data is taken as a time range.
    return Zeile ? static_cast<ZeitraumEintrag *>(Zeile->Data) : nullptr;
}

void ZeitZeileAnzeigen(tmylistitem *Zeile)
{
    if (const ZeitraumEintrag *z = ZeitraumVon(Zeile)) {
        Zeile->SetImageIndex(ZeitraumBild(*z));
        Zeile->SetCaption(ZeitraumText(*z));
    }
}

void ZeitenAufbauen(ListViewCore &Zeiten, tProjekt &Projekt)
{
    Zeiten.ClearItems();
    for (const auto &z : Projekt.Gebaeude.Zeitraeume) {
        ZeitzeileAnfuegen(Zeiten, *z);
    }
}

tmylistitem *ZeitzeileAnfuegen(ListViewCore &Zeiten, ZeitraumEintrag &Zeitraum)
{
    tmylistitem *zeile = Zeiten.AddItem(QString());
    zeile->Data = &Zeitraum;
    ZeitZeileAnzeigen(zeile);
    return zeile;
}

} // namespace frigano
