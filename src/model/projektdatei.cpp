#include "projektdatei.h"

#include "etage.h"
#include "konstanten.h"
#include "projekt.h"
#include "raum.h"
#include "satzfelder.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/inizeilen.h"
#include "base/numformat.h"
#include "base/speicherzahl.h"
#include "base/stringlib.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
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

// The record numbers that the keys of one section name, by list. Every record the program
// writes has at least one key of its own, named list word + number + "_" ("Wand3_Typ",
// "Per0_Von"), in the U-value catalogue number + "_" ("4_Titel"), and for a layer entry
// number + "_" + layer number + "_" ("4_2_Titel"). A list's count names exactly the records
// 0..count - 1 that have keys (Genau): a count beyond them, or short of them, comes from a
// file cut short, damaged or edited by hand, which cannot be read whole. Found in time linear
// in the section's keys.
class Satznummern
{
public:
    // Writing reads no counts.
    Satznummern() = default;

    Satznummern(TIniFile2 &Ini, const QString &Sektion)
    {
        // With their "=", which ends the number as the end of the key would.
        Ini.SectionKeyViews(Sektion, [this](QStringView Schluessel) { zaehlen(Schluessel); });
    }

    // Whether the records of the list named Wort + number + "_" (Wort "" for the U-value
    // entries) are exactly 0..Anzahl - 1.
    bool Genau(const QString &Wort, qint64 Anzahl) const
    {
        const auto it = m_listen.constFind(myUpperCase(Wort));
        return it == m_listen.cend() ? Anzahl == 0 : it->genau(Anzahl);
    }
    // The same for the layers of U-value entry Eintrag.
    bool SchichtenGenau(qint64 Eintrag, qint64 Anzahl) const
    {
        const auto it = m_schichten.constFind(Eintrag);
        return it == m_schichten.cend() ? Anzahl == 0 : it->genau(Anzahl);
    }

private:
    // The distinct record numbers of a list, as bits (a list of up to 128 records without a
    // block of its own).
    struct Nummern
    {
        // Numbers from here on stand for no list a file can hold whole.
        static constexpr qint64 kGrenze = qint64(1) << 20;

        qint64 Hoechste = -1;
        qint64 Verschiedene = 0;
        bool Zuviel = false;
        QVarLengthArray<quint64, 2> Bits;

        void zaehlen(qint64 Nummer)
        {
            Hoechste = std::max(Hoechste, Nummer);
            if (Nummer >= kGrenze) {
                Zuviel = true;
                return;
            }
            const qsizetype wort = qsizetype(Nummer / 64);
            while (Bits.size() <= wort) {
                Bits.append(0);
            }
            const quint64 bit = quint64(1) << (Nummer % 64);
            if ((Bits[wort] & bit) == 0) {
                Bits[wort] |= bit;
                ++Verschiedene;
            }
        }
        // Exactly the numbers 0..Anzahl - 1.
        bool genau(qint64 Anzahl) const
        {
            return !Zuviel && Hoechste < Anzahl && Verschiedene == Anzahl;
        }
    };

    // The number at Anfang (digits up to Ende); numbers of more than nine digits count as
    // 10^9, beyond any count.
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

    // The numbers of the list Wort, whatever its case, without a text per key: the few words
    // of a section are kept as spelled beside their numbers (until a new word moves the
    // table's entries).
    Nummern &liste(QStringView Wort)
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

    QHash<QString, Nummern> m_listen;
    QHash<qint64, Nummern> m_schichten;
    QVarLengthArray<std::pair<QString, Nummern *>, 8> m_zuletzt;
};

// A record count in read direction: 0 when absent. False with Fehler when it holds no whole
// number, is negative, or does not name exactly the records the section holds (Genau).
bool anzahlLesen(TIniFile2 &Ini,
                 const QString &Sektion,
                 const QString &Schluessel,
                 const std::function<bool(qint64)> &Genau,
                 int &Anzahl,
                 QString &Fehler)
{
    Anzahl = 0;
    bool da = false;
    const QStringView text = Ini.ReadView(Sektion, Schluessel, da);
    qint64 n = 0;
    if (da && (!StoredIntWhole(text, n) || n < 0)) {
        Fehler = QStringLiteral("Abschnitt [") + Sektion + QStringLiteral("]: ") + Schluessel
                 + QStringLiteral("=") + text.toString() + QStringLiteral(" ist keine Anzahl");
        return false;
    }
    if (!Genau(n)) {
        // Genau may have said why.
        if (!Fehler.isEmpty()) {
            return false;
        }
        Fehler = QStringLiteral("Abschnitt [") + Sektion + QStringLiteral("]: ") + Schluessel
                 + QStringLiteral("=") + myIntToStr(n)
                 + QStringLiteral(" nennt nicht die Einträge, die die Datei hält");
        return false;
    }
    // Genau: at most as many as the section has keys.
    Anzahl = int(n);
    return true;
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
// rules: taken (0), shown empty (1), not finite (2), shown as a 0 or with its exponent below the
// smallest step (3), beyond the upper (4) or the lower bound (5), too long for the field (6),
// negative where the field takes none (7), else undecided (8). Two values of one kind but 8 meet
// the same answer of the check.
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

// Whether Wert written with Stellen decimals reads back as itself, bit for bit but the sign of
// a zero: the common case, told without a text.
bool liestSichZurueck(double Wert, int Stellen)
{
    static constexpr double kSkala[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (std::isfinite(Wert) && Stellen >= 0 && Stellen <= 9) {
        // Well inside the doubles' whole numbers: the text's digits are the nearest whole
        // number, and the reader divides them by the same power of ten.
        const double skaliert = std::abs(Wert) * kSkala[Stellen];
        if (skaliert < 1e15) {
            return std::nearbyint(skaliert) / kSkala[Stellen] == std::abs(Wert);
        }
    }
    return BitGleich(gelesen(myFloatToStr(Stellen, false, false, Wert)), Wert);
}

// Whether R's numbers are copies that every calculation makes anew and nothing reads as
// stored: a window's of its window type's size and joints (FensterdatenUebernehmen). They are
// written with their rows' decimals, as ever, so that a take of the room that copied them anew
// leaves its file as it was.
template<class Satz>
bool zahlenKopiert(const Satz &)
{
    return false;
}
template<>
bool zahlenKopiert<tWand>(const tWand &W)
{
    return W.Typ == WandAF;
}

// A float as a save writes it, Wert beyond the reader's default Vorgabe: with Stellen decimals
// where they hold it, as ever, else, Genau, with the decimals it has (a value read as 22,15
// where one decimal is written, one beyond a bound, 0,0001 where two are), so that it reads
// back as itself: a save writes back what it read, and what the calculation uses.
void zahlSchreiben(TIniFile2 &Ini,
                   const QString &S,
                   const QString &K,
                   int Stellen,
                   double Wert,
                   double Vorgabe,
                   bool Genau = true)
{
    // The default is left out, as ever: the reader gives it back.
    if (Wert == Vorgabe || !Genau || liestSichZurueck(Wert, Stellen)) {
        Ini.WriteFloat(S, K, Wert, Stellen, Vorgabe);
        return;
    }
    Ini.WriteString(S, K, genauerText(Wert));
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
// exchange direction read. A number whose stored text is no number (StoredFloatWhole,
// StoredIntWhole; a whole number beyond 32 bits too) holds the value that stands for one
// (KeineZahl, kKeineGanzeZahl) and R.Roh keeps its text.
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
        const int zeile = int(&f - tabelle);
        const QString &k = P.Zeile(size_t(zeile), f.Schluessel);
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
                bool da = false;
                const QStringView text = lesen ? Ini.ReadView(abschnitt, k, da) : QStringView();
                if (!da) {
                    return;
                }
                if (qint64 zahl = 0; StoredIntWhole(text, zahl)
                                     && zahl >= std::numeric_limits<int>::min()
                                     && zahl <= std::numeric_limits<int>::max()) {
                    wert = int(zahl);
                } else {
                    wert = kKeineGanzeZahl;
                    R.Roh.Setzen(zeile, text.toString());
                }
            } else {
                // An absent key of a default read of the record is taken at full precision:
                // the store rounds a float default to three decimals, which would make the
                // next save write a key the file did not hold.
                bool da = false;
                const QStringView text = lesen ? Ini.ReadView(abschnitt, k, da) : QStringView();
                if (!da) {
                    wert = f.VorgabeVon ? f.VorgabeVon(R)
                           : lesen      ? TIniFile2::AbsentFloat(f.Vorgabe)
                                        : f.Vorgabe;
                } else if (double zahl = 0.0; StoredFloatWhole(text, zahl)) {
                    wert = zahl;
                } else {
                    wert = KeineZahl();
                    R.Roh.Setzen(zeile, text.toString());
                }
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
            if constexpr (!std::is_same_v<W, QString> && !std::is_same_v<W, bool>) {
                // A stored text that is no number goes back as it was read, whatever the
                // row's rule: a value left out would read back as another.
                if (const QString *roh = RohText(f, size_t(&f - tabelle), R)) {
                    Ini.WriteString(abschnitt, schluessel(), *roh);
                    return;
                }
            }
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
                // A default read of a member that holds no number (a floor area of a width
                // that is none) is no number either: left out as any default, so that it reads
                // back as itself.
                if (std::isnan(wert) && BitGleich(wert, vorgabe)) {
                    return;
                }
                if (geschrieben || dochSchreiben(Felder, i, R, wert, vorgabe)) {
                    zahlSchreiben(Ini,
                                  abschnitt,
                                  schluessel(),
                                  f.Stellen,
                                  wert,
                                  vorgabe,
                                  !zahlenKopiert(R));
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
// Reading: false with Fehler when the count does not name exactly the records the section
// holds (anzahlLesen); Liste is then as it was.
template<typename T>
bool listeAustausch(TIniFile2 &Ini,
                    const QString &S,
                    const QString &Zaehler,
                    const QString &Wort,
                    QList<T> &Liste,
                    const Satznummern &Nummern,
                    QString &Fehler)
{
    Schluessel P;
    // One list word per kind of record: its keys kept by kind.
    thread_local Listenschluessel gemerkt;
    const std::span<const Satzfeld<T>> felder = Felder<T>();
    if (Ini.ExchangeRead()) {
        int n = 0;
        if (!anzahlLesen(
                    Ini,
                    S,
                    Zaehler,
                    [&Nummern, &Wort](qint64 Anzahl) { return Nummern.Genau(Wort, Anzahl); },
                    n,
                    Fehler)) {
            return false;
        }
        QList<T> Neu;
        Neu.reserve(n);
        for (int i = 0; i < n; ++i) {
            T Eintrag;
            P.Praefix(Wort, i, -1, gemerkt.Satz(i));
            felderLesen(Ini, S, P, Eintrag, felder);
            Neu.append(Eintrag);
        }
        Liste = std::move(Neu);
        return true;
    }
    schreibeAnzahl(Ini, S, Zaehler, Liste.size());
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        P.Praefix(Wort, i, -1, gemerkt.Satz(i));
        felderSchreiben(Ini, S, P, Liste.at(i), felder);
    }
    return true;
}

// The room's five load lists, in the file's order; the store's direction decides. Reading:
// false with Fehler at the first list that cannot be read whole.
bool lastListenAustausch(TIniFile2 &Ini,
                         const QString &Sektion,
                         tRaum &Raum,
                         const Satznummern &Nummern,
                         QString &Fehler)
{
    return listeAustausch(Ini,
                          Sektion,
                          QStringLiteral("PersonenAnz"),
                          QStringLiteral("Per"),
                          Raum.Personen,
                          Nummern,
                          Fehler)
           && listeAustausch(Ini,
                             Sektion,
                             QStringLiteral("BeleuchtungAnz"),
                             QStringLiteral("Bel"),
                             Raum.Beleuchtung,
                             Nummern,
                             Fehler)
           && listeAustausch(Ini,
                             Sektion,
                             QStringLiteral("StoffAnz"),
                             QStringLiteral("Stoff"),
                             Raum.Stoffe,
                             Nummern,
                             Fehler)
           && listeAustausch(Ini,
                             Sektion,
                             QStringLiteral("MaschAnz"),
                             QStringLiteral("Masch"),
                             Raum.Maschinen,
                             Nummern,
                             Fehler)
           && listeAustausch(Ini,
                             Sektion,
                             QStringLiteral("AnlageAnz"),
                             QStringLiteral("Anlage"),
                             Raum.Anlagen,
                             Nummern,
                             Fehler);
}

// Catalogue entry i: its keys up to "Typ"; "Anz", "Typ" and the layers (keys i + "_" + j +
// "_" + key) belong to a layered entry (Typ 1) only, and any other entry is read without
// layers. The store's direction decides. Reading: false with Fehler when the layers' count
// does not name exactly the layers the file holds for the entry (for an entry read without
// layers: none).
bool kwertAustausch(
        TIniFile2 &Ini, qsizetype i, tKwert &e, const Satznummern &Nummern, QString &Fehler)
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
            if (!Nummern.SchichtenGenau(i, 0)) {
                Fehler = QStringLiteral("Abschnitt [") + kKwert + QStringLiteral("]: Eintrag ")
                         + myIntToStr(i)
                         + QStringLiteral(" hält Schichten, ist aber nicht aus Schichten");
                return false;
            }
            return true;
        }
        int n = 0;
        if (!anzahlLesen(
                    Ini,
                    kKwert,
                    P(u"Anz"),
                    [&Nummern, i](qint64 Anzahl) { return Nummern.SchichtenGenau(i, Anzahl); },
                    n,
                    Fehler)) {
            return false;
        }
        e.Wandteile.reserve(n);
        for (int j = 0; j < n; ++j) {
            tKwertwandteil t;
            S.Praefix(u"", i, j, schicht(j));
            felderLesen(Ini, kKwert, S, t, schichtfelder);
            e.Wandteile.append(t);
        }
        return true;
    }
    // "Typ" is the table's last row: a layered entry writes its layer count in front of it.
    felderSchreiben(Ini, kKwert, P, std::as_const(e), felder.first(felder.size() - 1));
    if (e.Typ != 1) {
        return true;
    }
    schreibeAnzahl(Ini, kKwert, P(u"Anz"), e.Wandteile.size());
    felderSchreiben(Ini, kKwert, P, std::as_const(e), felder.last(1));
    for (qsizetype j = 0; j < e.Wandteile.size(); ++j) {
        S.Praefix(u"", i, j, schicht(j));
        felderSchreiben(Ini, kKwert, S, e.Wandteile.at(j), schichtfelder);
    }
    return true;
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
        Roh.Leeren();
        felderLesen(Ini, kAllgemein, P, *this, kopffelder(false));
    } else {
        felderSchreiben(Ini, kAllgemein, P, std::as_const(*this), kopffelder(false));
    }
}

bool Projektkopf::Laden(TIniFile2 &Ini, QString *Fehler)
{
    if (!dateiGelesen(Ini)) {
        Log(QStringLiteral("tprojekt.laden: Datei nicht lesbar, nicht geladen: ") + Ini.FileName(),
            0);
        if (Fehler) {
            *Fehler = QStringLiteral("Datei nicht lesbar");
        }
        return false;
    }
    // Read apart and taken whole: a catalogue that cannot be read whole leaves the head as it
    // was.
    Projektkopf neu;
    neu.AllgemeinIni(Ini, true);
    if (!IstKeineZahl(neu.Monat) && (neu.Monat < 1 || neu.Monat > 12)) {
        neu.Monat = 7;
    }
    // The zone-5 keys count only in zone 5; elsewhere they are what an absent key gives, so
    // that a load does not depend on the project loaded before.
    Schluessel P;
    felderLesen(Ini, kAllgemein, P, neu, kopffelder(true));
    const Satznummern Nummern(Ini, kKwert);
    QString grund;
    int n = 0;
    if (!anzahlLesen(
                Ini,
                kAllgemein,
                QStringLiteral("kWertAnzahl"),
                [&Nummern](qint64 Anzahl) { return Nummern.Genau(QString(), Anzahl); },
                n,
                grund)) {
        if (Fehler) {
            *Fehler = grund;
        }
        return false;
    }
    QList<tKwert> Neu;
    Neu.reserve(n);
    for (int i = 0; i < n; ++i) {
        tKwert e;
        if (!kwertAustausch(Ini, i, e, Nummern, grund)) {
            if (Fehler) {
                *Fehler = grund;
            }
            return false;
        }
        Neu.append(e);
    }
    TitelAngleichen(Neu);
    neu.KWerte = std::move(Neu);
    // The window types are read apart (FensterLaden) and stay.
    neu.Fenster = std::move(Fenster);
    static_cast<Projektkopf &>(*this) = std::move(neu);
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
        Roh.Leeren();
        felderLesen(Ini, Sektion, P, *this, Felder<tRaum>());
    } else {
        felderSchreiben(Ini, Sektion, P, std::as_const(*this), Felder<tRaum>());
    }
}

bool tRaum::Laden(TIniFile2 &Ini, const QString &Sektion, QString *Fehler)
{
    QString grund;
    const auto abgelehnt = [&] {
        if (Fehler) {
            *Fehler = grund;
        }
        return false;
    };
    KopfdatenIni(Ini, Sektion, true);

    const Satznummern Nummern(Ini, Sektion);
    int n = 0;
    if (!anzahlLesen(
                Ini,
                Sektion,
                QStringLiteral("WandAnz"),
                [&Nummern](qint64 Zahl) { return Nummern.Genau(QStringLiteral("Wand"), Zahl); },
                n,
                grund)) {
        return abgelehnt();
    }
    QList<tWand> NeueWaende;
    NeueWaende.reserve(n);
    Schluessel P;
    // The kind is read first, at 64 bits: it selects the surface's keys and indexes every
    // table of kinds, so a kind outside 0..8 (or no number) is no surface this room can hold.
    // It is the table's first row, the others follow.
    const std::span<const Satzfeld<tWand>> felder = Felder<tWand>().subspan(1);
    Listenschluessel &gemerkt = wandschluessel();
    for (int i = 0; i < n; ++i) {
        P.Praefix(u"Wand", i, -1, gemerkt.Satz(i));
        bool da = false;
        const QStringView text = Ini.ReadView(Sektion, P(u"Typ"), da);
        qint64 Art = 0;
        if (da && (!StoredIntWhole(text, Art) || Art < 0 || Art >= WandTypAnzahl)) {
            grund = QStringLiteral("Abschnitt [") + Sektion + QStringLiteral("]: ") + P(u"Typ=")
                    + text.toString() + QStringLiteral(" ist keine Flächenart (0..8)");
            return abgelehnt();
        }
        tWand w;
        w.Typ = int(Art);
        felderLesen(Ini, Sektion, P, w, felder);
        NeueWaende.append(w);
    }
    if (!lastListenAustausch(Ini, Sektion, *this, Nummern, grund)) {
        return abgelehnt();
    }
    Waende = std::move(NeueWaende);
    return true;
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
    QString fehler;
    lastListenAustausch(Ini, Sektion, *this, Satznummern(), fehler);
}

void tEtage::Laden(TIniFile2 &Ini, const QString &Sektion)
{
    Etage = Ini.ReadString(Sektion, QStringLiteral("Etage"), QStringLiteral("-"));
    Raumhoehe = Ini.ReadFloat(Sektion, QStringLiteral("Raumhoehe"), 0.0);
}

void tEtage::Speichern(TIniFile2 &Ini, const QString &Sektion) const
{
    Ini.WriteString(Sektion, QStringLiteral("Etage"), Etage);
    zahlSchreiben(Ini, Sektion, QStringLiteral("Raumhoehe"), 2, Raumhoehe, 0.0);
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
    if (Lesen) {
        Fenster.Roh.Leeren();
    }
    Schluessel P;
    satzAustausch(Ini, Sektion, P, Fenster);
}

bool FensterLaden(TIniFile2 &Ini, QList<tFenster> &Fenster, QString *Fehler)
{
    Ini.setExchangeRead(true);
    QString grund;
    int n = 0;
    // Each window type has a section of its own.
    const QString praefix = kFenster + u'_';
    if (!anzahlLesen(
                Ini,
                kFenster,
                QStringLiteral("Anzahl"),
                [&Ini, &praefix, &grund](qint64 Anzahl) {
                    return AbschnitteGanz(Ini, praefix, Anzahl, &grund);
                },
                n,
                grund)) {
        if (Fehler) {
            *Fehler = grund;
        }
        return false;
    }
    QList<tFenster> Liste;
    Liste.reserve(n);
    Schluessel P;
    const std::span<const Satzfeld<tFenster>> felder = Felder<tFenster>();
    for (int i = 0; i < n; ++i) {
        tFenster f;
        felderLesen(Ini, praefix + nummer(i), P, f, felder);
        Liste.append(f);
    }
    TitelAngleichen(Liste);
    Fenster = std::move(Liste);
    return true;
}

void KwertSpeichern(TIniFile2 &Ini, qsizetype Index, const tKwert &Eintrag)
{
    Ini.setExchangeRead(false);
    tKwert e = Eintrag;
    QString fehler;
    kwertAustausch(Ini, Index, e, Satznummern(), fehler);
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
