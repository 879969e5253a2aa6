/*
 * The settings dialog has a fixed size. In the constructor, FormCreate reads the placement and the
 * three report switches from the program ini into m_gelesen before any control exists. aufbauen,
 * handed to SpaeterBauen, builds the group box, the three check boxes and the two buttons, then
 * ticks the boxes from m_gelesen. Einstellungen answers from m_gelesen until the controls are
 * built, and from the check boxes after that. done runs FormClose, which stores the placement and
 * writes Einstellungen() back. A dialog closed before it was built therefore writes the switches
 * it read.
 */
#include "einstellungform.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/formbau.h"
#include "controls/forms/applystil.h"

#include "draw/screen.h"
#include "base/inifile2.h"

namespace frigano {

TKuehl_Einstellungform::TKuehl_Einstellungform(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("Kuehl_Einstellungform"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Einstellungen"));
    setFixedSize(260, 160);
    // FormCreate must run before SpaeterBauen: aufbauen reads m_gelesen, which is filled here.
    FormCreate();
    SpaeterBauen(static_cast<EinstellungTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_Einstellungform::aufbauen()
{
    GroupBox1 = new TMyGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Drucken"));
    GroupBox1->SetImage(bi_Print);
    GroupBox1->setGeometry(8, 8, 244, 100);
    deckblattchk = formbau::haken(GroupBox1,
                                  QStringLiteral("deckblattchk"),
                                  QStringLiteral("Deckblatt"),
                                  {16, 24, 220, 17});
    eigenchk = formbau::haken(GroupBox1,
                              QStringLiteral("eigenchk"),
                              QStringLiteral("Raumaufbau und Eigenschaften"),
                              {16, 48, 220, 17});
    diagrammchk = formbau::haken(GroupBox1,
                                 QStringLiteral("diagrammchk"),
                                 QStringLiteral("Diagramme"),
                                 {16, 72, 220, 17});

    Okbtn = new TBtnOk(this);
    Okbtn->setObjectName(QStringLiteral("Okbtn"));
    Okbtn->move(8, 122);
    Abbruchbtn = new TBtnCancel(this);
    Abbruchbtn->setObjectName(QStringLiteral("Abbruchbtn"));
    Abbruchbtn->move(172, 122);
    deckblattchk->SetChecked(m_gelesen.Deckblatt);
    eigenchk->SetChecked(m_gelesen.Eigenschaften);
    diagrammchk->SetChecked(m_gelesen.Diagramme);
}

TKuehl_Einstellungform::~TKuehl_Einstellungform() = default;

FormPlacement TKuehl_Einstellungform::Placement() const
{
    // Only the position is stored, because the size is fixed by setFixedSize.
    return {objectName(), geometry(), FormSizing::PositionOnly};
}

KuehlEinstellungen TKuehl_Einstellungform::Einstellungen() const
{
    if (!Aufgebaut()) {
        return m_gelesen;
    }
    // The three values keep the field order of KuehlEinstellungen: Deckblatt, Eigenschaften,
    // Diagramme.
    return {deckblattchk->Checked(), eigenchk->Checked(), diagrammchk->Checked()};
}

void TKuehl_Einstellungform::FormCreate()
{
    FormPlacement placement = Placement();
    // placement goes in with the current geometry, and the top left of its bounds is where the
    // dialog moves below.
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(&placement, true, GetWorkArea().size());
    // Without a stored place the dialog opens centred over the main window.
    if (!ini->SectionKeys(QStringLiteral("Fenster") + objectName()).isEmpty()) {
        move(placement.bounds.topLeft());
    }
    m_gelesen = KuehlEinstellungenLesen(*ini);
}

void TKuehl_Einstellungform::FormClose()
{
    const FormPlacement placement = Placement();
    std::unique_ptr<TIniFile2> ini = StoreFormPosition(&placement, true);
    KuehlEinstellungenSchreiben(*ini, Einstellungen());
}

void TKuehl_Einstellungform::done(int r)
{
    // FormClose runs before the base class's done, so the check box states written are the ones
    // the user left. This happens for Abbruch as well as OK.
    FormClose();
    TMyForm::done(r);
}

} // namespace frigano
