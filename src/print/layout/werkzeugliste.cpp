/*
 * Empties, shrinks or splits a tool list; tools are freed only when the list owns them, and those
 * a test takes out are handed back unfreed.
 */
#include "werkzeugliste.h"

#include "werkzeuge.h"

namespace frigano {

void WerkzeugListe::Clear()
{
    QList<TTool_grund *> tools;
    // The list is already empty while its tools are freed, last to first.
    tools.swap(m_tools);
    if (m_besitzt) {
        for (qsizetype i = tools.size() - 1; i >= 0; --i) {
            delete tools.at(i);
        }
    }
}

void WerkzeugListe::Remove(TTool_grund *Tool)
{
    // Only a tool found in the list is freed; any other pointer is left alone.
    if (m_tools.removeOne(Tool) && m_besitzt) {
        delete Tool;
    }
}

QList<TTool_grund *> WerkzeugListe::Herausnehmen(
        const std::function<bool(const TTool_grund &)> &Pruefen)
{
    QList<TTool_grund *> genommen;
    QList<TTool_grund *> bleiben;
    for (TTool_grund *tool : std::as_const(m_tools)) {
        (Pruefen(*tool) ? genommen : bleiben).append(tool);
    }
    // The rest stays in its order.
    m_tools.swap(bleiben);
    return genommen;
}

} // namespace frigano
