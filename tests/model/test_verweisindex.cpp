/*
 * Checks that a project's kept answers about which rooms name a window type or U-value title agree
 * with walks that recount every room from scratch. Three helper walks give what
 * RaumLiestFenstertyp, RaumLiestKwert and TitelGenanntVon should answer, and vergleichen asks both
 * sides for every known title plus ones no surface names. The test drives a seeded generator
 * through 600 random edits of floors, rooms, surfaces and window types, comparing after each one.
 * It then moves the building into a second project, edits it there and clears it.
 */
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/verweisindex.h"

#include <gtest/gtest.h>

#include <random>

namespace frigano {
namespace {

// Window type titles; the test's window types take these in order, type i reading the U-value
// title at index i of kKwerte.
const QStringList kTypen = {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")};
const QStringList kKwerte = {QStringLiteral("AW1"), QStringLiteral("IW1"), QStringLiteral("DA1")};

// What every room's surfaces name, counted from scratch.
bool liestTypDurchsuchen(const tProjekt &P, const QString &Titel)
{
    for (const auto &e : P.Gebaeude.Etagen) {
        for (const auto &r : e->Raeume) {
            // An empty title never counts as read, even where a surface's type is empty.
            if (!Titel.isEmpty()
                && KatalogverweiseVon(r->Lesen().Waende).Fenstertypen.contains(Titel)) {
                return true;
            }
        }
    }
    return false;
}

bool liestKwertDurchsuchen(const tProjekt &P, const QString &Titel)
{
    for (const auto &e : P.Gebaeude.Etagen) {
        for (const auto &r : e->Raeume) {
            const Katalogverweise v = KatalogverweiseVon(r->Lesen().Waende);
            if (!Titel.isEmpty()
                && (v.Kwerte.contains(Titel) || P.FenstertypLiestKwert(v.Fenstertypen, Titel))) {
                return true;
            }
        }
    }
    return false;
}

// Who names a title, walked over every room in order and then the window types: a window its
// window type, a surface but a girder its U-value title, a window type its U-value title.
Katalognutzer genanntDurchsuchen(const tProjekt &P, Wandbezug Katalog, const QString &Titel)
{
    using A = Katalognutzer::Art;
    if (Titel.isEmpty()) {
        return {};
    }
    for (const auto &e : P.Gebaeude.Etagen) {
        for (const auto &r : e->Raeume) {
            for (const tWand &w : r->Lesen().Waende) {
                // Window surfaces (WandAF) count only for type titles; for U-value titles both
                // WandAF and WandIR surfaces are skipped.
                const bool nennt = Katalog == Wandbezug::Fenstertyp
                                           ? w.Typ == WandAF && w.fenstertyp == Titel
                                           : w.Typ != WandAF && w.Typ != WandIR
                                                     && tProjekt::KwertTitel(w.Ks) == Titel;
                if (nennt) {
                    // The first match in floor, room, surface order wins, so the kept index must
                    // name this same room.
                    return {A::Raum, r->Lesen().Titel};
                }
            }
        }
    }
    // Window types are looked at only after every room, so a room naming the title comes first.
    if (Katalog == Wandbezug::Kwert) {
        for (const tFenster &f : P.Fenster) {
            if (tProjekt::KwertTitel(f.kwerts) == Titel) {
                return {A::Fenstertyp, f.titel};
            }
        }
    }
    return {};
}

// A random surface: a window with a type and a U-value copy, a WandIR surface whose title must not
// count, a plain number, or a lower-cased title, so both sides see whatever KwertTitel makes of
// case.
tWand wand(std::mt19937 &Zufall)
{
    tWand w;
    switch (Zufall() % 4) {
    case 0:
        w.Typ = WandAF;
        w.fenstertyp = kTypen.at(int(Zufall() % kTypen.size()));
        // The copy of its type's U-value a calculation left: no reference.
        w.Ks = kKwerte.at(int(Zufall() % kKwerte.size()));
        break;
    case 1:
        w.Typ = WandIR;
        w.Ks = kKwerte.at(int(Zufall() % kKwerte.size()));
        break;
    case 2:
        w.Typ = WandAW;
        w.Ks = QStringLiteral("1,5");
        break;
    default:
        w.Typ = WandAW;
        w.Ks = kKwerte.at(int(Zufall() % kKwerte.size())).toLower();
        break;
    }
    return w;
}

void vergleichen(const tProjekt &P, int Schritt)
{
    SCOPED_TRACE(Schritt);
    // The empty title and "-" are named by no surface, so both sides must agree on titles nobody
    // reads.
    for (const QString &t : kTypen + QStringList{QString(), QStringLiteral("-")}) {
        EXPECT_EQ(P.RaumLiestFenstertyp(t), liestTypDurchsuchen(P, t)) << t.toStdString();
    }
    for (const QString &t : kKwerte + QStringList{QString()}) {
        EXPECT_EQ(P.RaumLiestKwert(t), liestKwertDurchsuchen(P, t)) << t.toStdString();
    }
    for (const auto &[katalog, titel] :
         {std::pair{Wandbezug::Fenstertyp, kTypen}, std::pair{Wandbezug::Kwert, kKwerte}}) {
        for (const QString &t : titel + QStringList{QString()}) {
            const Katalognutzer n = P.TitelGenanntVon(katalog, t);
            const Katalognutzer d = genanntDurchsuchen(P, katalog, t);
            EXPECT_EQ(n.Wer, d.Wer) << t.toStdString();
            EXPECT_EQ(n.Name, d.Name) << t.toStdString();
        }
    }
}

} // namespace

// Every road that adds, changes or removes a room, a floor or the whole building, in a seeded
// random order: the kept counts answer as a walk over every room does.
TEST(Verweisindex, AnswersAsAWalkOverEveryRoomAfterEveryChange)
{
    // Seeded so a failing run repeats the same steps; SCOPED_TRACE in vergleichen reports the
    // step.
    std::mt19937 zufall(4711);
    tProjekt p;
    for (int i = 0; i < 3; ++i) {
        tFenster f;
        f.titel = kTypen.at(i);
        f.kwerts = kKwerte.at(i);
        p.Fenster.append(f);
    }
    const auto irgendeinRaum = [&]() -> Projektraum * {
        std::vector<Projektraum *> alle;
        for (const auto &e : p.Gebaeude.Etagen) {
            for (const auto &r : e->Raeume) {
                alle.push_back(r.get());
            }
        }
        return alle.empty() ? nullptr : alle.at(zufall() % alle.size());
    };
    for (int schritt = 0; schritt < 600; ++schritt) {
        // Step kinds: 0 adds a floor (also forced while there is none), 1–2 add a room with zero
        // to three surfaces, 3–5 remove or add one surface, 6 deletes a room, 7 deletes the first
        // floor one time in eight, 8 changes what a window type reads.
        const unsigned art = zufall() % 9;
        if (art == 0 || p.Gebaeude.Etagen.empty()) {
            p.EtageAnfuegen(QStringLiteral("E"));
        } else if (art <= 2) {
            tEtage &e = *p.Gebaeude.Etagen.at(zufall() % p.Gebaeude.Etagen.size());
            // Surfaces are appended through Aendern after the room has been added, so the index
            // must take in changes made after RaumAnfuegen.
            tRaum &r = p.RaumAnfuegen(e, QStringLiteral("R") + QString::number(schritt)).Aendern();
            for (unsigned n = zufall() % 4; n > 0; --n) {
                r.Waende.append(wand(zufall));
            }
        } else if (art <= 5) {
            if (Projektraum *r = irgendeinRaum()) {
                QList<tWand> &waende = r->Aendern().Waende;
                if (!waende.isEmpty() && zufall() % 2) {
                    waende.removeAt(qsizetype(zufall() % waende.size()));
                } else {
                    waende.append(wand(zufall));
                }
            }
        } else if (art == 6) {
            // irgendeinRaum gives nullptr when no room exists, and this step then passes nullptr
            // on.
            p.RaumLoeschen(irgendeinRaum());
        } else if (art == 7 && zufall() % 8 == 0) {
            p.EtageLoeschen(p.Gebaeude.Etagen.front().get());
        } else if (art == 8) {
            // A window type that names another U-value entry: the same rooms, other answers.
            tFenster &f = p.Fenster[qsizetype(zufall() % p.Fenster.size())];
            const QString t = kKwerte.at(int(zufall() % kKwerte.size()));
            // Either the exact title or its lower-cased form with a trailing blank, so the rooms
            // stay the same while the answers for the titles change.
            f.kwerts = zufall() % 2 ? t : t.toLower() + u' ';
        }
        vergleichen(p, schritt);
    }
    // The building moved to another project: its rooms still tell their index.
    tProjekt q;
    // The window types are copied along, so U-value titles still reach the rooms through their
    // types in q.
    q.Gebaeude = std::move(p.Gebaeude);
    q.Fenster = p.Fenster;
    Projektraum *r = nullptr;
    // The loop keeps overwriting r, ending with the first room of the last floor that has rooms.
    for (const auto &e : q.Gebaeude.Etagen) {
        if (!e->Raeume.empty()) {
            r = e->Raeume.front().get();
        }
    }
    ASSERT_NE(r, nullptr);
    tWand w;
    w.Typ = WandAF;
    w.fenstertyp = QStringLiteral("Neu");
    // "Neu" is not among kTypen, so this one surface is its only user.
    r->Aendern().Waende = {w};
    EXPECT_TRUE(q.RaumLiestFenstertyp(QStringLiteral("Neu")));
    vergleichen(q, -1);
    // The old project must not answer for a room it no longer holds.
    EXPECT_FALSE(p.RaumLiestFenstertyp(QStringLiteral("Neu")));
    // The whole building replaced, as a load does.
    q.Gebaeude.Etagen.clear();
    EXPECT_FALSE(q.RaumLiestFenstertyp(QStringLiteral("Neu")));
    vergleichen(q, -2);
}

} // namespace frigano
