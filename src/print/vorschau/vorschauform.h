#pragma once

#include "vorschauteile.h"

#include "controls/core/myform.h"

namespace frigano {

// What the print preview forms share as forms: their parts (VorschauTeile), the keys the
// form sees first (Esc closes, "+" / "-" zoom, Home / End page; page and arrow keys scroll
// when no control has the focus), and one FormShow per show and one FormClose per close;
// after FormClose the form returns to its normal window state.
class VorschauForm : public TMyForm
{
    Q_OBJECT
public:
    explicit VorschauForm(QWidget *Owner = nullptr);

    const VorschauTeile &Teile() const { return m_teile; }

    // FormKeyDown (with KeyPreview every key of the form's controls comes here first).
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // Closing runs FormClose (writes the settings, drops the pages), then ends the form.
    void done(int r) override;

protected:
    // The form named Name with the caption "Druckvorschau", key preview, the print icon, at
    // least 400 x 400 pixels on the screen's work area, and its parts over Seiten and
    // Navigation (both must outlive the parts).
    void formAufbauen(const QString &Name,
                      const SeitenSpeicher *Seiten,
                      VorschauNavigation *Navigation);
    // For the destructor: the program is ending (the charts stop), and the preview lets go
    // of the pages before the document that holds them goes.
    void seitenLoslassen();

    virtual void FormShow() = 0;
    virtual void FormClose() = 0;

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    VorschauTeile m_teile;

private:
    bool m_gezeigt = false;
};

} // namespace frigano
