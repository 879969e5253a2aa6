/*
 * The plant-times dialog: a time choice and two load limits, shown from and written back to the
 * record Anlage. The constructor only hands aufbauen to SpaeterBauen. fuellen, pruefeEintrag and
 * fokussieren then work on the built controls. Both limit fields come from one Feldbau, whose
 * table m_felder shows, refuses and takes them together, so each limit is not handled on its own.
 */
#include "anlagenform.h"

#include "zeitwahl.h"

#include "app/felder/lastfeldbau.h"

#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"

namespace frigano {

Tkuehl_AnlagenForm::Tkuehl_AnlagenForm()
    : TLastDialog(QStringLiteral("kuehl_AnlagenForm"),
                  QStringLiteral("Anlagenzeiten"),
                  true,
                  QSize(400, 330))
{
    SpaeterBauen(static_cast<AnlagenTeile &>(*this), [this] { aufbauen(); });
}

void Tkuehl_AnlagenForm::aufbauen()
{
    Zeit = new TZeitwahl(this,
                         TZeitwahl::Art::Optionen,
                         QStringLiteral("Uhrzeit"),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 ! "
                                        "Auch von 20 bis 6 möglich.                          "
                                        "        In anderen Zeiten ist die Anlage aus."));
    Zeit->move(10, 8);
    Zeit->OnChange = [this] { Pruefen(); };
    // The limit rows sit 8 pixels below the time choice, whose height is only known once it is
    // built. For example, a Bottom() of 150 puts the cooling field at 158, its label at 160 and
    // the heating field at 184.
    const int oben = Zeit->Bottom() + 8;
    formbau::label(this, QString(), QStringLiteral("Begrenzung"), {10, oben + 2, 0, 0});
    Feldbau<tAnlage> bau(QStringLiteral("Lastdialog"));
    cooltxt = bau.Feld(this, QStringLiteral("cooltxt"), {160, oben, 80, 0}, bindung::AnlageCool);
    heattxt = bau.Feld(this,
                       QStringLiteral("heattxt"),
                       {160, oben + 26, 80, 0},
                       bindung::AnlageHeat);
    // The table is taken after both Feld calls, so it holds both fields.
    m_felder = bau.Tabelle(Anlagenzeilen());
    cooltxt->SetCapRechts(QStringLiteral("W"));
    heattxt->SetCapRechts(QStringLiteral("W"));
    formbau::label(this,
                   QString(),
                   QStringLiteral(
                           "Durch die Begrenzung kann maximal die angegebene Last im Kühlfall "
                           "abgeführt (im Heizfall zugeführt) werden, wodurch sich die "
                           "Raumtemperatur ändern wird."),
                   {10, oben + 56, 380, 0});
    formbau::label(this,
                   QString(),
                   QStringLiteral(
                           "Um die Anlage in der angegebenen Zeit zu begrenzen, ist ein Wert "
                           ">0 erforderlich."),
                   {10, oben + 100, 380, 0});
    // Checked on every change, so that Enter on a limit takes it along.
    cooltxt->OnChange = [this](QObject *) { Pruefen(); };
    heattxt->OnChange = [this](QObject *) { Pruefen(); };
}

void Tkuehl_AnlagenForm::fuellen()
{
    // The time choice gets its fields through AnlageZeigen, and the limits go through the table.
    const AnlageFelder f = AnlageZeigen(Anlage);
    Zeit->SetFelder(f.Zeit);
    m_felder.Zeigen(Anlage);
}

bool Tkuehl_AnlagenForm::pruefeEintrag()
{
    AnlageFelder f;
    f.Zeit = Zeit->Felder();
    // m_felder.Nehmen runs only after both checks pass; a failing time or a refused limit returns
    // false first.
    if (!AnlagePruefen(f, Anlage).Ok || m_felder.Ablehnung(Anlage)) {
        return false;
    }
    m_felder.Nehmen(Anlage);
    return true;
}

void Tkuehl_AnlagenForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
