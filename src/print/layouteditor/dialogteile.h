#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace frigano {

class TBtnOk;
class TEdit2;
class TMyForm;

// The editor dialogs' common parts: the button panel with "&Ok" and "&Abbruch" (returns the
// OK button), a number field in mm with one decimal, right aligned, a caption left and "mm"
// right, and the modal run (styled, centred over the window that opens it).
TBtnOk *KnopfPanel(TMyForm &Form);
TEdit2 *MmFeld(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Lage);
// Styles and centres Form and shows it modally; true when it was closed with OK.
bool DialogAusfuehren(TMyForm &Form);

} // namespace frigano
