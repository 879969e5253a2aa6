/*
 * Builds the material-throughput dialog lazily: the constructor only registers aufbauen through
 * SpaeterBauen on the StoffTeile base, and Teile reaches the controls through Gebaut. aufbauen
 * creates the time selector and three options, each with a panel of number fields made by one
 * Feldbau. It then pairs those fields with the Stoffzeilen rows in m_felder. The TLastDialog
 * overrides do the rest: fuellen shows Stoff, pruefeEintrag reads the controls back and updates
 * the ΔT and load labels, and fokussieren starts at the time. Every field change and option click
 * reruns Pruefen.
 */
#include "stoffform.h"

#include "zeitwahl.h"

#include "app/felder/lastfeldbau.h"

#include "controls/choice/myradiobutton.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano {

namespace {

// x of the field column on panel1; panel2 shifts its fields 60 px further right.
constexpr int kFeldX = 200;

} // namespace

TKuehl_StoffForm::TKuehl_StoffForm()
    : TLastDialog(QStringLiteral("Kuehl_StoffForm"),
                  QStringLiteral("Stoffdurchsatz und Nachbarraumvolumenströme"),
                  true,
                  QSize(440, 490))
{
    // The cast picks the private StoffTeile base as the part whose building is deferred.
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
    // Indexed 0..2 below, so Stoffarten must give at least three kinds, in the order chk1, chk2,
    // chk3.
    const std::span<const Lastwahl> arten = Stoffarten();
    chk1 = formbau::option(Artpanel, QStringLiteral("chk1"), arten[0].Caption(), {4, 0, 0, 0});
    panel1 = formbau::panel(Artpanel, QStringLiteral("panel1"), {20, 22, 400, 160});
    Feldbau<tStoff> bau(QStringLiteral("Lastdialog"));
    // Condition shared by every panel1 field: their rows count only while the record's kind is
    // throughput.
    constexpr auto d = LastArt<tStoff, StoffDurchsatz>;
    mtxt = bau.Feld(panel1, QStringLiteral("mtxt"), {kFeldX, 2, 70, 0}, bindung::StoffM, d);
    ctxt = bau.Feld(panel1, QStringLiteral("ctxt"), {kFeldX, 28, 70, 0}, bindung::StoffC, d);
    ctxt->SetHint(QStringLiteral("Wärmekapazität"));
    // Empty caption: the inlet temperature gets its own label further down, at the same height as
    // the field.
    eintxt = bau.Feld(panel1,
                      QStringLiteral("eintxt"),
                      QString(),
                      {kFeldX, 54, 50, 0},
                      bindung::StoffTein,
                      d);
    austxt = bau.Feld(panel1,
                      QStringLiteral("austxt"),
                      QString(),
                      {kFeldX, 80, 50, 0},
                      bindung::StoffTaus,
                      d);
    katxt = bau.Feld(panel1, QStringLiteral("katxt"), {kFeldX, 106, 50, 0}, bindung::StoffKA, d);
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("°(teta °(sub ein°(-sub  [°C]"),
                   {10, 56, 0, 0});
    formbau::label(panel1,
                   QString(),
                   QStringLiteral("°(teta °(sub aus°(-sub  [°C]"),
                   {10, 82, 0, 0});
    // Right of the outlet field (x 280); pruefeEintrag writes StoffPruefung::Delta into it.
    delta = formbau::label(panel1, QString(), QStringLiteral("-"), {kFeldX + 80, 82, 0, 0});
    delta->setObjectName(QStringLiteral("delta"));
    // Shows StoffPruefung::Last after each check.
    Qlabel = formbau::label(panel1, QString(), QStringLiteral("-"), {10, 134, 0, 0});
    Qlabel->setObjectName(QStringLiteral("Qlabel"));

    chk2 = formbau::option(Artpanel, QStringLiteral("chk2"), arten[1].Caption(), {4, 186, 0, 0});
    panel2 = formbau::panel(Artpanel, QStringLiteral("panel2"), {20, 208, 400, 54});
    voltxt = bau.Feld(panel2,
                      QStringLiteral("voltxt"),
                      {kFeldX + 60, 2, 70, 0},
                      bindung::StoffVolumen,
                      LastArt<tStoff, StoffNachbarluft>);
    volttxt = bau.Feld(panel2,
                       QStringLiteral("volttxt"),
                       QString(),
                       {kFeldX + 60, 28, 50, 0},
                       bindung::StoffNachbarT,
                       LastArt<tStoff, StoffNachbarluft>);
    formbau::label(panel2,
                   QString(),
                   QStringLiteral("°(teta °(sub ein°(-sub  [°C]"),
                   {10, 30, 0, 0});

    chk3 = formbau::option(Artpanel, QStringLiteral("chk3"), arten[2].Caption(), {4, 266, 0, 0});
    panel3 = formbau::panel(Artpanel, QStringLiteral("panel3"), {20, 266, 400, 26});
    // The geometry set just before is overridden: the panel sits at x 200 on chk3's own row
    // instead of below it.
    panel3->setGeometry(200, 264, 200, 26);
    vptxt = bau.Feld(panel3,
                     QStringLiteral("vptxt"),
                     QString(),
                     {60, 2, 70, 0},
                     bindung::StoffAussenluft,
                     LastArt<tStoff, StoffAussenluft>);
    formbau::label(panel3, QString(), QStringLiteral("°.V  [m³/h]"), {4, 4, 0, 0});

    // M and tein stand behind a field of each kind: only the record's kind's rows are shown.
    m_felder = bau.Tabelle(Stoffzeilen());
    // The Tabelle call just above throws RangeError naming "Lastdialog" when a built field has no
    // row or a row has no field; each paired field then reruns the check on change.
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { Pruefen(); };
    }
    for (TMyRadioButton *option : {chk1, chk2, chk3}) {
        // Panels are adjusted before the check so that Feldtabelle::Lesen sees the new enabled
        // states (a disabled field keeps the stored value).
        option->OnClick = [this](QObject *) {
            panelsAnpassen();
            Pruefen();
        };
    }
}

// Maps the first checked option's position to its kind value through WahlWert; returns -1 when
// none is checked.
int TKuehl_StoffForm::art() const
{
    const TMyRadioButton *const optionen[] = {chk1, chk2, chk3};
    for (int i = 0; i < 3; ++i) {
        if (optionen[i]->Checked()) {
            return WahlWert(Stoffarten(), i);
        }
    }
    return -1;
}

void TKuehl_StoffForm::panelsAnpassen()
{
    panel1->SetEnabled(chk1->Checked());
    panel2->SetEnabled(chk2->Checked());
    panel3->SetEnabled(chk3->Checked());
}

void TKuehl_StoffForm::fuellen()
{
    // Options are checked by comparing the kind value, so a value none of the three carries
    // matches no option.
    const StoffFelder f = StoffZeigen(Stoff);
    Zeit->SetFelder(f.Zeit);
    const std::span<const Lastwahl> arten = Stoffarten();
    chk1->SetChecked(f.Art == arten[0].Wert);
    chk2->SetChecked(f.Art == arten[1].Wert);
    chk3->SetChecked(f.Art == arten[2].Wert);
    // A negative kind clears all three options explicitly.
    if (f.Art < 0) {
        for (TMyRadioButton *option : {chk1, chk2, chk3}) {
            option->SetChecked(false);
        }
    }
    // Only the rows asked of Stoff are filled; the others are emptied, so a member shared by
    // several kinds shows only in its kind's field.
    m_felder.ZeigenGeltende(Stoff);
    panelsAnpassen();
}

bool TKuehl_StoffForm::pruefeEintrag()
{
    // Runs first so that the enabled state read through the rows matches the chosen option.
    panelsAnpassen();
    StoffFelder f;
    f.Zeit = Zeit->Felder();
    f.Art = art();
    // Reads every row's field back against Stoff into f.
    LastfelderLesen(m_felder, Stoffzeilen(), Stoff, f);
    const StoffPruefung p = StoffPruefen(f, Stoff);
    // Both labels are updated even when the check fails.
    delta->SetCaption(p.Delta);
    Qlabel->SetCaption(p.Last);
    return p.Ok;
}

void TKuehl_StoffForm::fokussieren()
{
    Zeit->Fokus();
}

} // namespace frigano
