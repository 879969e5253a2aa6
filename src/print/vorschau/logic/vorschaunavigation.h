#pragma once

#include "zoom.h"

#include <QString>

namespace frigano {

// What the preview's tool bar and status labels show.
struct VorschauStatus
{
    // "Seite 1/3", "Zoom: 100%".
    QString Seite;
    QString Zoom;
    bool Zurueck = false;
    bool Vor = false;
    bool Vergroessern = false;
    bool Verkleinern = false;
};

// What a key did in the preview (see VorschauNavigation::taste).
enum class VorschauTaste : quint8 {
    Keine,
    Schliessen,
    Vergroessern,
    Verkleinern,
    ErsteSeite,
    LetzteSeite,
};

// Windows virtual-key codes the preview answers (page and arrow keys scroll the page).
inline constexpr int vkEscape = 27;
inline constexpr int vkPrior = 33;
inline constexpr int vkNext = 34;
inline constexpr int vkEnd = 35;
inline constexpr int vkHome = 36;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vkAdd = 107;
inline constexpr int vkSubtract = 109;
inline constexpr int vkOemPlus = 187;
inline constexpr int vkOemMinus = 189;

// Paging and zoom of the print preview: the current page (1-based) among the stored pages,
// the zoom state and the zoom in percent. The view paints the current page at Zoom() and
// shows Status(); every change goes through here.
class VorschauNavigation
{
public:
    // Number of pages; a negative count counts as 0. The current page is kept within
    // 1..Anzahl, 1 when pages come after none, 0 without pages.
    int Seiten() const { return m_seiten; }
    void setSeiten(int Anzahl);
    // 1-based; 0 while there are no pages.
    int Seite() const { return m_seite; }
    // Goes to Seite kept within 1..Seiten(); ignored while there are no pages.
    void setSeite(int Seite);

    ZoomZustand Zustand() const { return m_zustand; }
    // A fitting state computes the zoom from the measures (setMasse).
    void setZustand(ZoomZustand Zustand);
    // Percent, kZoomMin..kZoomMax.
    int Zoom() const { return m_zoom; }
    // Sets the percent (kept within kZoomMin..kZoomMax) and the state zsZoomOther.
    void setZoom(int Prozent);
    // Page and view measures for the fitting states; a fitting state follows them.
    void setMasse(const ZoomMasse &Masse);
    const ZoomMasse &Masse() const { return m_masse; }

    bool kannZurueck() const { return m_seite > 1; }
    bool kannVor() const { return m_seite < m_seiten; }
    bool kannVergroessern() const { return m_zoom < kZoomMax; }
    bool kannVerkleinern() const { return m_zoom > kZoomMin; }

    // The buttons: each acts only while enabled. Zoom in and out leave a fitting state for
    // zsZoomOther and step by kZoomSchritt from the zoom shown.
    void zurueck();
    void vor();
    void vergroessern();
    void verkleinern();
    void ersteSeite() { setSeite(1); }
    void letzteSeite() { setSeite(m_seiten); }

    // "Seite %a/%b|" and "Zoom: %a%|" filled (TranslateText), and the enabled states; the
    // page text of an incomplete report ends with " - Bericht unvollständig".
    VorschauStatus Status() const;
    // The pages end where the report's rendering failed.
    bool Unvollstaendig() const { return m_unvollstaendig; }
    void setUnvollstaendig(bool Ja) { m_unvollstaendig = Ja; }

    // A key seen by the preview form (virtual-key code): Esc asks to close; "+" of the
    // number pad (107) or the main keyboard (187) zooms in and "-" (109, 189) out, each
    // only while enabled; End and Home go to the last and first page. Other keys (page and
    // arrow keys too) do nothing here. The result says what was done.
    VorschauTaste taste(int Taste);

private:
    void zoomAnpassen();

    int m_seiten = 0;
    int m_seite = 0;
    ZoomZustand m_zustand = ZoomZustand::zsZoomOther;
    int m_zoom = 100;
    ZoomMasse m_masse;
    bool m_unvollstaendig = false;
};

} // namespace frigano
