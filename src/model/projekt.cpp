#include "projekt.h"

#include "satzfelder.h"

#include "base/numformat.h"
#include "base/stringlib.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace frigano {

namespace {

// Every field empty or zero, unlike a new catalogue entry.
tFenster leererFenster()
{
    tFenster f;
    for (const Satzfeld<tFenster> &feld : Felder<tFenster>()) {
        std::visit([&f](auto Glied) { f.*Glied = {}; }, feld.Glied);
    }
    return f;
}

} // namespace

const tFenster *tProjekt::FensterZuTitel(const QString &Titel) const
{
    for (const tFenster &f : Fenster) {
        if (f.titel == Titel) {
            return &f;
        }
    }
    return nullptr;
}

const tFenster &tProjekt::FensterVonTitel(const QString &Titel) const
{
    const tFenster *f = FensterZuTitel(Titel);
    return f ? *f : LeererFenstertyp();
}

const tFenster &tProjekt::LeererFenstertyp()
{
    static const tFenster leer = leererFenster();
    return leer;
}

QString tProjekt::KwertTitel(const QString &Text)
{
    return myStrToFloat(Text, true) > 0.0 ? QString() : myUpperCase(Text);
}

const tKwert *tProjekt::KwertEintrag(const QString &Text) const
{
    if (myStrToFloat(Text, true) > 0.0) {
        return nullptr;
    }
    return eintragMitTitel(myUpperCase(Text));
}

double tProjekt::KWert(const QString &Text) const
{
    const double Wert = myStrToFloat(Text, true);
    if (Wert > 0.0) {
        return Wert;
    }
    const tKwert *Eintrag = eintragMitTitel(myUpperCase(Text));
    return Eintrag ? Eintrag->k : -1.0;
}

const tKwert *tProjekt::eintragMitTitel(const QString &Titel) const
{
    for (const tKwert &Eintrag : KWerte) {
        if (Eintrag.Titel == Titel) {
            return &Eintrag;
        }
    }
    return nullptr;
}

tEtage &tProjekt::EtageAnfuegen(const QString &Name)
{
    auto etage = std::make_unique<tEtage>();
    etage->Etage = Name;
    return *Gebaeude.Etagen.emplace_back(std::move(etage));
}

Projektraum &tProjekt::RaumAnfuegen(tEtage &Etage, const QString &Titel)
{
    auto raum = std::make_unique<Projektraum>(Gebaeude.Verweise.get(), Gebaeude.Raeumestand.get());
    tRaum &r = raum->Aendern();
    r.Etage = &Etage;
    r.Titel = Titel;
    return *Etage.Raeume.emplace_back(std::move(raum));
}

void tProjekt::EtageLoeschen(const tEtage *Etage)
{
    std::erase_if(Gebaeude.Etagen, [Etage](const auto &e) { return e.get() == Etage; });
}

void tProjekt::RaumLoeschen(const Projektraum *Raum)
{
    if (!Raum) {
        return;
    }
    const auto raus = [Raum](tEtage &Etage) {
        return std::erase_if(Etage.Raeume, [Raum](const auto &r) { return r.get() == Raum; }) > 0;
    };
    // Its own floor first; a room whose floor pointer went astray is still found.
    if (tEtage *etage = Raum->Lesen().Etage; etage && raus(*etage)) {
        return;
    }
    for (const auto &e : Gebaeude.Etagen) {
        if (raus(*e)) {
            return;
        }
    }
}

Raumbestand::Raumbestand(Raumbestand &&Andere) noexcept
    : Verweise(std::exchange(Andere.Verweise, std::make_unique<Verweisindex>()))
    , Raeumestand(std::exchange(Andere.Raeumestand, std::make_unique<Raumstand>()))
    , Etagen(std::move(Andere.Etagen))
    , Zeitraeume(std::move(Andere.Zeitraeume))
{ }

Raumbestand &Raumbestand::operator=(Raumbestand &&Andere) noexcept
{
    if (this != &Andere) {
        // The rooms go before the index they tell.
        Etagen.clear();
        Verweise = std::exchange(Andere.Verweise, std::make_unique<Verweisindex>());
        Raeumestand = std::exchange(Andere.Raeumestand, std::make_unique<Raumstand>());
        Etagen = std::move(Andere.Etagen);
        Zeitraeume = std::move(Andere.Zeitraeume);
    }
    return *this;
}

bool tProjekt::RaumLiestFenstertyp(const QString &Titel) const
{
    return Gebaeude.Verweise->Fenstertyp(Titel);
}

bool tProjekt::RaumLiestKwert(const QString &Titel) const
{
    if (Titel.isEmpty()) {
        return false;
    }
    if (Gebaeude.Verweise->Kwert(Titel)) {
        return true;
    }
    // Through the window types the windows name: per type, not per room.
    return FenstertypLiestKwert(Gebaeude.Verweise->Fenstertypen(), Titel);
}

bool tProjekt::FenstertypLiestKwert(const QStringList &Typen, const QString &Titel) const
{
    return std::any_of(Typen.begin(), Typen.end(), [this, &Titel](const QString &Typ) {
        const tFenster *f = FensterZuTitel(Typ);
        return f && KwertTitel(f->kwerts) == Titel;
    });
}

bool tProjekt::HatRaeume() const
{
    return std::any_of(Gebaeude.Etagen.begin(), Gebaeude.Etagen.end(), [](const auto &e) {
        return !e->Raeume.empty();
    });
}

ZeitraumEintrag &tProjekt::ZeitraumAnfuegen(const ZeitraumEintrag &Zeitraum)
{
    return *Gebaeude.Zeitraeume.emplace_back(std::make_unique<ZeitraumEintrag>(Zeitraum));
}

void tProjekt::ZeitraumLoeschen(const ZeitraumEintrag *Zeitraum)
{
    std::erase_if(Gebaeude.Zeitraeume, [Zeitraum](const auto &z) { return z.get() == Zeitraum; });
}

} // namespace frigano
