#include "infoform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/mycontrol.h"
#include "controls/choice/mygroupbox.h"
#include "controls/dialogs/dirdialog.h"
#include "controls/edit/edit2.h"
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

constexpr int kBreite = 520;
constexpr int kHoehe = 400;
constexpr int kRand = 20;

TMyLabel *textLabel(QWidget *Owner, const QString &Name, const QRect &Box)
{
    auto *l = new TMyLabel(Owner);
    l->setObjectName(Name);
    l->setGeometry(Box);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    l->setFont(f);
    return l;
}

Tmybtn *knopf(QWidget *Owner, const QString &Name, const QString &Caption, tbild Bild)
{
    auto *b = new Tmybtn(Owner);
    b->setObjectName(Name);
    b->SetCaption(Caption);
    b->SetImage(Bild);
    return b;
}

// A button that reads like a link: underlined.
Tmybtn *linkKnopf(QWidget *Owner, const QString &Name, tbild Bild)
{
    Tmybtn *b = knopf(Owner, Name, QString(), Bild);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    b->SetAlignment(taLeftJustify);
    return b;
}

} // namespace

TInfoForm::TInfoForm(InfoFormStart Start, QWidget *Owner)
    : TMyForm(Owner)
    , m_beenden(std::move(Start.Beenden))
{
    setObjectName(QStringLiteral("InfoForm"));
    const QString progDatei = Start.ProgDatei.isEmpty() ? startEnvironment().programFile()
                                                        : Start.ProgDatei;
    m_einrichtung = std::make_unique<Einrichtung>(progInfo(),
                                                  progDatei,
                                                  Start.Parameter.value_or(ParameterText()),
                                                  Start.Registry ? *Start.Registry
                                                                 : registryStore());
    aufbauen();
    FormCreate(Start.Eingerichtet);
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::aufbauen()
{
    setFixedSize(kBreite, kHoehe);

    ca1 = new TMyLabel(this);
    ca1->setObjectName(QStringLiteral("ca1"));
    ca1->setGeometry(kRand, 15, kBreite - 2 * kRand, 30);
    QFont gross = ca1->font();
    gross.setPointSize(14);
    gross.setBold(true);
    ca1->setFont(gross);
    ca2 = textLabel(this, QStringLiteral("ca2"), QRect(kRand, 55, kBreite - 2 * kRand, 130));

    Pfadtxt = new TEdit2(this);
    Pfadtxt->setObjectName(QStringLiteral("Pfadtxt"));
    Pfadtxt->SetReadOnly(true);
    Pfadtxt->setGeometry(kRand, 85, 420, Pfadtxt->height());
    ChooseDirbtn = knopf(this, QStringLiteral("ChooseDirbtn"), QString(), bi_durchsuchen);
    ChooseDirbtn->SetHint(QStringLiteral("Verzeichnis auswählen"));
    ChooseDirbtn->setGeometry(kRand + 425, 83, 30, 25);
    startbtn = knopf(this, QStringLiteral("startbtn"), QStringLiteral("Start-Pfad nehmen"), bi_none);
    startbtn->setGeometry(kRand, 112, 150, 25);
    ca3 = textLabel(this, QStringLiteral("ca3"), QRect(kRand, 145, kBreite - 2 * kRand, 150));
    tc1 = new TMyCheckbox(this);
    tc1->setObjectName(QStringLiteral("tc1"));
    tc1->SetCaption(QStringLiteral("Link im Startmenü erstellen"));
    tc1->setGeometry(kRand, 168, 300, 18);
    tc1->SetChecked(true);
    tc2 = new TMyCheckbox(this);
    tc2->setObjectName(QStringLiteral("tc2"));
    tc2->SetCaption(QStringLiteral("Link auf dem Desktop erstellen"));
    tc2->setGeometry(kRand, 188, 300, 18);
    tc2->SetChecked(true);

    GroupBox2 = new TMyGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->SetCaption(QStringLiteral("Kontakt"));
    GroupBox2->setGeometry(kRand, 230, 300, 100);
    auto *l1 = textLabel(GroupBox2, QStringLiteral("Label1"), QRect(10, 30, 130, 20));
    l1->SetCaption(QStringLiteral("Anleitung + Homepage"));
    auto *l2 = textLabel(GroupBox2, QStringLiteral("Label2"), QRect(10, 65, 130, 20));
    l2->SetCaption(QStringLiteral("E-Mail + Support"));
    homepagebtn = linkKnopf(GroupBox2, QStringLiteral("homepagebtn"), bi_www);
    homepagebtn->setGeometry(140, 25, 150, 25);
    EMailbtn = linkKnopf(GroupBox2, QStringLiteral("EMailbtn"), bi_mail);
    EMailbtn->setGeometry(140, 60, 150, 25);

    const QString linkHinweis = QStringLiteral(
            "erstellt eine Verknüpfung zu dem Programm, damit Sie es leichter starten können");
    LinkStartmenubtn = knopf(this,
                             QStringLiteral("LinkStartmenubtn"),
                             QStringLiteral("Link im &Startmenü erstellen"),
                             bi_menu);
    LinkStartmenubtn->SetHint(linkHinweis);
    LinkStartmenubtn->setGeometry(330, 240, 170, 25);
    DesktopLink = knopf(this,
                        QStringLiteral("DesktopLink"),
                        QStringLiteral("Link auf dem &Desktop erstellen"),
                        bi_desktop);
    DesktopLink->SetHint(linkHinweis);
    DesktopLink->setGeometry(330, 275, 170, 25);

    m_leiste = new TPanelBtn(this);
    m_leiste->setObjectName(QStringLiteral("Buttonpanel"));
    m_leiste->setGeometry(0, kHoehe - m_leiste->height(), kBreite, m_leiste->height());
    homepage2btn = linkKnopf(m_leiste, QStringLiteral("homepage2btn"), bi_www);
    zu = knopf(m_leiste, QStringLiteral("zu"), QStringLiteral("Zurück"), bi_back);
    weiterbtn = knopf(m_leiste, QStringLiteral("weiterbtn"), QStringLiteral("&Weiter"), bi_ok);
    weiterbtn->SetDefault(true);
    ab = knopf(m_leiste, QStringLiteral("ab"), QStringLiteral("&Abbruch"), bi_cancel);
    ab->SetCancel(true);
    const int oben = (m_leiste->height() - 25) / 2;
    homepage2btn->setGeometry(10, oben, 200, 25);
    ab->setGeometry(kBreite - 10 - 90, oben, 90, 25);
    weiterbtn->setGeometry(ab->x() - 8 - 90, oben, 90, 25);
    zu->setGeometry(weiterbtn->x() - 8 - 90, oben, 90, 25);

    const TProgInfo &info = progInfo();
    homepagebtn->SetCaption(info.WWW);
    homepage2btn->SetCaption(info.WWW);
    EMailbtn->SetCaption(info.EMail);

    weiterbtn->OnClick = [this](QObject *) { weiterbtnClick(); };
    zu->OnClick = [this](QObject *) { zuClick(); };
    ab->OnClick = [this](QObject *) { abClick(); };
    ChooseDirbtn->OnClick = [this](QObject *) { ChooseDirbtnClick(); };
    startbtn->OnClick = [this](QObject *) { startbtnClick(); };
    homepagebtn->OnClick = [this](QObject *) { homepagebtnClick(); };
    homepage2btn->OnClick = [this](QObject *) { homepagebtnClick(); };
    EMailbtn->OnClick = [this](QObject *) { EMailbtnClick(); };
    LinkStartmenubtn->OnClick = [this](QObject *) { LinkStartmenubtnClick(); };
    DesktopLink->OnClick = [this](QObject *) { DesktopLinkClick(); };
}

void TInfoForm::FormCreate(std::optional<bool> Eingerichtet)
{
    Log(QStringLiteral("InfoCreate"), 1);
    const TProgInfo &info = progInfo();
    Pfadtxt->SetText(info.ProgrammePfad + info.ProgId + u'/');
    m_seite = InfoSeite::Information;

    switch (m_einrichtung->Starten(Eingerichtet)) {
    case InfoStart::Beenden:
        beenden();
        Log(QStringLiteral("InfoCreate"), -1);
        return;
    case InfoStart::StilleInstallation:
        Pfadtxt->SetText(info.ProgPfad);
        tc1->SetChecked(true);
        tc2->SetChecked(true);
        SetSeite(InfoSeite::Optionen);
        weiterbtnClick();
        if (m_seite == InfoSeite::Fertig) {
            weiterbtnClick();
        }
        break;
    case InfoStart::Assistent:
        SetSeite(InfoSeite::Willkommen);
        ApplyStil(this);
        SeiteZeigen();
        ShowModal();
        break;
    case InfoStart::Weiter:
        break;
    }
    m_seite = InfoSeite::Information;
    Log(QStringLiteral("InfoCreate"), -1);
}

void TInfoForm::Zeigen()
{
    SetSeite(InfoSeite::Information);
    ApplyStil(this);
    ShowModal();
}

void TInfoForm::SetSeite(InfoSeite Value)
{
    m_seite = Value;
    SeiteZeigen();
}

void TInfoForm::SeiteZeigen()
{
    const InfoSeitenAufbau a = InfoSeiteAufbauen(m_seite, progInfo());
    SetCaption(a.FormCaption);
    ca1->SetCaption(a.Ueberschrift);
    ca2->SetCaption(a.Text);
    ca3->SetCaption(a.Text3);
    homepage2btn->setVisible(a.Homepage2);
    if (a.Homepage2Breite > 0) {
        homepage2btn->resize(a.Homepage2Breite, homepage2btn->height());
    }
    for (QWidget *w :
         std::initializer_list<QWidget *>{ca3, Pfadtxt, ChooseDirbtn, startbtn, tc1, tc2}) {
        w->setVisible(a.Optionen);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBox2, LinkStartmenubtn, DesktopLink}) {
        w->setVisible(a.Kontakt);
    }
    zu->setVisible(a.Zurueck);
    ab->setVisible(a.Abbruch);
    weiterbtn->SetCaption(a.WeiterCaption);
    if (a.WeiterZuerst) {
        weiterbtn->SetTabOrder(0);
        ab->SetTabOrder(1);
        zu->SetTabOrder(2);
    } else {
        zu->SetTabOrder(0);
        weiterbtn->SetTabOrder(1);
        ab->SetTabOrder(2);
    }
    ApplyTabOrder(m_leiste);
}

void TInfoForm::weiterbtnClick()
{
    switch (m_seite) {
    case InfoSeite::Willkommen:
        SetSeite(InfoSeite::Optionen);
        break;
    case InfoSeite::Optionen:
        if (m_einrichtung->Installieren(Pfadtxt->Text(), tc1->Checked(), tc2->Checked())) {
            SetSeite(InfoSeite::Fertig);
        }
        break;
    case InfoSeite::Fertig:
        m_einrichtung->FertigStarten(Pfadtxt->Text());
        beenden();
        break;
    case InfoSeite::Information:
        SetModalResult(mrOk);
        break;
    }
}

void TInfoForm::zuClick()
{
    SetSeite(InfoSeiteZurueck(m_seite));
}

void TInfoForm::abClick()
{
    if (m_seite == InfoSeite::Information) {
        SetModalResult(mrCancel);
    } else {
        FormCloseQuery();
    }
}

void TInfoForm::ChooseDirbtnClick()
{
    QString pfad = Pfadtxt->Text();
    if (VerzeichnisWaehlen(pfad, QStringLiteral("Verzeichnis auswählen"))) {
        Pfadtxt->SetText(pfad);
    }
}

void TInfoForm::startbtnClick()
{
    Pfadtxt->SetText(progInfo().ProgPfad);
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

void TInfoForm::done(int r)
{
    if (m_seite != InfoSeite::Information && !m_schliessen && !FormCloseQuery()) {
        return;
    }
    TMyForm::done(r);
}

bool TInfoForm::FormCloseQuery()
{
    if (m_beendet) {
        return true;
    }
    if (myMessageDlg(QStringLiteral("Setup beenden?"), mk_Bestaetigen, mbYesNo) != mrYes) {
        return false;
    }
    beenden();
    return true;
}

void TInfoForm::beenden()
{
    m_beendet = true;
    if (m_beenden) {
        m_beenden();
    } else {
        ProgrammAbbruch();
    }
    // Only where ending returns (tests): the wizard closes.
    m_schliessen = true;
    if (isVisible()) {
        TMyForm::done(mrCancel);
    }
}

} // namespace frigano
