#pragma once

#include "controls/edit/logic/editkind.h"

#include "base/bild.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TEdit2;
class TMyForm;
class TMyMemo;
class TPanelBtn;
class TmyRadiogroup;

// The client size Execute gives a run-time dialog, pixels. Sized to its controls: width
// max(CancelRight + 10, max(CaptionWidth + 80, the controls' right edges) + 10), height the
// controls' bottom edges + PanelHeight + 10. Otherwise 300 by PanelHeight + 200.
QSize dialogFormClientSize(bool SizeToControls,
                           int CaptionWidth,
                           const QList<QRect> &Controls,
                           int CancelRight,
                           int PanelHeight);

// A modal dialog built in code: an empty form with "&Ok" and "&Abbruch" on a 34-pixel
// button panel at its foot, onto which the caller places labels, memos, radio groups and
// input fields at given positions (pixels in the form's client area). OK is enabled only while no
// control of the dialog is invalid. Create, fill, Execute once, destroy; the form is
// reachable for its border, icon and font.
class tdialogform
{
public:
    // The caption's placeholders are filled (TranslateText); the client area is 300 x 200;
    // the form's icon is Image's (bi_none leaves it).
    tdialogform(const QString &Caption, tbild Image);
    ~tdialogform();
    tdialogform(const tdialogform &) = delete;
    tdialogform &operator=(const tdialogform &) = delete;

    static constexpr int DefaultWidth = 300;
    static constexpr int DefaultHeight = 200;

    // A plain label with Caption as written, sized to it.
    QLabel *AddLabel(int Left, int Top, const QString &Caption);
    // A memo with Text; Width and Height are taken when above 0.
    TMyMemo *AddMemo(int Left, int Top, int Width, int Height, const QString &Text);
    // A radio group with the "|"-separated Items; Width and Height are taken when above 0.
    // A click validates the dialog.
    TmyRadiogroup *AddRadioGroup(
            int Left, int Top, int Width, int Height, const QString &Caption, const QString &Items);
    // An input field of Kind with Decimals (right aligned for na_zahl); Width is taken when
    // above 10. Every change validates the dialog.
    TEdit2 *AddEdit(int Left, int Top, int Width, Edit2_na Kind, int Decimals);
    // Enables OK only while the form validation finds no invalid control (HasInvalidControls).
    void Validate();

    // Sizes the form (dialogFormClientSize), styles and centres it, validates it and shows
    // it modally; true when it was closed with OK.
    bool Execute(bool SizeToControls);

    TMyForm *Form() const { return m_form; }
    TPanelBtn *Panel() const { return m_panel; }
    TBtnOk *BtnOk() const { return m_btnOk; }
    TBtnCancel *BtnCancel() const { return m_btnCancel; }
    // The caption with its placeholders filled.
    QString Caption() const { return m_caption; }

private:
    TMyForm *m_form = nullptr;
    TPanelBtn *m_panel = nullptr;
    TBtnOk *m_btnOk = nullptr;
    TBtnCancel *m_btnCancel = nullptr;
    QString m_caption;
};

} // namespace frigano
