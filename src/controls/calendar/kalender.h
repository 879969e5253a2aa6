#pragma once

#include "controls/calendar/logic/kalendergeometrie.h"

#include "controls/core/mycontrol.h"

#include <functional>
#include <optional>

namespace frigano {

class TmyCanvas;
class Tmybtn;

// The year calendar: twelve month panels of the shown year with ISO week numbers, today's
// green frame, the selected day (Datum) in an ellipse, the focus day under the mouse, a legend,
// the buttons back and next (a year, auto-repeat) in the title band and, in the information
// band, the moon button ("Mond-Daten") and the close button ("Ok", modal result OK).
// 750 x 520 when created, Datum today. Layout and hit test come from KalenderGeometrie, the
// keys and the mouse go to KalenderAuswahl. Today is the day of the injected clock.
class tKalender : public TMyControl
{
    Q_OBJECT
public:
    explicit tKalender(QWidget *Owner = nullptr);
    ~tKalender() override;

    // The selected day (whole days), -1 for none.
    TDateTime Datum() const { return m_auswahl.Datum(); }
    // Selects the day, cut to whole days; above 500 its year is shown. Repaints on a change.
    void SetDatum(TDateTime Value);
    // The day last reached by the mouse; -1 for none.
    TDateTime FokusTag() const { return m_auswahl.FokusTag(); }
    // The picker's start: selects the day and makes it the focus day.
    void Start(TDateTime Value);
    // A character typed in the picker: "+" a day on, "-" a day back.
    void Zeichen(QChar Zeichen);
    // The day whose cell holds the point (client pixels), -1 for none or before the first
    // paint (which it then asks for).
    TDateTime DatumAnPunkt(int X, int Y);
    // The first paint is done: mouse moves count from then on.
    bool Gemalt() const { return m_gemalt; }

    bool ShowLegende() const { return m_showLegende; }
    void SetShowLegende(bool Value);
    // Selection by mouse and the highlights of today and of the selection.
    bool CanAuswahl() const { return m_canAuswahl; }
    void SetCanAuswahl(bool Value);
    bool ShowMondBtn() const { return m_showMondBtn; }
    void SetShowMondBtn(bool Value);
    bool ShowCloseBtn() const { return m_showCloseBtn; }
    void SetShowCloseBtn(bool Value);
    // The week-number column ("KW", the numbers and its line).
    bool WochenZahlen() const { return m_wochenZahlen; }
    void SetWochenZahlen(bool Value);

    TColor FarbeKopfBack() const { return m_farbeKopfBack; }
    void SetFarbeKopfBack(TColor Value)
    {
        m_farbeKopfBack = Value;
        update();
    }
    TColor FarbeKopfFont() const { return m_farbeKopfFont; }
    void SetFarbeKopfFont(TColor Value)
    {
        m_farbeKopfFont = Value;
        update();
    }
    TColor FarbeBack() const { return m_farbeBack; }
    void SetFarbeBack(TColor Value)
    {
        m_farbeBack = Value;
        update();
    }
    TColor FarbeTagFont() const { return m_farbeTagFont; }
    void SetFarbeTagFont(TColor Value)
    {
        m_farbeTagFont = Value;
        update();
    }
    TColor FarbeSonntagFont() const { return m_farbeSonntagFont; }
    void SetFarbeSonntagFont(TColor Value)
    {
        m_farbeSonntagFont = Value;
        update();
    }
    TColor FarbeAuswahl() const { return m_farbeAuswahl; }
    void SetFarbeAuswahl(TColor Value)
    {
        m_farbeAuswahl = Value;
        update();
    }
    TColor FarbeAuswahlBack() const { return m_farbeAuswahlBack; }
    void SetFarbeAuswahlBack(TColor Value)
    {
        m_farbeAuswahlBack = Value;
        update();
    }

    // The buttons, owned by the calendar.
    Tmybtn *BtnZurueck() const { return m_btnZurueck; }
    Tmybtn *BtnWeiter() const { return m_btnWeiter; }
    Tmybtn *BtnMond() const { return m_btnMond; }
    Tmybtn *BtnClose() const { return m_btnClose; }

    // Paints the calendar on Canvas over the client rectangle, in the canvas's font (its
    // colour is not used), and places the buttons.
    void PaintTo(TmyCanvas &Canvas);

    // Shows the sun and moon data of the selected day. Set by whoever provides that form;
    // the moon button is hidden while it is empty.
    static std::function<void(tKalender *Kalender, TDateTime Datum)> &MondDatenZeigen();

    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(QObject *Sender, TShiftState Shift, int X, int Y) override;
    void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Resize() override;

protected:
    void Paint(QPainter &Canvas) override;

private:
    const KalenderGeometrie &geometrie(const KalenderMasse &Masse);
    void taste(quint16 Key);
    void nachAuswahl(KalenderAuswahl::Ergebnis Ergebnis);
    void mausBei(int X, int Y);
    void placeButtons();
    void paintMonat(TmyCanvas &Canvas, const KalenderGeometrie &Geo, int Monat);
    void paintTag(TmyCanvas &Canvas, const KalenderGeometrie &Geo, const KalenderTag &Tag);
    void paintLegende(TmyCanvas &Canvas);

    KalenderAuswahl m_auswahl;
    std::optional<KalenderGeometrie> m_geo;
    KalenderMasse m_geoMasse;
    TDateTime m_geoAngezeigt = 0;
    TDateTime m_geoHeute = 0;
    // Text heights of the last paint, for the hit test.
    int m_texthoeheEins = 0;
    int m_texthoeheZwoelf = 0;
    TDateTime m_heute = 0;

    bool m_gemalt = false;
    bool m_ziehen = false;
    bool m_showLegende = true;
    bool m_canAuswahl = true;
    bool m_showMondBtn = true;
    bool m_showCloseBtn = true;
    bool m_wochenZahlen = true;

    TColor m_farbeKopfBack = clActiveCaption;
    TColor m_farbeKopfFont = clCaptionText;
    TColor m_farbeBack = clWindow;
    TColor m_farbeTagFont = clWindowText;
    TColor m_farbeSonntagFont = clRed;
    TColor m_farbeAuswahl = clCaptionText;
    TColor m_farbeAuswahlBack = clActiveCaption;

    Tmybtn *m_btnZurueck = nullptr;
    Tmybtn *m_btnWeiter = nullptr;
    Tmybtn *m_btnMond = nullptr;
    Tmybtn *m_btnClose = nullptr;
};

} // namespace frigano
