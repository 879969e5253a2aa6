/*
 * Provides an X display for tests by starting Xvfb and then openbox, failing with a reason in
 * m_grund if either program is missing or does not come up. The server must start first:
 * serverStarten sets DISPLAY, and the window manager and the xcb probe both connect through it.
 * Each started process is tracked by pid in a member that beenden stops and resets. Manager is
 * stopped before server. While an XSitzung exists, xSitzung() returns it.
 */
#include "xsitzung.h"

#include "warten.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace frigano::test {

namespace {

using Uhr = std::chrono::steady_clock;
// How long a program of the session may take to come up.
constexpr auto kAnlauf = std::chrono::milliseconds(kWarteMs);

const XSitzung *&sitzung()
{
    // There is one slot, not a stack: each constructor overwrites it and each destructor sets it
    // to null.
    static const XSitzung *s = nullptr;
    return s;
}

// Starts Programm with Argumente, its output to /dev/null; Offen stays open in the child.
pid_t starten(const QByteArray &Programm, std::vector<QByteArray> Argumente, int Offen = -1)
{
    const pid_t pid = fork();
    // The parent gets the child's pid back, or -1 if fork failed; ende skips any pid that is not
    // positive.
    if (pid != 0) {
        return pid;
    }
    const int leer = open("/dev/null", O_RDWR);
    dup2(leer, STDIN_FILENO);
    dup2(leer, STDOUT_FILENO);
    dup2(leer, STDERR_FILENO);
    // Closing every inherited descriptor from 3 to 1023 except Offen keeps the child from holding
    // the test's pipes and sockets open.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != Offen) {
            close(fd);
        }
    }
    std::vector<char *> argv{const_cast<char *>(Programm.constData())};
    for (QByteArray &a : Argumente) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    execv(Programm.constData(), argv.data());
    // This is reached only if execv fails. _exit leaves the parent's copied stdio buffers and exit
    // handlers alone.
    _exit(127);
}

void ende(pid_t &Pid)
{
    // waitpid blocks until the child has exited. Setting Pid to -1 makes a second call, from the
    // destructor after a failed start, do nothing.
    if (Pid > 0) {
        kill(Pid, SIGTERM);
        waitpid(Pid, nullptr, 0);
    }
    Pid = -1;
}

// The window manager has taken the screen: it names itself on the root window.
bool verwalterDa(xcb_connection_t *X)
{
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    const QByteArray name("_NET_SUPPORTING_WM_CHECK");
    // With only_if_exists set to 1, the atom comes back as NONE until some client has created it,
    // so an absent manager reads as false.
    xcb_intern_atom_reply_t *atom
            = xcb_intern_atom_reply(X,
                                    xcb_intern_atom(X, 1, uint16_t(name.size()), name.constData()),
                                    nullptr);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        free(atom);
        return false;
    }
    xcb_get_property_reply_t *wert = xcb_get_property_reply(
            X, xcb_get_property(X, 0, wurzel, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool da = wert && xcb_get_property_value_length(wert) > 0;
    free(wert);
    free(atom);
    return da;
}

} // namespace

XSitzung::XSitzung()
{
    // The session is registered even when startup fails, so callers can read grund() from it.
    sitzung() = this;
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString verwalter = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (server.isEmpty() || verwalter.isEmpty()) {
        m_grund = QStringLiteral("Xvfb oder openbox fehlt (Debian: xvfb, openbox)");
        return;
    }
    // The window manager starts only if the server came up; on either failure, whatever was
    // started is stopped.
    if (!serverStarten(server) || !fensterverwalterStarten(verwalter)) {
        beenden();
    }
}

XSitzung::~XSitzung()
{
    beenden();
    sitzung() = nullptr;
}

bool XSitzung::serverStarten(const QString &Programm)
{
    int rohr[2];
    if (pipe(rohr) != 0) {
        m_grund = QStringLiteral("keine Pipe für Xvfb");
        return false;
    }
    // With -displayfd, Xvfb writes its display number to that descriptor, which is kept open in
    // the child as Offen.
    m_server = starten(QFile::encodeName(Programm),
                       {"-displayfd",
                        QByteArray::number(rohr[1]),
                        "-screen",
                        "0",
                        "1280x1024x24",
                        "-nolisten",
                        "tcp"},
                       rohr[1]);
    // The parent closes its write end so that read returns 0, ending the loop, if Xvfb exits
    // without writing.
    close(rohr[1]);
    // Xvfb writes its display number once it takes connections.
    QByteArray nummer;
    const auto bis = Uhr::now() + kAnlauf;
    // Bytes are read one at a time with 100 ms polls until a newline arrives or the deadline
    // passes. For example, "99\n" gives DISPLAY=":99".
    while (!nummer.endsWith('\n') && Uhr::now() < bis) {
        pollfd p{rohr[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (read(rohr[0], &c, 1) != 1) {
            break;
        }
        nummer.append(c);
    }
    close(rohr[0]);
    if (!nummer.endsWith('\n')) {
        m_grund = QStringLiteral("Xvfb meldet keinen Bildschirm");
        return false;
    }
    qputenv("DISPLAY", ':' + nummer.trimmed());
    return true;
}

bool XSitzung::fensterverwalterStarten(const QString &Programm)
{
    // A null display name makes xcb use the DISPLAY just set by serverStarten.
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        m_grund = QStringLiteral("keine Verbindung zu Xvfb");
        return false;
    }
    m_verwalter = starten(QFile::encodeName(Programm), {"--sm-disable"});
    const auto bis = Uhr::now() + kAnlauf;
    bool da = false;
    // The root window property is checked every 20 ms until openbox has set it or kAnlauf runs
    // out.
    while (!(da = verwalterDa(x)) && Uhr::now() < bis) {
        poll(nullptr, 0, 20);
    }
    xcb_disconnect(x);
    if (!da) {
        m_grund = QStringLiteral("openbox übernimmt den Bildschirm nicht");
    }
    return da;
}

void XSitzung::beenden()
{
    ende(m_verwalter);
    ende(m_server);
}

const XSitzung *xSitzung()
{
    return sitzung();
}

} // namespace frigano::test
