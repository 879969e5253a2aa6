/*
 * Turns the print dialog's answer into a print job and supplies the texts of the notes that go
 * with printing. druckDialogVorgabe presets the dialog for the stored pages. druckPlanen expands
 * the chosen range into the page order sent to the printer, plus the driver's copy count.
 */
#include "druckplan.h"

#include <algorithm>

namespace frigano {

DruckDialogDaten druckDialogVorgabe(int Seitenzahl)
{
    DruckDialogDaten d;
    // At least 1, so a report without pages still gets a valid range of 1..1.
    d.MaxSeite = std::max(1, Seitenzahl);
    d.Bis = d.MaxSeite;
    return d;
}

DruckPlan druckPlanen(const DruckDialogDaten &Wahl, int Seitenzahl, int AktuelleSeite, Kopienweg Weg)
{
    QList<int> bereich;
    switch (Wahl.Bereich) {
    case DruckBereich::Alle:
        for (int s = 1; s <= Seitenzahl; ++s) {
            bereich.append(s);
        }
        break;
    case DruckBereich::Auswahl:
        if (AktuelleSeite >= 1 && AktuelleSeite <= Seitenzahl) {
            bereich.append(AktuelleSeite);
        }
        break;
    case DruckBereich::Seiten:
        // The bounds are clamped to the stored pages: Von 0 and Bis 9 over 5 pages give 1..5, and
        // Von 4 with Bis 2 gives nothing.
        for (int s = std::max(1, Wahl.Von); s <= std::min(Wahl.Bis, Seitenzahl); ++s) {
            bereich.append(s);
        }
        break;
    }
    const int kopien = std::max(1, Wahl.Kopien);
    DruckPlan plan;
    plan.Sortiert = Wahl.Sortiert;
    // Range 1..2 with 3 copies: Intern gives 1,2,1,2,1,2 and one driver copy; Treiber gives 1,2
    // and 3 driver copies. The internal repetition is in this sorted order whatever Sortiert says.
    if (Weg == Kopienweg::Intern) {
        for (int k = 0; k < kopien; ++k) {
            plan.Seiten.append(bereich);
        }
    } else {
        plan.Seiten = bereich;
        plan.TreiberKopien = kopien;
    }
    return plan;
}

bool mehrfachHinweisFaellig(bool Gedruckt, int Kopien, bool Abgeschaltet)
{
    return Gedruckt && Kopien > 1 && !Abgeschaltet;
}

QString mehrfachHinweisText()
{
    return QStringLiteral("Sie wollten mehrere Seiten drucken. Stimmt die Anzahl der Seiten?\r\n"
                          "(Falls nicht, kann die interne Methode im Druckmenü verändert werden).");
}

QString mehrfachHinweisSchalter()
{
    return QStringLiteral("Diesen Hinweis nicht mehr anzeigen.");
}

QString unvollstaendigMeldung()
{
    return QStringLiteral("Der Bericht konnte nicht vollständig aufgebaut werden. Die Vorschau "
                          "zeigt nur die Seiten bis zum Fehler. Drucken, PDF und E-Mail sind "
                          "für diesen Bericht gesperrt.");
}

QString unvollstaendigAbgelehnt()
{
    return QStringLiteral("Dieser Bericht ist unvollständig. Er kann nicht gedruckt, als PDF "
                          "gesichert oder verschickt werden.");
}

} // namespace frigano
