/*
 * Tests drive a TGrafikForm through its radio buttons and its print button, checking which diagram
 * mode the form picks and what the print preview receives. The fixture points the program's data
 * path at a temporary folder and fills 24 hours of outdoor air, WLk and total results into a room.
 * klicke clicks a radio button and then processes events, so the form has reacted before the next
 * expectation runs.
 */
#include "app/views/grafikform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/core/plainimage.h"
#include "print/diagramm.h"
#include "print/vorschau/druckform.h"
#include "print/vorschau/pdfdateidrucker.h"

#include "model/raum.h"

#include "support/uitest.h"

#include "base/proginfo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace frigano {
namespace {

class GrafikFormTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        progInfo().DatenPfad = ordner.path() + u'/';
        ProgrammEndet = false;
        for (int h = 1; h <= 24; ++h) {
            // Hour 1 gives 15.5 and hour 24 gives 27, so every hour has a distinct non-zero value
            // to plot.
            raum.Ergebnisse(ErgAussenluft, h) = 15 + h / 2.0;
            raum.Ergebnisse(ErgWLk, h) = 80.0 * h;
            raum.Ergebnisse(ErgGesamt, h) = 50.0 * h;
        }
    }
    void klicke(TMyRadioButton *Knopf)
    {
        // Clicks 5 pixels from the left edge at half the height, which stays inside even a narrow
        // button.
        QTest::mouseClick(Knopf, Qt::LeftButton, Qt::NoModifier, QPoint(5, Knopf->height() / 2));
        QApplication::processEvents();
    }

    QTemporaryDir ordner;
    tRaum raum;
};

TEST_F(GrafikFormTest, RadioButtonsChooseTheDiagramOfTheMethod)
{
    TGrafikForm form(nullptr);
    // Before it is shown the form has no mode; showing picks the starting mode from EDV (10 for
    // the computer method, 0 for the short method, as checked below).
    EXPECT_EQ(form.Modus, -1);
    form.Raum = &raum;
    form.EDV = true;
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.Teile().edvbox->isVisible());
    EXPECT_FALSE(form.Teile().kurzbox->isVisible());
    EXPECT_EQ(form.Modus, 10);
    EXPECT_EQ(form.Grafik().dat().Count(), 4);
    EXPECT_EQ(form.Teile().im->Picture().size(), QSize(584, 377 - 60));
    test::saveShot(&form, QStringLiteral("grafikform_edv"));

    klicke(form.Teile().qnormal_);
    EXPECT_EQ(form.Modus, 11);
    // "Q innen + Q aussen" of the computer method keeps the diagram.
    klicke(form.Teile().qia_);
    EXPECT_EQ(form.Modus, 11);
    EXPECT_EQ(form.Grafik().dat().Count(), 9);
    form.hide();

    // The EDV flag is only read when the form is shown, so the form is hidden and shown again.
    form.EDV = false;
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.Teile().kurzbox->isVisible());
    EXPECT_EQ(form.Modus, 0);
    test::saveShot(&form, QStringLiteral("grafikform_kurz"));
    const std::pair<TMyRadioButton *, int> faelle[] = {{form.Teile().qIA, 1},
                                                       {form.Teile().qinnen, 2},
                                                       {form.Teile().qaussen, 3},
                                                       {form.Teile().Qges, 0}};
    // Qges comes last, so the loop ends back at the short method's starting mode 0.
    for (const auto &[knopf, modus] : faelle) {
        klicke(knopf);
        EXPECT_EQ(form.Modus, modus);
    }
    EXPECT_FALSE(form.Grafik().Druckmodus());
}

TEST_F(GrafikFormTest, PrintButtonShowsTheChartAloneInThePreview)
{
    test::PdfDateiDrucker drucker(ordner.filePath(QStringLiteral("drucker.pdf")));
    TDruck druck(drucker);
    druck.Dokument().Zeile(QStringLiteral("alt"));
    TGrafikForm form(&druck);
    form.Raum = &raum;
    form.Modus = 0;
    QStringList zeilen;
    // The preview opens modally, so its lines are captured while it is open, and Escape then
    // closes it to let the click return.
    answerNextModal({test::inspect([&](QWidget *) { zeilen = druck.Dokument().Zeilen(); }),
                     test::pressKey(Qt::Key_Escape)});
    Tmybtn *drucken = form.Teile().druckbtn;
    drucken->Click(drucken);
    // 55 lines from the mode 0 block plus the button's empty line; the earlier "alt" line is gone,
    // since the first line is the chart head.
    ASSERT_EQ(zeilen.size(), 56);
    EXPECT_TRUE(zeilen.first().startsWith(QStringLiteral("°Dctyp:5")));
    // The block's own empty line and the one the button adds.
    EXPECT_EQ(zeilen.mid(54), QStringList({QString(), QString()}));
}

} // namespace
} // namespace frigano
