#pragma once

#include <QList>
#include <QString>

class QLabel;

namespace frigano {

class PlainPanel;
class TBtnCancel;
class TMyForm;
class TMyMemo;
class TPanelBtn;
class Tmybtn;

// The edit window "Text bearbeiten" of a memo, built for one call: a memo filling the form
// (vertical scroll bar, Tab and Enter typed, Esc cancels), a side panel 210 wide with the
// insert buttons (long date, short date, date and time, YYYY-MM-DD date, separator line, all
// at clock() when pressed), the three search buttons and a hint, and OK / Cancel below.
// Sized by EditmemoSize on the primary screen, at least 500 x 400.
class tEditmemo
{
public:
    tEditmemo();
    ~tEditmemo();
    tEditmemo(const tEditmemo &) = delete;
    tEditmemo &operator=(const tEditmemo &) = delete;

    // Styles the form, centres it on the work area and shows it modally; true with OK.
    bool Execute();

    TMyForm *Form = nullptr;
    TMyMemo *Memo = nullptr;
    PlainPanel *SidePanel = nullptr;
    // The five insert buttons, then "Text suchen...", "Weitersuchen", "Rückwärtssuchen".
    QList<Tmybtn *> Buttons;
    QLabel *InsertLabel = nullptr;
    QLabel *HintLabel = nullptr;
    TPanelBtn *ButtonPanel = nullptr;
    Tmybtn *OkButton = nullptr;
    TBtnCancel *CancelButton = nullptr;
    QString Caption = QStringLiteral("Text bearbeiten");
};

} // namespace frigano
