#include "zahlbindung.h"

#include "controls/edit/logic/editrules.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/textcollector.h"

#include <cmath>
#include <limits>

namespace frigano {

bool ZahlZeigtLeer(const Zahlbindung &B, double Wert)
{
    switch (B.Leer) {
    case Leerfeld::Leerwert:
        return nearlyEqual(Wert, B.LeerWert, 0.0);
    case Leerfeld::NichtPositiv:
        // -inf is no size not given: it shows as itself, which the field refuses.
        return nearlyEqual(Wert, B.LeerWert, 0.0) || (std::isfinite(Wert) && Wert <= 0.0);
    case Leerfeld::Fehlt:
    case Leerfeld::Zahl:
        break;
    }
    return false;
}

namespace {

// Whether Wert is not 0 but would show as 0 with the decimals: below half their smallest step.
bool unterStufe(const Zahlbindung &B, double Wert)
{
    static constexpr double halbeStufe[] = {0.5, 0.05, 0.005, 0.0005, 0.00005};
    const double halb = B.Stellen >= 0 && B.Stellen < 5 ? halbeStufe[B.Stellen]
                                                        : 0.5 * std::pow(10.0, -B.Stellen);
    return std::abs(Wert) < halb && !nearlyEqual(Wert, 0.0, 0.0);
}

// Whether Wert would show as a 0 that the field takes, which is not Wert: it is spelled with
// its exponent instead. Where the field refuses 0, the shown 0 is refused with its bound.
bool verborgen(const Zahlbindung &B, double Wert)
{
    return unterStufe(B, Wert)
           && numberCheckMessage(QStringLiteral("0"), {B.Min, B.Max, B.Stellen, B.Negativ, false})
                      .isEmpty();
}

// A value the field holds as no number of its own: not finite, or spelled with its exponent.
bool ohneZahltext(const Zahlbindung &B, double Wert)
{
    return !std::isfinite(Wert) || verborgen(B, Wert);
}

Zahlbindung feld(const QString &Name, int Stellen, double Min, double Max)
{
    Zahlbindung b;
    b.Name = Name;
    b.Stellen = Stellen;
    b.Min = Min;
    b.Max = Max;
    b.Negativ = Min < 0.0;
    return b;
}

Zahlbindung leer(Zahlbindung B, Leerfeld Leer, double LeerWert)
{
    B.Leer = Leer;
    B.LeerWert = LeerWert;
    return B;
}

// A size in m without bounds; an empty field stands for 0, and 0 shows as "0,00".
Zahlbindung mass(const QString &Name, int Stellen = 2)
{
    return leer(feld(Name, Stellen, 0, 0), Leerfeld::Zahl, 0);
}

} // namespace

QString ZahlText(const Zahlbindung &B, double Wert)
{
    if (ZahlZeigtLeer(B, Wert)) {
        return QString();
    }
    if (verborgen(B, Wert)) {
        return exponentText(Wert);
    }
    return myFloatToStr(B.Stellen, true, true, Wert);
}

bool ZahlZeigtSich(const Zahlbindung &B, double Wert)
{
    // Within the bounds the shown value is too (they have the field's decimals).
    const bool imBereich = B.Min < B.Max ? Wert >= B.Min && Wert <= B.Max
                                         : std::abs(Wert) < 1e9 && (Wert >= 0.0 || B.Negativ);
    return imBereich && !unterStufe(B, Wert);
}

Zahllesung ZahlLesen(const Zahlbindung &B, const QString &Text)
{
    Zahllesung l;
    const QString t = Text.trimmed();
    l.Leer = t.isEmpty() || t == QStringLiteral("-");
    l.Wert = l.Leer ? B.LeerWert : numberTextValue(t, B.Stellen);
    const QString meldung
            = numberCheckMessage(l.Leer ? QString() : t,
                                 {B.Min, B.Max, B.Stellen, B.Negativ, B.Leer == Leerfeld::Fehlt});
    if (!meldung.isEmpty()) {
        l.Meldung = B.Name.isEmpty() ? meldung : withCaption(meldung, B.Name);
    }
    return l;
}

bool ZahlUnterscheidet(const Zahlbindung &B, const QString &Text, double Wert)
{
    const Zahllesung l = ZahlLesen(B, Text);
    if (l.Leer || ZahlZeigtLeer(B, Wert)) {
        return l.Leer != ZahlZeigtLeer(B, Wert);
    }
    if (ohneZahltext(B, Wert)) {
        // A stored NaN, infinity or value too small for the decimals shows as its spelling;
        // only another text differs.
        return Text.trimmed() != ZahlText(B, Wert);
    }
    if (!isNumberText(Text.trimmed())) {
        return true;
    }
    // Against the value the stored one shows, so the rounding of its text counts as equal.
    return !nearlyEqual(l.Wert, numberTextValue(ZahlText(B, Wert), B.Stellen), 1e-9);
}

Zahllesung ZahlUebernehmen(const Zahlbindung &B, const QString &Text, double Wert)
{
    Zahllesung l = ZahlLesen(B, Text);
    if (l.Meldung.isEmpty() && !ZahlUnterscheidet(B, Text, Wert)) {
        l.Wert = Wert;
    }
    return l;
}

QString GespeichertAbgelehnt(const Zahlbindung &B, double Wert)
{
    if (ZahlZeigtSich(B, Wert)) {
        return QString();
    }
    return TranslateText(ZahlUebernehmen(B, ZahlText(B, Wert), Wert).Meldung);
}

QString KleinsteStufeMeldung(const Zahlbindung &B)
{
    return TranslateText(
            withCaption(numberTooSmallMessage(std::pow(10.0, -B.Stellen), B.Stellen), B.Name));
}

QString AuswahlAbgelehnt(const QString &Name, int Wert, int Anzahl, int Erster)
{
    if (Wert >= Erster && Wert - Erster < Anzahl) {
        return QString();
    }
    return Name
           + (Wert == -1 ? QStringLiteral(": keine Auswahl")
                         : QStringLiteral(": Der gespeicherte Wert ") + myIntToStr(Wert)
                                   + QStringLiteral(" steht nicht in der Auswahl."));
}

QString ErrechnetAbgelehnt(const Zahlbindung &B, double Wert)
{
    // Not 0, but shown as a 0 (or with its exponent, below half a step): the field's smallest
    // step is the least it holds.
    if (std::isfinite(Wert) && !nearlyEqual(Wert, 0.0, 0.0)) {
        const QString text = ZahlText(B, Wert);
        if (!isNumberText(text) || nearlyEqual(numberTextValue(text, B.Stellen), 0.0, 0.0)) {
            return KleinsteStufeMeldung(B);
        }
    }
    return GespeichertAbgelehnt(B, Wert);
}

QString KwertTextAbgelehnt(const QString &Text)
{
    // As the calculation reads the text (tProjekt::KWert): a number above 0, else a title.
    const double gelesen = myStrToFloat(Text, true);
    if (!(gelesen > 0.0)) {
        return QString();
    }
    const Zahlbindung &b = bindung::KwertK;
    const QString t = Text.trimmed();
    QString meldung = ZahlLesen(b, t).Meldung;
    if (!isNumberText(t) && (gelesen > b.Max || gelesen < b.Min)) {
        // Written otherwise than the field writes a number ("1e5"): beyond the bounds as the
        // calculation reads it, it is refused with them, as "500" is.
        meldung = withCaption(gelesen > b.Max ? numberTooLargeMessage(b.Max, b.Stellen)
                                              : numberTooSmallMessage(b.Min, b.Stellen),
                              b.Name);
    } else if (meldung.isEmpty() && !nearlyEqual(numberTextValue(t, b.Stellen), gelesen, 1e-9)) {
        // The field keeps two decimals: a third is refused, not rounded away.
        const qsizetype komma = t.indexOf(numberFormat().decimalSeparator);
        meldung = withCaption(komma >= 0 && t.size() - komma - 1 > b.Stellen
                                      ? QStringLiteral("Die Zahl hat zu viele Nachkommastellen "
                                                       "(höchstens %a).|")
                                                + myIntToStr(b.Stellen)
                                      : QStringLiteral("Zahl ist ungültig."),
                              b.Name);
    }
    return TranslateText(meldung);
}

namespace bindung {

const Zahlbindung StundeVon = feld(QStringLiteral("von"), 0, 1, 24);
const Zahlbindung StundeBis = feld(QStringLiteral("bis"), 0, 1, 24);
constexpr double kGanz = std::numeric_limits<int>::max();
const Zahlbindung PersonAnz = leer(feld(QStringLiteral("Anzahl der Personen"), 0, 1, kGanz),
                                   Leerfeld::Leerwert,
                                   -1);
const Zahlbindung AnlageCool = leer(feld(QStringLiteral("Kühllast"), 0, 0, kGanz),
                                    Leerfeld::Leerwert,
                                    -1);
const Zahlbindung AnlageHeat = leer(feld(QStringLiteral("Heizlast"), 0, 0, kGanz),
                                    Leerfeld::Leerwert,
                                    -1);
const Zahlbindung LichtP = leer(feld(QStringLiteral("Installierte Beleuchtung [W]"), 0, 1, kGanz),
                                Leerfeld::Leerwert,
                                -1);
const Zahlbindung LichtL = feld(QStringLiteral("Gleichzeitigkeitsfaktor"), 2, 0, 1);
const Zahlbindung LichtMueh = feld(QStringLiteral("Raumbelastungsgrad µb"), 2, 0, 1);
const Zahlbindung LichtKA = feld(QStringLiteral("Konvektivanteil %"), 0, 0, 100);
const Zahlbindung LichtLuft = leer(
        feld(QStringLiteral("Luftdurchsatz bezogen auf die Leuchtenanschlußleistung"), 2, 0, 0),
        Leerfeld::Zahl,
        0);
const Zahlbindung StoffM = leer(feld(QStringLiteral("Massenstrom [kg/s]"), 2, 0, 0),
                                Leerfeld::Leerwert,
                                -1);
const Zahlbindung StoffC = leer(feld(QStringLiteral("c [kJ/kgK]"), 2, 0, 20), Leerfeld::Leerwert, 0);
const Zahlbindung StoffTein = feld(QStringLiteral("θein [°C]"), 0, -200, 200);
const Zahlbindung StoffTaus = feld(QStringLiteral("θaus [°C]"), 0, -200, 200);
const Zahlbindung StoffKA = feld(QStringLiteral("Konvektivanteil [%]"), 0, 0, 100);
const Zahlbindung StoffVolumen
        = leer(feld(QStringLiteral("Volmenstrom aus Nachbarraum [m³/h]"), 0, 0, kGanz),
               Leerfeld::Leerwert,
               -1);
const Zahlbindung StoffNachbarT = feld(QStringLiteral("θein [°C]"), 0, -50, 200);
const Zahlbindung StoffAussenluft = leer(feld(QStringLiteral("V [m³/h]"), 0, 0, kGanz),
                                         Leerfeld::Leerwert,
                                         -1);
const Zahlbindung MaschineAnz = feld(QStringLiteral("Anzahl"), 0, 0, kGanz);
const Zahlbindung MaschineL = feld(QStringLiteral("Gleichzeitigkeitsfaktor l [%]"), 0, 0, 100);
const Zahlbindung MaschineP = feld(QStringLiteral("Nennleistung P [W]"), 0, 0, kGanz);
const Zahlbindung GeraetP = feld(QStringLiteral("Geräteleistung P [W]"), 0, 0, kGanz);
const Zahlbindung MaschineEta = feld(QStringLiteral("mittlerer Motorenwirkungsgrad η"), 2, 0, 1);
const Zahlbindung MaschineMueh = feld(QStringLiteral("Belastungsgrad µ"), 2, 0, 1);
const Zahlbindung MaschineKA = feld(QStringLiteral("Konvektivanteil [%]"), 0, 0, 100);
const Zahlbindung Anzahl = feld(QStringLiteral("Anzahl gleicher Räume"), 0, 1, 9999);
const Zahlbindung RaumB = leer(feld(QStringLiteral("Raumbreite"), 2, 0, 1000),
                               Leerfeld::NichtPositiv,
                               -1);
const Zahlbindung RaumL = leer(feld(QStringLiteral("Raumlänge"), 2, 0, 1000),
                               Leerfeld::NichtPositiv,
                               -1);
const Zahlbindung RaumH = leer(feld(QStringLiteral("lichte Raumhöhe"), 2, 0, 200),
                               Leerfeld::NichtPositiv,
                               -1);
const Zahlbindung RaumD = leer(feld(QStringLiteral("Deckendicke"), 2, 0, 10),
                               Leerfeld::NichtPositiv,
                               -1);
const Zahlbindung VRaum = leer(feld(QStringLiteral("Raumvolumen"), 1, 0, 20000000),
                               Leerfeld::Leerwert,
                               -1);
const Zahlbindung ARaum = leer(feld(QStringLiteral("Fußbodenfläche"), 1, 0, 1000000),
                               Leerfeld::Leerwert,
                               -1);
const Zahlbindung Solltemp = feld(QStringLiteral("Solltemperatur [°C]"), 1, -50, 100);
const Zahlbindung Moeblierung = feld(QStringLiteral("Möblierung %"), 0, 0, 100);
const Zahlbindung VzuT = feld(QStringLiteral("Zuluft-Temperatur [°C]"), 0, -50, 100);
const Zahlbindung tNormI = feld(QStringLiteral("Norminnentemperatur"), 0, 5, 50);
const Zahlbindung HoeheErde = feld(QStringLiteral("Höhe UK Fenster über Erdboden h"), 2, 0, 1000);
const Zahlbindung BetaMin = feld(QStringLiteral("Mindestaußenluftwechsel"), 1, 0, 100);
const Zahlbindung VAbluftstrom = leer(feld(QStringLiteral("Abluftüberschuß [m³/h]"), 0, 0, 10000000),
                                      Leerfeld::Leerwert,
                                      0);
const Zahlbindung TAbluftstrom = feld(QStringLiteral("Temperatur der nachströmenden Luft [°C]"),
                                      0,
                                      -50,
                                      200);
const Zahlbindung Innentueren = leer(feld(QStringLiteral("Anzahl der Innentüren"), 0, 0, 99),
                                     Leerfeld::Leerwert,
                                     0);

const Zahlbindung WandAnz = feld(QStringLiteral("Anzahl"), 0, 0, 999);
const Zahlbindung WandBreite = feld(QStringLiteral("Breite"), 2, 0, 1000);
const Zahlbindung WandHoehe = feld(QStringLiteral("Höhe"), 2, 0, 1000);
const Zahlbindung WandZ = feld(QStringLiteral("z [h]"), 0, 0, 24);
const Zahlbindung WandTnrH = feld(QStringLiteral("Nachbarraumtemperatur im Winterfall"),
                                  0,
                                  -50,
                                  100);
const Zahlbindung WandFugenA = feld(QStringLiteral("Fugendurchlässigkeit"), 2, 0, 100);

const Zahlbindung tNormA = feld(QStringLiteral("Außentemperatur"), 0, -60, 50);
const Zahlbindung tWasser = feld(QStringLiteral("Grundwassertemperatur"), 0, 0, 40);
const Zahlbindung tAUlang = feld(QStringLiteral("Mittlere Außentemperatur über eine längere "
                                                "Kälteperiode"),
                                 0,
                                 -60,
                                 50);
const Zahlbindung Klimazone5h = feld(QStringLiteral("Höhe über NN"), 0, -1000, 10000);
const Zahlbindung GebaeudeH = mass(QStringLiteral("Gebäudehöhe"));
const Zahlbindung GebaeudeL = mass(QStringLiteral("Länge (l) des Gebäudes"));
const Zahlbindung GebaeudeB = mass(QStringLiteral("Breite (b) des Gebäudes"));
const Zahlbindung ABoden = mass(QStringLiteral("Beheizte Grundfläche des Gebäudes"), 1);
const Zahlbindung LambdaErdreich = mass(QStringLiteral("Wärmeleitfähigkeit des Erdreichs"));
const Zahlbindung Grundwassertiefe = leer(feld(QStringLiteral("Tiefe bis zum Grundwasser [m]"),
                                               0,
                                               0,
                                               std::numeric_limits<int>::max()),
                                          Leerfeld::Zahl,
                                          0);

const Zahlbindung FensterBreite = mass(QStringLiteral("Breite"));
const Zahlbindung FensterHoehe = mass(QStringLiteral("Höhe"));
const Zahlbindung FensterGV = mass(QStringLiteral("Glasflächenanteil gV"));
const Zahlbindung FensterB = mass(QStringLiteral("Fenster Durchlaßfaktor b"));
const Zahlbindung FensterFugenL = feld(QStringLiteral("Fugenlänge l"), 2, 0.01, 100);
const Zahlbindung FensterFugenA = feld(QStringLiteral("Fugendurchlässigkeit"), 3, 0.001, 20);
const Zahlbindung FensterFb = mass(QStringLiteral("Maß b"));
const Zahlbindung FensterFc = mass(QStringLiteral("Maß c"));
const Zahlbindung FensterFd = mass(QStringLiteral("Maß d"));
const Zahlbindung FensterFf = mass(QStringLiteral("Maß f"));

const Zahlbindung GlasGV = mass(QStringLiteral("gV direkte Vorgabe"));
const Zahlbindung GlasB1 = feld(QStringLiteral("b1 Vorgabe"), 2, 0, 2);
const Zahlbindung GlasB2 = feld(QStringLiteral("b2 Vorgabe"), 2, 0, 1);
const Zahlbindung GlasSZinnen = feld(QStringLiteral("Vorgabe kA"), 0, 0, 100);
const Zahlbindung GlasSzabwatt = feld(QStringLiteral("Sonnenschutz gezogen ab"), 0, 0, 1000);

const Zahlbindung KwertK = feld(QStringLiteral("k-Wert"), 2, 0.01, 9.99);
const Zahlbindung KwertRi = leer(feld(QStringLiteral("Ri [m²K/W]"), 2, 0, 1), Leerfeld::Zahl, 0);
const Zahlbindung KwertRa = leer(feld(QStringLiteral("Ra [m²K/W]"), 2, 0, 1), Leerfeld::Zahl, 0);
const Zahlbindung KwertTi = feld(QStringLiteral("Innentemperatur"), 0, -50, 100);
const Zahlbindung KwertTa = feld(QStringLiteral("Außentemperatur"), 0, -60, 50);
const Zahlbindung SchichtD = feld(QStringLiteral("d [m]"), 3, 0.001, 10);
const Zahlbindung SchichtLambda = feld(QStringLiteral("λ"), 3, 0.001, 99);
const Zahlbindung SchichtRoh = leer(feld(QStringLiteral("ρ"), 1, 0.1, 9999), Leerfeld::Leerwert, 0);
const Zahlbindung SchichtC = leer(feld(QStringLiteral("c"), 3, 0.1, 19), Leerfeld::Leerwert, 0);
const Zahlbindung SchichtMueh = leer(feld(QStringLiteral("µ"), 0, 1, 1000000),
                                     Leerfeld::Leerwert,
                                     0);
const Zahlbindung MessungTi = feld(QStringLiteral("Innentemperatur"), 1, -50, 100);
const Zahlbindung MessungTiw = feld(QStringLiteral("Wand- / Fensteroberflächentemperatur innen"),
                                    1,
                                    -50,
                                    100);
const Zahlbindung MessungTa = feld(QStringLiteral("Aussentemperatur"), 1, -60, 50);
const Zahlbindung MessungRi = feld(QStringLiteral("Ri [m²K/W]"), 3, 0, 1);

} // namespace bindung

} // namespace frigano
