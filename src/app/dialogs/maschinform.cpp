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
    anztxt = ZahlFeld(panel1,
                      QStringLiteral("anztxt"),
                      QStringLiteral("Anzahl"),
                      {kFeldX, 2, 60, 0},
                      0);
    ltxt = ZahlFeld(panel1,
                    QStringLiteral("ltxt"),
                    QStringLiteral("Gleichzeitigkeitsfaktor l [%]"),
                    {kFeldX, 28, 60, 0},
                    0,
                    100.0);
    ptxt = ZahlFeld(panel1,
                    QStringLiteral("ptxt"),
                    QStringLiteral("Nennleistung P [W]"),
                    {kFeldX, 54, 70, 0},
                    0);
    etatxt = ZahlFeld(panel1, QStringLiteral("etatxt"), QString(), {kFeldX, 80, 60, 0}, 2, 1.0);
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("mittlerer Motorenwirkungsgrad °(eta"),
                   {10, 82, 0, 0});
    muehtxt = ZahlFeld(panel1,
                       QStringLiteral("muehtxt"),
                       QStringLiteral("Belastungsgrad µ"),
                       {kFeldX, 106, 60, 0},
                       2,
                       1.0);
    katxt = ZahlFeld(panel1,
                     QStringLiteral("katxt"),
                     QStringLiteral("Konvektivanteil [%]"),
                     {kFeldX, 132, 60, 0},
                     0,
                     100.0);

    chk2 = formbau::option(Artpanel,
                           QStringLiteral("chk2"),
                           QStringLiteral("Gerät"),
                           {4, 188, 0, 0});
    panel2 = new TMyPanel(Artpanel);
    panel2->setObjectName(QStringLiteral("panel2"));
    panel2->setGeometry(20, 210, 400, 106);
    anz2txt = ZahlFeld(panel2,
                       QStringLiteral("anz2txt"),
                       QStringLiteral("Anzahl"),
                       {kFeldX, 2, 60, 0},
                       0);
    l2txt = ZahlFeld(panel2,
                     QStringLiteral("l2txt"),
                     QStringLiteral("Gleichzeitigkeitsfaktor l [%]"),
                     {kFeldX, 28, 60, 0},
                     0,
                     100.0);
    p2txt = ZahlFeld(panel2,
                     QStringLiteral("p2txt"),
                     QStringLiteral("Geräteleistung P [W]"),
                     {kFeldX, 54, 70, 0},
                     0);
    ka2txt = ZahlFeld(panel2,
                      QStringLiteral("ka2txt"),
                      QStringLiteral("Konvektivanteil [%]"),
                      {kFeldX, 80, 60, 0},
                      0,
                      100.0);
    Artpanel->resize(Artpanel->width(), panel2->Bottom() + 4);

    texttxt->OnChange = [this](QObject *) { Pruefen(); };
    for (TEdit2 *feld :
         {anztxt, ltxt, ptxt, etatxt, muehtxt, katxt, anz2txt, l2txt, p2txt, ka2txt}) {
        feld->OnChange = [this](QObject *) { Pruefen(); };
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
    FeldSetzen(anztxt, f.Anzahl);
    FeldSetzen(ltxt, f.L);
    FeldSetzen(ptxt, f.P);
    FeldSetzen(etatxt, f.eta);
    FeldSetzen(muehtxt, f.Mueh);
    FeldSetzen(katxt, f.kA);
    FeldSetzen(anz2txt, f.Anzahl2);
    FeldSetzen(l2txt, f.L2);
    FeldSetzen(p2txt, f.P2);
    FeldSetzen(ka2txt, f.kA2);
    panelsAnpassen();
}

bool TKuehl_MaschinForm::pruefeEintrag()
{
    panelsAnpassen();
    MaschineFelder f;
    f.Text = texttxt->Text();
    f.Zeit = Zeit->Felder();
    f.Art = art();
    f.Anzahl = FeldWert(anztxt);
    f.L = FeldWert(ltxt);
    f.P = FeldWert(ptxt);
    f.eta = FeldWert(etatxt);
    f.Mueh = FeldWert(muehtxt);
    f.kA = FeldWert(katxt);
    f.Anzahl2 = FeldWert(anz2txt);
    f.L2 = FeldWert(l2txt);
    f.P2 = FeldWert(p2txt);
    f.kA2 = FeldWert(ka2txt);
    const MaschinePruefung p = MaschinePruefen(f, Maschine);
    if (p.EtaLeeren) {
        FeldSetzen(etatxt, {});
    }
    return p.Ok;
}

void TKuehl_MaschinForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
