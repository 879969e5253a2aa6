/*
 * Tests TMondform, the sun and moon form, as opened from the moon button of a tKalender. The form
 * takes the calendar's date and the city remembered in progInfo().Ort, and writes the shown city
 * back to Ort when it closes. Changing the date field recomputes the times at once. A second test
 * clicks the form's bare background and checks that exactly one focus report reaches ui.requests.
 */
#include "controls/buttons/mybtn.h"
#include "controls/calendar/kalender.h"
#include "controls/calendar/mondform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/panels/mypanel.h"

#include "tage.h"

#include "base/proginfo.h"

#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using test::closeBox;

using test::inspect;

using MondformUiTest = test::UiTest;

TEST_F(MondformUiTest, TheMoonButtonOpensTheFormForTheDayAndTheRememberedCity)
{
    // With no remembered city the form falls back to its default city.
    progInfo().Ort.clear();
    tKalender k;
    k.resize(750, 540);
    // The date set here is what the form's date field shows once the button opens it.
    k.SetDatum(test::tag(2024, 6, 21));
    Tmybtn *mond = k.BtnMond();
    ASSERT_NE(mond, nullptr);
    EXPECT_TRUE(mond->Visible());
    answerNextModal(
            {inspect([](QWidget *modal) {
                 auto *f = qobject_cast<TMondform *>(modal);
                 ASSERT_NE(f, nullptr);
                 EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Mond- und Sonnendaten")));
                 EXPECT_EQ(f->datum->Text(), QStringLiteral("21.06.2024"));
                 // No city remembered: Essen.
                 EXPECT_EQ(f->city->Text(), QStringLiteral("Deutschland - Essen"));
                 // The full city table is loaded into the combo box.
                 EXPECT_EQ(f->city->ItemCount(), 1220);
                 EXPECT_EQ(f->laengetxt->Text(), QStringLiteral("7° 00' 38\" O"));
                 EXPECT_EQ(f->breitetxt->Text(), QStringLiteral("51° 27' 25\" N"));
                 EXPECT_EQ(f->sonnenauf->Text(), QStringLiteral("05:14"));
                 EXPECT_EQ(f->sonnenunter->Text(), QStringLiteral("21:52"));
                 EXPECT_TRUE(f->sonnenauf->ReadOnly());
                 EXPECT_TRUE(f->city->ReadOnly());
                 test::saveShot(modal, QStringLiteral("mondform_essen"));
                 // Another day computes again.
                 f->datum->SetText(QStringLiteral("21.12.2024"));
                 EXPECT_EQ(f->sonnenauf->Text(), QStringLiteral("08:35"));
                 EXPECT_EQ(f->mondauf->Text(), QStringLiteral("23:32"));
             }),
             closeBox()});
    // Click opens the form modally and returns only after closeBox. Ort then holds the city that
    // was shown.
    mond->Click(mond);
    EXPECT_EQ(progInfo().Ort, QStringLiteral("Deutschland - Essen"));

    // The remembered city is selected the next time.
    progInfo().Ort = QStringLiteral("Arktis - Nordpol");
    // The constructor already selects the remembered city, without the form being shown.
    TMondform f;
    EXPECT_EQ(f.city->Text(), QStringLiteral("Arktis - Nordpol"));
    EXPECT_EQ(f.laengetxt->Text(), QStringLiteral("0° 00' 00\" W"));
    // Clearing Ort again means later tests start without a remembered city.
    progInfo().Ort.clear();
}

TEST_F(MondformUiTest, AClickOnTheBackgroundShowsTheFocusReport)
{
    TMondform f;
    answerNextModal({inspect([&f](QWidget *modal) {
        // Focus is put on the date field so the report names that control.
        f.datum->setFocus();
        // A point 4 pixels inside the bottom-left corner. The assertion makes sure no child widget
        // covers it, so the click reaches the form itself.
        const QPoint grund(4, f.height() - 4);
        ASSERT_EQ(f.childAt(grund), nullptr);
        QTest::mouseClick(&f, Qt::LeftButton, {}, grund);
        // A click on a panel of the form is not the form's.
        const QPoint aufSonne(f.sonne->width() - 4, 2);
        ASSERT_EQ(f.sonne->childAt(aufSonne), nullptr);
        QTest::mouseClick(f.sonne, Qt::LeftButton, {}, aufSonne);
        // A right click on the same spot does not produce a report.
        QTest::mouseClick(&f, Qt::RightButton, {}, grund);
        test::closeModal(modal);
    })});
    f.ShowModal();
    // Only the first left click counts: the click on the sonne panel and the right click add
    // nothing.
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.at(0).text,
              QStringLiteral("TMondform - TEdit2,  Mondform.datum visible enabled tabstop"));
}

} // namespace
} // namespace frigano
