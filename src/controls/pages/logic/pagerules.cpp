/*
 * Page-control rules that need no widget: tab and page index mapping, stepping to the next sheet
 * with a shown tab, choosing a tab after one is hidden, and the colours and positions for drawing
 * one tab. Every function works on TabShown, one flag per sheet in page order.
 */
#include "pagerules.h"

#include <cstdlib>

namespace frigano {

int TabIndexOfPage(const QList<bool> &TabShown, int Page)
{
    // Example: TabShown [true, false, true] and Page 2 give tab 1, because one shown tab lies
    // before it.
    if (Page < 0 || Page >= TabShown.size() || !TabShown[Page]) {
        return -1;
    }
    int tab = 0;
    for (int i = 0; i < Page; ++i) {
        tab += TabShown[i] ? 1 : 0;
    }
    return tab;
}

int PageOfTabIndex(const QList<bool> &TabShown, int Tab)
{
    if (Tab < 0) {
        return -1;
    }
    int tab = 0;
    for (int i = 0; i < TabShown.size(); ++i) {
        if (TabShown[i]) {
            if (tab == Tab) {
                return i;
            }
            ++tab;
        }
    }
    return -1;
}

int TabCountOf(const QList<bool> &TabShown)
{
    return int(TabShown.count(true));
}

int FindNextPage(const QList<bool> &TabShown, int Current, bool GoForward, bool CheckTabShown)
{
    const int count = int(TabShown.size());
    if (count == 0) {
        return -1;
    }
    int start = Current;
    if (start < 0 || start >= count) {
        // Starting at the last sheet going forward makes the first step wrap to 0; starting at 0
        // going back makes it land on the last sheet.
        start = GoForward ? count - 1 : 0;
    }
    // The walk ends on the start itself, so a sole candidate finds itself.
    int i = start;
    do {
        // Adding count before the modulo keeps the step back non-negative: with count 3 and i 0 it
        // gives 2.
        i = GoForward ? (i + 1) % count : (i + count - 1) % count;
        if (!CheckTabShown || TabShown[i]) {
            return i;
        }
    } while (i != start);
    return -1;
}

int TabAfterHiding(int TabCountAfter, int OldTab)
{
    if (TabCountAfter <= 0) {
        return -1;
    }
    if (OldTab < 0) {
        return 0;
    }
    // Example: two tabs left and OldTab 2 give tab 1, the last; with OldTab 0 the tab that slid
    // into place 0 is chosen.
    return OldTab >= TabCountAfter ? TabCountAfter - 1 : OldTab;
}

TabLook TabLookOf(const TabLookInput &In)
{
    TabLook look;
    TColor tab = In.Fehler ? clRed : In.FarbeButton;
    if (!In.Active) {
        tab = DarkenColor(tab, 0.15f);
    }
    look.GradientFrom = In.PageControlColor;
    look.GradientTo = tab;
    look.FontColor = !In.Enabled ? clGray : (In.Active ? In.FarbeTabAktiv : In.FarbeTabText);

    const int imageSpace = In.HasImage ? In.ImageWidth + 5 : 0;
    const int textLeft = In.Tab.x() + imageSpace;
    const int textWidth = In.Tab.width() - imageSpace;
    // Example: tab x 10, width 80, image width 16 and caption width 39: imageSpace 21, textLeft
    // 31, textWidth 59, so the caption's x is 41 and the image's x is 20.
    look.Caption = QPoint(textLeft + std::abs(textWidth - In.CaptionWidth) / 2,
                          In.Tab.y() + (In.Tab.height() - In.CaptionHeight) / 2);
    if (In.HasImage) {
        look.Image = QPoint(look.Caption.x() - (In.ImageWidth + 5),
                            In.Tab.y() + (In.Tab.height() - In.ImageHeight) / 2 + 1);
    }
    return look;
}

} // namespace frigano
