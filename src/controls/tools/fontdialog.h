#pragma once

#include "controls/tools/logic/schrifttabelle.h"

#include "controls/core/myform.h"

#include <QList>
#include <QString>

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TMyComboBox;
class TMyImage;
class TmyCanvas;
class Tmylistview;

// The installed fonts as the font dialog lists them (SchriftListe over the font database's
// families), built on first use and kept for the run.
const QList<SchriftEintrag> &SchriftFamilien();
// Replaces the kept list (tests; an empty list builds it again on next use).
void SetSchriftFamilien(const QList<SchriftEintrag> &Liste);

// Draws the character table on Canvas over Client (pixels): a white rectangle with black
// outline, then the codes 0..255 (Windows-1252 characters; the Symbol font's own) in the font
// Face of Size points, each at its cell's top-left corner (ZeichenZelle) on white, or in
// character mode the Selected code on the style's FarbeHot.
void ZeichenTabelleMalen(TmyCanvas &Canvas,
                         const QSize &Client,
                         const QString &Face,
                         int Size,
                         bool CharMode,
                         int Selected);

// "Schriftart wählen": the installed fonts with a preview, the common ones below, and the
// chosen font's 256 characters in a picture viewer beside them. In character mode ("Zeichen
// wählen") a press on the table picks a character and a double click confirms.
class TSelectFontForm : public TMyForm
{
    Q_OBJECT
public:
    explicit TSelectFontForm(QWidget *Owner = nullptr, bool CharMode = false);
    ~TSelectFontForm() override;

    // The chosen face name; before showing, the one to select.
    QString Schriftart() const { return m_schriftart; }
    void SetSchriftart(const QString &Value) { m_schriftart = Value; }
    bool ZeichenModus() const { return m_zeichenModus; }
    // The selected character code 0..255.
    int Zeichen() const { return m_zeichen; }
    // The table's font size, points (14 until a size is chosen).
    int Groesse() const { return m_groesse; }
    void SetGroesse(int Value);

    Tmylistview *view = nullptr;
    Tmylistview *view2 = nullptr;
    TMyImage *image = nullptr;
    // The table's font size.
    TMyComboBox *sizebox = nullptr;
    TBtnOk *okbtn = nullptr;
    TBtnCancel *Abbruchbutton1 = nullptr;

    // OK follows the selection; the selected font's table is drawn.
    void viewClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLists();
    void drawTable();
    void copyColumns();

    QString m_schriftart;
    bool m_zeichenModus = false;
    int m_zeichen = 0;
    int m_groesse = 14;
    bool m_filling = false;
};

// Runs the font dialog with FontName selected; on OK FontName takes the chosen face name and
// the answer is true.
bool SchriftartWaehlen(QString &FontName);

} // namespace frigano
