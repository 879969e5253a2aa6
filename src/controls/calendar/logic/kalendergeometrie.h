#pragma once

#include "base/clock.h"

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>

namespace frigano {

// What the calendar's geometry needs of its paint device: client size and the text heights
// of "1" and "12", in pixels.
struct KalenderMasse
{
    int Breite = 0;
    int Hoehe = 0;
    int TexthoeheEins = 0;
    int TexthoeheZwoelf = 0;
};

// One day cell of the year calendar.
struct KalenderTag
{
    // Whole day number.
    TDateTime Datum = 0;
    // Month panel 0..11 (January .. December), row and column (Monday 0 .. Sunday 6) in it.
    int Monat = 0;
    int Zeile = 0;
    int Spalte = 0;
    // Centre of the cell and top of its row, in client pixels.
    int Mitte = 0;
    int Oben = 0;
    // The day starts a row of its panel: its ISO week number is shown beside it.
    bool NeueZeile = false;
    int Woche = 0;
    // Sunday; a day outside the shown year (drawn in silver).
    bool Sonntag = false;
    bool AusserhalbJahr = false;
};

// Layout of the twelve month panels of one year: 4 columns by 3 rows above the information
// band (40 pixels) and the legend (24 pixels), each panel with a title band of 30 pixels.
// The days run from the Monday on or before 31 December of the year before until the day
// before the first Monday of the next year.
class KalenderGeometrie
{
public:
    static constexpr int kTitelHoehe = 30;
    static constexpr int kInfoZeileHoehe = 40;
    static constexpr int kLegendenHoehe = 24;

    // The year of AngezeigtesDatum; a year up to 1900 (31 December before it lies before
    // day 100) gives way to the year of Heute.
    KalenderGeometrie(const KalenderMasse &Masse, TDateTime AngezeigtesDatum, TDateTime Heute);

    int Jahr() const { return m_jahr; }
    int Zeilenhoehe() const { return m_zeilenhoehe; }
    int Spaltenbreite() const { return m_spaltenbreite; }
    // The panel of month 0..11 (title band included).
    QRect Monatsfeld(int Monat) const;
    // The first laid-out day (a Monday).
    TDateTime ErsterTag() const { return m_tage.isEmpty() ? 0 : m_tage.first().Datum; }
    const QList<KalenderTag> &Tage() const { return m_tage; }
    // The day whose cell holds the point (x within the centre +/- half a column, y from the
    // row top to the row top + row height, bounds included); -1 for none.
    TDateTime DatumAnPunkt(int X, int Y) const;

private:
    KalenderMasse m_masse;
    int m_jahr = 0;
    int m_feldBreite = 0;
    int m_feldHoehe = 0;
    int m_zeilenhoehe = 0;
    int m_spaltenbreite = 0;
    QList<KalenderTag> m_tage;
};

// Short German weekday name, Monday first: 0 "Mo" .. 6 "So"; empty outside 0..6.
QString WochentagKurz(int i);

// Virtual-key codes the calendar handles.
namespace kalendertaste {
constexpr int Enter = 13;
constexpr int BildAuf = 33;
constexpr int BildAb = 34;
constexpr int Links = 37;
constexpr int Hoch = 38;
constexpr int Rechts = 39;
constexpr int Runter = 40;
constexpr int Einfg = 45;
constexpr int H = 72;
constexpr int J = 74;
constexpr int M = 77;
constexpr int ZifferMal = 106;
constexpr int ZifferMinus = 109;
} // namespace kalendertaste

// Selection state of the calendar and the picker: the selected day (-1 none), the shown date
// (its year is shown) and the focus day under the mouse (-1 none). Keys and buttons that move
// the selection start from Heute while it is not above 0 and never step past 31.12.9999.
class KalenderAuswahl
{
public:
    enum class Ergebnis { Nichts, Neu, Schliessen };

    TDateTime Datum() const { return m_datum; }
    TDateTime AngezeigtesDatum() const { return m_angezeigt; }
    TDateTime FokusTag() const { return m_fokus; }

    // Selects the day (cut to whole days); above 500 it becomes the shown date as well.
    // Neu when it changed.
    Ergebnis setDatum(TDateTime Wert);
    // The picker's start: select the day, the focus day follows the selection.
    void Start(TDateTime Wert);
    // A key (virtual-key code) on the calendar; Schliessen for Enter.
    Ergebnis Taste(int Code, TDateTime Heute);
    // A typed character in the picker: "+" one day on, "-" one day back.
    Ergebnis Zeichen(QChar Zeichen, TDateTime Heute);
    // The back (-12 months) and next (+12 months) buttons.
    Ergebnis Zurueck(TDateTime Heute) { return Monate(-12, Heute); }
    Ergebnis Weiter(TDateTime Heute) { return Monate(12, Heute); }
    // The mouse moved during a drag onto the day (-1 for none): a new day becomes the focus
    // and the selection; no day clears the focus; the focus day itself keeps it.
    Ergebnis MausBewegung(TDateTime TagUnterPunkt);
    // The button was released: the focus day, when there is one, becomes the selection.
    Ergebnis MausLos();

private:
    Ergebnis Tage(int Anzahl, TDateTime Heute);
    Ergebnis Monate(int Anzahl, TDateTime Heute);
    TDateTime Ausgang(TDateTime Heute) const;

    TDateTime m_datum = -1;
    TDateTime m_angezeigt = 0;
    TDateTime m_fokus = -1;
};

} // namespace frigano
