/*
 * Checks the field tables returned by Felder<Satz> against the records they declare. Each
 * Gliederansicht specialisation unpacks a record by structured binding into a tuple of references,
 * so members can be addressed by position for any record type. unterschiede lists the positions
 * where two records differ, and aendern changes the member a table row points at.
 * jedesGliedIstDeklariert combines the two to check that a row or a named part covers each member
 * once. Further tests check row consistency, NeuerSatz against default construction, the head copy
 * against MitKopf, and whether RaumGleich and SatzGleich see the values; static_asserts fix how
 * project types may be copied.
 */
#include "model/satzfelder.h"

#include "model/konstanten.h"

#include "support/raumbau.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace frigano {

// Every member of each record, in declaration order: a member added to a record stops the
// build here until it is named, and the tests below then require its table to declare it.
template<>
struct Gliederansicht<tRaum>
{
    // Structured binding requires every non-static data member to be public and declared in one
    // class, and the number of names to equal the number of members. Position k of the tuple is
    // the k-th member in declaration order, so tRaum has 53 members.
    static auto von(const tRaum &R)
    {
        const auto &[a01,
                     a02,
                     a03,
                     a04,
                     a05,
                     a06,
                     a07,
                     a08,
                     a09,
                     a10,
                     a11,
                     a12,
                     a13,
                     a14,
                     a15,
                     a16,
                     a17,
                     a18,
                     a19,
                     a20,
                     a21,
                     a22,
                     a23,
                     a24,
                     a25,
                     a26,
                     a27,
                     a28,
                     a29,
                     a30,
                     a31,
                     a32,
                     a33,
                     a34,
                     a35,
                     a36,
                     a37,
                     a38,
                     a39,
                     a40,
                     a41,
                     a42,
                     a43,
                     a44,
                     a45,
                     a46,
                     a47,
                     a48,
                     a49,
                     a50,
                     a51,
                     a52,
                     a53]
                = R;
        // std::tie makes a tuple of const references into R. Nothing is copied, so R must outlive
        // the tuple, as A and B do in unterschiede.
        return std::tie(a01,
                        a02,
                        a03,
                        a04,
                        a05,
                        a06,
                        a07,
                        a08,
                        a09,
                        a10,
                        a11,
                        a12,
                        a13,
                        a14,
                        a15,
                        a16,
                        a17,
                        a18,
                        a19,
                        a20,
                        a21,
                        a22,
                        a23,
                        a24,
                        a25,
                        a26,
                        a27,
                        a28,
                        a29,
                        a30,
                        a31,
                        a32,
                        a33,
                        a34,
                        a35,
                        a36,
                        a37,
                        a38,
                        a39,
                        a40,
                        a41,
                        a42,
                        a43,
                        a44,
                        a45,
                        a46,
                        a47,
                        a48,
                        a49,
                        a50,
                        a51,
                        a52,
                        a53);
    }
};

template<>
struct Gliederansicht<tWand>
{
    static auto von(const tWand &W)
    {
        // The same scheme for the surface record, which has 23 members; gliederzahl<tWand> reads
        // 23 from this tuple.
        const auto &[a01,
                     a02,
                     a03,
                     a04,
                     a05,
                     a06,
                     a07,
                     a08,
                     a09,
                     a10,
                     a11,
                     a12,
                     a13,
                     a14,
                     a15,
                     a16,
                     a17,
                     a18,
                     a19,
                     a20,
                     a21,
                     a22,
                     a23]
                = W;
        return std::tie(a01,
                        a02,
                        a03,
                        a04,
                        a05,
                        a06,
                        a07,
                        a08,
                        a09,
                        a10,
                        a11,
                        a12,
                        a13,
                        a14,
                        a15,
                        a16,
                        a17,
                        a18,
                        a19,
                        a20,
                        a21,
                        a22,
                        a23);
    }
};

template<>
struct Gliederansicht<tPerson>
{
    static auto von(const tPerson &P)
    {
        // The short records follow the same pattern; their counts set the sizes of the counters in
        // jedesGliedIstDeklariert.
        const auto &[a1, a2, a3, a4, a5] = P;
        return std::tie(a1, a2, a3, a4, a5);
    }
};

template<>
struct Gliederansicht<tBeleuchtung>
{
    static auto von(const tBeleuchtung &B)
    {
        const auto &[a1, a2, a3, a4, a5, a6, a7] = B;
        return std::tie(a1, a2, a3, a4, a5, a6, a7);
    }
};

template<>
struct Gliederansicht<tStoff>
{
    static auto von(const tStoff &S)
    {
        const auto &[a1, a2, a3, a4, a5, a6, a7, a8, a9] = S;
        return std::tie(a1, a2, a3, a4, a5, a6, a7, a8, a9);
    }
};

template<>
struct Gliederansicht<tMaschine>
{
    static auto von(const tMaschine &M)
    {
        const auto &[a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11] = M;
        return std::tie(a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11);
    }
};

template<>
struct Gliederansicht<tAnlage>
{
    static auto von(const tAnlage &A)
    {
        const auto &[a1, a2, a3, a4, a5] = A;
        return std::tie(a1, a2, a3, a4, a5);
    }
};

template<>
struct Gliederansicht<tKwert>
{
    static auto von(const tKwert &K)
    {
        // One of tKwert's eight members is its list of wall parts, which the member test changes
        // as a part rather than through a row.
        const auto &[a1, a2, a3, a4, a5, a6, a7, a8] = K;
        return std::tie(a1, a2, a3, a4, a5, a6, a7, a8);
    }
};

template<>
struct Gliederansicht<tKwertwandteil>
{
    static auto von(const tKwertwandteil &T)
    {
        const auto &[a1, a2, a3, a4, a5, a6, a7] = T;
        return std::tie(a1, a2, a3, a4, a5, a6, a7);
    }
};

template<>
struct Gliederansicht<tFenster>
{
    static auto von(const tFenster &F)
    {
        const auto &[a01,
                     a02,
                     a03,
                     a04,
                     a05,
                     a06,
                     a07,
                     a08,
                     a09,
                     a10,
                     a11,
                     a12,
                     a13,
                     a14,
                     a15,
                     a16,
                     a17,
                     a18,
                     a19,
                     a20]
                = F;
        return std::tie(a01,
                        a02,
                        a03,
                        a04,
                        a05,
                        a06,
                        a07,
                        a08,
                        a09,
                        a10,
                        a11,
                        a12,
                        a13,
                        a14,
                        a15,
                        a16,
                        a17,
                        a18,
                        a19,
                        a20);
    }
};

template<>
struct Gliederansicht<Projektkopf>
{
    static auto von(const Projektkopf &P)
    {
        // Projektkopf is unpacked like the records; its catalogue lists KWerte and Fenster are
        // among the 38 members.
        const auto &[a01,
                     a02,
                     a03,
                     a04,
                     a05,
                     a06,
                     a07,
                     a08,
                     a09,
                     a10,
                     a11,
                     a12,
                     a13,
                     a14,
                     a15,
                     a16,
                     a17,
                     a18,
                     a19,
                     a20,
                     a21,
                     a22,
                     a23,
                     a24,
                     a25,
                     a26,
                     a27,
                     a28,
                     a29,
                     a30,
                     a31,
                     a32,
                     a33,
                     a34,
                     a35,
                     a36,
                     a37,
                     a38]
                = P;
        return std::tie(a01,
                        a02,
                        a03,
                        a04,
                        a05,
                        a06,
                        a07,
                        a08,
                        a09,
                        a10,
                        a11,
                        a12,
                        a13,
                        a14,
                        a15,
                        a16,
                        a17,
                        a18,
                        a19,
                        a20,
                        a21,
                        a22,
                        a23,
                        a24,
                        a25,
                        a26,
                        a27,
                        a28,
                        a29,
                        a30,
                        a31,
                        a32,
                        a33,
                        a34,
                        a35,
                        a36,
                        a37,
                        a38);
    }
};

namespace {

// Whether two members hold the same value: numbers bit for bit, lists by their length.
template<class T>
bool gleich(const T &A, const T &B)
{
    // Doubles compare through BitGleich, so −0.0 and 0.0 count as different; the room comparison
    // test expects the same of RaumGleich.
    if constexpr (std::is_same_v<T, double>) {
        return BitGleich(A, B);
    } else if constexpr (requires { A.isEmpty(); } && !std::is_same_v<T, QString>) {
        return A.size() == B.size();
    } else {
        // Everything else compares with ==, for example ints, bools and the floor pointer.
        return A == B;
    }
}

// The positions of the members in which A and B differ.
template<class Satz>
std::vector<size_t> unterschiede(const Satz &A, const Satz &B)
{
    // Tuples of references into A and B, which stay alive for the whole call.
    const auto a = Gliederansicht<Satz>::von(A);
    const auto b = Gliederansicht<Satz>::von(B);
    std::vector<size_t> anders;
    // An immediately called template lambda expands a fold over the comma operator, with one
    // gleich call per position in increasing order, so anders comes out sorted.
    [&]<size_t... I>(std::index_sequence<I...>)
    {
        ((gleich(std::get<I>(a), std::get<I>(b)) ? void() : anders.push_back(I)), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(a)>>());
    return anders;
}

template<class Satz>
constexpr size_t gliederzahl()
{
    // declval appears only inside decltype, so no record is built; the tuple's size is the
    // record's member count.
    return std::tuple_size_v<decltype(Gliederansicht<Satz>::von(std::declval<const Satz &>()))>;
}

// The row's member made another value than it holds.
template<class Satz>
void aendern(const Satzfeld<Satz> &F, Satz &S)
{
    // Glied is a variant of member pointers. visit calls the lambda with the alternative it holds,
    // and S.*G reaches that member of S.
    std::visit(
            [&S](auto G) {
                using W = std::remove_cvref_t<decltype(S.*G)>;
                if constexpr (std::is_same_v<W, QString>) {
                    S.*G += u'x';
                } else if constexpr (std::is_same_v<W, bool>) {
                    S.*G = !(S.*G);
                } else {
                    // A number gains 1.25 and is converted back to its type: an int 20 becomes
                    // int(21.25) = 21, and a double 0 becomes 1.25. Texts gain an 'x' and flags
                    // flip, so the default values these tests start from always change.
                    S.*G = W(S.*G + 1.25);
                }
            },
            F.Glied);
}

// The part every record keeps beside its table: the stored texts of its numbers that are no
// number.
template<class Satz>
void roh(Satz &S)
{
    // Writes the text 'x' at position 0 of the Roh part. The member test requires that no table
    // row also changes Roh, so Roh counts as a part of its own.
    S.Roh.Setzen(0, QStringLiteral("x"));
}

// Each row that declares a member changes exactly that member, no member twice; the parts
// the table does not hold (lists, the floor, the results), each changed by Teile, are the
// others: every member of the record is the table's or a part.
template<class Satz>
void jedesGliedIstDeklariert(const std::vector<std::function<void(Satz &)>> &Teile = {})
{
    // Every change starts from the same default record, so each diff shows only what that one
    // change touched.
    const Satz leer{};
    // One counter per member position. namen keeps the name of the last row that changed a
    // position, for the failure message.
    std::vector<int> zaehler(gliederzahl<Satz>(), 0);
    std::vector<std::string> namen(gliederzahl<Satz>());
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        // Further bindings of a member are skipped, since counting them would hit their member
        // twice; zeilenStimmig checks them instead.
        if (!f.Eigen()) {
            continue;
        }
        // Rows without a key still get a readable name in the trace.
        const std::string name = f.Schluessel.isNull() ? std::string("(ohne Schlüssel)")
                                                       : f.Schluessel.toStdString();
        SCOPED_TRACE(name);
        Satz s = leer;
        aendern(f, s);
        const std::vector<size_t> anders = unterschiede(leer, s);
        // Exactly one member must change. Zero means the row writes nothing the diff sees; two
        // means it writes beyond its own member. ASSERT returns from this function, so the final
        // count check does not run after such a failure.
        ASSERT_EQ(anders.size(), 1u);
        ++zaehler[anders[0]];
        namen[anders[0]] = name;
    }
    // Parts are counted the same way but leave no name, so a failure on a part's position prints
    // an empty name.
    for (size_t t = 0; t < Teile.size(); ++t) {
        SCOPED_TRACE("Teil " + std::to_string(t));
        Satz s = leer;
        Teile[t](s);
        const std::vector<size_t> anders = unterschiede(leer, s);
        ASSERT_EQ(anders.size(), 1u);
        ++zaehler[anders[0]];
    }
    for (size_t i = 0; i < zaehler.size(); ++i) {
        // A count of 0 marks a member that no row and no part reaches; a count of 2 marks a member
        // declared twice.
        EXPECT_EQ(zaehler[i], 1) << "Glied " << i << " " << namen[i];
    }
}

// A row of a further binding follows the row that declares its member; keys are unique in their
// section, ignoring case as the file does; a number's row has its binding or none, a choice's
// its list or none, a reference its catalogue.
template<class Satz>
void zeilenStimmig()
{
    // Each key is stored as section + '.' + the upper-cased key. 'Titel' and 'TITEL' in one
    // section therefore collide as duplicates, while equal keys in different sections may coexist.
    QSet<QString> schluessel;
    const std::span<const Satzfeld<Satz>> felder = Felder<Satz>();
    for (size_t i = 0; i < felder.size(); ++i) {
        const Satzfeld<Satz> &f = felder[i];
        SCOPED_TRACE(i);
        if (!f.Eigen()) {
            // Right behind its member's own row (or another further binding of it).
            EXPECT_TRUE(f.Schluessel.isNull());
            // A further binding in first place would have no row before it; ASSERT stops before
            // felder[i − 1] is read.
            ASSERT_GT(i, 0u);
            EXPECT_TRUE(felder[i - 1].Glied == f.Glied);
        }
        // Only rows with the role Datei carry a key, and every keyless row has another role.
        if (!f.Schluessel.isNull()) {
            EXPECT_EQ(f.Rolle, Feldrolle::Datei);
            const QString k = f.Abschnitt + u'.' + f.Schluessel.toUpper();
            EXPECT_FALSE(schluessel.contains(k)) << k.toStdString();
            schluessel.insert(k);
        } else {
            EXPECT_NE(f.Rolle, Feldrolle::Datei);
        }
        // A binding goes only with a number, a choice list only with a choice, and a catalogue
        // reference both ways with the Verweis kind.
        EXPECT_TRUE(!f.Bindung || f.Art == Feldart::Zahl);
        EXPECT_TRUE(!f.Auswahl || f.Art == Feldart::Wahl);
        EXPECT_EQ(f.Art == Feldart::Verweis, f.Verweist != Katalog::Keiner);
    }
}

// The project's head data and catalogues are a value; the project with its building is never
// copied, only moved whole, and a copy says what it copies.
static_assert(std::is_copy_constructible_v<Projektkopf> && std::is_copy_assignable_v<Projektkopf>);
// Copying a tProjekt does not compile, and moving one must be nothrow.
static_assert(!std::is_copy_constructible_v<tProjekt> && !std::is_copy_assignable_v<tProjekt>);
static_assert(std::is_nothrow_move_constructible_v<
                      tProjekt> && std::is_nothrow_move_assignable_v<tProjekt>);
// Not even an implicit conversion builds a project from a head, so copying a head into a project
// has to be written out.
static_assert(!std::is_convertible_v<const Projektkopf &, tProjekt>);

TEST(Satzfelder, EveryMemberOfEveryRecordIsInItsTable)
{
    {
        SCOPED_TRACE("tRaum");
        tEtage etage;
        // The ten parts of a room outside its table: the floor pointer, the six lists, Ueberlauf,
        // the result grid and Roh. Each part must change exactly one member position.
        jedesGliedIstDeklariert<tRaum>({
                [&etage](tRaum &R) { R.Etage = &etage; },
                [](tRaum &R) { R.Personen.append(tPerson{}); },
                [](tRaum &R) { R.Waende.append(tWand{}); },
                [](tRaum &R) { R.Beleuchtung.append(tBeleuchtung{}); },
                [](tRaum &R) { R.Stoffe.append(tStoff{}); },
                [](tRaum &R) { R.Maschinen.append(tMaschine{}); },
                [](tRaum &R) { R.Anlagen.append(tAnlage{}); },
                [](tRaum &R) { R.Ueberlauf = 1.0; },
                [](tRaum &R) { R.Ergebnisse(ErgGesamt, 12) = 1.0; },
                roh<tRaum>,
        });
    }
    {
        SCOPED_TRACE("tWand");
        jedesGliedIstDeklariert<tWand>({roh<tWand>});
    }
    {
        SCOPED_TRACE("Lasten");
        jedesGliedIstDeklariert<tPerson>({roh<tPerson>});
        jedesGliedIstDeklariert<tBeleuchtung>({roh<tBeleuchtung>});
        jedesGliedIstDeklariert<tStoff>({roh<tStoff>});
        jedesGliedIstDeklariert<tMaschine>({roh<tMaschine>});
        jedesGliedIstDeklariert<tAnlage>({roh<tAnlage>});
    }
    {
        SCOPED_TRACE("Kataloge");
        // A U-value title owns a list of wall parts, which is changed as a part.
        jedesGliedIstDeklariert<tKwert>(
                {[](tKwert &K) { K.Wandteile.append(tKwertwandteil{}); }, roh<tKwert>});
        jedesGliedIstDeklariert<tKwertwandteil>({roh<tKwertwandteil>});
        jedesGliedIstDeklariert<tFenster>({roh<tFenster>});
    }
    {
        SCOPED_TRACE("Projektkopf");
        // The head's two catalogue lists and Roh are its only parts; every other member must have
        // a row.
        jedesGliedIstDeklariert<Projektkopf>({
                [](Projektkopf &P) { P.KWerte.append(tKwert{}); },
                [](Projektkopf &P) { P.Fenster.append(tFenster{}); },
                roh<Projektkopf>,
        });
    }
}

TEST(Satzfelder, RowsAreConsistent)
{
    // One call for each record type that has a table.
    zeilenStimmig<tRaum>();
    zeilenStimmig<tWand>();
    zeilenStimmig<tPerson>();
    zeilenStimmig<tBeleuchtung>();
    zeilenStimmig<tStoff>();
    zeilenStimmig<tMaschine>();
    zeilenStimmig<tAnlage>();
    zeilenStimmig<tKwert>();
    zeilenStimmig<tKwertwandteil>();
    zeilenStimmig<tFenster>();
    zeilenStimmig<Projektkopf>();
}

// A new record as its table declares it is the record's own start; a room's file defaults
// differ from a new room in its title, use and construction class only.
TEST(Satzfelder, NewRecordsTakeTheDefaultsOfTheirTable)
{
    // For these types, NeuerSatz matches default construction member for member, with doubles
    // compared bit for bit.
    EXPECT_TRUE(unterschiede(NeuerSatz<tWand>(), tWand{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tPerson>(), tPerson{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tBeleuchtung>(), tBeleuchtung{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tStoff>(), tStoff{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tMaschine>(), tMaschine{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tAnlage>(), tAnlage{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tKwert>(), tKwert{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tKwertwandteil>(), tKwertwandteil{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<tFenster>(), tFenster{}).empty());
    EXPECT_TRUE(unterschiede(NeuerSatz<Projektkopf>(), Projektkopf{}).empty());

    // A room read from the file starts with an empty title, Typ 3 and Bauart 0, while a new room
    // has '-', 0 and 1. Once those three are copied over, no member differs.
    const tRaum datei = NeuerSatz<tRaum>();
    const tRaum neu;
    EXPECT_EQ(datei.Titel, QString());
    EXPECT_EQ(datei.Typ, 3);
    EXPECT_EQ(datei.Bauart, 0);
    tRaum angeglichen = datei;
    angeglichen.Titel = neu.Titel;
    angeglichen.Typ = neu.Typ;
    angeglichen.Bauart = neu.Bauart;
    EXPECT_TRUE(unterschiede(angeglichen, neu).empty());
}

// The copy, the equality and the head of a room read the table: a room with every member of
// its table set copies its head whole (memo and the results that stay aside), and the
// record-level comparison sees each value of the table and of every list.
TEST(Satzfelder, CopyAndEqualityFollowTheTable)
{
    // Copying the head of a filled room into a default room must make exactly the MitKopf rows
    // equal. A row left out of the copy shows as unequal only while its filled value differs from
    // the default.
    const tRaum voll = test::jedesFeldGesetzt<tRaum>();
    tRaum kopie;
    voll.KopiereTeileNach(kopie, true, false, false, false, false, false, false);
    for (const Satzfeld<tRaum> &f : Felder<tRaum>()) {
        if (!f.Eigen()) {
            continue;
        }
        SCOPED_TRACE(f.Schluessel.toStdString());
        EXPECT_EQ(FeldGleich(f, voll, kopie), f.MitKopf);
    }

    // One wall with every field set and one default person, so the list comparisons have records
    // to look into.
    tRaum a = voll;
    a.Waende = {test::jedesFeldGesetzt<tWand>()};
    a.Personen = {tPerson{}};
    EXPECT_TRUE(RaumGleich(a, a));
    for (const Satzfeld<tRaum> &f : Felder<tRaum>()) {
        if (!f.Eigen()) {
            continue;
        }
        SCOPED_TRACE(f.Schluessel.toStdString());
        tRaum b = a;
        // A changed member must break equality exactly for rows that are record values (Satzwert);
        // other rows do not count in RaumGleich.
        aendern(f, b);
        EXPECT_EQ(RaumGleich(a, b), !f.Satzwert());
    }
    for (const Satzfeld<tWand> &f : Felder<tWand>()) {
        if (!f.Eigen()) {
            continue;
        }
        tRaum b = a;
        // The same check for each own row of the wall inside the room's list.
        aendern(f, b.Waende[0]);
        EXPECT_EQ(RaumGleich(a, b), !f.Satzwert());
    }
    tRaum b = a;
    // A changed person field and an extra plant record are both caught, so RaumGleich looks at
    // both the contents and the lengths of the lists.
    b.Personen[0].Aktiv = 3;
    EXPECT_FALSE(RaumGleich(a, b));
    b = a;
    b.Anlagen.append(tAnlage{});
    EXPECT_FALSE(RaumGleich(a, b));
    // Numbers compare bit for bit.
    b = a;
    // Both are set because a's RaumB came from the filled room. −0.0 and 0.0 are equal as doubles
    // but differ bit for bit.
    b.RaumB = -0.0;
    a.RaumB = 0.0;
    EXPECT_FALSE(RaumGleich(a, b));

    tKwert k = test::jedesFeldGesetzt<tKwert>();
    k.Wandteile = {test::jedesFeldGesetzt<tKwertwandteil>()};
    tKwert l = k;
    EXPECT_TRUE(SatzGleich(k, l));
    // A change inside the wall-part list must reach SatzGleich for tKwert.
    l.Wandteile[0].lambda += 1.0;
    EXPECT_FALSE(SatzGleich(k, l));
}

} // namespace
} // namespace frigano
