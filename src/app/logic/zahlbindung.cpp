#include "zahlbindung.h"

#include "controls/edit/logic/editrules.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/textcollector.h"

#include <cmath>
#include <limits>

namespace frigano {

namespace {

// Whether Wert would show as a 0 that the field takes, which is not Wert: it is spelled with
// its exponent instead. Where the field refuses 0, the shown 0 is refused with its bound.
bool verborgen(const Zahlbindung &B, double Wert)
{
    return ZahlUnterStufe(B, Wert)
           && numberCheckMessage(QStringLiteral("0"), {B.Min, B.Max, B.Stellen, B.Negativ, false})
                      .isEmpty();
}

// A value the field holds as no number of its own: not finite, or spelled with its exponent.
bool ohneZahltext(const Zahlbindung &B, double Wert)
{
    return !std::isfinite(Wert) || verborgen(B, Wert);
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
    // Below half the smallest step where the field refuses 0: the 0 it refuses.
    const int stellen = ZahlUnterStufe(B, Wert) ? B.Stellen : ShownDecimals(B.Stellen, Wert);
    return myFloatToStr(stellen, true, true, Wert);
}

QString ErrechnetText(const Zahlbindung &B, double Wert)
{
    if (!std::isfinite(Wert) || ZahlZeigtLeer(B, Wert) || verborgen(B, Wert)) {
        return ZahlText(B, Wert);
    }
    return myFloatToStr(B.Stellen, true, true, Wert);
}

double ErrechnetWert(const Zahlbindung &B, double Wert)
{
    const QString text = ErrechnetText(B, Wert);
    return isNumberText(text) && !text.isEmpty() ? numberTextValue(text) : Wert;
}

namespace {

// Text read through B; Gespeichert: the text of the stored value, judged by its bounds alone.
Zahllesung zahlLesen(const Zahlbindung &B, const QString &Text, bool Gespeichert)
{
    Zahllesung l;
    const QString t = Text.trimmed();
    l.Leer = t.isEmpty() || t == QStringLiteral("-");
    l.Wert = l.Leer ? B.LeerWert : numberTextValue(t);
    const QString meldung = numberCheckMessage(l.Leer ? QString() : t,
                                               {B.Min,
                                                B.Max,
                                                B.Stellen,
                                                B.Negativ,
                                                B.Leer == Leerfeld::Fehlt,
                                                Gespeichert});
    if (!meldung.isEmpty()) {
        l.Meldung = B.Name.isEmpty() ? meldung : withCaption(meldung, B.Name);
    }
    return l;
}

} // namespace

Zahllesung ZahlLesen(const Zahlbindung &B, const QString &Text)
{
    return zahlLesen(B, Text, false);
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
    // Against the value the stored one shows, with the decimals it has.
    return !nearlyEqual(l.Wert, numberTextValue(ZahlText(B, Wert)), 1e-9);
}

Zahllesung ZahlUebernehmen(const Zahlbindung &B, const QString &Text, double Wert)
{
    if (ZahlUnterscheidet(B, Text, Wert)) {
        return ZahlLesen(B, Text);
    }
    // The stored value as its field shows it, with the decimals it has (12,5 where the field
    // keeps none): only its bounds refuse it.
    Zahllesung l = zahlLesen(B, Text, true);
    if (l.Meldung.isEmpty()) {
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

QString KeineZahlAbgelehnt(const QString &Name, const QString &Text)
{
    return Name + QStringLiteral(": Der gespeicherte Wert \"") + Text
           + QStringLiteral("\" ist keine Zahl.");
}

QString ErrechnetAbgelehnt(const Zahlbindung &B, double Wert)
{
    // Not 0, but shown as a 0 (or with its exponent, below half a step): the field's smallest
    // step is the least it holds.
    if (std::isfinite(Wert) && !nearlyEqual(Wert, 0.0, 0.0)) {
        const QString text = ErrechnetText(B, Wert);
        if (!isNumberText(text) || nearlyEqual(numberTextValue(text), 0.0, 0.0)) {
            return KleinsteStufeMeldung(B);
        }
    }
    // As the field takes the value it shows, at its decimals.
    return GespeichertAbgelehnt(B, numberTextValue(ErrechnetText(B, Wert)));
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
    } else if (meldung.isEmpty() && numberTextDecimals(t) > b.Stellen) {
        // The field keeps two decimals: a third is refused, not rounded away.
        meldung = withCaption(QStringLiteral("Die Zahl hat zu viele Nachkommastellen "
                                             "(höchstens %a).|")
                                      + myIntToStr(b.Stellen),
                              b.Name);
    } else if (meldung.isEmpty() && !nearlyEqual(numberTextValue(t), gelesen, 1e-9)) {
        meldung = withCaption(QStringLiteral("Zahl ist ungültig."), b.Name);
    }
    return TranslateText(meldung);
}

namespace bindung {

const Zahlbindung StundeVon = Zahlfeld(QStringLiteral("von"), 0, 1, 24);
const Zahlbindung StundeBis = Zahlfeld(QStringLiteral("bis"), 0, 1, 24);
const Zahlbindung LichtLuft = MitLeerfeld(
        Zahlfeld(QStringLiteral("Luftdurchsatz bezogen auf die Leuchtenanschlußleistung"), 2, 0, 0),
        Leerfeld::Zahl,
        0);
const Zahlbindung GlasGV = Massfeld(QStringLiteral("gV direkte Vorgabe"));
const Zahlbindung GlasB = Massfeld(QStringLiteral("Durchlaßfaktor b"));
const Zahlbindung KwertTi = Zahlfeld(QStringLiteral("Innentemperatur"), 0, -50, 100);
const Zahlbindung KwertTa = Zahlfeld(QStringLiteral("Außentemperatur"), 0, -60, 50);
const Zahlbindung MessungTi = Zahlfeld(QStringLiteral("Innentemperatur"), 1, -50, 100);
const Zahlbindung MessungTiw = Zahlfeld(QStringLiteral("Wand- / Fensteroberflächentemperatur "
                                                       "innen"),
                                        1,
                                        -50,
                                        100);
const Zahlbindung MessungTa = Zahlfeld(QStringLiteral("Aussentemperatur"), 1, -60, 50);
const Zahlbindung MessungRi = Zahlfeld(QStringLiteral("Ri [m²K/W]"), 3, 0, 1);

} // namespace bindung

} // namespace frigano
