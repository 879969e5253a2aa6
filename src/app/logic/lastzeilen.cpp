#include "lastzeilen.h"

#include "base/numformat.h"

#include <QStringList>

#include <limits>

namespace frigano {

namespace {

const QString kKurz = QStringLiteral("KZS");
const QString kPersonen = QStringLiteral("P");

// A whole number of a cell; -1 when it is none or beyond 32 bits.
int ganzeZahl(const QString &Zelle)
{
    const qint64 wert = myStrToInt64(Zelle);
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
        return -1;
    }
    return int(wert);
}

QString gruppiert(qint64 Wert)
{
    return myFloatToStr(0, true, true, double(Wert));
}

QString zelle(const QStringList &Zellen, int I)
{
    return I < Zellen.size() ? Zellen.at(I) : QString();
}

} // namespace

QString ZeitZelle(int Von, int Bis, bool Personen)
{
    if (Von == -2) {
        return kKurz;
    }
    if (Von == -1 && !Personen) {
        return kPersonen;
    }
    return QString::number(Von) + u'-' + QString::number(Bis);
}

ZeitSpanne ZeitAusZelle(const QString &Zelle)
{
    if (Zelle == kKurz) {
        return {-2, 0};
    }
    if (Zelle == kPersonen) {
        return {-1, 0};
    }
    // A leading minus is the sign of the from-hour ("-3-17" is -3 and 17), so that a row reads
    // back the hours it was written with.
    const bool vorzeichen = Zelle.size() > 1 && Zelle.at(0) == u'-' && Zelle.at(1).isDigit();
    const qsizetype strich = Zelle.indexOf(u'-', vorzeichen ? 1 : 0);
    if (strich < 0) {
        return {ganzeZahl(Zelle), -1};
    }
    return {ganzeZahl(Zelle.left(strich)), ganzeZahl(Zelle.mid(strich + 1))};
}

ZeitSpanne ZeitAusText(const QString &Text)
{
    return ZeitAusZelle(Text.section(u'|', 0, 0));
}

QString PersonText(const tPerson &Person)
{
    return ZeitZelle(Person.Von, Person.Bis, true) + u'|' + gruppiert(Person.Anz) + u'|'
           + QString::number(Person.Aktiv);
}

tPerson PersonAusText(const QString &Text)
{
    const QStringList z = Text.split(u'|');
    tPerson p;
    const ZeitSpanne zeit = ZeitAusZelle(zelle(z, 0));
    p.Von = zeit.Von;
    p.Bis = zeit.Bis;
    p.Anz = ganzeZahl(zelle(z, 1));
    p.Aktiv = ganzeZahl(zelle(z, 2));
    return p;
}

QString BeleuchtungText(const tBeleuchtung &Licht)
{
    return ZeitZelle(Licht.Von, Licht.Bis) + u'|' + gruppiert(Licht.P) + u'|'
           + myFloatToStr(2, true, true, Licht.Mueh) + u'|' + myFloatToStr(2, true, true, Licht.L)
           + u'|' + QString::number(Licht.kA);
}

tBeleuchtung BeleuchtungAusText(const QString &Text)
{
    const QStringList z = Text.split(u'|');
    tBeleuchtung b;
    const ZeitSpanne zeit = ZeitAusZelle(zelle(z, 0));
    b.Von = zeit.Von;
    b.Bis = zeit.Bis;
    b.P = ganzeZahl(zelle(z, 1));
    b.Mueh = myStrToFloat(zelle(z, 2));
    b.L = myStrToFloat(zelle(z, 3));
    b.kA = ganzeZahl(zelle(z, 4));
    return b;
}

QString AnlageText(const tAnlage &Anlage)
{
    const auto grenze = [](int Wert) { return Wert < 1 ? QStringLiteral("-") : gruppiert(Wert); };
    return ZeitZelle(Anlage.Von, Anlage.Bis) + u'|' + grenze(Anlage.Cool) + u'|'
           + grenze(Anlage.Heat) + u'|';
}

tAnlage AnlageAusText(const QString &Text)
{
    const QStringList z = Text.split(u'|');
    tAnlage a;
    const ZeitSpanne zeit = ZeitAusZelle(zelle(z, 0));
    a.Von = zeit.Von;
    a.Bis = zeit.Bis;
    a.Cool = ganzeZahl(zelle(z, 1));
    a.Heat = ganzeZahl(zelle(z, 2));
    return a;
}

QString StoffText(const tStoff &Stoff)
{
    QString text = ZeitZelle(Stoff.Von, Stoff.Bis) + u'|';
    switch (Stoff.Typ) {
    case StoffDurchsatz:
        text += myFloatToStr(2, true, true, Stoff.M) + QStringLiteral("kg/s dT:")
                + QString::number(qint64(Stoff.taus) - Stoff.tein);
        break;
    case StoffNachbarluft:
        text += myFloatToStr(0, true, true, Stoff.M) + QStringLiteral("m³/h bei ")
                + QString::number(Stoff.tein) + QStringLiteral("°C");
        break;
    case StoffAussenluft:
        text += myFloatToStr(0, true, true, Stoff.M) + QStringLiteral("m³/h Außenluft");
        break;
    case StoffFestlast:
        text += myFloatToStr(0, true, true, Stoff.M) + QStringLiteral("W mit kA ")
                + QString::number(Stoff.kA) + u'%';
        break;
    default:
        break;
    }
    return text;
}

QString MaschineText(const tMaschine &Maschine)
{
    return ZeitZelle(Maschine.Von, Maschine.Bis) + u'|' + gruppiert(Maschine.Anz)
           + QStringLiteral("x ") + gruppiert(Maschine.P) + QStringLiteral("W kA:")
           + QString::number(Maschine.kA) + u'%';
}

} // namespace frigano
