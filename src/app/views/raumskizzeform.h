#pragma once

#include "controls/core/myform.h"

#include "base/programini.h"

namespace frigano {

class PlainImage;
class tRaum;

// The controls of the room sketch.
struct SkizzeTeile
{
    PlainImage *im = nullptr;
};

// The room sketch "kuehl_raumSkizzeform" ("Raumskizze"): a sizeable tool window on top of
// the main window that sketches the working room in plan, north up, the selected surface in
// red. Its placement lives in the program ini ("Fenster" + its name); a click on the sketch
// or Esc closes it. It draws only while visible, on every resize and selection.
class Tkuehl_raumSkizzeform : public TMyForm, private SkizzeTeile
{
    Q_OBJECT
public:
    // Raum: the working room, which outlives the window.
    explicit Tkuehl_raumSkizzeform(const tRaum &Raum, QWidget *Owner = nullptr);
    ~Tkuehl_raumSkizzeform() override;

    // The controls, built first.
    const SkizzeTeile &Teile() const { return Gebaut(static_cast<const SkizzeTeile &>(*this)); }

    // The selected surface (index into the room's surfaces; -1 none); redraws.
    int Auswahl() const { return m_auswahl; }
    void SetAuswahl(int Index);
    // Degrees added to the plan's directions; 0 on every show.
    int Drehung() const { return m_drehung; }

    FormPlacement Placement() const;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FormShow();
    // Draws the sketch on the picture (only while visible).
    void FormResize();

    const tRaum &m_raum;
    int m_auswahl = -1;
    int m_drehung = 0;
};

} // namespace frigano
