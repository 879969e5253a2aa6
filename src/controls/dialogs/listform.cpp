/*
 * Builds the list dialog's widgets and connects them to ListFormCore, which holds the selection
 * and OK rules. The constructor creates the form, the list view that fills it and the bottom
 * button panel, and routes the view's click, key and check events to the core; the core reports
 * OK's state back through OnOkEnabled. Execute adds the parts that depend on fields set after
 * construction (edit button, option check box, column formats), lays out the panel again, sizes
 * the form and runs it modally. Every widget is created with the form as its ancestor, so deleting
 * the form frees them all.
 */
#include "listform.h"

#include "dialogparts.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/listview/mylistview.h"

#include "draw/stil.h"
#include "base/log.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QFontMetrics>
#include <QLabel>

namespace frigano {

namespace {

// The panel's fixed height. Buttons sit 2 pixels below its top; the label and the option check box
// sit 8 pixels below it.
constexpr int kPanelHeight = 31;
constexpr int kButtonTop = 2;
constexpr int kLabelTop = 8;
// listFormPanelLayout spaces the three selection buttons about 60 apart and uses 60 for the right
// end of the row, so this width must agree with it.
constexpr int kSelectionButtonWidth = 60;
constexpr int kEditButtonWidth = 60;

// The object name identifies the button, e.g. "BtnDrucken"; the caption is set as given.
Tmybtn *panelButton(QWidget *Panel, const QString &Caption, const QString &Name)
{
    auto *button = new Tmybtn(Panel);
    button->setObjectName(Name);
    button->SetCaption(Caption);
    return button;
}

} // namespace

TListForm::TListForm(const QString &Caption,
                     const QString &Columns,
                     bool Checkboxes,
                     bool DruckenButton,
                     tbild Image)
    : Icon(Image)
{
    Log(QStringLiteral("Tlistform ") + Caption, 0);
    m_form = new TMyForm();
    m_form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_form->SetCaption(TranslateText(Caption));
    const int border = currentStil().DialogAbstand;
    m_form->setContentsMargins(border, border, border, border);
    m_form->setMinimumSize(300, 200);

    m_view = new Tmylistview(m_form);
    m_view->setObjectName(QStringLiteral("View"));
    m_view->SetAlign(alClient);
    // The core works on the view's ListViewCore, so it has to exist before any columns or rows are
    // added.
    m_core = std::make_unique<ListFormCore>(m_view->Core(), Checkboxes);
    m_core->SetHeader(Columns);

    m_panel = new PlainPanel(m_form);
    m_panel->setObjectName(QStringLiteral("Panel"));
    // Only the height counts here: aligned to the bottom, the panel takes the form's width.
    m_panel->resize(m_panel->width(), kPanelHeight);
    m_panel->SetParentColor(true);
    m_panel->SetAlign(alBottom);
    m_btnOk = new TBtnOk(m_panel);
    m_btnOk->setObjectName(QStringLiteral("BtnOk"));
    m_btnCancel = new TBtnCancel(m_panel);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // From here on, only the core decides whether OK is enabled.
    m_core->OnOkEnabled = [this](bool Value) { m_btnOk->SetEnabled(Value); };
    if (DruckenButton) {
        m_btnDrucken = panelButton(m_panel, QStringLiteral("drucken"), QStringLiteral("BtnDrucken"));
        m_btnDrucken->SetAutosize(true);
        m_btnDrucken->SetModalResult(mrDrucken);
    }
    if (Checkboxes) {
        m_auswahl = new QLabel(TranslateText(QStringLiteral("Auswahl")), m_panel);
        m_auswahl->adjustSize();
        const auto selectionButton = [this](const QString &Text, ListFormCore::Sender From) {
            // Each button is named after its text, e.g. "alle", and its click reports which button
            // it was. Autosize is off so all three keep the width the layout expects.
            Tmybtn *button = panelButton(m_panel, Text, Text);
            button->SetAutosize(false);
            button->resize(kSelectionButtonWidth, button->height());
            button->OnClick = [this, From](QObject *) { m_core->ButtonClick(From); };
            return button;
        };
        m_alle = selectionButton(QStringLiteral("alle"), ListFormCore::Sender::Alle);
        m_nichts = selectionButton(QStringLiteral("nichts"), ListFormCore::Sender::Nichts);
        m_invertieren = selectionButton(QStringLiteral("invertieren"),
                                        ListFormCore::Sender::Invertieren);
    }
    m_option = new TMyCheckbox(m_panel);
    m_option->setObjectName(QStringLiteral("OptionCheckbox"));
    // Stays hidden until Execute finds a caption on it; while hidden it is left out of the layout.
    m_option->hide();
    // Gives the buttons positions before Execute, which lays out again once the edit button and
    // the option box are known.
    layOutPanel();

    ListViewCore &view = m_view->Core();
    view.OnClick = [this](ListViewCore *) { m_core->ButtonClick(ListFormCore::Sender::Other); };
    view.OnItemCheckChange = [this](ListViewCore *, tmylistitem *Row) {
        m_core->ItemCheckChange(Row);
    };
    m_view->OnDblClick = [this](QObject *) {
        // A double-click confirms only when the core allows it, and clickOk still checks that OK
        // is enabled.
        if (m_core->DblClick()) {
            clickOk();
        }
    };
    m_view->OnKeyDown = [this](QObject *, quint16 &Key, TShiftState) { m_core->KeyDown(Key); };
    m_view->OnKeyUp = [this](QObject *, quint16 &, TShiftState) { m_core->KeyUp(); };
    m_view->OnKeyPress = [this](QObject *, QChar &Key) {
        if (m_core->KeyPress(Key)) {
            clickOk();
        }
    };
}

TListForm::~TListForm()
{
    // The rules go first: the view's rows are freed with the form.
    m_core.reset();
    delete m_form;
}

tmylistitem *TListForm::AddLine(const QString &Text)
{
    return m_core->AddLine(Text);
}

tmylistitem *TListForm::Selected() const
{
    return m_view->Core().SelectedItem();
}

void TListForm::clickOk()
{
    if (m_btnOk->Enabled()) {
        m_btnOk->Click(m_btnOk);
    }
}

int TListForm::layOutPanel()
{
    ListFormPanelInput in;
    in.OkWidth = m_btnOk->width();
    in.CancelWidth = m_btnCancel->width();
    // -1 tells the layout that a part is absent; 0 would still reserve spacing for a part with no
    // width.
    in.DruckenWidth = m_btnDrucken ? m_btnDrucken->width() : -1;
    in.Checkboxes = m_alle != nullptr;
    in.LabelWidth = m_auswahl ? m_auswahl->width() : 0;
    in.EditWidth = m_btnEdit ? m_btnEdit->width() : -1;
    in.OptionWidth = m_option->isHidden() ? -1 : m_option->width();
    const ListFormPanelLayout l = listFormPanelLayout(in);
    m_btnOk->move(l.OkLeft, kButtonTop);
    m_btnCancel->move(l.CancelLeft, kButtonTop);
    if (m_btnDrucken) {
        m_btnDrucken->move(l.DruckenLeft, kButtonTop);
    }
    if (m_auswahl) {
        m_auswahl->move(l.LabelLeft, kLabelTop);
        m_alle->move(l.AlleLeft, kButtonTop);
        m_nichts->move(l.NichtsLeft, kButtonTop);
        m_invertieren->move(l.InvertierenLeft, kButtonTop);
    }
    if (m_btnEdit) {
        m_btnEdit->move(l.EditLeft, kButtonTop);
    }
    if (!m_option->isHidden()) {
        m_option->move(l.OptionLeft, kLabelTop);
    }
    return l.X;
}

int TListForm::Execute()
{
    // Created only at the first Execute, from a caption set after construction.
    if (!EditCaption.isEmpty() && !m_btnEdit) {
        m_btnEdit = panelButton(m_panel, EditCaption, QStringLiteral("BtnEdit"));
        m_btnEdit->setMinimumWidth(kEditButtonWidth);
        // Example: the caption "bearbeiten" with EditImage bi_none gets bi_edit; any other caption
        // keeps EditImage, even when that is bi_none.
        m_btnEdit->SetImage(EditImage == bi_none && EditCaption == QStringLiteral("bearbeiten")
                                    ? bi_edit
                                    : EditImage);
        m_btnEdit->SetAutosize(true);
        m_btnEdit->AdjustSize();
        m_btnEdit->SetModalResult(mrIgnore);
    }
    m_option->setVisible(!m_option->Caption().isEmpty());
    m_option->AdjustSize();
    // Lays out again now that the edit button and the option box are final; x is the least client
    // width the panel needs.
    const int x = layOutPanel();
    // The formats must come first: with index -1, the variable column is the first column that "T"
    // marked as text-sorted.
    m_core->ApplySpaltenformat(Spaltenformat);
    m_core->ChooseVariableColumn(SpalteVariabelIndex);

    const QSize screen = DialogScreenSize();
    ListFormMeasures m;
    m.X = x;
    // The form's minimum height is 200 unless it is changed, so by default a narrow list is fitted
    // again in a larger font.
    m.ColumnsWidth = m_core->MeasureColumns(screen.width(), m_form->minimumHeight() < 250);
    QFont bold = m_form->font();
    bold.setBold(true);
    m.CaptionWidth = QFontMetrics(bold).horizontalAdvance(m_form->Caption());
    m.InvertierenRight = m_invertieren ? m_invertieren->Right() : -1;
    m.ScreenWidth = screen.width();
    m.ScreenHeight = screen.height();
    m.RowsHeight = m_view->Core().ContentHeight();
    m.PanelHeight = m_panel->height();
    const QSize client = listFormClientSize(m);
    m_form->resize(client);

    m_btnCancel->setVisible(CancelVisible);
    // Without Cancel, OK becomes the button that Esc triggers, so the dialog can still be closed
    // from the keyboard.
    if (!CancelVisible) {
        m_btnOk->SetCancel(true);
    }
    // Runs after sizing: selects the first row when none is selected and settles OK's state.
    m_core->PrepareSelection();
    if (Icon != bi_none && !currentStil().Bilder16.Images.isEmpty()) {
        SetFormIcon(Icon, m_form);
    }
    ApplyStil(m_form);
    m_panel->SetColor(currentStil().FarbeButtonPanel);
    // Puts focus on the list so that keys reach the core's handlers at once.
    m_view->setFocus();
    return m_form->ShowModal();
}

} // namespace frigano
