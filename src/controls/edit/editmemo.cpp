/*
 * Builds the memo edit dialog once, in the constructor: a form whose memo fills the client area, a
 * right-aligned side panel holding the insert and search buttons between two wrapping labels, and
 * a button panel with OK and Cancel. Every button handler captures this and works on Memo, so the
 * object must outlive the form's modal run. Execute sets the caption and style and reports whether
 * OK closed the form, and the destructor deletes only the form.
 */
#include "editmemo.h"

#include "controls/edit/logic/editmemorules.h"
#include "mymemo.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/dialogs/dialogparts.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/panelbtn.h"

#include "base/clock.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QLabel>

namespace frigano {

namespace {

// The side panel's width; both labels take it less 16, that is 194 pixels.
constexpr int kSidePanelWidth = 210;
constexpr int kButtonLeft = 4;
constexpr int kButtonWidth = 200;
// The distance between button tops; the first button also starts one step down, at y 30.
constexpr int kButtonStep = 30;
// The Escape character as KeyPress delivers it.
constexpr int kEsc = 27;

// A plain-text label that wraps and sits top-left in Bounds on Parent, with its text passed
// through TranslateText.
QLabel *wrappingLabel(QWidget *Parent, const QString &Text, const QRect &Bounds)
{
    auto *label = new QLabel(TranslateText(Text), Parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Bounds);
    return label;
}

} // namespace

tEditmemo::tEditmemo()
{
    Form = new TMyForm();
    SetFormIcon(bi_edit, Form);
    Form->setMinimumSize(500, 400);
    Form->SetKeyPreview(true);

    Memo = new TMyMemo(Form);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->SetExtraWindowAllowed(false);
    Memo->SetScrollBars(ssVertical);
    Memo->Clear();
    Memo->SetWantTabs(true);
    Memo->SetWantReturns(true);
    // Escape typed in the memo closes the dialog as cancelled.
    Memo->OnKeyPress = [this](QObject *, QChar &Key) {
        if (Key.unicode() == kEsc) {
            Form->SetModalResult(mrCancel);
        }
    };

    SidePanel = new PlainPanel(Form);
    // Only the width is set; the right alignment gives the panel its height.
    SidePanel->resize(kSidePanelWidth, SidePanel->height());
    SidePanel->SetAlign(alRight);
    InsertLabel = wrappingLabel(SidePanel,
                                QStringLiteral("Text einfügen:"),
                                QRect(8, 10, SidePanel->width() - 16, 100));

    // One clock reading for all the captions; a click reads Now() again, so the inserted text
    // shows the moment of the click.
    const TDateTime now = Now();
    const QStringList captions = EditmemoInsertCaptions(now);
    // With five captions the insert buttons sit at y 30 to 150 and top ends at 180; the 12-pixel
    // gap and the three search buttons bring it to 282, and the hint starts at 302.
    int top = kButtonStep;
    const auto addButton = [&](const QString &Name, const QString &Text, tbild Image) {
        auto *button = new Tmybtn(SidePanel);
        button->setObjectName(Name);
        button->SetAutosize(false);
        button->setGeometry(kButtonLeft, top, kButtonWidth, button->height());
        button->SetAlignment(taLeftJustify);
        if (Image != bi_none) {
            button->SetImage(Image);
        }
        button->SetCaption(Text);
        Buttons.append(button);
        top += kButtonStep;
        return button;
    };
    const QStringList names = {QStringLiteral("DatumLang"),
                               QStringLiteral("DatumKurz"),
                               QStringLiteral("DatumZeit"),
                               QStringLiteral("DatumIso"),
                               QStringLiteral("Trennzeile")};
    // names.at(i) allows at most five captions, and each index becomes an EditmemoInsert kind.
    for (int i = 0; i < captions.size(); ++i) {
        const auto kind = EditmemoInsert(i);
        addButton(names.at(i), captions.at(i), bi_none)->OnClick = [this, kind](QObject *) {
            Memo->InsertText(EditmemoInsertText(kind, Now()), true);
        };
    }
    top += 12;
    addButton(QStringLiteral("Suchen"), QStringLiteral("Text suchen... Strg+F"), bi_Search)->OnClick =
            [this](QObject *) { Memo->Search(); };
    addButton(QStringLiteral("Weitersuchen"), QStringLiteral("Weitersuchen F3"), bi_none)->OnClick =
            [this](QObject *) { Memo->FindNext(true); };
    addButton(QStringLiteral("Rueckwaerts"), QStringLiteral("Rückwärtssuchen Shift-F3"), bi_none)
            ->OnClick
            = [this](QObject *) { Memo->FindPrevious(); };
    HintLabel = wrappingLabel(
            SidePanel,
            QStringLiteral("Hinweise:\r\n\r\nMit Strg+Tab können Sie Tabulatoren im Text verwenden."
                           "\r\n\r\nÜber die rechte Maustaste können Sie den Text kopieren und "
                           "ausschneiden."),
            QRect(8, top + 20, SidePanel->width() - 16, 150));

    ButtonPanel = new TPanelBtn(Form);
    OkButton = new Tmybtn(ButtonPanel);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->SetAutosize(false);
    OkButton->setGeometry(8, 5, 100, OkButton->height());
    OkButton->SetImage(bi_ok);
    OkButton->SetModalResult(mrOk);
    OkButton->SetCaption(QStringLiteral("&Ok"));
    CancelButton = new TBtnCancel(ButtonPanel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->move(200, 5);

    Memo->SetAlign(alClient);
    // The size EditmemoSize gives for the screen, but never below the 500 x 400 minimum.
    Form->resize(EditmemoSize(DialogScreenSize()).expandedTo(Form->minimumSize()));
}

tEditmemo::~tEditmemo()
{
    delete Form;
}

bool tEditmemo::Execute()
{
    // Caption is read at each call, so setting it before Execute takes effect.
    Form->SetCaption(Caption);
    ApplyStil(Form);
    return Form->ShowModal() == mrOk;
}

} // namespace frigano
