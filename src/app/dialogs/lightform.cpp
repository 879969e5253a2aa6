/*
 * Implements the lighting load dialog. Its left side holds the time choice, the power,
 * load-factor, µb and convective-share fields and the luminaire group. Its right side offers the
 * table A4 guide values for exhaust-air luminaires. fuellen shows the record Licht. Every field
 * and time change calls Pruefen, whose pruefeEintrag reads the fields into Licht, checks them and
 * puts the power text beside ptxt. The helper controls do not store anything themselves: they
 * write computed values into the bound fields, namely the air flow into the three guide labels, a
 * chosen option's number into muehtxt, "*" as a 0.9 factor on muehtxt, and a luminaire type into
 * katxt.
 */
#include "lightform.h"

#include "zeitwahl.h"

#include "app/felder/lastfeldbau.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/panels/mylabel.h"

namespace frigano {

namespace {

// The left edge of the input fields in the left column; the labels at x 10 leave room for their
// captions.
constexpr int kFeldX = 180;

} // namespace

Tkuehl_Lightform::Tkuehl_Lightform()
    : TLastDialog(QStringLiteral("kuehl_Lightform"),
                  QStringLiteral("Beleuchtung"),
                  true,
                  QSize(800, 470))
{
    SpaeterBauen(static_cast<LichtTeile &>(*this), [this] { aufbauen(); });
}

void Tkuehl_Lightform::aufbauen()
{
    Zeit = new TZeitwahl(this,
                         TZeitwahl::Art::Optionen,
                         QStringLiteral("Uhrzeit"),
                         QStringLiteral("Hinweis: 8 - 12 bedeutet die Zeit von 8 bis 12:59 ! "
                                        "Auch von 20 bis 6 möglich."));
    Zeit->move(10, 8);
    Zeit->OnChange = [this] { Pruefen(); };

    // oben is the y of the current row. It starts 8 pixels below the time choice and advances 28
    // pixels per field row (30 before the group).
    int oben = Zeit->Bottom() + 8;
    Feldbau<tBeleuchtung> bau(QStringLiteral("Lastdialog"));
    ptxt = bau.Feld(this, QStringLiteral("ptxt"), {kFeldX, oben, 70, 0}, bindung::LichtP);
    // Label10 shows the power text that pruefeEintrag sets from the check result (p.Leistung).
    Label10 = formbau::label(this, QString(), QStringLiteral("-"), {kFeldX + 76, oben + 2, 0, 0});
    Label10->setObjectName(QStringLiteral("Label10"));
    oben += 28;
    Ltxt = bau.Feld(this, QStringLiteral("Ltxt"), {kFeldX, oben, 50, 0}, bindung::LichtL);
    Ltxt->SetHint(QStringLiteral("der Beleuchtung zur betreffenden Zeit"));
    formbau::label(this,
                   QString(),
                   QStringLiteral("(zwischen 0,00 und 1,00)"),
                   {kFeldX + 56, oben + 2, 0, 0});
    oben += 28;
    muehtxt = bau.Feld(this,
                       QStringLiteral("muehtxt"),
                       QString(),
                       {kFeldX, oben, 50, 0},
                       bindung::LichtMueh);
    TMyLabel *muehlabel = formbau::label(this,
                                         QString(),
                                         QStringLiteral("Raumbelastungsgrad µ°(sub b"),
                                         {10, oben + 2, 0, 0});
    muehlabel->setToolTip(QStringLiteral("infolge der Beleuchtung"));
    oben += 28;
    katxt = bau.Feld(this, QStringLiteral("katxt"), {kFeldX, oben, 50, 0}, bindung::LichtKA);
    katxt->SetText(QStringLiteral("50"));
    oben += 30;
    konvektgroup = new TmyRadiogroup(this);
    konvektgroup->setObjectName(QStringLiteral("konvektgroup"));
    konvektgroup->setGeometry(10, oben, 320, 100);
    konvektgroup->SetCaption(QStringLiteral("Konvektivanteil"));
    konvektgroup->SetItemsText(QStringLiteral("frei hängende Leuchte 50%|"
                                              "in Decke ein- oder angebaute Leuchte 30%|"
                                              "Abluftleuchte: geringer Konvektionsanteil|"
                                              "Abluftleuchte: kein Konvektionsanteil"));
    // A share none of the luminaires gives (one typed, 40 %) selects no item and is valid.
    konvektgroup->SetFehlerMinIndex(-1);
    // Starts with no item selected; fuellen later sets the index from the record.
    konvektgroup->SetItemindex(-1);

    Abluftgroup = new TMyGroupBox(this);
    Abluftgroup->setObjectName(QStringLiteral("Abluftgroup"));
    Abluftgroup->setGeometry(360, 8, 430, 414);
    Abluftgroup->SetCaption(QStringLiteral(
            "Anhaltswerte für Raumbelastungsgrad µb bei Abluftleuchten (Tabelle A4)"));
    formbau::label(Abluftgroup,
                   QString(),
                   QStringLiteral("Luftdurchsatz bezogen auf die Leuchtenanschlußleistung "
                                  "[m³/(h W)]"),
                   {8, 24, 300, 0});
    // Made outside the Feldbau table, with its own handler set below.
    lufttxt = BindungsFeld(Abluftgroup,
                           QStringLiteral("lufttxt"),
                           QString(),
                           {320, 26, 50, 0},
                           bindung::LichtLuft);
    // Starts at 1.0, the table's upper limit, until a show or the user changes it.
    BindungErrechnet(lufttxt, bindung::LichtLuft, 1.0);
    mueh0 = formbau::option(Abluftgroup,
                            QStringLiteral("mueh0"),
                            QStringLiteral(
                                    "ohne Absaugung und damit keine Abluftleuchte, µb : 1,00"),
                            {8, 62, 0, 0});
    mueh1 = formbau::option(Abluftgroup,
                            QStringLiteral("mueh1"),
                            QStringLiteral("Absaugung über Deckenhohlraum"),
                            {8, 86, 0, 0});
    mueh2 = formbau::option(Abluftgroup,
                            QStringLiteral("mueh2"),
                            QStringLiteral("Absaugung durch nicht gedämmte Luftleitungen"),
                            {8, 110, 0, 0});
    mueh3 = formbau::option(Abluftgroup,
                            QStringLiteral("mueh3"),
                            QStringLiteral("Absaugung durch gedämmte Luftleitungen"),
                            {8, 134, 0, 0});
    // The three guide labels hold MuehText(0) until lufttxtChangeHier computes them from the air
    // flow.
    mueh1label = formbau::label(Abluftgroup, QString(), MuehText(0.0), {340, 86, 0, 0});
    mueh2label = formbau::label(Abluftgroup, QString(), MuehText(0.0), {340, 110, 0, 0});
    mueh3label = formbau::label(Abluftgroup, QString(), MuehText(0.0), {340, 134, 0, 0});
    mueh1label->setObjectName(QStringLiteral("mueh1label"));
    mueh2label->setObjectName(QStringLiteral("mueh2label"));
    mueh3label->setObjectName(QStringLiteral("mueh3label"));
    Malbtn = new Tmybtn(Abluftgroup);
    Malbtn->setObjectName(QStringLiteral("Malbtn"));
    Malbtn->setGeometry(300, 84, 24, 20);
    Malbtn->SetCaption(QStringLiteral("*"));
    Malbtn->SetHint(QStringLiteral("jetzt Wert multiplizieren"));
    formbau::label(Abluftgroup,
                   QString(),
                   QStringLiteral("Diese Werte gelten für Zwischengeschosse und Obergeschoß. "
                                  "Befindet sich im Geschoß unterhalb des zu berechnenden Raumes "
                                  "keine gleichartige Anlage, so ist der Wert über Deckenholhraum "
                                  "mit einem Faktor 0,9 zu multiplizieren."),
                   {8, 162, 414, 0});
    Memo1 = new TMyMemo(Abluftgroup);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 236, 414, 170);
    Memo1->SetWordWrap(true);
    Memo1->SetReadOnly(true);
    Memo1->SetLines(
            {QStringLiteral("Wird die Zuluft im Deckenbereich eingeblasen, so treten evtl. "
                            "Kurzschlüsse mit dem Abluftsystem auf. In diesen Fällen sind die "
                            "Tabellenwerte zu erhöhen, u.U. beträchtlich. Bei unbelüfteten "
                            "Leuchten und Leuchten nur mit Zuluftkühlung ist normalerweise "
                            "µb=1."),
             QStringLiteral("Wird in solchen Fällen die Abluft in Deckennähe entnommen, so kann "
                            "µb<1 werden."),
             QStringLiteral("Der Wärmedurchgangswiderstand der Unterdecke wurde zu 0,55m²K/W "
                            "angenommen.")});

    // Every field in the table calls Pruefen on change. The air-flow handler is assigned after
    // this loop, so it stays lufttxtChangeHier even if that field were among the rows.
    m_felder = bau.Tabelle(Beleuchtungzeilen());
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { Pruefen(); };
    }
    lufttxt->OnChange = [this](QObject *) { lufttxtChangeHier(); };
    for (TMyRadioButton *option : {mueh0, mueh1, mueh2, mueh3}) {
        // The option is captured by value, so one handler serves all four buttons and tells them
        // apart by pointer.
        option->OnClick = [this, option](QObject *) { mueh1Click(option); };
    }
    Malbtn->OnClick = [this](QObject *) { MalBtnClick(); };
    konvektgroup->OnClick = [this](QObject *) { konvektgroupClick(); };
}

void Tkuehl_Lightform::fuellen()
{
    BeleuchtungFelder f;
    // f.Zeit is seeded with the time choice's current fields so that BeleuchtungZeigen works on
    // them, then written back.
    f.Zeit = Zeit->Felder();
    BeleuchtungZeigen(Licht, f);
    Zeit->SetFelder(f.Zeit);
    m_felder.Zeigen(Licht);
    // Only the "without exhaust" option is set from the record. The other three keep their state
    // from the last show, because the dialog is reused.
    if (f.OhneAbsaugung) {
        mueh0->SetChecked(true);
    }
    konvektgroup->SetItemindex(f.Konvektion);
}

bool Tkuehl_Lightform::pruefeEintrag()
{
    BeleuchtungFelder f;
    f.Zeit = Zeit->Felder();
    // Validity is read before Nehmen stores the fields into Licht, so BeleuchtungPruefen knows
    // whether any field refused its text.
    f.FelderGueltig = !m_felder.Ablehnung(Licht);
    m_felder.Nehmen(Licht);
    const BeleuchtungPruefung p = BeleuchtungPruefen(f, Licht);
    Label10->SetCaption(p.Leistung);
    return p.Ok;
}

void Tkuehl_Lightform::fokussieren()
{
    Zeit->Fokus();
    // Refreshes the guide labels from the air flow the show left in lufttxt.
    lufttxtChangeHier();
}

void Tkuehl_Lightform::lufttxtChangeHier()
{
    // A flow its field refuses leaves the labels as they are; one beyond the table's 1 is set
    // back to 1 (an empty field is 0).
    const Zahllesung luft = BindungLesen(lufttxt, bindung::LichtLuft);
    if (!luft.Meldung.isEmpty()) {
        return;
    }
    // Example: a typed 1.4 is set back to 1 and written into the field. A value already in range
    // is left as typed, because it is written only when clamping changed it.
    const double x = LuftBegrenzt(luft.Wert);
    if (x != luft.Wert) {
        BindungErrechnet(lufttxt, bindung::LichtLuft, x);
    }
    // The same flow gives all three exhaust variants their µb; the numbers are read back from
    // these captions when an option is clicked.
    mueh1label->SetCaption(MuehText(MuehAbluft(1, x)));
    mueh2label->SetCaption(MuehText(MuehAbluft(2, x)));
    mueh3label->SetCaption(MuehText(MuehAbluft(3, x)));
}

void Tkuehl_Lightform::mueh1Click(TMyRadioButton *Option)
{
    // Ignores clicks caused by filling, so loading the record does not overwrite muehtxt.
    if (Laden()) {
        return;
    }
    Zahlwert mueh;
    if (Option == mueh0) {
        // The value is the number after the caption's colon. For mueh0 that is the 1,00 in its own
        // caption; for the others it is their guide label. With no number there, muehtxt is left
        // unchanged, but the check still runs.
        mueh = ZahlNachDoppelpunkt(mueh0->Caption());
    } else if (Option == mueh1) {
        mueh = ZahlNachDoppelpunkt(mueh1label->Caption());
    } else if (Option == mueh2) {
        mueh = ZahlNachDoppelpunkt(mueh2label->Caption());
    } else {
        mueh = ZahlNachDoppelpunkt(mueh3label->Caption());
    }
    if (mueh) {
        BindungErrechnet(muehtxt, bindung::LichtMueh, *mueh);
    }
    Pruefen();
}

void Tkuehl_Lightform::MalBtnClick()
{
    // The 0.9 factor belongs to the ceiling-cavity value, per the note in the group, so that
    // option is checked first.
    mueh1->SetChecked(true);
    const Zahllesung mueh = BindungLesen(muehtxt, bindung::LichtMueh);
    if (mueh.Meldung.isEmpty()) {
        // Example: µb 0,80 becomes 0,72. A µb its field refuses is left unchanged, so no factor is
        // applied to an unreadable value.
        BindungErrechnet(muehtxt, bindung::LichtMueh, mueh.Wert * 0.9);
    }
    Pruefen();
}

void Tkuehl_Lightform::konvektgroupClick()
{
    // Skipped while loading, so setting the index in fuellen does not overwrite the stored share.
    if (Laden()) {
        return;
    }
    const int anteil = KonvektivAnteil(konvektgroup->Itemindex());
    // A negative share, as for no selected item, leaves katxt as it is. That keeps a typed share
    // which matches no luminaire type.
    if (anteil >= 0) {
        BindungErrechnet(katxt, bindung::LichtKA, anteil);
    }
    Pruefen();
}

} // namespace frigano
