#include "stoffform.h"

#include "zeitwahl.h"

#include "controls/choice/myradiobutton.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano {

namespace {

constexpr int kFeldX = 200;

TMyPanel *artPanel(TMyPanel *Owner, const QString &Name, int Top, int Height)
{
    auto *panel = new TMyPanel(Owner);
    panel->setObjectName(Name);
    panel->setGeometry(20, Top, 400, Height);
    return panel;
}

TMyRadioButton *artOption(TMyPanel *Owner, const QString &Name, const QString &Caption, int Top)
{
    auto *b = new TMyRadioButton(Owner);
    b->setObjectName(Name);
    b->move(4, Top);
    b->SetCaption(Caption);
    return b;
}

} // namespace

TKuehl_StoffForm::TKuehl_StoffForm()
    : TLastDialog(QStringLiteral("Kuehl_StoffForm"),
                  QStringLiteral("Stoffdurchsatz und Nachbarraumvolumenströme"),
                  true,
                  QSize(440, 490))
{
    Zeit = new TZeitwahl(this,
                         TZeitwahl::Art::Optionen,
                         QStringLiteral("Uhrzeit von:"),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 ! "
                                        "Auch von 20 bis 6 möglich."));
    Zeit->move(10, 8);
    Zeit->OnChange = [this] { Pruefen(); };

    Artpanel = new TMyPanel(this);
    Artpanel->setObjectName(QStringLiteral("Artpanel"));
    Artpanel->setGeometry(10, Zeit->Bottom() + 6, 420, 300);
    chk1 = artOption(Artpanel, QStringLiteral("chk1"), QStringLiteral("Stoffdurchsatz"), 0);
    panel1 = artPanel(Artpanel, QStringLiteral("panel1"), 22, 160);
    mtxt = ZahlFeld(panel1,
                    QStringLiteral("mtxt"),
                    kFeldX,
                    2,
                    70,
                    2,
                    QStringLiteral("Massenstrom [kg/s]"));
    ctxt = ZahlFeld(panel1,
                    QStringLiteral("ctxt"),
                    kFeldX,
                    28,
                    70,
                    2,
                    QStringLiteral("c [kJ/kgK]"),
                    20.0);
    ctxt->SetHint(QStringLiteral("Wärmekapazität"));
    eintxt = ZahlFeld(panel1, QStringLiteral("eintxt"), kFeldX, 54, 50, 0, QString(), 200.0, true);
    austxt = ZahlFeld(panel1, QStringLiteral("austxt"), kFeldX, 80, 50, 0, QString(), 200.0, true);
    katxt = ZahlFeld(panel1,
                     QStringLiteral("katxt"),
                     kFeldX,
                     106,
                     50,
                     0,
                     QStringLiteral("Konvektivanteil [%]"),
                     100.0);
    Beschriftung(panel1, 10, 56, QStringLiteral("°(teta °(sub ein°(-sub  [°C]"));
    Beschriftung(panel1, 10, 82, QStringLiteral("°(teta °(sub aus°(-sub  [°C]"));
    delta = Beschriftung(panel1, kFeldX + 80, 82, QStringLiteral("-"));
    delta->setObjectName(QStringLiteral("delta"));
    Qlabel = Beschriftung(panel1, 10, 134, QStringLiteral("-"));
    Qlabel->setObjectName(QStringLiteral("Qlabel"));

    chk2 = artOption(Artpanel, QStringLiteral("chk2"), QStringLiteral("Nachbarraum"), 186);
    panel2 = artPanel(Artpanel, QStringLiteral("panel2"), 208, 54);
    voltxt = ZahlFeld(panel2,
                      QStringLiteral("voltxt"),
                      kFeldX + 60,
                      2,
                      70,
                      0,
                      QStringLiteral("Volmenstrom aus Nachbarraum [m³/h]"));
    volttxt = ZahlFeld(panel2,
                       QStringLiteral("volttxt"),
                       kFeldX + 60,
                       28,
                       50,
                       0,
                       QString(),
                       200.0,
                       true);
    volttxt->SetMinWert(-50.0);
    Beschriftung(panel2, 10, 30, QStringLiteral("°(teta °(sub ein°(-sub  [°C]"));

    chk3 = artOption(Artpanel, QStringLiteral("chk3"), QStringLiteral("Außenluftvolumenstrom"), 266);
    panel3 = artPanel(Artpanel, QStringLiteral("panel3"), 266, 26);
    panel3->setGeometry(200, 264, 200, 26);
    vptxt = ZahlFeld(panel3, QStringLiteral("vptxt"), 60, 2, 70, 0, QString());
    Beschriftung(panel3, 4, 4, QStringLiteral("°.V  [m³/h]"));

    for (TEdit2 *feld : {mtxt, ctxt, eintxt, austxt, katxt, voltxt, volttxt, vptxt}) {
        feld->OnChange = [this](QObject *) { Pruefen(); };
    }
    for (TMyRadioButton *option : {chk1, chk2, chk3}) {
        option->OnClick = [this](QObject *) {
            panelsAnpassen();
            Pruefen();
        };
    }
}

int TKuehl_StoffForm::art() const
{
    return chk1->Checked() ? 0 : chk2->Checked() ? 1 : chk3->Checked() ? 2 : -1;
}

void TKuehl_StoffForm::panelsAnpassen()
{
    const int a = art();
    panel1->SetEnabled(a == 0);
    panel2->SetEnabled(a == 1);
    panel3->SetEnabled(a == 2);
}

void TKuehl_StoffForm::fuellen()
{
    const StoffFelder f = StoffZeigen(Stoff);
    Zeit->SetFelder(f.Zeit);
    chk1->SetChecked(f.Art == 0);
    chk2->SetChecked(f.Art == 1);
    chk3->SetChecked(f.Art == 2);
    if (f.Art < 0) {
        for (TMyRadioButton *option : {chk1, chk2, chk3}) {
            option->SetChecked(false);
        }
    }
    FeldSetzen(mtxt, f.M);
    FeldSetzen(ctxt, f.c);
    FeldSetzen(eintxt, f.tein);
    FeldSetzen(austxt, f.taus);
    FeldSetzen(katxt, f.kA);
    FeldSetzen(voltxt, f.Volumen);
    FeldSetzen(volttxt, f.Nachbartemperatur);
    FeldSetzen(vptxt, f.Aussenluft);
    panelsAnpassen();
}

bool TKuehl_StoffForm::pruefeEintrag()
{
    panelsAnpassen();
    StoffFelder f;
    f.Zeit = Zeit->Felder();
    f.Art = art();
    f.M = FeldWert(mtxt);
    f.c = FeldWert(ctxt);
    f.tein = FeldWert(eintxt);
    f.taus = FeldWert(austxt);
    f.kA = FeldWert(katxt);
    f.Volumen = FeldWert(voltxt);
    f.Nachbartemperatur = FeldWert(volttxt);
    f.Aussenluft = FeldWert(vptxt);
    const StoffPruefung p = StoffPruefen(f, Stoff);
    Zeit->Leeren(p);
    delta->SetCaption(p.Delta);
    Qlabel->SetCaption(p.Last);
    return p.Ok;
}

void TKuehl_StoffForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
