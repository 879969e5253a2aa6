/*
 * Builds the dialog for one zone of a layout and carries its entries back. The constructor lays
 * out the controls, loads them from the zone and wires the buttons. The move buttons change the
 * layout's zone order at once, and freigeben refreshes which buttons and fields are usable after
 * each change. Speichern writes the controls into the zone; BereichDialog calls it only when the
 * dialog run reports success, then returns whether delete was pressed.
 */
#include "bereichform.h"

#include "dialogteile.h"
#include "editorregeln.h"

#include "print/layout/layout.h"
#include "print/layout/zone.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"

#include "base/uiservices.h"

namespace frigano {

Tdruck_tool_bereichform::Tdruck_tool_bereichform(TTool_Layout &Layout,
                                                 TTool_Print_Zone &Zone,
                                                 QWidget *Owner)
    : TMyForm(Owner)
    , m_layout(Layout)
    , m_zone(Zone)
{
    setObjectName(QStringLiteral("druck_tool_bereichform"));
    SetCaption(QStringLiteral("Bereich einstellen"));
    resize(500, 250);
    typbox = new TMyComboBox(this);
    typbox->setGeometry(130, 10, 180, 21);
    typbox->setObjectName(QStringLiteral("typbox"));
    typbox->SetReadOnly(true);
    typbox->SetItems(ZonenArtEintraege());
    typbox->SetCapLinks(QStringLiteral("Bereichstyp"));
    heighttxt = new TEdit2(this);
    heighttxt->setGeometry(130, 40, 80, 21);
    heighttxt->setObjectName(QStringLiteral("heighttxt"));
    heighttxt->SetNa_typ(na_zahl);
    // The field accepts 0 up to kMaxZonenhoehe, and Speichern clamps the value to the same range.
    heighttxt->SetMinWert(0);
    heighttxt->SetMaxWert(kMaxZonenhoehe);
    heighttxt->SetAlignment(EditAlignment::Right);
    heighttxt->SetCapLinks(QStringLiteral("Höhe"));
    heightautochk = new TMyCheckbox(this);
    heightautochk->setGeometry(220, 40, 120, 21);
    heightautochk->setObjectName(QStringLiteral("heightautochk"));
    // Ticked means a fixed height, so the box shows the inverse of heightauto, both here and in
    // Speichern.
    heightautochk->SetCaption(QStringLiteral("feste Höhe"));
    countmarkertxt = new TEdit2(this);
    countmarkertxt->setGeometry(130, 70, 180, 21);
    countmarkertxt->setObjectName(QStringLiteral("countmarkertxt"));
    countmarkertxt->SetCapLinks(QStringLiteral("Variable Anzahl"));
    calcheighttxt = new TEdit2(this);
    calcheighttxt->setGeometry(130, 100, 80, 21);
    calcheighttxt->setObjectName(QStringLiteral("calcheighttxt"));
    // Shows the height the zone's last measuring gave; it is never stored back.
    calcheighttxt->SetReadOnly(true);
    calcheighttxt->SetAlignment(EditAlignment::Right);
    calcheighttxt->SetCapLinks(QStringLiteral("berechnet"));
    moveupbtn = formbau::knopf(this,
                               QStringLiteral("moveupbtn"),
                               QStringLiteral("nach oben verschieben"),
                               {8, 140, 160, 25},
                               bi_hochklein);
    movedownbtn = formbau::knopf(this,
                                 QStringLiteral("movedownbtn"),
                                 QStringLiteral("nach unten verschieben"),
                                 {172, 140, 160, 25},
                                 bi_runterklein);
    delbtn = formbau::knopf(this,
                            QStringLiteral("delbtn"),
                            QStringLiteral("löschen"),
                            {336, 140, 160, 25},
                            bi_del);
    KnopfPanel(*this);

    heighttxt->SetVal(m_zone.height);
    heightautochk->SetChecked(!m_zone.heightauto);
    // The kind goes through PositionAusZonenArt, and Speichern maps the position back with
    // ZonenArtAusPosition.
    typbox->SetItemIndex(PositionAusZonenArt(m_zone.Art));
    countmarkertxt->SetText(m_zone.countmarker);
    calcheighttxt->SetVal(m_zone.GemesseneHoehe);

    typbox->OnChange = [this](QObject *) { freigeben(); };
    moveupbtn->OnClick = [this](QObject *) {
        // Moving acts on the layout at once and is not undone by cancelling; the zone's index
        // changes, so freigeben has to run again.
        m_layout.ZoneNachOben(&m_zone);
        freigeben();
    };
    movedownbtn->OnClick = [this](QObject *) {
        m_layout.ZoneNachUnten(&m_zone);
        freigeben();
    };
    delbtn->OnClick = [this](QObject *) {
        // Delete only sets the flag and ends the dialog with the cancel result; BereichDialog
        // hands the flag to the caller.
        m_loeschen = true;
        SetModalResult(mrCancel);
    };
    freigeben();
}

void Tdruck_tool_bereichform::freigeben()
{
    // The countmarker field is usable only at kCountmarkerPosition.
    countmarkertxt->SetEnabled(typbox->ItemIndex() == kCountmarkerPosition);
    const int i = m_layout.ZoneIndex(&m_zone);
    moveupbtn->SetEnabled(i > 0);
    // When the zone is not in the layout (index -1), both move buttons are off; the first zone
    // cannot move up and the last cannot move down.
    movedownbtn->SetEnabled(i >= 0 && i < m_layout.ZoneCount() - 1);
}

void Tdruck_tool_bereichform::Speichern()
{
    m_zone.countmarker = countmarkertxt->Text();
    m_zone.height = int(std::clamp<qint64>(heighttxt->val(), 0, kMaxZonenhoehe));
    m_zone.heightauto = !heightautochk->Checked();
    m_zone.Art = ZonenArtAusPosition(typbox->ItemIndex());
}

bool BereichDialog(QWidget *Owner, TTool_Layout &Layout, TTool_Print_Zone &Zone)
{
    Tdruck_tool_bereichform form(Layout, Zone, Owner);
    if (DialogAusfuehren(form)) {
        form.Speichern();
    }
    // The flag is returned whether or not the entries were stored.
    return form.Loeschen();
}

} // namespace frigano
