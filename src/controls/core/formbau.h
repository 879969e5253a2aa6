#pragma once

#include "base/bild.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace frigano {

class TEdit2;
class TMyCheckbox;
class TMyComboBox;
class TMyGroupBox;
class TMyLabel;
class TMyPanel;
class TMyRadioButton;
class TmyPageControl;
class TmyRadiogroup;
class TmyTabSheet;
class Tmybtn;

// Builders of the controls a form places at fixed rectangles. Every builder takes the owner,
// the object name and (where the control shows one) the caption first, then the rectangle in
// the owner's pixels. A width or height of 0 keeps the control's own measure: the size its
// caption gives, or the height of its kind.
namespace formbau {

// A label. Ort without a size: sized to its caption. Ort with a width only: wrapped at that
// width, as high as its text. A full rectangle: the caption inside that box.
TMyLabel *label(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort);
// A text field; Caption is the label on its left (none when empty).
TEdit2 *textFeld(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort);
// A right aligned number field with Stellen decimals; Caption as for textFeld. Min..Max bound
// its value (both 0: unbounded); a Min below 0 allows negative numbers.
TEdit2 *zahlFeld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 int Stellen,
                 double Min = 0.0,
                 double Max = 0.0);
// A read-only combo box with Items; Caption is the label on its left (none when empty).
TMyComboBox *auswahl(QWidget *Owner,
                     const QString &Name,
                     const QString &Caption,
                     const QRect &Ort,
                     const QStringList &Items = {});
// A check box; without a size in Ort it is as large as its caption.
TMyCheckbox *haken(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort);
// A radio button; without a size in Ort it is as large as its caption.
TMyRadioButton *option(QWidget *Owner,
                       const QString &Name,
                       const QString &Caption,
                       const QRect &Ort);
// A radio group with Caption in its frame and one button per item, the first one chosen.
TmyRadiogroup *optionen(QWidget *Owner,
                        const QString &Name,
                        const QString &Caption,
                        const QRect &Ort,
                        const QStringList &Items);
// A push button with the built-in picture Bild (bi_none: text only).
Tmybtn *knopf(QWidget *Owner,
              const QString &Name,
              const QString &Caption,
              const QRect &Ort,
              tbild Bild = bi_none);
// A sheet of Seiten with Caption on its tab and the tab picture Bild (-1: none).
TmyTabSheet *blatt(TmyPageControl *Seiten,
                   const QString &Name,
                   const QString &Caption,
                   int Bild = -1);
// A panel.
TMyPanel *panel(QWidget *Owner, const QString &Name, const QRect &Ort);
// A group box with Caption in its frame.
TMyGroupBox *gruppe(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort);

} // namespace formbau

} // namespace frigano
