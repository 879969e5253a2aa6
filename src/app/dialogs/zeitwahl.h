#pragma once

#include "app/logic/lastpruefung.h"

#include "controls/panels/mypanel.h"

#include <functional>

namespace frigano {

class TEdit2;
class TMyCheckbox;
class TMyLabel;
class TMyRadioButton;

// The time part of the load dialogs: either the three choices "Uhrzeit" (with the clock
// fields "von" / "bis"), "nur wenn Personen im Raum sind" and "KurzZeitSpanne", or, for the
// persons, the check box "Zeiten vom Kurzverfahren" in place of the clock span. The clock
// fields sit on a panel that is enabled only while the clock is chosen, with a note below.
// Hours are whole numbers 1..24 through their bindings: one beyond stays in its field with the
// field's error, and the dialog's check keeps OK disabled.
class TZeitwahl : public TMyPanel
{
    Q_OBJECT
public:
    enum class Art { Optionen, Kurzverfahren };

    // Uhrzeit: the clock choice's caption ("Uhrzeit", "Uhrzeit von:"); Hinweis: the note.
    TZeitwahl(QWidget *Owner, Art Wahlart, const QString &Uhrzeit, const QString &Hinweis);

    // The choice and the clock fields; with Kurzverfahren the check box gives KurzZeitSpanne.
    ZeitFelder Felder() const;
    // Sets the choice and writes the clock fields (an empty one is emptied).
    void SetFelder(const ZeitFelder &Felder);
    // The clock panel enabled only while the clock is chosen.
    void PanelAnpassen();
    // The focus to "von" while the clock panel is enabled, else to the chosen item.
    void Fokus();

    // Any change of the choice or the clock fields.
    std::function<void()> OnChange;

    TMyRadioButton *zeit1 = nullptr;
    TMyRadioButton *zeit2 = nullptr;
    TMyRadioButton *zeit3 = nullptr;
    TMyCheckbox *kurzchk = nullptr;
    TMyPanel *uhrpanel = nullptr;
    TEdit2 *vontxt = nullptr;
    TEdit2 *bistxt = nullptr;
    TMyLabel *hinweis = nullptr;

private:
    void geaendert();

    Art m_art;
};

} // namespace frigano
