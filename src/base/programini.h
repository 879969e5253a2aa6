#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

// The program ini: progInfo().DatenPfad + ProgId + ".ini", with a template of the same name in
// ProgPfad. A form's placement lives in section "Fenster" + the form's name, keys "VonOben"
// (top), "Links" (left) and, for sizeable forms, "Hoehe" (height) and "Breite" (width), each
// a decimal integer in pixels. Forms reach these routines as a FormPlacement: the control
// library fills it from its window and applies the result.

namespace frigano {

class TIniFile2;

// Which bounds of a form the program ini keeps.
enum class FormSizing {
    // "VonOben" and "Links" only: dialog-style forms and forms without a maximize button,
    // whose size comes from their design.
    PositionOnly,
    // "Hoehe" and "Breite" too.
    PositionAndSize,
};

// A form as the placement routines see it. bounds are the form's normal (not maximized or
// minimized) bounds in screen pixels: the caller sets the form to its normal state before it
// fills them.
struct FormPlacement
{
    QString name;
    QRect bounds;
    FormSizing sizing = FormSizing::PositionOnly;
};

// Bounds moved (and, when they do not fit, cut) onto a screen of Screen pixels, with 20
// pixels kept free at the bottom:
//  - right edge beyond the screen: left := width - form width; a form wider than the screen
//    gets left 0 and the screen's width;
//  - left < 0: left := 0;
//  - bottom beyond screen height - 20: top := screen height - 20 - form height; a form that
//    does not fit gets top 0 and the height screen height - 30;
//  - top < 0: top := 0.
// Coordinates beyond the 32-bit range saturate.
QRect KeepOnScreen(const QRect &Bounds, const QSize &Screen);

// progInfo().DatenPfad + ProgId + ".ini".
QString ProgramIniFileName();

// Opens the program ini. When the working folder has none and the program folder (a different
// folder) has one, that template is copied first (a failing copy goes unreported; the store
// then starts empty). With a Form, logs Form->name + ".formsize:" + the file name. With
// Restore and a Form, reads the form's placement (each value defaults to the form's current
// one; a value that is no number reads as -1) and keeps it on Screen (KeepOnScreen; also
// when nothing was stored; skipped when Screen is not valid). A stored value outside the
// 32-bit range raises RangeError. The caller owns the store; freeing it saves it when
// anything was written.
std::unique_ptr<TIniFile2> OpenProgramIni(FormPlacement *Form,
                                          bool Restore,
                                          const QSize &Screen = QSize());
// Opens the program ini without copying a template; with a Form and Store, writes its
// placement.
std::unique_ptr<TIniFile2> StoreFormPosition(const FormPlacement *Form, bool Store);
// OpenProgramIni(&Form, true, Screen), then frees the store.
void RestoreFormPosition(FormPlacement &Form, const QSize &Screen);
// StoreFormPosition(&Form, true), then frees the store, which writes the file.
void SaveFormPosition(const FormPlacement &Form);

} // namespace frigano
