#include "lastpruefung.h"

#include "model/lasteninnen.h"

#include "base/kurve.h"
#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frigano {

namespace {

// A field's whole number, cut into 32 bits; the caller has made sure it is not empty.
int ganz(const Zahlwert &Wert)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    const double w = std::isfinite(*Wert) ? *Wert : 0.0;
    return roundToInt(std::clamp(roundHalfEven(w), lo, hi));
}

bool leer(const Zahlwert &Wert)
{
    return !Wert.has_value();
}

// Empty or 0 (the dialogs' fields take no negative counts or powers).
bool nichtPositiv(const Zahlwert &Wert)
{
    return !Wert || *Wert <= 0.0;
}

Zahlwert wennPositiv(double Wert)
{
    return Wert > 0.0 ? Zahlwert(Wert) : Zahlwert();
}

bool stunde(const Zahlwert &Wert)
{
    return Wert && *Wert >= 1.0 && *Wert <= 24.0;
}

} // namespace

void ZeitZeigen(int Von, int Bis, ZeitFelder &Felder)
{
    if (Von == -1) {
        Felder.Wahl = Zeitwahl::Personen;
    } else if (Von == -2) {
        Felder.Wahl = Zeitwahl::KurzZeitSpanne;
    } else {
        Felder.Wahl = Zeitwahl::Uhrzeit;
        if (Von > 0) {
            Felder.von = Von;
        }
        if (Bis > 0) {
            Felder.bis = Bis;
        }
    }
}

bool ZeitPruefen(const ZeitFelder &Felder, int &Von, int &Bis, Pruefung &Ergebnis)
{
    switch (Felder.Wahl) {
    case Zeitwahl::KurzZeitSpanne:
        Von = -2;
        return true;
    case Zeitwahl::Personen:
        Von = -1;
        return true;
    case Zeitwahl::Uhrzeit:
        if (!stunde(Felder.von)) {
            Ergebnis.VonLeeren = true;
            return false;
        }
        if (!stunde(Felder.bis)) {
            Ergebnis.BisLeeren = true;
            return false;
        }
        Von = ganz(Felder.von);
        Bis = ganz(Felder.bis);
        return true;
    case Zeitwahl::Keine:
        break;
    }
    return false;
}

PersonFelder PersonZeigen(const tPerson &Person)
{
    PersonFelder f;
    f.Kurz = Person.Von == -2;
    f.von = wennPositiv(Person.Von);
    f.bis = wennPositiv(Person.Bis);
    f.Aktiv = Person.Aktiv == 3 ? 1 : Person.Aktiv == 4 ? 2 : 0;
    return f;
}

Pruefung PersonPruefen(const PersonFelder &Felder, tPerson &Person)
{
    Pruefung p;
    if (Felder.Kurz) {
        Person.Von = -2;
        Person.Bis = 0;
    } else if (!ZeitPruefen({Zeitwahl::Uhrzeit, Felder.von, Felder.bis}, Person.Von, Person.Bis, p)) {
        return p;
    }
    if (Felder.Aktiv < 0 || Felder.Aktiv > 2) {
        return p;
    }
    Person.Aktiv = Felder.Aktiv == 0 ? 1 : Felder.Aktiv == 1 ? 3 : 4;
    p.Ok = Person.Anz > 0;
    return p;
}

void BeleuchtungZeigen(const tBeleuchtung &Licht, BeleuchtungFelder &Felder)
{
    ZeitZeigen(Licht.Von, Licht.Bis, Felder.Zeit);
    if (nearlyEqual(Licht.Mueh, 1.0, 1e-9)) {
        Felder.OhneAbsaugung = true;
    }
    Felder.Konvektion = -1;
    for (int i = 0; i < 4; ++i) {
        if (KonvektivAnteil(i) == Licht.kA) {
            Felder.Konvektion = i;
        }
    }
}

tBeleuchtung BeleuchtungVorgaben(const tBeleuchtung &Licht)
{
    tBeleuchtung b = Licht;
    if (!(b.L > 0.0)) {
        b.L = 1.0;
    }
    if (!(b.Mueh > 0.0)) {
        b.Mueh = 1.0;
    }
    return b;
}

BeleuchtungPruefung BeleuchtungPruefen(const BeleuchtungFelder &Felder, tBeleuchtung &Licht)
{
    BeleuchtungPruefung p;
    if (!ZeitPruefen(Felder.Zeit, Licht.Von, Licht.Bis, p)) {
        return p;
    }
    if (!Felder.FelderGueltig || Licht.P <= 0) {
        return p;
    }
    p.Leistung = u'(' + myFloatToStr(0, true, true, Licht.P * Licht.L) + QStringLiteral(" W)");
    p.Ok = true;
    return p;
}

int KonvektivAnteil(int Item)
{
    static constexpr int anteile[] = {50, 30, 5, 0};
    return Item >= 0 && Item < 4 ? anteile[Item] : -1;
}

double MuehAbluft(int Art, double Luft)
{
    // VDI 2078 table A4: µb of exhaust-air luminaires over the air flow per lamp power.
    static constexpr float x[] = {0.2f, 0.3f, 0.5f, 1.0f};
    static constexpr float y[3][4] = {
            {0.80f, 0.70f, 0.55f, 0.45f},
            {0.45f, 0.40f, 0.35f, 0.30f},
            {0.40f, 0.35f, 0.30f, 0.25f},
    };
    if (Art < 1 || Art > 3) {
        return 1.0;
    }
    return LinearerKurvenwert(x, y[Art - 1], 4, float(Luft));
}

double LuftBegrenzt(double Luft)
{
    return Luft > 1.0 ? 1.0 : Luft;
}

QString MuehText(double Mueh)
{
    return QStringLiteral("µ°(sub b°(-sub :") + myFloatToStr(2, true, true, Mueh);
}

Zahlwert ZahlNachDoppelpunkt(const QString &Text)
{
    const qsizetype i = Text.lastIndexOf(u':');
    if (i < 0) {
        return {};
    }
    const QString rest = Text.mid(i + 1).trimmed();
    if (rest.isEmpty() || !rest.at(0).isDigit()) {
        return {};
    }
    return myStrToFloat(rest);
}

StoffFelder StoffZeigen(const tStoff &Stoff)
{
    StoffFelder f;
    ZeitZeigen(Stoff.Von, Stoff.Bis, f.Zeit);
    f.Art = Stoff.Typ >= StoffDurchsatz && Stoff.Typ <= StoffAussenluft ? Stoff.Typ : -1;
    switch (f.Art) {
    case StoffDurchsatz:
        f.M = wennPositiv(Stoff.M);
        f.c = wennPositiv(Stoff.c);
        if (Stoff.kA >= 0) {
            f.kA = Stoff.kA;
        }
        f.tein = Stoff.tein;
        f.taus = Stoff.taus;
        break;
    case StoffNachbarluft:
        f.Volumen = wennPositiv(Stoff.M);
        f.Nachbartemperatur = Stoff.tein;
        break;
    case StoffAussenluft:
        f.Aussenluft = wennPositiv(Stoff.M);
        break;
    default:
        break;
    }
    return f;
}

StoffPruefung StoffPruefen(const StoffFelder &Felder, tStoff &Stoff)
{
    StoffPruefung p;
    if (Felder.Art < StoffDurchsatz || Felder.Art > StoffAussenluft) {
        return p;
    }
    if (!ZeitPruefen(Felder.Zeit, Stoff.Von, Stoff.Bis, p)) {
        return p;
    }
    Stoff.Typ = Felder.Art;
    switch (Felder.Art) {
    case StoffDurchsatz:
        if (leer(Felder.M) || nichtPositiv(Felder.c) || leer(Felder.tein) || leer(Felder.taus)
            || leer(Felder.kA)) {
            return p;
        }
        Stoff.kA = ganz(Felder.kA);
        Stoff.M = *Felder.M;
        Stoff.tein = ganz(Felder.tein);
        Stoff.taus = ganz(Felder.taus);
        Stoff.c = *Felder.c;
        p.Delta = QStringLiteral("°(delta T = ")
                  + myFloatToStr(0, true, true, double(Stoff.taus) - Stoff.tein)
                  + QStringLiteral(" K");
        p.Last = QStringLiteral("( °.Q  = ")
                 + myFloatToStr(0,
                                true,
                                true,
                                Stoffdurchsatzlast(Stoff.M, Stoff.c, Stoff.tein, Stoff.taus))
                 + QStringLiteral(" W)");
        break;
    case StoffNachbarluft:
        if (leer(Felder.Volumen) || leer(Felder.Nachbartemperatur)) {
            return p;
        }
        Stoff.M = truncTowardZero(*Felder.Volumen);
        Stoff.tein = ganz(Felder.Nachbartemperatur);
        break;
    default:
        if (nichtPositiv(Felder.Aussenluft)) {
            return p;
        }
        Stoff.M = truncTowardZero(*Felder.Aussenluft);
        break;
    }
    p.Ok = true;
    return p;
}

MaschineFelder MaschineZeigen(const tMaschine &Maschine)
{
    MaschineFelder f;
    f.Text = Maschine.Text;
    ZeitZeigen(Maschine.Von, Maschine.Bis, f.Zeit);
    f.Art = Maschine.Typ == MaschineGeraet ? 1 : 0;
    if (Maschine.Typ == MaschineMotor) {
        f.Anzahl = Maschine.Anz;
        f.P = Maschine.P;
        f.eta = Maschine.eta;
        f.L = Maschine.l;
        f.Mueh = Maschine.mueh;
        f.kA = Maschine.kA;
    } else if (Maschine.Typ == MaschineGeraet) {
        f.Anzahl2 = Maschine.Anz;
        f.P2 = Maschine.P;
        f.L2 = Maschine.l;
        f.kA2 = Maschine.kA;
    }
    return f;
}

MaschinePruefung MaschinePruefen(const MaschineFelder &Felder, tMaschine &Maschine)
{
    MaschinePruefung p;
    Maschine.Text = Felder.Text;
    if (!ZeitPruefen(Felder.Zeit, Maschine.Von, Maschine.Bis, p)) {
        return p;
    }
    if (Felder.Art != 0 && Felder.Art != 1) {
        return p;
    }
    Maschine.Typ = Felder.Art;
    if (Felder.Art == MaschineGeraet) {
        if (nichtPositiv(Felder.Anzahl2) || nichtPositiv(Felder.P2) || leer(Felder.kA2)
            || *Felder.kA2 > 100.0 || leer(Felder.L2)) {
            return p;
        }
        Maschine.Anz = ganz(Felder.Anzahl2);
        Maschine.P = ganz(Felder.P2);
        Maschine.l = ganz(Felder.L2);
        Maschine.kA = ganz(Felder.kA2);
        p.Ok = true;
        return p;
    }
    if (nichtPositiv(Felder.P) || nichtPositiv(Felder.Anzahl)) {
        return p;
    }
    if (Felder.eta && *Felder.eta > 1.0) {
        p.EtaLeeren = true;
        return p;
    }
    // The load is P / eta: an empty or zero efficiency gives no load.
    if (nichtPositiv(Felder.eta) || nichtPositiv(Felder.Mueh) || leer(Felder.L) || leer(Felder.kA)
        || *Felder.kA > 100.0) {
        return p;
    }
    Maschine.Anz = ganz(Felder.Anzahl);
    Maschine.P = ganz(Felder.P);
    Maschine.eta = *Felder.eta;
    Maschine.mueh = *Felder.Mueh;
    Maschine.l = ganz(Felder.L);
    Maschine.kA = ganz(Felder.kA);
    p.Ok = true;
    return p;
}

AnlageFelder AnlageZeigen(const tAnlage &Anlage)
{
    AnlageFelder f;
    ZeitZeigen(Anlage.Von, Anlage.Bis, f.Zeit);
    return f;
}

Pruefung AnlagePruefen(const AnlageFelder &Felder, tAnlage &Anlage)
{
    Pruefung p;
    if (!ZeitPruefen(Felder.Zeit, Anlage.Von, Anlage.Bis, p)) {
        return p;
    }
    p.Ok = true;
    return p;
}

} // namespace frigano
