#include "startblock.h"

#include "base/foundation.h"
#include "base/numeric.h"
#include "base/proginfo.h"
#include "base/programstart.h"
#include "base/switches.h"
#include "base/textcollector.h"

#include "model/vditabellen.h"

#include "controls/core/application.h"
#include "controls/core/controlsstart.h"
#include "print/layout/radialdiagramm.h"

#include <QScreen>
#include <QStyleHints>

namespace frigano {

namespace {

// The start's view of the system, with the screens and the caret blink time of the desktop.
class DesktopStartEnvironment : public StartEnvironment
{
public:
    std::optional<QString> cursorBlinkRateText() const override
    {
        // Qt's flash time is a whole on-off cycle; the blink rate is one phase of it.
        return QString::number(QGuiApplication::styleHints()->cursorFlashTime() / 2);
    }

    DisplayMode displayMode() const override
    {
        DisplayMode mode;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            mode.Width = screen->size().width();
            mode.Height = screen->size().height();
            mode.Depth = screen->depth();
            mode.RefreshRate = roundToInt(screen->refreshRate());
        }
        return mode;
    }

    QList<QSize> monitorSizes() const override
    {
        QList<QSize> sizes;
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens) {
            sizes.append(screen->size());
        }
        return sizes;
    }
};

} // namespace

int runFrigano(int argc, char **argv)
{
    Application app(argc, argv);
    setProcessArguments(QCoreApplication::arguments().mid(1));
    FoundationStart();

    TProgInfo &info = progInfo();
    info.ProgId = QStringLiteral("FRIGANO");
    info.Titel = QStringLiteral("Frigano");

    // The message placeholders are filled and the built-in images loaded from here on.
    ControlsStart();

    // The print objects of the layout print form.
    RadialRegistrieren();

    DesktopStartEnvironment environment;
    setStartEnvironment(&environment);
    if (ProgrammStart(true)) {
        LadeVDITabellen();
    }

    ProgrammEnde();
    DrucklistFreigeben();
    ControlsEnd();
    FoundationEnd();
    setStartEnvironment(nullptr);
    return 0;
}

} // namespace frigano
