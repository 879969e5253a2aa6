/*
 * Implements the owner-drawn push button. Setters store a value, then call AdjustSize when the
 * width can change and update to repaint; AdjustSize and Paint both take the image from ImageList
 * and ShownImageIndex, so size and drawing agree. Mouse, Space, Enter, Esc, accelerator and
 * repeat-timer input all end in Click, which logs, passes ModalResult to the parent form, toggles
 * a group button and then runs OnClick, the action or the popup menu. Buttons share state with
 * their siblings under the same parent through toggle groups and BtnRechts chains, which the
 * destructor unlinks.
 */
#include "mybtn.h"

#include "controls/core/myform.h"

#include "draw/colors.h"
#include "draw/controldraw.h"
#include "base/bildnamen.h"
#include "base/datetime.h"
#include "base/log.h"
#include "base/mytimer.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace frigano {

namespace {

// Key codes that KeyDown and KeyUp compare Key against: Space and the four arrow keys.
constexpr quint16 kVkSpace = 32;
constexpr quint16 kVkLeft = 37;
constexpr quint16 kVkUp = 38;
constexpr quint16 kVkRight = 39;
constexpr quint16 kVkDown = 40;
constexpr TColor kHotRing = 0x30A0FF;
constexpr TColor kDownFace = 0xF0A0A0;
constexpr TColor kErrorRed = 0x4040D0;
constexpr TColor kDisabledText = 0x606060;

// Both kinds of push button count, so IsDefault hides the default frame while either kind holds
// the focus.
bool isPushButton(const QWidget *w)
{
    return qobject_cast<const Tmybtn *>(w) || qobject_cast<const QPushButton *>(w);
}

void setPenColor(QPainter &canvas, TColor color)
{
    QPen pen(toQColor(color));
    pen.setWidth(1);
    canvas.setPen(pen);
}

// A one-colour frame: Draw3DFrame gets the same colour for both edges.
void outlineRect(QPainter &canvas, const QRect &r, TColor color)
{
    Draw3DFrame(canvas, r, color, color);
}

} // namespace

Tmybtn::Tmybtn(QWidget *Owner)
    : TMyControl(Owner)
{
    resize(60, 25);
}

Tmybtn::~Tmybtn()
{
    // Stops a running repeat before the timer member is destroyed with the object.
    stopRepeat();
    m_btnRechts = nullptr;
    // SetBtnRechts accepts only buttons with the same parent, so only direct siblings can link
    // here; each such link is cleared.
    if (QWidget *parent = parentWidget()) {
        const QList<Tmybtn *> siblings = parent->findChildren<Tmybtn *>(QString(),
                                                                        Qt::FindDirectChildrenOnly);
        for (Tmybtn *b : siblings) {
            if (b->m_btnRechts == this) {
                b->m_btnRechts = nullptr;
            }
        }
    }
}

void Tmybtn::SetCaption(const QString &Value)
{
    // The translated text gets the lower-case rule, and only when neither Image nor ImageIndex is
    // set.
    QString text = TranslateText(Value, QString(), this);
    if (m_image == bi_none && m_imageIndex < 0) {
        text = CaptionKlein(text);
    }
    TMyControl::SetCaption(text);
}

void Tmybtn::applyCaptionRule()
{
    // Called after an image change. It only ever lower-cases, so a caption lowered while there was
    // no image stays lowered once an image comes. It writes only when CaptionKlein actually
    // changes the text.
    if (m_image == bi_none && m_imageIndex < 0) {
        const QString klein = CaptionKlein(Caption());
        if (klein != Caption()) {
            TMyControl::SetCaption(klein);
        }
    }
}

void Tmybtn::CaptionChanged()
{
    // The automatic width depends on the caption's text width, so each caption change re-measures.
    AdjustSize();
}

void Tmybtn::FontChanged()
{
    // A new font changes the text width, so the width is measured again.
    AdjustSize();
}

void Tmybtn::SetAlignment(TAlignment Value)
{
    if (m_alignment != Value) {
        m_alignment = Value;
        update();
    }
}

void Tmybtn::SetDown(bool Value)
{
    // Only flat buttons with GroupIndex > 0 toggle. The equality check also ends the calls made
    // for siblings below, because their SetDown(false) never reaches the loop.
    if (!m_flat || m_groupIndex <= 0 || m_down == Value) {
        return;
    }
    m_down = Value;
    // Radio-style group: pressing one releases each down sibling with the same GroupIndex; groups
    // never span parents.
    if (Value && parentWidget()) {
        const QList<Tmybtn *> siblings
                = parentWidget()->findChildren<Tmybtn *>(QString(), Qt::FindDirectChildrenOnly);
        for (Tmybtn *b : siblings) {
            if (b != this && b->m_groupIndex == m_groupIndex && b->m_down) {
                b->SetDown(false);
            }
        }
    }
    // m_actionChecked is updated before setChecked, so if actionChanged runs in response it finds
    // the two equal and leaves Down alone.
    if (m_action && m_action->isCheckable() && m_actionChecked != Value) {
        m_actionChecked = Value;
        m_action->setChecked(Value);
    }
    update();
}

void Tmybtn::SetFehler(bool Value)
{
    if (m_fehler != Value) {
        m_fehler = Value;
        update();
    }
}

void Tmybtn::SetCanModern(bool Value)
{
    // The modern look adds 4 pixels to the automatic width, so the size is recalculated.
    if (m_canModern != Value) {
        m_canModern = Value;
        AdjustSize();
        update();
    }
}

void Tmybtn::SetImageIndex(int Value)
{
    if (m_image != bi_none) {
        return;
    }
    // A negative index puts the button back into the no-image state for the caption rule and for
    // ShownImageIndex.
    m_imageIndex = Value;
    applyCaptionRule();
    AdjustSize();
    update();
}

void Tmybtn::SetImages(const TImageList *Value)
{
    m_images = Value;
    AdjustSize();
    update();
}

void Tmybtn::SetImage(tbild Value)
{
    // Image and ImageIndex change together here; while Image is not bi_none, SetImageIndex cannot
    // change the index.
    m_image = Value;
    m_imageIndex = ImageIndexOfBild(Value);
    applyCaptionRule();
    AdjustSize();
    update();
}

void Tmybtn::SetImageOnly(bool Value)
{
    if (m_imageOnly != Value) {
        m_imageOnly = Value;
        AdjustSize();
        update();
    }
}

void Tmybtn::SetImageBig(bool Value)
{
    if (m_imageBig != Value) {
        m_imageBig = Value;
        AdjustSize();
        update();
    }
}

void Tmybtn::SetLayout(TmyButtonLayout Value)
{
    if (m_layout != Value) {
        m_layout = Value;
        update();
    }
}

void Tmybtn::SetMargin(int Value)
{
    // -1 is the lowest value accepted; lower values are dropped silently.
    if (Value >= -1 && m_margin != Value) {
        m_margin = Value;
        update();
    }
}

void Tmybtn::SetSpacing(int Value)
{
    if (m_spacing != Value) {
        m_spacing = Value;
        update();
    }
}

void Tmybtn::SetModalResult(int Value)
{
    m_modalResult = Value;
    update();
}

void Tmybtn::SetDefault(bool Value)
{
    if (m_default == Value) {
        return;
    }
    m_default = Value;
    // The equality check above keeps this from connecting twice; the disconnect below removes
    // every focusChanged connection to this button.
    if (Value) {
        // The default frame follows the focus: it goes while another button has it.
        connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    } else {
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    }
    update();
}

void Tmybtn::SetShowAccelChar(bool Value)
{
    if (m_showAccelChar != Value) {
        m_showAccelChar = Value;
        AdjustSize();
        update();
    }
}

void Tmybtn::SetFlat(bool Value)
{
    m_flat = Value;
    // The tab stop depends on both Flat and FocusBtn, so both setters recompute it.
    SetTabStop(!m_flat && m_focusBtn);
    update();
}

void Tmybtn::SetFocusBtn(bool Value)
{
    m_focusBtn = Value;
    SetTabStop(!m_flat && m_focusBtn);
}

void Tmybtn::SetBtnRechts(Tmybtn *Value)
{
    // Example of the cycle test below: with A linked to B, B.SetBtnRechts(A) walks from A to A's
    // right neighbour, which is B itself, and is refused.
    if (Value && Value->parentWidget() != parentWidget()) {
        ShowInfo(QStringLiteral("btn hat nicht den gleichen Parent"));
        return;
    }
    // Each link was checked when it was set, so a chain without this button ends.
    for (const Tmybtn *b = Value; b; b = b->m_btnRechts) {
        if (b == this) {
            ShowInfo(QStringLiteral("btn-Kreis gebildet -> nicht möglich"));
            return;
        }
    }
    m_btnRechts = Value;
    placeNeighbour();
}

void Tmybtn::placeNeighbour()
{
    if (m_btnRechts) {
        // The neighbour sits at this button's right edge, one pixel further left when not flat, so
        // non-flat buttons share their border line.
        m_btnRechts->move(m_flat ? Right() : Right() - 1, y());
    }
}

void Tmybtn::SetTimer(bool Value)
{
    m_timer = Value;
    if (!Value) {
        stopRepeat();
    }
}

void Tmybtn::SetAction(QAction *Value)
{
    if (m_action) {
        // Drops every connection from the previous action to this button, so it no longer drives
        // Down.
        disconnect(m_action, nullptr, this, nullptr);
    }
    m_action = Value;
    if (Value) {
        m_actionChecked = Value->isChecked();
        // A toggle group button takes the action's state at once; other buttons only remember it.
        if (m_flat && m_groupIndex > 0) {
            SetDown(Value->isChecked());
        }
        connect(Value, &QAction::changed, this, [this] { actionChanged(); });
    }
    update();
}

void Tmybtn::actionChanged()
{
    const bool checked = m_action->isChecked();
    // Linked only while the two agree, as the link of the class library passes values on.
    if (checked != m_actionChecked && m_down == m_actionChecked) {
        m_actionChecked = checked;
        SetDown(checked);
    }
    m_actionChecked = checked;
}

void Tmybtn::SetPopupMenu(QMenu *Value)
{
    m_popupMenu = Value;
    update();
}

const TImageList &Tmybtn::ImageList() const
{
    if (m_images) {
        return *m_images;
    }
    // The built-in 32- or 16-pixel list of the current style; Images overrides both.
    return m_imageBig ? currentStil().Bilder32 : currentStil().Bilder16;
}

int Tmybtn::ShownImageIndex() const
{
    // A set Image returns its index even when that is -1; only with neither set does the caption
    // choose, so "&Drucken" shows bi_Print.
    if (m_imageIndex >= 0 || m_image != bi_none) {
        return m_imageIndex;
    }
    return ImageIndexOfBild(BildVonCaption(Caption()));
}

bool Tmybtn::Pressed() const
{
    // Down counts only while enabled; a mouse press counts only while the pointer is over the
    // button, so dragging off draws it raised.
    return (isEnabled() && m_down) || (m_mouseDown && m_hot) || m_spaceDown;
}

bool Tmybtn::IsDefault() const
{
    if (!m_default) {
        return false;
    }
    // The default frame stays when nothing or a non-button widget has the focus, and goes while
    // another push button holds it.
    const QWidget *focus = window()->focusWidget();
    return !(focus && focus != this && isPushButton(focus) && focus->hasFocus());
}

bool Tmybtn::HandlerMissing() const
{
    // Any one of these handlers is enough; OnDrawText and the Cancel or Default flags do not
    // count.
    return !OnClick && !OnMouseDown && !OnMouseUp && m_modalResult == 0 && !m_popupMenu
           && !m_action;
}

void Tmybtn::AdjustSize()
{
    const TImageList &list = ImageList();
    const int index = ShownImageIndex();
    const int imageWidth = index >= 0 ? list.Width : 0;
    // ImageOnly with an image sizes to the image plus one pixel, even with Autosize off.
    if (m_imageOnly && index >= 0) {
        resize(imageWidth + 1, list.Height + 1);
        return;
    }
    if (!Autosize()) {
        return;
    }
    ButtonWidthInput in;
    in.hasCaption = !Caption().isEmpty();
    // The accelerator "&" is dropped from the measured text only when it is drawn as an underline,
    // matching paintCaptionAndImage.
    in.captionWidth = TextWidthW(m_showAccelChar ? TextWithoutAccel(Caption()) : Caption());
    in.modern = m_canModern && currentStil().Modern;
    in.hasImage = index >= 0;
    // An empty list makes ButtonAutoWidth add a fixed 20 for the image instead of its width.
    in.hasImageList = !list.Images.isEmpty();
    in.imageBig = m_imageBig;
    in.imageWidth = imageWidth;
    const int w = ButtonAutoWidth(in);
    // Only the width is changed; the height stays as set.
    if (w != width()) {
        resize(w, height());
    }
}

void Tmybtn::Resize()
{
    // AdjustSize runs first, so with Autosize on a manually set width returns to the automatic
    // one.
    AdjustSize();
    TMyControl::Resize();
}

void Tmybtn::Click(QObject *)
{
    UpdateLastNow();
    // The log names the caption in quotes without its accelerator, or the image's name when there
    // is no caption.
    const QString what = Caption().isEmpty() ? BildName(m_image)
                                             : QLatin1Char('"') + TextWithoutAccel(Caption())
                                                       + QLatin1Char('"');
    LogW(QStringLiteral("Action"), QStringLiteral("Button.Click ") + FullName() + u' ' + what, 0);
    // The form gets the result before the handlers below run.
    if (m_modalResult != 0) {
        if (TMyForm *form = ParentForm()) {
            form->SetModalResult(m_modalResult);
        }
    }
    // A click on a down group button releases it, so a group can end up with none pressed.
    if (m_flat && m_groupIndex > 0) {
        SetDown(!m_down);
    }
    // Only one of OnClick, the action or the popup menu runs, in that order.
    if (OnClick) {
        OnClick(this);
    } else if (m_action) {
        m_action->trigger();
    } else if (m_popupMenu) {
        // Opens at the button's centre in screen coordinates; QMenu::exec returns only when the
        // menu closes.
        m_popupMenu->exec(mapToGlobal(rect().center()));
    }
}

void Tmybtn::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    // Space arms only without Shift, Ctrl or Alt; the arrow keys move the focus with any
    // modifiers.
    const bool plain = !(Shift & (ssShift | ssCtrl | ssAlt));
    if (Key == kVkSpace && plain) {
        m_spaceDown = true;
        repaint();
    } else if (Key == kVkLeft || Key == kVkUp) {
        FocusNext(false);
    } else if (Key == kVkRight || Key == kVkDown) {
        FocusNext(true);
    } else {
        // Any other key disarms Space, so Space, another key, then releasing Space gives no click.
        m_spaceDown = false;
    }
    TMyControl::KeyDown(Sender, Key, Shift);
}

void Tmybtn::KeyUp(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    // Clicks on release, and only if Space is still armed from KeyDown.
    if (Key == kVkSpace && m_spaceDown) {
        m_spaceDown = false;
        Click(this);
    }
    m_spaceDown = false;
    update();
    TMyControl::KeyUp(Sender, Key, Shift);
}

void Tmybtn::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Only the left button arms the press and the repeat; the timer is created on the first press
    // and starts from Tag 0 with the slow first interval.
    if (Button == mbLeft) {
        m_mouseDown = true;
        if (m_timer) {
            if (!m_repeatTimer) {
                m_repeatTimer = std::make_unique<TmyTimer>();
                m_repeatTimer->SetName(QStringLiteral("Tmybtn_timer"));
                m_repeatTimer->OnTimer = [this](TmyTimer *) { repeatTick(); };
            }
            m_repeatTimer->Tag = 0;
            m_repeatTimer->SetInterval(kRepeatInterval);
            m_repeatTimer->SetEnabled(true);
        }
    }
    update();
    TMyControl::MouseDown(Sender, Button, Shift, X, Y);
}

void Tmybtn::MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Releasing any mouse button ends the press and stops the repeat.
    m_mouseDown = false;
    stopRepeat();
    update();
    TMyControl::MouseUp(Sender, Button, Shift, X, Y);
}

void Tmybtn::MouseEnter(QObject *)
{
    m_hot = true;
    update();
}

void Tmybtn::MouseLeave(QObject *)
{
    m_hot = false;
    update();
}

void Tmybtn::Moved()
{
    placeNeighbour();
}

void Tmybtn::repeatTick()
{
    TmyTimer &timer = *m_repeatTimer;
    // The interval is set on every tick: the first tick comes after 300 ms, and from then on
    // TimerFast gives 100 ms.
    timer.SetInterval(m_timerFast ? kRepeatIntervalFast : kRepeatInterval);
    // A release, disabling or hiding stops the repeat instead of clicking.
    if (!m_mouseDown || !isEnabled() || !isVisible()) {
        timer.SetEnabled(false);
        return;
    }
    // Tag alternates 0, 1, 0, and Paint uses it to draw the white bar over the left or the right
    // half.
    timer.Tag = 1 - timer.Tag;
    // Stopped during the click, so an exception from it leaves the timer stopped.
    timer.SetEnabled(false);
    Click(this);
    // The click may have disabled or released the button.
    if (m_mouseDown && m_repeatTimer) {
        m_repeatTimer->SetEnabled(true);
    }
    update();
}

void Tmybtn::stopRepeat()
{
    if (m_repeatTimer) {
        m_repeatTimer->SetEnabled(false);
    }
}

bool Tmybtn::DialogKey(quint16 Key, TShiftState Shift)
{
    // Any Shift, Ctrl or Alt, or a hidden or disabled button, leaves the key to others.
    if ((Shift & (ssShift | ssCtrl | ssAlt)) || !isVisible() || !isEnabled()) {
        return false;
    }
    // Enter (13) clicks the focused button, or the default button while no other push button has
    // the focus.
    if (Key == 13 && (hasFocus() || IsDefault())) {
        Click(this);
        return true;
    }
    // Esc (27) clicks a Cancel button whether or not it has the focus.
    if (Key == 27 && m_cancel) {
        Click(this);
        return true;
    }
    return false;
}

bool Tmybtn::DialogChar(QChar Key)
{
    // The accelerator matches case-insensitively, and only while ShowAccelChar is on.
    const QChar accel = AccelChar(Caption());
    if (!m_showAccelChar || accel.isNull() || accel.toLower() != Key.toLower() || !isEnabled()
        || !isVisible()) {
        return false;
    }
    Click(this);
    return true;
}

bool Tmybtn::touchesOwnControl(int X, int Y) const
{
    // Tells whether the point in parent coordinates lies on another button, memo, edit or list
    // view; paintModern uses it to flatten the frame's side facing that control.
    const QWidget *w = ControlAtPoint(parentWidget(), X, Y, true);
    return w && w != this
           && (qobject_cast<const Tmybtn *>(w) || w->inherits("frigano::TMyMemo")
               || w->inherits("frigano::TEdit2") || w->inherits("frigano::Tmylistview"));
}

void Tmybtn::Paint(QPainter &Canvas)
{
    const bool enabled = isEnabled();
    const bool pressed = Pressed();
    const TImageList &list = ImageList();
    const int index = ShownImageIndex();
    const bool modern = m_canModern && currentStil().Modern;
    // ImageOnly without an image still fills the background and then draws the caption like any
    // other button.
    if (m_imageOnly && index >= 0) {
        Canvas.fillRect(rect(), toQColor(ParentBackColor(parentWidget())));
        const int d = pressed ? 1 : 0;
        DrawListImage(list, index, Canvas, d, d, enabled);
    } else {
        if (m_imageOnly) {
            Canvas.fillRect(rect(), toQColor(ParentBackColor(parentWidget())));
        } else if (modern) {
            paintModern(Canvas, enabled, pressed);
        } else if (m_flat) {
            paintFlat(Canvas, pressed);
        } else {
            paintClassic(Canvas, enabled, pressed);
        }
        if (OnDrawText) {
            OnDrawText(this, Canvas);
        } else {
            paintCaptionAndImage(Canvas, enabled, pressed, modern);
        }
        // A focused button that is not flat gets the dotted frame and the black outline; otherwise
        // only the default button gets the outline.
        if (IsFocused() && !m_flat) {
            DrawFocusFrame(Canvas, rect().adjusted(3, 3, -3, -3));
            outlineRect(Canvas, rect(), clBlack);
        } else if (IsDefault()) {
            outlineRect(Canvas, rect(), clBlack);
        }
    }
    // While repeating, a white bar across half of the top edge flips sides on each tick.
    if (m_repeatTimer && m_repeatTimer->Enabled() && enabled) {
        const int tag = int(m_repeatTimer->Tag);
        CanvasLineColored(Canvas, tag * width() / 2, 0, (tag + 1) * width() / 2, 0, clWhite);
    }
}

void Tmybtn::paintModern(QPainter &Canvas, bool Enabled, bool Pressed)
{
    const TStil &stil = currentStil();
    const QRect r = rect();
    const bool hot = !Pressed && m_hot;
    const bool normal = !Pressed && !hot;
    // A flat modern button at rest gets no gradient or frame, only the face colour and, in the
    // error state, the red gradient.
    if (!m_flat || !normal) {
        Canvas.fillRect(r, toQColor(stil.FarbeButton));
        TColor bottom = clSilver;
        if (m_fehler) {
            bottom = stil.FarbeAkzent == 0x0000FF ? kErrorRed : stil.FarbeAkzent;
        }
        if (Enabled) {
            GradientRect(Canvas, clWhite, bottom, r, 180);
        } else {
            GradientRect(Canvas, 0xC0C0C0, clSilver, r, 180);
        }
        bool flatTop = false;
        bool flatRight = false;
        bool flatBottom = false;
        bool flatLeft = false;
        // Inside an edit the button has all four sides flat; otherwise each side is probed just
        // outside the button, e.g. the top 2 pixels above at a quarter of the width.
        if (parentWidget() && parentWidget()->inherits("frigano::TEdit2")) {
            flatTop = flatRight = flatBottom = flatLeft = true;
        } else if (parentWidget()) {
            const QRect g = geometry();
            flatTop = touchesOwnControl(g.x() + g.width() / 4, g.y() - 2);
            flatBottom = touchesOwnControl(g.x() + g.width() / 4, g.y() + g.height() + 1);
            flatLeft = touchesOwnControl(g.x() - 2, g.y() + 4);
            flatRight = touchesOwnControl(g.x() + g.width() + 1, g.y() + 4);
        }
        setPenColor(Canvas, clBlack);
        DrawCutCornerFrame(Canvas, r, flatTop, flatRight, flatBottom, flatLeft, 2);
        if (HandlerMissing()) {
            CanvasLineColored(Canvas, 2, 2, r.width() - 3, r.height() - 3, clRed);
        }
        // The ring shows while the mouse is over the button, and also while it is pressed if it is
        // not flat.
        if (hot || (Pressed && m_hot && !m_flat)) {
            Canvas.save();
            Canvas.setBrush(Qt::NoBrush);
            setPenColor(Canvas, kHotRing);
            Canvas.drawRoundedRect(r.adjusted(1, 1, -2, -2), 2, 2);
            Canvas.drawRoundedRect(r.adjusted(1, 1, -2, -2), 3.5, 3.5);
            Canvas.drawRoundedRect(r.adjusted(2, 2, -3, -3), 3, 3);
            Canvas.restore();
        }
    } else {
        Canvas.fillRect(r, toQColor(stil.FarbeButton));
        if (m_fehler && Enabled) {
            GradientRect(Canvas, clWhite, kErrorRed, r, 180);
        }
    }
    // A down group button gets a tinted face inside a one-pixel border, over any look.
    if (m_down && m_groupIndex > 0) {
        Canvas.fillRect(r.adjusted(1, 1, -1, -1), toQColor(kDownFace));
    }
}

void Tmybtn::paintFlat(QPainter &Canvas, bool Pressed)
{
    const QRect r = rect();
    Canvas.fillRect(r, toQColor(ParentBackColor(parentWidget())));
    // Sunken when pressed, raised when hot, otherwise only the parent's background.
    if (Pressed) {
        Draw3DFrame(Canvas, r, clBtnShadow, clBtnHighlight);
    } else if (m_hot) {
        Draw3DFrame(Canvas, r, clWhite, cl3DDkShadow);
        Draw3DFrame(Canvas, r.adjusted(1, 1, -1, -1), clBtnFace, clBtnShadow);
    }
}

void Tmybtn::paintClassic(QPainter &Canvas, bool Enabled, bool Pressed)
{
    const QRect r = rect();
    Canvas.fillRect(r, toQColor(m_fehler && Enabled ? TColor(0x4040E0) : TColor(clBtnFace)));
    // With the focus the bevel moves in one pixel, leaving the outer line for the black outline
    // drawn in Paint.
    const QRect edge = IsFocused() ? r.adjusted(1, 1, -1, -1) : r;
    if (Pressed) {
        outlineRect(Canvas, edge.adjusted(1, 1, -1, -1), clBtnShadow);
    } else {
        Draw3DFrame(Canvas, edge, clWhite, cl3DDkShadow);
        Draw3DFrame(Canvas, edge.adjusted(1, 1, -1, -1), clBtnFace, clBtnShadow);
    }
}

void Tmybtn::paintCaptionAndImage(QPainter &Canvas, bool Enabled, bool Pressed, bool Modern)
{
    const TImageList &list = ImageList();
    const int index = ShownImageIndex();
    // An index draws an image only when the list holds images.
    const bool hasImage = index >= 0 && !list.Images.isEmpty();
    const int imageWidth = hasImage ? list.Width : 0;
    const QString caption = Caption();
    if (!caption.isEmpty()) {
        Canvas.setFont(font());
        // Measured without the accelerator when it is underlined, the same way AdjustSize
        // measures.
        const QString shown = m_showAccelChar ? TextWithoutAccel(caption) : caption;
        const int textWidth = CanvasTextWidthW(Canvas, shown);
        const int textHeight = Canvas.fontMetrics().height();
        const QPoint at = ButtonCaptionPos(width(),
                                           height(),
                                           textWidth,
                                           textHeight,
                                           imageWidth,
                                           m_layout,
                                           m_alignment,
                                           Pressed);
        if (Enabled) {
            setPenColor(Canvas, Modern ? currentStil().FarbeButtonSchrift : TColor(clBtnText));
        } else if (Modern) {
            setPenColor(Canvas, kDisabledText);
        } else {
            // Disabled classic text is embossed: highlight one pixel right and down, then shadow
            // at the true place.
            setPenColor(Canvas, clBtnHighlight);
            CanvasTextOutAccelW(Canvas, at.x() + 1, at.y() + 1, caption, m_showAccelChar);
            setPenColor(Canvas, clBtnShadow);
        }
        CanvasTextOutAccelW(Canvas, at.x(), at.y(), caption, m_showAccelChar);
    }
    if (hasImage) {
        // The image is placed on the side given by Layout, or centred when there is no caption,
        // and moves with the pressed state like the caption.
        const QPoint at = ButtonImagePos(width(),
                                         height(),
                                         list.Width,
                                         list.Height,
                                         !caption.isEmpty(),
                                         m_layout,
                                         Pressed);
        DrawListImage(list, index, Canvas, at.x(), at.y(), Enabled);
    }
}

} // namespace frigano
