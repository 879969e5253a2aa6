#pragma once

#include "draw/colors.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QObject;

namespace frigano {

// Border of an own control: bsSingle draws a border of BorderWidth() pixels.
enum TBorderStyle : quint8 { bsNone, bsSingle };

enum TMouseButton : quint8 { mbLeft, mbRight, mbMiddle };

// Event types of the controls and forms. Sender is the control or form that fires the event.
// Key is a Windows virtual-key code (colors.h, VirtualKeyFromQtKey); a handler that sets it
// to 0 takes the key. KeyPress gets one character; setting it to 0 takes it. Mouse positions
// are pixels in the control.
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TKeyEvent = std::function<void(QObject *Sender, quint16 &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
using TMouseEvent
        = std::function<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject *Sender, TShiftState Shift, int X, int Y)>;
using tStringEvent = std::function<void(QObject *Sender, const QString &Text)>;
using tStringVarEvent = std::function<void(QObject *Sender, QString &Text)>;
using tStringListEvent = std::function<void(QObject *Sender, const QStringList &List)>;
using tIntegerEvent = std::function<void(QObject *Sender, int Value)>;

} // namespace frigano
