#pragma once

#include <QString>

#include <sys/types.h>

namespace frigano::test {

// A real window system for the tests of one program: an X server (Xvfb, 1280 x 1024) with
// the openbox window manager, started in the constructor and ended in the destructor. While
// it runs DISPLAY names it. Make it first in main, before the application object, and let the
// application object go first. Without Xvfb or openbox, or when either does not come up, it
// runs nothing and Grund says why.
class XSitzung
{
public:
    XSitzung();
    ~XSitzung();
    XSitzung(const XSitzung &) = delete;
    XSitzung &operator=(const XSitzung &) = delete;

    bool Laeuft() const { return m_grund.isEmpty(); }
    // Why it does not run; empty while it runs.
    const QString &Grund() const { return m_grund; }

private:
    bool serverStarten(const QString &Programm);
    bool fensterverwalterStarten(const QString &Programm);
    void beenden();

    QString m_grund;
    pid_t m_server = -1;
    pid_t m_verwalter = -1;
};

// The one session of the running test program (nullptr when none was made).
const XSitzung *xSitzung();

} // namespace frigano::test
