#pragma once

#include <QMenuBar>

namespace frigano {

class TmyMenuItem;

// The program's main menu: a menu bar whose items open owner-drawn sub-menus (the items'
// SubMenu); the bar itself is the platform's.
class tmyMainMenu : public QMenuBar
{
    Q_OBJECT
public:
    explicit tmyMainMenu(QWidget *Owner = nullptr);
    ~tmyMainMenu() override;

    // Use the flat look when the style's modern look is on.
    bool CanModern() const { return m_canModern; }
    void SetCanModern(bool Value);

    // Appends Item to the bar; the bar takes it over.
    void Add(TmyMenuItem *Item);
    int Count() const;
    // The item at Index; nullptr outside 0 .. Count() - 1.
    TmyMenuItem *Items(int Index) const;

private:
    bool m_canModern = true;
};

} // namespace frigano
