#pragma once

#include "controls/core/myform.h"

namespace frigano {

class TBtnOk;
class TEdit2;
class TMyCheckbox;
class TMyComboBox;
class Tmybtn;
class TTool_Layout;
class TTool_Print_Zone;

// "Bereich einstellen": the zone's kind, height, "feste Höhe", the countmarker ("Variable
// Anzahl", offered at "Tabellen-Kopf"), the measured height, and the buttons that move the
// zone up or down at once and ask to delete it.
class Tdruck_tool_bereichform : public TMyForm
{
    Q_OBJECT
public:
    Tdruck_tool_bereichform(TTool_Layout &Layout, TTool_Print_Zone &Zone, QWidget *Owner = nullptr);

    // Stores countmarker, height, heightauto and kind into the zone.
    void Speichern();
    bool Loeschen() const { return m_loeschen; }

    TMyComboBox *typbox = nullptr;
    TEdit2 *heighttxt = nullptr;
    TMyCheckbox *heightautochk = nullptr;
    TEdit2 *countmarkertxt = nullptr;
    TEdit2 *calcheighttxt = nullptr;
    Tmybtn *moveupbtn = nullptr;
    Tmybtn *movedownbtn = nullptr;
    Tmybtn *delbtn = nullptr;

private:
    void freigeben();

    TTool_Layout &m_layout;
    TTool_Print_Zone &m_zone;
    bool m_loeschen = false;
};

// Runs the zone dialog; OK stores the entry. True when the zone is to be deleted.
bool BereichDialog(QWidget *Owner, TTool_Layout &Layout, TTool_Print_Zone &Zone);

} // namespace frigano
