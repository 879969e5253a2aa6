/*
 * Builds the time selector of the load dialogs, whose Art fixes at construction which controls
 * exist: kurzchk only for Kurzverfahren, and zeit1..zeit3 only for Optionen. Methods branch on
 * m_art or on null tests. Felder derives the choice from whichever controls exist and reads both
 * hours, and SetFelder writes them back. Every control change goes through geaendert, which
 * re-enables uhrpanel from Felder and then calls OnChange. Hours pass only through their bindings,
 * so the bounds and formatting live in bindung::StundeVon and StundeBis.
 */
#include "zeitwahl.h"

#include "lastdialog.h"

#include "app/felder/bindungsfeld.h"
#include "app/logic/zahlbindung.h"

#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"

namespace frigano {

namespace {

// An hour as its field gives it through its binding: none when the field is empty or refuses
// it (the field then shows why).
Zahlwert stunde(const TEdit2 *Feld, const Zahlbindung &B)
{
    const Zahllesung l = BindungLesen(Feld, B);
    // Either an empty text or any message gives an empty Zahlwert, so Felder never carries a
    // refused hour.
    return l.Leer || !l.Meldung.isEmpty() ? Zahlwert() : Zahlwert(l.Wert);
}

// A stored hour as it is (one beyond 1..24 shows the field's error); none empties the field.
void stundeZeigen(TEdit2 *Feld, const Zahlbindung &B, const Zahlwert &Wert)
{
    if (Wert) {
        BindungZeigen(Feld, B, *Wert);
    } else if (!Feld->Text().isEmpty()) {
        Feld->SetText(QString());
    }
}

} // namespace

TZeitwahl::TZeitwahl(QWidget *Owner, Art Wahlart, const QString &Uhrzeit, const QString &Hinweis)
    : TMyPanel(Owner)
    , m_art(Wahlart)
{
    setObjectName(QStringLiteral("Zeitwahl"));
    resize(330, 120);
    // Running y for stacked rows: each option row adds 22 px, and the panel adds its own height
    // plus 2.
    int oben = 2;
    if (m_art == Art::Kurzverfahren) {
        kurzchk = new TMyCheckbox(this);
        kurzchk->setObjectName(QStringLiteral("kurzchk"));
        kurzchk->move(4, oben);
        kurzchk->SetCaption(QStringLiteral("Zeiten vom Kurzverfahren"));
        kurzchk->SetHint(QStringLiteral(
                "Es werden dann die Zeiten genommen, die für den Betriebszeitraum in der "
                "Übersicht ausgewählt werden können. (z.B. 8-16, 8-20 Uhr)"));
        kurzchk->OnClick = [this](QObject *) { geaendert(); };
        oben += 22;
    } else {
        zeit1 = formbau::option(this, QStringLiteral("zeit1"), Uhrzeit, {4, oben, 0, 0});
        zeit1->OnClick = [this](QObject *) { geaendert(); };
        oben += 22;
    }
    uhrpanel = new TMyPanel(this);
    uhrpanel->setObjectName(QStringLiteral("uhrpanel"));
    uhrpanel->setGeometry(20, oben, 306, 58);
    // The clock label depends on the mode, while zeit1's caption comes from the Uhrzeit argument.
    const QString von = m_art == Art::Kurzverfahren ? QStringLiteral("Uhrzeit von:")
                                                    : QStringLiteral("von");
    // Own labels: the fields' left captions would be lined up in one column.
    formbau::label(uhrpanel, QString(), von, {4, 4, 0, 0});
    // Whole hours 1..24: one beyond shows the field's error and keeps OK disabled.
    vontxt = BindungsFeld(uhrpanel, "vontxt", QString(), {90, 2, 40, 0}, bindung::StundeVon);
    formbau::label(uhrpanel, QString(), QStringLiteral("bis:"), {150, 4, 0, 0});
    bistxt = BindungsFeld(uhrpanel, "bistxt", QString(), {180, 2, 40, 0}, bindung::StundeBis);
    vontxt->OnChange = [this](QObject *) { geaendert(); };
    bistxt->OnChange = [this](QObject *) { geaendert(); };
    hinweis = formbau::label(uhrpanel, QString(), Hinweis, {4, 26, 300, 0});
    hinweis->setObjectName(QStringLiteral("hinweis"));
    // Shrinks or grows the panel to end 2 px below the note.
    uhrpanel->resize(uhrpanel->width(), hinweis->Bottom() + 2);
    oben = uhrpanel->Bottom() + 2;
    if (m_art == Art::Optionen) {
        zeit2 = formbau::option(this,
                                QStringLiteral("zeit2"),
                                QStringLiteral("nur wenn Personen im Raum sind"),
                                {4, oben, 0, 0});
        zeit3 = formbau::option(this,
                                QStringLiteral("zeit3"),
                                QStringLiteral("KurzZeitSpanne"),
                                {4, oben + 22, 0, 0});
        zeit2->OnClick = [this](QObject *) { geaendert(); };
        zeit3->OnClick = [this](QObject *) { geaendert(); };
        oben += 44;
    }
    // Only the width of the earlier resize(330, 120) survives; the height follows the rows built,
    // e.g. the panel's bottom + 2 + 44 + 2 in Optionen mode.
    resize(width(), oben + 2);
}

ZeitFelder TZeitwahl::Felder() const
{
    ZeitFelder f;
    if (m_art == Art::Kurzverfahren) {
        // In Kurzverfahren an unchecked box means the clock span, never Keine.
        f.Wahl = kurzchk->Checked() ? Zeitwahl::KurzZeitSpanne : Zeitwahl::Uhrzeit;
    } else if (zeit1->Checked()) {
        f.Wahl = Zeitwahl::Uhrzeit;
    } else if (zeit2->Checked()) {
        f.Wahl = Zeitwahl::Personen;
    } else if (zeit3->Checked()) {
        f.Wahl = Zeitwahl::KurzZeitSpanne;
    } else {
        // Keine when no option is checked, e.g. after SetFelder with Keine.
        f.Wahl = Zeitwahl::Keine;
    }
    // The hours are read whatever the choice, so a hidden span keeps its values in the result.
    f.von = stunde(vontxt, bindung::StundeVon);
    f.bis = stunde(bistxt, bindung::StundeBis);
    return f;
}

void TZeitwahl::SetFelder(const ZeitFelder &Felder)
{
    if (m_art == Art::Kurzverfahren) {
        // Any choice other than KurzZeitSpanne unchecks the box, so Personen shows as the clock
        // span here.
        kurzchk->SetChecked(Felder.Wahl == Zeitwahl::KurzZeitSpanne);
    } else {
        switch (Felder.Wahl) {
        case Zeitwahl::Uhrzeit:
            zeit1->SetChecked(true);
            break;
        case Zeitwahl::Personen:
            zeit2->SetChecked(true);
            break;
        case Zeitwahl::KurzZeitSpanne:
            zeit3->SetChecked(true);
            break;
        case Zeitwahl::Keine:
            zeit1->SetChecked(false);
            zeit2->SetChecked(false);
            zeit3->SetChecked(false);
            break;
        }
    }
    stundeZeigen(vontxt, bindung::StundeVon, Felder.von);
    stundeZeigen(bistxt, bindung::StundeBis, Felder.bis);
    // Goes through Felder, so the panel state follows the controls just written.
    PanelAnpassen();
}

void TZeitwahl::PanelAnpassen()
{
    // In Kurzverfahren this enables the panel exactly while the box is unchecked.
    uhrpanel->SetEnabled(Felder().Wahl == Zeitwahl::Uhrzeit);
}

void TZeitwahl::Fokus()
{
    // The tests follow which controls exist: kurzchk is null in Optionen mode, and zeit2 and zeit3
    // are null in Kurzverfahren.
    if (uhrpanel->Enabled()) {
        vontxt->setFocus();
    } else if (kurzchk) {
        kurzchk->setFocus();
    } else if (zeit2->Checked()) {
        zeit2->setFocus();
    } else if (zeit3->Checked()) {
        zeit3->setFocus();
    } else {
        zeit1->setFocus();
    }
}

void TZeitwahl::geaendert()
{
    PanelAnpassen();
    // OnChange may be unset; the panel is adjusted regardless.
    if (OnChange) {
        OnChange();
    }
}

} // namespace frigano
