#pragma once

#include <QMargins>
#include <QRect>

namespace frigano {

// Where a window opens (pixels): Client is its client geometry, Rahmen the frame the window
// system draws around it, Bereich the screen's available area. The frame (Client grown by
// Rahmen) is cut to Bereich's size where it is larger, then moved the shortest way into
// Bereich; the result is the client geometry inside that frame. An empty or invalid Bereich
// leaves Client as it is.
QRect FensterImBereich(const QRect &Client, const QMargins &Rahmen, const QRect &Bereich);

// The client geometry of a window of client size Groesse and frame Rahmen whose frame is
// centred over the frame Oeffner of the window that opens it (pixels). An invalid Oeffner gives an invalid rectangle.
QRect UeberOeffner(const QSize &Groesse, const QMargins &Rahmen, const QRect &Oeffner);

} // namespace frigano
