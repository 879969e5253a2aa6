#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "support/fakes.h"
#include "support/recordingcanvas.h"

#include <QBuffer>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// One page as both routes record it: the index of the line its body begins with (-1: inside
// a paragraph), whether it begins inside that line, and whether the page before ran onto it.
struct Seite
{
    int Erste = -1;
    bool Geteilt = false;
    bool Ueberlauf = false;
};

// A report of Fuellzeilen paragraphs, then a heading with the line that leads into its table
// of entries three rows each, a line heading an indented block, and a table of three floors
// with their rooms.
QStringList bericht(int Fuellzeilen)
{
    QStringList z;
    for (int i = 1; i <= Fuellzeilen; ++i) {
        z.append(QStringLiteral("Füllzeile %1").arg(i));
    }
    z.append(QStringLiteral("°ÜTransmission"));
    z.append(QStringLiteral("Vorspann der Tabelle"));
    z.append(QStringLiteral("°T1,10,90"));
    z.append(QStringLiteral("Zeile|Text"));
    for (int e = 1; e <= 6; ++e) {
        z.append(QStringLiteral("%1|Eintrag %1").arg(e));
        z.append(QStringLiteral("|%1 a").arg(e));
        z.append(QStringLiteral("|%1 b").arg(e));
    }
    z.append(QString());
    z.append(QStringLiteral("Lüftung"));
    z.append(QStringLiteral("°L1"));
    for (int i = 1; i <= 3; ++i) {
        z.append(QStringLiteral("L%1").arg(i));
    }
    z.append(QStringLiteral("°L0"));
    z.append(QStringLiteral("°TK1|1,50,-50"));
    z.append(QStringLiteral("Raum|Last"));
    for (const char *etage : {"EG", "1. OG", "2. OG"}) {
        z.append(QStringLiteral("Etage: ") + QLatin1String(etage));
        for (int r = 1; r <= 4; ++r) {
            z.append(QStringLiteral("%1 Raum %2|%2").arg(QLatin1String(etage)).arg(r));
        }
    }
    z.append(QString());
    z.append(QStringLiteral("Ende"));
    return z;
}

using Aufnahme = test::Recording<TCanvasOri>;

// Aufnahme, when given, records what the route draws, with its pages.
QList<Seite> vorschauSeiten(const QStringList &Zeilen,
                            QStringList &Gedruckt,
                            Aufnahme *Aufnahme_ = nullptr)
{
    DruckDokument dokument;
    for (const QString &z : Zeilen) {
        dokument.Zeile(z);
    }
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    if (Aufnahme_) {
        Aufnahme_->page = [&] { return seiten.Anzahl(); };
        renderer.aufbauen(dokument, seiten, *Aufnahme_);
    } else {
        renderer.aufbauen(dokument, seiten);
    }
    Gedruckt = renderer.Zeilen();
    QList<Seite> s;
    for (const tseite &t : renderer.Seiten()) {
        s.append({t.ErsteZeile, false, t.Ueberlauf});
    }
    return s;
}

QList<Seite> layoutSeiten(const QStringList &Zeilen, Aufnahme *Aufnahme_ = nullptr)
{
    SeitenSpeicher seiten;
    TDruckRender renderer;
    renderer.setVorschau(&seiten);
    QByteArray daten = StandardLayoutDaten();
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(renderer.LayoutLadenStream(&puffer));
    renderer.Convert(Zeilen);
    if (Aufnahme_) {
        Aufnahme_->page = [&] { return seiten.Anzahl(); };
        renderer.ausgabe(*Aufnahme_);
    } else {
        renderer.ausgabe();
    }
    QList<Seite> s;
    for (const LayoutSeite &t : renderer.Seiten()) {
        s.append({t.ErsteZeile, t.ZeileGeteilt, t.Ueberlauf});
    }
    return s;
}

// Where a full page ends: never inside an entry (its rows after the first have no first
// cell), and never after a heading, the line that leads from it into its table, or with a
// heading's first unit only.
QStringList umbruchFehler(const QStringList &Zeilen, const QList<Seite> &Seiten)
{
    static const QSet<QString> nichtAmEnde = {QStringLiteral("°ÜTransmission"),
                                              QStringLiteral("Vorspann der Tabelle"),
                                              QStringLiteral("|1 b"),
                                              QStringLiteral("Lüftung"),
                                              QStringLiteral("L1"),
                                              QStringLiteral("Etage: EG"),
                                              QStringLiteral("EG Raum 1|1"),
                                              QStringLiteral("Etage: 1. OG"),
                                              QStringLiteral("1. OG Raum 1|1"),
                                              QStringLiteral("Etage: 2. OG"),
                                              QStringLiteral("2. OG Raum 1|1")};
    static const QSet<QString> koepfe = {QStringLiteral("Zeile|Text"), QStringLiteral("Raum|Last")};
    QStringList fehler;
    for (qsizetype p = 1; p < Seiten.size(); ++p) {
        const Seite &s = Seiten.at(p);
        if (!s.Ueberlauf || s.Erste < 0 || s.Erste >= Zeilen.size()) {
            continue;
        }
        const QString &erste = Zeilen.at(s.Erste);
        if (erste.startsWith(u'|') || (s.Geteilt && erste.contains(u'|'))) {
            fehler.append(QStringLiteral("page %1 begins inside an entry: %2").arg(p).arg(erste));
        }
        if (s.Geteilt) {
            continue;
        }
        qsizetype letzte = s.Erste - 1;
        while (letzte >= 0
               && (Zeilen.at(letzte).isEmpty() || koepfe.contains(Zeilen.at(letzte))
                   || (Zeilen.at(letzte).startsWith(u'°') && !Zeilen.at(letzte).startsWith(u"°Ü")))) {
            --letzte;
        }
        if (letzte >= 0 && nichtAmEnde.contains(Zeilen.at(letzte))) {
            fehler.append(QStringLiteral("page %1 ends with %2").arg(p - 1).arg(Zeilen.at(letzte)));
        }
    }
    return fehler;
}

class ZusammenhaltTest : public test::FoundationTest
{ };

} // namespace

// The report's lines moved down a filler line at a time, so that the page's end falls on
// every row of every entry, on the headings and on the floors' rows: through both routes no
// entry is split and no heading is left at a page's foot, nor with one line only.
TEST_F(ZusammenhaltTest, EntriesAndHeadingsStayTogetherInBothRoutes)
{
    QSet<QString> seitenAnfaenge;
    for (int fuellzeilen = 8; fuellzeilen <= 68; ++fuellzeilen) {
        SCOPED_TRACE(fuellzeilen);
        const QStringList zeilen = bericht(fuellzeilen);
        QStringList gedruckt;
        const QList<Seite> vorschau = vorschauSeiten(zeilen, gedruckt);
        EXPECT_EQ(umbruchFehler(gedruckt, vorschau), QStringList()) << "preview";
        const QList<Seite> layout = layoutSeiten(zeilen);
        EXPECT_EQ(umbruchFehler(zeilen, layout), QStringList()) << "layout";
        for (const QList<Seite> *seiten : {&vorschau, &layout}) {
            for (const Seite &s : *seiten) {
                if (s.Erste > 0 && s.Ueberlauf) {
                    seitenAnfaenge.insert(zeilen.value(s.Erste));
                }
            }
        }
    }
    // The sweep moved the page's end over the table of entries and the floors.
    EXPECT_TRUE(seitenAnfaenge.contains(QStringLiteral("4|Eintrag 4")));
    EXPECT_TRUE(seitenAnfaenge.contains(QStringLiteral("Etage: 1. OG"))
                || seitenAnfaenge.contains(QStringLiteral("Etage: 2. OG")));
}

namespace {

// A generated case: Fuellzeilen paragraphs fill the page; then the heading "Lüftung" over an
// indented block of Blockzeilen lines and a closing line after it ("Blockergebnis"); under
// the heading "Tabelle" a table of six entries of Eintragzeilen rows each that ends with a sum (one printed line, or two
// when Lang) or, with Summe off, with an empty rest (a last row without a figure); a closing
// group of two lines after it; "Ende", and Nachzeilen paragraphs more (without them the
// second page holds only the case's end, so that the rule for short section ends takes
// part).
struct Fall
{
    int Blockzeilen = 3;
    int Eintragzeilen = 3;
    bool Summe = true;
    bool Lang = false;
    int Nachzeilen = 0;
};

QStringList fallBericht(const Fall &F, int Fuellzeilen)
{
    QStringList z;
    for (int i = 1; i <= Fuellzeilen; ++i) {
        z.append(QStringLiteral("Füllzeile %1").arg(i));
    }
    z.append(QStringLiteral("Lüftung"));
    z.append(QStringLiteral("°L1"));
    for (int i = 1; i <= F.Blockzeilen; ++i) {
        z.append(QStringLiteral("Block %1").arg(i));
    }
    z.append(QStringLiteral("°L0"));
    z.append(QString());
    z.append(QStringLiteral("Blockergebnis"));
    z.append(QString());
    z.append(QStringLiteral("°ÜTabelle"));
    z.append(QStringLiteral("°T1,10,70,-20"));
    z.append(QStringLiteral("Zeile|Text|Wert"));
    for (int e = 1; e <= 6; ++e) {
        z.append(QStringLiteral("E%1|Eintrag %1|").arg(e) + QString::number(10 * e));
        for (int r = 2; r <= F.Eintragzeilen; ++r) {
            z.append(QStringLiteral("|E%1r%2|").arg(e).arg(r));
        }
    }
    if (F.Summe) {
        z.append(QStringLiteral("°Z||O"));
        z.append(QStringLiteral("°ZOC2r|Or"));
        QString summe = QStringLiteral("Summe");
        for (int i = 0; F.Lang && i < 30; ++i) {
            summe += QStringLiteral(" Posten");
        }
        z.append(summe + QStringLiteral("|210"));
    } else {
        z.append(QStringLiteral("IR|Träger|"));
    }
    z.append(QString());
    z.append(QStringLiteral("Ergebnis 1"));
    z.append(QStringLiteral("Ergebnis 2"));
    z.append(QString());
    z.append(QStringLiteral("Ende"));
    for (int i = 1; i <= F.Nachzeilen; ++i) {
        z.append(QStringLiteral("Nachzeile %1").arg(i));
    }
    return z;
}

// The pages a route drew the texts on, by their first word and number ("Eintrag 3",
// "E3r2", "Block 4", "Summe", "Zeile" of the table's head).
QMap<QString, QList<int>> seitenDerTexte(const Aufnahme &A)
{
    QMap<QString, QList<int>> seiten;
    for (const test::RecordedText &t : A.texts) {
        const QStringList woerter = t.text.split(u' ', Qt::SkipEmptyParts);
        if (woerter.isEmpty()) {
            continue;
        }
        const bool mitZahl = woerter.size() > 1 && woerter.at(1).at(0).isDigit();
        const QString name = mitZahl ? woerter.at(0) + u' ' + woerter.at(1) : woerter.at(0);
        if (name == u"Posten") {
            continue;
        }
        seiten[name].append(t.page);
    }
    return seiten;
}

// The pages of the texts of Zeilen through one route (the layout print form's or the
// preview's).
QMap<QString, QList<int>> seitenDerTexteIm(const QStringList &Zeilen, bool UeberLayout)
{
    Aufnahme aufnahme;
    QStringList gedruckt;
    if (UeberLayout) {
        layoutSeiten(Zeilen, &aufnahme);
    } else {
        vorschauSeiten(Zeilen, gedruckt, &aufnahme);
    }
    return seitenDerTexte(aufnahme);
}

// What a reader of a case's pages finds wrong: a row or line printed twice or not at all; an
// entry over two pages; a closing line (the sum, the empty rest, a result) on another page
// than the last entry or block it closes; a block of up to ten lines cut, or a heading
// without its first two lines or entries; the table's head on a page without an entry of its own.
QStringList fallFehler(const Fall &F, const QMap<QString, QList<int>> &Seiten)
{
    QStringList fehler;
    auto seite = [&](const QString &Name) {
        const QList<int> s = Seiten.value(Name);
        if (s.size() != 1) {
            fehler.append(QStringLiteral("\"%1\" printed %2 times").arg(Name).arg(s.size()));
            return -1;
        }
        return s.first();
    };
    auto gleich = [&](const QString &A, const QString &B, const char *Was) {
        const int a = seite(A);
        const int b = seite(B);
        if (a >= 0 && b >= 0 && a != b) {
            fehler.append(QStringLiteral("%1: \"%2\" on page %3, \"%4\" on page %5")
                                  .arg(QLatin1String(Was), A)
                                  .arg(a)
                                  .arg(B)
                                  .arg(b));
        }
    };
    const int block = F.Blockzeilen <= 10 ? F.Blockzeilen : 2;
    for (int i = 1; i <= block; ++i) {
        gleich(QStringLiteral("Lüftung"), QStringLiteral("Block %1").arg(i), "block");
    }
    gleich(QStringLiteral("Block %1").arg(F.Blockzeilen),
           QStringLiteral("Blockergebnis"),
           "closing line");
    QSet<int> eintragsSeiten;
    for (int e = 1; e <= 6; ++e) {
        const QString eintrag = QStringLiteral("Eintrag %1").arg(e);
        for (int r = 2; r <= F.Eintragzeilen; ++r) {
            gleich(eintrag, QStringLiteral("E%1r%2").arg(e).arg(r), "entry");
        }
        eintragsSeiten.insert(seite(eintrag));
    }
    gleich(QStringLiteral("Tabelle"), QStringLiteral("Eintrag 2"), "heading");
    const QString schluss = F.Summe ? QStringLiteral("Summe") : QStringLiteral("IR");
    gleich(QStringLiteral("Eintrag 6"), schluss, "closing line");
    gleich(schluss, QStringLiteral("Ergebnis 1"), "closing line");
    gleich(QStringLiteral("Ergebnis 1"), QStringLiteral("Ergebnis 2"), "closing group");
    for (const int kopf : Seiten.value(QStringLiteral("Zeile"))) {
        if (!eintragsSeiten.contains(kopf)) {
            fehler.append(QStringLiteral("the table's head on page %1 without an entry").arg(kopf));
        }
    }
    for (int i = 1; i <= F.Blockzeilen; ++i) {
        seite(QStringLiteral("Block %1").arg(i));
    }
    seite(QStringLiteral("Ende"));
    return fehler;
}

} // namespace

// A table of generated cases, each with the page's end moved over it a line at a time, from
// a fill that leaves the whole case on the first page to one that moves it all to the second:
// the block after a heading (ten and twelve lines), entries of one and three rows, a sum of
// one and of two lines, an empty rest, a second page that the case's end fills alone or not.
// Through both routes every row and line is printed once,
// no entry is split, no closing line stands on a page without what it closes, no block of up
// to ten lines is cut and the table's head is never repeated for its closing row alone.
TEST_F(ZusammenhaltTest, ClosingLinesAndBlocksStayWithWhatTheyBelongToInBothRoutes)
{
    const struct
    {
        Fall F;
        int Fuellzeilen;
    } faelle[] = {
            {{10, 3, true, false, 0}, 10},
            {{12, 1, true, true, 20}, 18},
            {{3, 3, false, false, 20}, 16},
    };
    for (const auto &[f, ab] : faelle) {
        bool ersteSeite = true;
        bool zweiteSeite = false;
        for (int fuellzeilen = ab; !zweiteSeite && fuellzeilen < 80; ++fuellzeilen) {
            SCOPED_TRACE(QStringLiteral("block %1, rows %2, %3, fill %4")
                                 .arg(f.Blockzeilen)
                                 .arg(f.Eintragzeilen)
                                 .arg(f.Summe ? (f.Lang ? "long sum" : "sum") : "empty rest")
                                 .arg(fuellzeilen)
                                 .toStdString());
            const QStringList zeilen = fallBericht(f, fuellzeilen);
            const QMap<QString, QList<int>> v = seitenDerTexteIm(zeilen, false);
            EXPECT_EQ(fallFehler(f, v), QStringList()) << "preview";
            const QMap<QString, QList<int>> l = seitenDerTexteIm(zeilen, true);
            EXPECT_EQ(fallFehler(f, l), QStringList()) << "layout";
            if (fuellzeilen == ab) {
                ersteSeite = v.value(QStringLiteral("Ende")) == QList<int>{1}
                             && l.value(QStringLiteral("Ende")) == QList<int>{1};
            }
            zweiteSeite = v.value(QStringLiteral("Lüftung")) == QList<int>{2}
                          && l.value(QStringLiteral("Lüftung")) == QList<int>{2};
        }
        // The sweep ran the whole case over the page's end.
        EXPECT_TRUE(ersteSeite && zweiteSeite);
    }
}

// A heading before an entry taller than a page (its first row and eighty rows that carry it
// on), at the top of a page, in its middle and near its foot: through both routes the entry
// begins under its heading, on the heading's page, and runs on from page to page, every row
// once and in order.
TEST_F(ZusammenhaltTest, HeadingStaysWithTheFirstRowsOfAnEntryTallerThanAPage)
{
    for (const int fuellzeilen : {0, 25, 50}) {
        SCOPED_TRACE(fuellzeilen);
        QStringList zeilen;
        for (int i = 1; i <= fuellzeilen; ++i) {
            zeilen.append(QStringLiteral("Füllzeile %1").arg(i));
        }
        zeilen.append(QStringLiteral("°ÜHohe Tabelle"));
        zeilen.append(QStringLiteral("°T1,10,90"));
        zeilen.append(QStringLiteral("Zeile|Text"));
        zeilen.append(QStringLiteral("1|Eintrag 1"));
        for (int r = 1; r <= 80; ++r) {
            zeilen.append(QStringLiteral("|Reihe %1").arg(r));
        }
        zeilen.append(QStringLiteral("2|Eintrag 2"));
        zeilen.append(QString());
        zeilen.append(QStringLiteral("Ende"));
        for (const bool ueberLayout : {false, true}) {
            SCOPED_TRACE(ueberLayout ? "layout" : "preview");
            const QMap<QString, QList<int>> seiten = seitenDerTexteIm(zeilen, ueberLayout);
            const int ueberschrift = seiten.value(QStringLiteral("Hohe")).value(0, -1);
            EXPECT_EQ(seiten.value(QStringLiteral("Eintrag 1")), QList<int>{ueberschrift});
            EXPECT_EQ(seiten.value(QStringLiteral("Reihe 1")), QList<int>{ueberschrift});
            int vorher = ueberschrift;
            for (int r = 1; r <= 80; ++r) {
                const QList<int> s = seiten.value(QStringLiteral("Reihe %1").arg(r));
                ASSERT_EQ(s.size(), 1) << r;
                EXPECT_GE(s.first(), vorher) << r;
                vorher = s.first();
            }
            EXPECT_GT(vorher, ueberschrift);
            EXPECT_EQ(seiten.value(QStringLiteral("Eintrag 2")).size(), 1);
        }
    }
}

// A block of eight lines that wrap into more than half a page, below a third of a page's
// filling: through both routes it begins under its heading where it stands and breaks where
// the page ends, rather than leaving the page's rest empty.
TEST_F(ZusammenhaltTest, BlockTallerThanHalfAPageBreaksWhereThePageEnds)
{
    QStringList zeilen;
    for (int i = 1; i <= 20; ++i) {
        zeilen.append(QStringLiteral("Füllzeile %1").arg(i));
    }
    zeilen.append(QString());
    zeilen.append(QStringLiteral("Lang"));
    zeilen.append(QStringLiteral("°L1"));
    for (int i = 1; i <= 8; ++i) {
        QString absatz = QStringLiteral("Absatz %1").arg(i);
        for (int w = 0; w < 110; ++w) {
            absatz += QStringLiteral(" Wort");
        }
        zeilen.append(absatz);
    }
    zeilen.append(QStringLiteral("°L0"));
    for (const bool ueberLayout : {false, true}) {
        SCOPED_TRACE(ueberLayout ? "layout" : "preview");
        const QMap<QString, QList<int>> seiten = seitenDerTexteIm(zeilen, ueberLayout);
        EXPECT_EQ(seiten.value(QStringLiteral("Lang")), QList<int>{1});
        EXPECT_EQ(seiten.value(QStringLiteral("Absatz 1")), QList<int>{1});
        EXPECT_EQ(seiten.value(QStringLiteral("Absatz 8")), QList<int>{2});
    }
}
