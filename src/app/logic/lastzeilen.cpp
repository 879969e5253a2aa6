/*
 * Builds the "|"-joined cell texts of the load list rows from a room's records. Every row text
 * starts with the time cell from ZeitZelle. Counts and powers go through gruppiert, with no
 * decimals. Decimal values go through zahl, so each cell shows the stored value.
 */
#include "lastzeilen.h"

#include "base/numformat.h"

namespace frigano {

namespace {

const QString kKurz = QStringLiteral("KZS");
const QString kPersonen = QStringLiteral("P");

QString gruppiert(qint64 Wert)
{
    return myFloatToStr(0, true, true, double(Wert));
}

// A stored number with at least Stellen decimals, more where it has them: the value the
// calculation uses.
QString zahl(int Stellen, double Wert)
{
    return myFloatToStr(ShownDecimals(Stellen, Wert), true, true, Wert);
}

} // namespace

QString ZeitZelle(int Von, int Bis, bool Personen)
{
    if (Von == -2) {
        return kKurz;
    }
    // Persons pass Personen true and skip this branch, so their -1 falls through to the plain
    // span: Von -1, Bis 0 gives "-1-0".
    if (Von == -1 && !Personen) {
        return kPersonen;
    }
    return QString::number(Von) + u'-' + QString::number(Bis);
}

QString PersonText(const tPerson &Person)
{
    return ZeitZelle(Person.Von, Person.Bis, true) + u'|' + gruppiert(Person.Anz) + u'|'
           + QString::number(Person.Aktiv);
}

QString BeleuchtungText(const tBeleuchtung &Licht)
{
    return ZeitZelle(Licht.Von, Licht.Bis) + u'|' + gruppiert(Licht.P) + u'|' + zahl(2, Licht.Mueh)
           + u'|' + zahl(2, Licht.L) + u'|' + QString::number(Licht.kA);
}

QString AnlageText(const tAnlage &Anlage)
{
    // A limit of 0 or below shows "-", while 1500 shows in the grouped format.
    const auto grenze = [](int Wert) { return Wert < 1 ? QStringLiteral("-") : gruppiert(Wert); };
    return ZeitZelle(Anlage.Von, Anlage.Bis) + u'|' + grenze(Anlage.Cool) + u'|'
           + grenze(Anlage.Heat) + u'|';
}

QString StoffText(const tStoff &Stoff)
{
    QString text = ZeitZelle(Stoff.Von, Stoff.Bis) + u'|';
    switch (Stoff.Typ) {
    case StoffDurchsatz:
        // The cast to qint64 keeps taus − tein from overflowing int. For example, taus 30 and tein
        // 20 give "dT:10".
        text += zahl(2, Stoff.M) + QStringLiteral("kg/s dT:")
                + QString::number(qint64(Stoff.taus) - Stoff.tein);
        break;
    case StoffNachbarluft:
        text += zahl(0, Stoff.M) + QStringLiteral("m³/h bei ") + QString::number(Stoff.tein)
                + QStringLiteral("°C");
        break;
    case StoffAussenluft:
        text += zahl(0, Stoff.M) + QStringLiteral("m³/h Außenluft");
        break;
    case StoffFestlast:
        text += zahl(0, Stoff.M) + QStringLiteral("W mit kA ") + QString::number(Stoff.kA) + u'%';
        break;
    // Any other kind adds nothing after the time cell and its "|".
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
