/*
 * Drives the modal date picker tKalender_form end to end: each test queues steps with
 * answerNextModal, and those steps run against the dialog that Execute then opens, before Execute
 * returns its result. The checks cover the caption built from progInfo's title and home page, the
 * embedded tKalender child, key handling, closing by button, Esc or close box, and a double click
 * on a day cell. The picker's Datum is both the input before Execute and the output after it. On
 * confirming, the time of day is dropped.
 */
#include "controls/calendar/kalender.h"
#include "controls/calendar/kalenderform.h"
#include "controls/core/myform.h"

#include "base/proginfo.h"

#include "tage.h"

#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::closeBox;
using test::inspect;
using test::pressKey;
using test::tag;
using test::typeText;
using KalenderFormTest = test::UiTest;

// Finds the calendar child by its object name. A miss records a non-fatal failure, and the null
// pointer is still returned to the caller.
tKalender *kalenderIn(QWidget *modal)
{
    auto *k = modal->findChild<tKalender *>(QStringLiteral("Kalender"));
    EXPECT_TRUE(k);
    return k;
}

// A point inside the cell of the day; the calendar has been painted.
QPoint punktVon(tKalender *k, TDateTime datum)
{
    // Scans a coarse grid, 4 pixels across and 2 down, starting 30 pixels from the top, and
    // returns the first point that DatumAnPunkt maps to the date. A cell narrower or shorter than
    // that step could be skipped.
    for (int y = 30; y < k->height(); y += 2) {
        for (int x = 0; x < k->width(); x += 4) {
            if (k->DatumAnPunkt(x, y) == datum) {
                return QPoint(x, y);
            }
        }
    }
    // On no match the origin is returned, so a following click lands on the calendar's top-left
    // corner.
    ADD_FAILURE() << "no cell for " << datum;
    return QPoint();
}

TEST_F(KalenderFormTest, FensterUndStart)
{
    // progInfo is shared global state; the caption is built from these values each time Execute
    // runs.
    progInfo().Titel = QStringLiteral("Frigano");
    progInfo().WWW = QStringLiteral("www.frigano.de");
    tKalender_form picker;
    // The 18:30 time part is there to show that the picker keeps only the whole day.
    picker.Datum = tag(2024, 2, 15, 18, 30);
    // These steps apply to the next modal only: first the inspection, then a click on the close
    // button, which confirms.
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(),
                                   QStringLiteral("Frigano www.frigano.de - Kalender"));
                         EXPECT_EQ(modal->size(), QSize(750, 540));
                         EXPECT_FALSE(modal->windowIcon().isNull());
                         tKalender *k = kalenderIn(modal);
                         EXPECT_EQ(k->geometry(), QRect(0, 0, 750, 540));
                         EXPECT_TRUE(k->WochenZahlen());
                         EXPECT_TRUE(k->hasFocus());
                         // Whole days; the start day is the focus day too.
                         EXPECT_EQ(k->Datum(), tag(2024, 2, 15));
                         EXPECT_EQ(k->FokusTag(), tag(2024, 2, 15));
                         test::saveShot(modal, QStringLiteral("kalender_2024"));
                     }),
                     clickOn(QStringLiteral("btnClose"))});
    // Closing with btnClose counts as confirming, so Execute returns true and Datum becomes the
    // truncated day.
    EXPECT_TRUE(picker.Execute());
    EXPECT_EQ(picker.Datum, tag(2024, 2, 15));

    // Without a home page the caption leaves it out with its blank.
    progInfo().WWW.clear();
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(), QStringLiteral("Frigano - Kalender"));
                     }),
                     closeBox()});
    // The close box cancels, so Execute returns false.
    EXPECT_FALSE(picker.Execute());
}

TEST_F(KalenderFormTest, TastenImPicker)
{
    // One case: a trace name, the start Datum, the scripted steps, the expected Execute result and
    // the expected Datum afterwards.
    struct Fall
    {
        const char *was;
        TDateTime start;
        QList<test::ModalStep> schritte;
        bool ok;
        TDateTime ergebnis;
    };
    // Worked cases. "--+" from 15.03 nets one day back, giving 14.03. J from 29.02.2024 moves a
    // year on and lands on 28.02.2025, since 2025 has no 29th of February. Esc and the close box
    // leave Datum at its start even after an arrow key moved the selection.
    const QList<Fall> faelle{
            // An empty field: confirmed at once, -1 comes back.
            {"leer", -1, {pressKey(Qt::Key_Return)}, true, -1},
            // From nothing the arrows start at today (05.03.2024), not at 30.12.1899.
            {"leer rechts",
             -1,
             {pressKey(Qt::Key_Right), pressKey(Qt::Key_Right), pressKey(Qt::Key_Return)},
             true,
             tag(2024, 3, 7)},
            // Numeric-pad minus: the calendar goes a month back, the picker a day.
            {"Ziffernblock minus",
             tag(2024, 3, 15),
             {pressKey(Qt::Key_Minus, Qt::KeypadModifier), pressKey(Qt::Key_Enter)},
             true,
             tag(2024, 2, 14)},
            {"Ziffernblock plus",
             tag(2024, 3, 15),
             {pressKey(Qt::Key_Plus, Qt::KeypadModifier), pressKey(Qt::Key_Return)},
             true,
             tag(2024, 3, 16)},
            {"getippt",
             tag(2024, 3, 15),
             {typeText(QStringLiteral("--+")), pressKey(Qt::Key_Return)},
             true,
             tag(2024, 3, 14)},
            {"J",
             tag(2024, 2, 29),
             {pressKey(Qt::Key_J), pressKey(Qt::Key_Return)},
             true,
             tag(2025, 2, 28)},
            {"Esc",
             tag(2024, 3, 15),
             {pressKey(Qt::Key_Right), pressKey(Qt::Key_Escape)},
             false,
             tag(2024, 3, 15)},
            {"Schließfeld", tag(2024, 3, 15), {closeBox()}, false, tag(2024, 3, 15)},
    };
    // A fresh picker for each case, so no selection or shown year carries over from the case
    // before.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        tKalender_form picker;
        picker.Datum = f.start;
        answerNextModal(f.schritte);
        EXPECT_EQ(picker.Execute(), f.ok);
        EXPECT_EQ(picker.Datum, f.ergebnis);
    }
}

// A double click on a day cell both selects that day and confirms the dialog without any further
// step.
TEST_F(KalenderFormTest, DoppelklickBestaetigtDenTag)
{
    tKalender_form picker;
    picker.Datum = tag(2024, 3, 15);
    answerNextModal({inspect([](QWidget *modal) {
        tKalender *k = kalenderIn(modal);
        // grab() forces a paint, so the cell layout that punktVon searches exists before the
        // click.
        k->grab();
        ASSERT_TRUE(k->Gemalt());
        // 9 July lies in the same year as the start day, so its cell is in the painted layout.
        QTest::mouseDClick(k, Qt::LeftButton, Qt::NoModifier, punktVon(k, tag(2024, 7, 9)));
    })});
    EXPECT_TRUE(picker.Execute());
    EXPECT_EQ(picker.Datum, tag(2024, 7, 9));
}

} // namespace
} // namespace frigano
