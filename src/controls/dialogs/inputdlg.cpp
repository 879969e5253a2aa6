/*
 * Implements a modal input box. TInputdlg owns a fixed-size form with a scrollable prompt, one
 * TEdit2 field, an optional check box, and OK and cancel on a button panel. Execute fills in the
 * texts, prepareField configures the field for its kind, and layOut measures the controls so
 * LayoutInputDlg can place them; then the form runs modally. OK stays enabled only while the field
 * reports no error. The free functions each wrap a one-shot dialog: InputDlg copies the check
 * state back only on success, and InputDlgInt adds range and 32-bit checks for whole numbers.
 */
#include "inputdlg.h"

#include "dialogparts.h"
#include "controls/dialogs/logic/inputdlglayout.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "draw/stil.h"
#include "base/proginfo.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>

namespace frigano {

namespace {

constexpr TColor kFormColor = 0xF5F5F5;
constexpr int kFieldFontIncrease = 2;

// Counts each LF and each CR not followed by LF, so CRLF counts once: "a\r\nb\rc" gives 2.
int lineBreaks(const QString &Text)
{
    int n = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text.at(i) == u'\n'
            || (Text.at(i) == u'\r' && (i + 1 == Text.size() || Text.at(i + 1) != u'\n'))) {
            ++n;
        }
    }
    return n;
}

// True when Value converts to int unchanged: 3000000000 fails.
bool fitsInt(qint64 Value)
{
    return Value >= std::numeric_limits<int>::min() && Value <= std::numeric_limits<int>::max();
}

} // namespace

TInputdlg::TInputdlg()
{
    // The form has no parent and is deleted in the destructor; the controls hang below it and go
    // with it.
    m_form = new TMyForm();
    m_form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_form->SetColor(kFormColor);

    m_prompt = new TMyLabel;
    m_prompt->setObjectName(QStringLiteral("Prompt"));
    m_prompt->SetAutosize(true);
    // The prompt sits in a scroll view, so a long prompt can scroll instead of pushing the form
    // past the screen.
    m_promptView = TextScrollView(m_form, m_prompt);
    m_promptView->move(kInputPromptLeft, kInputPromptTop);

    m_field = new TEdit2(m_form);
    m_field->setObjectName(QStringLiteral("Field"));
    m_field->move(kInputPromptLeft, kInputFieldTop);
    QFont font = m_field->font();
    font.setPointSize(font.pointSize() + kFieldFontIncrease);
    m_field->setFont(font);
    // Every change re-evaluates OK.
    m_field->OnChange = [this](QObject *) { UpdateOk(); };

    m_checkBox = new TMyCheckbox(m_form);
    m_checkBox->setObjectName(QStringLiteral("CheckBox"));
    m_checkBox->move(kInputCheckBoxLeft, kInputCheckBoxTop);

    m_panel = new TPanelBtn(m_form);
    m_panel->resize(m_panel->width(), kInputPanelHeight);
    m_ok = new TBtnOk(m_panel);
    m_ok->setObjectName(QStringLiteral("BtnOk"));
    m_ok->move(kInputOkLeft, kInputButtonTop);
    m_ok->SetCaption(progInfo().BtnOk);
    m_cancel = new TBtnCancel(m_panel);
    m_cancel->setObjectName(QStringLiteral("BtnCancel"));
    m_cancel->move(m_cancel->x(), kInputButtonTop);
    m_cancel->SetCaption(progInfo().BtnAbbrechen);

    ApplyStil(m_form);
}

TInputdlg::~TInputdlg()
{
    delete m_form;
}

void TInputdlg::UpdateOk()
{
    m_ok->SetEnabled(!m_field->Fehler());
}

void TInputdlg::prepareField()
{
    m_field->SetNa_typ(Typ);
    // The sign of Stellen carries negativity: -2 means two decimals with negatives allowed. A
    // field minimum below 0, as InputDlgInt sets before Execute, also allows them.
    m_field->SetNa_Stellen(qAbs(Stellen));
    m_field->SetNa_Negativ(Stellen < 0 || m_field->MinWert() < 0);
    m_field->SetAlignment(EditAlignment::Left);
    m_field->SetFehlerMinLength(MinLength);
    // A MaxLength of 0 or below leaves the field's limit as it is.
    if (MaxLength >= 1) {
        m_field->SetMaxLength(MaxLength);
    }
    switch (Typ) {
    case na_zahl:
        m_field->SetAlignment(EditAlignment::Right);
        m_field->resize(80, m_field->height());
        break;
    // A password field is capped at 30 characters after any MaxLength, and gets the key image when
    // no image was given.
    case na_passwort:
        m_field->resize(100, m_field->height());
        m_field->move(60, m_field->y());
        m_field->SetMaxLength(30);
        if (Bild == bi_none) {
            Bild = bi_Schluessel;
        }
        break;
    case na_datum:
        m_field->move(50, m_field->y());
        m_field->SetCapRechtsDatum(true);
        break;
    // Every other kind is 276 pixels wide at the prompt's left edge.
    default:
        m_field->move(kInputPromptLeft, m_field->y());
        m_field->resize(276, m_field->height());
        break;
    }
}

void TInputdlg::layOut()
{
    InputDlgMeasures m;
    m_prompt->Measure();
    m.Prompt = m_prompt->size();
    m.LineBreaks = lineBreaks(m_prompt->Caption());
    m.LineHeight = QFontMetrics(m_prompt->font()).lineSpacing();
    m.ScreenWidth = DialogScreenWidth();
    // 0 here means no height limit.
    m.MaxClientHeight = DialogMaxClientHeight();
    m.ScrollBarWidth = m_promptView->verticalScrollBar()->sizeHint().width();
    m.FieldWidth = m_field->width();
    m.FieldLeft = m_field->x();
    m.CentreField = Typ == na_zahl;
    m.OkWidth = m_ok->width();
    m.CancelWidth = m_cancel->width();
    m.CheckBox = !CheckText.isEmpty();
    if (m.CheckBox) {
        m.CheckBoxCaptionWidth = QFontMetrics(m_checkBox->font())
                                         .horizontalAdvance(m_checkBox->Caption());
        m.CheckBoxWidth = m_checkBox->width();
    }
    m.CaptionWidth = QFontMetrics(m_form->font()).horizontalAdvance(m_form->windowTitle());

    const InputDlgLayout l = LayoutInputDlg(m);
    // Only a wrapped prompt gives up autosize and takes the computed size; otherwise it keeps its
    // measured size.
    if (l.Wrapped) {
        m_prompt->SetAutosize(false);
        m_prompt->resize(l.Prompt);
    }
    m_promptView->setVerticalScrollBarPolicy(l.Scrolls ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    // The view widens by the scroll bar when it scrolls, so the prompt keeps its computed width.
    m_promptView->resize(l.Prompt.width() + (l.Scrolls ? m.ScrollBarWidth : 0), l.PromptViewHeight);
    m_field->move(l.FieldLeft, l.FieldTop);
    // The height the first paint would give the field with its larger font.
    if (m_field->Autosize()) {
        m_field->resize(m_field->width(), m_field->Core().AutoHeight(currentStil().Klein));
    }
    m_checkBox->move(kInputCheckBoxLeft, l.CheckBoxTop);
    m_cancel->move(l.CancelLeft, kInputButtonTop);
    // The client size is fixed, and the panel is stretched to the full client width.
    m_form->setFixedSize(l.Client);
    m_panel->resize(l.Client.width(), kInputPanelHeight);
}

bool TInputdlg::Execute(QString &Text)
{
    m_form->setWindowTitle(TranslateText(Caption));
    m_prompt->SetCaption(TranslateText(Prompt));
    // prepareField may set Bild for passwords, so the icon is chosen after it. The icon is used
    // only when the 16-pixel image list holds images.
    prepareField();
    if (Bild != bi_none && !currentStil().Bilder16.Images.isEmpty()) {
        SetFormIcon(Bild, m_form);
    }
    m_field->SetText(Text);
    m_field->SelectAll();
    m_checkBox->setVisible(!CheckText.isEmpty());
    m_checkBox->SetCaption(TranslateText(CheckText));
    m_checkBox->SetChecked(Checked);
    m_checkBox->AdjustSize();
    layOut();
    // Validates the start text, so OK is right before the first change.
    m_field->Check();
    UpdateOk();
    m_field->setFocus();

    if (m_form->ShowModal() != mrOk) {
        return false;
    }
    // Text takes the trimmed input as soon as OK was pressed, even when the checks below then
    // return false.
    Text = myTrimW(m_field->Text());
    if (!CheckText.isEmpty()) {
        Checked = m_checkBox->Checked();
    }
    // After OK, a date field whose value is below 1 still gives false.
    if (Typ == na_datum && m_field->GetDateTime() < 1) {
        return false;
    }
    // MinLength applies to the trimmed text: " ab " with MinLength 3 becomes "ab" and gives false.
    return Text.length() >= MinLength;
}

bool InputDlg(const QString &Caption,
              const QString &Prompt,
              const QString &CheckText,
              QString &Text,
              bool &Checked,
              Edit2_na Typ,
              int Stellen,
              tbild Bild,
              int MinLength,
              int MaxLength)
{
    TInputdlg dialog;
    dialog.Caption = Caption;
    dialog.Prompt = Prompt;
    dialog.CheckText = CheckText;
    dialog.Checked = Checked;
    dialog.Typ = Typ;
    dialog.Stellen = Stellen;
    dialog.Bild = Bild;
    dialog.MinLength = MinLength;
    dialog.MaxLength = MaxLength;
    // Checked is copied back only on success; Text has already been written by Execute whenever OK
    // was pressed.
    if (!dialog.Execute(Text)) {
        return false;
    }
    Checked = dialog.Checked;
    return true;
}

bool InputDlgText2(const QString &Caption,
                   const QString &Prompt,
                   QString &Text,
                   tbild Bild,
                   int MinLength,
                   int MaxLength)
{
    bool unused = false;
    return InputDlg(Caption, Prompt, QString(), Text, unused, na_text, 0, Bild, MinLength, MaxLength);
}

bool InputDlgTyp(const QString &Caption,
                 const QString &Prompt,
                 QString &Text,
                 Edit2_na Typ,
                 tbild Bild,
                 int MinLength,
                 int MaxLength)
{
    bool unused = false;
    return InputDlg(Caption, Prompt, QString(), Text, unused, Typ, 0, Bild, MinLength, MaxLength);
}

bool InputDlgInt(const QString &Caption,
                 const QString &Prompt,
                 int &Value,
                 tbild Bild,
                 int Minimum,
                 int Maximum)
{
    // Builds the dialog directly so it can set up the field before Execute.
    TInputdlg dialog;
    dialog.Caption = Caption;
    dialog.Prompt = Prompt;
    dialog.Typ = na_zahl;
    dialog.Bild = Bild;
    TEdit2 *field = dialog.Field();
    field->SetNa_typ(na_zahl);
    field->SetNa_Negativ(Minimum < 0);
    field->SetMinWert(Minimum);
    field->SetMaxWert(Maximum);
    // Without bounds a number of ten digits may pass 32 bits: it counts as invalid.
    field->OnCheck = [field](QObject *, QString &Error) {
        if (field->TextLength() > 0 && !fitsInt(field->val())) {
            Error = QStringLiteral("Zahl ist ungültig.");
        }
    };
    // A Value below Minimum opens the field empty: Minimum 1 and Value 0 shows no number.
    if (Value >= Minimum) {
        field->SetValr(Value);
    }
    // Execute's SetText gets the field's own text, so the value set above survives.
    QString text = field->Text();
    // The answer is false unless OK was pressed and the value fits an int; Value changes only when
    // the answer is true.
    if (!dialog.Execute(text) || !fitsInt(field->val())) {
        return false;
    }
    Value = int(field->val());
    return true;
}

} // namespace frigano
