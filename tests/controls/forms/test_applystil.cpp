/*
 * Checks ApplyStil, which styles a form's widget tree, or every TMyForm when given no form, with
 * the style's colours and fonts, and in compact mode shrinks positions and sizes to three
 * quarters. Each test sets fields of currentStil() or savedStil() before the call and then reads
 * the result back through Color(), ParentColor(), the palette, the font or the geometry. The
 * second argument names a widget left unstyled, and a third argument of false keeps panels that
 * have a colour of their own. ScaledRect, ScaleBy75 and FocusedControlText are checked on their
 * own as well.
 */
#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/forms/applystil.h"
#include "controls/forms/formscale.h"
#include "controls/forms/showfocused.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/myframe.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelbtn.h"
#include "controls/panels/panelfuss.h"
#include "controls/panels/panelhead.h"
#include "controls/tools/statusbar.h"
#include "controls/tools/toolbar.h"

#include "draw/fontmap.h"
#include "draw/stil.h"

#include "support/uitest.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace frigano {
namespace {

// Panels of the program's own kinds, built on the plain panel and on TMyPanel.
class OwnPlainPanel : public PlainPanel
{
    Q_OBJECT
public:
    using PlainPanel::PlainPanel;
};

// Derives from TMyPanel with nothing added, so the style must treat it by its ancestor's row.
class OwnMyPanel : public TMyPanel
{
    Q_OBJECT
public:
    using TMyPanel::TMyPanel;
};

using ApplyStilTest = test::UiTest;
using test::inspect;

// Reads the text colour that ApplyStil put in the widget's WindowText role.
TColor fontColor(const QWidget *w)
{
    return fromQColor(w->palette().color(QPalette::WindowText));
}

TEST_F(ApplyStilTest, FormsAndPanelsTakeTheStyleColours)
{
    TMyForm form;
    auto *btnPanel = new TPanelBtn(&form);
    btnPanel->SetColor(0x123456);
    auto *fuss = new TPanelFuss(&form);
    fuss->SetColor(0x123456);
    auto *head = new TPanelHead(&form);
    auto *own = new TMyPanel(&form);
    auto *plain = new PlainPanel(&form);
    plain->SetColor(0x00FF00);
    auto *box = new TMyCheckbox(&form);
    auto *pages = new TmyPageControl(&form);
    auto *sheet = new TmyTabSheet(pages);
    auto *label = new QLabel(QStringLiteral("Text"), &form);
    TMyForm green;
    green.SetColor(0x00FF00);

    // The text colour comes from FarbeButtonText, set here before ApplyStil.
    currentStil().FarbeButtonText = 0x000080;
    ApplyStil(&form);
    ApplyStil(&green);
    EXPECT_EQ(form.Color(), TColor(0xF0F0F0));
    EXPECT_EQ(fontColor(&form), TColor(0x000080));
    EXPECT_EQ(green.Color(), TColor(0x00FF00)) << "a form of its own colour keeps it";
    // Button and head panels get the same panel colour, replacing the one set on btnPanel.
    EXPECT_EQ(btnPanel->Color(), TColor(0xB06060));
    EXPECT_EQ(fuss->Color(), currentStil().FarbeFuss);
    EXPECT_EQ(head->Color(), TColor(0xB06060));
    EXPECT_EQ(fontColor(head), TColor(0xFFFFFF));
    EXPECT_EQ(head->font().pointSize(), 11);
    // TMyPanel takes the form colour and stops following its parent's colour.
    EXPECT_EQ(own->Color(), TColor(0xF0F0F0));
    EXPECT_FALSE(own->ParentColor());
    // The third argument is on by default, so even a plain panel with its own colour is
    // recoloured.
    EXPECT_EQ(plain->Color(), TColor(0xF0F0F0)) << "colorPanels on";
    EXPECT_EQ(box->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(pages->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(sheet->Color(), TColor(0xF0F0F0)) << "from its page control";
    EXPECT_EQ(fontColor(label), TColor(0x000080));
    EXPECT_EQ(form.font().family(), QStringLiteral("Liberation Sans"));
}

TEST_F(ApplyStilTest, StatusBarAndToolBarTakeThePanelAndTextColours)
{
    // A form of its own colour passes no text colour on.
    TMyForm form;
    form.SetColor(0x00FF00);
    // The status bar and tool button still get the text colour, taken from the style itself.
    auto *status = new TmyStatusBar(&form);
    auto *tools = new TmyToolBar(&form);
    auto *button = new TmyToolButton(tools);
    currentStil().FarbeButtonText = 0x000080;
    ApplyStil(&form);
    EXPECT_EQ(status->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(fontColor(status), TColor(0x000080));
    EXPECT_EQ(tools->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(fontColor(button), TColor(0x000080));
}

TEST_F(ApplyStilTest, ColorPanelsOffKeepsAPanelOfItsOwnColour)
{
    TMyForm form;
    auto *plain = new PlainPanel(&form);
    plain->SetColor(0x00FF00);
    auto *following = new PlainPanel(&form);
    following->SetParentColor(true);
    // With panel colouring off, the panel of its own colour keeps it; the one following its parent
    // gets the form colour set outright and stops following.
    ApplyStil(&form, nullptr, false);
    EXPECT_EQ(plain->Color(), TColor(0x00FF00));
    EXPECT_EQ(following->Color(), TColor(0xF0F0F0));
    EXPECT_FALSE(following->ParentColor());
}

TEST_F(ApplyStilTest, DerivedPanelsFallBackToTheirAncestorsRow)
{
    TMyForm form;
    auto *plain = new OwnPlainPanel(&form);
    plain->SetColor(0x00FF00);
    auto *own = new OwnMyPanel(&form);
    own->SetColor(0x00FF00);
    currentStil().FarbeButtonText = 0x000080;
    ApplyStil(&form);
    // The derived panels are recoloured despite their own colour, and the plain one also takes the
    // text colour.
    EXPECT_EQ(plain->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(fontColor(plain), TColor(0x000080)) << "the plain panel's row";
    EXPECT_EQ(own->Color(), TColor(0xF0F0F0));

    plain->SetColor(0x00FF00);
    // With panel colouring off, the derived plain panel keeps its colour as a plain panel does.
    ApplyStil(&form, nullptr, false);
    EXPECT_EQ(plain->Color(), TColor(0x00FF00));
}

TEST_F(ApplyStilTest, WithoutFormEveryWindowIsStyled)
{
    TMyForm first;
    TMyForm second;
    // No form given: every open TMyForm is styled.
    ApplyStil(nullptr);
    EXPECT_EQ(first.Color(), TColor(0xF0F0F0));
    EXPECT_EQ(second.Color(), TColor(0xF0F0F0));
}

TEST_F(ApplyStilTest, TheBaseStyleWinsOverChangesOfTheCurrentStyle)
{
    // Image count noted before any styling, to see that ApplyStil leaves the lists alone.
    const qsizetype images = currentStil().Bilder16.Images.size();
    ASSERT_GT(images, 0);
    TMyForm first;
    ApplyStil(&first);
    // A form colour changed in currentStil() between the calls is set back by the next ApplyStil
    // to the base style's value.
    currentStil().FarbeForm = 0x00FF00;
    TMyForm second;
    ApplyStil(&second);
    EXPECT_EQ(second.Color(), TColor(0xF0F0F0));
    EXPECT_EQ(currentStil().FarbeForm, TColor(0xF0F0F0));
    EXPECT_EQ(currentStil().Bilder16.Images.size(), images) << "the image lists stay";

    // A change made in savedStil() is what the next ApplyStil uses.
    savedStil().FarbeForm = 0x00FFFF;
    TMyForm third;
    ApplyStil(&third);
    EXPECT_EQ(third.Color(), TColor(0x00FFFF)) << "a change of the base style lasts";
}

TEST_F(ApplyStilTest, SkipStaysUnstyledButItsChildrenAreStyled)
{
    TMyForm form;
    auto *skip = new PlainPanel(&form);
    skip->SetColor(0x00FF00);
    auto *inside = new TMyCheckbox(skip);
    // The skipped panel keeps its colour, but the check box inside it is still styled.
    ApplyStil(&form, skip);
    EXPECT_EQ(skip->Color(), TColor(0x00FF00));
    EXPECT_EQ(inside->Color(), TColor(0xF0F0F0));
}

TEST_F(ApplyStilTest, MemoAndItsCaptionsTakeTheTextColour)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->SetCapLinks(QStringLiteral("Bemerkung"));
    currentStil().FarbeButtonText = 0x008000;
    ApplyStil(&form);
    EXPECT_EQ(fromQColor(memo->InnerMemo()->palette().color(QPalette::Text)), TColor(0x008000));
    EXPECT_EQ(fontColor(memo->CaptionLeft()), TColor(0x008000));
    // The memo's text and caption take the text colour, but its own colour stays white.
    EXPECT_EQ(memo->Color(), TColor(clWhite)) << "the memo keeps its white";
}

TEST_F(ApplyStilTest, InputFieldCaptionsTakeTheTextColour)
{
    TMyForm form;
    auto *field = new TEdit2(&form);
    field->SetCapLinks(QStringLiteral("Breite"));
    field->SetCapRechts(QStringLiteral("m"));
    currentStil().FarbeButtonText = 0x008000;
    ApplyStil(&form);
    // TEdit2 keeps a caption colour of its own besides the colours of its caption labels.
    EXPECT_EQ(field->CaptionColor(), TColor(0x008000));
    EXPECT_EQ(fontColor(field->CaptionLabel(CaptionSide::Links)), TColor(0x008000));
    EXPECT_EQ(fontColor(field->CaptionLabel(CaptionSide::Rechts)), TColor(0x008000));
    EXPECT_EQ(field->Color(), TColor(clWhite)) << "no panel colour for the field";
}

TEST_F(ApplyStilTest, CompactModePlacesTheCaptionsOfAScaledField)
{
    currentStil().Klein = true;
    TMyForm form;
    form.resize(400, 300);
    auto *field = new TEdit2(&form);
    field->SetAutosize(false);
    field->setGeometry(200, 80, 80, 20);
    field->SetCapLinks(QStringLiteral("Breite"));
    field->SetCapOben(QStringLiteral("Maße"));
    ApplyStil(&form);
    // 200,80,80,20 times three quarters gives 150,60,60,15; with autosize off the height is scaled
    // too.
    EXPECT_EQ(field->geometry(), QRect(150, 60, 60, 15));
    QLabel *left = field->CaptionLabel(CaptionSide::Links);
    QLabel *top = field->CaptionLabel(CaptionSide::Oben);
    // The left caption ends flush with the scaled field's left edge at the same top; the top
    // caption sits 2 pixels above the field.
    EXPECT_EQ(left->geometry().topLeft(), QPoint(150 - left->width(), 60));
    EXPECT_EQ(top->geometry().topLeft(), QPoint(150, 60 - top->height() - 2));
}

TEST_F(ApplyStilTest, ClassicLookUsesTheSystemColours)
{
    // With Modern off, the system colours are written into currentStil() and used for the form and
    // head panel.
    currentStil().Modern = false;
    TMyForm form;
    auto *head = new TPanelHead(&form);
    ApplyStil(&form);
    EXPECT_EQ(currentStil().FarbeForm, clBtnFace);
    EXPECT_EQ(currentStil().MenueAuswahlText, clHighlightText);
    EXPECT_EQ(head->Color(), clBtnFace);
    EXPECT_EQ(form.Color(), clBtnFace);
}

TEST_F(ApplyStilTest, CompactModeScalesTheControlsToThreeQuarters)
{
    // 21 × 0.75 = 15.75 rounds to 16; with the first flag set the width 40 is kept.
    EXPECT_EQ(ScaledRect(QRect(100, 20, 40, 21), false, false), QRect(75, 15, 30, 16));
    EXPECT_EQ(ScaledRect(QRect(100, 20, 40, 21), true, false), QRect(75, 15, 40, 16));
    // 2 × 0.75 = 1.5 rounds to 2, and -1.5 to -2.
    EXPECT_EQ(ScaleBy75(2), 2) << "1.5 rounds away from zero";
    EXPECT_EQ(ScaleBy75(-2), -2);

    currentStil().Klein = true;
    TMyForm form;
    form.resize(400, 300);
    auto *box = new TMyCheckbox(&form);
    box->SetAutosize(false);
    box->setGeometry(100, 20, 40, 20);
    auto *fixed = new TMyControl(&form);
    fixed->setGeometry(100, 60, 40, 20);
    fixed->setFixedWidth(40);
    auto *head = new TPanelHead(&form);
    head->SetAlign(alNone);
    head->setGeometry(0, 100, 200, 40);
    auto *frame = new tmyFrame(&form);
    frame->SetAlign(alNone);
    frame->setGeometry(0, 200, 100, 80);
    auto *inFrame = new TMyControl(frame);
    inFrame->setGeometry(40, 40, 40, 40);

    ApplyStil(&form);
    // 100,20,40,20 becomes 75,15,30,15, and the font drops to 6 point.
    EXPECT_EQ(box->geometry(), QRect(75, 15, 30, 15));
    EXPECT_EQ(box->font().pointSize(), 6);
    // A fixed width of 40 survives the scaling; only position and height change.
    EXPECT_EQ(fixed->geometry(), QRect(75, 45, 40, 15));
    EXPECT_EQ(head->geometry(), QRect(0, 100, 200, 40)) << "head panels stay";
    // The frame's child 40,40,40,40 becomes 30,30,30,30; the second ApplyStil below leaves it and
    // the frame as they are.
    EXPECT_EQ(inFrame->geometry(), QRect(30, 30, 30, 30)) << "a frame's controls once";
    EXPECT_EQ(frame->geometry(), QRect(0, 150, 75, 60));
    // The form's own size stays 400 by 300.
    EXPECT_EQ(form.size(), QSize(400, 300)) << "the form itself keeps its size";

    ApplyStil(&form);
    EXPECT_EQ(inFrame->geometry(), QRect(30, 30, 30, 30));
    EXPECT_EQ(frame->geometry(), QRect(0, 150, 75, 60));
}

TEST_F(ApplyStilTest, CompactModeGivesToolButtons16AndTheStatusBar18)
{
    currentStil().Klein = true;
    TMyForm form;
    form.resize(400, 300);
    auto *tools = new TmyToolBar(&form);
    auto *first = new TmyToolButton(tools);
    first->SetCaption(QStringLiteral("Neu"));
    auto *second = new TmyToolButton(tools);
    second->SetCaption(QStringLiteral("Öffnen"));
    auto *status = new TmyStatusBar(&form);
    status->SetAlign(alNone);
    // The bar is set 19 high and comes out 18, a fixed height and not 19 × 0.75.
    status->setGeometry(100, 200, 300, 19);
    ApplyStil(&form);
    form.show();
    // Both tool buttons are 16 high whatever their caption.
    EXPECT_EQ(tools->ButtonHeight(), 16);
    EXPECT_EQ(first->height(), 16);
    EXPECT_EQ(second->height(), 16);
    EXPECT_EQ(status->geometry(), QRect(100, 200, 300, 18)) << "not scaled";
    EXPECT_EQ(status->font().pointSize(), 6);
    EXPECT_EQ(status->font().family(), resolveFontFamily(currentStil().SchriftKlein));
}

TEST_F(ApplyStilTest, DeepAndWideFormsAreStyled)
{
    TMyForm form;
    QWidget *parent = &form;
    QList<TMyCheckbox *> boxes;
    // Fifty levels of panels with 20 check boxes each: 1000 boxes, the last at the deepest level.
    for (int depth = 0; depth < 50; ++depth) {
        auto *panel = new PlainPanel(parent);
        for (int i = 0; i < 20; ++i) {
            boxes.append(new TMyCheckbox(panel));
        }
        parent = panel;
    }
    ApplyStil(&form);
    EXPECT_EQ(boxes.size(), 1000);
    EXPECT_EQ(boxes.last()->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(static_cast<PlainPanel *>(parent)->Color(), TColor(0xF0F0F0));
}

TEST_F(ApplyStilTest, ShowFocusedControlNamesTheFocusedControl)
{
    // The text gives owner class, class and name path, then one word for each flag that is set.
    FocusedControlFacts facts;
    facts.ClassName = QStringLiteral("Tmybtn");
    facts.NamePath = QStringLiteral("Form1.?.OkButton");
    facts.OwnerClassName = QStringLiteral("TMyForm");
    facts.Visible = true;
    facts.TabStop = true;
    EXPECT_EQ(FocusedControlText(facts),
              QStringLiteral("TMyForm - Tmybtn,  Form1.?.OkButton visible tabstop"));

    TMyForm form;
    form.setObjectName(QStringLiteral("Dialog"));
    auto *button = new Tmybtn(&form);
    button->setObjectName(QStringLiteral("OkButton"));
    // ShowFocusedControl runs inside the modal loop so the button really holds the focus; the path
    // comes from object names, "enabled" shows for the live button, and the text lands in
    // ui.requests.
    answerNextModal({inspect([button](QWidget *modal) {
        button->setFocus();
        ShowFocusedControl();
        test::closeModal(modal);
    })});
    form.ShowModal();
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.at(0).text,
              QStringLiteral("TMyForm - Tmybtn,  Dialog.OkButton visible enabled tabstop"));
}

} // namespace
} // namespace frigano

#include "test_applystil.moc"
