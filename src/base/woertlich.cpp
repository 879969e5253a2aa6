#include "woertlich.h"

namespace frigano {

QString woertlichAnzeigen(const QString &text)
{
    if (!text.contains(kWoertlichGrad) && !text.contains(kWoertlichStrich)) {
        return text;
    }
    QString shown = text;
    for (QChar &c : shown) {
        if (c == kWoertlichGrad) {
            c = QChar(0x00B0);
        } else if (c == kWoertlichStrich) {
            c = u'|';
        }
    }
    return shown;
}

} // namespace frigano
