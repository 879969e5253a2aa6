#include "raumpruefung.h"

#include "wandpanel.h"
#include "zahlbindung.h"

#include "model/konstanten.h"
#include "model/raum.h"

#include "controls/edit/logic/editrules.h"

#include "base/numformat.h"
#include "base/textcollector.h"

#include <cmath>
#include <functional>

namespace frigano {

namespace {

constexpr int kKuehllast = 2;

// The field's message for a stored value, as the field refuses it when it shows it.
QString zahlFehler(const Zahlbindung &B, double Wert)
{
    // Within the bounds the shown value is too (they have the field's decimals): taken, and
    // no text is made for it, which counts in a building of many rooms.
    if (B.Min < B.Max && Wert >= B.Min && Wert <= B.Max) {
        return QString();
    }
    const QString meldung = std::isfinite(Wert) ? ZahlLesen(B, ZahlText(B, Wert)).Meldung
                                                : B.Name + QStringLiteral(": Zahl ist ungültig.");
    return TranslateText(meldung);
}

// Caption and number of items of each choice box, in the order of RaumWahl.
struct Wahlliste
{
    const char16_t *Name;
    int Anzahl;
};
constexpr Wahlliste kWahllisten[] = {
        {u"", 0},
        {u"Bauart (Kühllast)", 10},
        {u"KurzZeitSpanne", 4},
        {u"Soll-Temperatur", 3},
        {u"Bauart (Wärmebedarf)", 3},
};

const Wahlliste &wahlliste(RaumWahl Wahl)
{
    return kWahllisten[size_t(Wahl)];
}

QString auswahlFehler(const QString &Name, int Wert, int Anzahl)
{
    if (Wert >= 0 && Wert < Anzahl) {
        return QString();
    }
    return Name
           + (Wert == -1 ? QStringLiteral(": keine Auswahl")
                         : QStringLiteral(": Der gespeicherte Wert ") + myIntToStr(Wert)
                                   + QStringLiteral(" steht nicht in der Auswahl."));
}

class Pruefung
{
public:
    explicit Pruefung(QList<RaumFehler> &Fehler)
        : m_fehler(Fehler)
    { }

    void zahl(const Zahlbindung &B, double Wert)
    {
        const QString text = zahlFehler(B, Wert);
        if (!text.isEmpty()) {
            m_fehler.append({&B, RaumWahl::Keine, -1, text});
        }
    }
    void wahl(RaumWahl Wahl, int Wert)
    {
        const QString text = auswahlFehler(QString::fromUtf16(wahlliste(Wahl).Name),
                                           Wert,
                                           RaumWahlAnzahl(Wahl));
        if (!text.isEmpty()) {
            m_fehler.append({nullptr, Wahl, -1, text});
        }
    }
    void wand(int Zeile, const QString &Text)
    {
        if (!Text.isEmpty()) {
            m_fehler.append({nullptr, RaumWahl::Keine, Zeile, wandText(Zeile) + Text});
        }
    }
    void wandZahl(int Zeile, const Zahlbindung &B, double Wert)
    {
        wand(Zeile, zahlFehler(B, Wert));
    }

    // The kind of the surface the row faults name.
    void setWandTyp(int Typ) { m_typ = Typ; }

private:
    QString wandText(int Zeile) const
    {
        QString t = QStringLiteral("Wände Zeile ") + myIntToStr(Zeile + 1);
        if (m_typ >= 0 && m_typ < WandTypAnzahl) {
            t += QStringLiteral(" (") + Wandkuerzel[size_t(m_typ)] + u')';
        }
        return t + QStringLiteral(": ");
    }

    QList<RaumFehler> &m_fehler;
    int m_typ = -1;
};

void wandPruefen(Pruefung &P, int Zeile, const tWand &W, bool Kuehlung)
{
    P.setWandTyp(W.Typ);
    if (W.Typ < 0 || W.Typ >= WandTypAnzahl) {
        P.wand(Zeile, auswahlFehler(QStringLiteral("Flächenart"), W.Typ, WandTypAnzahl));
        return;
    }
    P.wandZahl(Zeile, bindung::WandAnz, W.Anz);
    if (W.Typ == WandIR) {
        return;
    }
    // A window takes its size from its type.
    if (W.Typ != WandAF) {
        P.wandZahl(Zeile, bindung::WandBreite, W.Breite);
        P.wandZahl(Zeile, bindung::WandHoehe, W.Hoehe);
    }
    switch (W.Typ) {
    case WandIW:
    case WandIT:
    case WandDE:
    case WandFB:
        if (const QString m = NachbarSommerMeldung(W.tnr); Kuehlung && !m.isEmpty()) {
            P.wand(Zeile,
                   TranslateText(
                           withCaption(m, QStringLiteral("Nachbarraumtemperatur im Sommerfall"))));
        }
        P.wandZahl(Zeile, bindung::WandTnrH, W.tnrh);
        break;
    case WandAT:
        P.wandZahl(Zeile, bindung::WandFugenA, W.FugenA);
        break;
    case WandAW:
    case WandDA:
        if (Kuehlung) {
            // Classes 1..6; "-" (-1) and below 1 count with the room's class.
            if (W.Bauart > 6) {
                P.wand(Zeile, auswahlFehler(QStringLiteral("Bauartklasse"), W.Bauart, 0));
            }
            P.wandZahl(Zeile, bindung::WandZ, W.z);
            P.wand(Zeile,
                   auswahlFehler(QStringLiteral("Farbe"),
                                 W.abso,
                                 W.Typ == WandAW ? WandfarbenAnzahl : DachfarbenAnzahl));
        }
        break;
    default:
        break;
    }
}

} // namespace

RaumAblehnung RaumeingabenPruefen(const RaumEingaben &Eingaben)
{
    if (Eingaben.Kuehlung) {
        if (Eingaben.Bauart < 0) {
            return RaumAblehnung::Bauart;
        }
        if (Eingaben.SiBereich < 0) {
            return RaumAblehnung::SiBereich;
        }
    }
    if (Eingaben.Unbeheizt && Eingaben.VRaum < 1.0) {
        return RaumAblehnung::Raumvolumen;
    }
    return RaumAblehnung::Keine;
}

QString RaumAblehnungText(RaumAblehnung Ablehnung)
{
    switch (Ablehnung) {
    case RaumAblehnung::Bauart:
        return QStringLiteral("Bitte Bauart wählen.");
    case RaumAblehnung::SiBereich:
        return QStringLiteral("Kein Bereich für Si gewählt");
    case RaumAblehnung::Raumvolumen:
        return QStringLiteral("Bitte Raumvolumen für unbeheizten Raum angeben.");
    case RaumAblehnung::Keine:
        break;
    }
    return QString();
}

double Raumzeile::Wert(const tRaum &Raum) const
{
    return std::visit([&Raum](auto G) { return double(Raum.*G); }, Glied);
}

bool Raumzeile::Gefragt(const tRaum &Raum) const
{
    switch (Gilt) {
    case RaumBedingung::Kuehlung:
        return (Raum.Typ & kKuehllast) != 0;
    case RaumBedingung::Beheizt:
        return !Raum.unbeheizt;
    case RaumBedingung::Immer:
        break;
    }
    return true;
}

std::span<const Raumzeile> Raumzeilen()
{
    using B = RaumBedingung;
    using W = RaumWahl;
    static const Raumzeile zeilen[] = {
            {&bindung::Anzahl, W::Keine, &tRaum::Anzahl},
            {&bindung::RaumB, W::Keine, &tRaum::RaumB},
            {&bindung::RaumL, W::Keine, &tRaum::RaumL},
            {&bindung::RaumH, W::Keine, &tRaum::RaumH},
            {&bindung::RaumD, W::Keine, &tRaum::RaumD},
            {&bindung::VRaum, W::Keine, &tRaum::VRaum},
            {&bindung::ARaum, W::Keine, &tRaum::ARaum},
            {nullptr, W::Bauart, &tRaum::Bauart, B::Kuehlung},
            {&bindung::Solltemp, W::Keine, &tRaum::Solltemp, B::Kuehlung},
            {nullptr, W::SiBereich, &tRaum::SiBereich, B::Kuehlung},
            {nullptr, W::Regelung, &tRaum::Regelung, B::Kuehlung},
            {&bindung::Moeblierung, W::Keine, &tRaum::Moeblierung, B::Kuehlung},
            {&bindung::tNormI, W::Keine, &tRaum::tNormI, B::Beheizt},
            {&bindung::HoeheErde, W::Keine, &tRaum::HoeheErde, B::Beheizt},
            {nullptr, W::BauartH, &tRaum::BauartH, B::Beheizt},
            {&bindung::BetaMin, W::Keine, &tRaum::BetaMin},
            {&bindung::VAbluftstrom, W::Keine, &tRaum::VAbluftstrom},
            {&bindung::TAbluftstrom, W::Keine, &tRaum::TAbluftstrom},
            // A negative count from a file is refused; an unheated room keeps it.
            {&bindung::Innentueren, W::Keine, &tRaum::Innentueren, B::Beheizt},
    };
    return zeilen;
}

int RaumWahlAnzahl(RaumWahl Wahl)
{
    return wahlliste(Wahl).Anzahl;
}

QList<RaumFehler> RaumPruefen(const tRaum &Raum)
{
    QList<RaumFehler> fehler;
    Pruefung p(fehler);
    const bool kuehl = (Raum.Typ & kKuehllast) != 0;
    for (const Raumzeile &z : Raumzeilen()) {
        if (!z.Gefragt(Raum)) {
            continue;
        }
        if (z.Bindung) {
            p.zahl(*z.Bindung, z.Wert(Raum));
        } else {
            p.wahl(z.Wahl, int(z.Wert(Raum)));
        }
    }
    if (RaumeingabenPruefen({false, 0, 0, Raum.unbeheizt, Raum.VRaum})
        == RaumAblehnung::Raumvolumen) {
        fehler.append({&bindung::VRaum,
                       RaumWahl::Keine,
                       -1,
                       RaumAblehnungText(RaumAblehnung::Raumvolumen)});
    }
    for (int i = 0; i < Raum.Waende.size(); ++i) {
        wandPruefen(p, i, Raum.Waende.at(i), kuehl);
    }
    return fehler;
}

QString RaumFehlerMeldung(const tRaum &Raum, const QList<RaumFehler> &Fehler)
{
    if (Fehler.isEmpty()) {
        return QString();
    }
    return QStringLiteral("Raum \"") + Raum.Titel + QStringLiteral("\": ") + Fehler.first().Text;
}

} // namespace frigano
