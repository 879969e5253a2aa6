#include "projektdatei.h"

#include "etage.h"
#include "konstanten.h"
#include "projekt.h"
#include "raum.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace frigano {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kAllgemeinD = QStringLiteral("AllgemeinD");
const QString kKwert = QStringLiteral("kWert");
const QString kFenster = QStringLiteral("Fenster");
const QString kStandardTnr = QStringLiteral("30");

QString nummer(qsizetype i)
{
    return myIntToStr(i);
}

// The keys of a record: a prefix of a list word and record numbers ("Wand3_", "4_2_") and a
// key word, built in one buffer that every key reuses; a key given out stays valid until
// the next one.
class Schluessel
{
public:
    Schluessel() { m_text.reserve(32); }

    // The prefix Wort + Nummer + "_", with Schicht >= 0 also Schicht + "_".
    void Praefix(QStringView Wort, qsizetype Nummer, qsizetype Schicht = -1)
    {
        m_text.truncate(0);
        m_text.append(Wort);
        zifferAnhaengen(Nummer);
        if (Schicht >= 0) {
            zifferAnhaengen(Schicht);
        }
        m_praefix = m_text.size();
    }

    // The prefix and Wort.
    const QString &operator()(QStringView Wort)
    {
        m_text.truncate(m_praefix);
        m_text.append(Wort);
        return m_text;
    }

private:
    // The decimal digits of n >= 0 and "_".
    void zifferAnhaengen(qsizetype n)
    {
        char16_t ziffern[24];
        char16_t *p = std::end(ziffern);
        *--p = u'_';
        do {
            *--p = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        m_text.append(QStringView(p, std::end(ziffern) - p));
    }

    QString m_text;
    qsizetype m_praefix = 0;
};

// Whether the section holds the key: a present key answers its own value whatever the
// default, an absent one answers the default.
bool hatSchluessel(TIniFile2 &Ini, const QString &Sektion, const QString &Schluessel)
{
    return Ini.ReadString(Sektion, Schluessel, QStringLiteral("0")) != QStringLiteral("0")
           || Ini.ReadString(Sektion, Schluessel, QStringLiteral("1")) != QStringLiteral("1");
}

// Upper bounds of the record counts read from one section. Every record the program writes
// has at least one key of its own, named list word + number + "_" ("Wand3_Typ", "Per0_Von"),
// in the U-value catalogue number + "_" ("4_Titel"), and for a layer entry number + "_" +
// layer number + "_" ("4_2_Titel"). A list's bound is its highest record number + 1, but no
// more than the keys the section holds for it: a count beyond comes from a damaged or
// hand-edited file and is cut there, so a load reads no more records than the file has keys,
// in time linear in its size.
class Satzgrenzen
{
public:
    // Writing reads no counts.
    Satzgrenzen() = default;

    Satzgrenzen(TIniFile2 &Ini, const QString &Sektion)
    {
        // Upper-cased with their "=", which ends the number as the end of the key would.
        Ini.SectionUpperKeys(Sektion, [this](QStringView Schluessel) { zaehlen(Schluessel); });
    }

    // The list whose records are named Wort + number + "_"; Wort "" for the U-value entries.
    int Liste(const QString &Wort) const { return m_listen.value(myUpperCase(Wort)).grenze(); }
    // The layers of U-value entry Eintrag.
    int Schichten(qint64 Eintrag) const { return m_schichten.value(Eintrag).grenze(); }

private:
    struct Zaehlung
    {
        int Schluessel = 0;
        qint64 HoechsteNummer = -1;

        void zaehlen(qint64 Nummer)
        {
            ++Schluessel;
            HoechsteNummer = std::max(HoechsteNummer, Nummer);
        }
        int grenze() const { return int(std::min<qint64>(HoechsteNummer + 1, Schluessel)); }
    };

    // The number at Anfang (digits up to Ende); numbers of more than nine digits count as
    // 10^9, beyond any bound.
    static qint64 nummer(QStringView s, qsizetype Anfang, qsizetype Ende)
    {
        if (Ende - Anfang > 9) {
            return 1000000000;
        }
        qint64 n = 0;
        for (qsizetype i = Anfang; i < Ende; ++i) {
            n = n * 10 + (s[i].unicode() - u'0');
        }
        return n;
    }

    static bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

    static qsizetype ziffernEnde(QStringView s, qsizetype i)
    {
        while (i < s.size() && ziffer(s.at(i))) {
            ++i;
        }
        return i;
    }

    // The count of the list Wort, without a text per key: the few words of a section are
    // kept beside their counts (until a new word moves the table's entries).
    Zaehlung &liste(QStringView Wort)
    {
        for (qsizetype i = 0; i < m_zuletzt.size(); ++i) {
            if (m_zuletzt[i].first.size() == Wort.size() && m_zuletzt[i].first == Wort) {
                return *m_zuletzt[i].second;
            }
        }
        QString wort = Wort.toString();
        auto it = m_listen.find(wort);
        if (it == m_listen.end()) {
            it = m_listen.insert(wort, {});
            m_zuletzt.clear();
        }
        if (m_zuletzt.size() < 8) {
            m_zuletzt.append({std::move(wort), &*it});
        }
        return *it;
    }

    void zaehlen(QStringView schluessel)
    {
        qsizetype i = 0;
        while (i < schluessel.size() && !ziffer(schluessel.at(i))) {
            ++i;
        }
        const qsizetype j = ziffernEnde(schluessel, i);
        if (j == i || j >= schluessel.size() || schluessel.at(j) != u'_') {
            return;
        }
        const qint64 n = nummer(schluessel, i, j);
        liste(schluessel.left(i)).zaehlen(n);
        const qsizetype k = ziffernEnde(schluessel, j + 1);
        if (i == 0 && k > j + 1 && k < schluessel.size() && schluessel.at(k) == u'_') {
            m_schichten[n].zaehlen(nummer(schluessel, j + 1, k));
        }
    }

    QHash<QString, Zaehlung> m_listen;
    QHash<qint64, Zaehlung> m_schichten;
    QVarLengthArray<std::pair<QString, Zaehlung *>, 8> m_zuletzt;
};

// A record count in read direction. No number or a negative count gives 0; a count above
// Grenze is cut to it, and the cut is logged.
int liesAnzahl(TIniFile2 &Ini, const QString &Sektion, const QString &Schluessel, int Grenze)
{
    int Anzahl = 0;
    Ini.ExchangeInteger(Sektion, Schluessel, Anzahl, 0);
    if (Anzahl < 0) {
        return 0;
    }
    if (Anzahl > Grenze) {
        Log(QStringLiteral("projektdatei: ") + Sektion + u'.' + Schluessel + u'='
                    + myIntToStr(Anzahl)
                    + QStringLiteral(" mehr als die Datei Einträge hält, begrenzt auf ")
                    + myIntToStr(Grenze),
            0);
        return Grenze;
    }
    return Anzahl;
}

void schreibeAnzahl(TIniFile2 &Ini, const QString &Sektion, const QString &Schluessel, qsizetype n)
{
    Ini.WriteInt64(Sektion, Schluessel, n);
}

bool istAussenflaeche(int Typ)
{
    return Typ == WandAW || Typ == WandDA;
}

bool kenntFBS(int Typ)
{
    return Typ == WandAF || Typ == WandAW || Typ == WandDA || Typ == WandFB;
}

// Surface record of kind Typ; exchange direction read.
tWand liesWand(TIniFile2 &Ini, const QString &S, Schluessel &P, int Typ)
{
    tWand w;
    w.Typ = Typ;
    Ini.ExchangeString(S, P(u"HR"), w.HR, QStringLiteral("-"));
    Ini.ExchangeFloat(S, P(u"Breite"), w.Breite, 2, 0.0);
    Ini.ExchangeFloat(S, P(u"Hoehe"), w.Hoehe, 2, 0.0);
    Ini.ExchangeString(S, P(u"tnr"), w.tnr, kStandardTnr);
    Ini.ExchangeFloat(S, P(u"tnrh"), w.tnrh, 1, 20.0);
    Ini.ExchangeInteger(S, P(u"Bauart"), w.Bauart, 1);
    Ini.ExchangeInteger(S, P(u"z"), w.z, 0);
    Ini.ExchangeInteger(S, P(u"abso"), w.abso, 0);
    Ini.ExchangeBool(S, P(u"-"), w.Abzug, false);
    Ini.ExchangeInteger(S, P(u"Anz"), w.Anz, 1);
    Ini.ExchangeString(S, P(u"ks"), w.Ks, QString());
    Ini.ExchangeFloat(S, P(u"FugenA"), w.FugenA, 2, 0.0);
    Ini.ExchangeFloat(S, P(u"FugenL"), w.FugenL, 2, 0.0);
    Ini.ExchangeBool(S, P(u"Anstrom"), w.Anstrom, true);
    Ini.ExchangeBool(S, P(u"erde"), w.erde, false);
    Ini.ExchangeString(S, P(u"fenstertyp"), w.fenstertyp, QStringLiteral("-"));
    Ini.ExchangeBool(S, P(u"FBS"), w.FBS, false);
    return w;
}

// Surface record; Typ must be 0..8. Keys that hold their reader's default are mostly left
// out; a girder ("IR") keeps only its kind, orientation and size.
void schreibeWand(TIniFile2 &Ini, const QString &S, Schluessel &P, const tWand &w)
{
    Ini.WriteInt64(S, P(u"Typ"), w.Typ);
    Ini.WriteString(S, P(u"HR"), w.HR);
    Ini.WriteFloat(S, P(u"Breite"), w.Breite, 2, 0.0);
    Ini.WriteFloat(S, P(u"Hoehe"), w.Hoehe, 2, 0.0);
    if (w.Typ == WandIR) {
        return;
    }
    if (w.tnr != kStandardTnr) {
        Ini.WriteString(S, P(u"tnr"), w.tnr);
    }
    Ini.WriteFloat(S, P(u"tnrh"), w.tnrh, 1, 20.0);
    if (istAussenflaeche(w.Typ)) {
        Ini.WriteInt64(S, P(u"Bauart"), w.Bauart);
        if (w.z != 0) {
            Ini.WriteInt64(S, P(u"z"), w.z);
        }
        if (w.abso > 0) {
            Ini.WriteInt64(S, P(u"abso"), w.abso);
        }
    }
    Ini.WriteBool(S, P(u"-"), w.Abzug);
    if (w.Anz != 1) {
        Ini.WriteInt64(S, P(u"Anz"), w.Anz);
    }
    Ini.WriteString(S, P(u"ks"), w.Ks);
    Ini.WriteFloat(S, P(u"FugenA"), w.FugenA, 2, 0.0);
    Ini.WriteFloat(S, P(u"FugenL"), w.FugenL, 2, 0.0);
    if (!w.Anstrom) {
        Ini.WriteBool(S, P(u"Anstrom"), false);
    }
    if (w.erde) {
        Ini.WriteBool(S, P(u"erde"), true);
    }
    Ini.WriteString(S, P(u"fenstertyp"), w.fenstertyp);
    if (w.FBS && kenntFBS(w.Typ)) {
        Ini.WriteBool(S, P(u"FBS"), true);
    }
}

void personAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, tPerson &p)
{
    Ini.ExchangeInteger(S, P(u"Von"), p.Von, 0);
    Ini.ExchangeInteger(S, P(u"Bis"), p.Bis, 0);
    Ini.ExchangeInteger(S, P(u"Anz"), p.Anz, 0);
    Ini.ExchangeInteger(S, P(u"Aktiv"), p.Aktiv, 1);
}

void beleuchtungAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, tBeleuchtung &b)
{
    Ini.ExchangeInteger(S, P(u"Von"), b.Von, 0);
    Ini.ExchangeInteger(S, P(u"Bis"), b.Bis, 0);
    Ini.ExchangeInteger(S, P(u"P"), b.P, 0);
    Ini.ExchangeFloat(S, P(u"L"), b.L, 2, 1.0);
    Ini.ExchangeFloat(S, P(u"Mueh"), b.Mueh, 2, 1.0);
    Ini.ExchangeInteger(S, P(u"kA"), b.kA, 50);
}

void stoffAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, tStoff &s)
{
    Ini.ExchangeInteger(S, P(u"Typ"), s.Typ, 0);
    Ini.ExchangeInteger(S, P(u"Von"), s.Von, 0);
    Ini.ExchangeInteger(S, P(u"Bis"), s.Bis, 0);
    Ini.ExchangeFloat(S, P(u"M"), s.M, 2, 0.0);
    Ini.ExchangeFloat(S, P(u"c"), s.c, 2, 1.0);
    Ini.ExchangeInteger(S, P(u"tein"), s.tein, 0);
    Ini.ExchangeInteger(S, P(u"taus"), s.taus, 0);
    Ini.ExchangeInteger(S, P(u"kA"), s.kA, 50);
}

// The simultaneity factor l (%) is written as the float "L" and read back as the whole
// number "l" (the same key, since keys ignore case).
void maschineAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, tMaschine &m)
{
    const bool Lesen = Ini.ExchangeRead();
    Ini.ExchangeInteger(S, P(u"Anz"), m.Anz, 1);
    Ini.ExchangeInteger(S, P(u"Typ"), m.Typ, 0);
    Ini.ExchangeInteger(S, P(u"Von"), m.Von, 0);
    Ini.ExchangeInteger(S, P(u"Bis"), m.Bis, 0);
    Ini.ExchangeInteger(S, P(u"P"), m.P, 0);
    if (Lesen) {
        Ini.ExchangeInteger(S, P(u"l"), m.l, 100);
    } else {
        Ini.WriteFloat(S, P(u"L"), m.l, 2, 100.0);
    }
    Ini.ExchangeFloat(S, P(u"eta"), m.eta, 2, 1.0);
    Ini.ExchangeFloat(S, P(u"mueh"), m.mueh, 2, 1.0);
    Ini.ExchangeInteger(S, P(u"kA"), m.kA, 50);
    if (Lesen) {
        Ini.ExchangeString(S, P(u"Text"), m.Text, QString());
    } else if (!m.Text.isEmpty()) {
        Ini.WriteString(S, P(u"Text"), m.Text);
    }
}

void anlageAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, tAnlage &a)
{
    Ini.ExchangeInteger(S, P(u"Von"), a.Von, 0);
    Ini.ExchangeInteger(S, P(u"Bis"), a.Bis, 0);
    Ini.ExchangeInteger(S, P(u"Cool"), a.Cool, 0);
    Ini.ExchangeInteger(S, P(u"Heat"), a.Heat, 0);
}

// A list of plain records: the count key, then per record i the keys Wort + i + "_" + key.
template<typename T, typename Austausch>
void listeAustausch(TIniFile2 &Ini,
                    const QString &S,
                    const QString &Zaehler,
                    const QString &Wort,
                    QList<T> &Liste,
                    Austausch austausch,
                    const Satzgrenzen &Grenzen)
{
    Schluessel P;
    if (Ini.ExchangeRead()) {
        const int n = liesAnzahl(Ini, S, Zaehler, Grenzen.Liste(Wort));
        QList<T> Neu;
        Neu.reserve(n);
        for (int i = 0; i < n; ++i) {
            T Eintrag;
            P.Praefix(Wort, i);
            austausch(Ini, S, P, Eintrag);
            Neu.append(Eintrag);
        }
        Liste = std::move(Neu);
        return;
    }
    schreibeAnzahl(Ini, S, Zaehler, Liste.size());
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        P.Praefix(Wort, i);
        austausch(Ini, S, P, Liste[i]);
    }
}

// The room's five load lists, in the file's order; the store's direction decides.
void lastListenAustausch(TIniFile2 &Ini,
                         const QString &Sektion,
                         tRaum &Raum,
                         const Satzgrenzen &Grenzen)
{
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("PersonenAnz"),
                   QStringLiteral("Per"),
                   Raum.Personen,
                   personAustausch,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("BeleuchtungAnz"),
                   QStringLiteral("Bel"),
                   Raum.Beleuchtung,
                   beleuchtungAustausch,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("StoffAnz"),
                   QStringLiteral("Stoff"),
                   Raum.Stoffe,
                   stoffAustausch,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("MaschAnz"),
                   QStringLiteral("Masch"),
                   Raum.Maschinen,
                   maschineAustausch,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("AnlageAnz"),
                   QStringLiteral("Anlage"),
                   Raum.Anlagen,
                   anlageAustausch,
                   Grenzen);
}

void schichtAustausch(TIniFile2 &Ini, qsizetype i, qsizetype j, tKwertwandteil &t)
{
    Schluessel P;
    P.Praefix(u"", i, j);
    Ini.ExchangeString(kKwert, P(u"Titel"), t.Titel, QString());
    Ini.ExchangeFloat(kKwert, P(u"s"), t.s, 3, 0.0);
    Ini.ExchangeFloat(kKwert, P(u"c"), t.c, 3, 0.0);
    Ini.ExchangeFloat(kKwert, P(u"lambda"), t.lambda, 3, 0.0);
    Ini.ExchangeFloat(kKwert, P(u"mueh"), t.mueh, 3, 0.0);
    Ini.ExchangeFloat(kKwert, P(u"roh"), t.roh, 3, 0.0);
}

// Catalogue entry i. "Anz", "Typ" and the layers belong to a layered entry (Typ 1) only;
// any other entry is read without layers.
void kwertAustausch(TIniFile2 &Ini, qsizetype i, tKwert &e, const Satzgrenzen &Grenzen)
{
    const bool Lesen = Ini.ExchangeRead();
    Schluessel P;
    P.Praefix(u"", i);
    Ini.ExchangeFloat(kKwert, P(u"k"), e.k, 2, 0.0);
    Ini.ExchangeString(kKwert, P(u"Titel"), e.Titel, QStringLiteral("-"));
    Ini.ExchangeString(kKwert, P(u"Text"), e.Text, QString());
    Ini.ExchangeFloat(kKwert, P(u"Ri"), e.Ri, 3, 0.13);
    Ini.ExchangeFloat(kKwert, P(u"Ra"), e.Ra, 3, 0.04);
    if (Lesen) {
        Ini.ExchangeInteger(kKwert, P(u"Typ"), e.Typ, 0);
        e.Wandteile.clear();
        if (e.Typ != 1) {
            return;
        }
        const int n = liesAnzahl(Ini, kKwert, P(u"Anz"), Grenzen.Schichten(i));
        e.Wandteile.reserve(n);
        for (int j = 0; j < n; ++j) {
            tKwertwandteil t;
            schichtAustausch(Ini, i, j, t);
            e.Wandteile.append(t);
        }
        return;
    }
    if (e.Typ != 1) {
        return;
    }
    schreibeAnzahl(Ini, kKwert, P(u"Anz"), e.Wandteile.size());
    Ini.WriteInt64(kKwert, P(u"Typ"), e.Typ);
    for (qsizetype j = 0; j < e.Wandteile.size(); ++j) {
        schichtAustausch(Ini, i, j, e.Wandteile[j]);
    }
}

bool dateiGelesen(const TIniFile2 &Ini)
{
    return Ini.loadStatus() != IniLoadStatus::ReadFailed
           && Ini.loadStatus() != IniLoadStatus::UnpackFailed;
}

} // namespace

void tProjekt::AllgemeinIni(TIniFile2 &Ini, bool Lesen)
{
    Ini.setExchangeRead(Lesen);
    const QString &S = kAllgemein;
    Ini.ExchangeString(S, QStringLiteral("Bearbeiter"), Bearbeiter, QString());
    Ini.ExchangeString(S, QStringLiteral("BeDatum"), BeDatum, QString());
    Ini.ExchangeString(S, QStringLiteral("ChDatum"), ChDatum, QString());
    Ini.ExchangeString(S, QStringLiteral("Bemerkung"), Bemerkung, QString());
    Ini.ExchangeString(S, QStringLiteral("OrtK"), OrtK, QString());
    Ini.ExchangeInteger(S, QStringLiteral("Klimazone"), Klimazone, 1);
    Ini.ExchangeInteger(S, QStringLiteral("Monat"), Monat, 7);
    Ini.ExchangeInteger(S, QStringLiteral("Uhrzeit"), Uhrzeit, 0);
    Ini.ExchangeBool(S, QStringLiteral("WerteEDV"), WerteEDV, true);
    Ini.ExchangeString(S, QStringLiteral("OrtH"), OrtH, QString());
    Ini.ExchangeInteger(S, QStringLiteral("tNormA"), tNormA, -10);
    Ini.ExchangeInteger(S, QStringLiteral("tWasser"), tWasser, 10);
    Ini.ExchangeInteger(S, QStringLiteral("tAUlang"), tAUlang, 5);
    Ini.ExchangeFloat(S, QStringLiteral("ABoden"), ABoden, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("GebäudeH"), GebaeudeH, 2, 10.0);
    Ini.ExchangeFloat(S, QStringLiteral("GebäudeL"), GebaeudeL, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("GebäudeB"), GebaeudeB, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("LambdaErdreich"), LambdaErdreich, 2, 1.2);
    Ini.ExchangeBool(S, QStringLiteral("Windschwach"), Windschwach, true);
    Ini.ExchangeBool(S, QStringLiteral("normaleLage"), normaleLage, true);
    Ini.ExchangeBool(S, QStringLiteral("Einzelhaustyp"), Einzelhaustyp, true);
    Ini.ExchangeInteger(S, QStringLiteral("Grundwassertiefe"), Grundwassertiefe, 0);

    const QString &D = kAllgemeinD;
    Ini.ExchangeString(D, QStringLiteral("pnr"), pnr, QString());
    Ini.ExchangeString(D, QStringLiteral("pstrasse"), pstrasse, QString());
    Ini.ExchangeString(D, QStringLiteral("port"), port, QString());
    Ini.ExchangeString(D, QStringLiteral("pb1"), pb1, QString());
    Ini.ExchangeString(D, QStringLiteral("pb2"), pb2, QString());
    Ini.ExchangeString(D, QStringLiteral("bname"), bname, QString());
    Ini.ExchangeString(D, QStringLiteral("bstrasse"), bstrasse, QString());
    Ini.ExchangeString(D, QStringLiteral("bort"), bort, QString());
    Ini.ExchangeString(D, QStringLiteral("aname"), aname, QString());
    Ini.ExchangeString(D, QStringLiteral("astrasse"), astrasse, QString());
    Ini.ExchangeString(D, QStringLiteral("aort"), aort, QString());
}

bool tProjekt::Laden(TIniFile2 &Ini)
{
    if (!dateiGelesen(Ini)) {
        Log(QStringLiteral("tprojekt.laden: Datei nicht lesbar, nicht geladen: ") + Ini.FileName(),
            0);
        return false;
    }
    AllgemeinIni(Ini, true);
    if (Monat < 1 || Monat > 12) {
        Monat = 7;
    }
    // The zone-5 keys count only in zone 5; elsewhere they are what an absent key gives, so
    // that a load does not depend on the project loaded before.
    Klimazone5h = 0;
    Klimazone5N = true;
    if (Klimazone == 5) {
        Ini.ExchangeInteger(kAllgemein, QStringLiteral("Klimazone5h"), Klimazone5h, 0);
        Ini.ExchangeBool(kAllgemein, QStringLiteral("Klimazone5N"), Klimazone5N, true);
    }
    const Satzgrenzen Grenzen(Ini, kKwert);
    const int n = liesAnzahl(Ini,
                             kAllgemein,
                             QStringLiteral("kWertAnzahl"),
                             Grenzen.Liste(QString()));
    QList<tKwert> Neu;
    Neu.reserve(n);
    for (int i = 0; i < n; ++i) {
        tKwert e;
        kwertAustausch(Ini, i, e, Grenzen);
        Neu.append(e);
    }
    KwertTitelAngleichen(Neu);
    KWerte = std::move(Neu);
    return true;
}

void tProjekt::Speichern(TIniFile2 &Ini)
{
    AllgemeinIni(Ini, false);
    if (Klimazone == 5) {
        Ini.WriteInt64(kAllgemein, QStringLiteral("Klimazone5h"), Klimazone5h);
        Ini.WriteBool(kAllgemein, QStringLiteral("Klimazone5N"), Klimazone5N);
    }
    schreibeAnzahl(Ini, kAllgemein, QStringLiteral("kWertAnzahl"), KWerte.size());
    for (qsizetype i = 0; i < KWerte.size(); ++i) {
        KwertSpeichern(Ini, i, KWerte.at(i));
    }
}

void tRaum::KopfdatenIni(TIniFile2 &Ini, const QString &Sektion, bool Lesen)
{
    Ini.setExchangeRead(Lesen);
    const QString &S = Sektion;
    Ini.ExchangeString(S, QStringLiteral("Titel"), Titel, QString());
    Ini.ExchangeInteger(S, QStringLiteral("Typ"), Typ, 3);
    Ini.ExchangeInteger(S, QStringLiteral("Anzahl"), Anzahl, 1);
    Ini.ExchangeString(S, QStringLiteral("memo"), memo, QString());
    Ini.ExchangeInteger(S, QStringLiteral("Bauart"), Bauart, 0);
    Ini.ExchangeFloat(S, QStringLiteral("Solltemp"), Solltemp, 1, 26.0);
    Ini.ExchangeInteger(S, QStringLiteral("SiBereich"), SiBereich, 0);
    Ini.ExchangeInteger(S, QStringLiteral("Moeblierung"), Moeblierung, 20);
    Ini.ExchangeInteger(S, QStringLiteral("Regelung"), Regelung, 0);
    Ini.ExchangeBool(S, QStringLiteral("VZuermitteln"), VZuermitteln, false);
    Ini.ExchangeInteger(S, QStringLiteral("VzuT"), VzuT, 18);
    Ini.ExchangeInteger(S, QStringLiteral("BauartH"), BauartH, 0);
    Ini.ExchangeInteger(S, QStringLiteral("tNormI"), tNormI, 20);
    Ini.ExchangeFloat(S, QStringLiteral("HoeheErde"), HoeheErde, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("RaumH"), RaumH, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("RaumB"), RaumB, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("RaumL"), RaumL, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("RaumD"), RaumD, 2, 0.0);
    Ini.ExchangeFloat(S, QStringLiteral("VRaum"), VRaum, 1, 0.0);
    // The floor area defaults to length × width. An absent key is taken at full precision:
    // the store rounds a float default to three decimals, which would make the next save
    // write a key the file did not hold.
    const QString ARaumSchluessel = QStringLiteral("ARaum");
    const double Grundflaeche = RaumL * RaumB;
    if (Lesen && !hatSchluessel(Ini, S, ARaumSchluessel)) {
        ARaum = Grundflaeche;
    } else {
        Ini.ExchangeFloat(S, ARaumSchluessel, ARaum, 1, Grundflaeche);
    }
    Ini.ExchangeFloat(S, QStringLiteral("BetaMin"), BetaMin, 1, 0.5);
    Ini.ExchangeInteger(S, QStringLiteral("VAbluftstrom"), VAbluftstrom, 0);
    Ini.ExchangeInteger(S, QStringLiteral("TAbluftstrom"), TAbluftstrom, 20);
    Ini.ExchangeInteger(S, QStringLiteral("Innentueren"), Innentueren, 0);
    Ini.ExchangeBool(S, QStringLiteral("unbeheizt"), unbeheizt, false);
}

void tRaum::Laden(TIniFile2 &Ini, const QString &Sektion)
{
    KopfdatenIni(Ini, Sektion, true);
    TuerMitSchwelle = false;

    const Satzgrenzen Grenzen(Ini, Sektion);
    const int n = liesAnzahl(Ini,
                             Sektion,
                             QStringLiteral("WandAnz"),
                             Grenzen.Liste(QStringLiteral("Wand")));
    QList<tWand> NeueWaende;
    NeueWaende.reserve(n);
    Schluessel P;
    for (int i = 0; i < n; ++i) {
        P.Praefix(u"Wand", i);
        // Read at 64 bits so that no kind outside 0..8 slips in as a default.
        const qint64 Art = Ini.ReadInt64(Sektion, P(u"Typ"), 0);
        if (Art < 0 || Art >= WandTypAnzahl) {
            Log(QStringLiteral("traum.laden: ") + Sektion + u' ' + P(u"Typ=") + myIntToStr(Art)
                        + QStringLiteral(" außerhalb 0..8, Fläche übergangen"),
                0);
            continue;
        }
        NeueWaende.append(liesWand(Ini, Sektion, P, int(Art)));
    }
    Waende = std::move(NeueWaende);

    lastListenAustausch(Ini, Sektion, *this, Grenzen);
}

void tRaum::Speichern(TIniFile2 &Ini, const QString &Sektion)
{
    for (const tWand &w : std::as_const(Waende)) {
        pruefeWandTyp(w.Typ);
    }
    KopfdatenIni(Ini, Sektion, false);

    schreibeAnzahl(Ini, Sektion, QStringLiteral("WandAnz"), Waende.size());
    Schluessel P;
    for (qsizetype i = 0; i < Waende.size(); ++i) {
        P.Praefix(u"Wand", i);
        schreibeWand(Ini, Sektion, P, Waende.at(i));
    }
    lastListenAustausch(Ini, Sektion, *this, Satzgrenzen());
}

void tEtage::Laden(TIniFile2 &Ini, const QString &Sektion)
{
    Etage = Ini.ReadString(Sektion, QStringLiteral("Etage"), QStringLiteral("-"));
    Raumhoehe = Ini.ReadFloat(Sektion, QStringLiteral("Raumhoehe"), 0.0);
}

void tEtage::Speichern(TIniFile2 &Ini, const QString &Sektion) const
{
    Ini.WriteString(Sektion, QStringLiteral("Etage"), Etage);
    Ini.WriteFloat(Sektion, QStringLiteral("Raumhoehe"), Raumhoehe, 2, 0.0);
}

void ZeitraumAustausch(TIniFile2 &Ini, const QString &Sektion, bool Lesen, ZeitraumEintrag &Zeitraum)
{
    Ini.setExchangeRead(Lesen);
    Ini.ExchangeInteger(Sektion, QStringLiteral("Typ"), Zeitraum.Typ, 0);
    if (!Lesen || Zeitraum.Typ == 0) {
        Ini.ExchangeInteger(Sektion, QStringLiteral("uhrvon"), Zeitraum.uhrvon, 1);
        Ini.ExchangeInteger(Sektion, QStringLiteral("uhrbis"), Zeitraum.uhrbis, 24);
    }
}

void FensterAustausch(TIniFile2 &Ini, const QString &Sektion, bool Lesen, tFenster &Fenster)
{
    Ini.setExchangeRead(Lesen);
    static const tFenster standard;
    for (const Fensterfeld &f : Fensterfelder()) {
        std::visit(
                [&](auto Glied) {
                    using Wert = std::remove_reference_t<decltype(Fenster.*Glied)>;
                    if constexpr (std::is_same_v<Wert, QString>) {
                        Ini.ExchangeString(Sektion, f.Schluessel, Fenster.*Glied, standard.*Glied);
                    } else if constexpr (std::is_same_v<Wert, double>) {
                        Ini.ExchangeFloat(Sektion,
                                          f.Schluessel,
                                          Fenster.*Glied,
                                          f.Stellen,
                                          standard.*Glied);
                    } else {
                        Ini.ExchangeInteger(Sektion, f.Schluessel, Fenster.*Glied, standard.*Glied);
                    }
                },
                f.Glied);
    }
}

QList<tFenster> FensterLaden(TIniFile2 &Ini)
{
    Ini.setExchangeRead(true);
    // Each window type has a section of its own, so at most as many as the file has sections.
    const int n = liesAnzahl(Ini, kFenster, QStringLiteral("Anzahl"), Ini.SectionCount());
    QList<tFenster> Liste;
    Liste.reserve(n);
    for (int i = 0; i < n; ++i) {
        tFenster f;
        FensterAustausch(Ini, kFenster + u'_' + nummer(i), true, f);
        Liste.append(f);
    }
    return Liste;
}

void KwertSpeichern(TIniFile2 &Ini, qsizetype Index, const tKwert &Eintrag)
{
    Ini.setExchangeRead(false);
    tKwert e = Eintrag;
    kwertAustausch(Ini, Index, e, Satzgrenzen());
}

void FensterSpeichern(TIniFile2 &Ini, const QList<tFenster> &Fenster)
{
    schreibeAnzahl(Ini, kFenster, QStringLiteral("Anzahl"), Fenster.size());
    for (qsizetype i = 0; i < Fenster.size(); ++i) {
        tFenster f = Fenster.at(i);
        FensterAustausch(Ini, kFenster + u'_' + nummer(i), false, f);
    }
}

} // namespace frigano
