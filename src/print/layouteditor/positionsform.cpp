/*
 * Builds and runs the modal dialog that sets a text box's position and size: two group boxes of
 * labelled number fields for the vertical and horizontal edges, an auto-height check box and the
 * button panel. PositionDialog fills the form from PositionsDaten, runs it, reads the fields back
 * and hands them to the caller only on a true result. While Fuellen writes the fields, m_fuellen
 * keeps the distance handlers from recomputing edges.
 */
#include "positionsform.h"

#include "dialogteile.h"

#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/edit/edit2.h"

namespace frigano {

Tdruck_LayoutTextform::Tdruck_LayoutTextform(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("druck_LayoutTextform"));
    SetCaption(QStringLiteral("Textbox - Position und Größe anpassen"));
    resize(520, 250);
    auto *vertikal = new TMyGroupBox(this);
    vertikal->SetCaption(QStringLiteral("Position vertikal"));
    vertikal->setGeometry(8, 8, 248, 190);
    toptxt = MmFeld(vertikal, "toptxt", QStringLiteral("oben"), {120, 24, 80, 21});
    bottomtxt = MmFeld(vertikal, "bottomtxt", QStringLiteral("unten"), {120, 52, 80, 21});
    heighttxt = MmFeld(vertikal, "heighttxt", QStringLiteral("Höhe"), {120, 80, 80, 21});
    abstandunten = MmFeld(vertikal,
                          "abstandunten",
                          QStringLiteral("Abstand von unten"),
                          {120, 108, 80, 21});
    autoheight = new TMyCheckbox(vertikal);
    autoheight->setObjectName(QStringLiteral("autoheight"));
    autoheight->SetCaption(QStringLiteral("auto. Höhe anpassen"));
    autoheight->setGeometry(16, 140, 200, 21);

    auto *horizontal = new TMyGroupBox(this);
    horizontal->SetCaption(QStringLiteral("Position horizontal"));
    horizontal->setGeometry(264, 8, 248, 190);
    lefttxt = MmFeld(horizontal, "lefttxt", QStringLiteral("links"), {120, 24, 80, 21});
    righttxt = MmFeld(horizontal, "righttxt", QStringLiteral("rechts"), {120, 52, 80, 21});
    widthtxt = MmFeld(horizontal, "widthtxt", QStringLiteral("Breite"), {120, 80, 80, 21});
    abstandrechts = MmFeld(horizontal,
                           "abstandrechts",
                           QStringLiteral("Abstand von rechts"),
                           {120, 108, 80, 21});
    // The width is display only, since Zurueck never reads it back; the width follows from the
    // left and right edges.
    widthtxt->SetReadOnly(true);
    KnopfPanel(*this);

    // Typing a distance from the right recomputes the right edge through KanteAusAbstand, using
    // the width Fuellen stored from Daten.Breite. The bottom handler does the same with the stored
    // height.
    abstandrechts->OnChange = [this](QObject *) {
        if (!m_fuellen) {
            righttxt->SetValr(KanteAusAbstand(m_breite, abstandrechts->valr()));
        }
    };
    abstandunten->OnChange = [this](QObject *) {
        if (!m_fuellen) {
            bottomtxt->SetValr(KanteAusAbstand(m_hoehe, abstandunten->valr()));
        }
    };
    // Height can be edited only while auto height is off; Fuellen sets the same enabled state
    // directly.
    autoheight->OnClick = [this](QObject *) { heighttxt->SetEnabled(!autoheight->Checked()); };
}

void Tdruck_LayoutTextform::Fuellen(const PositionsDaten &Daten)
{
    // The flag must be raised before the distance fields change. Without it, their OnChange
    // handlers would overwrite the right and bottom edges that were just filled.
    m_fuellen = true;
    m_breite = Daten.Breite;
    m_hoehe = Daten.Hoehe;
    const PositionsFelder f = PositionsFelderAus(Daten);
    lefttxt->SetValr(f.Links);
    toptxt->SetValr(f.Oben);
    righttxt->SetValr(f.Rechts);
    bottomtxt->SetValr(f.Unten);
    widthtxt->SetValr(f.Breite);
    heighttxt->SetValr(f.Hoehe);
    abstandrechts->SetValr(f.AbstandRechts);
    abstandunten->SetValr(f.AbstandUnten);
    autoheight->setVisible(f.AutoSichtbar);
    autoheight->SetChecked(f.Auto);
    heighttxt->SetEnabled(!f.Auto);
    m_fuellen = false;
}

// Reads only the four edges and the auto flag into PositionsFelder, and PositionsFelderZurueck
// writes them into Daten.
void Tdruck_LayoutTextform::Zurueck(PositionsDaten &Daten) const
{
    PositionsFelder f;
    f.Links = lefttxt->valr();
    f.Oben = toptxt->valr();
    f.Rechts = righttxt->valr();
    f.Unten = bottomtxt->valr();
    f.Auto = autoheight->Checked();
    PositionsFelderZurueck(f, Daten);
}

bool PositionDialog(QWidget *Owner, PositionsDaten &Daten)
{
    Tdruck_LayoutTextform form(Owner);
    form.Fuellen(Daten);
    const bool ok = DialogAusfuehren(form);
    // The result is read into a copy, so Daten stays unchanged when the dialog is not confirmed.
    PositionsDaten zurueck = Daten;
    form.Zurueck(zurueck);
    if (ok) {
        Daten = zurueck;
    }
    return ok;
}

} // namespace frigano
