/*
 * Runs the suggestion-mail dialog through scripted modal steps. It checks the title, the three
 * message kinds and their positions, and that OK stays disabled until a subject is typed.
 * Confirming must then launch one mailto link whose subject joins the program id, the long
 * version, the chosen kind and the typed subject. Escape must launch nothing and make
 * VorschlagMailen return false. The fixture sets the program info and a recording launcher, which
 * TearDown detaches.
 */
#include "controls/dialogs/vorschlagmailen.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"

#include "base/proginfo.h"

#include "platform/launcher.h"

#include "support/uitest.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace frigano {
namespace {

class VorschlagMailenTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // ProgId and VersionLang make up the start of the mail subject, and Firma appears in the
        // window title.
        progInfo().ProgId = QStringLiteral("FRIGANO");
        progInfo().VersionLang = QStringLiteral("1.0.0 Build 7");
        progInfo().Firma = QStringLiteral("Kältebau Muster");
        setLauncher(&launched);
    }
    void TearDown() override
    {
        setLauncher(nullptr);
        UiTest::TearDown();
    }

    test::RecordingLauncher launched;
};

// Reads the enabled state of the OK button, found by its object name.
bool okAn(QWidget *Dialog)
{
    return Dialog->findChild<Tmybtn *>(QStringLiteral("BtnOk"))->Enabled();
}

TEST_F(VorschlagMailenTest, KindAndSubjectGoIntoTheMailtoLink)
{
    answerNextModal({test::inspect([](QWidget *m) {
                         EXPECT_EQ(m->windowTitle(), QStringLiteral("E-Mail an Kältebau Muster"));
                         auto *art = m->findChild<TmyRadiogroup *>(
                                 QStringLiteral("Mitteilungsart"));
                         EXPECT_EQ(art->Items(),
                                   (QStringList{QStringLiteral("Vorschlag"),
                                                QStringLiteral("Fehler"),
                                                QStringLiteral("Frage")}));
                         EXPECT_EQ(art->geometry(), QRect(10, 10, 130, 90));
                         EXPECT_EQ(m->findChild<TEdit2 *>(QStringLiteral("Betreff"))->pos(),
                                   QPoint(10, 120));
                         // The focus starts on the kinds and chooses the first.
                         EXPECT_EQ(art->Itemindex(), 0);
                         // OK is off at the start, and choosing a kind alone does not turn it on;
                         // a subject is needed too.
                         EXPECT_FALSE(okAn(m));
                         art->SetItemindex(1);
                         EXPECT_FALSE(okAn(m));
                         // The focus moves to the subject so the typing steps that follow land
                         // there.
                         m->findChild<TEdit2 *>(QStringLiteral("Betreff"))->setFocus();
                     }),
                     test::typeText(QStringLiteral("A")),
                     test::inspect([](QWidget *m) { EXPECT_FALSE(okAn(m)); }),
                     test::typeText(QStringLiteral("bsturz")),
                     test::inspect([](QWidget *m) {
                         EXPECT_TRUE(okAn(m));
                         // Pending events are processed so the screenshot shows the current state
                         // of the button.
                         QCoreApplication::processEvents();
                         test::saveShot(m, QStringLiteral("vorschlagmailen"));
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(VorschlagMailen());
    ASSERT_EQ(launched.targets().size(), 1);
    const QUrl link(launched.targets().first());
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    // The subject is read fully decoded from the link's query and has the form id, " Ver. ",
    // version, " - ", kind, ": ", subject.
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("FRIGANO Ver. 1.0.0 Build 7 - Fehler: Absturz"));
}

TEST_F(VorschlagMailenTest, CancelSendsNothing)
{
    // A subject was typed, yet Escape returns false and launches nothing.
    answerNextModal({test::typeText(QStringLiteral("Absturz")), test::pressKey(Qt::Key_Escape)});
    EXPECT_FALSE(VorschlagMailen());
    EXPECT_TRUE(launched.calls.isEmpty());
}

} // namespace
} // namespace frigano
