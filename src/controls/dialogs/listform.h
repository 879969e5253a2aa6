#pragma once

#include "listformcore.h"

#include "base/bild.h"

#include <QString>

#include <memory>

class QLabel;

namespace frigano {

class PlainPanel;
class TBtnCancel;
class TBtnOk;
class TMyCheckbox;
class TMyForm;
class Tmybtn;
class Tmylistview;
class tmylistitem;

// The modal dialog that picks a row of one list view: columns from one header text, rows
// added as "|"-separated texts (an image name "bi_..." in front), optional check boxes with
// "alle", "nichts" and "invertieren", an optional "drucken" button and an optional edit
// button. Create, fill, Execute once, destroy. The rules are ListFormCore's; OK is enabled
// while a row that may be chosen is selected (with check boxes always).
class TListForm
{
public:
    // Logs "Tlistform " + Caption. Columns: ListFormCore::SetHeader.
    TListForm(const QString &Caption,
              const QString &Columns,
              bool Checkboxes,
              bool DruckenButton,
              tbild Image = bi_none);
    ~TListForm();
    TListForm(const TListForm &) = delete;
    TListForm &operator=(const TListForm &) = delete;

    tmylistitem *AddLine(const QString &Text);
    // Lays out, sizes (at most the screen less 100 wide and less 80 high), styles and shows
    // the dialog modally: 1 OK, 2 Cancel, 5 the edit button, 20 "drucken".
    int Execute();
    // The selected row; nullptr for none.
    tmylistitem *Selected() const;

    // With EditCaption an edit button is added at Execute (image bi_edit for "bearbeiten"
    // without an image of its own).
    QString EditCaption;
    tbild EditImage = bi_none;
    // Per column its format letters, columns separated by "|" (ApplySpaltenformat).
    QString Spaltenformat;
    // The column that takes the free width; -1: the first text-sorted one, else 0.
    int SpalteVariabelIndex = -1;
    // Off: no Cancel, and OK answers Esc.
    bool CancelVisible = true;
    // The form's icon.
    tbild Icon = bi_none;

    ListFormCore &Core() { return *m_core; }
    TMyForm *Form() const { return m_form; }
    Tmylistview *View() const { return m_view; }
    PlainPanel *Panel() const { return m_panel; }
    TBtnOk *BtnOk() const { return m_btnOk; }
    TBtnCancel *BtnCancel() const { return m_btnCancel; }
    // nullptr unless asked for.
    Tmybtn *BtnDrucken() const { return m_btnDrucken; }
    Tmybtn *BtnEdit() const { return m_btnEdit; }
    // Shown only with a caption.
    TMyCheckbox *OptionCheckbox() const { return m_option; }
    // The check-box buttons and their label; nullptr without check boxes.
    Tmybtn *BtnAlle() const { return m_alle; }
    Tmybtn *BtnNichts() const { return m_nichts; }
    Tmybtn *BtnInvertieren() const { return m_invertieren; }
    QLabel *AuswahlLabel() const { return m_auswahl; }

private:
    // Places the panel's parts; the least width of the client area.
    int layOutPanel();
    void clickOk();

    TMyForm *m_form = nullptr;
    Tmylistview *m_view = nullptr;
    std::unique_ptr<ListFormCore> m_core;
    PlainPanel *m_panel = nullptr;
    TBtnOk *m_btnOk = nullptr;
    TBtnCancel *m_btnCancel = nullptr;
    Tmybtn *m_btnDrucken = nullptr;
    Tmybtn *m_btnEdit = nullptr;
    TMyCheckbox *m_option = nullptr;
    Tmybtn *m_alle = nullptr;
    Tmybtn *m_nichts = nullptr;
    Tmybtn *m_invertieren = nullptr;
    QLabel *m_auswahl = nullptr;
};

} // namespace frigano
