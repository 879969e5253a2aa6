/*
 * Places a window on the screen by working on its frame, the client rectangle grown by Rahmen, and
 * gives back the client rectangle inside that frame, so callers deal in client geometry only.
 */
#include "fensterplatz.h"

#include <algorithm>

namespace frigano {

QRect FensterImBereich(const QRect &Client, const QMargins &Rahmen, const QRect &Bereich)
{
    if (!Bereich.isValid()) {
        return Client;
    }
    QRect rahmen = Client.marginsAdded(Rahmen);
    rahmen.setWidth(std::min(rahmen.width(), Bereich.width()));
    rahmen.setHeight(std::min(rahmen.height(), Bereich.height()));
    // The upper bound is the last left edge at which the frame still fits. For a Bereich of
    // 0..1919 and a frame 800 wide it is 1920 - 800 = 1120, giving a frame from 1120 to 1919. The
    // width was cut to Bereich's width above, so the bound never falls below Bereich.left().
    rahmen.moveLeft(std::clamp(rahmen.left(), Bereich.left(), Bereich.right() - rahmen.width() + 1));
    rahmen.moveTop(std::clamp(rahmen.top(), Bereich.top(), Bereich.bottom() - rahmen.height() + 1));
    return rahmen.marginsRemoved(Rahmen);
}

QRect UeberOeffner(const QSize &Groesse, const QMargins &Rahmen, const QRect &Oeffner)
{
    if (!Oeffner.isValid()) {
        return {};
    }
    const QSize rahmen = Groesse.grownBy(Rahmen);
    const QPoint links(Oeffner.left() + (Oeffner.width() - rahmen.width()) / 2,
                       Oeffner.top() + (Oeffner.height() - rahmen.height()) / 2);
    return QRect(links, rahmen).marginsRemoved(Rahmen);
}

} // namespace frigano
