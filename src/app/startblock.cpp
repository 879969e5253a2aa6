#include "startblock.h"

#include "base/foundation.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/switches.h"

#include <QApplication>

namespace frigano {

int runFrigano(int argc, char **argv)
{
    QApplication app(argc, argv);
    setProcessArguments(QCoreApplication::arguments().mid(1));
    FoundationStart();

    TProgInfo &info = progInfo();
    info.ProgId = QStringLiteral("FRIGANO");
    info.Titel = QStringLiteral("Frigano");
    info.Version = QStringLiteral("%1.%2").arg(FRIGANO_VERSION_MAJOR).arg(FRIGANO_VERSION_MINOR);
    info.VersionNr = FRIGANO_VERSION_MAJOR * 100 + FRIGANO_VERSION_MINOR;
    info.TitelVersion = info.Titel + QLatin1Char(' ') + info.Version;
    QApplication::setApplicationName(info.Titel);

    Log(QStringLiteral("Programmstart: ") + info.TitelVersion, 0);

    ProgrammEndet = true;
    Log(QStringLiteral("Programmende"), 0);
    FoundationEnd();
    return 0;
}

} // namespace frigano
