#pragma once

#include "controls/core/logic/alignrects.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

namespace frigano {

// The Align of a widget (alNone unless set through SetAlign).
TAlign GetAlign(const QWidget *Widget);
// Sets the Align of Widget and arranges its parent's aligned children. From then on the
// parent arranges them again whenever it is resized or an aligned child is resized, shown,
// hidden, added or removed.
void SetAlign(QWidget *Widget, TAlign Align);
// Arranges the aligned children of Container in its client rectangle.
void RealignChildren(QWidget *Container);

// Keeps Container from arranging its aligned children while it lives; at its end (also
// after an exception) the container arranges them again. A nested guard for the same
// container leaves the switching to the outer one.
class AlignDisabled
{
public:
    explicit AlignDisabled(QWidget *Container);
    ~AlignDisabled();
    AlignDisabled(const AlignDisabled &) = delete;
    AlignDisabled &operator=(const AlignDisabled &) = delete;

private:
    QPointer<QWidget> m_container;
    const QWidget *m_raw = nullptr;
    bool m_outer = false;
};

} // namespace frigano
