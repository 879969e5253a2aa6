#pragma once

#include "astronomie.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace frigano {

// Sun and moon data of one moment at one place. Rise, set and transit are local clock times
// of the local calendar day of the moment; each is computed on its own and is empty when the
// day has none.
class tSonnenMond
{
public:
    // Observer: latitude (north positive) and longitude (west positive) in degrees.
    void setOrt(Extended Breite, Extended Laenge);
    Extended Breite() const { return m_breite; }
    Extended Laenge() const { return m_laenge; }
    // The place's time zone. Without a valid zone the offset is GmtStunden, one hour more
    // while the foundation's zone keeps daylight-saving time (the default: 1).
    void setZone(const QTimeZone &Zone, int GmtStunden);

    // Fills every field for the moment Datum, a local clock time of the place. Raises
    // E_OutOfAlgorithRange for a moment before 15.10.1582 or after 31.12.9999.
    void Berechne(TDateTime Datum);

    TDateTime Datum() const { return m_datum; }
    int Jahr() const { return m_jahr; }
    bool Schaltjahr() const { return m_schaltjahr; }
    // Days 365 or 366; day of the year from 1; days to 31 December (0 on that day).
    int TageImJahr() const { return m_tageImJahr; }
    int TagImJahr() const { return m_tagImJahr; }
    int TageBisJahresende() const { return m_tageBisJahresende; }
    // Midnight after now minus now, in days (from the clock, whatever the moment).
    double RestzeitHeute() const { return m_restzeit; }

    // Distances earth - sun and earth - moon at the moment, km.
    Extended SonnenEntfernung() const { return m_sonnenEntfernung; }
    Extended MondEntfernung() const { return m_mondEntfernung; }
    std::optional<TDateTime> SonnenAuf() const { return m_sonnenAuf; }
    std::optional<TDateTime> SonnenUnter() const { return m_sonnenUnter; }
    std::optional<TDateTime> SonnenHoechststand() const { return m_sonnenZenit; }
    std::optional<TDateTime> MondAuf() const { return m_mondAuf; }
    std::optional<TDateTime> MondUnter() const { return m_mondUnter; }
    std::optional<TDateTime> MondHoechststand() const { return m_mondZenit; }
    // Set minus rise; empty when either is missing.
    std::optional<TDateTime> Tageslaenge() const;
    // Some rise, set or transit of the day is missing.
    bool FehltEreignis() const { return m_fehlt; }
    // Days since new moon; phase code 0 new moon, 1 waxing, 2 full moon, 3 waning.
    Extended MondAlterTage() const { return m_mondAlter; }
    quint8 Mondphase() const { return m_mondphase; }

    // "Neumond", "zunehmend", "Vollmond", "abnehmend" for codes 0..3, else "-".
    QString MondphaseText() const;
    // "Winter", "Frühling", "Sommer", "Herbst" by the equinoxes and solstices of the year.
    // Raises E_OutOfAlgorithRange for a year outside -1000..3000.
    QString JahreszeitText() const;
    // Full German weekday name of the moment.
    QString WochentagText() const;

    // Offset of the local clock from UT at the UT moment, in days.
    TDateTime ZonenVersatz(TDateTime Ut) const;

private:
    std::optional<TDateTime> lokalesEreignis(bool Mond, tEreignis Ereignis, int Tag);

    Extended m_breite = 0;
    Extended m_laenge = 0;
    QTimeZone m_zone;
    int m_gmtStunden = 1;

    TDateTime m_datum = 0;
    int m_jahr = 0;
    bool m_schaltjahr = false;
    int m_tageImJahr = 0;
    int m_tagImJahr = 0;
    int m_tageBisJahresende = 0;
    double m_restzeit = 0;
    Extended m_sonnenEntfernung = 0;
    Extended m_mondEntfernung = 0;
    std::optional<TDateTime> m_sonnenAuf;
    std::optional<TDateTime> m_sonnenUnter;
    std::optional<TDateTime> m_sonnenZenit;
    std::optional<TDateTime> m_mondAuf;
    std::optional<TDateTime> m_mondUnter;
    std::optional<TDateTime> m_mondZenit;
    bool m_fehlt = false;
    Extended m_mondAlter = 0;
    quint8 m_mondphase = 0;
};

} // namespace frigano
