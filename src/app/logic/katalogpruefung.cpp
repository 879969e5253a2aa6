#include "katalogpruefung.h"

#include "controls/edit/logic/editrules.h"

#include "base/numformat.h"
#include "base/textcollector.h"

#include <algorithm>
#include <array>
#include <vector>

namespace frigano {

namespace {

// A title the catalogue of the sheet Karte lacks, named with the field that refers to it.
QString nichtHinterlegt(const QString &Feld, const QString &Titel, const QString &Karte)
{
    return Feld + QStringLiteral(": \"") + Titel + QStringLiteral("\" ist auf der Registerkarte \"")
           + Karte + QStringLiteral("\" nicht hinterlegt.");
}

template<class Satz>
QString pruefen(std::span<const Satzzeile<Satz>> Zeilen, const Satz &S, const Zahlbindung **Bindung)
{
    const Satzzeile<Satz> *zeile = nullptr;
    QString m = ZeilenPruefen(Zeilen, S, &zeile);
    if (zeile && Bindung) {
        *Bindung = zeile->Bindung;
    }
    return m;
}

// The glazing dialog's rows the window-type page does not show (b it shows, through the same
// row), in the dialog's order.
std::span<const Satzzeile<tFenster>> nurGlaszeilen()
{
    static const std::vector<Satzzeile<tFenster>> zeilen = [] {
        const std::span<const Satzzeile<tFenster>> seite = Fensterseitenzeilen();
        std::vector<Satzzeile<tFenster>> z;
        for (const Satzzeile<tFenster> &g : Glaszeilen()) {
            if (std::none_of(seite.begin(), seite.end(), [&g](const auto &S) {
                    return S.Bindung == g.Bindung;
                })) {
                z.push_back(g);
            }
        }
        return z;
    }();
    return zeilen;
}

// The first stored text of S that is no number (KeineZahlAblehnen) in a row that none of
// Zeilen walks; empty when none.
template<class Satz, class... Zeilen>
QString keineZahlAusser(const Satz &S, const Zeilen &...Z)
{
    QString meldung;
    KeineZahlAusserhalb(
            S,
            [&meldung](int, const QString &M) {
                meldung = M;
                return false;
            },
            Z...);
    return meldung;
}

} // namespace

std::span<const Satzzeile<tFenster>> Fensterseitenzeilen()
{
    const auto zeile = [](const Zahlbindung &B) { return SatzzeileMit<tFenster>(B); };
    static const std::array<Satzzeile<tFenster>, 10> zeilen{{
            zeile(bindung::FensterBreite),
            zeile(bindung::FensterHoehe),
            zeile(bindung::FensterGV),
            zeile(bindung::GlasB1),
            zeile(bindung::FensterFugenL),
            zeile(bindung::FensterFugenA),
            zeile(bindung::FensterFb),
            zeile(bindung::FensterFc),
            zeile(bindung::FensterFd),
            zeile(bindung::FensterFf),
    }};
    return zeilen;
}

std::span<const Satzzeile<tFenster>> Glaszeilen()
{
    const auto zeile = [](const Zahlbindung &B) { return SatzzeileMit<tFenster>(B); };
    static const std::array<Satzzeile<tFenster>, 4> zeilen{{
            zeile(bindung::GlasB1),
            zeile(bindung::GlasB2),
            zeile(bindung::GlasSZinnen),
            zeile(bindung::GlasSzabwatt),
    }};
    return zeilen;
}

std::span<const Satzzeile<tKwert>> Kwertzeilen()
{
    const auto zeile = [](const Zahlbindung &B) { return SatzzeileMit<tKwert>(B); };
    static const std::array<Satzzeile<tKwert>, 3> zeilen{{
            zeile(bindung::KwertK),
            zeile(bindung::KwertRi),
            zeile(bindung::KwertRa),
    }};
    return zeilen;
}

std::span<const Satzzeile<tKwertwandteil>> Schichtzeilen()
{
    const auto zeile = [](const Zahlbindung &B) { return SatzzeileMit<tKwertwandteil>(B); };
    static const std::array<Satzzeile<tKwertwandteil>, 5> zeilen{{
            zeile(bindung::SchichtD),
            zeile(bindung::SchichtLambda),
            zeile(bindung::SchichtRoh),
            zeile(bindung::SchichtC),
            zeile(bindung::SchichtMueh),
    }};
    return zeilen;
}

QString FensterPruefen(const tFenster &Fenster, const tProjekt &Projekt, const Zahlbindung **Bindung)
{
    // A stored text that is no number in a row the forms' rows below do not walk (the glazing
    // dialog's choices).
    if (QString m = keineZahlAusser(Fenster, Fensterseitenzeilen(), Glaszeilen()); !m.isEmpty()) {
        return m;
    }
    // In the page's order: the opening, its U-value box, the other fields, then the glazing.
    constexpr size_t kOeffnung = 2;
    const std::span<const Satzzeile<tFenster>> seite = Fensterseitenzeilen();
    QString m = pruefen(seite.first(kOeffnung), Fenster, Bindung);
    if (m.isEmpty()) {
        m = KwertVerweisPruefen(Fenster.kwerts, Projekt);
        if (!m.isEmpty() && Bindung) {
            *Bindung = &bindung::KwertK;
        }
    }
    if (m.isEmpty()) {
        m = pruefen(seite.subspan(kOeffnung), Fenster, Bindung);
    }
    // Then the glazing dialog's values the page does not show.
    return m.isEmpty() ? pruefen(nurGlaszeilen(), Fenster, Bindung) : m;
}

QString KwertPruefen(const tKwert &Kwert, const Zahlbindung **Bindung)
{
    if (QString m = keineZahlAusser(Kwert, Kwertzeilen()); !m.isEmpty()) {
        return m;
    }
    QString m = pruefen(Kwertzeilen(), Kwert, Bindung);
    if (!m.isEmpty()) {
        return m;
    }
    // Its layers keep what the layer editor shows: a stored text that is no number there too;
    // a layered entry's layers each as the page's layer fields take it.
    for (qsizetype j = 0; j < Kwert.Wandteile.size(); ++j) {
        const tKwertwandteil &schicht = Kwert.Wandteile.at(j);
        QString s = KeineZahlPruefen(schicht);
        if (s.isEmpty() && KwertAusSchichten(Kwert)) {
            s = pruefen(Schichtzeilen(), schicht, Bindung);
        }
        if (!s.isEmpty()) {
            return QStringLiteral("Schicht ") + myIntToStr(j + 1) + QStringLiteral(": ") + s;
        }
    }
    return QString();
}

QString KwertVerweisPruefen(const QString &Ks, const tProjekt &Projekt)
{
    const Zahlbindung &b = bindung::KwertK;
    const QString t = Ks.trimmed();
    if (t.isEmpty()) {
        return b.Name + QStringLiteral(": keine Angabe");
    }
    if (QString m = KwertTextAbgelehnt(Ks); !m.isEmpty()) {
        return m;
    }
    // The title once, in the catalogue's form (tProjekt::KwertEintrag reads it so).
    if (const QString titel = tProjekt::KwertTitel(Ks);
        titel.isEmpty() || Projekt.KwertPosition(titel) >= 0) {
        return QString();
    }
    // A number of 0 or below, which the calculation would look up as a title.
    if (isNumberText(t)) {
        return TranslateText(ZahlLesen(b, t).Meldung);
    }
    return nichtHinterlegt(b.Name, Ks, QStringLiteral("k-Werte"));
}

QString FenstertypVerweisPruefen(const QString &Titel, const tProjekt &Projekt)
{
    const QString feld = QStringLiteral("Fenstertyp");
    if (Titel.isEmpty() || Titel == QStringLiteral("-")) {
        return feld + QStringLiteral(": keine Auswahl");
    }
    return Projekt.FensterZuTitel(Titel) ? QString()
                                         : nichtHinterlegt(feld, Titel, QStringLiteral("Fenster"));
}

bool SchichtenUnterscheiden(const QList<tKwertwandteil> &A, const QList<tKwertwandteil> &B)
{
    if (A.size() != B.size()) {
        return true;
    }
    for (qsizetype i = 0; i < A.size(); ++i) {
        if (SatzZeigtAnders(A.at(i), B.at(i))) {
            return true;
        }
    }
    return false;
}

} // namespace frigano
