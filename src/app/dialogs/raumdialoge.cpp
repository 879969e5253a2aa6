/*
 * Three room dialogs: rotate or mirror a room, add cooling-load data to a room, and copy chosen
 * parts from one room into another. Each one defers building its controls to aufbauen through
 * SpaeterBauen and uses the shared helpers for a bottom, right-aligned OK and cancel bar. The
 * first two are modal, and each Execute returns true on OK. The copy dialog stays open beside the
 * main window: SetQuelle feeds it source rows, KopierquellePruefen judges source, target and
 * chosen parts after every change, and KuehlSteuerung does the copying.
 */
#include "raumdialoge.h"

#include "app/felder/bindungsfeld.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/zahlbindung.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/listview/mylistitem.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"
#include "controls/tools/compass.h"

#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QFont>

namespace frigano {

namespace {

// Gap to the form's edges, also used as the space right of the cancel button.
constexpr int kRand = 10;

// Sets the label's font bold.
TMyLabel *fett(TMyLabel *Label)
{
    QFont f = Label->font();
    f.setBold(true);
    Label->setFont(f);
    return Label;
}

// "&Ok" and "&Abbruch" on the form's button bar, right aligned.
TPanelBtn *knopfleiste(TMyForm *Form, TBtnOk *&Ok, TBtnCancel *&Abbruch)
{
    // Only creates the buttons. Their places are set by knoepfeSetzen, which reads the form's
    // final size, so the callers run it after setFixedSize.
    auto *panel = new TPanelBtn(Form);
    Ok = new TBtnOk(panel);
    Abbruch = new TBtnCancel(panel);
    return panel;
}

void knoepfeSetzen(TMyForm *Form, TPanelBtn *Panel, TBtnOk *Ok, TBtnCancel *Abbruch)
{
    // The bar spans the full form width at the bottom, and both buttons are centred in its height.
    // The cancel button ends kRand from the right edge, and OK sits 8 px left of it. Example: a
    // 470 px form and an 80 px cancel button give a cancel x of 470 − 10 − 80 = 380.
    Panel->setGeometry(0, Form->height() - Panel->height(), Form->width(), Panel->height());
    const int top = (Panel->height() - Ok->height()) / 2;
    Abbruch->move(Panel->width() - kRand - Abbruch->width(), top);
    Ok->move(Abbruch->x() - 8 - Ok->width(), top);
}

} // namespace

// TRaumDrehenForm

TRaumDrehenForm::TRaumDrehenForm(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("RaumDrehenForm"));
    SetCaption(progInfo().Titel + QStringLiteral(" - Raum drehen oder spiegeln"));
    setFixedSize(470, 330);
    SpaeterBauen(static_cast<DrehenTeile &>(*this), [this] { aufbauen(); });
}

void TRaumDrehenForm::aufbauen()
{
    Compass = new TCompass(this);
    Compass->setObjectName(QStringLiteral("Compass"));
    // Wider than high: the buttons at 90° and 270° are wider than the one at 0°, for which
    // the radius allows; so they keep their captions inside. It ends left of the group.
    Compass->setGeometry(4, kRand, 216, 192);

    auto *gruppe = new TMyGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    gruppe->SetCaption(QStringLiteral("Operation"));
    gruppe->setGeometry(220, kRand, 240, 70);
    ra1 = new TMyRadioButton(gruppe);
    ra1->setObjectName(QStringLiteral("ra1"));
    ra1->SetCaption(QStringLiteral("Drehen"));
    ra1->setGeometry(10, 20, 100, 20);
    ra2 = new TMyRadioButton(gruppe);
    ra2->setObjectName(QStringLiteral("ra2"));
    ra2->SetCaption(QStringLiteral("Spiegeln"));
    ra2->setGeometry(10, 42, 100, 20);
    // Both options share artClick, so the rose changes mode on either click.
    ra1->OnClick = [this](QObject *) { artClick(); };
    ra2->OnClick = [this](QObject *) { artClick(); };

    formbau::label(
            this,
            QString(),
            QStringLiteral(
                    "Aus einer Wand Richtung N wird bei 45° die Richtung NO und aus NW wird W."),
            QRect(220, 90, 240, 50));
    formbau::label(
            this,
            QString(),
            QStringLiteral(
                    "aus einer Wand Richtung N wird bei 0° die Richtung S und aus einer Wand "
                    "Richtung NW wird die Richtung SW."),
            QRect(220, 145, 240, 50));
    formbau::label(this,
                   QString(),
                   QStringLiteral(
                           "Bitte beachten Sie, die (nicht-) angeströmten Seiten beim Wärmebedarf "
                           "gegebenenfalls zu überprüfen."),
                   QRect(kRand, 230, 450, 40));

    TPanelBtn *panel = knopfleiste(this, OkBtn, AbbruchBtn);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    AbbruchBtn->setObjectName(QStringLiteral("AbbruchBtn"));
    knoepfeSetzen(this, panel, OkBtn, AbbruchBtn);
    ApplyStil(this);
}

bool TRaumDrehenForm::Execute()
{
    return ShowModal() == mrOk;
}

bool TRaumDrehenForm::Drehen() const
{
    // Builds the controls first, so the result can be read even if the form was never shown.
    Aufbauen();
    return ra1->Checked();
}

int TRaumDrehenForm::Winkel() const
{
    Aufbauen();
    return Compass->Winkel();
}

void TRaumDrehenForm::showEvent(QShowEvent *e)
{
    // Every show starts over with "Drehen" and 0°, whatever the previous run left.
    ra1->SetChecked(true);
    Compass->SetWinkel(0);
    TMyForm::showEvent(e);
}

void TRaumDrehenForm::artClick()
{
    // The rose works on mirror axes exactly while "Spiegeln" is checked.
    Compass->SetSpiegelAchse(ra2->Checked());
}

// Tkuehl_addkuehlform

Tkuehl_addkuehlform::Tkuehl_addkuehlform(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("kuehl_addkuehlform"));
    SetCaption(QStringLiteral("Raum um Kühllast ergänzen"));
    setFixedSize(460, 330);
    SpaeterBauen(static_cast<AddKuehlTeile &>(*this), [this] { aufbauen(); });
}

void Tkuehl_addkuehlform::aufbauen()
{
    // Left empty here; Execute writes the room title into it on each call.
    Label2 = formbau::label(this, QStringLiteral("Label2"), QString(), QRect(kRand, kRand, 440, 50));

    bauartbox = new TMyComboBox(this);
    bauartbox->setObjectName(QStringLiteral("bauartbox"));
    bauartbox->SetCapOben(QStringLiteral("Bauart"));
    // A class from the list only, as in the room editor: a typed text is no class.
    bauartbox->SetReadOnly(true);
    // The items get indices 0 to 9 in this order, so "M" is index 8, the preset used in Execute.
    bauartbox->SetItemsText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nXL\r\nL\r\nM\r\nS"));
    bauartbox->setGeometry(kRand, 80, 120, bauartbox->height());

    // The temperature field uses the room editor's binding, and m_felder has a single row linking
    // it to KuehlAngaben::Solltemp.
    solltemp = BindungsFeld(this, "solltemp", QString(), {200, 80, 120, 0}, bindung::Solltemp);
    solltemp->SetCapOben(QStringLiteral("Solltemperatur im Sommer [°C]"));
    m_felder = {{solltemp, &bindung::Solltemp, &KuehlAngaben::Solltemp}};
    // Each edit re-evaluates whether OK may be pressed.
    solltemp->OnChange = [this](QObject *) { okPruefen(); };

    fett(formbau::label(
            this,
            QString(),
            QStringLiteral("Bitte überprüfen Sie alle Angaben für alle Bauteile (wie Wände und "
                           "Außenfenster "
                           "usw.) und ergänzen Sie die entsprechenden Lasten (Personen, "
                           "Beleuchtung usw.)"),
            QRect(kRand, 140, 440, 50)));
    fett(formbau::label(
            this,
            QString(),
            QStringLiteral(
                    "Wichtig: geben Sie alle Flächen des Raumes ein, auch wenn die "
                    "Temperaturdifferenz zum Nachbaraum Null ist!, da sonst daß EDV-Verfahren "
                    "falsche Ergebnisse berechnet."),
            QRect(kRand, 200, 440, 50)));

    TPanelBtn *panel = knopfleiste(this, OkBtn, AbbruchBtn);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    AbbruchBtn->setObjectName(QStringLiteral("AbbruchBtn"));
    knoepfeSetzen(this, panel, OkBtn, AbbruchBtn);
    ApplyStil(this);
}

bool Tkuehl_addkuehlform::Execute(const QString &Titel, int &Bauart, double &Solltemp)
{
    Aufbauen();
    Label2->SetCaption(QStringLiteral("Wenn Sie für den Raum \"") + Titel
                       + QStringLiteral("\" die Kühllast berechnen wollen, dann sind")
                       + QStringLiteral(" einige Angaben erforderlich."));
    // Each call starts from the default of 26 °C, not from the last call's value. The OK state is
    // set before the form is shown.
    m_angaben = KuehlAngaben();
    m_felder.Zeigen(m_angaben);
    okPruefen();
    // Item index 8 is "M" in the list built in aufbauen.
    bauartbox->SetItemIndex(8);
    if (ShowModal() != mrOk) {
        return false;
    }
    // The field is read only after OK, and done has already refused OK while the field refused its
    // number.
    m_felder.Nehmen(m_angaben);
    // The chosen item's index 0 to 9 is returned, not its caption.
    Bauart = bauartbox->ItemIndex();
    Solltemp = m_angaben.Solltemp;
    return true;
}

void Tkuehl_addkuehlform::okPruefen()
{
    OkBtn->SetEnabled(!m_felder.Ablehnung(m_angaben));
}

void Tkuehl_addkuehlform::done(int r)
{
    // Holds for every way the dialog ends with mrOk, not only the disabled button; cancel always
    // passes.
    if (r == mrOk && m_felder.Ablehnung(m_angaben)) {
        return;
    }
    TMyForm::done(r);
}

// TKuehl_Kopierform

TKuehl_Kopierform::TKuehl_Kopierform(KuehlSteuerung &Steuerung, QWidget *Owner)
    : TMyForm(Owner)
    , m_steuerung(Steuerung)
{
    setObjectName(QStringLiteral("kuehl_Kopierform"));
    // A tool window that stays on top without blocking, so rooms can still be clicked in the tree
    // to pick the source.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::NonModal);
    SetCaption(QStringLiteral("Einzelne Raumdaten kopieren"));
    setFixedSize(420, 420);
    SpaeterBauen(static_cast<KopierformTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_Kopierform::aufbauen()
{
    Label1 = formbau::label(this,
                            QStringLiteral("Label1"),
                            QStringLiteral("Ziel: -"),
                            QRect(kRand, kRand, 400, 45));
    vonlabel = formbau::label(this,
                              QStringLiteral("vonlabel"),
                              QStringLiteral("Quelle: -"),
                              QRect(kRand, 60, 400, 45));
    formbau::label(this,
                   QString(),
                   QStringLiteral("Bitte den Raum, von dem die Daten kopiert werden sollen, in der "
                                  "Übersicht wählen"),
                   QRect(kRand, 110, 400, 35));

    GroupBox1 = new TMyGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Was soll kopiert werden?"));
    GroupBox1->setGeometry(kRand, 150, 400, 200);
    // Rows lie 24 px apart from y 20, so the seventh box at row 6 sits at y 164 inside the 200 px
    // group. Each click re-checks the source and the OK state.
    const auto haken = [this](const char *Name, const QString &Text, int Zeile) {
        auto *c = formbau::haken(GroupBox1,
                                 QLatin1String(Name),
                                 Text,
                                 {10, 20 + Zeile * 24, 380, 20});
        c->OnClick = [this](QObject *) { Aktualisieren(); };
        return c;
    };
    wandchk = haken("wandchk",
                    QStringLiteral("Wandaufbau (sämtliche Daten für Wände, Fußboden usw.)"),
                    0);
    perchk = haken("perchk", QStringLiteral("Personen (Anzahl, Uhrzeiten und Aktivitätsstufe)"), 1);
    belchk = haken("belchk", QStringLiteral("Beleuchtung"), 2);
    stochk = haken("stochk", QStringLiteral("Stoffdurchsatz"), 3);
    maschk = haken("maschk", QStringLiteral("Maschinen / Geräte"), 4);
    Anlagechk = haken("Anlagechk", QStringLiteral("Anlagen"), 5);
    sonstchk = haken("sonstchk", QStringLiteral("Sonstige Angaben (z.B. Bauart, Türen)"), 6);

    TPanelBtn *panel = knopfleiste(this, bi_ok, bi_cancel);
    bi_ok->setObjectName(QStringLiteral("bi_ok"));
    bi_cancel->setObjectName(QStringLiteral("bi_cancel"));
    // Not modal: the buttons act themselves.
    bi_ok->SetModalResult(0);
    bi_cancel->SetModalResult(0);
    bi_ok->OnClick = [this](QObject *) { OkbuttonClick(); };
    bi_cancel->OnClick = [this](QObject *) { close(); };
    knoepfeSetzen(this, panel, bi_ok, bi_cancel);
    ApplyStil(this);
}

void TKuehl_Kopierform::Zeigen(tmylistitem *Ziel)
{
    m_ziel = Ziel;
    if (isVisible()) {
        // A form that is already visible gets no new showEvent from show(), so the new target is
        // prepared here directly.
        vorbereiten();
    }
    show();
    raise();
}

void TKuehl_Kopierform::showEvent(QShowEvent *e)
{
    vorbereiten();
    TMyForm::showEvent(e);
}

void TKuehl_Kopierform::vorbereiten()
{
    Label1->SetCaption(QStringLiteral("Ziel: ")
                       + (m_ziel ? m_ziel->GetTextLines() : QStringLiteral("-")));
    const tRaum *ziel = RaumLesen(m_ziel);
    // Only a target whose Typ has the bit of value 2 keeps the five load boxes usable. Otherwise
    // they are disabled and unchecked, so auswahl never asks for those parts.
    const bool kuehl = ziel != nullptr && (ziel->Typ & 2) != 0;
    for (TMyCheckbox *c : {perchk, belchk, stochk, maschk, Anlagechk}) {
        c->SetEnabled(kuehl);
        if (!kuehl) {
            c->SetChecked(false);
        }
    }
    // A new target drops the previous source; one must be clicked again.
    m_quelle = nullptr;
    Aktualisieren();
    // The callback is optional, so it is tested before each call here and in hideEvent.
    if (HauptfensterFreigeben) {
        HauptfensterFreigeben(false);
    }
}

void TKuehl_Kopierform::hideEvent(QHideEvent *e)
{
    // The clicks that chose the source moved the tree's selection off the editor's room.
    m_steuerung.EditorraumWaehlen();
    if (HauptfensterFreigeben) {
        HauptfensterFreigeben(true);
    }
    TMyForm::hideEvent(e);
}

void TKuehl_Kopierform::SetQuelle(tmylistitem *Quelle)
{
    // Builds the controls first, because a tree click may arrive before the form was ever shown.
    Aufbauen();
    m_quelle = Quelle;
    Aktualisieren();
}

KopierTeile TKuehl_Kopierform::auswahl() const
{
    KopierTeile t;
    t.Wandaufbau = wandchk->Checked();
    t.Personen = perchk->Checked();
    t.Beleuchtung = belchk->Checked();
    t.Stoffe = stochk->Checked();
    t.Maschinen = maschk->Checked();
    t.Anlagen = Anlagechk->Checked();
    t.Sonstige = sonstchk->Checked();
    return t;
}

void TKuehl_Kopierform::Aktualisieren()
{
    // The check returns the source to keep, the label text and whether OK may be pressed. m_quelle
    // takes whatever source it returns.
    const KopierQuelle k = KopierquellePruefen(m_ziel, m_quelle, auswahl());
    if (k.ZielGewaehlt) {
        ShowInfo(QStringLiteral(
                "Bitte wählen Sie den Raum aus, von dem Sie die Daten kopieren möchten."));
    }
    m_quelle = k.Quelle;
    vonlabel->SetCaption(k.Text);
    bi_ok->SetEnabled(k.Ok);
}

void TKuehl_Kopierform::OkbuttonClick()
{
    // Re-checks right before copying. The copy runs only while OK is enabled, and a false result
    // from RaumTeileKopieren keeps the form open.
    Aktualisieren();
    if (!bi_ok->Enabled() || !m_steuerung.RaumTeileKopieren(m_quelle, m_ziel, auswahl())) {
        // Still open after the message that said why: the dialog takes the keys again, not the
        // window under it.
        if (isVisible()) {
            raise();
            activateWindow();
        }
        return;
    }
    // Closes only after a successful copy; hideEvent then returns the tree to the editor's room.
    ShowInfo(QStringLiteral("Daten wurden erfolgreich kopiert."));
    close();
}

} // namespace frigano
