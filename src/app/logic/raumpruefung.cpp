#include "raumpruefung.h"

#include "katalogpruefung.h"
#include "lastpruefung.h"
#include "wandpanel.h"
#include "zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "controls/edit/logic/editrules.h"

#include "base/numformat.h"
#include "base/stringlib.h"
#include "base/textcollector.h"

#include <utility>

namespace frigano {

namespace {

constexpr int kKuehllast = 2;

const QStringList &wahlItems(RaumWahl Wahl)
{
    static const QStringList keine;
    static const QStringList bauart{QStringLiteral("1"),
                                    QStringLiteral("2"),
                                    QStringLiteral("3"),
                                    QStringLiteral("4"),
                                    QStringLiteral("5"),
                                    QStringLiteral("6"),
                                    QStringLiteral("XL"),
                                    QStringLiteral("L"),
                                    QStringLiteral("M"),
                                    QStringLiteral("S")};
    static const QStringList spanne{QStringLiteral("8 - 16 Uhr"),
                                    QStringLiteral("8 - 20 Uhr"),
                                    QStringLiteral("7-12 14-17 Uhr"),
                                    QStringLiteral("6-12 14-18 Uhr")};
    static const QStringList regelung{QStringLiteral("konstante Temperatur"),
                                      QStringLiteral("gleitend nach DIN 1946-T2 (nur EDV)"),
                                      QStringLiteral("frei schwingend (Anlage aus, nur EDV)")};
    static const QStringList bauartH{QStringLiteral("leicht"),
                                     QStringLiteral("schwer"),
                                     QStringLiteral("sehr schwer")};
    switch (Wahl) {
    case RaumWahl::Bauart:
        return bauart;
    case RaumWahl::SiBereich:
        return spanne;
    case RaumWahl::Regelung:
        return regelung;
    case RaumWahl::BauartH:
        return bauartH;
    case RaumWahl::Keine:
        break;
    }
    return keine;
}

// The caption a choice's message names.
QString wahlName(RaumWahl Wahl)
{
    switch (Wahl) {
    case RaumWahl::Bauart:
        return QStringLiteral("Bauart (Kühllast)");
    case RaumWahl::SiBereich:
        return QStringLiteral("KurzZeitSpanne");
    case RaumWahl::Regelung:
        return QStringLiteral("Soll-Temperatur");
    case RaumWahl::BauartH:
        return QStringLiteral("Bauart (Wärmebedarf)");
    case RaumWahl::Keine:
        break;
    }
    return QString();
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

RaumFehler neuerFehler(const Zahlbindung *Bindung, RaumWahl Wahl, int Wand, const QString &Text)
{
    RaumFehler f;
    f.Bindung = Bindung;
    f.Wahl = Wahl;
    f.Wand = Wand;
    f.Text = Text;
    f.Ort = Wand >= 0 ? RaumFehlerOrt::Wand : RaumFehlerOrt::Raum;
    return f;
}

class Raumpruefer
{
public:
    explicit Raumpruefer(QList<RaumFehler> &Fehler)
        : m_fehler(Fehler)
    { }

    void zahl(const Zahlbindung &B, double Wert)
    {
        const QString text = GespeichertAbgelehnt(B, Wert);
        if (!text.isEmpty()) {
            m_fehler.append(neuerFehler(&B, RaumWahl::Keine, -1, text));
        }
    }
    void wahl(RaumWahl Wahl, int Wert)
    {
        // No class or span is refused in the editor's words.
        const RaumAblehnung keine = Wahl == RaumWahl::Bauart      ? RaumAblehnung::Bauart
                                    : Wahl == RaumWahl::SiBereich ? RaumAblehnung::SiBereich
                                                                  : RaumAblehnung::Keine;
        const QString text = Wert == -1 && keine != RaumAblehnung::Keine
                                     ? RaumAblehnungText(keine)
                                     : auswahlFehler(wahlName(Wahl), Wert, RaumWahlAnzahl(Wahl));
        if (!text.isEmpty()) {
            m_fehler.append(neuerFehler(nullptr, Wahl, -1, text));
        }
    }
    void wand(int Zeile, const QString &Text)
    {
        if (!Text.isEmpty()) {
            m_fehler.append(neuerFehler(nullptr, RaumWahl::Keine, Zeile, wandText(Zeile) + Text));
        }
    }
    // A window type or U-value entry the room uses, once per room.
    void katalog(RaumFehlerOrt Ort,
                 const QString &Titel,
                 const QString &Text,
                 const Zahlbindung *Bindung)
    {
        for (const RaumFehler &f : std::as_const(m_fehler)) {
            if (f.Ort == Ort && f.Titel == Titel) {
                return;
            }
        }
        RaumFehler f;
        f.Ort = Ort;
        f.Titel = Titel;
        f.Bindung = Bindung;
        f.Text = (Ort == RaumFehlerOrt::Fenstertyp ? QStringLiteral("Fenstertyp \"")
                                                   : QStringLiteral("k-Wert \""))
                 + Titel + QStringLiteral("\": ") + Text;
        m_fehler.append(f);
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

void wandPruefen(Raumpruefer &P, int Zeile, const tWand &W, bool Kuehlung)
{
    P.setWandTyp(W.Typ);
    if (W.Typ < 0 || W.Typ >= WandTypAnzahl) {
        P.wand(Zeile, auswahlFehler(QStringLiteral("Flächenart"), W.Typ, int(TypboxItems().size())));
        return;
    }
    // Each number the panel shows for the code, as it shows it.
    for (const Wandzeile &r : Wandzeilen()) {
        if (r.Gefragt(W, Kuehlung)) {
            P.wand(Zeile, GespeichertAbgelehnt(*r.Bindung, r.Wert(W)));
        }
    }
    // The U-value box of the codes with a width: a number as the box judges it.
    if (WandMitMassen(W.Typ)) {
        P.wand(Zeile, KwertTextAbgelehnt(W.Ks));
    }
    if (Kuehlung && WandNachbarOffen(W)) {
        P.wand(Zeile, NachbarSommerAbgelehnt(W.tnr));
    }
    if (WandMitAussenwand(W.Typ, Kuehlung)) {
        // The boxes' item counts, taken once: the check runs for every room of a building.
        static const qsizetype klassen = WandklassenItems().size();
        static const int farben[] = {int(FarbItems(1).size()), int(FarbItems(2).size())};
        // "-" and below 0 count with the room's class.
        if (W.Bauart >= klassen) {
            P.wand(Zeile, auswahlFehler(QStringLiteral("Bauartklasse"), W.Bauart, 0));
        }
        P.wand(Zeile,
               auswahlFehler(QStringLiteral("Farbe"), W.abso, farben[W.Typ == WandAW ? 0 : 1]));
    }
}

// The U-value a surface names (for a window its type's): a catalogue entry by its title, when
// the text is no number above 0 (as tProjekt::KWert reads it).
void kwertPruefen(Raumpruefer &P, const tProjekt &Projekt, const QString &Ks)
{
    if (const tKwert *e = Projekt.KwertEintrag(Ks)) {
        const Zahlbindung *b = nullptr;
        if (const QString m = KwertPruefen(*e, &b); !m.isEmpty()) {
            P.katalog(RaumFehlerOrt::Kwert, e->Titel, m, b);
        }
    }
}

// The window types and U-value entries the surfaces name, each once.
void katalogPruefen(Raumpruefer &P, const tRaum &Raum, const tProjekt &Projekt)
{
    for (const tWand &w : Raum.Waende) {
        if (w.Typ == WandAF) {
            if (const tFenster *f = Projekt.FensterZuTitel(w.fenstertyp)) {
                const Zahlbindung *b = nullptr;
                if (const QString m = FensterPruefen(*f, &b); !m.isEmpty()) {
                    P.katalog(RaumFehlerOrt::Fenstertyp, f->titel, m, b);
                }
                kwertPruefen(P, Projekt, f->kwerts);
            }
        } else if (w.Typ != WandIR) {
            kwertPruefen(P, Projekt, w.Ks);
        }
    }
}

} // namespace

bool WaendeLesen(const QList<tWand> &Waende,
                 const tProjekt &Projekt,
                 Aenderungsart Art,
                 const QString &Titel)
{
    if (Art == Aenderungsart::Raum || Titel.isEmpty()) {
        return false;
    }
    for (const tWand &w : Waende) {
        if (w.Typ == WandAF) {
            if (Art == Aenderungsart::Fenstertyp && w.fenstertyp == Titel) {
                return true;
            }
            const tFenster *f = Projekt.FensterZuTitel(w.fenstertyp);
            if (Art == Aenderungsart::Kwert && f && tProjekt::KwertTitel(f->kwerts) == Titel) {
                return true;
            }
        } else if (Art == Aenderungsart::Kwert && w.Typ != WandIR
                   && tProjekt::KwertTitel(w.Ks) == Titel) {
            return true;
        }
    }
    return false;
}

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

QStringList RaumWahlItems(RaumWahl Wahl)
{
    return wahlItems(Wahl);
}

int RaumWahlAnzahl(RaumWahl Wahl)
{
    return int(wahlItems(Wahl).size());
}

QList<RaumFehler> RaumPruefen(const tRaum &Raum, const tProjekt &Projekt)
{
    QList<RaumFehler> fehler;
    Raumpruefer p(fehler);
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
        fehler.append(neuerFehler(&bindung::VRaum,
                                  RaumWahl::Keine,
                                  -1,
                                  RaumAblehnungText(RaumAblehnung::Raumvolumen)));
    }
    for (int i = 0; i < Raum.Waende.size(); ++i) {
        wandPruefen(p, i, Raum.Waende.at(i), kuehl);
    }
    katalogPruefen(p, Raum, Projekt);
    // The load records sit on the sheet "Kühllast": asked with the cooling load.
    if (kuehl) {
        for (const LastFehler &l : LastenPruefen(Raum)) {
            RaumFehler f;
            f.Ort = RaumFehlerOrt::Last;
            f.Liste = l.Liste;
            f.Zeile = l.Zeile;
            f.Text = l.Text;
            fehler.append(f);
        }
    }
    return fehler;
}

QString RaumMeldung(const tRaum &Raum, const QString &Text)
{
    return QStringLiteral("Raum \"") + Raum.Titel + QStringLiteral("\": ") + Text;
}

QString RaumFehlerMeldung(const tRaum &Raum, const QList<RaumFehler> &Fehler)
{
    if (Fehler.isEmpty()) {
        return QString();
    }
    return RaumMeldung(Raum, Fehler.first().Text);
}

} // namespace frigano
