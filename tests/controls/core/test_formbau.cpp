/*
 * Checks the formbau builder functions. Each one creates a control on the given owner and sets its
 * object name, its geometry and its caption, plus properties of its kind: the button's picture,
 * the radio group's items, the sheet's page control and picture index, and the fields' number type
 * and limits. The second test covers fields, which keep their own height and take their caption on
 * the left. The third covers labels and check boxes given without a size, which size themselves to
 * their caption.
 */
#include "controls/core/formbau.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/mycontrol.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "support/uitest.h"

namespace frigano {
namespace {

using FormbauTest = test::UiTest;

TEST_F(FormbauTest, EachBuilderSetsParentNameCaptionAndRectangle)
{
    // The owner lives on the stack, and every control built here is its child.
    QWidget owner;
    // One rectangle is shared by all builders in the table, so each geometry can be compared with
    // it directly.
    const QRect ort(12, 34, 150, 23);
    struct Fall
    {
        QWidget *control;
        QString name;
        QString caption;
    };
    // Each row pairs a built control with the name and caption it must carry.
    const QList<Fall> faelle = {
            {formbau::label(&owner, QStringLiteral("l"), QStringLiteral("Höhe"), ort),
             QStringLiteral("l"),
             QStringLiteral("Höhe")},
            {formbau::haken(&owner, QStringLiteral("h"), QStringLiteral("fett"), ort),
             QStringLiteral("h"),
             QStringLiteral("fett")},
            {formbau::option(&owner, QStringLiteral("o"), QStringLiteral("innen"), ort),
             QStringLiteral("o"),
             QStringLiteral("innen")},
            {formbau::knopf(&owner, QStringLiteral("k"), QStringLiteral("&Ok"), ort, bi_ok),
             QStringLiteral("k"),
             QStringLiteral("&Ok")},
            {formbau::gruppe(&owner, QStringLiteral("g"), QStringLiteral("Rahmen"), ort),
             QStringLiteral("g"),
             QStringLiteral("Rahmen")},
            {formbau::panel(&owner, QStringLiteral("p"), ort), QStringLiteral("p"), QString()},
    };
    // SCOPED_TRACE with the name shows which builder a failure came from.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(f.control->parentWidget(), &owner);
        EXPECT_EQ(f.control->objectName(), f.name);
        EXPECT_EQ(f.control->geometry(), ort);
        // Labels are checked through TMyLabel's Caption and all other controls through
        // TMyControl's. The panel row expects an empty caption.
        if (const auto *l = qobject_cast<TMyLabel *>(f.control)) {
            EXPECT_EQ(l->Caption(), f.caption);
        } else if (const auto *c = qobject_cast<TMyControl *>(f.control)) {
            EXPECT_EQ(c->Caption(), f.caption);
        }
    }
    // Row 3 is the knopf entry; the static_cast relies on that position in the table.
    EXPECT_EQ(static_cast<Tmybtn *>(faelle.at(3).control)->Image(), bi_ok);

    TmyRadiogroup *optionen = formbau::optionen(&owner,
                                                QStringLiteral("r"),
                                                QStringLiteral("Lage"),
                                                ort,
                                                {QStringLiteral("normal"), QStringLiteral("frei")});
    EXPECT_EQ(optionen->parentWidget(), &owner);
    EXPECT_EQ(optionen->objectName(), QStringLiteral("r"));
    EXPECT_EQ(optionen->geometry(), ort);
    EXPECT_EQ(optionen->Caption(), QStringLiteral("Lage"));
    // Two item texts give two buttons, and the first one is selected.
    EXPECT_EQ(optionen->Buttons().size(), 2);
    EXPECT_EQ(optionen->Itemindex(), 0);

    TmyPageControl seiten;
    // The last argument, 3, becomes the sheet's picture index; the sheet is attached to seiten as
    // its page control.
    TmyTabSheet *blatt = formbau::blatt(&seiten, QStringLiteral("b"), QStringLiteral("Kühllast"), 3);
    EXPECT_EQ(blatt->PageControl(), &seiten);
    EXPECT_EQ(blatt->objectName(), QStringLiteral("b"));
    EXPECT_EQ(blatt->Caption(), QStringLiteral("Kühllast"));
    EXPECT_EQ(blatt->ImageIndex(), 3);
}

TEST_F(FormbauTest, FieldsKeepTheirHeightAndTakeTheirCaptionOnTheLeft)
{
    QWidget owner;
    // The rectangle height of 0 is not used; the field keeps its own height.
    TEdit2 *zahl = formbau::zahlFeld(&owner,
                                     QStringLiteral("z"),
                                     QStringLiteral("Fläche"),
                                     {40, 8, 70, 0},
                                     2);
    TEdit2 *text = formbau::textFeld(&owner, QStringLiteral("t"), QString(), {40, 40, 90, 0});
    TMyComboBox *combo = formbau::auswahl(&owner,
                                          QStringLiteral("c"),
                                          QStringLiteral("Bauart"),
                                          {40, 70, 120, 0});
    // The reference height comes from a fresh TEdit2 with its default size, so the test does not
    // depend on a fixed pixel value.
    const int eigeneHoehe = TEdit2(&owner).height();

    EXPECT_EQ(zahl->parentWidget(), &owner);
    EXPECT_EQ(zahl->objectName(), QStringLiteral("z"));
    EXPECT_EQ(zahl->geometry(), QRect(40, 8, 70, eigeneHoehe));
    EXPECT_EQ(zahl->CapLinks(), QStringLiteral("Fläche"));
    EXPECT_EQ(zahl->Na_typ(), na_zahl);
    EXPECT_EQ(zahl->Na_Stellen(), 2);
    // Without a lower limit, negative numbers are not allowed.
    EXPECT_FALSE(zahl->Na_Negativ());

    // An empty rectangle and the limits −50 to 100; a negative lower limit turns on negative
    // input.
    TEdit2 *begrenzt = formbau::zahlFeld(&owner, QStringLiteral("b"), QString(), {}, 1, -50, 100);
    EXPECT_TRUE(begrenzt->Na_Negativ());
    EXPECT_EQ(begrenzt->MinWert(), -50.0);
    EXPECT_EQ(begrenzt->MaxWert(), 100.0);

    EXPECT_EQ(text->geometry(), QRect(40, 40, 90, eigeneHoehe));
    EXPECT_EQ(text->Na_typ(), na_text);
    EXPECT_EQ(text->CapLinks(), QString());

    EXPECT_EQ(combo->parentWidget(), &owner);
    EXPECT_EQ(combo->objectName(), QStringLiteral("c"));
    // Only position and width are checked for the combo box; its height is left to the control.
    EXPECT_EQ(combo->pos(), QPoint(40, 70));
    EXPECT_EQ(combo->width(), 120);
    EXPECT_EQ(combo->CapLinks(), QStringLiteral("Bauart"));
    // A combo box from auswahl is read-only by default.
    EXPECT_TRUE(combo->ReadOnly());
    TMyComboBox *mitListe = formbau::auswahl(&owner,
                                             QStringLiteral("m"),
                                             QString(),
                                             {},
                                             {QStringLiteral("leicht"), QStringLiteral("schwer")});
    EXPECT_EQ(mitListe->Items(), QStringList({QStringLiteral("leicht"), QStringLiteral("schwer")}));
}

TEST_F(FormbauTest, LabelsAndChoicesWithoutSizeTakeTheirCaptionsSize)
{
    QWidget owner;
    // A size of 0 by 0 turns on Autosize, so the width follows the caption, shorter for a and
    // longer for the longer line.
    TMyLabel *kurz = formbau::label(&owner, QStringLiteral("a"), QStringLiteral("a"), {5, 6, 0, 0});
    TMyLabel *lang = formbau::label(&owner,
                                    QStringLiteral("b"),
                                    QStringLiteral("eine längere Zeile"),
                                    {5, 30, 0, 0});
    TMyCheckbox *haken = formbau::haken(&owner,
                                        QStringLiteral("h"),
                                        QStringLiteral("kursiv"),
                                        {5, 60, 0, 0});
    // A fixed width of 60 with height 0 makes the label wrap within 60 pixels, so it ends up
    // taller than a one-line label.
    TMyLabel *umbruch = formbau::label(&owner,
                                       QStringLiteral("u"),
                                       QStringLiteral("ein Satz, der in schmaler Breite umbricht"),
                                       {5, 90, 60, 0});

    EXPECT_EQ(kurz->pos(), QPoint(5, 6));
    EXPECT_TRUE(kurz->Autosize());
    EXPECT_LT(kurz->width(), lang->width());
    EXPECT_EQ(haken->pos(), QPoint(5, 60));
    EXPECT_TRUE(haken->Autosize());
    // An autosized check box is wider than 30 pixels, so its caption adds to the box's own width.
    EXPECT_GT(haken->width(), 30);
    EXPECT_LE(umbruch->width(), 60);
    EXPECT_GT(umbruch->height(), kurz->height());
}

} // namespace
} // namespace frigano
