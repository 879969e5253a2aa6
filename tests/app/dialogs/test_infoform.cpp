#include "app/dialogs/infoform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"

#include "platform/registrystore.h"
#include "support/testfiles.h"

#include "base/proginfo.h"

#include "../mainwindow/friganofenster.h"

#include <QDir>

namespace frigano::test {
namespace {

// The program "running" from prog/ with fake application-menu and desktop folders.
class InfoFormTest : public FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        facts.folders[SessionFolder::ApplicationMenu] = pfad(QStringLiteral("menu"));
        facts.folders[SessionFolder::Desktop] = pfad(QStringLiteral("desktop"));
    }
    void TearDown() override
    {
        setSystemFacts(nullptr);
        FriganoFenster::TearDown();
    }

    // The program information of a start from prog/, and the form's start on a registry
    // file of the test, ending recorded.
    InfoFormStart einzeln(const QString &Parameter, bool Eingerichtet)
    {
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.Titel = QStringLiteral("Frigano");
        info.TitelVersion = QStringLiteral("Frigano 1.2");
        info.Firma = QStringLiteral("Kältebau");
        info.VersionNr = 102;
        info.ProgPfad = pfad(QStringLiteral("prog/"));
        info.DatenPfad = info.ProgPfad;
        info.ProgrammePfad = pfad(QStringLiteral("Programme/"));
        QDir().mkpath(info.ProgPfad);
        writeFile(info.ProgPfad + QStringLiteral("frigano"), "programm", FileMode::Executable);
        setSystemFacts(&facts);
        InfoFormStart s;
        s.Registry = registry.get();
        s.Eingerichtet = Eingerichtet;
        s.Parameter = Parameter;
        s.ProgDatei = info.ProgPfad + QStringLiteral("frigano");
        s.Beenden = [this] { ++enden; };
        return s;
    }
    static TInfoForm *form(QWidget *Modal)
    {
        auto *f = qobject_cast<TInfoForm *>(Modal);
        EXPECT_NE(f, nullptr);
        return f;
    }
    QStringList links(const QString &Ordner) const
    {
        return QDir(pfad(Ordner)).entryList(QDir::Files);
    }

    FakeSystemFacts facts;
    std::unique_ptr<RegistryStore> registry = makeFileRegistryStore(
            pfad(QStringLiteral("reg.reg")));
    int enden = 0;
};

TEST_F(InfoFormTest, AboutShowsTheInformationPageAndMakesBothLinks)
{
    starten();
    EXPECT_FALSE(lauf->Formen().InfoForm().isVisible());
    setSystemFacts(&facts);
    answerNextModal({waehlePunkt(fenster().ber1)});
    answerNextModal({inspect([this](QWidget *modal) {
                         TInfoForm *f = form(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Seite(), InfoSeite::Information);
                         EXPECT_EQ(f->Caption(), QStringLiteral("Informationen zu diesem Programm"));
                         EXPECT_EQ(f->ca1->Caption(), progInfo().Firma);
                         EXPECT_EQ(f->ca2->Caption(),
                                   QStringLiteral("Programmtitel: ") + progInfo().TitelVersion
                                           + QStringLiteral("\r\r"));
                         for (QWidget *w : std::initializer_list<QWidget *>{f->GroupBox2,
                                                                            f->LinkStartmenubtn,
                                                                            f->DesktopLink,
                                                                            f->weiterbtn}) {
                             EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
                         }
                         for (QWidget *w : std::initializer_list<QWidget *>{f->Pfadtxt,
                                                                            f->tc1,
                                                                            f->tc2,
                                                                            f->ca3,
                                                                            f->zu,
                                                                            f->ab,
                                                                            f->homepage2btn}) {
                             EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
                         }
                         saveShot(f, QStringLiteral("infoform"));
                     }),
                     clickOn(QStringLiteral("LinkStartmenubtn")),
                     clickOn(QStringLiteral("DesktopLink")),
                     clickOn(QStringLiteral("weiterbtn"))});
    QMenuBar *leiste = fenster().MainMenu1;
    QTest::mouseClick(leiste,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      leiste->actionGeometry(fenster().Info1).center());
    QApplication::processEvents();

    EXPECT_FALSE(lauf->Formen().InfoForm().isVisible());
    EXPECT_EQ(links(QStringLiteral("menu")), QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_EQ(links(QStringLiteral("desktop")), QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // Missing link folders: one clear message, no link.
    facts.folders.clear();
    lauf->Formen().InfoForm().DesktopLinkClick();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Die Verknüpfung auf dem Desktop konnte nicht erstellt werden.")});
}

TEST_F(InfoFormTest, WizardInstallsAndStartsTheInstalledProgram)
{
    const QString ziel = pfad(QStringLiteral("Programme/FRIGANO/"));
    answerNextModal({inspect([](QWidget *modal) {
                         TInfoForm *f = form(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->ca1->Caption(), QStringLiteral("Willkommen!"));
                         EXPECT_EQ(f->Caption(), QStringLiteral("Kältebau - Setup  Frigano 1.2"));
                         EXPECT_TRUE(f->zu->isHidden());
                         EXPECT_FALSE(f->ab->isHidden());
                         EXPECT_EQ(f->homepage2btn->width(), 150);
                         saveShot(f, QStringLiteral("infoform_willkommen"));
                     }),
                     clickOn(QStringLiteral("weiterbtn")),
                     inspect([ziel](QWidget *modal) {
                         TInfoForm *f = form(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Seite(), InfoSeite::Optionen);
                         EXPECT_EQ(f->Pfadtxt->Text(), ziel);
                         EXPECT_TRUE(f->tc1->Checked() && f->tc2->Checked());
                         EXPECT_FALSE(f->tc1->isHidden());
                         EXPECT_TRUE(f->GroupBox2->isHidden());
                         saveShot(f, QStringLiteral("infoform_optionen"));
                     }),
                     clickOn(QStringLiteral("weiterbtn")),
                     inspect([](QWidget *modal) {
                         TInfoForm *f = form(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Seite(), InfoSeite::Fertig);
                         EXPECT_EQ(f->weiterbtn->Caption(), QStringLiteral("&Ende"));
                         EXPECT_TRUE(f->ab->isHidden());
                     }),
                     clickOn(QStringLiteral("weiterbtn"))});
    TInfoForm f(einzeln(QString(), false));

    EXPECT_TRUE(f.Beendet());
    EXPECT_EQ(enden, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Seite(), InfoSeite::Information);
    EXPECT_TRUE(QFileInfo(ziel + QStringLiteral("frigano")).isExecutable());
    EXPECT_EQ(links(QStringLiteral("menu")), QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_EQ(launcher.targets(), QStringList{ziel + QStringLiteral("frigano")});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(InfoFormTest, CancellingTheWizardAsksAndEnds)
{
    ui.answers = {mrNo, mrYes};
    answerNextModal({clickOn(QStringLiteral("ab")),
                     inspect([](QWidget *modal) { EXPECT_TRUE(modal->isVisible()); }),
                     closeBox()});
    TInfoForm f(einzeln(QString(), false));
    EXPECT_EQ(ui.texts(),
              (QStringList{QStringLiteral("Setup beenden?"), QStringLiteral("Setup beenden?")}));
    EXPECT_EQ(enden, 1);
    EXPECT_FALSE(QDir(pfad(QStringLiteral("Programme"))).exists());
    EXPECT_TRUE(launcher.calls.isEmpty());
}

TEST_F(InfoFormTest, SwitchesAtCreation)
{
    {
        SCOPED_TRACE("/UNINSTALL");
        TInfoForm f(einzeln(QStringLiteral("/UNINSTALL"), true));
        EXPECT_TRUE(f.Beendet());
        EXPECT_EQ(enden, 1);
        EXPECT_EQ(ui.texts(),
                  QStringList{
                          QStringLiteral("Die Deinstallation ist unter Linux nicht verfügbar.")});
        EXPECT_TRUE(launcher.calls.isEmpty());
    }
    {
        SCOPED_TRACE("/ini installs into the program folder without asking");
        TInfoForm f(einzeln(QStringLiteral("/ini"), false));
        EXPECT_EQ(enden, 2);
        EXPECT_EQ(launcher.targets(), QStringList{progInfo().ProgPfad + QStringLiteral("frigano")});
        EXPECT_EQ(links(QStringLiteral("desktop")), QStringList{QStringLiteral("Frigano.desktop")});
    }
    {
        SCOPED_TRACE("/INI shows the wizard");
        ui.requests.clear();
        ui.answers = {mrYes};
        answerNextModal({closeBox()});
        TInfoForm f(einzeln(QStringLiteral("/INI"), false));
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Setup beenden?")});
        EXPECT_EQ(enden, 3);
    }
    {
        SCOPED_TRACE("set up: no wizard, the program goes on");
        TInfoForm f(einzeln(QString(), true));
        EXPECT_FALSE(f.Beendet());
        EXPECT_EQ(enden, 3);
    }
}

} // namespace
} // namespace frigano::test
