/*
 * Ties TEdit2 number fields to a Zahlbindung: fields are built or configured from its decimals,
 * bounds, negative flag and name. Values go in through ZahlText or ErrechnetText and come out
 * through ZahlLesen, so no field formats numbers itself. KwertBoxBinden installs a field check
 * against a project obtained on demand.
 */
#include "bindungsfeld.h"

#include "app/logic/katalogpruefung.h"

#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"

namespace frigano {

TEdit2 *BindungsFeld(QWidget *Owner,
                     const QString &Name,
                     const QString &Caption,
                     const QRect &Ort,
                     const Zahlbindung &B)
{
    TEdit2 *f = formbau::zahlFeld(Owner, Name, Caption, Ort, B.Stellen, B.Min, B.Max);
    f->SetNa_Negativ(B.Negativ);
    // A field whose label stands apart names itself by the binding.
    f->SetMeldename(B.Name);
    return f;
}

TEdit2 *BindungsFeld(QWidget *Owner, const QString &Name, const QRect &Ort, const Zahlbindung &B)
{
    // The caption is the binding's name followed by a space.
    return BindungsFeld(Owner, Name, B.Name + u' ', Ort, B);
}

void BindungSetzen(TEdit2 *Feld, const Zahlbindung &B)
{
    Feld->SetNa_typ(na_zahl);
    Feld->SetNa_Stellen(B.Stellen);
    Feld->SetNa_Negativ(B.Negativ);
    Feld->SetMinWert(B.Min);
    Feld->SetMaxWert(B.Max);
    Feld->SetMeldename(B.Name);
}

void BindungZeigen(TEdit2 *Feld, const Zahlbindung &B, double Wert)
{
    Feld->SetStoredText(ZahlText(B, Wert));
}

void BindungErrechnet(TEdit2 *Feld, const Zahlbindung &B, double Wert)
{
    const QString text = ErrechnetText(B, Wert);
    // Writes only on a difference, leaving an unchanged text untouched.
    if (Feld->Text() != text) {
        Feld->SetText(text);
    }
}

Zahllesung BindungLesen(const TEdit2 *Feld, const Zahlbindung &B)
{
    return ZahlLesen(B, Feld->Text());
}

void KwertBoxBinden(TEdit2 *Box, std::function<const tProjekt *()> Projekt)
{
    Box->OnCheck = [Box, Projekt = std::move(Projekt)](QObject *, QString &Fehler) {
        // The project is asked on every check, so one that appears later is used without
        // rebinding.
        const tProjekt *p = Projekt ? Projekt() : nullptr;
        Fehler = p ? KwertVerweisPruefen(Box->Text(), *p) : KwertTextAbgelehnt(Box->Text());
    };
    // Judges the current text at once, so a refused text shows its error right after binding.
    Box->Check();
}

} // namespace frigano
