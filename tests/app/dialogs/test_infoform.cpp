/*
 * Tests the program-information dialog TInfoForm on the FriganoFenster fixture, whose fake system
 * facts point the application-menu and desktop folders into the test directory. The helper einzeln
 * fills the global program information, writes an executable under prog/, and returns an
 * InfoFormStart that uses a file registry and counts end requests in enden. Some tests build
 * TInfoForm straight from that start; others open it through the main window's menu and answer its
 * modal loop with queued steps. The checks cover the captions, the menu and desktop links, Escape
 * closing like weiterbtn, which contact lines appear, and the /UNINSTALL switch ending the form at
 * creation.
 */
#include "app/dialogs/infoform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/panels/mylabel.h"

#include "platform/registrystore.h"
#include "support/testfiles.h"

#include "base/proginfo.h"

#include "../mainwindow/friganofenster.h"

#include <QDir>
#include <QFile>

namespace frigano::test {
namespace {

// The program "running" from prog/ with fake application-menu and desktop folders.
class InfoFormTest : public FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        // Both fake folders lie under pfad, so the links helper can list whatever the link buttons
        // wrote there.
        facts.folders[SessionFolder::ApplicationMenu] = pfad(QStringLiteral("menu"));
        facts.folders[SessionFolder::Desktop] = pfad(QStringLiteral("desktop"));
    }
    void TearDown() override
    {
        // facts is a fixture member handed out by address, so it is unregistered before the base
        // teardown and before the member is destroyed.
        setSystemFacts(nullptr);
        FriganoFenster::TearDown();
    }

    // The program information of a start from prog/, and the form's start on a registry
    // file of the test, ending recorded.
    InfoFormStart einzeln(const QString &Parameter)
    {
        // progInfo returns a reference, so these values stay in place for the form built from the
        // returned start.
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.Titel = QStringLiteral("Frigano");
        info.TitelVersion = QStringLiteral("Frigano 1.2");
        info.Firma = QStringLiteral("Kältebau");
        info.VersionNr = 102;
        info.ProgPfad = pfad(QStringLiteral("prog/"));
        // The folder must exist before writeFile can place the executable in it.
        QDir().mkpath(info.ProgPfad);
        writeFile(info.ProgPfad + QStringLiteral("frigano"), "programm", FileMode::Executable);
        // The facts are registered only here, so the folders set in SetUp take effect for the form
        // built from this start.
        setSystemFacts(&facts);
        InfoFormStart s;
        s.Registry = registry.get();
        s.Parameter = Parameter;
        s.ProgDatei = info.ProgPfad + QStringLiteral("frigano");
        // Each end request from the form raises enden by one, which lets a test count the
        // requests.
        s.Beenden = [this] { ++enden; };
        return s;
    }
    QStringList links(const QString &Ordner) const
    {
        // Only plain file names are listed, without their folder, so the tests compare bare names.
        return QDir(pfad(Ordner)).entryList(QDir::Files);
    }

    FakeSystemFacts facts;
    // The registry lives in reg.reg under pfad; the uninstall test relies on this file not
    // existing until a normal start writes it.
    std::unique_ptr<RegistryStore> registry = makeFileRegistryStore(
            pfad(QStringLiteral("reg.reg")));
    int enden = 0;
};

TEST_F(InfoFormTest, AboutShowsTheInformationPageAndMakesBothLinks)
{
    progInfo().WWW = QStringLiteral("www.example.org");
    progInfo().EMail = QStringLiteral("hilfe@example.org");
    starten();
    EXPECT_FALSE(lauf->Formen().InfoForm().isVisible());
    // The facts are registered after starting, so the link folders are in place when the buttons
    // are clicked inside the form.
    setSystemFacts(&facts);
    // The first queued answer picks ber1 in the menu's popup. The second inspects the form, then
    // clicks both link buttons and finally weiterbtn to close it.
    answerNextModal({waehlePunkt(fenster().Teile().ber1)});
    answerNextModal({inspect([](QWidget *modal) {
                         auto *f = qobject_cast<TInfoForm *>(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Caption(), QStringLiteral("Informationen zu diesem Programm"));
                         EXPECT_EQ(f->Teile().ca1->Caption(), progInfo().Firma);
                         EXPECT_EQ(f->Teile().ca2->Caption(),
                                   QStringLiteral("Programmtitel: ") + progInfo().TitelVersion
                                           + QStringLiteral("\r\r"));
                         EXPECT_EQ(f->Teile().homepagebtn->Caption(), progInfo().WWW);
                         EXPECT_EQ(f->Teile().EMailbtn->Caption(), progInfo().EMail);
                         saveShot(f, QStringLiteral("infoform"));
                     }),
                     clickOn(QStringLiteral("LinkStartmenubtn")),
                     clickOn(QStringLiteral("DesktopLink")),
                     clickOn(QStringLiteral("weiterbtn"))});
    QMenuBar *leiste = fenster().Teile().MainMenu1;
    // Clicking the centre of Info1's area in the menu bar opens the popup and then the form, and
    // the queued answers run inside each modal loop.
    QTest::mouseClick(leiste,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      leiste->actionGeometry(fenster().Teile().Info1).center());
    QApplication::processEvents();

    EXPECT_FALSE(lauf->Formen().InfoForm().isVisible());
    EXPECT_EQ(links(QStringLiteral("menu")), QStringList{QStringLiteral("Frigano.desktop")});
    EXPECT_EQ(links(QStringLiteral("desktop")), QStringList{QStringLiteral("Frigano.desktop")});
    // No message was requested; on failure the collected texts are printed.
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // Missing link folders: one clear message, no link.
    facts.folders.clear();
    // The running program keeps the form, so its button can still be clicked after the form has
    // closed.
    Tmybtn *desktop = lauf->Formen().InfoForm().Teile().DesktopLink;
    desktop->Click(desktop);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Die Verknüpfung auf dem Desktop konnte nicht erstellt werden.")});
}

TEST_F(InfoFormTest, EscapeClosesTheInformationPageAsWeiterDoes)
{
    starten();
    TInfoForm &info = lauf->Formen().InfoForm();
    bool gezeigt = false;
    // The menu's popup first, then the form.
    answerNextModal({waehlePunkt(fenster().Teile().ber1)});
    // klickeMenu runs the given steps once the form opens; gezeigt records whether the modal was
    // this very form.
    klickeMenu(fenster().Teile().Info1,
               {inspect([&](QWidget *modal) { gezeigt = modal == &info; }),
                pressKey(Qt::Key_Escape)});
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(info.isVisible());
    // Escape leaves mrOk, the same result that weiterbtn gives.
    EXPECT_EQ(info.ModalResult(), mrOk);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(InfoFormTest, ContactLinesOnlyForTheAddressesTheBuildGives)
{
    const struct
    {
        const char *name;
        const char *www;
        const char *mail;
        bool homepage;
        bool eMail;
    } faelle[] = {
            {"both", "www.example.org", "hilfe@example.org", true, true},
            {"mail only", "", "hilfe@example.org", false, true},
            {"home page only", "www.example.org", "", true, false},
            {"none", "", "", false, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        progInfo().WWW = QString::fromUtf8(f.www);
        progInfo().EMail = QString::fromUtf8(f.mail);
        // Each case builds a fresh form from a start without a parameter, and Aufbauen lays it out
        // for the current addresses.
        TInfoForm form(einzeln(QString()));
        form.Aufbauen();
        const auto *label1 = form.findChild<TMyLabel *>(QStringLiteral("Label1"));
        const auto *label2 = form.findChild<TMyLabel *>(QStringLiteral("Label2"));
        ASSERT_TRUE(label1 && label2);
        // The group box is hidden only when both addresses are empty.
        EXPECT_EQ(form.Teile().GroupBox2->isHidden(), !f.homepage && !f.eMail);
        EXPECT_EQ(form.Teile().homepagebtn->isHidden(), !f.homepage);
        EXPECT_EQ(label1->isHidden(), !f.homepage);
        EXPECT_EQ(form.Teile().EMailbtn->isHidden(), !f.eMail);
        EXPECT_EQ(label2->isHidden(), !f.eMail);
        // The mail line takes the first place when it stands alone.
        if (f.eMail) {
            // Equal y positions show that the mail button and its label took the home page line's
            // place.
            EXPECT_EQ(form.Teile().EMailbtn->y() == form.Teile().homepagebtn->y(), !f.homepage);
            EXPECT_EQ(label2->y() == label1->y(), !f.homepage);
        }
    }
}

TEST_F(InfoFormTest, UninstallSwitchAtCreationShowsTheMessageAndEnds)
{
    {
        // The inner scope destroys this form before the second form is built from a fresh start.
        TInfoForm f(einzeln(QStringLiteral("/UNINSTALL")));
        EXPECT_TRUE(f.Beendet());
        EXPECT_EQ(enden, 1);
        EXPECT_EQ(ui.texts(),
                  QStringList{
                          QStringLiteral("Die Deinstallation ist unter Linux nicht verfügbar.")});
        // Ending at creation writes no registry file.
        EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("reg.reg"))));
    }
    ui.requests.clear();
    TInfoForm f(einzeln(QString()));
    EXPECT_FALSE(f.Beendet());
    // enden stays at 1, so the start without a parameter sent no end request.
    EXPECT_EQ(enden, 1);
    EXPECT_TRUE(ui.requests.isEmpty());
    // A normal start creates the registry file.
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("reg.reg"))));
}

} // namespace
} // namespace frigano::test
