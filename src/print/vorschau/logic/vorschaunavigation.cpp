/*
 * Keeps the preview's page and zoom consistent for the view. Every setter clamps its value. The
 * fitting zoom states recompute the percent from the measures through passenderZoom. Paging,
 * zooming, keys and the status all rest on the same kann… checks, so buttons and keys agree on
 * what is possible.
 */
#include "vorschaunavigation.h"

#include "base/numformat.h"
#include "base/textcollector.h"

#include <algorithm>

namespace frigano {

void VorschauNavigation::setSeiten(int Anzahl)
{
    m_seiten = std::max(0, Anzahl);
    // Page 5 and a new count of 3 give page 3. A count of 0 gives page 0, and going from 0 to 4
    // pages lifts page 0 to 1.
    m_seite = m_seiten == 0 ? 0 : std::clamp(m_seite, 1, m_seiten);
}

void VorschauNavigation::setSeite(int Seite)
{
    if (m_seiten > 0) {
        m_seite = std::clamp(Seite, 1, m_seiten);
    }
}

void VorschauNavigation::setZustand(ZoomZustand Zustand)
{
    // The state is set before zoomAnpassen, so passenderZoom sees the new state; it is also handed
    // the current zoom.
    m_zustand = Zustand;
    zoomAnpassen();
}

void VorschauNavigation::setZoom(int Prozent)
{
    // An explicit percent always leaves a fitting state, so a later setMasse no longer changes the
    // zoom.
    m_zustand = ZoomZustand::zsZoomOther;
    m_zoom = zoomBegrenzen(Prozent);
}

void VorschauNavigation::setMasse(const ZoomMasse &Masse)
{
    m_masse = Masse;
    zoomAnpassen();
}

void VorschauNavigation::zoomAnpassen()
{
    m_zoom = passenderZoom(m_zustand, m_masse, m_zoom);
}

void VorschauNavigation::zurueck()
{
    if (kannZurueck()) {
        setSeite(m_seite - 1);
    }
}

void VorschauNavigation::vor()
{
    if (kannVor()) {
        setSeite(m_seite + 1);
    }
}

void VorschauNavigation::vergroessern()
{
    if (kannVergroessern()) {
        // The step starts from the zoom shown, which in a fitting state is the computed one;
        // setZoom clamps any overshoot.
        setZoom(m_zoom + kZoomSchritt);
    }
}

void VorschauNavigation::verkleinern()
{
    if (kannVerkleinern()) {
        setZoom(m_zoom - kZoomSchritt);
    }
}

VorschauStatus VorschauNavigation::Status() const
{
    VorschauStatus s;
    // TranslateText gets the pattern with its arguments after "|": page 1 of 3 builds "Seite
    // %a/%b|1|3".
    s.Seite = TranslateText(QStringLiteral("Seite %a/%b|") + myIntToStr(m_seite) + u'|'
                            + myIntToStr(m_seiten));
    if (m_unvollstaendig) {
        // The note is added after translation, so it stays as written.
        s.Seite += QStringLiteral(" - Bericht unvollständig");
    }
    s.Zoom = TranslateText(QStringLiteral("Zoom: %a%|") + myIntToStr(m_zoom));
    s.Zurueck = kannZurueck();
    s.Vor = kannVor();
    s.Vergroessern = kannVergroessern();
    s.Verkleinern = kannVerkleinern();
    return s;
}

VorschauTaste VorschauNavigation::taste(int Taste)
{
    switch (Taste) {
    case vkEscape:
        return VorschauTaste::Schliessen;
    case vkAdd:
    case vkOemPlus:
        // Keine means nothing changed, so the caller can skip redrawing for a key that had no
        // effect.
        if (!kannVergroessern()) {
            return VorschauTaste::Keine;
        }
        vergroessern();
        return VorschauTaste::Vergroessern;
    case vkSubtract:
    case vkOemMinus:
        if (!kannVerkleinern()) {
            return VorschauTaste::Keine;
        }
        verkleinern();
        return VorschauTaste::Verkleinern;
    case vkEnd:
        // End and Home report their action even when there are no pages or the page does not
        // change.
        letzteSeite();
        return VorschauTaste::LetzteSeite;
    case vkHome:
        ersteSeite();
        return VorschauTaste::ErsteSeite;
    default:
        return VorschauTaste::Keine;
    }
}

} // namespace frigano
