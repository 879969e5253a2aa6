/*
 * Shows information boxes, optionally suppressing texts already shown since the last reset.
 */
#include "layoutmeldungen.h"

#include "base/uiservices.h"

namespace frigano {

void LayoutMeldungen::zeigen(const QString &Text)
{
    // Duplicate texts return silently.
    if (m_gezeigt.contains(Text)) {
        return;
    }
    m_gezeigt.insert(Text);
    ShowInfo(Text);
}

void layoutMeldung(LayoutMeldungen *Meldungen, const QString &Text)
{
    // Without a set, nothing is suppressed.
    if (Meldungen) {
        Meldungen->zeigen(Text);
    } else {
        ShowInfo(Text);
    }
}

} // namespace frigano
