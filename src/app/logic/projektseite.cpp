/*
 * Holds the project page's rules without its widgets. Most functions are pure text or number
 * transforms on the list cells and the page's values, so the page can call them in any order.
 * ProjektDeckblatt alone writes into the caller's DruckDokument, appending after whatever it
 * already holds.
 */
#include "projektseite.h"

#include "base/datetime.h"
#include "base/log.h"
#include "base/numformat.h"

#include "model/druckdokument.h"
#include "model/projekt.h"

#include <QLocale>

namespace frigano {

namespace {

bool istZone(const QString &Text)
{
    // Exactly one character, '1' to '5'; "12" and "" are not zones.
    return Text.size() == 1 && Text.at(0) >= u'1' && Text.at(0) <= u'5';
}

} // namespace

void ZonenzeileAufbereiten(QString &Zeile)
{
    const qsizetype strich = Zeile.lastIndexOf(u'|');
    if (strich < 0) {
        return;
    }
    // Only the part after the last '|' is rewritten, so the city and the zone number before it
    // stay as they are.
    QString rest = Zeile.mid(strich + 1);
    if (rest.contains(QStringLiteral("gen"))) {
        return;
    }
    // The order matters: no word put in holds a letter that a later step replaces. "östlich" has
    // an "s", so "s" goes first.
    rest.replace(u's', QStringLiteral("südlich"), Qt::CaseInsensitive);
    rest.replace(u'o', QStringLiteral("östlich"), Qt::CaseInsensitive);
    rest.replace(u'w', QStringLiteral("westlich"), Qt::CaseInsensitive);
    rest.replace(u'n', QStringLiteral("nördlich"), Qt::CaseInsensitive);
    // strich + 1 keeps the '|' itself in the left part.
    Zeile = Zeile.left(strich + 1) + rest;
}

QString ZoneAusWahl(const QString &Stadt, const QString &Umgebung, int Spalte)
{
    // Spalte 2 with an empty Umgebung cell falls back to the city cell. Example: Stadt "Augsburg
    // 3", Spalte 0 is cut to "3" below and returned.
    QString zone = Spalte == 2 && !Umgebung.isEmpty() ? Umgebung : Stadt;
    const qsizetype blank = zone.lastIndexOf(u' ');
    if (blank >= 0) {
        zone = zone.mid(blank + 1);
    }
    if (istZone(zone)) {
        return zone;
    }
    // "3+2" and "1a": the leading digit, the zone the calculation knows.
    if (!zone.isEmpty() && istZone(zone.left(1))) {
        return zone.left(1);
    }
    return QString();
}

Heizortwerte HeizortAusZelle(const QString &Zelle)
{
    Heizortwerte w;
    w.Temperatur = Zelle;
    // Without 'W' the whole cell is the temperature. "-10W" has no blank, so it also stays whole,
    // and only Windstark is set.
    if (Zelle.contains(u'W')) {
        w.Windstark = true;
        const qsizetype blank = Zelle.indexOf(u' ');
        if (blank >= 0) {
            w.Temperatur = Zelle.left(blank);
        }
    }
    return w;
}

QString LBText(double Laenge, double Breite)
{
    // A width of 0 gives a dash instead of a division by zero. Laenge 12 and Breite 8 give 1.5,
    // shown with two decimals.
    if (Breite == 0.0) {
        return QStringLiteral("l/b = -");
    }
    return QStringLiteral("l/b = ") + myFloatToStr(2, true, true, Laenge / Breite);
}

QStringList MonatsnamenLang(const QLocale &Locale)
{
    QStringList namen;
    for (int m = 1; m <= 12; ++m) {
        // For the C locale the program's own Monatsname supplies the names. Any other locale gives
        // its standalone month names.
        namen << (Locale.language() == QLocale::C ? Monatsname(m) : Locale.standaloneMonthName(m));
    }
    return namen;
}

int Auswahlwert(int ItemIndex, int Versatz, int Geladen)
{
    // Example: a month box with Versatz 1 gives 1 for item 0. With ItemIndex -1 and a loaded 13 it
    // gives 13, not 0.
    return ItemIndex >= 0 ? ItemIndex + Versatz : Geladen;
}

void ProjektDeckblatt(DruckDokument &Druck, const tProjekt &Projekt, const QString &Titel)
{
    Log(QStringLiteral("Projekt.drucken"), 0);
    for (int i = 0; i < 3; ++i) {
        Druck.Leerzeile();
    }
    Druck.Zentriert();
    Druck.Ueberschrift(Titel);
    Druck.Linksbuendig();
    Druck.Leerzeile();
    Druck.Leerzeile();
    // Each row below starts with '|', so its heading and value land in this table's columns.
    Druck.Tabelle(QStringLiteral("0,20,-20,60"));
    // Spacing inside the table is a row of one blank; Druck.Leerzeile is used only before the
    // table and after its last row.
    const QString leer = QStringLiteral(" ");
    const auto zeile = [&Druck](const QString &Kopf, const QString &Wert) {
        // Only the value goes through Benutzertext; the fixed headings go in as they are.
        Druck.Zeile(u'|' + Kopf + u'|' + Benutzertext(Wert));
    };
    Druck.Zeile(leer);
    zeile(QStringLiteral("Projekt-Nr. "), Projekt.pnr);
    Druck.Zeile(leer);
    zeile(QStringLiteral("Projekt-Bezeichnung "), Projekt.pb1);
    if (!Projekt.pb2.isEmpty()) {
        // The second designation line gets an empty heading cell, so its value follows the first
        // one.
        zeile(QString(), Projekt.pb2);
    }
    Druck.Zeile(leer);
    zeile(QStringLiteral("Straße "), Projekt.pstrasse);
    Druck.Zeile(leer);
    zeile(QStringLiteral("PLZ Ort "), Projekt.port);
    for (int i = 0; i < 3; ++i) {
        Druck.Zeile(leer);
    }
    // The client and the planner share the same block of name, street and town rows.
    const auto partei = [&](const QString &Rolle,
                            const QString &Name,
                            const QString &Strasse,
                            const QString &Ort) {
        zeile(Rolle, Name);
        Druck.Zeile(leer);
        zeile(QStringLiteral("Straße "), Strasse);
        Druck.Zeile(leer);
        zeile(QStringLiteral("PLZ Ort "), Ort);
    };
    partei(QStringLiteral("Bauherr "), Projekt.bname, Projekt.bstrasse, Projekt.bort);
    Druck.Zeile(leer);
    Druck.Zeile(leer);
    partei(QStringLiteral("Planer "), Projekt.aname, Projekt.astrasse, Projekt.aort);
    for (int i = 0; i < 3; ++i) {
        Druck.Zeile(leer);
    }
    zeile(QStringLiteral("Bearbeiter "), Projekt.Bearbeiter);
    Druck.Zeile(leer);
    zeile(QStringLiteral("Bearbeitungsdatum "), Projekt.BeDatum);
    Druck.Zeile(leer);
    zeile(QStringLiteral("Änderungsdatum "), Projekt.ChDatum);
    Druck.Zeile(leer);
    zeile(QStringLiteral("Bemerkung "), Projekt.Bemerkung);
    Druck.Leerzeile();
    Druck.Seitenumbruch();
}

} // namespace frigano
