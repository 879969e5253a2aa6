#pragma once

#include "staedtetabelle.h"

#include <QString>
#include <QStringList>

namespace frigano {

// The texts of the sun and moon form for a date and a city, field by field. Times are
// "hh:mm" (cut to the minute), "-" where the day has no such event or the moment lies
// outside the algorithm; distances in km, whole and grouped; the moon's age in days with one
// decimal.
struct MondformTexte
{
    QString laengetxt;
    QString breitetxt;
    QString Uhrzeit;
    QString bisheute;
    QString sonnenauf;
    QString sonnenunter;
    QString sonnenmax;
    QString tageslaenge;
    QString sonnenkm;
    QString mondauf;
    QString mondunter;
    QString mondmax;
    QString mondalter;
    QString mondphase;
    QString mondkm;
    QString jahreszeit;
    QString restzeit;
    QString wochentag;
    QString tageimjahr;
    QString xteTag;
    QString jahresende;
    QString sterntxt;
    // To show once each after the fields are filled: "No rises or sets calculable" when a
    // rise, set or transit is missing, "Out of range of the algorithm" for a year outside
    // -1000..3000 or a moment before 15.10.1582.
    QStringList Meldungen;
};

// Computes the form's texts. DatumText is the date field's text ("dd.mm.yyyy"); an empty,
// half-typed or impossible date counts as none: the moment is then now, else that day at the
// current time of day (both from the clock). Coordinates come from the row's text columns,
// the offset of the local clock from the row's time zone (its GMT column, one hour more in
// summer time, when the system lacks the zone).
MondformTexte BerechneMondform(const QString &DatumText, const tStadt &Stadt);

} // namespace frigano
