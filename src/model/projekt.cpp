#include "projekt.h"

#include "fenstertypindex.h"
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

void TitelAngleichen(QList<tKwert> &Katalog)
{
    for (tKwert &e : Katalog) {
        e.Titel = tProjekt::KwertTitelForm(e.Titel);
        for (tKwertwandteil &s : e.Wandteile) {
            s.Titel = tProjekt::TitelForm(Wandbezug::Keiner, s.Titel);
        }
    }
}

void TitelAngleichen(QList<tFenster> &Katalog)
{
    for (tFenster &f : Katalog) {
        f.titel = tProjekt::FensterTitel(f.titel);
    }
}

QString tProjekt::TitelForm(Wandbezug Katalog, const QString &Titel)
{
    QString t = Titel;
    t.removeIf([](QChar c) { return c.unicode() < 32; });
    if (Katalog == Wandbezug::Kwert) {
        t = myUpperCase(t);
    }
    return t.trimmed();
}

bool tProjekt::InTitelForm(Wandbezug Katalog, const QString &Titel)
{
    if (Katalog == Wandbezug::Kwert) {
        return TitelForm(Katalog, Titel) == Titel;
    }
    // No control character, and nothing trimmed() takes at either end.
    const bool steuerzeichen = std::any_of(Titel.cbegin(), Titel.cend(), [](QChar c) {
        return c.unicode() < 32;
    });
    return !steuerzeichen
           && (Titel.isEmpty() || (!Titel.front().isSpace() && !Titel.back().isSpace()));
}

QString tProjekt::FensterTitel(const QString &Text)
{
    return InTitelForm(Wandbezug::Fenstertyp, Text) ? Text : TitelForm(Wandbezug::Fenstertyp, Text);
}

bool tProjekt::NenntFenstertyp(const QString &Text, const QString &Titel)
{
    return !Titel.isEmpty() && (Text == Titel || FensterTitel(Text) == Titel);
}

const tFenster *tProjekt::FensterZuTitel(const QString &Titel) const
{
    // A reference that is not in the titles' form (a blank at its end, from a file) is put
    // into it; the common one is looked up as it stands.
    if (!InTitelForm(Wandbezug::Fenstertyp, Titel)) {
        return FensterZuTitel(FensterTitel(Titel));
    }
    if (const Fenstertypindex *index = m_fenstertypindex.Index) {
        const qsizetype i = index->Position(Fenster, Titel);
        if (i >= 0 && i < Fenster.size() && Fenster.at(i).titel == Titel) {
            return &Fenster.at(i);
        }
        // Not in the index: searched, in case a record was renamed in place since.
    }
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
    return myStrToFloat(Text, true) > 0.0 ? QString() : KwertTitelForm(Text);
}

bool tProjekt::NenntKwert(const QString &Text, const QString &Titel)
{
    // The code page gives at most one character for each, and trimming takes some away: the
    // form is never longer than the text.
    const qsizetype n = Titel.size();
    const qsizetype laenge = Text.size();
    if (n == 0 || laenge < n) {
        return false;
    }
    // ASCII keeps its characters through the code page and upper-cases as plain ASCII does,
    // and its blanks are those trimmed() takes: compared as it stands, character by character.
    // Any other character goes the way of the form.
    const char16_t *t = QStringView(Text).utf16();
    const char16_t *titel = QStringView(Titel).utf16();
    const auto leer = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype von = 0;
    while (von < laenge && leer(t[von])) {
        ++von;
    }
    if (laenge - von < n) {
        return false;
    }
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = t[von + i];
        if (c >= 0x80 || c < 0x20) {
            return KwertTitel(Text) == Titel;
        }
        if (c >= u'a' && c <= u'z') {
            c = char16_t(c - u'a' + u'A');
        }
        if (c != titel[i]) {
            return false;
        }
    }
    for (qsizetype i = von + n; i < laenge; ++i) {
        if (t[i] >= 0x80 || (t[i] < 0x20 && !leer(t[i]))) {
            return KwertTitel(Text) == Titel;
        }
        if (!leer(t[i])) {
            return false;
        }
    }
    return !(myStrToFloat(Text, true) > 0.0);
}

qsizetype tProjekt::KwertPosition(const QString &Titel) const
{
    for (qsizetype i = 0; i < KWerte.size(); ++i) {
        if (KWerte.at(i).Titel == Titel) {
            return i;
        }
    }
    return -1;
}

const tKwert *tProjekt::KwertEintrag(const QString &Text) const
{
    if (myStrToFloat(Text, true) > 0.0) {
        return nullptr;
    }
    return eintragMitTitel(KwertTitelForm(Text));
}

double tProjekt::KWert(const QString &Text) const
{
    const double Wert = myStrToFloat(Text, true);
    if (Wert > 0.0) {
        return Wert;
    }
    const tKwert *Eintrag = eintragMitTitel(KwertTitelForm(Text));
    return Eintrag ? Eintrag->k : -1.0;
}

const tKwert *tProjekt::eintragMitTitel(const QString &Titel) const
{
    if (Titel.isEmpty()) {
        return nullptr;
    }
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
    Verweisindex &zaehler = *Gebaeude.Verweise;
    if (zaehler.Kwert(Titel)) {
        return true;
    }
    // Through the window types the windows name: the catalogue looked at once, each type that
    // names it asked whether a window names the type and reads it (the first of its title).
    return std::any_of(Fenster.cbegin(), Fenster.cend(), [&](const tFenster &f) {
        // A text shorter than the title cannot name it (NenntKwert), asked without a call.
        return f.kwerts.size() >= Titel.size() && NenntKwert(f.kwerts, Titel)
               && zaehler.Fenstertyp(f.titel) && FensterZuTitel(f.titel) == &f;
    });
}

bool tProjekt::FenstertypLiestKwert(const QStringList &Typen, const QString &Titel) const
{
    return std::any_of(Typen.begin(), Typen.end(), [this, &Titel](const QString &Typ) {
        const tFenster *f = FensterZuTitel(Typ);
        return f && NenntKwert(f->kwerts, Titel);
    });
}

Katalognutzer tProjekt::TitelGenanntVon(Wandbezug Katalog, const QString &Titel) const
{
    using Art = Katalognutzer::Art;
    if (Titel.isEmpty() || Katalog == Wandbezug::Keiner) {
        return {};
    }
    // The kept counts say whether a room names it; only then are the rooms walked for the first.
    Verweisindex &zaehler = *Gebaeude.Verweise;
    if (Katalog == Wandbezug::Fenstertyp ? zaehler.Fenstertyp(Titel) : zaehler.Kwert(Titel)) {
        for (const auto &etage : Gebaeude.Etagen) {
            for (const auto &r : etage->Raeume) {
                const tRaum &raum = r->Lesen();
                for (const tWand &w : raum.Waende) {
                    if (WandNennt(w, Katalog, Titel)) {
                        return {Art::Raum, raum.Titel};
                    }
                }
            }
        }
    }
    if (Katalog == Wandbezug::Kwert) {
        for (const tFenster &f : Fenster) {
            if (NenntKwert(f.kwerts, Titel)) {
                return {Art::Fenstertyp, f.titel};
            }
        }
    }
    return {};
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
