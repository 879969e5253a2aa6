#pragma once

#include "controls/core/myform.h"

#include <memory>

namespace frigano {

class PlainImage;
class TDruck;
class TMyGroupBox;
class TMyPanel;
class TMyRadioButton;
class Tmybtn;
class tDiagramm;
class tRaum;

// The controls of the result diagrams.
struct GrafikTeile
{
    PlainImage *im = nullptr;
    TMyPanel *Panel1 = nullptr;
    Tmybtn *Okbutton1 = nullptr;
    TMyGroupBox *kurzbox = nullptr;
    TMyRadioButton *Qges = nullptr;
    TMyRadioButton *qIA = nullptr;
    TMyRadioButton *qinnen = nullptr;
    TMyRadioButton *qaussen = nullptr;
    TMyGroupBox *edvbox = nullptr;
    TMyRadioButton *Qges_ = nullptr;
    TMyRadioButton *qia_ = nullptr;
    TMyRadioButton *qnormal_ = nullptr;
    Tmybtn *druckbtn = nullptr;
};

// The result diagrams "GrafikForm": one chart of a room's hourly results. The reports use
// it in print mode only (Werte(true) appends the chart block to the print preview's
// document); the program never shows it. Its screen view: the chart on the picture, the
// short method's or the computer method's radio buttons choose the diagram; its controls are
// built at the first show.
class TGrafikForm : public TMyForm, private GrafikTeile
{
    Q_OBJECT
public:
    // FormCreate. Druck: the print preview whose document print mode writes into (may be
    // nullptr: print mode then writes nowhere).
    explicit TGrafikForm(TDruck *Druck, QWidget *Owner = nullptr);

    // The controls, built first.
    const GrafikTeile &Teile() const { return Gebaut(static_cast<const GrafikTeile &>(*this)); }
    // FormDestroy frees the chart.
    ~TGrafikForm() override;

    // Set by the caller before each run: the computer method, the room (not owned), the
    // diagram (-1 none, 0..3 short method, 10 and 11 computer method).
    bool EDV = false;
    const tRaum *Raum = nullptr;
    int Modus = -1;

    // Builds diagram Modus of Raum (GrafikWerte): print on appends the block and its closing
    // empty line to the document.
    void Werte(bool print);
    tDiagramm &Grafik() const { return *m_grafik; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void aufbauen();
    void FormShow();
    // The radio buttons: the diagram of the chosen method, then the screen chart.
    void QgesClick();
    // The picture takes the form's size; with a diagram set the chart is painted on it.
    void FormResize();
    // The hidden print button: the chart alone in the preview.
    void druckbtnClick();

    TDruck *m_druck = nullptr;
    std::unique_ptr<tDiagramm> m_grafik;
};

} // namespace frigano
