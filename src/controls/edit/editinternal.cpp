/*
 * Builds the input field around a rules core reached through m_rules. The constructor wires the
 * measuring, repaint, caption, button, clipboard and date-picker hooks into the core, and the
 * core's events back to the field's handlers. Most properties and text operations forward to
 * Core(). Key, mouse and focus events are translated into Qt keys and modifiers and handed to the
 * core. The field itself keeps the side button, the caret blink timer and a context menu built on
 * first use, whose item states are read from the core on each opening.
 */
#include "editinternal.h"

#include "datepicker.h"

#include "controls/buttons/mybtn.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

#include "draw/screen.h"
#include "base/mytimer.h"
#include "base/proginfo.h"

#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

namespace frigano {

namespace {

// The Qt key of the virtual-key codes the rules handle; 0 for the others.
int qtKeyOf(quint16 Key)
{
    // Letters map by offset, so 'C' gives Qt::Key_A + 2. Function keys 112 to 135 map to F1 to
    // F24, so 113 gives Qt::Key_F2. A 0 result makes KeyDown bypass the core.
    switch (Key) {
    case 35:
        return Qt::Key_End;
    case 36:
        return Qt::Key_Home;
    case 37:
        return Qt::Key_Left;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    default:
        break;
    }
    if (Key >= 'A' && Key <= 'Z') {
        return Qt::Key_A + (Key - 'A');
    }
    // F1 .. F24
    if (Key >= 112 && Key <= 135) {
        return Qt::Key_F1 + (Key - 112);
    }
    return 0;
}

Qt::KeyboardModifiers modifiersOf(TShiftState Shift)
{
    // Only Shift, Ctrl and Alt are carried over; other shift-state bits are dropped.
    Qt::KeyboardModifiers m;
    if (Shift & ssShift) {
        m |= Qt::ShiftModifier;
    }
    if (Shift & ssCtrl) {
        m |= Qt::ControlModifier;
    }
    if (Shift & ssAlt) {
        m |= Qt::AltModifier;
    }
    return m;
}

// Items of the context menu, in their order.
enum MenuItem { miTitel, miAlles, miKopieren, miAusschneiden, miStrich, miEinfuegen, miLeeren };

} // namespace

EditRulesBridge::~EditRulesBridge() = default;

TEditinternal::TEditinternal(QWidget *Owner)
    : TEditinternal(Owner, RulesOf<EditCore>())
{ }

// m_rules stays null until Rules returns. The caption and button hooks check it, and the
// syncButton at the end of the constructor picks up the core's button state.
TEditinternal::TEditinternal(QWidget *Owner, const RulesFactory &Rules)
    : TMyControl(Owner)
    , m_measureCanvas(std::make_unique<TCanvasOri>())
{
    m_measureCanvas->SetFont(CanvasFontOf(font()));
    m_button = new Tmybtn(this);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->SetAutosize(false);
    // The button starts zero-width and hidden; syncButton sizes it and shows it once an image is
    // set.
    m_button->resize(0, height());
    m_button->hide();
    m_button->OnClick = [this](QObject *) { ButtonAction(); };

    EditCore::Measures measures;
    measures.textWidth = [this](const QString &s) { return measure(s); };
    measures.textHeight = [this](const QString &s) { return measureHeight(s); };
    // A derived core's constructor may use the hooks before the rules are stored.
    EditCore::Hooks hooks;
    // Requests made while the field paints are dropped, so painting does not schedule another
    // paint.
    hooks.invalidate = [this] {
        if (!m_painting) {
            update();
        }
    };
    // Used for autosize: only the width changes, the height is kept.
    hooks.setWidth = [this](int w) { resize(w, height()); };
    hooks.focusNext = [this] { FocusNext(true); };
    hooks.captionChanged = [this](CaptionSide side) {
        if (m_rules) {
            captionChanged(side);
        }
    };
    hooks.buttonChanged = [this] {
        if (m_rules) {
            syncButton();
        }
    };
    hooks.clipboardText = [] { return ClipboardGetTextW(); };
    hooks.setClipboardText = [](const QString &text) { ClipboardSetTextW(text); };
    hooks.datePicker = [](TDateTime &date) { return RunDatePicker(date); };
    hooks.pickerClosed = [this] { setFocus(Qt::OtherFocusReason); };
    m_rules = Rules(*this, std::move(measures), std::move(hooks));

    EditCore &core = Core();
    core.OnChange = [this] {
        if (OnChange) {
            OnChange(this);
        }
    };
    core.OnExit = [this] {
        if (OnExit) {
            OnExit(this);
        }
    };
    core.OnCheck = [this](QString &text) {
        if (OnCheck) {
            OnCheck(this, text);
        }
    };
    // The key goes through a QChar, so a handler can replace it; the result is written back for
    // the core.
    core.OnKeyPress = [this](int &key) {
        if (TMyControl::OnKeyPress) {
            QChar c{char16_t(key)};
            TMyControl::OnKeyPress(this, c);
            key = c.unicode();
        }
    };

    // The defaults: white, 80 by 20, a single border (which also tells the core it is bordered)
    // and autosize.
    TMyControl::SetColor(clWhite);
    resize(80, 20);
    SetBorderStyle(bsSingle);
    SetAutosize(true);
    setCursor(Qt::IBeamCursor);
    syncButton();
}

// The labels hang on the parent widget, so Qt would not delete them with the field. A QPointer
// already cleared by Qt yields null, and deleting null does nothing.
TEditinternal::~TEditinternal()
{
    for (QPointer<QLabel> &label : m_labels) {
        delete label.data();
    }
}

// Valid from the end of the constructor on; before that m_rules is empty.
EditCore &TEditinternal::Core()
{
    return m_rules->Rules();
}

const EditCore &TEditinternal::Core() const
{
    return m_rules->Rules();
}

void TEditinternal::SetText(const QString &Value)
{
    m_rules->OwnSetText(Value);
}

void TEditinternal::SetCaretPos(int Index)
{
    m_rules->OwnSetCaretPos(Index);
}

// The second coordinate is ignored; only X is passed to the rules.
int TEditinternal::CharIndexAtX(int X, int) const
{
    return m_rules->OwnCharIndexAtX(X);
}

void TEditinternal::GetTextRect(QRect &Rect) const
{
    Rect = Core().TextRectFor(GetInnerRect());
}

void TEditinternal::Check()
{
    m_rules->OwnCheck();
}

Edit2_na TEditinternal::Na_typ() const
{
    return Core().Na_typ();
}

void TEditinternal::SetNa_typ(Edit2_na Value)
{
    Core().SetNa_typ(Value);
}

tbild TEditinternal::Image() const
{
    return Core().Image();
}

void TEditinternal::SetImage(tbild Value)
{
    Core().SetImage(Value);
}

EditAlignment TEditinternal::Alignment() const
{
    return Core().Alignment();
}

void TEditinternal::SetAlignment(EditAlignment Value)
{
    Core().SetAlignment(Value);
}

bool TEditinternal::Na_Negativ() const
{
    return Core().Na_Negativ();
}

void TEditinternal::SetNa_Negativ(bool Value)
{
    Core().SetNa_Negativ(Value);
}

bool TEditinternal::AutoSelect() const
{
    return Core().AutoSelect();
}

void TEditinternal::SetAutoSelect(bool Value)
{
    Core().SetAutoSelect(Value);
}

int TEditinternal::Na_Stellen() const
{
    return Core().Na_Stellen();
}

void TEditinternal::SetNa_Stellen(int Value)
{
    Core().SetNa_Stellen(Value);
}

double TEditinternal::MinWert() const
{
    return Core().MinWert();
}

void TEditinternal::SetMinWert(double Value)
{
    Core().SetMinWert(Value);
}

double TEditinternal::MaxWert() const
{
    return Core().MaxWert();
}

void TEditinternal::SetMaxWert(double Value)
{
    Core().SetMaxWert(Value);
}

int TEditinternal::MaxLength() const
{
    return Core().MaxLength();
}

void TEditinternal::SetMaxLength(int Value)
{
    Core().SetMaxLength(Value);
}

int TEditinternal::FehlerMinLength() const
{
    return Core().FehlerMinLength();
}

void TEditinternal::SetFehlerMinLength(int Value)
{
    Core().SetFehlerMinLength(Value);
}

bool TEditinternal::Fehler() const
{
    return Core().Fehler();
}

void TEditinternal::SetFehler(bool Value)
{
    Core().SetFehler(Value);
}

QString TEditinternal::Fehlertext() const
{
    return Core().Fehlertext();
}

void TEditinternal::SetFehlertext(const QString &Value)
{
    Core().SetFehlertext(Value);
}

bool TEditinternal::CapRechtsDatum() const
{
    return Core().CapRechtsDatum();
}

void TEditinternal::SetCapRechtsDatum(bool Value)
{
    Core().SetCapRechtsDatum(Value);
}

bool TEditinternal::ReadOnly() const
{
    return Core().ReadOnly();
}

void TEditinternal::SetReadOnly(bool Value)
{
    Core().SetReadOnly(Value);
}

bool TEditinternal::detectURLs() const
{
    return Core().detectURLs();
}

void TEditinternal::SetdetectURLs(bool Value)
{
    Core().SetdetectURLs(Value);
}

bool TEditinternal::ButtonEnabled() const
{
    return Core().ButtonEnabled();
}

void TEditinternal::SetButtonEnabled(bool Value)
{
    Core().SetButtonEnabled(Value);
}

// The hint is kept on the field and also given to the side button.
void TEditinternal::SetHintButton(const QString &Value)
{
    m_hintButton = Value;
    m_button->SetHint(Value);
}

QString TEditinternal::TextHint() const
{
    return Core().TextHint();
}

void TEditinternal::SetTextHint(const QString &Value)
{
    Core().SetTextHint(Value);
}

void TEditinternal::SetColor(TColor Value)
{
    // An unchanged colour returns early, so no repaint is requested.
    if (Value == Color()) {
        return;
    }
    TMyControl::SetColor(Value);
    if (!m_painting) {
        update();
    }
}

void TEditinternal::SetBorderStyle(TBorderStyle Value)
{
    TMyControl::SetBorderStyle(Value);
    Core().SetBordered(Value == bsSingle);
}

QString TEditinternal::Text() const
{
    return Core().Text();
}

QString TEditinternal::RawText() const
{
    return Core().RawText();
}

int TEditinternal::TextLength() const
{
    return Core().TextLength();
}

qint64 TEditinternal::val() const
{
    return Core().val();
}

void TEditinternal::SetVal(qint64 Value)
{
    Core().SetVal(Value);
}

double TEditinternal::valr() const
{
    return Core().valr();
}

void TEditinternal::SetValr(double Value)
{
    Core().SetValr(Value);
}

Currency TEditinternal::valc() const
{
    return Core().valc();
}

void TEditinternal::SetValc(Currency Value)
{
    Core().SetValc(Value);
}

TDateTime TEditinternal::GetDateTime() const
{
    return Core().GetDateTime();
}

void TEditinternal::SetDateTime(TDateTime Value)
{
    Core().SetDateTime(Value);
}

void TEditinternal::SetBool(bool Ja)
{
    Core().SetBool(Ja);
}

bool TEditinternal::IsJa() const
{
    return Core().IsJa();
}

void TEditinternal::Clear()
{
    Core().Clear();
}

int TEditinternal::Caret() const
{
    return Core().Caret();
}

int TEditinternal::SelStart() const
{
    return Core().SelStart();
}

int TEditinternal::SelLength() const
{
    return Core().SelLength();
}

QString TEditinternal::SelText() const
{
    return Core().SelText();
}

void TEditinternal::SelectAll()
{
    Core().SelectAll();
}

void TEditinternal::SelectFromCaret(int N)
{
    Core().SelectFromCaret(N);
}

void TEditinternal::InsertText(const QString &Value)
{
    Core().InsertText(Value);
}

void TEditinternal::CopyToClipboard()
{
    Core().CopyToClipboard();
}

void TEditinternal::PasteFromClipboard()
{
    Core().PasteFromClipboard();
}

void TEditinternal::CutToClipboard()
{
    Core().CutToClipboard();
}

void TEditinternal::ClearText()
{
    Core().ClearText();
}

// Called before every button click, button action and handled key, so the core always sees the
// current OnButtonClick, which may be assigned or cleared at any time. The lambda checks it again
// when the core fires it.
void TEditinternal::syncButtonHandler()
{
    // The rules run their own action only while no handler is assigned.
    if (OnButtonClick) {
        Core().OnButtonClick = [this] {
            if (OnButtonClick) {
                OnButtonClick(this);
            }
        };
    } else {
        Core().OnButtonClick = nullptr;
    }
}

void TEditinternal::ButtonClick()
{
    syncButtonHandler();
    Core().ButtonClick();
}

// The side button's OnClick lands here.
void TEditinternal::ButtonAction()
{
    syncButtonHandler();
    Core().ButtonAction();
}

void TEditinternal::placeButton()
{
    m_button->setGeometry(editButtonRect(GetInnerRect(),
                                         height(),
                                         BorderStyle() == bsSingle,
                                         Core().ButtonWidth()));
}

// The button is visible only when the image is not bi_none, and its enabled state follows the
// core.
void TEditinternal::syncButton()
{
    const tbild image = Core().Image();
    m_button->SetImage(image);
    m_button->SetMargin(kEditButtonMargin);
    placeButton();
    m_button->setVisible(image != bi_none);
    m_button->SetEnabled(Core().ButtonEnabled());
    update();
}

void TEditinternal::SetOnDrawItem(tEditDrawItemEvent Value)
{
    m_onDrawItem = std::move(Value);
    // An owner-drawn or read-only field becomes a tab stop.
    SetTabStop(bool(m_onDrawItem) || ReadOnly());
}

void TEditinternal::setVisible(bool visible)
{
    // Labels are re-parented and their visibility re-synced after every show or hide, since they
    // are not children of the field.
    TMyControl::setVisible(visible);
    for (const QPointer<QLabel> &label : m_labels) {
        if (label) {
            syncLabelParent(label);
        }
    }
}

void TEditinternal::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    const int qtKey = qtKeyOf(Key);
    if (qtKey != 0) {
        syncButtonHandler();
        // A 0 from the core consumes the key: Key is cleared before the base handler sees it.
        // Unmapped keys go to the base handler unchanged.
        if (Core().KeyDown(qtKey, modifiersOf(Shift)) == 0) {
            Key = 0;
        }
    }
    TMyControl::KeyDown(Sender, Key, Shift);
}

void TEditinternal::KeyPress(QObject *, QChar &Key)
{
    // The rules fire OnKeyPress themselves, as often as the kind's handling asks.
    Key = QChar(char16_t(Core().KeyPress(Key.unicode())));
}

void TEditinternal::DblClick(QObject *Sender)
{
    // The core handles the double click before the base handler fires.
    Core().DblClick();
    TMyControl::DblClick(Sender);
}

void TEditinternal::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The core can ask for one press to be dropped; the base handler then does not see it either.
    if (Core().TakeIgnoredMouseDown()) {
        return;
    }
    TMyControl::MouseDown(Sender, Button, Shift, X, Y);
    if (Button == mbLeft) {
        // Before the first paint the core may not have a text rect yet, so one is taken from
        // paintTextRect before hit-testing.
        if (!Core().TextRect().isValid()) {
            Core().SetTextRect(paintTextRect());
        }
        Core().MouseDownLeft(X, Y);
    } else if (Button == mbRight) {
        // An assigned popup menu replaces the built-in context menu.
        if (m_popupMenu) {
            m_popupMenu->popup(mapToGlobal(QPoint(X, Y)));
        } else {
            showContextMenu(X, Y);
        }
    }
}

void TEditinternal::MouseMove(QObject *Sender, TShiftState Shift, int X, int Y)
{
    TMyControl::MouseMove(Sender, Shift, X, Y);
    if (Core().detectURLs()) {
        // With URL detection on, the cursor is a hand over a URL and an arrow elsewhere, not the
        // I-beam.
        setCursor(Core().UrlAt(X, Y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    Core().MouseMove(X, Y);
}

void TEditinternal::MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TMyControl::MouseUp(Sender, Button, Shift, X, Y);
    Core().MouseUp();
}

void TEditinternal::FocusGained()
{
    startCaretTimer();
    Core().FocusGained();
}

void TEditinternal::startCaretTimer()
{
    // Created once per focus and freed in FocusLost. The interval is the program's
    // CursorBlinkRate.
    if (!m_caretTimer) {
        m_caretTimer = std::make_unique<TmyTimer>();
        m_caretTimer->SetName(QStringLiteral("edittimer_") + objectName());
        m_caretTimer->OnTimer = [this](TmyTimer *) { Core().TickCaret(); };
        m_caretTimer->SetInterval(progInfo().CursorBlinkRate);
        m_caretTimer->SetEnabled(true);
    }
}

void TEditinternal::FocusLost()
{
    if (m_caretTimer) {
        m_caretTimer->SetEnabled(false);
        m_caretTimer.reset();
    }
    Core().FocusLost();
}

namespace {

// A popup (the context menu) or another window (a message box, a dialog) takes the focus for
// a while: the field keeps it within its form, so it is not left.
bool keepsFocusInForm(const QFocusEvent *e)
{
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

void TEditinternal::focusInEvent(QFocusEvent *e)
{
    // Back from a popup or another window: the field never lost its focus.
    if (keepsFocusInForm(e) && Core().Focused()) {
        startCaretTimer();
        QWidget::focusInEvent(e);
        return;
    }
    TMyControl::focusInEvent(e);
}

void TEditinternal::focusOutEvent(QFocusEvent *e)
{
    // The core stays focused; only the blink stops. The event handler decides later whether the
    // field was really left.
    if (keepsFocusInForm(e)) {
        m_caretTimer.reset();
        QWidget::focusOutEvent(e);
        return;
    }
    TMyControl::focusOutEvent(e);
}

void TEditinternal::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange) {
        Core().SetEnabled(Enabled());
    }
    TMyControl::changeEvent(e);
}

bool TEditinternal::event(QEvent *e)
{
    // Back in its window, which moved its focus elsewhere meanwhile: now the field is left.
    if (e->type() == QEvent::WindowActivate && Core().Focused() && window()->focusWidget() != this) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        TMyControl::focusOutEvent(&out);
    }
    return TMyControl::event(e);
}

void TEditinternal::FontChanged()
{
    // The measuring canvas and the existing labels follow the field's font.
    m_measureCanvas->SetFont(CanvasFontOf(font()));
    for (const QPointer<QLabel> &label : m_labels) {
        if (label) {
            label->setFont(font());
        }
    }
    update();
}

void TEditinternal::showContextMenu(int X, int Y)
{
    // Built on the first right click and reused. The items are added in the order of MenuItem,
    // which the index lookups below rely on: title 0, separator 4, leeren 6.
    if (!m_contextMenu) {
        m_contextMenu = new TmyPopupMenu(this);
        const auto add = [this](const QString &caption,
                                tbild image,
                                const QKeySequence &keys,
                                std::function<void()> action) {
            TmyMenuItem *item = m_contextMenu->AddItem(caption, image);
            item->setShortcut(keys);
            item->setShortcutContext(Qt::WidgetShortcut);
            if (action) {
                item->OnClick = [action = std::move(action)](QObject *) { action(); };
            }
            return item;
        };
        add(QStringLiteral("Text-Menü"), bi_none, {}, nullptr)->SetTitel(true);
        add(QStringLiteral("Alles markieren"), bi_none, QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
            SelectAll();
        });
        add(QStringLiteral("kopieren"), bi_copy, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] {
            CopyToClipboard();
        });
        add(QStringLiteral("ausschneiden"),
            bi_cut,
            QKeySequence(Qt::SHIFT | Qt::Key_Delete),
            [this] { CutToClipboard(); });
        add(QStringLiteral("-"), bi_none, {}, nullptr);
        add(QStringLiteral("einfügen"), bi_paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert), [this] {
            PasteFromClipboard();
        });
        add(QStringLiteral("leeren"), bi_none, {}, [this] { ClearText(); });
    }
    TmyPopupMenu &menu = *m_contextMenu;
    // Enabled states and the paste caption are read from the core on each opening, so they match
    // the current text, selection and clipboard.
    menu.Items(miAlles)->SetEnabled(Core().CanSelectAll());
    menu.Items(miKopieren)->SetEnabled(Core().CanCopy());
    menu.Items(miAusschneiden)->SetEnabled(Core().CanCut());
    menu.Items(miEinfuegen)->SetEnabled(Core().CanPaste());
    menu.Items(miEinfuegen)->SetCaption(Core().PasteCaption());
    menu.Items(miLeeren)->SetEnabled(Core().CanClear());
    const QPoint at = mapToGlobal(QPoint(X, Y));
    menu.Popup(at.x(), at.y());
}

int TEditinternal::measure(const QString &Text) const
{
    // While m_canvas is set it measures, otherwise m_measureCanvas, which is kept in the field's
    // font.
    return (m_canvas ? *m_canvas : *m_measureCanvas).TextWidth(Text);
}

int TEditinternal::measureHeight(const QString &Text) const
{
    return (m_canvas ? *m_canvas : *m_measureCanvas).TextHeight(Text);
}

} // namespace frigano
