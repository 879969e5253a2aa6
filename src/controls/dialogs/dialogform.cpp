/*
 * Builds a simple input dialog on a TMyForm it owns. The constructor makes the form with a button
 * panel holding OK and Cancel, and the Add functions place labels, memos, radio groups and edits
 * on it. Execute sizes the form to these controls, applies the style and runs it modally. Radio
 * groups and edits call Validate on each change, which enables OK only while HasInvalidControls
 * reports no invalid control. Controls count toward the size only when they are added before
 * Execute.
 */
#include "dialogform.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/forms/applystil.h"
#include "controls/forms/checkcontrols.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/panelbtn.h"

#include "draw/stil.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QFontMetrics>
#include <QLabel>

namespace frigano {

namespace {

constexpr int kPanelHeight = 34;

} // namespace

QSize dialogFormClientSize(bool SizeToControls,
                           int CaptionWidth,
                           const QList<QRect> &Controls,
                           int CancelRight,
                           int PanelHeight)
{
    if (!SizeToControls) {
        return QSize(tdialogform::DefaultWidth, PanelHeight + tdialogform::DefaultHeight);
    }
    // The caption width plus 80 is the least content width; e.g. a 120-pixel caption and one
    // control at (10, 10) sized 300 by 40, with Cancel's right edge at 185, give 320 by 94.
    int width = CaptionWidth + 80;
    int height = 0;
    for (const QRect &r : Controls) {
        width = qMax(width, r.x() + r.width());
        height = qMax(height, r.y() + r.height());
    }
    return QSize(qMax(CancelRight + 10, width + 10), height + PanelHeight + 10);
}

tdialogform::tdialogform(const QString &Caption, tbild Image)
    : m_caption(TranslateText(Caption))
{
    m_form = new TMyForm();
    m_form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_panel = new TPanelBtn(m_form);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->resize(m_panel->width(), kPanelHeight);
    m_btnOk = new TBtnOk(m_panel);
    m_btnOk->setObjectName(QStringLiteral("BtnOk"));
    m_btnOk->move(10, 5);
    m_btnCancel = new TBtnCancel(m_panel);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnCancel->move(110, 5);
    m_btnCancel->SetCancel(true);
    m_form->resize(DefaultWidth, DefaultHeight);
    SetFormIcon(Image, m_form);
}

tdialogform::~tdialogform()
{
    // Deleting the form also deletes the panel, the buttons and the added controls, all of which
    // are its children.
    delete m_form;
}

QLabel *tdialogform::AddLabel(int Left, int Top, const QString &Caption)
{
    auto *label = new QLabel(m_form);
    label->setTextFormat(Qt::PlainText);
    label->setText(Caption);
    // Sized to its text before placing, so Execute measures its real extent.
    label->adjustSize();
    label->move(Left, Top);
    return label;
}

TMyMemo *tdialogform::AddMemo(int Left, int Top, int Width, int Height, const QString &Text)
{
    auto *memo = new TMyMemo(m_form);
    memo->move(Left, Top);
    // A width or height of 0 or less keeps the control's own default.
    memo->resize(Width > 0 ? Width : memo->width(), Height > 0 ? Height : memo->height());
    memo->SetText(Text);
    return memo;
}

TmyRadiogroup *tdialogform::AddRadioGroup(
        int Left, int Top, int Width, int Height, const QString &Caption, const QString &Items)
{
    auto *group = new TmyRadiogroup(m_form);
    group->move(Left, Top);
    group->resize(Width > 0 ? Width : group->width(), Height > 0 ? Height : group->height());
    group->SetCaption(Caption);
    group->SetItemsText(Items);
    group->OnClick = [this](QObject *) { Validate(); };
    return group;
}

TEdit2 *tdialogform::AddEdit(int Left, int Top, int Width, Edit2_na Kind, int Decimals)
{
    auto *edit = new TEdit2(m_form);
    edit->move(Left, Top);
    edit->SetNa_typ(Kind);
    edit->SetNa_Stellen(Decimals);
    if (Kind == na_zahl) {
        edit->SetAlignment(EditAlignment::Right);
    }
    // A width of 10 or less keeps the edit's own width.
    if (Width > 10) {
        edit->resize(Width, edit->height());
    }
    edit->OnChange = [this](QObject *) { Validate(); };
    return edit;
}

void tdialogform::Validate()
{
    QString meldung;
    // Only whether some control is invalid counts here; the message is not shown.
    m_btnOk->SetEnabled(!HasInvalidControls(m_form, meldung));
}

bool tdialogform::Execute(bool SizeToControls)
{
    QList<QRect> controls;
    for (QObject *child : m_form->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // The panel is left out, as its height is added separately below the controls.
        if (w && w != m_panel && !w->isWindow()) {
            controls.append(w->geometry());
        }
    }
    const int captionWidth = QFontMetrics(m_form->font()).horizontalAdvance(m_caption);
    const QSize client = dialogFormClientSize(SizeToControls,
                                              captionWidth,
                                              controls,
                                              m_btnCancel->Right(),
                                              m_panel->height());
    m_form->resize(client);
    m_form->setWindowTitle(m_caption);
    // Last in the tab order, after the caller's controls.
    m_panel->raise();
    ApplyStil(m_form);
    m_panel->SetColor(currentStil().FarbeButtonPanel);
    // Checks the starting values so OK is disabled from the start when a control is invalid.
    Validate();
    // Only OK is success; Cancel, the close box or any other result gives false.
    return m_form->ShowModal() == mrOk;
}

} // namespace frigano
