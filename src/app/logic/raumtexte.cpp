/*
 * Builds the room editor's read-only label texts and its not-computable message from plain
 * numbers. Every number goes through zahl, so all texts share one number format. TnrHeizZeilen
 * fills computed temperatures into lines that TnrHeizBlock reads from its data block.
 */
#include "raumtexte.h"

#include "base/binarydata.h"
#include "base/numformat.h"

#include <cmath>

namespace frigano {

namespace {

QString zahl(int Decimals, double Value)
{
    return myFloatToStr(Decimals, true, true, Value);
}

} // namespace

QString GeschosshoeheText(double RaumH, double RaumD)
{
    // Example: RaumH 2.5 with an empty ceiling field (−1) gives 2.5 + 0, shown with 2 decimals.
    return QStringLiteral("Geschoßhöhe: ") + zahl(2, qMax(0.0, RaumH) + qMax(0.0, RaumD))
           + QStringLiteral(" [m]");
}

QString AcalcText(double Flaeche)
{
    return QStringLiteral("Raumumschließungsfläche A°(sub RU°(-sub = ") + zahl(1, Flaeche)
           + QStringLiteral(" [m²]");
}

QString InnentuerenText(int Gezaehlt)
{
    return QStringLiteral("(gezählt:") + QString::number(Gezaehlt) + u')';
}

QString TaussenText(int tNormA, int Korrigiert)
{
    // The correction keeps its own sign. tNormA −12 with Korrigiert −14 shows "−12 °C + −2°C = −14
    // °C".
    return QStringLiteral("°(teta °(sub a°(-sub = ") + QString::number(tNormA)
           + QStringLiteral(" °C + ") + QString::number(Korrigiert - tNormA)
           + QStringLiteral("°C = ") + QString::number(Korrigiert) + QStringLiteral(" °C");
}

QString HeizlabelWaerme(bool Unbeheizt, double Ergebnis, bool NennerNull)
{
    if (Unbeheizt) {
        return QStringLiteral("Raumtemperatur: ")
               + (NennerNull ? QStringLiteral("Nenner Null") : zahl(1, Ergebnis))
               + QStringLiteral(" °C");
    }
    return QStringLiteral("Norm-Wärmebedarf: ") + zahl(0, Ergebnis) + QStringLiteral(" W");
}

QString HeizlabelKuehl(bool Edv, int Uhrzeit, double MaxLast, int MaxStunde)
{
    QString text = QStringLiteral("Kühllast (")
                   + (Edv ? QStringLiteral("EDV") : QStringLiteral("Kurz")) + u')';
    // This test comes first, so a room without a daily maximum shows ": keine" even when a project
    // hour is set.
    if (MaxStunde < 1 || MaxStunde > 24) {
        return text + QStringLiteral(": keine");
    }
    // A set project hour shows the load at that hour. Hour 0 shows the daily maximum together with
    // its hour.
    if (Uhrzeit != 0) {
        return text + QStringLiteral("°(sub ") + QString::number(Uhrzeit)
               + QStringLiteral("Uhr°(-sub : ") + zahl(0, MaxLast) + QStringLiteral(" W");
    }
    return text + QStringLiteral("°(sub max°(-sub : ") + zahl(0, MaxLast) + QStringLiteral(" W um ")
           + QString::number(MaxStunde) + QStringLiteral(" Uhr");
}

QString NichtBerechenbarMeldung(const QString &Titel, double Wert)
{
    // NaN and ±infinity get their own sentence, because no number is printed for them.
    const QString Ergebnis = std::isfinite(Wert)
                                     ? QStringLiteral("das Ergebnis ") + zahl(0, Wert)
                                               + QStringLiteral(" W liegt außerhalb des "
                                                                "Rechenbereichs von "
                                                                "±2.147.483.647 W.")
                                     : QStringLiteral("das Ergebnis ist keine endliche Zahl.");
    return QStringLiteral("Raum \"") + Titel + QStringLiteral("\" ist nicht berechenbar: ")
           + Ergebnis + QStringLiteral(" Bitte prüfen Sie die Maße und Werte des Raumes.");
}

QString HeizlabelNichtBerechenbar(bool Waerme, bool Unbeheizt, bool Edv)
{
    const QString Vorn = Waerme ? (Unbeheizt ? QStringLiteral("Raumtemperatur")
                                             : QStringLiteral("Norm-Wärmebedarf"))
                                : (Edv ? QStringLiteral("Kühllast (EDV)")
                                       : QStringLiteral("Kühllast (Kurz)"));
    return Vorn + QStringLiteral(": nicht berechenbar");
}

QString VzuCaption(int Tag)
{
    return QStringLiteral("°.V°(sub Zu°(-sub bei ") + QString::number(Tag)
           + QStringLiteral("°C ermitteln.");
}

QStringList TnrHeizZeilen(const QStringList &Block, int T)
{
    QStringList zeilen = Block;
    const double t = T;
    // Example: T −14 gives 5, 2, and 1.917·(−14) + 0.042·196 + 10 ≈ −8.6. These are then shown
    // with 0 decimals.
    const double werte[3] = {0.5 * t + 12.0, 0.5 * t + 9.0, 1.917 * t + 0.042 * t * t + 10.0};
    for (int i = 0; i < 3; ++i) {
        // Rows 9 to 11 counted from 0. A block with fewer lines keeps the ones it has unchanged.
        const int zeile = 9 + i;
        if (zeile < zeilen.size()) {
            // Keeps the text before the first "|" (the whole line if there is none) and replaces
            // everything after it with "|" and the computed value.
            zeilen[zeile] = zeilen[zeile].section(u'|', 0, 0) + u'|' + zahl(0, werte[i]);
        }
    }
    return zeilen;
}

QStringList TnrHeizBlock()
{
    TBinaryData block(QStringLiteral("tnrHeiz"));
    return block.Lines();
}

} // namespace frigano
