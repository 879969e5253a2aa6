#pragma once

#include <QList>

#include <functional>
#include <memory>

namespace frigano {

class TTool_grund;

// A list of layout tools that owns them (frees them when they leave it or it ends) or only
// refers to tools that another list owns.
class WerkzeugListe
{
public:
    explicit WerkzeugListe(bool Besitzt = true)
        : m_besitzt(Besitzt)
    { }
    ~WerkzeugListe() { Clear(); }
    WerkzeugListe(const WerkzeugListe &) = delete;
    WerkzeugListe &operator=(const WerkzeugListe &) = delete;

    bool Besitzt() const { return m_besitzt; }
    // Changes the ownership of the tools in the list from now on.
    void setBesitzt(bool Besitzt) { m_besitzt = Besitzt; }

    int Count() const { return int(m_tools.size()); }
    TTool_grund *operator[](int I) const { return m_tools.at(I); }
    QList<TTool_grund *>::const_iterator begin() const { return m_tools.cbegin(); }
    QList<TTool_grund *>::const_iterator end() const { return m_tools.cend(); }
    int IndexOf(const TTool_grund *Tool) const
    {
        return int(m_tools.indexOf(const_cast<TTool_grund *>(Tool)));
    }

    void Add(TTool_grund *Tool) { m_tools.append(Tool); }
    void Add(std::unique_ptr<TTool_grund> Tool) { m_tools.append(Tool.release()); }
    // Empties the list, freeing the tools when it owns them.
    void Clear();
    // Takes Tool out, freeing it when the list owns it.
    void Remove(TTool_grund *Tool);
    // Takes the tools that Pruefen accepts out of the list, in their order, without freeing
    // them; one pass however many tools there are.
    QList<TTool_grund *> Herausnehmen(const std::function<bool(const TTool_grund &)> &Pruefen);

private:
    QList<TTool_grund *> m_tools;
    bool m_besitzt;
};

} // namespace frigano
