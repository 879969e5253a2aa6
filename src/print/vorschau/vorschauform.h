#pragma once

#include "vorschauteile.h"

#include "controls/core/myform.h"

#include <memory>

namespace frigano {

class TmyMenuItem;
class TmyPopupMenu;
class WarteAnzeige;

// What the print preview forms share as forms: their parts (VorschauTeile), the keys the
// form sees first (Esc closes, "+" / "-" zoom, Home / End page; page and arrow keys scroll
// when no control has the focus), and one FormShow per show and one FormClose per close;
// after FormClose the form returns to its normal window state. The parts and the menu are
// built at the first show or the first use of an accessor.
class VorschauForm : public TMyForm
{
    Q_OBJECT
public:
    explicit VorschauForm(QWidget *Owner = nullptr);
    ~VorschauForm() override;

    const VorschauTeile &Teile() const { return Gebaut(m_teile); }
    TmyPopupMenu *PopupMenu() const { return Gebaut(m_popup); }
    TmyMenuItem *Druckersetup() const { return Gebaut(m_druckersetup); }
    TmyMenuItem *Dateiladen1() const { return Gebaut(m_dateiladen); }
    TmyMenuItem *Dateisichern1() const { return Gebaut(m_dateisichern); }
    TmyMenuItem *druckfarbe1() const { return Gebaut(m_druckfarbe); }
    TmyMenuItem *Druckgrenze1() const { return Gebaut(m_druckgrenze); }
    TmyMenuItem *Sonderzeichen1() const { return Gebaut(m_sonderzeichen); }

    // FormKeyDown (with KeyPreview every key of the form's controls comes here first).
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // Closing runs FormClose (writes the settings, drops the pages), then ends the form.
    void done(int r) override;

protected:
    // At creation: the form named Name with the caption "Druckvorschau", key preview, the
    // print icon, at least 400 x 400 pixels on the screen's work area.
    void formEinrichten(const QString &Name);
    // In the form's builder: its parts over Seiten and Navigation (both must outlive them).
    void teileAufbauen(const SeitenSpeicher *Seiten, VorschauNavigation *Navigation);

    // For the destructor: the program is ending (the charts stop), and the preview lets go
    // of the pages before the document that holds them goes.
    void seitenLoslassen();
    // The popup menu "&Menü" opens: its first entries "Drucker einrichten...", a separator,
    // "Datei laden..." and "Datei sichern..." (both hidden, no command).
    void menueBeginnen();
    // The view entries: "Ansicht und Druck farbig" and "Druckgrenzen anzeigen" (both checked
    // items, checked) and "Sonderzeichen anzeigen" (hidden, no command).
    void menueAnsicht();
    // The wait window of the control library as print jobs see it.
    WarteAnzeige *WartenForm() const { return m_warten.get(); }

    virtual void FormShow() = 0;
    virtual void FormClose() = 0;

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    VorschauTeile m_teile;
    TmyPopupMenu *m_popup = nullptr;
    TmyMenuItem *m_druckersetup = nullptr;
    TmyMenuItem *m_dateiladen = nullptr;
    TmyMenuItem *m_dateisichern = nullptr;
    TmyMenuItem *m_druckfarbe = nullptr;
    TmyMenuItem *m_druckgrenze = nullptr;
    TmyMenuItem *m_sonderzeichen = nullptr;

private:
    std::unique_ptr<WarteAnzeige> m_warten;
    bool m_gezeigt = false;
};

} // namespace frigano
