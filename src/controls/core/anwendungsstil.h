#pragma once

#include <QProxyStyle>

namespace frigano {

// The application's style: the platform's own (QApplication's choice, a -style argument
// included), except that the picture of a menu bar's extension button, which shows only when
// the bar is too narrow for its menus, is made when it is first drawn: each menu bar asks for
// it as it is made, and making it reads Qt's picture files and looks through the picture
// plug-ins.
class Anwendungsstil : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap Bild,
                       const QStyleOption *Option,
                       const QWidget *Widget) const override;
};

} // namespace frigano
