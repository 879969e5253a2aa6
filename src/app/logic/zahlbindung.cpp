#include "zahlbindung.h"

#include "controls/edit/logic/editrules.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <cmath>

namespace frigano {

namespace {

bool zeigtLeer(const Zahlbindung &B, double Wert)
{
    if (B.Pflicht || B.LeerAlsZahl) {
        return false;
    }
    return nearlyEqual(Wert, B.Leer, 0.0) || (B.NurPositiv && Wert <= 0.0);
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

Zahlbindung leerErlaubt(Zahlbindung B, double Leer, bool NurPositiv = false)
{
    B.Pflicht = false;
    B.Leer = Leer;
    B.NurPositiv = NurPositiv;
    return B;
}

// A size in m without bounds; an empty field stands for 0, and 0 shows as "0,00".
Zahlbindung mass(const QString &Name)
{
    Zahlbindung b = leerErlaubt(feld(Name, 2, 0, 0), 0);
    b.LeerAlsZahl = true;
    return b;
}

} // namespace

QString ZahlText(const Zahlbindung &B, double Wert)
{
    if (zeigtLeer(B, Wert) || !std::isfinite(Wert)) {
        return QString();
    }
    return myFloatToStr(B.Stellen, true, true, Wert);
}

Zahllesung ZahlLesen(const Zahlbindung &B, const QString &Text)
{
    Zahllesung l;
    const QString t = Text.trimmed();
    l.Leer = t.isEmpty() || t == QStringLiteral("-");
    l.Wert = l.Leer ? B.Leer : numberTextValue(t, B.Stellen);
    const QString meldung = numberCheckMessage(l.Leer ? QString() : t,
                                               {B.Min, B.Max, B.Stellen, B.Negativ, B.Pflicht});
    if (!meldung.isEmpty()) {
        l.Meldung = B.Name.isEmpty() ? meldung : withCaption(meldung, B.Name);
    }
    return l;
}

bool ZahlUnterscheidet(const Zahlbindung &B, const QString &Text, double Wert)
{
    const Zahllesung l = ZahlLesen(B, Text);
    if (l.Leer || zeigtLeer(B, Wert)) {
        return l.Leer != zeigtLeer(B, Wert);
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

namespace bindung {

const Zahlbindung Anzahl = feld(QStringLiteral("Anzahl gleicher Räume"), 0, 1, 9999);
const Zahlbindung RaumB = leerErlaubt(feld(QStringLiteral("Raumbreite"), 2, 0, 1000), -1, true);
const Zahlbindung RaumL = leerErlaubt(feld(QStringLiteral("Raumlänge"), 2, 0, 1000), -1, true);
const Zahlbindung RaumH = leerErlaubt(feld(QStringLiteral("lichte Raumhöhe"), 2, 0, 200), -1, true);
const Zahlbindung RaumD = leerErlaubt(feld(QStringLiteral("Deckendicke"), 2, 0, 10), -1, true);
const Zahlbindung VRaum = leerErlaubt(feld(QStringLiteral("Raumvolumen"), 1, 0, 20000000), -1);
const Zahlbindung ARaum = leerErlaubt(feld(QStringLiteral("Fußbodenfläche"), 1, 0, 1000000), -1);
const Zahlbindung Solltemp = feld(QStringLiteral("Solltemperatur [°C]"), 1, -50, 100);
const Zahlbindung Moeblierung = feld(QStringLiteral("Möblierung %"), 0, 0, 100);
const Zahlbindung tNormI = feld(QStringLiteral("Norminnentemperatur"), 0, 5, 50);
const Zahlbindung HoeheErde = feld(QStringLiteral("Höhe UK Fenster über Erdboden h"), 2, 0, 1000);
const Zahlbindung BetaMin = feld(QStringLiteral("Mindestaußenluftwechsel"), 1, 0, 100);
const Zahlbindung VAbluftstrom
        = leerErlaubt(feld(QStringLiteral("Abluftüberschuß [m³/h]"), 0, 0, 10000000), 0);
const Zahlbindung TAbluftstrom = feld(QStringLiteral("Temperatur der nachströmenden Luft [°C]"),
                                      0,
                                      -50,
                                      200);
const Zahlbindung Innentueren = leerErlaubt(feld(QStringLiteral("Anzahl der Innentüren"), 0, 0, 99),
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

} // namespace bindung

} // namespace frigano
