#include "raumpruefung.h"

#include "katalogpruefung.h"
#include "lastpruefung.h"
#include "wandpanel.h"
#include "zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/verweisindex.h"

#include "controls/edit/logic/editrules.h"

#include "base/numformat.h"
#include "base/stringlib.h"
#include "base/textcollector.h"

#include <algorithm>
#include <utility>

namespace frigano {

namespace {

// The items of a box, exactly as many as the model counts its choices (Anzahl).
template<int Anzahl, size_t N>
QStringList itemsAus(const char16_t *const (&Texte)[N])
{
    static_assert(N == size_t(Anzahl), "a box holds as many items as the model has choices");
    QStringList items;
    for (const char16_t *t : Texte) {
        items << QString::fromUtf16(t);
    }
    return items;
}

const QStringList &wahlItems(RaumWahl Wahl)
{
    static constexpr const char16_t *bauartTexte[]
            = {u"1", u"2", u"3", u"4", u"5", u"6", u"XL", u"L", u"M", u"S"};
    static constexpr const char16_t *spannenTexte[] = {u"8 - 16 Uhr",
                                                       u"8 - 20 Uhr",
                                                       u"7-12 14-17 Uhr",
                                                       u"6-12 14-18 Uhr"};
    static constexpr const char16_t *regelungTexte[] = {u"konstante Temperatur",
                                                        u"gleitend nach DIN 1946-T2 (nur EDV)",
                                                        u"frei schwingend (Anlage aus, nur EDV)"};
    static constexpr const char16_t *bauartHTexte[] = {u"leicht", u"schwer", u"sehr schwer"};
    static const QStringList keine;
    static const QStringList bauart = itemsAus<RaumbauartAnzahl>(bauartTexte);
    static const QStringList spanne = itemsAus<KurzZeitSpannenAnzahl>(spannenTexte);
    static const QStringList regelung = itemsAus<RegelungAnzahl>(regelungTexte);
    static const QStringList bauartH = itemsAus<BauartHAnzahl>(bauartHTexte);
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
    QString wandText(int Zeile) const { return WandName(Zeile, m_typ) + QStringLiteral(": "); }

    QList<RaumFehler> &m_fehler;
    int m_typ = -1;
};

// The choices of tWand's table that an outer wall's or roof's panel shows: the wall class
// ("-" and below 0 count with the room's class) and the colour of a wall or of a roof.
std::span<const Satzzeile<tWand>> wandwahlzeilen()
{
    static const QList<Satzzeile<tWand>> zeilen = [] {
        QList<Satzzeile<tWand>> z;
        for (const Satzfeld<tWand> &f : Felder<tWand>()) {
            if (f.Auswahl && !f.Von(&tWand::Typ)) {
                z.append(Satzzeile<tWand>::Aus(f));
            }
        }
        return z;
    }();
    return zeilen;
}

void wandPruefen(Raumpruefer &P, int Zeile, const tWand &W, bool Kuehlung, const tProjekt &Projekt)
{
    P.setWandTyp(W.Typ);
    if (W.Typ < 0 || W.Typ >= WandTypAnzahl) {
        P.wand(Zeile, Satzzeile<tWand>::Aus(FeldVon(&tWand::Typ)).Abgelehnt(W));
        return;
    }
    // A stored text that is no number in a row the panel's rows below do not walk.
    KeineZahlAusserhalb(
            W,
            [&P, Zeile](int, const QString &Text) {
                P.wand(Zeile, Text);
                return true;
            },
            Wandzeilen(),
            wandwahlzeilen());
    // Each number the panel shows for the code, as it shows it.
    for (const Wandzeile &r : Wandzeilen()) {
        if (r.Gefragt(W, Kuehlung)) {
            P.wand(Zeile, r.Abgelehnt(W));
        }
    }
    // An orientation the box does not list (a hand-edited "s") shows with the box's error and
    // would be computed as none: refused like a choice outside its list.
    if (HRUngelistet(W.Typ, W.HR)) {
        P.wand(Zeile,
               QStringLiteral("Himmelsrichtung: Der gespeicherte Wert \"") + W.HR
                       + QStringLiteral("\" steht nicht in der Auswahl."));
    }
    const WandTeile teile = WandpanelTeile(W.Typ, Kuehlung);
    // The reference the calculation follows (the one rule, WandBezug): a U-value text, a
    // number as the box judges it or a title by the entry it finds; a window's window type by
    // its entry.
    switch (WandBezug(W.Typ)) {
    case Wandbezug::Kwert:
        P.wand(Zeile, KwertVerweisPruefen(W.Ks, Projekt));
        break;
    case Wandbezug::Fenstertyp:
        P.wand(Zeile, FenstertypVerweisPruefen(W.fenstertyp, Projekt));
        break;
    case Wandbezug::Keiner:
        break;
    }
    if (Kuehlung && WandNachbarOffen(W)) {
        P.wand(Zeile, NachbarSommerAbgelehnt(W.tnr));
    }
    if (teile.Aussenwand) {
        for (const Satzzeile<tWand> &z : wandwahlzeilen()) {
            if (z.Gefragt(W)) {
                P.wand(Zeile, z.Abgelehnt(W));
            }
        }
    }
}

// Each surface's area after the deductions before it (Abzugslauf, as tRaum::acalc takes them;
// a window with its window type's size): one below 0 is refused at its row.
void nettoPruefen(Raumpruefer &P, const tRaum &Raum, const tProjekt &Projekt)
{
    Abzugslauf abzug;
    for (int i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        if (w.Typ < 0 || w.Typ >= WandTypAnzahl || w.Typ == WandIR) {
            continue;
        }
        double flaeche = w.Breite * w.Hoehe * w.Anz;
        if (w.Typ == WandAF) {
            const tFenster &f = Projekt.FensterVonTitel(w.fenstertyp);
            flaeche = f.Breite * f.Hoehe * w.Anz;
        }
        const double netto = abzug.Netto(w.Typ, flaeche, w.Abzug);
        if (netto < 0.0) {
            P.setWandTyp(w.Typ);
            P.wand(i, NettoflaecheAbgelehnt(netto));
        }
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

// The window types and U-value entries the surfaces name (WandBezug), each once.
void katalogPruefen(Raumpruefer &P, const tRaum &Raum, const tProjekt &Projekt)
{
    for (const tWand &w : Raum.Waende) {
        switch (WandBezug(w.Typ)) {
        case Wandbezug::Fenstertyp:
            if (const tFenster *f = Projekt.FensterZuTitel(w.fenstertyp)) {
                const Zahlbindung *b = nullptr;
                if (const QString m = FensterPruefen(*f, Projekt, &b); !m.isEmpty()) {
                    P.katalog(RaumFehlerOrt::Fenstertyp, f->titel, m, b);
                }
                kwertPruefen(P, Projekt, f->kwerts);
            }
            break;
        case Wandbezug::Kwert:
            kwertPruefen(P, Projekt, w.Ks);
            break;
        case Wandbezug::Keiner:
            break;
        }
    }
}

} // namespace

bool WaendeLesen(const QList<tWand> &Waende,
                 const tProjekt &Projekt,
                 Aenderungsart Art,
                 const QString &Titel)
{
    if (Titel.isEmpty()) {
        return false;
    }
    const Katalogverweise v = KatalogverweiseVon(Waende);
    switch (Art) {
    case Aenderungsart::Fenstertyp:
        return v.Fenstertypen.contains(Titel);
    case Aenderungsart::Kwert:
        return v.Kwerte.contains(Titel) || Projekt.FenstertypLiestKwert(v.Fenstertypen, Titel);
    case Aenderungsart::Raum:
    case Aenderungsart::Wand:
    case Aenderungsart::Schicht:
        break;
    }
    return false;
}

bool ProjektLiest(const tProjekt &Projekt, Aenderungsart Art, const QString &Titel)
{
    switch (Art) {
    case Aenderungsart::Fenstertyp:
        return Projekt.RaumLiestFenstertyp(Titel);
    case Aenderungsart::Kwert:
        return Projekt.RaumLiestKwert(Titel);
    case Aenderungsart::Raum:
    case Aenderungsart::Wand:
    case Aenderungsart::Schicht:
        break;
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
        return wahl::Raumbauart.Keine;
    case RaumAblehnung::SiBereich:
        return wahl::KurzZeitSpanne.Keine;
    case RaumAblehnung::Raumvolumen:
        return QStringLiteral("Bitte Raumvolumen für unbeheizten Raum angeben.");
    case RaumAblehnung::Keine:
        break;
    }
    return QString();
}

std::span<const Raumzeile> Raumzeilen()
{
    using W = RaumWahl;
    // The editor's order: the general room data, the cooling load's, the heating load's.
    const auto zahl = [](auto Glied) { return Raumzeile{SatzzeileVon(Glied)}; };
    const auto box = [](auto Glied, RaumWahl Wahl) { return Raumzeile{SatzzeileVon(Glied), Wahl}; };
    static const Raumzeile zeilen[] = {
            zahl(&tRaum::Anzahl),
            zahl(&tRaum::RaumB),
            zahl(&tRaum::RaumL),
            zahl(&tRaum::RaumH),
            zahl(&tRaum::RaumD),
            zahl(&tRaum::VRaum),
            zahl(&tRaum::ARaum),
            box(&tRaum::Bauart, W::Bauart),
            zahl(&tRaum::Solltemp),
            box(&tRaum::SiBereich, W::SiBereich),
            box(&tRaum::Regelung, W::Regelung),
            zahl(&tRaum::Moeblierung),
            zahl(&tRaum::tNormI),
            zahl(&tRaum::HoeheErde),
            box(&tRaum::BauartH, W::BauartH),
            zahl(&tRaum::BetaMin),
            zahl(&tRaum::VAbluftstrom),
            zahl(&tRaum::TAbluftstrom),
            zahl(&tRaum::Innentueren),
    };
    return zeilen;
}

std::span<const Raumzeile> RaumPruefzeilen()
{
    static const QList<Raumzeile> zeilen = [] {
        const std::span<const Raumzeile> editor = Raumzeilen();
        QList<Raumzeile> z(editor.begin(), editor.end());
        for (const Satzfeld<tRaum> &f : Felder<tRaum>()) {
            if (!f.Eigen() || (!f.Bindung && !f.Auswahl)) {
                continue;
            }
            const Satzzeile<tRaum> zeile = Satzzeile<tRaum>::Aus(f);
            const bool gezeigt = std::any_of(editor.begin(),
                                             editor.end(),
                                             [&zeile](const Raumzeile &E) {
                                                 return E.Glied == zeile.Glied;
                                             });
            if (!gezeigt) {
                z.append(Raumzeile{zeile});
            }
        }
        return z;
    }();
    return zeilen;
}

QString NettoflaecheAbgelehnt(double Netto)
{
    return PlatzhalterFuellen(QStringLiteral("A': Die Fläche nach Abzug der Öffnungen ist kleiner "
                                             "als 0 (%a m²)."),
                              {myFloatToStr(1, true, true, Netto)});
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
    const bool kuehl = RaumMitKuehlung(Raum);
    // A stored text that is no number in a row the rows below do not walk (a yes / no).
    KeineZahlAusserhalb(
            Raum,
            [&fehler](int, const QString &Text) {
                fehler.append(neuerFehler(nullptr, RaumWahl::Keine, -1, Text));
                return true;
            },
            RaumPruefzeilen());
    ZeilenAblehnen(RaumPruefzeilen(), Raum, [&fehler](const Raumzeile &z, const QString &Text) {
        fehler.append(neuerFehler(z.Bindung, z.Wahl, -1, Text));
        return true;
    });
    if (RaumeingabenPruefen({false, 0, 0, Raum.unbeheizt, Raum.VRaum})
        == RaumAblehnung::Raumvolumen) {
        fehler.append(neuerFehler(&bindung::VRaum,
                                  RaumWahl::Keine,
                                  -1,
                                  RaumAblehnungText(RaumAblehnung::Raumvolumen)));
    }
    for (int i = 0; i < Raum.Waende.size(); ++i) {
        wandPruefen(p, i, Raum.Waende.at(i), kuehl, Projekt);
    }
    nettoPruefen(p, Raum, Projekt);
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
    return PlatzhalterFuellen(QStringLiteral("Raum \"%a\": %b"), {Raum.Titel, Text});
}

QString RaumFehlerMeldung(const tRaum &Raum, const QList<RaumFehler> &Fehler)
{
    if (Fehler.isEmpty()) {
        return QString();
    }
    return RaumMeldung(Raum, Fehler.first().Text);
}

} // namespace frigano
