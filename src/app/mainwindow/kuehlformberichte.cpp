/*
 * Connects the room sheet's report buttons to the room report commands. Each click handler calls
 * bericht with its command function, a cover-sheet writer, a log tag, and the report's title and
 * file-name kind. bericht builds a RaumBericht over the print preview's document, the working
 * room, the project and the tables, and runs the command. Only when the command succeeds does it
 * show the report through berichtZeigen. The sketch button instead calls the SkizzeZeigen hook.
 */
#include "kuehlform.h"

#include "app/logic/kuehlsteuerung.h"
#include "app/logic/raumbefehle.h"

#include "controls/buttons/mybtn.h"
#include "print/vorschau/druckform.h"

#include "base/log.h"
#include "base/uiservices.h"

namespace frigano {

namespace {

using Befehl = bool (*)(RaumBericht &);

// Builds the report of one command over the working room and shows it in the preview.
void bericht(TKuehlForm &Form,
             Befehl Ausfuehren,
             std::function<void(const QString &)> Deckblatt,
             const QString &Protokoll,
             const QString &Titel,
             const QString &Art)
{
    TDruck *druck = Form.Anwendung().Druck();
    // Without a print preview, no report is built and nothing is shown.
    if (!druck) {
        return;
    }
    Projektdaten &d = Form.Daten();
    // The report switches come from Berichtseinstellungen when it is set. Otherwise a
    // default-constructed KuehlEinstellungen is used.
    RaumBericht b(druck->Dokument(),
                  d.Arbeitsraum,
                  d.Projekt,
                  *d.Tabellen,
                  Form.Berichtseinstellungen ? Form.Berichtseinstellungen() : KuehlEinstellungen{});
    KuehlSteuerung &steuerung = Form.Steuerung();
    // Anwenden returns what the editor's Form2cool returns. These lambdas capture the controller
    // and the preview only for the lifetime of the local report b.
    b.Anwenden = [&steuerung] { return steuerung.Editor().Form2cool(); };
    b.Leeren = [druck] { druck->clear(); };
    b.Deckblatt = std::move(Deckblatt);
    b.Diagramm = Form.Diagrammschreiber;
    b.Hinweis = [](const QString &Text) { ShowInfo(Text); };
    // When the command returns false, nothing is shown and nothing is logged.
    if (!Ausfuehren(b)) {
        return;
    }
    // Only the EDV report passes a tag. It logs "ShowModal" before the preview is shown and
    // "edvbtn" after berichtZeigen returns.
    if (!Protokoll.isEmpty()) {
        Log(QStringLiteral("ShowModal"), 0);
    }
    Form.berichtZeigen(Titel, Art);
    if (!Protokoll.isEmpty()) {
        Log(Protokoll, 0);
    }
}

} // namespace

void TKuehlForm::berichteVerbinden()
{
    edvbtn->OnClick = [this](QObject *) { edvbtnClick(); };
    kurzbtn->OnClick = [this](QObject *) { kurzbtnClick(); };
    heizbtn->OnClick = [this](QObject *) { heizbtnClick(); };
    Raumaufbaubtn->OnClick = [this](QObject *) { RaumaufbaubtnClick(); };
    skizzebtn->OnClick = [this](QObject *) { skizzebtnClick(); };
}

void TKuehlForm::edvbtnClick()
{
    bericht(*this,
            &EdvBericht,
            deckblattschreiber(),
            QStringLiteral("edvbtn"),
            QStringLiteral("Kühllastberechnung - EDV-Verfahren"),
            QStringLiteral("Kühllast EDV-Verfahren"));
}

void TKuehlForm::kurzbtnClick()
{
    bericht(*this,
            &KurzBericht,
            deckblattschreiber(),
            QString(),
            QStringLiteral("Kühllastberechnung - Kurzverfahren"),
            QStringLiteral("Kühllast Kurzverfahren"));
}

void TKuehlForm::heizbtnClick()
{
    bericht(*this,
            &HeizBericht,
            deckblattschreiber(),
            QString(),
            QStringLiteral("Norm-Wärmebedarfsberechnung nach DIN 4701"),
            QStringLiteral("Wärmebedarf"));
}

void TKuehlForm::RaumaufbaubtnClick()
{
    // The room-structure report has no cover sheet; nullptr becomes an empty std::function.
    bericht(*this,
            &RaumaufbauBericht,
            nullptr,
            QString(),
            QStringLiteral("Raumaufbau"),
            QStringLiteral("Raumaufbau"));
}

void TKuehlForm::skizzebtnClick()
{
    // Without the hook, the button does nothing.
    if (SkizzeZeigen) {
        SkizzeZeigen();
    }
}

} // namespace frigano
