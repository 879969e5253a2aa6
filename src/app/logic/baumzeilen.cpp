#include "baumzeilen.h"

#include "model/etage.h"
#include "model/raum.h"

#include "controls/listview/mylistitem.h"

namespace frigano {

namespace {

BaumObjekt *objektVon(const tmylistitem *Zeile)
{
    return Zeile ? static_cast<BaumObjekt *>(Zeile->Data) : nullptr;
}

} // namespace

int RaumBild(int Typ)
{
    static constexpr int Bilder[] = {KuehlBild::Raum,
                                     KuehlBild::RaumHeizung,
                                     KuehlBild::RaumKuehlung,
                                     KuehlBild::RaumBeide};
    return Bilder[Typ & 3];
}

tEtage *EtageVon(const tmylistitem *Zeile)
{
    const BaumObjekt *o = objektVon(Zeile);
    return o ? o->Etage.get() : nullptr;
}

tRaum *RaumVon(const tmylistitem *Zeile)
{
    BaumObjekt *o = objektVon(Zeile);
    if (!o || !o->Raum) {
        return nullptr;
    }
    o->RaumStand.clear();
    return o->Raum.get();
}

const tRaum *RaumLesen(const tmylistitem *Zeile)
{
    const BaumObjekt *o = objektVon(Zeile);
    return o ? o->Raum.get() : nullptr;
}

tRaum *RaumFuerErgebnisse(const tmylistitem *Zeile)
{
    const BaumObjekt *o = objektVon(Zeile);
    return o ? o->Raum.get() : nullptr;
}

QByteArray RaumStandVon(const tmylistitem *Zeile)
{
    const BaumObjekt *o = objektVon(Zeile);
    return o && o->Raum ? o->RaumStand : QByteArray();
}

void SetRaumStand(const tmylistitem *Zeile, const QByteArray &Stand)
{
    BaumObjekt *o = objektVon(Zeile);
    if (o && o->Raum) {
        o->RaumStand = Stand;
    }
}

tmylistitem *EtagenZeile(tmylistitem *Zeile)
{
    if (EtageVon(Zeile)) {
        return Zeile;
    }
    if (RaumLesen(Zeile) && EtageVon(Zeile->Parent())) {
        return Zeile->Parent();
    }
    return nullptr;
}

void BaumObjektFreigeben(tmylistitem *Zeile)
{
    if (Zeile) {
        delete objektVon(Zeile);
        Zeile->Data = nullptr;
    }
}

void BaumObjektAnlegen(tmylistitem *Zeile)
{
    BaumObjektFreigeben(Zeile);
    auto o = std::make_unique<BaumObjekt>();
    if (Zeile->Level() == 0) {
        o->Etage = std::make_unique<tEtage>();
    } else if (Zeile->Level() == 1) {
        o->Raum = std::make_unique<tRaum>();
        o->Raum->Etage = EtageVon(Zeile->Parent());
        o->Raum->Listeneintrag = Zeile;
    } else {
        return;
    }
    Zeile->Data = o.release();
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
    return Zeile ? static_cast<ZeitraumEintrag *>(Zeile->Data) : nullptr;
}

void ZeitZeileAnzeigen(tmylistitem *Zeile)
{
    if (const ZeitraumEintrag *z = ZeitraumVon(Zeile)) {
        Zeile->SetImageIndex(ZeitraumBild(*z));
        Zeile->SetCaption(ZeitraumText(*z));
    }
}

} // namespace frigano
