#include "lastfelder.h"

#include "zahlbindung.h"

#include <QStringList>

namespace frigano {

std::span<const Personzeile> Personzeilen()
{
    static const Personzeile zeilen[] = {
            {&bindung::PersonAnz, &tPerson::Anz},
    };
    return zeilen;
}

std::span<const Beleuchtungzeile> Beleuchtungzeilen()
{
    static const Beleuchtungzeile zeilen[] = {
            {&bindung::LichtP, &tBeleuchtung::P},
            {&bindung::LichtL, &tBeleuchtung::L},
            {&bindung::LichtMueh, &tBeleuchtung::Mueh},
            {&bindung::LichtKA, &tBeleuchtung::kA},
    };
    return zeilen;
}

std::span<const Stoffzeile> Stoffzeilen()
{
    using F = StoffFelder;
    static const Stoffzeile zeilen[] = {
            {&bindung::StoffM, &tStoff::M, &F::M, StoffDurchsatz},
            {&bindung::StoffC, &tStoff::c, &F::c, StoffDurchsatz},
            {&bindung::StoffTein, &tStoff::tein, &F::tein, StoffDurchsatz},
            {&bindung::StoffTaus, &tStoff::taus, &F::taus, StoffDurchsatz},
            {&bindung::StoffKA, &tStoff::kA, &F::kA, StoffDurchsatz},
            {&bindung::StoffVolumen, &tStoff::M, &F::Volumen, StoffNachbarluft},
            {&bindung::StoffNachbarT, &tStoff::tein, &F::Nachbartemperatur, StoffNachbarluft},
            {&bindung::StoffAussenluft, &tStoff::M, &F::Aussenluft, StoffAussenluft},
    };
    return zeilen;
}

std::span<const Maschinenzeile> Maschinenzeilen()
{
    using F = MaschineFelder;
    static const Maschinenzeile zeilen[] = {
            {&bindung::MaschineAnz, &tMaschine::Anz, &F::Anzahl, MaschineMotor},
            {&bindung::MaschineL, &tMaschine::l, &F::L, MaschineMotor},
            {&bindung::MaschineP, &tMaschine::P, &F::P, MaschineMotor},
            {&bindung::MaschineEta, &tMaschine::eta, &F::eta, MaschineMotor},
            {&bindung::MaschineMueh, &tMaschine::mueh, &F::Mueh, MaschineMotor},
            {&bindung::MaschineKA, &tMaschine::kA, &F::kA, MaschineMotor},
            {&bindung::MaschineAnz, &tMaschine::Anz, &F::Anzahl2, MaschineGeraet},
            {&bindung::MaschineL, &tMaschine::l, &F::L2, MaschineGeraet},
            {&bindung::GeraetP, &tMaschine::P, &F::P2, MaschineGeraet},
            {&bindung::MaschineKA, &tMaschine::kA, &F::kA2, MaschineGeraet},
    };
    return zeilen;
}

std::span<const Anlagenzeile> Anlagenzeilen()
{
    static const Anlagenzeile zeilen[] = {
            {&bindung::AnlageCool, &tAnlage::Cool},
            {&bindung::AnlageHeat, &tAnlage::Heat},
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
