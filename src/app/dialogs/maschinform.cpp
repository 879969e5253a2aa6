#include "maschinform.h"

#include "zeitwahl.h"

#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano {

namespace {

constexpr int kFeldX = 230;

} // namespace

TKuehl_MaschinForm::TKuehl_MaschinForm()
    : TLastDialog(QStringLiteral("Kuehl_MaschinForm"),
                  QStringLiteral("Maschinen und Geräte"),
                  true,
                  QSize(440, 560))
{
    SpaeterBauen(static_cast<MaschinenTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_MaschinForm::aufbauen()
{
    texttxt = new TEdit2(this);
    texttxt->setObjectName(QStringLiteral("texttxt"));
    texttxt->setGeometry(100, 10, 330, texttxt->height());
    texttxt->SetCapLinks(QStringLiteral("Beschreibung "));
    texttxt->SetMaxLength(200);

    Zeitgroup = new TMyGroupBox(this);
    Zeitgroup->setObjectName(QStringLiteral("Zeitgroup"));
    Zeitgroup->SetCaption(QStringLiteral("Betriebszeit"));
    Zeit = new TZeitwahl(Zeitgroup,
                         TZeitwahl::Art::Optionen,
                         QStringLiteral("Uhrzeit"),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 ! "
                                        "Auch von 20 bis 6 möglich."));
    Zeit->move(6, 18);
    Zeitgroup->setGeometry(10, 38, 420, Zeit->Bottom() + 6);
    Zeit->OnChange = [this] { Pruefen(); };

    Artpanel = new TMyPanel(this);
    Artpanel->setObjectName(QStringLiteral("Artpanel"));
    Artpanel->setGeometry(10, Zeitgroup->Bottom() + 6, 420, 290);
    chk1 = formbau::option(Artpanel,
                           QStringLiteral("chk1"),
                           QStringLiteral("Maschine / Motor"),
                           {4, 0, 0, 0});
    panel1 = new TMyPanel(Artpanel);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setGeometry(20, 22, 400, 160);
    anztxt = BindungsFeld(panel1,
                          QStringLiteral("anztxt"),
                          {kFeldX, 2, 60, 0},
                          bindung::MaschineAnz);
    ltxt = BindungsFeld(panel1, QStringLiteral("ltxt"), {kFeldX, 28, 60, 0}, bindung::MaschineL);
    ptxt = BindungsFeld(panel1, QStringLiteral("ptxt"), {kFeldX, 54, 70, 0}, bindung::MaschineP);
    etatxt = BindungsFeld(panel1,
                          QStringLiteral("etatxt"),
                          QString(),
                          {kFeldX, 80, 60, 0},
                          bindung::MaschineEta);
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("mittlerer Motorenwirkungsgrad °(eta"),
                   {10, 82, 0, 0});
    muehtxt = BindungsFeld(panel1,
                           QStringLiteral("muehtxt"),
                           {kFeldX, 106, 60, 0},
                           bindung::MaschineMueh);
    katxt = BindungsFeld(panel1, QStringLiteral("katxt"), {kFeldX, 132, 60, 0}, bindung::MaschineKA);

    chk2 = formbau::option(Artpanel,
                           QStringLiteral("chk2"),
                           QStringLiteral("Gerät"),
                           {4, 188, 0, 0});
    panel2 = new TMyPanel(Artpanel);
    panel2->setObjectName(QStringLiteral("panel2"));
    panel2->setGeometry(20, 210, 400, 106);
    anz2txt = BindungsFeld(panel2,
                           QStringLiteral("anz2txt"),
                           {kFeldX, 2, 60, 0},
                           bindung::MaschineAnz);
    l2txt = BindungsFeld(panel2, QStringLiteral("l2txt"), {kFeldX, 28, 60, 0}, bindung::MaschineL);
    p2txt = BindungsFeld(panel2, QStringLiteral("p2txt"), {kFeldX, 54, 70, 0}, bindung::GeraetP);
    ka2txt = BindungsFeld(panel2,
                          QStringLiteral("ka2txt"),
                          {kFeldX, 80, 60, 0},
                          bindung::MaschineKA);
    Artpanel->resize(Artpanel->width(), panel2->Bottom() + 4);

    texttxt->OnChange = [this](QObject *) { Pruefen(); };
    // Count, power, l and kA stand behind a field of each kind: only the chosen kind's rows
    // are shown.
    const auto motor = [this] { return art() == MaschineMotor; };
    const auto geraet = [this] { return art() == MaschineGeraet; };
    m_felder = {{anztxt, &bindung::MaschineAnz, &tMaschine::Anz, motor},
                {ltxt, &bindung::MaschineL, &tMaschine::l, motor},
                {ptxt, &bindung::MaschineP, &tMaschine::P, motor},
                {etatxt, &bindung::MaschineEta, &tMaschine::eta, motor},
                {muehtxt, &bindung::MaschineMueh, &tMaschine::mueh, motor},
                {katxt, &bindung::MaschineKA, &tMaschine::kA, motor},
                {anz2txt, &bindung::MaschineAnz, &tMaschine::Anz, geraet},
                {l2txt, &bindung::MaschineL, &tMaschine::l, geraet},
                {p2txt, &bindung::GeraetP, &tMaschine::P, geraet},
                {ka2txt, &bindung::MaschineKA, &tMaschine::kA, geraet}};
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { Pruefen(); };
    }
    for (TMyRadioButton *option : {chk1, chk2}) {
        option->OnClick = [this](QObject *) { Pruefen(); };
    }
}

int TKuehl_MaschinForm::art() const
{
    return chk1->Checked() ? MaschineMotor : chk2->Checked() ? MaschineGeraet : -1;
}

void TKuehl_MaschinForm::panelsAnpassen()
{
    panel1->SetEnabled(art() == MaschineMotor);
    panel2->SetEnabled(art() == MaschineGeraet);
}

void TKuehl_MaschinForm::fuellen()
{
    const MaschineFelder f = MaschineZeigen(Maschine);
    texttxt->SetText(f.Text);
    Zeit->SetFelder(f.Zeit);
    (f.Art == MaschineGeraet ? chk2 : chk1)->SetChecked(true);
    // A record of no kind shows every number field empty.
    const bool mitArt = Maschine.Typ == MaschineMotor || Maschine.Typ == MaschineGeraet;
    m_felder.ZeigenGeltende(Maschine, mitArt);
    panelsAnpassen();
}

bool TKuehl_MaschinForm::pruefeEintrag()
{
    panelsAnpassen();
    MaschineFelder f;
    f.Text = texttxt->Text();
    f.Zeit = Zeit->Felder();
    f.Art = art();
    f.Anzahl = m_felder.Wert(anztxt, Maschine);
    f.L = m_felder.Wert(ltxt, Maschine);
    f.P = m_felder.Wert(ptxt, Maschine);
    f.eta = m_felder.Wert(etatxt, Maschine);
    f.Mueh = m_felder.Wert(muehtxt, Maschine);
    f.kA = m_felder.Wert(katxt, Maschine);
    f.Anzahl2 = m_felder.Wert(anz2txt, Maschine);
    f.L2 = m_felder.Wert(l2txt, Maschine);
    f.P2 = m_felder.Wert(p2txt, Maschine);
    f.kA2 = m_felder.Wert(ka2txt, Maschine);
    // An η beyond 1 is the field's error and refused, no longer emptied.
    return MaschinePruefen(f, Maschine).Ok;
}

void TKuehl_MaschinForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
