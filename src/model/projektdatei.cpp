#include "projektdatei.h"

#include "etage.h"
#include "konstanten.h"
#include "projekt.h"
#include "raum.h"
#include "satzfelder.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <variant>
#include <vector>

namespace frigano {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kAllgemeinD = QStringLiteral("AllgemeinD");
const QString kKwert = QStringLiteral("kWert");
const QString kFenster = QStringLiteral("Fenster");

QString nummer(qsizetype i)
{
    return myIntToStr(i);
}

// The keys of a list's records as a table's rows name them ("Wand3_Breite"), made once per run
// for the list's first records: every room's surfaces, every load and every save name the
// same. Records beyond them have their keys built anew.
class Listenschluessel
{
public:
    static constexpr qsizetype kGemerkt = 256;

    Listenschluessel() { m_saetze.reserve(kGemerkt); }
    // The keys of record Nummer by row, nullptr beyond the kept records. Valid while the list
    // lives: its records do not move.
    std::vector<QString> *Satz(qsizetype Nummer)
    {
        if (Nummer < 0 || Nummer >= kGemerkt) {
            return nullptr;
        }
        if (qsizetype(m_saetze.size()) <= Nummer) {
            m_saetze.resize(size_t(Nummer) + 1);
        }
        return &m_saetze[size_t(Nummer)];
    }

private:
    std::vector<std::vector<QString>> m_saetze;
};

// The keys of a record: a prefix of a list word and record numbers ("Wand3_", "4_2_") and a
// key word. The keys of a table's rows (Zeile) come from the list's kept keys (Listenschluessel)
// where the caller gives them; any other key is built in one buffer that every key reuses, and
// stays valid until the next one.
class Schluessel
{
public:
    Schluessel() { m_text.reserve(32); }

    // The prefix Wort + Nummer + "_", with Schicht >= 0 also Schicht + "_"; Gemerkt: the
    // record's kept keys (Listenschluessel::Satz), or nullptr. Made only when a key is built.
    void Praefix(QStringView Wort,
                 qsizetype Nummer,
                 qsizetype Schicht = -1,
                 std::vector<QString> *Gemerkt = nullptr)
    {
        m_wort = Wort;
        m_nummer = Nummer;
        m_schicht = Schicht;
        m_praefix = -1;
        m_gemerkt = Gemerkt;
    }

    // The prefix and Wort.
    const QString &operator()(QStringView Wort)
    {
        praefixBauen();
        m_text.truncate(m_praefix);
        m_text.append(Wort);
        return m_text;
    }

    // The key of row Index of a record's table, whose key word is Wort: without a prefix the
    // word itself.
    const QString &Zeile(size_t Index, const QString &Wort)
    {
        if (m_praefix == 0) {
            return Wort;
        }
        if (m_gemerkt && Index < m_gemerkt->size() && !(*m_gemerkt)[Index].isNull()) {
            return (*m_gemerkt)[Index];
        }
        return zeileBauen(Index, Wort);
    }

private:
    [[gnu::noinline]] const QString &zeileBauen(size_t Index, const QString &Wort)
    {
        praefixBauen();
        if (m_praefix == 0) {
            return Wort;
        }
        if (!m_gemerkt) {
            return (*this)(QStringView(Wort));
        }
        if (m_gemerkt->size() <= Index) {
            m_gemerkt->resize(Index + 1);
        }
        QString &k = (*m_gemerkt)[Index];
        k.reserve(m_praefix + Wort.size());
        k.append(QStringView(m_text).left(m_praefix));
        k.append(Wort);
        return k;
    }

    void praefixBauen()
    {
        if (m_praefix >= 0) {
            return;
        }
        m_text.truncate(0);
        if (m_nummer >= 0) {
            m_text.append(m_wort);
            zifferAnhaengen(m_nummer);
            if (m_schicht >= 0) {
                zifferAnhaengen(m_schicht);
            }
        }
        m_praefix = m_text.size();
    }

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
    // The prefix's length in m_text; -1 while it is not made. Without a prefix (no Praefix
    // given) 0.
    qsizetype m_praefix = 0;
    QStringView m_wort;
    qsizetype m_nummer = -1;
    qsizetype m_schicht = -1;
    std::vector<QString> *m_gemerkt = nullptr;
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
        // With their "=", which ends the number as the end of the key would.
        Ini.SectionKeyViews(Sektion, [this](QStringView Schluessel) { zaehlen(Schluessel); });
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

    // The count of the list Wort, whatever its case, without a text per key: the few words of
    // a section are kept as spelled beside their counts (until a new word moves the table's
    // entries).
    Zaehlung &liste(QStringView Wort)
    {
        for (qsizetype i = 0; i < m_zuletzt.size(); ++i) {
            if (m_zuletzt[i].first.size() == Wort.size() && m_zuletzt[i].first == Wort) {
                return *m_zuletzt[i].second;
            }
        }
        QString wort = Wort.toString();
        const QString gross = ansiUpper(wort);
        auto it = m_listen.find(gross);
        if (it == m_listen.end()) {
            it = m_listen.insert(gross, {});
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

// The value the store's reader gives for Text (a float's value as written).
double gelesen(const QString &Text)
{
    return myStrToFloat(Text, false, QStringLiteral(","));
}

// Text of Wert that the store's reader gives back as Wert bit for bit: its shortest decimals
// ("0,0001", "12,345"), or, very small or large, its shortest spelling with an exponent
// ("5e-324"). A NaN or an infinity, which no text reads back as, keeps the store's spelling.
QString genauerText(double Wert)
{
    if (!std::isfinite(Wert)) {
        return myFloatToStr(0, false, false, Wert);
    }
    const double betrag = std::abs(Wert);
    const std::chars_format art = betrag == 0.0 || (betrag >= 1e-6 && betrag < 1e15)
                                          ? std::chars_format::fixed
                                          : std::chars_format::general;
    char puffer[64];
    const std::to_chars_result r = std::to_chars(std::begin(puffer), std::end(puffer), Wert, art);
    QString text = QString::fromLatin1(puffer, r.ptr - puffer);
    text.replace(u'.', u',');
    return text;
}

// What a number field makes of a stored value, as far as its binding tells without the field's
// rules: taken (0: as itself, or beyond a bound but shown within it), shown empty (1), not
// finite (2), shown as a 0 or with its exponent below the smallest step (3), beyond the upper
// (4) or the lower bound (5), too long for the field (6), negative where the field takes none
// (7), else undecided (8). Two values of one kind but 8 meet the same answer of the check.
int zahlklasse(const Zahlbindung &B, double Wert)
{
    // As the field shows a value: an empty field first.
    if (ZahlZeigtLeer(B, Wert)) {
        return 1;
    }
    if (ZahlZeigtSich(B, Wert)) {
        return 0;
    }
    if (!std::isfinite(Wert)) {
        return 2;
    }
    if (ZahlUnterStufe(B, Wert)) {
        return 3;
    }
    if (B.Min < B.Max) {
        // Beyond a bound but shown within it, at the field's decimals: taken as shown.
        const double gezeigt = gelesen(myFloatToStr(B.Stellen, false, false, Wert));
        if (gezeigt >= B.Min && gezeigt <= B.Max) {
            return 0;
        }
        return Wert > B.Max ? 4 : Wert < B.Min ? 5 : 8;
    }
    if (std::abs(Wert) >= 1e9) {
        return 6;
    }
    return Wert < 0.0 && !B.Negativ ? 7 : 8;
}

// Whether the check gives Wert and Zurueck (the value a save's text or a left-out key reads
// back as) the same answer, row by row of the member of Felder[i] (its own row and the rows of
// its further bindings, which follow it) that it asks of R: a number of the same kind
// (zahlklasse), a choice both of its list; else they must be the same value.
template<class Satz>
bool gleichesUrteil(std::span<const Satzfeld<Satz>> Felder,
                    size_t i,
                    const Satz &R,
                    double Wert,
                    double Zurueck)
{
    if (BitGleich(Wert, Zurueck)) {
        return true;
    }
    for (size_t j = i; j < Felder.size() && (j == i || !Felder[j].Eigen()); ++j) {
        const Satzfeld<Satz> &f = Felder[j];
        if (!f.Gefragt(R)) {
            continue;
        }
        if (f.Bindung) {
            const int klasse = zahlklasse(*f.Bindung, Wert);
            if (klasse == 8 || klasse != zahlklasse(*f.Bindung, Zurueck)) {
                return false;
            }
        } else if (f.Auswahl
                   && !(AuswahlZulaessig(*f.Auswahl, int(Wert))
                        && AuswahlZulaessig(*f.Auswahl, int(Zurueck)))) {
            return false;
        }
    }
    return true;
}

// Whether every row of the member of Felder[i] that the check asks of R shows Wert as itself
// and takes it (SicherZulaessig): the common case, told without a text.
template<class Satz>
bool sicherZulaessig(std::span<const Satzfeld<Satz>> Felder, size_t i, const Satz &R)
{
    for (size_t j = i; j < Felder.size() && (j == i || !Felder[j].Eigen()); ++j) {
        // Told of the value first: the condition, a call, only for a value in doubt.
        if (!SicherZulaessig(Felder[j], R) && Felder[j].Gefragt(R)) {
            return false;
        }
    }
    return true;
}

// The float of Felder[i] as a save writes it, Wert beyond the reader's default Vorgabe: with
// the row's decimals, as ever, unless its text would read back as a value the check answers
// otherwise (a height of 0,0001 as 0,00, which it takes): then so that it reads back as
// itself. A save thus never turns a refused value into one the check takes, and ordinary values
// keep their text.
template<class Satz>
void zahlSchreiben(TIniFile2 &Ini,
                   const QString &S,
                   const QString &K,
                   std::span<const Satzfeld<Satz>> Felder,
                   size_t i,
                   const Satz &R,
                   double Wert,
                   double Vorgabe)
{
    const Satzfeld<Satz> &f = Felder[i];
    // The default is left out, as ever: the reader gives it back.
    if (Wert == Vorgabe || sicherZulaessig(Felder, i, R)) {
        Ini.WriteFloat(S, K, Wert, f.Stellen, Vorgabe);
        return;
    }
    QString text = myFloatToStr(f.Stellen, false, false, Wert);
    if (!gleichesUrteil(Felder, i, R, Wert, gelesen(text))) {
        text = genauerText(Wert);
    }
    Ini.WriteString(S, K, text);
}

// Whether the key of Felder[i] that the row's writing rule leaves out is written all the same:
// the reader's default Vorgabe would stand for a value the check answers otherwise than Wert
// (a wall's colour -1, no choice, left out would read back as colour 0).
template<class Satz>
bool dochSchreiben(std::span<const Satzfeld<Satz>> Felder,
                   size_t i,
                   const Satz &R,
                   double Wert,
                   double Vorgabe)
{
    return !BitGleich(Wert, Vorgabe) && !sicherZulaessig(Felder, i, R)
           && !gleichesUrteil(Felder, i, R, Wert, Vorgabe);
}

// The rows' keys of R, each Wort prefixed as P holds it, in section S (or the row's own);
// exchange direction read.
template<class Satz>
void felderLesen(TIniFile2 &Ini,
                 const QString &S,
                 Schluessel &P,
                 Satz &R,
                 std::span<const Satzfeld<Satz>> Felder)
{
    // Keys by the row's place in the whole table, whatever part of it Felder is.
    const Satzfeld<Satz> *tabelle = frigano::Felder<Satz>().data();
    for (const Satzfeld<Satz> &f : Felder) {
        if (f.Schluessel.isNull()) {
            continue;
        }
        const QString &abschnitt = f.Abschnitt.isEmpty() ? S : f.Abschnitt;
        const QString &k = P.Zeile(size_t(&f - tabelle), f.Schluessel);
        const bool lesen = !f.Gelesen || f.Gelesen(R);
        f.Besuchen([&](auto G) {
            auto &wert = R.*G;
            using W = std::remove_cvref_t<decltype(wert)>;
            if constexpr (std::is_same_v<W, QString>) {
                wert = lesen ? Ini.ReadString(abschnitt, k, f.Textvorgabe) : f.Textvorgabe;
            } else if constexpr (std::is_same_v<W, bool>) {
                wert = lesen ? Ini.ReadBool(abschnitt, k, f.Vorgabe != 0.0) : f.Vorgabe != 0.0;
            } else if constexpr (std::is_same_v<W, int>) {
                wert = int(f.Vorgabe);
                if (lesen) {
                    Ini.ExchangeInteger(abschnitt, k, wert, int(f.Vorgabe));
                }
            } else if (f.VorgabeVon) {
                // An absent key is taken at full precision: the store rounds a float
                // default to three decimals, which would make the next save write a
                // key the file did not hold.
                const double vorgabe = f.VorgabeVon(R);
                wert = lesen && hatSchluessel(Ini, abschnitt, k)
                               ? Ini.ReadFloat(abschnitt, k, vorgabe)
                               : vorgabe;
            } else {
                wert = lesen ? Ini.ReadFloat(abschnitt, k, f.Vorgabe) : f.Vorgabe;
            }
        });
    }
}

// The rows' keys of R as their writing rules have them: texts, whole numbers and yes / no when
// the rule says so (always, unless Geschrieben), floats besides only when they differ from
// their default; a key left out that would read back as another value the check may refuse is
// written all the same (dochSchreiben).
template<class Satz>
void felderSchreiben(TIniFile2 &Ini,
                     const QString &S,
                     Schluessel &P,
                     const Satz &R,
                     std::span<const Satzfeld<Satz>> Felder)
{
    // Keys by the row's place in the whole table, whatever part of it Felder is.
    const Satzfeld<Satz> *tabelle = frigano::Felder<Satz>().data();
    for (size_t i = 0; i < Felder.size(); ++i) {
        const Satzfeld<Satz> &f = Felder[i];
        if (f.Schluessel.isNull()) {
            continue;
        }
        const QString &abschnitt = f.Abschnitt.isEmpty() ? S : f.Abschnitt;
        const bool geschrieben = !f.Geschrieben || f.Geschrieben(R);
        const auto schluessel = [&P, &f, tabelle]() -> const QString & {
            return P.Zeile(size_t(&f - tabelle), f.Schluessel);
        };
        f.Besuchen([&](auto G) {
            const auto &wert = R.*G;
            using W = std::remove_cvref_t<decltype(wert)>;
            if constexpr (std::is_same_v<W, QString>) {
                if (geschrieben) {
                    Ini.WriteString(abschnitt, schluessel(), wert);
                }
            } else if constexpr (std::is_same_v<W, bool>) {
                if (geschrieben) {
                    Ini.WriteBool(abschnitt, schluessel(), wert);
                }
            } else if constexpr (std::is_same_v<W, int>) {
                if (!geschrieben && !dochSchreiben(Felder, i, R, double(wert), f.Vorgabe)) {
                    return;
                }
                if (f.Kommazahl) {
                    Ini.WriteFloat(abschnitt, schluessel(), wert, f.Stellen, f.Vorgabe);
                } else {
                    Ini.WriteInt64(abschnitt, schluessel(), wert);
                }
            } else {
                const double vorgabe = f.VorgabeVon ? f.VorgabeVon(R) : f.Vorgabe;
                if (geschrieben || dochSchreiben(Felder, i, R, wert, vorgabe)) {
                    zahlSchreiben(Ini, abschnitt, schluessel(), Felder, i, R, wert, vorgabe);
                }
            }
        });
    }
}

// A record of a list, read or written as the store's direction says.
template<class Satz>
void satzAustausch(TIniFile2 &Ini, const QString &S, Schluessel &P, Satz &R)
{
    if (Ini.ExchangeRead()) {
        felderLesen(Ini, S, P, R, Felder<Satz>());
    } else {
        felderSchreiben(Ini, S, P, std::as_const(R), Felder<Satz>());
    }
}

// A list of plain records: the count key, then per record i the keys Wort + i + "_" + key.
template<typename T>
void listeAustausch(TIniFile2 &Ini,
                    const QString &S,
                    const QString &Zaehler,
                    const QString &Wort,
                    QList<T> &Liste,
                    const Satzgrenzen &Grenzen)
{
    Schluessel P;
    // One list word per kind of record: its keys kept by kind.
    thread_local Listenschluessel gemerkt;
    const std::span<const Satzfeld<T>> felder = Felder<T>();
    if (Ini.ExchangeRead()) {
        const int n = liesAnzahl(Ini, S, Zaehler, Grenzen.Liste(Wort));
        QList<T> Neu;
        Neu.reserve(n);
        for (int i = 0; i < n; ++i) {
            T Eintrag;
            P.Praefix(Wort, i, -1, gemerkt.Satz(i));
            felderLesen(Ini, S, P, Eintrag, felder);
            Neu.append(Eintrag);
        }
        Liste = std::move(Neu);
        return;
    }
    schreibeAnzahl(Ini, S, Zaehler, Liste.size());
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        P.Praefix(Wort, i, -1, gemerkt.Satz(i));
        felderSchreiben(Ini, S, P, Liste.at(i), felder);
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
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("BeleuchtungAnz"),
                   QStringLiteral("Bel"),
                   Raum.Beleuchtung,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("StoffAnz"),
                   QStringLiteral("Stoff"),
                   Raum.Stoffe,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("MaschAnz"),
                   QStringLiteral("Masch"),
                   Raum.Maschinen,
                   Grenzen);
    listeAustausch(Ini,
                   Sektion,
                   QStringLiteral("AnlageAnz"),
                   QStringLiteral("Anlage"),
                   Raum.Anlagen,
                   Grenzen);
}

// Catalogue entry i: its keys up to "Typ"; "Anz", "Typ" and the layers (keys i + "_" + j +
// "_" + key) belong to a layered entry (Typ 1) only, and any other entry is read without
// layers. The store's direction decides.
void kwertAustausch(TIniFile2 &Ini, qsizetype i, tKwert &e, const Satzgrenzen &Grenzen)
{
    // The entries' keys, and each entry's layers' keys, kept.
    thread_local Listenschluessel eintraege;
    thread_local std::vector<Listenschluessel> schichten(size_t(Listenschluessel::kGemerkt));
    Listenschluessel *eigeneSchichten = i < Listenschluessel::kGemerkt ? &schichten[size_t(i)]
                                                                       : nullptr;
    const auto schicht = [eigeneSchichten](qsizetype j) {
        return eigeneSchichten ? eigeneSchichten->Satz(j) : nullptr;
    };
    Schluessel P;
    P.Praefix(u"", i, -1, eintraege.Satz(i));
    const std::span<const Satzfeld<tKwert>> felder = Felder<tKwert>();
    const std::span<const Satzfeld<tKwertwandteil>> schichtfelder = Felder<tKwertwandteil>();
    Schluessel S;
    if (Ini.ExchangeRead()) {
        felderLesen(Ini, kKwert, P, e, felder);
        e.Wandteile.clear();
        if (e.Typ != 1) {
            return;
        }
        const int n = liesAnzahl(Ini, kKwert, P(u"Anz"), Grenzen.Schichten(i));
        e.Wandteile.reserve(n);
        for (int j = 0; j < n; ++j) {
            tKwertwandteil t;
            S.Praefix(u"", i, j, schicht(j));
            felderLesen(Ini, kKwert, S, t, schichtfelder);
            e.Wandteile.append(t);
        }
        return;
    }
    // "Typ" is the table's last row: a layered entry writes its layer count in front of it.
    felderSchreiben(Ini, kKwert, P, std::as_const(e), felder.first(felder.size() - 1));
    if (e.Typ != 1) {
        return;
    }
    schreibeAnzahl(Ini, kKwert, P(u"Anz"), e.Wandteile.size());
    felderSchreiben(Ini, kKwert, P, std::as_const(e), felder.last(1));
    for (qsizetype j = 0; j < e.Wandteile.size(); ++j) {
        S.Praefix(u"", i, j, schicht(j));
        felderSchreiben(Ini, kKwert, S, e.Wandteile.at(j), schichtfelder);
    }
}

bool dateiGelesen(const TIniFile2 &Ini)
{
    return Ini.loadStatus() != IniLoadStatus::ReadFailed
           && Ini.loadStatus() != IniLoadStatus::UnpackFailed;
}

// The project's keys of "Allgemein" and "AllgemeinD" (Zone5 false) or the zone-5 keys, which
// follow them in "Allgemein" (Zone5 true): the rows of the head's table that are read always,
// or only in zone 5.
std::span<const Satzfeld<Projektkopf>> kopffelder(bool Zone5)
{
    const std::span<const Satzfeld<Projektkopf>> felder = Felder<Projektkopf>();
    const auto zone5 = std::find_if(felder.begin(), felder.end(), [](const auto &f) {
        return f.Gelesen != nullptr;
    });
    const size_t n = size_t(zone5 - felder.begin());
    return Zone5 ? felder.subspan(n) : felder.first(n);
}

// The surfaces' keys, kept ("Wand3_Breite").
Listenschluessel &wandschluessel()
{
    thread_local Listenschluessel gemerkt;
    return gemerkt;
}

} // namespace

void Projektkopf::AllgemeinIni(TIniFile2 &Ini, bool Lesen)
{
    Ini.setExchangeRead(Lesen);
    Schluessel P;
    if (Lesen) {
        felderLesen(Ini, kAllgemein, P, *this, kopffelder(false));
    } else {
        felderSchreiben(Ini, kAllgemein, P, std::as_const(*this), kopffelder(false));
    }
}

bool Projektkopf::Laden(TIniFile2 &Ini)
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
    Schluessel P;
    felderLesen(Ini, kAllgemein, P, *this, kopffelder(true));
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

void Projektkopf::Speichern(TIniFile2 &Ini) const
{
    Ini.setExchangeRead(false);
    Schluessel P;
    felderSchreiben(Ini, kAllgemein, P, *this, kopffelder(false));
    felderSchreiben(Ini, kAllgemein, P, *this, kopffelder(true));
    schreibeAnzahl(Ini, kAllgemein, QStringLiteral("kWertAnzahl"), KWerte.size());
    for (qsizetype i = 0; i < KWerte.size(); ++i) {
        KwertSpeichern(Ini, i, KWerte.at(i));
    }
}

void tRaum::KopfdatenIni(TIniFile2 &Ini, const QString &Sektion, bool Lesen)
{
    Ini.setExchangeRead(Lesen);
    Schluessel P;
    if (Lesen) {
        felderLesen(Ini, Sektion, P, *this, Felder<tRaum>());
    } else {
        felderSchreiben(Ini, Sektion, P, std::as_const(*this), Felder<tRaum>());
    }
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
    // The kind is read first, at 64 bits, so that no kind outside 0..8 slips in as a default;
    // it is the table's first row, the others follow.
    const std::span<const Satzfeld<tWand>> felder = Felder<tWand>().subspan(1);
    Listenschluessel &gemerkt = wandschluessel();
    for (int i = 0; i < n; ++i) {
        P.Praefix(u"Wand", i, -1, gemerkt.Satz(i));
        const qint64 Art = Ini.ReadInt64(Sektion, P(u"Typ"), 0);
        if (Art < 0 || Art >= WandTypAnzahl) {
            Log(QStringLiteral("traum.laden: ") + Sektion + u' ' + P(u"Typ=") + myIntToStr(Art)
                        + QStringLiteral(" außerhalb 0..8, Fläche übergangen"),
                0);
            continue;
        }
        tWand w;
        w.Typ = int(Art);
        felderLesen(Ini, Sektion, P, w, felder);
        NeueWaende.append(w);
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
    const std::span<const Satzfeld<tWand>> felder = Felder<tWand>();
    Listenschluessel &gemerkt = wandschluessel();
    for (qsizetype i = 0; i < Waende.size(); ++i) {
        P.Praefix(u"Wand", i, -1, gemerkt.Satz(i));
        felderSchreiben(Ini, Sektion, P, Waende.at(i), felder);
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
    Schluessel P;
    satzAustausch(Ini, Sektion, P, Fenster);
}

QList<tFenster> FensterLaden(TIniFile2 &Ini)
{
    Ini.setExchangeRead(true);
    // Each window type has a section of its own, so at most as many as the file has sections.
    const int n = liesAnzahl(Ini, kFenster, QStringLiteral("Anzahl"), Ini.SectionCount());
    QList<tFenster> Liste;
    Liste.reserve(n);
    Schluessel P;
    const std::span<const Satzfeld<tFenster>> felder = Felder<tFenster>();
    for (int i = 0; i < n; ++i) {
        tFenster f;
        felderLesen(Ini, kFenster + u'_' + nummer(i), P, f, felder);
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
    Schluessel P;
    const std::span<const Satzfeld<tFenster>> felder = Felder<tFenster>();
    for (qsizetype i = 0; i < Fenster.size(); ++i) {
        felderSchreiben(Ini, kFenster + u'_' + nummer(i), P, Fenster.at(i), felder);
    }
}

} // namespace frigano
