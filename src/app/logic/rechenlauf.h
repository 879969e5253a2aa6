#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

namespace frigano {

class DruckDokument;
class VdiTabellen;
class tProjekt;
class tRaum;

// The wait window as a long calculation drives it. Unset parts do nothing.
struct Wartefortschritt
{
    // Starts the window with a text, without a cancel button.
    std::function<void(const QString &Text)> Start;
    std::function<void(const QString &Text)> Info;
    // One step per room calculation.
    std::function<void()> Schritt;
    // Position 0..1.
    std::function<void(double X)> Position;
    // Percentage 0..100.
    std::function<void(int Prozent)> Prozent;
    std::function<void()> Ende;
};

// Long and short month names 1..12 of the system's locale.
struct Monatsnamen
{
    std::function<QString(int Monat)> Lang;
    std::function<QString(int Monat)> Kurz;
};

// German names, used when the caller gives none.
Monatsnamen DeutscheMonatsnamen();
// The names of Locale (standalone long and short forms); a C locale counts as German.
Monatsnamen MonatsnamenVon(const QLocale &Locale);

// What the annual course and the building commands work on: the report document, the
// project (its month is changed during a run and always restored), the guideline tables,
// the wait window and the month names. Kuehllast runs one room's cooling load for the
// project's month; unset it is tRaum::kuehllast without details.
struct Rechenlauf
{
    DruckDokument &Druck;
    tProjekt &Projekt;
    const VdiTabellen &Tabellen;
    Wartefortschritt Warten;
    Monatsnamen Namen = DeutscheMonatsnamen();
    std::function<void(tRaum &Raum, bool Edv)> Kuehllast;
    // The project file's path; empty for a project never saved.
    QString Dateiname = QString();
    // A command that computes nothing because the room check refuses rooms (RaumPruefen):
    // the information naming them and the first of them, to go to. Unset: the text is logged.
    std::function<void(const QString &Text, tRaum &Raum)> Abgelehnt = {};
    // A command that computes nothing because a value of the project is refused
    // (ProjektPruefen): the value's message, to go to its field. Unset: the text is logged.
    std::function<void(const QString &Text)> ProjektAbgelehnt = {};

    void kuehllast(tRaum &Raum, bool Edv) const;
    QString langerMonat(int Monat) const;
    QString kurzerMonat(int Monat) const;
};

// The project's name in report heads and file names: its designation "pb1", or the base name
// of its file Dateiname when the designation is blank (empty when there is no file either).
QString Projektname(const tProjekt &Projekt, const QString &Dateiname);

// Restores the project's month and the report's recording switch and ends the wait window
// when it goes out of scope, errors included.
class Laufklammer
{
public:
    explicit Laufklammer(const Rechenlauf &Lauf);
    ~Laufklammer();
    Laufklammer(const Laufklammer &) = delete;
    Laufklammer &operator=(const Laufklammer &) = delete;

private:
    const Rechenlauf &m_lauf;
    int m_monat;
    bool m_aufzeichnen;
};

// One floor row of the project tree with its rooms in row order. The rooms are the rows' own
// room objects: the commands copy each into a scratch room and write only the yearly maxima
// back.
struct Gebaeudeetage
{
    QString Caption;
    QList<tRaum *> Raeume;
};

} // namespace frigano
