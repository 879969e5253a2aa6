/*
 * Builds and runs the program's information page. The constructor resolves each start-up input
 * (program file, command-line tail, registry) to the one given or the running program's, creates
 * the Einrichtung from them and runs its start-up at once, so constructing the form can already
 * end the program. The controls are built later by aufbauen, which the constructor registers with
 * SpaeterBauen. SeiteZeigen calls Aufbauen and then sets the page texts, and Zeigen shows the page
 * modally. The buttons hand their work on: the homepage and mail buttons start the browser or mail
 * program, the two link buttons ask the Einrichtung for a shortcut, and "Weiter" closes with mrOk.
 */
#include "infoform.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/formbau.h"
#include "controls/core/mycontrol.h"
#include "controls/choice/mygroupbox.h"
#include "controls/forms/applystil.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "platform/registrystore.h"

#include "base/log.h"
#include "base/mail.h"
#include "base/proginfo.h"
#include "base/programstart.h"
#include "base/shellstart.h"
#include "base/uiservices.h"

#include <QFont>

namespace frigano {

namespace {

// The form's fixed client size. kRand is the side margin, so the two text labels are 520 − 2·20 =
// 480 wide.
constexpr int kBreite = 520;
constexpr int kHoehe = 280;
constexpr int kRand = 20;

// Sets the label's font to Arial, 9 points.
TMyLabel *arial9(TMyLabel *Label)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    Label->setFont(f);
    return Label;
}

// A button that reads like a link: underlined.
Tmybtn *linkKnopf(QWidget *Owner, const QString &Name, tbild Bild)
{
    Tmybtn *b = formbau::knopf(Owner, Name, QString(), {}, Bild);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    b->SetAlignment(taLeftJustify);
    return b;
}

} // namespace

// Each InfoFormStart field left empty takes the running program's value: an empty ProgDatei takes
// the start environment's program file, a nullopt Parameter takes ParameterText(), and a null
// Registry takes registryStore().
TInfoForm::TInfoForm(InfoFormStart Start, QWidget *Owner)
    : TMyForm(Owner)
    , m_beenden(std::move(Start.Beenden))
{
    setObjectName(QStringLiteral("InfoForm"));
    const QString progDatei = Start.ProgDatei.isEmpty() ? startEnvironment().programFile()
                                                        : Start.ProgDatei;
    // m_einrichtung must exist before FormCreate below, which calls its Starten.
    m_einrichtung = std::make_unique<Einrichtung>(progInfo(),
                                                  progDatei,
                                                  Start.Parameter.value_or(ParameterText()),
                                                  Start.Registry ? *Start.Registry
                                                                 : registryStore());
    setFixedSize(kBreite, kHoehe);
    // Only registers aufbauen, so the control pointers stay nullptr until the build runs.
    SpaeterBauen(static_cast<InfoTeile &>(*this), [this] { aufbauen(); });
    // Runs the start-up inside the constructor; on failure it may call Beenden or ProgrammAbbruch
    // before the form is ever shown.
    FormCreate();
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::aufbauen()
{
    ca1 = new TMyLabel(this);
    ca1->setObjectName(QStringLiteral("ca1"));
    ca1->setGeometry(kRand, 15, kBreite - 2 * kRand, 30);
    QFont gross = ca1->font();
    gross.setPointSize(14);
    gross.setBold(true);
    ca1->setFont(gross);
    ca2 = arial9(formbau::label(this,
                                QStringLiteral("ca2"),
                                QString(),
                                QRect(kRand, 55, kBreite - 2 * kRand, 40)));

    GroupBox2 = new TMyGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->SetCaption(QStringLiteral("Kontakt"));
    // Each line of the contact group has its label at x 10 and its link button at x 140; the mail
    // line sits 35 pixels below the web line.
    GroupBox2->setGeometry(kRand, 110, 290, 100);
    auto *l1 = arial9(
            formbau::label(GroupBox2, QStringLiteral("Label1"), QString(), QRect(10, 30, 130, 20)));
    l1->SetCaption(QStringLiteral("Anleitung + Homepage"));
    auto *l2 = arial9(
            formbau::label(GroupBox2, QStringLiteral("Label2"), QString(), QRect(10, 65, 130, 20)));
    l2->SetCaption(QStringLiteral("E-Mail + Support"));
    homepagebtn = linkKnopf(GroupBox2, QStringLiteral("homepagebtn"), bi_www);
    homepagebtn->setGeometry(140, 25, 140, 25);
    EMailbtn = linkKnopf(GroupBox2, QStringLiteral("EMailbtn"), bi_mail);
    EMailbtn->setGeometry(140, 60, 140, 25);

    const QString linkHinweis = QStringLiteral(
            "erstellt eine Verknüpfung zu dem Programm, damit Sie es leichter starten können");
    LinkStartmenubtn = formbau::knopf(this,
                                      QStringLiteral("LinkStartmenubtn"),
                                      QStringLiteral("Link im &Startmenü erstellen"),
                                      {},
                                      bi_menu);
    LinkStartmenubtn->SetHint(linkHinweis);
    LinkStartmenubtn->setGeometry(320, 120, 180, 25);
    DesktopLink = formbau::knopf(this,
                                 QStringLiteral("DesktopLink"),
                                 QStringLiteral("Link auf dem &Desktop erstellen"),
                                 {},
                                 bi_desktop);
    DesktopLink->SetHint(linkHinweis);
    DesktopLink->setGeometry(320, 155, 180, 25);

    Buttonpanel = new TPanelBtn(this);
    Buttonpanel->setObjectName(QStringLiteral("Buttonpanel"));
    // The panel keeps its own height and is placed flush with the bottom edge, across the whole
    // width.
    Buttonpanel->setGeometry(0, kHoehe - Buttonpanel->height(), kBreite, Buttonpanel->height());
    weiterbtn = formbau::knopf(Buttonpanel,
                               QStringLiteral("weiterbtn"),
                               QStringLiteral("&Weiter"),
                               {},
                               bi_ok);
    weiterbtn->SetDefault(true);
    // The information page has no cancel button: Esc closes it as "Weiter" does.
    weiterbtn->SetCancel(true);
    // Right-aligned 10 pixels from the edge at x 520 − 10 − 90 = 420, and vertically centred in
    // the panel.
    weiterbtn->setGeometry(kBreite - 10 - 90, (Buttonpanel->height() - 25) / 2, 90, 25);

    const TProgInfo &info = progInfo();
    homepagebtn->SetCaption(info.WWW);
    EMailbtn->SetCaption(info.EMail);
    // An address the build does not give is left out with its label, the mail line moving
    // up into the free place; without both the group goes.
    if (info.WWW.isEmpty()) {
        l1->hide();
        homepagebtn->hide();
        // Example: with no web address, the mail label moves from (10, 65) to (10, 30) and its
        // button from (140, 60) to (140, 25).
        l2->move(l1->pos());
        EMailbtn->move(homepagebtn->pos());
    }
    if (info.EMail.isEmpty()) {
        l2->hide();
        EMailbtn->hide();
    }
    GroupBox2->setHidden(info.WWW.isEmpty() && info.EMail.isEmpty());

    weiterbtn->OnClick = [this](QObject *) { weiterbtnClick(); };
    homepagebtn->OnClick = [this](QObject *) { homepagebtnClick(); };
    EMailbtn->OnClick = [this](QObject *) { EMailbtnClick(); };
    LinkStartmenubtn->OnClick = [this](QObject *) { LinkStartmenubtnClick(); };
    DesktopLink->OnClick = [this](QObject *) { DesktopLinkClick(); };
}

void TInfoForm::FormCreate()
{
    Log(QStringLiteral("InfoCreate"), 1);
    // Starten failing is the only path that sets m_beendet. When a Beenden callback was given it
    // replaces ProgrammAbbruch, and the flag lets the caller notice the request after that
    // callback returns.
    if (!m_einrichtung->Starten()) {
        m_beendet = true;
        if (m_beenden) {
            m_beenden();
        } else {
            ProgrammAbbruch();
        }
    }
    Log(QStringLiteral("InfoCreate"), -1);
}

void TInfoForm::Zeigen()
{
    // Builds the controls and sets the texts before ApplyStil and the modal show, so both act on
    // the finished page.
    SeiteZeigen();
    ApplyStil(this);
    ShowModal();
}

void TInfoForm::SeiteZeigen()
{
    // ca1 and ca2 are assigned only by aufbauen, so the build must run before their captions are
    // set.
    Aufbauen();
    const InfoSeitenText t = InfoSeiteTexte(progInfo());
    SetCaption(t.FormCaption);
    ca1->SetCaption(t.Ueberschrift);
    ca2->SetCaption(t.Text);
}

void TInfoForm::weiterbtnClick()
{
    // The only way the page ends with mrOk; Esc maps to the same button through SetCancel.
    SetModalResult(mrOk);
}

void TInfoForm::homepagebtnClick()
{
    StarteHTML(progInfo().WWW);
}

void TInfoForm::EMailbtnClick()
{
    StarteMail(progInfo().EMail, progInfo().Titel, QString(), QString());
}

void TInfoForm::LinkStartmenubtnClick()
{
    m_einrichtung->StartmenueLinkErstellen();
}

void TInfoForm::DesktopLinkClick()
{
    m_einrichtung->DesktopLinkErstellen();
}

} // namespace frigano
