/*
 * Builds and checks the load dialog for one tMaschine record. The constructor only registers
 * aufbauen through SpaeterBauen; aufbauen lays out the description, the operating time and two
 * option panels whose number fields all come from one Feldbau and become the rows of m_felder.
 * fuellen turns the record into field texts via MaschineZeigen and shows them, and pruefeEintrag
 * reads every control back into a MaschineFelder for MaschinePruefen. Each field edit, time change
 * and option click calls Pruefen.
 */
#include "maschinform.h"

#include "zeitwahl.h"

#include "app/felder/lastfeldbau.h"

#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano {

namespace {

// Left edge shared by every number field in both panels, so the two columns of fields line up.
constexpr int kFeldX = 230;

} // namespace

TKuehl_MaschinForm::TKuehl_MaschinForm()
    : TLastDialog(QStringLiteral("Kuehl_MaschinForm"),
                  QStringLiteral("Maschinen und Geräte"),
                  true,
                  QSize(440, 560))
{
    // Nothing is built here; aufbauen runs later, and Teile() goes through Gebaut so the controls
    // exist before their pointers are read.
    SpaeterBauen(static_cast<MaschinenTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_MaschinForm::aufbauen()
{
    texttxt = new TEdit2(this);
    texttxt->setObjectName(QStringLiteral("texttxt"));
    texttxt->setGeometry(100, 10, 330, texttxt->height());
    texttxt->SetCapLinks(QStringLiteral("Beschreibung "));
    texttxt->SetMaxLength(kMaschinentextLaenge);

    Zeitgroup = new TMyGroupBox(this);
    Zeitgroup->setObjectName(QStringLiteral("Zeitgroup"));
    Zeitgroup->SetCaption(QStringLiteral("Betriebszeit"));
    Zeit = new TZeitwahl(Zeitgroup,
                         TZeitwahl::Art::Optionen,
                         QStringLiteral("Uhrzeit"),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 ! "
                                        "Auch von 20 bis 6 möglich."));
    Zeit->move(6, 18);
    // The group's height follows the time control's bottom edge plus 6 px, so Zeit must be created
    // and moved before this line.
    Zeitgroup->setGeometry(10, 38, 420, Zeit->Bottom() + 6);
    Zeit->OnChange = [this] { Pruefen(); };

    Artpanel = new TMyPanel(this);
    Artpanel->setObjectName(QStringLiteral("Artpanel"));
    Artpanel->setGeometry(10, Zeitgroup->Bottom() + 6, 420, 290);
    // Index 0 of the kinds list captions chk1 and index 1 captions chk2; art() and fuellen use the
    // same two indices.
    const std::span<const Lastwahl> arten = Maschinenarten();
    chk1 = formbau::option(Artpanel, QStringLiteral("chk1"), arten[0].Caption(), {4, 0, 0, 0});
    panel1 = new TMyPanel(Artpanel);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setGeometry(20, 22, 400, 160);
    Feldbau<tMaschine> bau(QStringLiteral("Lastdialog"));
    // m tags the first panel's fields with the motor kind, and g below tags the second panel's
    // with the appliance kind. Both panels bind count, l and kA to the same bindings, so this tag
    // is what separates their rows in the table.
    constexpr auto m = LastArt<tMaschine, MaschineMotor>;
    anztxt = bau.Feld(panel1, QStringLiteral("anztxt"), {kFeldX, 2, 60, 0}, bindung::MaschineAnz, m);
    ltxt = bau.Feld(panel1, QStringLiteral("ltxt"), {kFeldX, 28, 60, 0}, bindung::MaschineL, m);
    ptxt = bau.Feld(panel1, QStringLiteral("ptxt"), {kFeldX, 54, 70, 0}, bindung::MaschineP, m);
    // Its caption is left empty; its text is the separate label below, placed at y 82 beside the
    // field's top at 80.
    etatxt = bau.Feld(panel1,
                      QStringLiteral("etatxt"),
                      QString(),
                      {kFeldX, 80, 60, 0},
                      bindung::MaschineEta,
                      m);
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("mittlerer Motorenwirkungsgrad °(eta"),
                   {10, 82, 0, 0});
    muehtxt = bau.Feld(panel1,
                       QStringLiteral("muehtxt"),
                       {kFeldX, 106, 60, 0},
                       bindung::MaschineMueh,
                       m);
    katxt = bau.Feld(panel1, QStringLiteral("katxt"), {kFeldX, 132, 60, 0}, bindung::MaschineKA, m);

    chk2 = formbau::option(Artpanel, QStringLiteral("chk2"), arten[1].Caption(), {4, 188, 0, 0});
    panel2 = new TMyPanel(Artpanel);
    panel2->setObjectName(QStringLiteral("panel2"));
    panel2->setGeometry(20, 210, 400, 106);
    constexpr auto g = LastArt<tMaschine, MaschineGeraet>;
    anz2txt = bau.Feld(panel2,
                       QStringLiteral("anz2txt"),
                       {kFeldX, 2, 60, 0},
                       bindung::MaschineAnz,
                       g);
    l2txt = bau.Feld(panel2, QStringLiteral("l2txt"), {kFeldX, 28, 60, 0}, bindung::MaschineL, g);
    p2txt = bau.Feld(panel2, QStringLiteral("p2txt"), {kFeldX, 54, 70, 0}, bindung::GeraetP, g);
    ka2txt = bau.Feld(panel2, QStringLiteral("ka2txt"), {kFeldX, 80, 60, 0}, bindung::MaschineKA, g);
    // The outer panel's height is set to panel2's bottom plus 4 px, replacing the 290 given above.
    Artpanel->resize(Artpanel->width(), panel2->Bottom() + 4);

    texttxt->OnChange = [this](QObject *) { Pruefen(); };
    // Count, power, l and kA stand behind a field of each kind: only the record's kind's rows
    // are shown.
    m_felder = bau.Tabelle(Maschinenzeilen());
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { Pruefen(); };
    }
    for (TMyRadioButton *option : {chk1, chk2}) {
        option->OnClick = [this](QObject *) { Pruefen(); };
    }
}

int TKuehl_MaschinForm::art() const
{
    // chk1 gives list index 0, chk2 gives 1, and no checked option gives -1; WahlWert turns that
    // index into the stored kind value.
    return WahlWert(Maschinenarten(), chk1->Checked() ? 0 : chk2->Checked() ? 1 : -1);
}

void TKuehl_MaschinForm::panelsAnpassen()
{
    // Only the checked kind's panel is enabled, and with neither option checked both are disabled.
    // This runs in fuellen and at the start of every pruefeEintrag.
    panel1->SetEnabled(chk1->Checked());
    panel2->SetEnabled(chk2->Checked());
}

void TKuehl_MaschinForm::fuellen()
{
    const MaschineFelder f = MaschineZeigen(Maschine);
    texttxt->SetText(f.Text);
    // Keeps the stored description beside what the field made of it after SetText. If the user
    // leaves the field as shown, pruefeEintrag writes the stored text back unchanged instead of
    // the trimmed one.
    m_text = {Maschine.Text, texttxt->Text()};
    Zeit->SetFelder(f.Zeit);
    // A kind beyond the list shows neither.
    const int item = WahlItem(Maschinenarten(), f.Art);
    chk1->SetChecked(item == 0);
    chk2->SetChecked(item == 1);
    // A record of no kind shows every number field empty.
    m_felder.ZeigenGeltende(Maschine);
    panelsAnpassen();
}

bool TKuehl_MaschinForm::pruefeEintrag()
{
    panelsAnpassen();
    MaschineFelder f;
    // The description as stored while the field shows what it made of it (a field trims and
    // keeps no control character).
    f.Text = texttxt->Text() == m_text.Gezeigt ? m_text.Gespeichert : texttxt->Text();
    f.Zeit = Zeit->Felder();
    f.Art = art();
    LastfelderLesen(m_felder, Maschinenzeilen(), Maschine, f);
    // An η beyond 1 is the field's error and refused, no longer emptied.
    return MaschinePruefen(f, Maschine).Ok;
}

void TKuehl_MaschinForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
