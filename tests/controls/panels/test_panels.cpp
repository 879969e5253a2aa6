/*
 * Tests the panel classes. tmyFrame sends its joined caption to the nearest PlainPanel, to a tab
 * sheet tagged -1000 or to the window, and a command text chooses one of its virtual handlers.
 * TPanelHead keeps a counter in parentheses. The tests also check how disabling a TMyPanel reaches
 * nested controls, the colours of the panel kinds, and how VirtualAlign treats minimum height.
 * CommandFrame overrides the three command handlers only to record which of them ran.
 */
#include "controls/core/mycontrol.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/myframe.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelbtn.h"
#include "controls/panels/panelfuss.h"
#include "controls/panels/panelhead.h"

#include "draw/stil.h"

#include "support/uitest.h"

namespace frigano {
namespace {

using PanelsTest = test::UiTest;

// Records which commands reached the frame.
class CommandFrame : public tmyFrame
{
public:
    using tmyFrame::tmyFrame;
    // Each handler appends one entry, so the list keeps the order in which commands reached the
    // frame.
    QStringList calls;
    void CheckOk(QString &Text) override { calls << QStringLiteral("checkok ") + Text; }
    void Drucken() override { calls << QStringLiteral("drucken"); }
    void RefreshFirma() override { calls << QStringLiteral("refreshfirma"); }
};

TEST_F(PanelsTest, FrameCaptionGoesToTheNearestPlainPanelOrTheWindow)
{
    TMyForm form;
    auto *plain = new PlainPanel(&form);
    auto *own = new TMyPanel(plain);
    auto *frame = new tmyFrame(own);
    // The frame caption joins Capmain and Capst with " - ". With Capst empty only Capmain is
    // shown, as checked below.
    frame->SetCapmain(QStringLiteral("Räume"));
    frame->SetCapst(QStringLiteral("EG"));
    EXPECT_EQ(frame->Caption(), QStringLiteral("Räume - EG"));
    EXPECT_EQ(plain->Caption(), QStringLiteral("Räume - EG"));
    // The TMyPanel between the frame and the plain panel is passed over and keeps an empty
    // caption.
    EXPECT_TRUE(own->Caption().isEmpty());
    frame->SetCapst(QString());
    EXPECT_EQ(plain->Caption(), QStringLiteral("Räume"));

    // Without a plain panel the window shows it.
    TMyForm direct;
    auto *inner = new tmyFrame(new TMyPanel(&direct));
    inner->SetCapmain(QStringLiteral("Projekt"));
    // Capst itself is translated, but the window receives the text exactly as it was given.
    inner->SetCapst(QStringLiteral("%a|1"));
    EXPECT_EQ(inner->Capst(), QStringLiteral("1"));
    EXPECT_EQ(direct.Caption(), QStringLiteral("Projekt - %a|1")) << "the value as given";

    // Activation names an empty caption after the frame.
    auto *named = new tmyFrame(&direct);
    named->setObjectName(QStringLiteral("FrameKwert"));
    // Activation fills an empty Capmain from objectName, and the caption follows from it.
    named->Activate();
    EXPECT_TRUE(named->Activated());
    EXPECT_EQ(named->Capmain(), QStringLiteral("FrameKwert"));
    EXPECT_EQ(named->Caption(), QStringLiteral("FrameKwert"));
}

TEST_F(PanelsTest, FrameRenamesItsTabOnlyOnASheetTaggedMinus1000)
{
    TMyForm form;
    auto *pages = new TmyPageControl(&form);
    auto *tagged = new TmyTabSheet(pages);
    tagged->SetCaption(QStringLiteral("Fenster"));
    // Only this tag makes the sheet take the frame caption. The untagged sheet keeps its text, and
    // the search does not go on to the form.
    tagged->SetTag(-1000);
    auto *other = new TmyTabSheet(pages);
    other->SetCaption(QStringLiteral("U-Werte"));
    auto *frame = new tmyFrame(new TMyPanel(tagged));
    auto *plainFrame = new tmyFrame(other);
    for (tmyFrame *f : {frame, plainFrame}) {
        f->SetCapmain(QStringLiteral("Liste"));
        f->SetCapst(QStringLiteral("3"));
    }
    EXPECT_EQ(pages->SheetOfTab(0)->Caption(), QStringLiteral("Liste - 3"));
    EXPECT_EQ(pages->SheetOfTab(1)->Caption(), QStringLiteral("U-Werte"));
    EXPECT_NE(form.Caption(), QStringLiteral("Liste - 3")) << "the sheet stops the search";
}

TEST_F(PanelsTest, FrameCommandsAreComparedExactly)
{
    CommandFrame frame;
    // Only the exact lower-case spellings call a handler. "Drucken", an unknown word and the empty
    // string do nothing, and checkok passes the text "Ok".
    for (const char *command : {"drucken", "checkok", "refreshfirma", "Drucken", "unbekannt", ""}) {
        frame.Command(QString::fromLatin1(command));
    }
    EXPECT_EQ(frame.calls,
              QStringList({QStringLiteral("drucken"),
                           QStringLiteral("checkok Ok"),
                           QStringLiteral("refreshfirma")}));
    // By default a frame can close and is aligned alClient.
    EXPECT_TRUE(frame.CanClose());
    EXPECT_EQ(frame.Align(), alClient);
}

TEST_F(PanelsTest, HeadCaptionKeepsItsCounter)
{
    TPanelHead head;
    EXPECT_EQ(head.Color(), currentStil().FarbeKopf);
    EXPECT_EQ(head.Align(), alTop);
    // A trailing number in parentheses is split off as Anzahl. Setting -1000 drops the counter
    // from the caption, and any other value writes it back as " (n)".
    head.SetCaption(QStringLiteral("Räume (3)"));
    EXPECT_EQ(head.Anzahl(), 3);
    head.SetAnzahl(-1000);
    EXPECT_EQ(head.Caption(), QStringLiteral("Räume"));
    EXPECT_EQ(head.Anzahl(), -1000);
    head.SetAnzahl(12);
    EXPECT_EQ(head.Caption(), QStringLiteral("Räume (12)"));

    // The text before the counter is translated, the counter stays.
    head.SetCaption(QStringLiteral("Räume in %a|EG (3)"));
    EXPECT_EQ(head.Caption(), QStringLiteral("Räume in EG (3)"));
    // A parenthesis without a number is text.
    head.SetCaption(QStringLiteral("Kühllast (W)"));
    EXPECT_EQ(head.Caption(), QStringLiteral("Kühllast (W)"));
}

TEST_F(PanelsTest, DisablingAPanelReachesItsDescendantsWithEnabledSub)
{
    // Runs with both EnabledSub settings. The panel, its direct child, the box's own state and the
    // control under the nested TMyPanel are disabled either way. Only the control inside the
    // PlainPanel depends on the setting.
    for (const bool sub : {true, false}) {
        SCOPED_TRACE(sub);
        TMyPanel panel;
        panel.SetEnabledSub(sub);
        auto *box = new PlainPanel(&panel);
        auto *inner = new TMyControl(box);
        auto *direct = new TMyControl(&panel);
        // A panel of the same kind passes the state on by its own rule.
        auto *nested = new TMyPanel(&panel);
        auto *deep = new TMyControl(new PlainPanel(nested));
        panel.SetEnabled(false);
        EXPECT_FALSE(panel.Enabled());
        EXPECT_FALSE(direct->Enabled());
        EXPECT_FALSE(OwnEnabled(box));
        EXPECT_EQ(inner->Enabled(), !sub);
        EXPECT_FALSE(deep->Enabled());
        panel.SetEnabled(true);
        EXPECT_TRUE(inner->Enabled());
        EXPECT_TRUE(direct->isEnabled());
    }
}

TEST_F(PanelsTest, ColoursByKindOfPanel)
{
    TMyForm form;
    form.SetColor(0x00FF00);
    auto *btnPanel = new TPanelBtn(&form);
    auto *fuss = new TPanelFuss(&form);
    auto *own = new TMyPanel(&form);
    // Button and footer panels take their colour from the current Stil whatever the form colour
    // is, while a plain TMyPanel shows the form's 0x00FF00.
    EXPECT_EQ(ParentBackColor(btnPanel), currentStil().FarbeButtonPanel);
    EXPECT_EQ(ParentBackColor(fuss), currentStil().FarbeFuss);
    EXPECT_EQ(ParentBackColor(own), TColor(0x00FF00));
    // TPanelBtn defaults to 38 pixels high, bottom alignment and no caption.
    EXPECT_EQ(btnPanel->height(), 38);
    EXPECT_EQ(btnPanel->Align(), alBottom);
    EXPECT_TRUE(btnPanel->Caption().isEmpty());
}

TEST_F(PanelsTest, VirtualAlignKeepsTheMinimumHeight)
{
    PlainPanel host;
    host.resize(200, 100);
    auto *panel = new TMyPanel(&host);
    host.show();
    panel->setMinimumHeight(80);
    panel->SetVirtualAlign(true);
    // Turning VirtualAlign on clears the minimum height. After SetAlign(alClient), Align reports
    // alNone, and the height stays 80 though the host shrinks to 50.
    EXPECT_EQ(panel->minimumHeight(), 0);
    panel->SetAlign(alClient);
    host.resize(200, 50);
    EXPECT_EQ(panel->Align(), alNone);
    EXPECT_EQ(panel->height(), 80);
}

} // namespace
} // namespace frigano
