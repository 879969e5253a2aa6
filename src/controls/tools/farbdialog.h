#pragma once

#include "controls/core/myform.h"

#include <QList>
#include <QObject>
#include <QString>

class QScrollBar;

namespace frigano {

class PlainImage;
class PlainPanel;
class TBtnCancel;
class TBtnOk;
class TEdit2;
class Tmybtn;

// The form of the colour dialog "Farbe wählen": basic colours, RGB sliders and number
// fields, lighter and darker, the current colour over a black and a white half, its texts
// (decimal, hex, HTML, name, hue, lightness, saturation), seven gradients to click in, the
// clipboard's picture and, with UserBtnText, a button for no colour (-1).
class TForm_Farbdialog : public TMyForm
{
    Q_OBJECT
public:
    explicit TForm_Farbdialog(QWidget *Owner = nullptr);
    ~TForm_Farbdialog() override;

    // -1 (no colour, only with a user button) or 0 .. $FFFFFF.
    int Farbe() const { return m_farbe; }
    // Refused for -1 without a user button and for other negative values; else stored and
    // shown: sliders (unless they are the source), fields, colour panel, user button down
    // exactly for -1, the texts. A negative colour is shown as 0.
    void SetFarbe(int Value);
    QString UserBtnText() const { return m_userBtnText; }
    void SetUserBtnText(const QString &Value);
    // 0 none, 1 .. 7 (VerlaufFarbe); redraws the gradient image.
    int VerlaufArt() const { return m_verlaufArt; }
    void SetVerlaufArt(int Value);

    QList<PlainPanel *> Grundfarben;
    QScrollBar *RotBar = nullptr;
    QScrollBar *GruenBar = nullptr;
    QScrollBar *BlauBar = nullptr;
    TEdit2 *Rot = nullptr;
    TEdit2 *Gruen = nullptr;
    TEdit2 *Blau = nullptr;
    Tmybtn *Heller = nullptr;
    Tmybtn *Dunkler = nullptr;
    PlainPanel *FarbPanel = nullptr;
    TEdit2 *Dezimal = nullptr;
    TEdit2 *Hex = nullptr;
    TEdit2 *Html = nullptr;
    TEdit2 *Text = nullptr;
    TEdit2 *Farbton = nullptr;
    TEdit2 *Helligkeit = nullptr;
    TEdit2 *Saettigung = nullptr;
    PlainImage *Verlauf = nullptr;
    QList<Tmybtn *> VerlaufKnoepfe;
    TBtnOk *OkBtn = nullptr;
    TBtnCancel *AbbruchBtn = nullptr;
    Tmybtn *ZwischenablageBtn = nullptr;
    Tmybtn *UserBtn = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a new colour comes from: sliders and fields are not written back to themselves.
    enum class Quelle { Andere, Schieber, Felder };

    void setFarbe(int Value, Quelle Von);
    void schieberGeaendert();
    void feldGeaendert();

    int m_farbe = 0;
    QString m_userBtnText;
    int m_verlaufArt = 0;
    bool m_aktualisiert = false;
};

// The colour dialog component: runs TForm_Farbdialog with Color and UserBtnText.
class TFarbDialog : public QObject
{
    Q_OBJECT
public:
    explicit TFarbDialog(QObject *Owner = nullptr);
    ~TFarbDialog() override;

    // Styles and centres the form, shows it modally and on OK takes its colour; true on OK.
    bool Execute();

    int Color = 0;
    // Caption of the button for no colour; empty for none.
    QString UserBtnText;
};

// Runs the colour dialog starting at FarbeStart(Colour, UserText); on OK Colour takes the
// chosen value and the answer is true.
bool FarbeWaehlen(int &Colour, const QString &UserText);

} // namespace frigano
