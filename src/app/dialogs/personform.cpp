/*
 * Builds and checks the persons dialog for one tPerson: a time control in short-procedure mode, a
 * count field bound through a one-row Feldbau table, and the activity radio group. fuellen maps
 * PersonZeigen's fields onto the controls. pruefeEintrag reads them back, stops if the table
 * refuses the count, and otherwise stores the count into Person before PersonPruefen judges the
 * rest.
 */
#include "personform.h"

#include "zeitwahl.h"

#include "app/felder/lastfeldbau.h"

#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"

namespace frigano {

TKuehl_PersonForm::TKuehl_PersonForm()
    : TLastDialog(QStringLiteral("Kuehl_PersonForm"),
                  QStringLiteral("Angabe zu den Personen"),
                  false,
                  QSize(390, 290))
{
    SpaeterBauen(static_cast<PersonTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_PersonForm::aufbauen()
{
    Zeit = new TZeitwahl(this,
                         TZeitwahl::Art::Kurzverfahren,
                         QString(),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 !"));
    Zeit->move(10, 10);
    Zeit->OnChange = [this] { Pruefen(); };
    Feldbau<tPerson> bau(QStringLiteral("Lastdialog"));
    anztxt = bau.Feld(this,
                      QStringLiteral("anztxt"),
                      {150, Zeit->Bottom() + 8, 60, 0},
                      bindung::PersonAnz);
    m_felder = bau.Tabelle(Personzeilen());
    anztxt->OnChange = [this](QObject *) { Pruefen(); };
    aktivbox = new TmyRadiogroup(this);
    aktivbox->setObjectName(QStringLiteral("aktivbox"));
    aktivbox->setGeometry(10, anztxt->y() + 32, 370, 86);
    aktivbox->SetCaption(QStringLiteral("Aktivitätsgrad"));
    aktivbox->SetItemsText(WahlTexte(Aktivitaetsgrade()));
    aktivbox->OnClick = [this](QObject *) { Pruefen(); };
}

void TKuehl_PersonForm::fuellen()
{
    const PersonFelder f = PersonZeigen(Person);
    // f.Kurz selects the short-procedure span or the clock time, and von and bis pass through
    // unchanged.
    Zeit->SetFelder({f.Kurz ? Zeitwahl::KurzZeitSpanne : Zeitwahl::Uhrzeit, f.von, f.bis});
    m_felder.Zeigen(Person);
    aktivbox->SetItemindex(f.Aktiv);
}

bool TKuehl_PersonForm::pruefeEintrag()
{
    const ZeitFelder zeit = Zeit->Felder();
    PersonFelder f;
    f.Kurz = zeit.Wahl == Zeitwahl::KurzZeitSpanne;
    f.von = zeit.von;
    f.bis = zeit.bis;
    f.Aktiv = aktivbox->Itemindex();
    // A refused count returns before Nehmen, so Person keeps its previous count.
    if (m_felder.Ablehnung(Person)) {
        return false;
    }
    // The count must be in Person before PersonPruefen, which checks f against the record.
    m_felder.Nehmen(Person);
    return PersonPruefen(f, Person).Ok;
}

void TKuehl_PersonForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
