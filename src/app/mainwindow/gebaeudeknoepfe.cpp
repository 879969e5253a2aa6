// The building commands of the sheet "Projekt" and the annual course of the sheet "Raum".

#include "kuehlform.h"

#include "app/logic/gebaeudebefehle.h"
#include "app/logic/jahresverlauf.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/pages/frameprojekt.h"

#include "controls/choice/mycheckbox.h"
#include "controls/dialogs/wartenform.h"
#include "controls/listview/mylistview.h"

#include "print/vorschau/druckform.h"

#include "base/uiservices.h"

#include <QLocale>

namespace frigano {

namespace {

// Builds the progress callbacks that long calculations report through: each one forwards to the
// shared wait window that GetWartenForm() returns, and Start opens that window with both of its
// flags false.
Wartefortschritt wartefenster()
{
    Wartefortschritt w;
    w.Start = [](const QString &Text) { GetWartenForm()->Start(Text, false, false); };
    w.Info = [](const QString &Text) { GetWartenForm()->SetInfo(Text); };
    w.Schritt = [] { GetWartenForm()->Step(); };
    w.Position = [](double X) { GetWartenForm()->SetPosition(X); };
    w.Prozent = [](int P) { GetWartenForm()->SetProzent(P); };
    w.Ende = [] { GetWartenForm()->Ende(); };
    return w;
}

} // namespace

// Empties the preview's document before handing it to the calculation, so each run writes its
// report onto a blank document. The month names follow the system locale.
Rechenlauf TKuehlForm::rechenlauf()
{
    TDruck *druck = m_anwendung.Druck();
    druck->clear();
    return {druck->Dokument(),
            Daten().Projekt,
            *Daten().Tabellen,
            wartefenster(),
            MonatsnamenVon(QLocale::system()),
            {}};
}

// Without a preview nothing is shown. Otherwise the report's title, its kind, the project number
// and pb1 are set on the preview's output, and the preview is then shown modally.
void TKuehlForm::berichtZeigen(const QString &Titel, const QString &Art)
{
    TDruck *druck = m_anwendung.Druck();
    if (!druck) {
        return;
    }
    const tProjekt &projekt = Daten().Projekt;
    druck->Ausgabe().setBericht({Titel, Art, projekt.pnr, projekt.pb1});
    druck->ShowModal();
}

void TKuehlForm::gebaeudeCoolbtnClick()
{
    gebaeudeBericht(Gebaeudekuehllast,
                    QStringLiteral("Gebäudekühllast"),
                    QStringLiteral("Gebäudekühllast"));
}

void TKuehlForm::gebaeudeHeatbtnClick()
{
    // Wraps Gebaeudewaermebedarf in a lambda so that it matches the std::function parameter of
    // gebaeudeBericht.
    gebaeudeBericht([](const Rechenlauf &Lauf,
                       const QList<Gebaeudeetage> &Etagen,
                       const Deckblattschreiber &
                               Deckblatt) { return Gebaeudewaermebedarf(Lauf, Etagen, Deckblatt); },
                    QStringLiteral("Norm-Gebäudewärmebedarf"),
                    QStringLiteral("Gebäudewärmebedarf"));
}

void TKuehlForm::gebaeudeBericht(const std::function<bool(const Rechenlauf &,
                                                          const QList<Gebaeudeetage> &,
                                                          const Deckblattschreiber &)> &Befehl,
                                 const QString &Titel,
                                 const QString &Art)
{
    // The page's fields count, as after leaving the sheet.
    Frame_Projekt->SpeichereProjekt(Daten().Projekt);
    // The floors are read from the building tree. An empty list means no command runs and no
    // report is shown.
    const QList<Gebaeudeetage> etagen = GebaeudeetagenAusBaum(tree->Core());
    // A command that returns false leaves the preview hidden.
    if (!etagen.isEmpty() && Befehl(rechenlauf(), etagen, deckblattschreiber())) {
        berichtZeigen(Titel, Art);
    }
}

void TKuehlForm::JahresbtnClick()
{
    // Runs only when the editor's fields apply to the working room and the room's Typ has the bit
    // of value 2 set. For example, Typ 3 passes and Typ 1 returns here.
    if (!m_steuerung->Editor().Form2cool() || (Daten().Arbeitsraum.Typ & 2) == 0) {
        return;
    }
    // The two switches come from the project sheet's checkboxes "Jahrbeidechk" and
    // "jahrdrehenchk".
    Jahresschalter schalter;
    schalter.BeideVerfahren = Frame_Projekt->Jahrbeidechk->Checked();
    schalter.Drehen = Frame_Projekt->jahrdrehenchk->Checked();
    const auto hinweis = [](const QString &Text) { ShowInfo(Text); };
    if (Jahresverlauf(rechenlauf(), Daten().Arbeitsraum, schalter, hinweis)) {
        berichtZeigen(QStringLiteral("Kühllast - Jahresverlauf"), QStringLiteral("Jahresverlauf"));
    }
}

// An empty function means the report gets no cover sheet. When Berichtseinstellungen is unset, the
// cover sheet is written.
std::function<void(const QString &Titel)> TKuehlForm::deckblattschreiber()
{
    // "Deckblatt" of the settings decides, as for the room reports.
    if (Berichtseinstellungen && !Berichtseinstellungen().Deckblatt) {
        return {};
    }
    return [this](const QString &Titel) { Frame_Projekt->drucken(Titel); };
}

} // namespace frigano
