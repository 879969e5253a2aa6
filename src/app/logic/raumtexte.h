#pragma once

#include <QString>
#include <QStringList>

namespace frigano {

class tRaum;

// The room editor's read-only texts. Numbers in the system's number format, grouped.

// "Geschoßhöhe: " + (clear height + ceiling thickness, m, 2 decimals) + " [m]"; an empty
// field (below 0) counts as 0.
QString GeschosshoeheText(double RaumH, double RaumD);
// "Raumumschließungsfläche A°(sub RU°(-sub = " + area (m², 1 decimal) + " [m²]".
QString AcalcText(double Flaeche);
// "(gezählt:" + counted inner doors + ")".
QString InnentuerenText(int Gezaehlt);
// "°(teta °(sub a°(-sub = " + tNormA + " °C + " + (korrigiert - tNormA) + "°C = " +
// korrigiert + " °C"; temperatures in °C.
QString TaussenText(int tNormA, int Korrigiert);
// Result line of the heat view: "Raumtemperatur: " + temperature (1 decimal) + " °C" for an
// unheated room ("Nenner Null" in its place when the calculation had none), else
// "Norm-Wärmebedarf: " + demand (W, 0 decimals) + " W".
QString HeizlabelWaerme(bool Unbeheizt, double Ergebnis, bool NennerNull);
// Result line of the cooling view: "Kühllast (EDV)" or "Kühllast (Kurz)", then for project
// hour Uhrzeit 1..24 "°(sub " + hour + "Uhr°(-sub : " + load + " W", for hour 0
// "°(sub max°(-sub : " + load + " W um " + MaxStunde + " Uhr", or ": keine" when the room
// has no daily maximum (MaxStunde outside 1..24). Load in W, 0 decimals.
QString HeizlabelKuehl(bool Edv, int Uhrzeit, double MaxLast, int MaxStunde);
// The information for a room that is not computable (tRaum::Ueberlauf holds Wert): 'Raum "'
// + title + '" ist nicht berechenbar: ' + for a finite Wert 'das Ergebnis ' + Wert (W,
// 0 decimals) + ' W liegt außerhalb des Rechenbereichs von ±2.147.483.647 W.', else 'das
// Ergebnis ist keine endliche Zahl.', then ' Bitte prüfen Sie die Maße und Werte des
// Raumes.'
QString NichtBerechenbarMeldung(const QString &Titel, double Wert);
// Result line of a room that is not computable: "Raumtemperatur: nicht berechenbar" for an
// unheated room in the heat view, "Norm-Wärmebedarf: nicht berechenbar" for a heated one,
// "Kühllast (EDV): nicht berechenbar" or "Kühllast (Kurz): nicht berechenbar" in the cooling
// view.
QString HeizlabelNichtBerechenbar(bool Waerme, bool Unbeheizt, bool Edv);
// Caption of "V,zu ermitteln": "°.V°(sub Zu°(-sub bei " + Tag + "°C ermitteln.".
QString VzuCaption(int Tag);

// The rows of the "Temperaturen - nach DIN 4701" pick from the lines of the block tnrHeiz:
// each line as it stands, except lines 10, 11 and 12 (counted from 1), whose temperature is
// computed from the corrected norm outdoor temperature T (°C): 0.5 T + 12, 0.5 T + 9 and
// 1.917 T + 0.042 T² + 10, 0 decimals. A line without "|" is a heading.
QStringList TnrHeizZeilen(const QStringList &Block, int T);
// The lines of the data block tnrHeiz (Windows-1252 text); empty when it cannot be read.
QStringList TnrHeizBlock();

} // namespace frigano
