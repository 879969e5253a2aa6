#include "lastfelder.h"

#include "zahlbindung.h"

#include <QStringList>

namespace frigano {

std::span<const Personzeile> Personzeilen()
{
    static const Personzeile zeilen[] = {
            {{&bindung::PersonAnz, &tPerson::Anz}},
    };
    return zeilen;
}

std::span<const Beleuchtungzeile> Beleuchtungzeilen()
{
    static const Beleuchtungzeile zeilen[] = {
            {{&bindung::LichtP, &tBeleuchtung::P}},
            {{&bindung::LichtL, &tBeleuchtung::L}},
            {{&bindung::LichtMueh, &tBeleuchtung::Mueh}},
            {{&bindung::LichtKA, &tBeleuchtung::kA}},
    };
    return zeilen;
}

std::span<const Stoffzeile> Stoffzeilen()
{
    using F = StoffFelder;
    constexpr auto durchsatz = LastArt<tStoff, StoffDurchsatz>;
    constexpr auto nachbar = LastArt<tStoff, StoffNachbarluft>;
    static const Stoffzeile zeilen[] = {
            {{&bindung::StoffM, &tStoff::M, durchsatz}, &F::M},
            {{&bindung::StoffC, &tStoff::c, durchsatz}, &F::c},
            {{&bindung::StoffTein, &tStoff::tein, durchsatz}, &F::tein},
            {{&bindung::StoffTaus, &tStoff::taus, durchsatz}, &F::taus},
            {{&bindung::StoffKA, &tStoff::kA, durchsatz}, &F::kA},
            {{&bindung::StoffVolumen, &tStoff::M, nachbar}, &F::Volumen},
            {{&bindung::StoffNachbarT, &tStoff::tein, nachbar}, &F::Nachbartemperatur},
            {{&bindung::StoffAussenluft, &tStoff::M, LastArt<tStoff, StoffAussenluft>},
             &F::Aussenluft},
    };
    return zeilen;
}

std::span<const Maschinenzeile> Maschinenzeilen()
{
    using F = MaschineFelder;
    constexpr auto motor = LastArt<tMaschine, MaschineMotor>;
    constexpr auto geraet = LastArt<tMaschine, MaschineGeraet>;
    static const Maschinenzeile zeilen[] = {
            {{&bindung::MaschineAnz, &tMaschine::Anz, motor}, &F::Anzahl},
            {{&bindung::MaschineL, &tMaschine::l, motor}, &F::L},
            {{&bindung::MaschineP, &tMaschine::P, motor}, &F::P},
            {{&bindung::MaschineEta, &tMaschine::eta, motor}, &F::eta},
            {{&bindung::MaschineMueh, &tMaschine::mueh, motor}, &F::Mueh},
            {{&bindung::MaschineKA, &tMaschine::kA, motor}, &F::kA},
            {{&bindung::MaschineAnz, &tMaschine::Anz, geraet}, &F::Anzahl2},
            {{&bindung::MaschineL, &tMaschine::l, geraet}, &F::L2},
            {{&bindung::GeraetP, &tMaschine::P, geraet}, &F::P2},
            {{&bindung::MaschineKA, &tMaschine::kA, geraet}, &F::kA2},
    };
    return zeilen;
}

std::span<const Anlagenzeile> Anlagenzeilen()
{
    static const Anlagenzeile zeilen[] = {
            {{&bindung::AnlageCool, &tAnlage::Cool}},
            {{&bindung::AnlageHeat, &tAnlage::Heat}},
    };
    return zeilen;
}

std::span<const Lastwahl> Aktivitaetsgrade()
{
    static constexpr Lastwahl wahl[] = {
            {u"1 bis 2: körperlich nicht tätig bis leichte Arbeit im Stehen", 1},
            {u"3: mäßig schwere körperliche Tätigkeit", 3},
            {u"4: schwere körperliche Tätigkeit", 4},
    };
    return wahl;
}

std::span<const Lastwahl> Stoffarten()
{
    static constexpr Lastwahl wahl[] = {
            {u"Stoffdurchsatz", StoffDurchsatz},
            {u"Nachbarraum", StoffNachbarluft},
            {u"Außenluftvolumenstrom", StoffAussenluft},
    };
    return wahl;
}

std::span<const Lastwahl> Maschinenarten()
{
    static constexpr Lastwahl wahl[] = {
            {u"Maschine / Motor", MaschineMotor},
            {u"Gerät", MaschineGeraet},
    };
    return wahl;
}

int WahlItem(std::span<const Lastwahl> Liste, int Wert)
{
    for (size_t i = 0; i < Liste.size(); ++i) {
        if (Liste[i].Wert == Wert) {
            return int(i);
        }
    }
    return -1;
}

int WahlWert(std::span<const Lastwahl> Liste, int Item)
{
    return Item >= 0 && size_t(Item) < Liste.size() ? Liste[size_t(Item)].Wert : -1;
}

QString WahlTexte(std::span<const Lastwahl> Liste)
{
    QStringList texte;
    for (const Lastwahl &w : Liste) {
        texte << w.Caption();
    }
    return texte.join(u'|');
}

} // namespace frigano
