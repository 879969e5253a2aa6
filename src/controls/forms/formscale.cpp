/*
 * Scales a form's controls to 75 % in place. ScaleChildren walks ControlChildren depth first and
 * scales each child's own controls before the child itself, while an AlignDisabled guard keeps the
 * container's alignment from moving them during the walk. ScaleControl sets one control's font and
 * replaces its geometry with ScaledRect. Dynamic properties set on each tmyFrame mark its work as
 * done, so a second run over the same form leaves frames at 75 % rather than shrinking them again.
 */
#include "formscale.h"

#include "controlchildren.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/align.h"
#include "controls/core/mysplitter.h"
#include "controls/core/plainimage.h"
#include "controls/edit/editinternal.h"
#include "controls/panels/myframe.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelhead.h"
#include "controls/tools/statusbar.h"

#include "draw/fontmap.h"
#include "draw/stil.h"

#include <QLabel>

namespace frigano {

namespace {

// Dynamic property names: kChildrenScaled guards a frame's children and kScaled guards the frame
// itself, so each part is scaled at most once.
const char *const kChildrenScaled = "friganoChildrenScaled";
const char *const kScaled = "friganoScaled";
constexpr int kSmallFontSize = 6;
constexpr int kFrameFontSize = 7;
constexpr int kStatusBarHeight = 18;

// Controls the class library draws on their parent's window.
bool withoutWindow(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const TMyLabel *>(w)
           || qobject_cast<const TmySplitter *>(w) || qobject_cast<const PlainImage *>(w);
}

void setSmallFont(QWidget *w, int PointSize)
{
    QFont f = w->font();
    f.setFamily(resolveFontFamily(currentStil().SchriftKlein));
    f.setPointSize(PointSize);
    w->setFont(f);
}

// Marks the flag on Widget; false when it was set already.
bool firstTime(QWidget *Widget, const char *Flag)
{
    if (Widget->property(Flag).toBool()) {
        return false;
    }
    Widget->setProperty(Flag, true);
    return true;
}

} // namespace

int ScaleBy75(int Value)
{
    const qint64 p = qint64(Value) * 75;
    // Widened to 64 bits so that Value x 75 cannot overflow. For example, 2 gives (150 + 50) / 100
    // = 2, and -3 gives -((225 + 50) / 100) = -2.
    return int(p >= 0 ? (p + 50) / 100 : -((-p + 50) / 100));
}

QRect ScaledRect(const QRect &Rect, bool FixedWidth, bool FixedHeight)
{
    const int left = ScaleBy75(Rect.x());
    const int top = ScaleBy75(Rect.y());
    // The right edge is scaled and the scaled left subtracted, so neighbours stay flush. For x 10
    // and width 10: left 8, right 15, width 7; a neighbour at x 20 also starts at 15.
    const int width = FixedWidth ? Rect.width() : ScaleBy75(Rect.x() + Rect.width()) - left;
    const int height = FixedHeight ? Rect.height() : ScaleBy75(Rect.y() + Rect.height()) - top;
    return {left, top, width, height};
}

void ScaleChildren(QWidget *Container)
{
    // Only a tmyFrame is guarded. The flag is set on the first visit, so a later call returns
    // before any child is touched.
    if (qobject_cast<tmyFrame *>(Container) && !firstTime(Container, kChildrenScaled)) {
        return;
    }
    // The guard lives until the loop ends and covers every child's scaling.
    const AlignDisabled noAlign(Container);
    for (QWidget *child : ControlChildren(Container)) {
        // The controls that draw on their parent's window are not entered; they are only scaled
        // themselves.
        if (!withoutWindow(child)) {
            ScaleChildren(child);
        }
        ScaleControl(child);
    }
}

void ScaleControl(QWidget *Control)
{
    if (qobject_cast<TPanelHead *>(Control) || qobject_cast<QLabel *>(Control)) {
        return;
    }
    if (qobject_cast<TmyStatusBar *>(Control)) {
        setSmallFont(Control, kSmallFontSize);
        // Only the height is set and the width is kept; the early return skips ScaledRect.
        Control->resize(Control->width(), kStatusBarHeight);
        return;
    }
    // A control counts as fixed when its minimum and maximum are equal. The value is measured
    // before the font changes, and the width may still be fixed below by an auto-sized button.
    bool fixedWidth = Control->minimumWidth() == Control->maximumWidth();
    const bool fixedHeight = Control->minimumHeight() == Control->maximumHeight();
    if (qobject_cast<tmyFrame *>(Control)) {
        if (!firstTime(Control, kScaled)) {
            return;
        }
        setSmallFont(Control, kFrameFontSize);
    } else if (qobject_cast<TMyControl *>(Control)) {
        setSmallFont(Control, kSmallFontSize);
        const auto *button = qobject_cast<Tmybtn *>(Control);
        fixedWidth = fixedWidth || (button && button->Autosize());
    }
    Control->setGeometry(ScaledRect(Control->geometry(), fixedWidth, fixedHeight));
    // Caption labels are placed after the field has its scaled geometry, which is what they are
    // placed from.
    if (auto *field = qobject_cast<TEditinternal *>(Control)) {
        field->PlaceCaptionLabels();
    }
}

} // namespace frigano
