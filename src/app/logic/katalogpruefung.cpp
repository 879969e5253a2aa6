#include "katalogpruefung.h"

#include "controls/edit/logic/editrules.h"

#include "base/textcollector.h"

#include <array>

namespace frigano {

namespace {

bool ausSchichten(const tKwert &K)
{
    return K.Typ == 1;
}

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

} // namespace

bool GlasEigenerAnteil(const tFenster &F)
{
    return F.SZinnen != 5 && F.SZinnen != 50 && F.SZinnen != -1;
}

std::span<const Satzzeile<tFenster>> Fensterseitenzeilen()
{
    static const std::array<Satzzeile<tFenster>, 10> zeilen{{
            {&bindung::FensterBreite, &tFenster::Breite},
            {&bindung::FensterHoehe, &tFenster::Hoehe},
            {&bindung::FensterGV, &tFenster::gV},
            {&bindung::FensterB, &tFenster::b},
            {&bindung::FensterFugenL, &tFenster::fugenLaenge},
            {&bindung::FensterFugenA, &tFenster::fugendurch},
            {&bindung::FensterFb, &tFenster::fb},
            {&bindung::FensterFc, &tFenster::fc},
            {&bindung::FensterFd, &tFenster::fd},
            {&bindung::FensterFf, &tFenster::ff},
    }};
    return zeilen;
}

std::span<const Satzzeile<tFenster>> Glaszeilen()
{
    static const std::array<Satzzeile<tFenster>, 4> zeilen{{
            {&bindung::GlasB1, &tFenster::b},
            {&bindung::GlasB2, &tFenster::bSz},
            {&bindung::GlasSZinnen, &tFenster::SZinnen, GlasEigenerAnteil},
            {&bindung::GlasSzabwatt, &tFenster::szabwatt},
    }};
    return zeilen;
}

std::span<const Satzzeile<tKwert>> Kwertzeilen()
{
    static const std::array<Satzzeile<tKwert>, 3> zeilen{{
            {&bindung::KwertK, &tKwert::k},
            {&bindung::KwertRi, &tKwert::Ri, ausSchichten},
            {&bindung::KwertRa, &tKwert::Ra, ausSchichten},
    }};
    return zeilen;
}

std::span<const Satzzeile<tKwertwandteil>> Schichtzeilen()
{
    static const std::array<Satzzeile<tKwertwandteil>, 5> zeilen{{
            {&bindung::SchichtD, &tKwertwandteil::s},
            {&bindung::SchichtLambda, &tKwertwandteil::lambda},
            {&bindung::SchichtRoh, &tKwertwandteil::roh},
            {&bindung::SchichtC, &tKwertwandteil::c},
            {&bindung::SchichtMueh, &tKwertwandteil::mueh},
    }};
    return zeilen;
}

QString FensterPruefen(const tFenster &Fenster, const tProjekt &Projekt, const Zahlbindung **Bindung)
{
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
    return m.isEmpty() ? pruefen(Glaszeilen(), Fenster, Bindung) : m;
}

QString KwertPruefen(const tKwert &Kwert, const Zahlbindung **Bindung)
{
    return pruefen(Kwertzeilen(), Kwert, Bindung);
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

bool VerglasungUnterscheidet(const tFenster &A, const tFenster &B)
{
    return A.bBauart != B.bBauart || A.gVBauart != B.gVBauart || A.gVabzug != B.gVabzug
           || A.bSzbauart != B.bSzbauart || SatzUnterscheidet(Glaszeilen(), A, B);
}

bool SchichtenUnterscheiden(const QList<tKwertwandteil> &A, const QList<tKwertwandteil> &B)
{
    if (A.size() != B.size()) {
        return true;
    }
    for (qsizetype i = 0; i < A.size(); ++i) {
        if (A.at(i).Titel != B.at(i).Titel || SatzUnterscheidet(Schichtzeilen(), A.at(i), B.at(i))) {
            return true;
        }
    }
    return false;
}

} // namespace frigano
