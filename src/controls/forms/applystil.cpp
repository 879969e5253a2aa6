/*
 * Applies the current style record to the controls of one form, or of every top-level window or
 * dialog. ApplyStil first settles the record: the modern look restores it from a base copy, and
 * the classic look forces system colours. It then bundles the record, the panel and text colours
 * and the two flags into a StilRun. styleTree walks the controls depth first, children before
 * their parent, and hands each control to ApplyStilRules.
 */
#include "applystil.h"

#include "controlchildren.h"
#include "formscale.h"
#include "stilrules.h"

#include "controls/core/myform.h"
#include "controls/panels/myframe.h"
#include "controls/tools/toolbar.h"

#include <QApplication>

namespace frigano {

namespace {

constexpr int kKleineKnopfHoehe = 16;

// Copies the style without its image lists, which stay as they are in To.
void copyWithoutImages(TStil &To, const TStil &From)
{
    // The image lists are moved out and back in so that the assignment from From cannot replace
    // them.
    TImageList bilder16 = std::move(To.Bilder16);
    TImageList bilder32 = std::move(To.Bilder32);
    To = From;
    To.Bilder16 = std::move(bilder16);
    To.Bilder32 = std::move(bilder32);
}

void styleTree(QWidget *Control, QWidget *Skip, const StilRun &Run)
{
    for (QWidget *child : ControlChildren(Control)) {
        styleTree(child, Skip, Run);
    }
    // Checked only after the recursion, so Skip's children are still styled.
    if (Control == Skip) {
        return;
    }
    if (Run.Stil.Klein) {
        if (auto *bar = qobject_cast<TmyToolBar *>(Control)) {
            bar->SetButtonHeight(kKleineKnopfHoehe);
        } else if (qobject_cast<TMyForm *>(Control) || qobject_cast<tmyFrame *>(Control)) {
            ScaleChildren(Control);
        }
    }
    ApplyStilRules(Control, Run);
}

} // namespace

void ApplyStil(QWidget *Form, QWidget *Skip, bool ColorPanels, bool KeepFontSize)
{
    TStil &stil = currentStil();
    TColor panelColor = clBtnFace;
    TColor textColor = clWindowText;
    if (stil.Modern) {
        // The flag makes the base copy happen once; later calls only restore from it.
        if (!savedStilTaken()) {
            copyWithoutImages(savedStil(), stil);
            savedStilTaken() = true;
        }
        copyWithoutImages(stil, savedStil());
        panelColor = stil.FarbeForm;
        textColor = stil.FarbeButtonText == TColor(-1) ? clWindowText : stil.FarbeButtonText;
    } else {
        stil.FarbeForm = clBtnFace;
        stil.FarbeButtonText = clWindowText;
        stil.FarbeKopf = clBtnFace;
        stil.FarbeKopfText = clWindowText;
        stil.MenueAuswahlRahmen = clHighlight;
        stil.MenueAuswahlText = clHighlightText;
    }
    const StilRun run{stil, panelColor, textColor, ColorPanels, KeepFontSize};
    if (Form) {
        styleTree(Form, Skip, run);
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const Qt::WindowType type = window->windowType();
        // Other window types, such as popups and tool tips, are left unstyled.
        if (type == Qt::Window || type == Qt::Dialog) {
            styleTree(window, Skip, run);
        }
    }
}

} // namespace frigano
