#include "lastpruefung.h"

#include "lastfelder.h"
#include "satzzeilen.h"
#include "zahlbindung.h"

#include "model/lasteninnen.h"

#include "controls/edit/logic/editrules.h"

#include "base/kurve.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/textcollector.h"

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

Zahlwert wennPositiv(double Wert)
{
    return Wert > 0.0 ? Zahlwert(Wert) : Zahlwert();
}

bool stunde(const Zahlwert &Wert)
{
    return Wert && *Wert >= 1.0 && *Wert <= 24.0;
}

// Refuses for the field of B: false.
bool grund(Pruefung &P, LastGrund Grund, const Zahlbindung &B)
{
    P.Grund = Grund;
    P.Feld = &B;
    return false;
}

// Refuses for the choice Wahl: false.
bool wahlGrund(Pruefung &P, const char16_t *Wahl)
{
    P.Grund = LastGrund::Auswahl;
    P.Wahl = Wahl;
    return false;
}

// Whether the field of B holds a number; else its reason.
bool gegeben(const Zahlwert &Wert, const Zahlbindung &B, Pruefung &P)
{
    return Wert || grund(P, LastGrund::Fehlt, B);
}

// Whether the field of B holds a number above 0; else its reason.
bool positiv(const Zahlwert &Wert, const Zahlbindung &B, Pruefung &P)
{
    if (!gegeben(Wert, B, P)) {
        return false;
    }
    return *Wert > 0.0 || grund(P, LastGrund::NichtPositiv, B);
}

constexpr const char16_t *kArt = u"Art";
constexpr const char16_t *kAktivitaet = u"Aktivitätsgrad";
constexpr const char16_t *kZeit = u"Zeit";

// The number fields of the rows asked of the record as their bindings show its values (none
// for an empty field); the other rows' fields empty.
template<class Zeile, class Satz, class Felder>
void zahlenZeigen(std::span<const Zeile> Zeilen, const Satz &S, Felder &F)
{
    for (const Zeile &z : Zeilen) {
        const double w = z.Wert(S);
        F.*z.Regel = z.Gefragt(S) && !ZahlZeigtLeer(*z.Bindung, w) ? Zahlwert(w) : Zahlwert();
    }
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
            return grund(Ergebnis, LastGrund::Fehlt, bindung::StundeVon);
        }
        if (!stunde(Felder.bis)) {
            Ergebnis.BisLeeren = true;
            return grund(Ergebnis, LastGrund::Fehlt, bindung::StundeBis);
        }
        Von = ganz(Felder.von);
        Bis = ganz(Felder.bis);
        return true;
    case Zeitwahl::Keine:
        break;
    }
    return wahlGrund(Ergebnis, kZeit);
}

PersonFelder PersonZeigen(const tPerson &Person)
{
    PersonFelder f;
    f.Kurz = Person.Von == -2;
    f.von = wennPositiv(Person.Von);
    f.bis = wennPositiv(Person.Bis);
    // A level the group does not offer (-1 too) selects none.
    f.Aktiv = WahlItem(Aktivitaetsgrade(), Person.Aktiv);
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
    const int aktiv = WahlWert(Aktivitaetsgrade(), Felder.Aktiv);
    if (aktiv < 0) {
        wahlGrund(p, kAktivitaet);
        return p;
    }
    Person.Aktiv = aktiv;
    p.Ok = Person.Anz > 0 || grund(p, LastGrund::Fehlt, bindung::PersonAnz);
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

BeleuchtungPruefung BeleuchtungPruefen(const BeleuchtungFelder &Felder, tBeleuchtung &Licht)
{
    BeleuchtungPruefung p;
    if (!ZeitPruefen(Felder.Zeit, Licht.Von, Licht.Bis, p)) {
        return p;
    }
    if (!Felder.FelderGueltig) {
        return p;
    }
    if (Licht.P <= 0) {
        grund(p, LastGrund::Fehlt, bindung::LichtP);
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
    f.Art = WahlItem(Stoffarten(), Stoff.Typ) < 0 ? -1 : Stoff.Typ;
    zahlenZeigen(Stoffzeilen(), Stoff, f);
    return f;
}

StoffPruefung StoffPruefen(const StoffFelder &Felder, tStoff &Stoff)
{
    StoffPruefung p;
    if (WahlItem(Stoffarten(), Felder.Art) < 0) {
        wahlGrund(p, kArt);
        return p;
    }
    if (!ZeitPruefen(Felder.Zeit, Stoff.Von, Stoff.Bis, p)) {
        return p;
    }
    Stoff.Typ = Felder.Art;
    switch (Felder.Art) {
    case StoffDurchsatz:
        if (!gegeben(Felder.M, bindung::StoffM, p) || !positiv(Felder.c, bindung::StoffC, p)
            || !gegeben(Felder.tein, bindung::StoffTein, p)
            || !gegeben(Felder.taus, bindung::StoffTaus, p)
            || !gegeben(Felder.kA, bindung::StoffKA, p)) {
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
        if (!gegeben(Felder.Volumen, bindung::StoffVolumen, p)
            || !gegeben(Felder.Nachbartemperatur, bindung::StoffNachbarT, p)) {
            return p;
        }
        Stoff.M = *Felder.Volumen;
        Stoff.tein = ganz(Felder.Nachbartemperatur);
        break;
    default:
        if (!positiv(Felder.Aussenluft, bindung::StoffAussenluft, p)) {
            return p;
        }
        Stoff.M = *Felder.Aussenluft;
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
    f.Art = Maschine.Typ == MaschineGeraet ? MaschineGeraet : MaschineMotor;
    // A record of no kind shows every number field empty.
    zahlenZeigen(Maschinenzeilen(), Maschine, f);
    return f;
}

MaschinePruefung MaschinePruefen(const MaschineFelder &Felder, tMaschine &Maschine)
{
    MaschinePruefung p;
    Maschine.Text = Felder.Text;
    if (!ZeitPruefen(Felder.Zeit, Maschine.Von, Maschine.Bis, p)) {
        return p;
    }
    if (WahlItem(Maschinenarten(), Felder.Art) < 0) {
        wahlGrund(p, kArt);
        return p;
    }
    Maschine.Typ = Felder.Art;
    if (Felder.Art == MaschineGeraet) {
        if (!positiv(Felder.Anzahl2, bindung::MaschineAnz, p)
            || !positiv(Felder.P2, bindung::GeraetP, p)
            || !gegeben(Felder.kA2, bindung::MaschineKA, p) || *Felder.kA2 > 100.0
            || !gegeben(Felder.L2, bindung::MaschineL, p)) {
            return p;
        }
        Maschine.Anz = ganz(Felder.Anzahl2);
        Maschine.P = ganz(Felder.P2);
        Maschine.l = ganz(Felder.L2);
        Maschine.kA = ganz(Felder.kA2);
        p.Ok = true;
        return p;
    }
    if (!positiv(Felder.P, bindung::MaschineP, p)
        || !positiv(Felder.Anzahl, bindung::MaschineAnz, p)) {
        return p;
    }
    if (Felder.eta && *Felder.eta > 1.0) {
        p.EtaLeeren = true;
        return p;
    }
    // The load is P / eta: an empty or zero efficiency gives no load.
    if (!positiv(Felder.eta, bindung::MaschineEta, p)
        || !positiv(Felder.Mueh, bindung::MaschineMueh, p)
        || !gegeben(Felder.L, bindung::MaschineL, p) || !gegeben(Felder.kA, bindung::MaschineKA, p)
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

namespace {

// How a load dialog opened on a stored record and OK pressed judges it: the first fault as
// "<field>: <reason>", placeholders filled; empty while OK would be enabled.
class Urteil
{
public:
    bool frei() const { return m_text.isEmpty(); }
    const QString &text() const { return m_text; }

    void fehler(const QString &Text)
    {
        if (m_text.isEmpty()) {
            m_text = Text;
        }
    }

    // A field of binding B that shows the record's Wert, read back as applying it does; a
    // refused text is a fault.
    Zahllesung feld(const Zahlbindung &B, double Wert)
    {
        // A value the field shows as itself and takes: no text is made for it, which counts
        // in a building of many rooms.
        if (ZahlZeigtSich(B, Wert) && !ZahlZeigtLeer(B, Wert)) {
            return {false, Wert, QString()};
        }
        Zahllesung l = ZahlUebernehmen(B, ZahlText(B, Wert), Wert);
        if (!l.Meldung.isEmpty()) {
            fehler(TranslateText(l.Meldung));
        }
        return l;
    }

    // The clock fields showing the hours of Zeit, each read back: none when it refuses.
    void uhrzeit(ZeitFelder &Zeit)
    {
        stunde(bindung::StundeVon, Zeit.von);
        stunde(bindung::StundeBis, Zeit.bis);
    }

    // The rows' fields showing Gespeichert's values, each one not refused taken into Ziel (as
    // the table's Nehmen); false when one is refused.
    template<class Zeile, class Satz>
    bool nehmen(std::span<const Zeile> Zeilen, const Satz &Gespeichert, Satz &Ziel)
    {
        bool gueltig = true;
        for (const Zeile &z : Zeilen) {
            const Zahllesung l = feld(*z.Bindung, z.Wert(Gespeichert));
            if (!l.Meldung.isEmpty()) {
                gueltig = false;
            } else {
                z.Schreiben(Ziel, l.Wert);
            }
        }
        return gueltig;
    }

    // The fields of the rows asked of the record showing its values, each read into the
    // check's input (none when empty or refused); the other rows' fields are empty.
    template<class Zeile, class Satz, class Felder>
    void lesen(std::span<const Zeile> Zeilen, const Satz &S, Felder &F)
    {
        for (const Zeile &z : Zeilen) {
            Zahlwert &eingabe = F.*z.Regel;
            eingabe.reset();
            if (!z.Gefragt(S)) {
                continue;
            }
            const Zahllesung l = feld(*z.Bindung, z.Wert(S));
            if ((!l.Leer || z.Bindung->Leer == Leerfeld::Zahl) && l.Meldung.isEmpty()) {
                eingabe = l.Wert;
            }
        }
    }

    // The check's reason of a refusal; Gespeichert is the stored value of a refused choice.
    void pruefung(const Pruefung &P, int Gespeichert)
    {
        if (P.Ok) {
            return;
        }
        switch (P.Grund) {
        case LastGrund::Fehlt:
            fehler(TranslateText(withCaption(numberCheckMessage(QString(), {0, 0, 0, false, true}),
                                             P.Feld->Name)));
            break;
        case LastGrund::NichtPositiv:
            fehler(KleinsteStufeMeldung(*P.Feld));
            break;
        case LastGrund::Auswahl:
            wahl(P.Wahl, Gespeichert);
            break;
        case LastGrund::Keiner:
            fehler(QStringLiteral("Eingabe unvollständig."));
            break;
        }
    }

    // A stored value that is no item of the choice Wahl.
    void wahl(const char16_t *Wahl, int Gespeichert)
    {
        fehler(AuswahlAbgelehnt(QString::fromUtf16(Wahl), Gespeichert, 0));
    }

private:
    void stunde(const Zahlbindung &B, Zahlwert &Wert)
    {
        if (!Wert) {
            return;
        }
        const Zahllesung l = feld(B, *Wert);
        Wert = l.Leer || !l.Meldung.isEmpty() ? Zahlwert() : Zahlwert(l.Wert);
    }

    QString m_text;
};

QString personUrteil(const tPerson &Gespeichert)
{
    Urteil u;
    PersonFelder f = PersonZeigen(Gespeichert);
    ZeitFelder zeit{f.Kurz ? Zeitwahl::KurzZeitSpanne : Zeitwahl::Uhrzeit, f.von, f.bis};
    u.uhrzeit(zeit);
    f.von = zeit.von;
    f.bis = zeit.bis;
    tPerson p = Gespeichert;
    u.nehmen(Personzeilen(), Gespeichert, p);
    if (u.frei()) {
        u.pruefung(PersonPruefen(f, p), Gespeichert.Aktiv);
    }
    return u.text();
}

QString beleuchtungUrteil(const tBeleuchtung &Gespeichert)
{
    Urteil u;
    BeleuchtungFelder f;
    BeleuchtungZeigen(Gespeichert, f);
    u.uhrzeit(f.Zeit);
    tBeleuchtung b = Gespeichert;
    f.FelderGueltig = u.nehmen(Beleuchtungzeilen(), Gespeichert, b);
    if (u.frei()) {
        u.pruefung(BeleuchtungPruefen(f, b), 0);
    }
    return u.text();
}

QString stoffUrteil(const tStoff &Gespeichert)
{
    Urteil u;
    StoffFelder f = StoffZeigen(Gespeichert);
    u.uhrzeit(f.Zeit);
    u.lesen(Stoffzeilen(), Gespeichert, f);
    if (u.frei()) {
        tStoff s = Gespeichert;
        u.pruefung(StoffPruefen(f, s), Gespeichert.Typ);
    }
    return u.text();
}

QString maschineUrteil(const tMaschine &Gespeichert)
{
    Urteil u;
    MaschineFelder f = MaschineZeigen(Gespeichert);
    u.uhrzeit(f.Zeit);
    const bool mitArt = WahlItem(Maschinenarten(), Gespeichert.Typ) >= 0;
    u.lesen(Maschinenzeilen(), Gespeichert, f);
    if (u.frei()) {
        tMaschine m = Gespeichert;
        const MaschinePruefung p = MaschinePruefen(f, m);
        // A kind the dialog does not offer shows the machine's fields empty: named as such.
        if (!p.Ok && !mitArt && !(p.Grund == LastGrund::Fehlt && (p.VonLeeren || p.BisLeeren))) {
            u.wahl(kArt, Gespeichert.Typ);
        }
        u.pruefung(p, Gespeichert.Typ);
    }
    return u.text();
}

QString anlageUrteil(const tAnlage &Gespeichert)
{
    Urteil u;
    AnlageFelder f = AnlageZeigen(Gespeichert);
    u.uhrzeit(f.Zeit);
    tAnlage a = Gespeichert;
    u.nehmen(Anlagenzeilen(), Gespeichert, a);
    if (u.frei()) {
        u.pruefung(AnlagePruefen(f, a), 0);
    }
    return u.text();
}

// How a refusal names a record of Liste: by its list and row (0-based Zeile).
template<class Satz>
QString satzName(LastListe Liste, const Satz &, qsizetype Zeile)
{
    return LastListenName(Liste) + QStringLiteral(" Zeile ") + myIntToStr(Zeile + 1);
}

// A machine by its description where it has one.
QString satzName(LastListe Liste, const tMaschine &Maschine, qsizetype Zeile)
{
    if (Maschine.Text.trimmed().isEmpty()) {
        return satzName<tMaschine>(Liste, Maschine, Zeile);
    }
    return QStringLiteral("Maschine \"") + Maschine.Text + u'"';
}

// Each record of Liste judged as it is stored: the list shows the room's records themselves.
template<class Satz, class Urteilen>
void listePruefen(QList<LastFehler> &Fehler,
                  LastListe Liste,
                  const QList<Satz> &Saetze,
                  Urteilen urteilen)
{
    for (qsizetype i = 0; i < Saetze.size(); ++i) {
        // A stored text that is no number first: the dialog would show no value for it.
        QString text = KeineZahlPruefen(Saetze.at(i));
        if (text.isEmpty()) {
            text = urteilen(Saetze.at(i));
        }
        if (!text.isEmpty()) {
            Fehler.append(
                    {Liste, int(i), satzName(Liste, Saetze.at(i), i) + QStringLiteral(": ") + text});
        }
    }
}

} // namespace

QString LastListenName(LastListe Liste)
{
    switch (Liste) {
    case LastListe::Personen:
        return QStringLiteral("Personen");
    case LastListe::Beleuchtung:
        return QStringLiteral("Beleuchtung");
    case LastListe::Stoffe:
        return QStringLiteral("Stoffdurchsatz");
    case LastListe::Maschinen:
        return QStringLiteral("Maschinen");
    case LastListe::Anlagen:
        return QStringLiteral("Anlagenzeiten");
    case LastListe::Keine:
        break;
    }
    return QString();
}

QList<LastFehler> LastenPruefen(const tRaum &Raum)
{
    QList<LastFehler> fehler;
    listePruefen(fehler, LastListe::Personen, Raum.Personen, personUrteil);
    listePruefen(fehler, LastListe::Beleuchtung, Raum.Beleuchtung, beleuchtungUrteil);
    listePruefen(fehler, LastListe::Stoffe, Raum.Stoffe, stoffUrteil);
    listePruefen(fehler, LastListe::Maschinen, Raum.Maschinen, maschineUrteil);
    listePruefen(fehler, LastListe::Anlagen, Raum.Anlagen, anlageUrteil);
    return fehler;
}

} // namespace frigano
