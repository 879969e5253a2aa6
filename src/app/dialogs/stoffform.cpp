#include "stoffform.h"

#include "zeitwahl.h"

#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano {

namespace {

constexpr int kFeldX = 200;

} // namespace

TKuehl_StoffForm::TKuehl_StoffForm()
    : TLastDialog(QStringLiteral("Kuehl_StoffForm"),
                  QStringLiteral("Stoffdurchsatz und Nachbarraumvolumenströme"),
                  true,
                  QSize(440, 490))
{
    SpaeterBauen(static_cast<StoffTeile &>(*this), [this] { aufbauen(); });
}

void TKuehl_StoffForm::aufbauen()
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
    chk1 = formbau::option(Artpanel,
                           QStringLiteral("chk1"),
                           QStringLiteral("Stoffdurchsatz"),
                           {4, 0, 0, 0});
    panel1 = formbau::panel(Artpanel, QStringLiteral("panel1"), {20, 22, 400, 160});
    mtxt = BindungsFeld(panel1, QStringLiteral("mtxt"), {kFeldX, 2, 70, 0}, bindung::StoffM);
    ctxt = BindungsFeld(panel1, QStringLiteral("ctxt"), {kFeldX, 28, 70, 0}, bindung::StoffC);
    ctxt->SetHint(QStringLiteral("Wärmekapazität"));
    eintxt = BindungsFeld(panel1,
                          QStringLiteral("eintxt"),
                          QString(),
                          {kFeldX, 54, 50, 0},
                          bindung::StoffTein);
    austxt = BindungsFeld(panel1,
                          QStringLiteral("austxt"),
                          QString(),
                          {kFeldX, 80, 50, 0},
                          bindung::StoffTaus);
    katxt = BindungsFeld(panel1, QStringLiteral("katxt"), {kFeldX, 106, 50, 0}, bindung::StoffKA);
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("°(teta °(sub ein°(-sub  [°C]"),
                   {10, 56, 0, 0});
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("°(teta °(sub aus°(-sub  [°C]"),
                   {10, 82, 0, 0});
    delta = formbau::label(panel1, QString(), QStringLiteral("-"), {kFeldX + 80, 82, 0, 0});
    delta->setObjectName(QStringLiteral("delta"));
    Qlabel = formbau::label(panel1, QString(), QStringLiteral("-"), {10, 134, 0, 0});
    Qlabel->setObjectName(QStringLiteral("Qlabel"));

    chk2 = formbau::option(Artpanel,
                           QStringLiteral("chk2"),
                           QStringLiteral("Nachbarraum"),
                           {4, 186, 0, 0});
    panel2 = formbau::panel(Artpanel, QStringLiteral("panel2"), {20, 208, 400, 54});
    voltxt = BindungsFeld(panel2,
                          QStringLiteral("voltxt"),
                          {kFeldX + 60, 2, 70, 0},
                          bindung::StoffVolumen);
    volttxt = BindungsFeld(panel2,
                           QStringLiteral("volttxt"),
                           QString(),
                           {kFeldX + 60, 28, 50, 0},
                           bindung::StoffNachbarT);
    formbau::label(panel2,
                   QString(),
                   QStringLiteral("°(teta °(sub ein°(-sub  [°C]"),
                   {10, 30, 0, 0});

    chk3 = formbau::option(Artpanel,
                           QStringLiteral("chk3"),
                           QStringLiteral("Außenluftvolumenstrom"),
                           {4, 266, 0, 0});
    panel3 = formbau::panel(Artpanel, QStringLiteral("panel3"), {20, 266, 400, 26});
    panel3->setGeometry(200, 264, 200, 26);
    vptxt = BindungsFeld(panel3,
                         QStringLiteral("vptxt"),
                         QString(),
                         {60, 2, 70, 0},
                         bindung::StoffAussenluft);
    formbau::label(panel3, QString(), QStringLiteral("°.V  [m³/h]"), {4, 4, 0, 0});

    // M and tein stand behind a field of each kind: only the chosen kind's rows are shown.
    const auto durchsatz = [this] { return art() == StoffDurchsatz; };
    const auto nachbar = [this] { return art() == StoffNachbarluft; };
    const auto aussen = [this] { return art() == StoffAussenluft; };
    m_felder = {{mtxt, &bindung::StoffM, &tStoff::M, durchsatz},
                {ctxt, &bindung::StoffC, &tStoff::c, durchsatz},
                {eintxt, &bindung::StoffTein, &tStoff::tein, durchsatz},
                {austxt, &bindung::StoffTaus, &tStoff::taus, durchsatz},
                {katxt, &bindung::StoffKA, &tStoff::kA, durchsatz},
                {voltxt, &bindung::StoffVolumen, &tStoff::M, nachbar},
                {volttxt, &bindung::StoffNachbarT, &tStoff::tein, nachbar},
                {vptxt, &bindung::StoffAussenluft, &tStoff::M, aussen}};
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { Pruefen(); };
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
    m_felder.ZeigenGeltende(Stoff);
    panelsAnpassen();
}

bool TKuehl_StoffForm::pruefeEintrag()
{
    panelsAnpassen();
    StoffFelder f;
    f.Zeit = Zeit->Felder();
    f.Art = art();
    f.M = m_felder.Wert(mtxt, Stoff);
    f.c = m_felder.Wert(ctxt, Stoff);
    f.tein = m_felder.Wert(eintxt, Stoff);
    f.taus = m_felder.Wert(austxt, Stoff);
    f.kA = m_felder.Wert(katxt, Stoff);
    f.Volumen = m_felder.Wert(voltxt, Stoff);
    f.Nachbartemperatur = m_felder.Wert(volttxt, Stoff);
    f.Aussenluft = m_felder.Wert(vptxt, Stoff);
    const StoffPruefung p = StoffPruefen(f, Stoff);
    delta->SetCaption(p.Delta);
    Qlabel->SetCaption(p.Last);
    return p.Ok;
}

void TKuehl_StoffForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
