#pragma once

#include "lastzeilen.h"

#include "model/raum.h"

#include <QList>
#include <QString>

#include <optional>

namespace frigano {

struct Zahlbindung;

// The rules of the five load dialogs without their windows: what each show puts into the
// fields, and each check as the fields' values in, the record and whether OK is enabled
// out. A field is its number, or empty (nullopt); an empty field never counts as a value.

using Zahlwert = std::optional<double>;

// The time choice of a load dialog: a clock span "von" / "bis", "nur wenn Personen im Raum
// sind" (Von -1) or the short method's span (Von -2). Keine: none chosen.
enum class Zeitwahl : int { Keine = -1, Uhrzeit = 0, Personen = 1, KurzZeitSpanne = 2 };

// The time part of a dialog's fields.
struct ZeitFelder
{
    Zeitwahl Wahl = Zeitwahl::Uhrzeit;
    Zahlwert von;
    Zahlwert bis;
};

// Why a check keeps OK disabled: a field that is empty (Fehlt) or not above 0
// (NichtPositiv), or a choice without its item (Auswahl).
enum class LastGrund { Keiner, Fehlt, NichtPositiv, Auswahl };

// What a check tells the dialog besides the record: OK enabled, fields to empty, and the
// reason of a refusal: the field (its binding) or the choice (its caption) and why. A field
// that refuses its own text has no reason here: the field shows its message.
struct Pruefung
{
    bool Ok = false;
    bool VonLeeren = false;
    bool BisLeeren = false;
    LastGrund Grund = LastGrund::Keiner;
    const Zahlbindung *Feld = nullptr;
    const char16_t *Wahl = nullptr;
};

// Shows a record's time: Von -1 chooses Personen, -2 KurzZeitSpanne (the clock fields left as
// they are), anything else the clock span, whose fields take Von and Bis when above 0 and are
// emptied otherwise.
void ZeitZeigen(int Von, int Bis, ZeitFelder &Felder);
// The time choice into Von / Bis: KurzZeitSpanne -2, Personen -1 (Bis unchanged), the clock
// span when both fields are whole hours 1..24; otherwise the first field that is not is to
// be emptied and the result is false (the check ends).
bool ZeitPruefen(const ZeitFelder &Felder, int &Von, int &Bis, Pruefung &Ergebnis);

// Persons ("Angabe zu den Personen"): the check box "Zeiten vom Kurzverfahren" in place of
// the clock span and the activity group (Aktivitaetsgrade: item 0, 1, 2 for level 1, 3, 4; a
// level the group does not offer, -1 too, none, which the check refuses); the count is the
// dialog's bound field (bindung::PersonAnz), taken into the record before the check, which
// requires it.
struct PersonFelder
{
    bool Kurz = false;
    Zahlwert von;
    Zahlwert bis;
    int Aktiv = 0; // item index, -1 none
};
PersonFelder PersonZeigen(const tPerson &Person);
Pruefung PersonPruefen(const PersonFelder &Felder, tPerson &Person);

// Lighting ("Beleuchtung"): the power, simultaneity, µb and convective share are the dialog's
// bound fields (bindung::LichtP, LichtL, LichtMueh, LichtKA), taken into the record before
// the check.
struct BeleuchtungFelder
{
    ZeitFelder Zeit;
    int Konvektion = -1; // item of the group "Konvektivanteil": 50, 30, 5, 0 %; -1 none
    bool OhneAbsaugung = false; // the option "ohne Absaugung ..., µb : 1,00"
    bool FelderGueltig = true; // no number field refuses its text
};
struct BeleuchtungPruefung : Pruefung
{
    QString Leistung = QStringLiteral("-"); // Label10: "(" P × L " W)"
};
// Felder are the dialog's fields as they stand (the clock fields may keep their contents).
void BeleuchtungZeigen(const tBeleuchtung &Licht, BeleuchtungFelder &Felder);
BeleuchtungPruefung BeleuchtungPruefen(const BeleuchtungFelder &Felder, tBeleuchtung &Licht);
// The convective share of an item of the group "Konvektivanteil" (50, 30, 5, 0 %); -1
// outside.
int KonvektivAnteil(int Item);
// The exhaust-air options' µb (VDI 2078 table A4) at the air flow Luft in m³/(h W): Art 1
// ceiling void, 2 uninsulated ducts, 3 insulated ducts; linear between 0.2, 0.3, 0.5 and
// 1.0, the first value below 0.2. 1 for any other Art.
double MuehAbluft(int Art, double Luft);
// An air flow above 1 m³/(h W) is set back to 1.
double LuftBegrenzt(double Luft);
// The caption of an option's µb label: "µ°(sub b°(-sub :" + 2 decimals.
QString MuehText(double Mueh);
// The number after the ":" of an option's caption or label; nullopt when none.
Zahlwert ZahlNachDoppelpunkt(const QString &Text);

// Material throughput and neighbour air ("Stoffdurchsatz und Nachbarraumvolumenströme"):
// kind 0 material (mass flow, c, θein, θaus, convective share), 1 neighbour room (volume
// flow, θein), 2 outdoor-air volume flow.
struct StoffFelder
{
    ZeitFelder Zeit;
    int Art = -1; // 0..2, -1 none
    Zahlwert M; // kg/s
    Zahlwert c; // kJ/kgK
    Zahlwert tein; // °C
    Zahlwert taus; // °C
    Zahlwert kA; // %
    Zahlwert Volumen; // m³/h from the neighbour room
    Zahlwert Nachbartemperatur; // °C
    Zahlwert Aussenluft; // m³/h
};
struct StoffPruefung : Pruefung
{
    QString Delta = QStringLiteral("-"); // "°(delta T = " taus − tein " K"
    QString Last = QStringLiteral("-"); // "( °.Q  = " load " W)", the load the calculation uses
};
// The time and the kind; the number fields of the record's kind (Stoffzeilen) as their
// bindings show them (none for an empty field), the others empty.
StoffFelder StoffZeigen(const tStoff &Stoff);
StoffPruefung StoffPruefen(const StoffFelder &Felder, tStoff &Stoff);

// Machines and appliances ("Maschinen und Geräte"): kind 0 machine / motor, 1 appliance.
struct MaschineFelder
{
    QString Text;
    ZeitFelder Zeit;
    int Art = 0; // 0 machine, 1 appliance, -1 none
    Zahlwert Anzahl;
    Zahlwert L; // simultaneity, %
    Zahlwert P; // W
    Zahlwert eta; // motor efficiency, at most 1
    Zahlwert Mueh; // load factor, at most 1
    Zahlwert kA; // %
    Zahlwert Anzahl2;
    Zahlwert L2;
    Zahlwert P2;
    Zahlwert kA2;
};
struct MaschinePruefung : Pruefung
{
    bool EtaLeeren = false;
};
// The description, the time and the kind (-1, none, for a Typ beyond the list); the number
// fields of a record of kind 0 or 1 (Maschinenzeilen) with their values, the others empty.
MaschineFelder MaschineZeigen(const tMaschine &Maschine);
MaschinePruefung MaschinePruefen(const MaschineFelder &Felder, tMaschine &Maschine);

// Plant operating times ("Anlagenzeiten"): the time; the cooling and heating limits in W
// are the dialog's bound fields (bindung::AnlageCool, AnlageHeat).
struct AnlageFelder
{
    ZeitFelder Zeit;
};
AnlageFelder AnlageZeigen(const tAnlage &Anlage);
Pruefung AnlagePruefen(const AnlageFelder &Felder, tAnlage &Anlage);

// One load record a dialog would not take: its list, its row (0-based) and the message
// "<list> Zeile <n>: <field>: <reason>" (field named as its binding names it); a machine with
// a description is named by it: 'Maschine "<description>": <field>: <reason>'.
struct LastFehler
{
    LastListe Liste = LastListe::Keine;
    int Zeile = -1;
    QString Text;
};
// Every load record of Raum that its dialog would refuse, in list order (persons, lighting,
// material, machines, plant times) and row order; empty when all may be computed. Each record
// is judged as its dialog judges it when opened on it from its row (the row hands over the
// room's record itself) and OK is pressed: shown through the rows' bindings, then checked by
// the dialog's rules above. The first fault of a record counts: the time's fields, the number
// fields in the dialog's order, then the rules.
QList<LastFehler> LastenPruefen(const tRaum &Raum);
// The caption of a list in the messages: "Personen", "Beleuchtung", "Stoffdurchsatz",
// "Maschinen", "Anlagenzeiten".
QString LastListenName(LastListe Liste);

} // namespace frigano
