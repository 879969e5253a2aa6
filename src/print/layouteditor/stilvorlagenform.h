#pragma once

#include "dialogregeln.h"

#include "controls/core/myform.h"

#include <memory>

namespace frigano {

class TColorComboBox;
class TEdit2;
class Tmybtn;
class TMyCheckbox;
class TMyComboBox;
class Tmylistview;

// "Stil-Vorlagen": the nine styles of a layout in a list; the selected style's font, size,
// colour and attributes, "Programmvorgabe verwenden (P)" and "Stil umbenennen" (user styles
// only). Works on a copy (StilDialogKern).
class Tdruck_layoutstilform : public TMyForm
{
    Q_OBJECT
public:
    Tdruck_layoutstilform(const TFontStyleArray &Stile,
                          const TFontStyleArray &Programm,
                          QWidget *Owner = nullptr);
    ~Tdruck_layoutstilform() override;

    const StilDialogKern &Kern() const { return *m_kern; }
    // Selects row I (0..8) as a click does.
    void ZeileWaehlen(int I);

    Tmylistview *view = nullptr;
    TEdit2 *FontList = nullptr;
    TMyComboBox *SizeList = nullptr;
    TColorComboBox *colorbox = nullptr;
    TMyCheckbox *boldchk = nullptr;
    TMyCheckbox *italicchk = nullptr;
    TMyCheckbox *Strikeoutchk = nullptr;
    TMyCheckbox *underlinechk = nullptr;
    TMyCheckbox *progchk = nullptr;
    Tmybtn *renamebtn = nullptr;

private:
    void listeZeigen();
    void steuerungZeigen(const StilFelder &F);
    StilFelder steuerung() const;
    void geaendert(bool FlagGeaendert);

    std::unique_ptr<StilDialogKern> m_kern;
    bool m_fuellen = false;
};

// Runs the style dialog on Stile with the program's defaults Programm; on OK the edited copy
// replaces Stile. True on OK.
bool StilVorlagenBearbeiten(QWidget *Owner, TFontStyleArray &Stile, const TFontStyleArray &Programm);

} // namespace frigano
