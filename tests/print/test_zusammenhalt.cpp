#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "support/fakes.h"

#include <QBuffer>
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

QList<Seite> vorschauSeiten(const QStringList &Zeilen, QStringList &Gedruckt)
{
    DruckDokument dokument;
    for (const QString &z : Zeilen) {
        dokument.Zeile(z);
    }
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(dokument, seiten);
    Gedruckt = renderer.Zeilen();
    QList<Seite> s;
    for (const tseite &t : renderer.Seiten()) {
        s.append({t.ErsteZeile, false, t.Ueberlauf});
    }
    return s;
}

QList<Seite> layoutSeiten(const QStringList &Zeilen)
{
    SeitenSpeicher seiten;
    TDruckRender renderer;
    renderer.setVorschau(&seiten);
    QByteArray daten = StandardLayoutDaten();
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(renderer.LayoutLadenStream(&puffer));
    renderer.Convert(Zeilen);
    renderer.ausgabe();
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
