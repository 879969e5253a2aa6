#pragma once

#include <QSet>
#include <QString>

namespace frigano {

// The information boxes of one rendering through a layout: each text is shown once, however
// often the elements that meet it are measured and painted. The renderer starts every
// rendering with an empty set.
class LayoutMeldungen
{
public:
    // Shows Text in the information box unless it was shown since the last leeren().
    void zeigen(const QString &Text);
    void leeren() { m_gezeigt.clear(); }

private:
    QSet<QString> m_gezeigt;
};

// Shows Text through Meldungen, or every time when there is none.
void layoutMeldung(LayoutMeldungen *Meldungen, const QString &Text);

} // namespace frigano
