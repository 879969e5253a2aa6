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

// The rules of the field; their virtual operations go to the widget's, so an override of
// the widget (the combo box) is reached from inside the pipeline.
class TEditinternal::Rules : public EditCore
{
public:
    Rules(TEditinternal &Field, Measures measures, Hooks hooks)
        : EditCore(std::move(measures), std::move(hooks))
        , m_field(Field)
    { }

    void SetText(const QString &Text) override { m_field.SetText(Text); }
    void Check() override { m_field.Check(); }
    void SetCaretPos(int Index) override { m_field.SetCaretPos(Index); }
    int CharIndexAtX(int X) const override { return m_field.CharIndexAtX(X, 0); }

private:
    TEditinternal &m_field;
};

namespace {

// The Qt key of the virtual-key codes the rules handle; 0 for the others.
int qtKeyOf(quint16 Key)
{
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

TEditinternal::TEditinternal(QWidget *Owner)
    : TMyControl(Owner)
    , m_measureCanvas(std::make_unique<TCanvasOri>())
{
    EditCore::Measures measures;
    measures.textWidth = [this](const QString &s) { return measure(s); };
    measures.textHeight = [this](const QString &s) { return measureHeight(s); };
    EditCore::Hooks hooks;
    hooks.invalidate = [this] {
        if (!m_painting) {
            update();
        }
    };
    hooks.setWidth = [this](int w) { resize(w, height()); };
    hooks.focusNext = [this] { FocusNext(true); };
    hooks.captionChanged = [this](CaptionSide side) { captionChanged(side); };
    hooks.buttonChanged = [this] { syncButton(); };
    hooks.clipboardText = [] { return ClipboardGetTextW(); };
    hooks.setClipboardText = [](const QString &text) { ClipboardSetTextW(text); };
    hooks.datePicker = [](TDateTime &date) { return RunDatePicker(date); };
    hooks.pickerClosed = [this] { setFocus(Qt::OtherFocusReason); };
    m_rules = std::make_unique<Rules>(*this, std::move(measures), std::move(hooks));
    m_rules->OnChange = [this] {
        if (OnChange) {
            OnChange(this);
        }
    };
    m_rules->OnExit = [this] {
        if (OnExit) {
            OnExit(this);
        }
    };
    m_rules->OnCheck = [this](QString &text) {
        if (OnCheck) {
            OnCheck(this, text);
        }
    };
    m_rules->OnKeyPress = [this](int &key) {
        if (TMyControl::OnKeyPress) {
            QChar c{char16_t(key)};
            TMyControl::OnKeyPress(this, c);
            key = c.unicode();
        }
    };

    m_measureCanvas->SetFont(CanvasFontOf(font()));
    TMyControl::SetColor(clWhite);
    resize(80, 20);
    SetBorderStyle(bsSingle);
    SetAutosize(true);
    setCursor(Qt::IBeamCursor);

    m_button = new Tmybtn(this);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->SetAutosize(false);
    m_button->resize(0, height());
    m_button->hide();
    m_button->OnClick = [this](QObject *) { ButtonAction(); };
}

TEditinternal::~TEditinternal()
{
    for (QPointer<QLabel> &label : m_labels) {
        delete label.data();
    }
}

EditCore &TEditinternal::Core()
{
    return *m_rules;
}

const EditCore &TEditinternal::Core() const
{
    return *m_rules;
}

void TEditinternal::SetText(const QString &Value)
{
    m_rules->EditCore::SetText(Value);
}

void TEditinternal::SetCaretPos(int Index)
{
    m_rules->EditCore::SetCaretPos(Index);
}

int TEditinternal::CharIndexAtX(int X, int) const
{
    return m_rules->EditCore::CharIndexAtX(X);
}

void TEditinternal::GetTextRect(QRect &Rect) const
{
    Rect = m_rules->TextRectFor(GetInnerRect());
}

void TEditinternal::Check()
{
    m_rules->EditCore::Check();
}

Edit2_na TEditinternal::Na_typ() const
{
    return m_rules->Na_typ();
}

void TEditinternal::SetNa_typ(Edit2_na Value)
{
    m_rules->SetNa_typ(Value);
}

tbild TEditinternal::Image() const
{
    return m_rules->Image();
}

void TEditinternal::SetImage(tbild Value)
{
    m_rules->SetImage(Value);
}

EditAlignment TEditinternal::Alignment() const
{
    return m_rules->Alignment();
}

void TEditinternal::SetAlignment(EditAlignment Value)
{
    m_rules->SetAlignment(Value);
}

bool TEditinternal::Na_Negativ() const
{
    return m_rules->Na_Negativ();
}

void TEditinternal::SetNa_Negativ(bool Value)
{
    m_rules->SetNa_Negativ(Value);
}

bool TEditinternal::AutoSelect() const
{
    return m_rules->AutoSelect();
}

void TEditinternal::SetAutoSelect(bool Value)
{
    m_rules->SetAutoSelect(Value);
}

int TEditinternal::Na_Stellen() const
{
    return m_rules->Na_Stellen();
}

void TEditinternal::SetNa_Stellen(int Value)
{
    m_rules->SetNa_Stellen(Value);
}

double TEditinternal::MinWert() const
{
    return m_rules->MinWert();
}

void TEditinternal::SetMinWert(double Value)
{
    m_rules->SetMinWert(Value);
}

double TEditinternal::MaxWert() const
{
    return m_rules->MaxWert();
}

void TEditinternal::SetMaxWert(double Value)
{
    m_rules->SetMaxWert(Value);
}

int TEditinternal::MaxLength() const
{
    return m_rules->MaxLength();
}

void TEditinternal::SetMaxLength(int Value)
{
    m_rules->SetMaxLength(Value);
}

int TEditinternal::FehlerMinLength() const
{
    return m_rules->FehlerMinLength();
}

void TEditinternal::SetFehlerMinLength(int Value)
{
    m_rules->SetFehlerMinLength(Value);
}

bool TEditinternal::Fehler() const
{
    return m_rules->Fehler();
}

void TEditinternal::SetFehler(bool Value)
{
    m_rules->SetFehler(Value);
}

QString TEditinternal::Fehlertext() const
{
    return m_rules->Fehlertext();
}

void TEditinternal::SetFehlertext(const QString &Value)
{
    m_rules->SetFehlertext(Value);
}

bool TEditinternal::CapRechtsDatum() const
{
    return m_rules->CapRechtsDatum();
}

void TEditinternal::SetCapRechtsDatum(bool Value)
{
    m_rules->SetCapRechtsDatum(Value);
}

bool TEditinternal::ReadOnly() const
{
    return m_rules->ReadOnly();
}

void TEditinternal::SetReadOnly(bool Value)
{
    m_rules->SetReadOnly(Value);
}

bool TEditinternal::detectURLs() const
{
    return m_rules->detectURLs();
}

void TEditinternal::SetdetectURLs(bool Value)
{
    m_rules->SetdetectURLs(Value);
}

bool TEditinternal::ButtonEnabled() const
{
    return m_rules->ButtonEnabled();
}

void TEditinternal::SetButtonEnabled(bool Value)
{
    m_rules->SetButtonEnabled(Value);
}

void TEditinternal::SetHintButton(const QString &Value)
{
    m_hintButton = Value;
    m_button->SetHint(Value);
}

QString TEditinternal::TextHint() const
{
    return m_rules->TextHint();
}

void TEditinternal::SetTextHint(const QString &Value)
{
    m_rules->SetTextHint(Value);
}

void TEditinternal::SetColor(TColor Value)
{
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
    m_rules->SetBordered(Value == bsSingle);
}

QString TEditinternal::Text() const
{
    return m_rules->Text();
}

QString TEditinternal::RawText() const
{
    return m_rules->RawText();
}

int TEditinternal::TextLength() const
{
    return m_rules->TextLength();
}

qint64 TEditinternal::val() const
{
    return m_rules->val();
}

void TEditinternal::SetVal(qint64 Value)
{
    m_rules->SetVal(Value);
}

double TEditinternal::valr() const
{
    return m_rules->valr();
}

void TEditinternal::SetValr(double Value)
{
    m_rules->SetValr(Value);
}

Currency TEditinternal::valc() const
{
    return m_rules->valc();
}

void TEditinternal::SetValc(Currency Value)
{
    m_rules->SetValc(Value);
}

TDateTime TEditinternal::GetDateTime() const
{
    return m_rules->GetDateTime();
}

void TEditinternal::SetDateTime(TDateTime Value)
{
    m_rules->SetDateTime(Value);
}

void TEditinternal::SetBool(bool Ja)
{
    m_rules->SetBool(Ja);
}

bool TEditinternal::IsJa() const
{
    return m_rules->IsJa();
}

void TEditinternal::Clear()
{
    m_rules->Clear();
}

int TEditinternal::Caret() const
{
    return m_rules->Caret();
}

int TEditinternal::SelStart() const
{
    return m_rules->SelStart();
}

int TEditinternal::SelLength() const
{
    return m_rules->SelLength();
}

QString TEditinternal::SelText() const
{
    return m_rules->SelText();
}

void TEditinternal::SelectAll()
{
    m_rules->SelectAll();
}

void TEditinternal::SelectFromCaret(int N)
{
    m_rules->SelectFromCaret(N);
}

void TEditinternal::InsertText(const QString &Value)
{
    m_rules->InsertText(Value);
}

void TEditinternal::CopyToClipboard()
{
    m_rules->CopyToClipboard();
}

void TEditinternal::PasteFromClipboard()
{
    m_rules->PasteFromClipboard();
}

void TEditinternal::CutToClipboard()
{
    m_rules->CutToClipboard();
}

void TEditinternal::ClearText()
{
    m_rules->ClearText();
}

void TEditinternal::syncButtonHandler()
{
    // The rules run their own action only while no handler is assigned.
    if (OnButtonClick) {
        m_rules->OnButtonClick = [this] {
            if (OnButtonClick) {
                OnButtonClick(this);
            }
        };
    } else {
        m_rules->OnButtonClick = nullptr;
    }
}

void TEditinternal::ButtonClick()
{
    syncButtonHandler();
    m_rules->ButtonClick();
}

void TEditinternal::ButtonAction()
{
    syncButtonHandler();
    m_rules->ButtonAction();
}

void TEditinternal::syncButton()
{
    const tbild image = m_rules->Image();
    m_button->SetImage(image);
    m_button->SetMargin(kEditButtonMargin);
    m_button->setGeometry(editButtonRect(GetInnerRect(),
                                         height(),
                                         BorderStyle() == bsSingle,
                                         m_rules->ButtonWidth()));
    m_button->setVisible(image != bi_none);
    m_button->SetEnabled(m_rules->ButtonEnabled());
    update();
}

void TEditinternal::SetOnDrawItem(tEditDrawItemEvent Value)
{
    m_onDrawItem = std::move(Value);
    SetTabStop(bool(m_onDrawItem) || ReadOnly());
}

void TEditinternal::setVisible(bool visible)
{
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
        if (m_rules->KeyDown(qtKey, modifiersOf(Shift)) == 0) {
            Key = 0;
        }
    }
    TMyControl::KeyDown(Sender, Key, Shift);
}

void TEditinternal::KeyPress(QObject *, QChar &Key)
{
    // The rules fire OnKeyPress themselves, as often as the kind's handling asks.
    Key = QChar(char16_t(m_rules->KeyPress(Key.unicode())));
}

void TEditinternal::DblClick(QObject *Sender)
{
    m_rules->DblClick();
    TMyControl::DblClick(Sender);
}

void TEditinternal::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (m_rules->TakeIgnoredMouseDown()) {
        return;
    }
    TMyControl::MouseDown(Sender, Button, Shift, X, Y);
    if (Button == mbLeft) {
        if (!m_rules->TextRect().isValid()) {
            m_rules->SetTextRect(paintTextRect());
        }
        m_rules->MouseDownLeft(X, Y);
    } else if (Button == mbRight) {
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
    if (m_rules->detectURLs()) {
        setCursor(m_rules->UrlAt(X, Y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    m_rules->MouseMove(X, Y);
}

void TEditinternal::MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TMyControl::MouseUp(Sender, Button, Shift, X, Y);
    m_rules->MouseUp();
}

void TEditinternal::FocusGained()
{
    if (!m_caretTimer) {
        m_caretTimer = std::make_unique<TmyTimer>();
        m_caretTimer->SetName(QStringLiteral("edittimer_") + objectName());
        m_caretTimer->OnTimer = [this](TmyTimer *) { m_rules->TickCaret(); };
        m_caretTimer->SetInterval(progInfo().CursorBlinkRate);
        m_caretTimer->SetEnabled(true);
    }
    m_rules->FocusGained();
}

void TEditinternal::FocusLost()
{
    if (m_caretTimer) {
        m_caretTimer->SetEnabled(false);
        m_caretTimer.reset();
    }
    m_rules->FocusLost();
}

void TEditinternal::focusInEvent(QFocusEvent *e)
{
    // Back from a popup (the context menu): the field never lost its focus.
    if (e->reason() == Qt::PopupFocusReason && m_rules->Focused()) {
        QWidget::focusInEvent(e);
        return;
    }
    TMyControl::focusInEvent(e);
}

void TEditinternal::focusOutEvent(QFocusEvent *e)
{
    if (e->reason() == Qt::PopupFocusReason) {
        QWidget::focusOutEvent(e);
        return;
    }
    TMyControl::focusOutEvent(e);
}

void TEditinternal::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange) {
        m_rules->SetEnabled(Enabled());
    }
    TMyControl::changeEvent(e);
}

void TEditinternal::FontChanged()
{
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
    menu.Items(miAlles)->SetEnabled(m_rules->CanSelectAll());
    menu.Items(miKopieren)->SetEnabled(m_rules->CanCopy());
    menu.Items(miAusschneiden)->SetEnabled(m_rules->CanCut());
    menu.Items(miEinfuegen)->SetEnabled(m_rules->CanPaste());
    menu.Items(miEinfuegen)->SetCaption(m_rules->PasteCaption());
    menu.Items(miLeeren)->SetEnabled(m_rules->CanClear());
    const QPoint at = mapToGlobal(QPoint(X, Y));
    menu.Popup(at.x(), at.y());
}

int TEditinternal::measure(const QString &Text) const
{
    return (m_canvas ? *m_canvas : *m_measureCanvas).TextWidth(Text);
}

int TEditinternal::measureHeight(const QString &Text) const
{
    return (m_canvas ? *m_canvas : *m_measureCanvas).TextHeight(Text);
}

} // namespace frigano
