/*
 * Builds a form holding one column of every button, label, checkbox, radio and group control twice
 * side by side, with the right column disabled, and checks for both values of currentStil().Modern
 * that the two halves paint differently. fill places controls top to bottom by moving each to x 8
 * at a running y and advancing y past its height plus a gap; rows of buttons are placed side by
 * side from the first button's position instead. buildForm adds a head panel and a button panel
 * with OK and Cancel, then fills a 300-wide left panel and a client-aligned right one. For each
 * style the test grabs the shown form and saves a screenshot.
 */
#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelbtn.h"
#include "controls/panels/panelhead.h"

#include "draw/stil.h"

#include "support/uitest.h"

namespace frigano {
namespace {

using FormLookTest = test::UiTest;

// One column of every control of the family, in the order a form shows them.
void fill(TMyPanel *panel)
{
    // Running top edge for the next control; next reads the widget's height, so every control must
    // have its final size before next is called.
    int y = 8;
    const auto next = [&](QWidget *w, int gap = 6) {
        w->move(8, y);
        y += w->height() + gap;
    };
    auto *markup = new TMyLabel(panel);
    markup->SetAutosize(true);
    markup->SetCaption(QStringLiteral("Außentemperatur °(teta °(sub a°(-sub  in °C"));
    next(markup);
    auto *wrapped = new TMyLabel(panel);
    wrapped->resize(250, 20);
    wrapped->SetCaption(QStringLiteral("Ein langer Hinweis, der an Leerzeichen umbricht: "
                                       "Text ist zu lang (max. %a Zeichen)|40"));
    wrapped->SetAutoheight(true);
    wrapped->OnClick = [](QObject *) {};
    next(wrapped);

    auto *save = new Tmybtn(panel);
    save->SetAutosize(true);
    save->SetCaption(QStringLiteral("&Speichern"));
    save->OnClick = [](QObject *) {};
    next(save, 0);
    auto *print = new Tmybtn(panel);
    print->SetAutosize(true);
    print->SetCaption(QStringLiteral("Drucken"));
    print->OnClick = [](QObject *) {};
    save->SetBtnRechts(print);
    // print starts one pixel left of save's right edge, overlapping it by one pixel.
    print->move(save->Right() - 1, save->y());
    auto *crossed = new Tmybtn(panel);
    crossed->SetCaption(QStringLiteral("Ohne"));
    crossed->move(print->Right() + 8, save->y());
    auto *fehler = new Tmybtn(panel);
    fehler->SetCaption(QStringLiteral("Fehler"));
    fehler->SetFehler(true);
    fehler->OnClick = [](QObject *) {};
    fehler->move(crossed->Right() + 8, save->y());
    y += save->height() + 6;

    // Three flat buttons in group 1, 32 pixels apart, the middle one down.
    for (int i = 0; i < 3; ++i) {
        auto *group = new Tmybtn(panel);
        group->SetFlat(true);
        group->SetGroupIndex(1);
        group->SetImage(tbild(bi_back + i));
        group->SetAutosize(true);
        group->move(8 + i * 32, y);
        if (i == 1) {
            group->SetDown(true);
        }
    }
    auto *big = new Tmybtn(panel);
    big->SetImageBig(true);
    big->SetImage(bi_info);
    big->SetAutosize(true);
    // Autosize sets the width, then the height is forced to 40; y advances by 46, that height plus
    // the usual gap of 6.
    big->resize(big->width(), 40);
    big->move(120, y);
    y += 46;

    auto *checked = new TMyCheckbox(panel);
    checked->SetCaption(QStringLiteral("&Kühllast berechnen"));
    checked->SetChecked(true);
    next(checked, 2);
    auto *grey = new TMyCheckbox(panel);
    grey->SetAllowGrayed(true);
    grey->SetCaption(QStringLiteral("Teilweise"));
    grey->SetState(2);
    next(grey, 2);
    auto *image = new TMyCheckbox(panel);
    image->SetImage(bi_Print);
    image->SetCaption(QStringLiteral("Mit Bild"));
    next(image, 4);
    auto *nord = new TMyRadioButton(panel);
    nord->SetCaption(QStringLiteral("Nord"));
    nord->SetChecked(true);
    next(nord, 2);
    auto *sued = new TMyRadioButton(panel);
    sued->SetCaption(QStringLiteral("Süd"));
    sued->SetBild(bi_next);
    next(sued);

    auto *box = new TMyGroupBox(panel);
    box->SetCaption(QStringLiteral("Lüftung"));
    box->SetCheckbox(true);
    box->SetChecked(true);
    // The box is sized before its child is added and before next reads its height.
    box->resize(250, 50);
    auto *inBox = new TMyCheckbox(box);
    inBox->SetCaption(QStringLiteral("Nachts"));
    inBox->move(10, 22);
    next(box);

    auto *radios = new TmyRadiogroup(panel);
    radios->SetCaption(QStringLiteral("Lage"));
    radios->SetImage(bi_info);
    radios->SetItemBild(true);
    radios->SetColumns(2);
    radios->resize(250, 80);
    radios->SetItems({QStringLiteral("bi_ok|Innen"),
                      QStringLiteral("Außen"),
                      QStringLiteral("Dach"),
                      QStringLiteral("Keller"),
                      QStringLiteral("Erdreich")});
    radios->SetItemindex(3);
    next(radios);
    auto *fehlerGroup = new TmyRadiogroup(panel);
    fehlerGroup->SetCaption(QStringLiteral("Ohne Wahl"));
    fehlerGroup->SetBorderstyleTop(true);
    fehlerGroup->resize(250, 60);
    fehlerGroup->SetItemsText(QStringLiteral("ja|nein"));
    fehlerGroup->SetItemindex(-1);
    next(fehlerGroup);
}

void buildForm(TMyForm &form)
{
    form.resize(600, 640);
    form.SetCaption(QStringLiteral("Buttons, Labels, Panels"));
    auto *head = new TPanelHead(&form);
    head->SetImage(bi_info);
    head->SetCaption(QStringLiteral("Räume (3)"));
    auto *btnPanel = new TPanelBtn(&form);
    auto *ok = new TBtnOk(btnPanel);
    // OK and Cancel sit 88 pixels apart, ending at the form's right edge: x 424 and 512 in the
    // 600-wide form.
    ok->move(600 - 2 * 88, 7);
    auto *cancel = new TBtnCancel(btnPanel);
    cancel->move(600 - 88, 7);
    auto *left = new TMyPanel(&form);
    left->SetAlign(alLeft);
    // The left panel takes 300 pixels, half the form, matching the two regions compared in the
    // test.
    left->resize(300, left->height());
    auto *right = new TMyPanel(&form);
    right->SetAlign(alClient);
    fill(left);
    fill(right);
    // Disabling the right panel after filling it gives a disabled copy of the left column.
    right->SetEnabled(false);
}

TEST_F(FormLookTest, EveryControlEnabledAndDisabled)
{
    for (const bool modern : {true, false}) {
        SCOPED_TRACE(modern);
        // currentStil() is shared state; each pass sets Modern before building its form, and the
        // loop leaves it false.
        currentStil().Modern = modern;
        TMyForm form;
        buildForm(form);
        form.show();
        const QImage shot = form.grab().toImage();
        // The disabled half differs from the enabled one.
        EXPECT_NE(shot.copy(0, 60, 300, 400), shot.copy(300, 60, 300, 400));
        test::saveShot(&form,
                       modern ? QStringLiteral("formlook_modern")
                              : QStringLiteral("formlook_klassisch"));
        form.hide();
    }
}

} // namespace
} // namespace frigano
