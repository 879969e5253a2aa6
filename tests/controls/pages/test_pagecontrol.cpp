/*
 * Tests TmyPageControl and TmyTabSheet on real widgets: each test builds sheets on a page control
 * (mostly through the ThreePages fixture), drives it by code, by mouse clicks on its QTabBar or by
 * keys, and checks the active page, which sheets are visible, the bar's count and current index,
 * and how often OnChange fired. OnChanging is checked as a veto asked before changes made by click
 * or key, but not before SetActivePage. Other tests cover hidden tabs and the mapping between tab
 * and page indexes, counts written into captions, moving and deleting sheets, and the painting of
 * a sheet set by SetFehler. One test checks that changes made before the control is shown give the
 * same tab row as the same changes made after.
 */
#include "controls/core/mycontrol.h"
#include "controls/core/myform.h"
#include "controls/core/mysplitter.h"
#include "controls/core/plainpanel.h"
#include "controls/dialogs/laufbalken.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

#include "base/uiservices.h"

#include "support/uitest.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace frigano {
namespace {

using PageControlTest = test::UiTest;
using test::inspect;
using test::pressKey;

// A page control of three sheets "A", "B", "C" on a window.
struct ThreePages
{
    ThreePages()
    {
        // The window is 300x200, so the first test can check that the client-aligned page fills
        // the full width and ends at pixel row 199.
        window.resize(300, 200);
        // The window is the Qt parent, so it deletes the control and, through it, the sheets when
        // the fixture ends.
        pc = new TmyPageControl(&window);
        pc->SetAlign(alClient);
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            // Each sheet joins the control by being constructed with it as parent, so construction
            // order gives page order A, B, C.
            auto *sheet = new TmyTabSheet(pc);
            sheet->SetCaption(name);
            sheet->setObjectName(name);
            sheets.append(sheet);
        }
        // Counts every OnChange, so tests can check how many changes one click or key produced.
        pc->OnChange = [this](QObject *) { ++changes; };
    }
    // findChild searches all descendants and returns the first QTabBar it finds.
    QTabBar *bar() const { return pc->findChild<QTabBar *>(); }
    // The sheets shown, by caption.
    QString shown() const
    {
        // Concatenates the captions of the sheets that are not hidden, in sheet order; an empty
        // result means no sheet is shown.
        QString s;
        for (const TmyTabSheet *sheet : sheets) {
            s += sheet->isHidden() ? QString() : sheet->Caption();
        }
        return s;
    }
    void clickTab(int tab) const
    {
        // Clicks the centre of the tab's rectangle, so the argument is an index into the bar,
        // which counts only shown tabs, not a page index.
        QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, bar()->tabRect(tab).center());
    }

    // Declared before pc and sheets, so it is destroyed after them; as the Qt parent of the
    // control it deletes the control and its sheets.
    PlainPanel window;
    TmyPageControl *pc = nullptr;
    // Kept in creation order so tests can index it by page; some tests remove or append entries to
    // follow sheets they delete or add.
    QList<TmyTabSheet *> sheets;
    int changes = 0;
};

TEST_F(PageControlTest, FirstSheetIsActiveAndFillsTheAreaBelowTheTabs)
{
    ThreePages p;
    p.window.show();
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[0]);
    EXPECT_EQ(p.shown(), QStringLiteral("A"));
    EXPECT_EQ(p.pc->TabCount(), 3);
    EXPECT_EQ(p.sheets[2]->PageIndex(), 2);
    // The page starts right below the tab bar and reaches the bottom row, 199, of the 200-high
    // window.
    const QRect page = p.sheets[0]->geometry();
    EXPECT_EQ(page.top(), p.bar()->height());
    EXPECT_EQ(page.width(), 300);
    EXPECT_EQ(page.bottom(), 199);
    EXPECT_EQ(p.bar()->tabText(1), QStringLiteral("B"));
}

TEST_F(PageControlTest, HiddenMiddleTabLeavesTwoAndTheSecondTabShowsTheThirdSheet)
{
    ThreePages p;
    p.window.show();
    // Hiding B's tab keeps B in the page list: TabCount drops to 2 while B keeps PageIndex 1.
    p.sheets[1]->SetTabVisible(false);
    EXPECT_EQ(p.pc->TabCount(), 2);
    EXPECT_EQ(p.bar()->count(), 2);
    EXPECT_EQ(p.sheets[1]->PageIndex(), 1);
    // Bar tab 1 is now the second shown tab, which maps to page 2, C.
    p.clickTab(1);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    EXPECT_EQ(p.shown(), QStringLiteral("C"));
    EXPECT_EQ(p.pc->TabIndex(), 1);
    EXPECT_EQ(p.changes, 1);
    // The active tab again changes nothing.
    p.clickTab(1);
    EXPECT_EQ(p.changes, 1);
}

// A change handler that refuses the change by showing the sheet before (a field there that
// must be put right): one click is one change, and the tabs follow the sheet shown.
TEST_F(PageControlTest, ClickAnsweredByGoingBackIsOneChange)
{
    ThreePages p;
    // Replaces the fixture's handler with one that calls SetActivePage from inside OnChange; the
    // checks expect this not to count as a second change.
    p.pc->OnChange = [&p](QObject *) {
        ++p.changes;
        p.pc->SetActivePage(p.sheets[0]);
    };
    p.window.show();
    p.clickTab(1);
    EXPECT_EQ(p.changes, 1);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[0]);
    // The bar's current index follows the sheet back to tab 0, though the click had selected tab
    // 1.
    EXPECT_EQ(p.bar()->currentIndex(), 0);
    // The next click is the next change; a key that moves the tabs as well.
    p.clickTab(2);
    EXPECT_EQ(p.changes, 2);
    p.bar()->setFocus();
    // The right arrow on the focused bar moves from tab 0 to tab 1, the third change, and the
    // handler again puts A back.
    QTest::keyClick(p.bar(), Qt::Key_Right);
    EXPECT_EQ(p.changes, 3);
    EXPECT_EQ(p.bar()->currentIndex(), 0);
}

// OnChanging asks before a click, an arrow key on the tabs or Ctrl+Tab shows another sheet:
// refused, the sheet and its tab stay and no change fires; allowed, the sheet asked for shows.
// Setting the sheet by code does not ask.
TEST_F(PageControlTest, ARefusedChangeKeepsTheSheetAndItsTab)
{
    ThreePages p;
    bool erlauben = false;
    QList<TmyTabSheet *> gefragt;
    // Records each sheet asked for and answers with the current value of erlauben, so the same
    // handler first refuses and later allows.
    p.pc->OnChanging = [&](QObject *, TmyTabSheet *Neu, bool &Erlaubt) {
        gefragt.append(Neu);
        Erlaubt = erlauben;
    };
    p.window.show();
    // The click on tab 1, the right arrow and SelectNextPage each ask to go from A to B, hence
    // three requests for B.
    p.clickTab(1);
    p.bar()->setFocus();
    QTest::keyClick(p.bar(), Qt::Key_Right);
    // What Ctrl+Tab runs.
    p.pc->SelectNextPage(true);
    EXPECT_EQ(gefragt, (QList<TmyTabSheet *>{p.sheets[1], p.sheets[1], p.sheets[1]}));
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[0]);
    EXPECT_EQ(p.shown(), QStringLiteral("A"));
    EXPECT_EQ(p.bar()->currentIndex(), 0);
    // Refused requests fire no OnChange.
    EXPECT_EQ(p.changes, 0);

    erlauben = true;
    p.clickTab(2);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    EXPECT_EQ(p.bar()->currentIndex(), 2);
    EXPECT_EQ(p.changes, 1);
    gefragt.clear();
    // Setting the page by code skips OnChanging, so gefragt stays empty after the clear.
    p.pc->SetActivePage(p.sheets[1]);
    EXPECT_TRUE(gefragt.isEmpty());
}

TEST_F(PageControlTest, HidingTheActiveTabShowsTheSheetOfTheTabTakingItsPlace)
{
    ThreePages p;
    // The window is never shown here; the rules for the active page are checked on a hidden
    // control.
    p.pc->SetActivePage(p.sheets[1]);
    // B's tab was tab 1; after it is hidden, tab 1 belongs to C, so C becomes active.
    p.sheets[1]->SetTabVisible(false);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    // Hiding the last tab while active: the new last tab.
    p.sheets[2]->SetTabVisible(false);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[0]);
    p.sheets[0]->SetTabVisible(false);
    // With no shown tab left, ActivePage is null and every sheet is hidden.
    EXPECT_EQ(p.pc->ActivePage(), nullptr);
    EXPECT_EQ(p.shown(), QString());
    // A tab shown into the empty list makes its sheet active; hiding another tab does not
    // move the active page.
    p.sheets[2]->SetTabVisible(true);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    p.sheets[0]->SetTabVisible(true);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    // A's tab comes back in front of C's, so C's tab index moves from 0 to 1 while C stays active.
    EXPECT_EQ(p.pc->TabIndex(), 1);
    p.sheets[0]->SetTabVisible(false);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    // None of these code-driven moves fired OnChange.
    EXPECT_EQ(p.changes, 0);
}

TEST_F(PageControlTest, IndexesOutsideTheListAndForeignSheetsShowNothing)
{
    ThreePages p;
    // A second control whose sheets serve as foreign sheets.
    ThreePages other;
    for (const int index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        // Each round starts with B active, so the checks see the bad index clear the active page
        // rather than a null left from the round before.
        p.pc->SetActivePageIndex(1);
        p.pc->SetActivePageIndex(index);
        EXPECT_EQ(p.pc->ActivePage(), nullptr);
        EXPECT_EQ(p.pc->ActivePageIndex(), -1);
        EXPECT_EQ(p.pc->TabIndex(), -1);
        EXPECT_EQ(p.shown(), QString());
    }
    p.pc->SetActivePageIndex(2);
    // A sheet of another control is ignored and C stays active.
    p.pc->SetActivePage(other.sheets[0]);
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[2]);
    EXPECT_EQ(p.pc->Pages(3), nullptr);
    EXPECT_EQ(p.pc->Pages(-1), nullptr);
    EXPECT_EQ(p.pc->SheetOfTab(3), nullptr);
    EXPECT_TRUE(p.pc->TabRect(-1).isEmpty());
    // A sheet with no page control has PageIndex -1; SetAnzahl still writes the count into its
    // empty caption, giving " (2)".
    TmyTabSheet loose;
    EXPECT_EQ(loose.PageIndex(), -1);
    loose.SetAnzahl(2);
    EXPECT_EQ(loose.Caption(), QStringLiteral(" (2)"));
}

TEST_F(PageControlTest, AnzahlLivesInTheCaption)
{
    ThreePages p;
    TmyTabSheet *sheet = p.sheets[1];
    sheet->SetCaption(QStringLiteral("Fenster"));
    // A caption without a count reads back as -1000.
    EXPECT_EQ(sheet->Anzahl(), -1000);
    sheet->SetAnzahl(3);
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Fenster (3)"));
    EXPECT_EQ(sheet->Anzahl(), 3);
    EXPECT_EQ(p.bar()->tabText(1), QStringLiteral("Fenster (3)"));
    // Setting the same count again does not append a second one.
    sheet->SetAnzahl(3);
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Fenster (3)"));
    // Setting -1000 removes the count from the caption.
    sheet->SetAnzahl(-1000);
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Fenster"));
    // The second counter stays when the first changes.
    sheet->SetCaption(QStringLiteral("Fenster (3/4)"));
    // In "(3/4)", a count of 0 is written as "-" and the second number, 4, is kept and read back
    // by Anzahl2.
    sheet->SetAnzahl(0);
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Fenster (-/4)"));
    EXPECT_EQ(sheet->Anzahl2(), 4);
}

TEST_F(PageControlTest, CtrlTabWrapsToTheFirstShownTabAndTakesTheFocusAlong)
{
    TMyForm form;
    form.resize(300, 200);
    auto *pc = new TmyPageControl(&form);
    pc->SetAlign(alClient);
    QList<TmyTabSheet *> sheets;
    QList<TMyControl *> fields;
    for (int i = 0; i < 4; ++i) {
        sheets.append(new TmyTabSheet(pc));
        sheets.last()->SetCaption(QString::number(i));
        fields.append(new TMyControl(sheets.last()));
    }
    // Sheet 0 has no tab, so wrapping forward from sheet 3 must skip it and land on sheet 1.
    sheets[0]->SetTabVisible(false);
    int changes = 0;
    pc->OnChange = [&](QObject *) { ++changes; };
    // The steps are handed over before ShowModal and run while the form is modal; the last one
    // sets mrOk, which ShowModal is expected to return.
    answerNextModal({inspect([&](QWidget *) {
                         pc->SetActivePage(sheets[3]);
                         fields[3]->setFocus();
                         // Shortcuts work in the active window; the activation is queued.
                         QCoreApplication::processEvents();
                     }),
                     pressKey(Qt::Key_Tab, Qt::ControlModifier),
                     inspect([&](QWidget *) {
                         EXPECT_EQ(pc->ActivePage(), sheets[1]);
                         // The focus moves with the page to the field on the newly shown sheet.
                         EXPECT_TRUE(fields[1]->hasFocus());
                     }),
                     pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
                     inspect([&](QWidget *modal) {
                         EXPECT_EQ(pc->ActivePage(), sheets[3]);
                         // Two changes, one per key; the SetActivePage in the first step, made by
                         // code, does not count.
                         EXPECT_EQ(changes, 2);
                         static_cast<TMyForm *>(modal)->SetModalResult(mrOk);
                     })});
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(PageControlTest, ALeavingSheetHandsOnToTheNextAndTheControlDetachesItsSheets)
{
    ThreePages p;
    QStringList events;
    // OnShow and OnHide on B record each time B becomes visible or hidden.
    p.sheets[1]->OnShow = [&](QObject *) { events.append(QStringLiteral("B show")); };
    p.sheets[1]->OnHide = [&](QObject *) { events.append(QStringLiteral("B hide")); };
    p.window.show();
    // Deleting the active sheet A makes the next sheet, B, active and leaves two tabs.
    delete p.sheets[0];
    p.sheets.removeFirst();
    EXPECT_EQ(p.pc->ActivePage(), p.sheets[0]);
    EXPECT_EQ(p.pc->TabCount(), 2);
    // Moving a sheet to another control: it joins there as the last sheet.
    TmyPageControl second(&p.window);
    // C leaves pc, becomes the only sheet of second, and is active there.
    p.sheets[1]->SetPageControl(&second);
    EXPECT_EQ(second.ActivePage(), p.sheets[1]);
    EXPECT_EQ(p.pc->PageCount(), 1);
    // Clearing the active page hides B; the events show B shown once, when A was deleted, and
    // hidden once now.
    p.pc->SetActivePage(nullptr);
    EXPECT_EQ(events, QStringList({QStringLiteral("B show"), QStringLiteral("B hide")}));
    // The sheets go with their control, which no longer knows them.
    delete p.pc;
    // second is declared after p, so it is destroyed first, which removes it from the window's
    // children before the window deletes them.
    EXPECT_EQ(second.PageCount(), 1);
}

TEST_F(PageControlTest, ErrorTabPaintsDifferently)
{
    ThreePages p;
    p.window.show();
    // Only pixels are compared, so the test checks that SetFehler changes the look and that
    // clearing it restores the exact image, not which colour is used.
    const QImage before = p.bar()->grab().toImage();
    p.sheets[2]->SetFehler(true);
    const QImage red = p.bar()->grab().toImage();
    EXPECT_NE(before, red);
    p.sheets[2]->SetFehler(false);
    EXPECT_EQ(p.bar()->grab().toImage(), before);
}

// The tab row is the same whether its sheets changed while the control was hidden (as while
// a form is built) or while it was shown.
TEST_F(PageControlTest, ChangesWhileHiddenGiveTheTabsOfChangesWhileShown)
{
    // Applies the same changes to a fixture, showing the window before them when Gezeigt is true
    // and only after them otherwise.
    const auto aendern = [](ThreePages &p, bool Gezeigt) {
        if (Gezeigt) {
            p.window.show();
        }
        p.sheets[0]->SetImageIndex(3);
        p.sheets[1]->SetCaption(QStringLiteral("Zweite Seite"));
        p.sheets[2]->SetAnzahl(12);
        // B's tab is hidden, D is appended, then B's tab is shown again; with C made current at
        // index 2, B's tab must be back between A and C.
        p.sheets[1]->SetTabVisible(false);
        auto *neu = new TmyTabSheet(p.pc);
        neu->SetCaption(QStringLiteral("D"));
        p.sheets.append(neu);
        p.sheets[1]->SetTabVisible(true);
        p.pc->SetActivePage(p.sheets[2]);
        // A's image index is set and then removed again, so both tab rows must reflect the
        // removal.
        p.sheets[0]->SetImageIndex(-1);
        if (!Gezeigt) {
            p.window.show();
        }
    };
    // Lists each tab as caption@left/width and ends with the current index, so both text and
    // geometry of every tab are compared.
    const auto reihe = [](const ThreePages &p) {
        QStringList r;
        for (int i = 0; i < p.bar()->count(); ++i) {
            r.append(p.bar()->tabText(i) + u'@' + QString::number(p.bar()->tabRect(i).left()) + u'/'
                     + QString::number(p.bar()->tabRect(i).width()));
        }
        r.append(QString::number(p.bar()->currentIndex()));
        return r;
    };
    ThreePages versteckt;
    aendern(versteckt, false);
    ThreePages gezeigt;
    aendern(gezeigt, true);
    EXPECT_EQ(reihe(versteckt), reihe(gezeigt));
    EXPECT_EQ(versteckt.bar()->count(), 4);
    // Four tabs with C current: B's tab is back and D appended.
    EXPECT_EQ(versteckt.bar()->currentIndex(), 2);
    EXPECT_EQ(versteckt.pc->ActivePage(), versteckt.sheets[2]);
}

TEST_F(PageControlTest, Look)
{
    TMyForm form;
    form.resize(520, 320);
    form.SetCaption(QStringLiteral("Seiten"));
    auto *pc = new TmyPageControl(&form);
    pc->SetAlign(alClient);
    auto *balken = new TLaufbalken(&form);
    balken->SetDoProcessMessages(false);
    balken->resize(520, 23);
    balken->SetAlign(alBottom);
    balken->SetPro(0.45);
    auto *projekt = new TmyTabSheet(pc);
    projekt->SetCaption(QStringLiteral("Projekt"));
    projekt->SetImageIndex(3);
    auto *fenster = new TmyTabSheet(pc);
    fenster->SetCaption(QStringLiteral("Fenster"));
    fenster->SetAnzahl(3);
    fenster->SetFehler(true);
    auto *kwerte = new TmyTabSheet(pc);
    kwerte->SetCaption(QStringLiteral("k-Werte"));
    // A 140-wide left panel, a splitter and a client panel on the first sheet; the splitter is
    // expected at x 140 and the client panel at 152, past it.
    auto *links = new PlainPanel(projekt);
    links->SetColor(0xF0E0D0);
    links->resize(140, 10);
    links->SetAlign(alLeft);
    auto *splitter = new TmySplitter(projekt);
    splitter->SetMinSize(80);
    auto *rest = new PlainPanel(projekt);
    rest->SetColor(clWhite);
    rest->SetAlign(alClient);
    form.show();
    EXPECT_EQ(splitter->geometry().left(), 140);
    EXPECT_EQ(rest->geometry().left(), 152);
    // Saves a screenshot named pagecontrol; beyond the two positions nothing of the picture is
    // checked.
    test::saveShot(&form, QStringLiteral("pagecontrol"));
}

} // namespace
} // namespace frigano
