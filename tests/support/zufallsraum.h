#pragma once

#include "raumbau.h"

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"

#include <QString>
#include <QStringList>

#include <random>

// Random rooms and projects for comparing two runs of one calculation. The same generator
// state gives the same room. Every field the cooling load reads is drawn, within the
// ranges the calculation accepts (surface kinds, colours, classes, SiBereich), so that the
// rooms are computed; the codes -1 and -2 of the hours, unknown window types and U-value
// titles, neighbour temperatures "g", "g+n", "g-n" and texts without a number, ground
// contact and zone 5 all occur.
namespace frigano::test {

class Zufall
{
public:
    explicit Zufall(unsigned Keim)
        : m_gen(Keim)
    { }

    // A whole number in Von..Bis.
    int ganz(int Von, int Bis) { return std::uniform_int_distribution<int>(Von, Bis)(m_gen); }
    // A number in Von..Bis rounded to hundredths, as entered in a form.
    double wert(double Von, double Bis)
    {
        const double x = std::uniform_real_distribution<double>(Von, Bis)(m_gen);
        return static_cast<double>(static_cast<long long>(x * 100.0)) / 100.0;
    }
    bool ja(int Prozent = 50) { return ganz(1, 100) <= Prozent; }
    QString aus(const QStringList &Texte)
    {
        return Texte.at(ganz(0, static_cast<int>(Texte.size()) - 1));
    }
    // A start hour 1..24 or, where Codes allows, one of the codes -1 and -2.
    int stunde(bool Codes) { return Codes && ja(25) ? ganz(-2, -1) : ganz(1, 24); }

private:
    std::mt19937 m_gen;
};

// The project: month, zone (zone 5 with its altitude), the detailed hour, building data
// for ground contact, a U-value catalogue with the title "AW1" and the window types "A"
// and "B".
inline tProjekt zufallsprojekt(Zufall &z)
{
    tProjekt p;
    p.Monat = z.ganz(1, 12);
    p.Klimazone = z.ganz(1, 5);
    p.Klimazone5h = z.ganz(0, 1500);
    p.Klimazone5N = z.ja();
    p.Uhrzeit = z.ja() ? 0 : z.ganz(1, 24);
    if (z.ja(70)) {
        mitGebaeude(p);
        p.LambdaErdreich = z.ja(80) ? 1.5 : 0.0;
    }
    tKwert k;
    k.Titel = QStringLiteral("AW1");
    k.k = 0.4;
    p.KWerte = {k};
    for (const QString &titel : {QStringLiteral("A"), QStringLiteral("B")}) {
        tFenster f;
        f.titel = titel;
        f.Breite = z.wert(0.5, 3.0);
        f.Hoehe = z.wert(0.5, 2.5);
        f.gV = z.wert(0.5, 1.0);
        f.b = z.wert(0.2, 1.0);
        f.bSz = z.wert(0.1, 1.0);
        f.szabwatt = z.ja() ? 0 : z.ganz(50, 400);
        f.SZinnen = z.ja() ? 5 : (z.ja() ? 50 : z.ganz(0, 100));
        f.kwerts = z.aus({QStringLiteral("1,3"), QStringLiteral("2,8"), QStringLiteral("AW1")});
        f.fb = z.wert(0.0, 0.2);
        f.fc = z.wert(0.0, 0.5);
        f.fd = z.wert(0.0, 0.5);
        f.ff = z.wert(0.0, 0.2);
        p.Fenster.append(f);
    }
    return p;
}

// A room of one to ten surfaces and up to three entries in each list.
inline tRaum zufallsraum(Zufall &z)
{
    tRaum r;
    r.Bauart = z.ganz(0, 9);
    r.Regelung = z.ganz(0, 2);
    r.Moeblierung = z.ganz(0, 60);
    r.Solltemp = z.wert(20.0, 27.0);
    r.SiBereich = z.ganz(0, 3);
    r.VZuermitteln = z.ja();
    r.VzuT = z.ganz(14, 26);
    r.VRaum = z.ja(90) ? z.wert(20.0, 600.0) : 0.0;
    r.ARaum = z.ja(90) ? z.wert(8.0, 200.0) : 0.0;

    // Every orientation and a text that is none.
    QStringList richtungen(Himmelsrichtungen.cbegin(), Himmelsrichtungen.cend());
    richtungen << QStringLiteral("x");
    const int flaechen = z.ganz(1, 10);
    for (int i = 0; i < flaechen; ++i) {
        // Drawn one by one: the order of a call's arguments is unspecified.
        const int typ = z.ganz(0, WandTypAnzahl - 1);
        const QString hr = z.aus(richtungen);
        const double breite = z.wert(0.5, 12.0);
        const double hoehe = z.wert(0.5, 4.0);
        const QString ks = z.aus({QStringLiteral("0,5"),
                                  QStringLiteral("1,2"),
                                  QStringLiteral("AW1"),
                                  QStringLiteral("unbekannt")});
        const QString tnr = z.aus({QStringLiteral("30"),
                                   QStringLiteral("18"),
                                   QStringLiteral("g"),
                                   QStringLiteral("g+2"),
                                   QStringLiteral("g-3"),
                                   QStringLiteral("x")});
        tWand w = flaeche(typ, hr, breite, hoehe, ks, tnr);
        w.Anz = z.ganz(1, 3);
        w.abso = z.ganz(0, w.Typ == WandDA ? DachfarbenAnzahl - 1 : WandfarbenAnzahl - 1);
        w.Bauart = z.ganz(0, 6);
        w.z = z.ganz(-3, 3);
        w.FBS = z.ja(20);
        w.erde = z.ja(20);
        w.Abzug = w.Typ == WandAF || w.Typ == WandAT ? z.ja() : false;
        w.fenstertyp = z.aus({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        r.Waende.append(w);
    }
    for (int i = z.ganz(0, 3); i > 0; --i) {
        r.Personen.append(tPerson{z.stunde(true), z.ganz(1, 24), z.ganz(0, 20), z.ganz(1, 4)});
    }
    for (int i = z.ganz(0, 2); i > 0; --i) {
        r.Beleuchtung.append(tBeleuchtung{z.stunde(true),
                                          z.ganz(1, 24),
                                          z.ganz(0, 3000),
                                          z.ganz(0, 100),
                                          z.wert(0.3, 1.0),
                                          z.wert(0.3, 1.0)});
    }
    for (int i = z.ganz(0, 3); i > 0; --i) {
        tStoff s;
        s.Von = z.stunde(true);
        s.Bis = z.ganz(1, 24);
        s.Typ = z.ganz(StoffDurchsatz, StoffFestlast);
        s.tein = z.ganz(10, 40);
        s.taus = z.ganz(10, 40);
        s.kA = z.ganz(0, 100);
        s.M = s.Typ == StoffDurchsatz ? z.wert(0.0, 0.2) : z.wert(0.0, 800.0);
        s.c = z.wert(0.5, 4.2);
        r.Stoffe.append(s);
    }
    for (int i = z.ganz(0, 2); i > 0; --i) {
        tMaschine m;
        m.P = z.ganz(0, 2000);
        m.kA = z.ganz(0, 100);
        m.Von = z.stunde(true);
        m.Bis = z.ganz(1, 24);
        m.Typ = z.ganz(MaschineMotor, MaschineGeraet);
        m.Anz = z.ganz(1, 5);
        m.l = z.ganz(20, 100);
        m.mueh = z.wert(0.3, 1.0);
        m.eta = z.ja(85) ? z.wert(0.5, 0.95) : 0.0;
        m.Text = QStringLiteral("Gerät");
        r.Maschinen.append(m);
    }
    for (int i = z.ganz(0, 2); i > 0; --i) {
        r.Anlagen.append(tAnlage{z.stunde(true),
                                 z.ganz(1, 24),
                                 z.ja() ? 0 : z.ganz(100, 5000),
                                 z.ja() ? 0 : z.ganz(100, 3000)});
    }
    return r;
}

} // namespace frigano::test
