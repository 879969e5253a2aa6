#pragma once

#include "base/proginfo.h"

#include "platform/launcher.h"
#include "platform/mailhandoff.h"

#include "support/fakes.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace frigano::test {

// What the preview's commands reach outside: the program's names and its temporary, data
// and documents folders in a temporary folder, and a launcher and mail hand-off that only
// record. Made after the foundation fixture's set-up, freed before its tear-down.
class VorschauUmgebung
{
public:
    VorschauUmgebung()
    {
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.Titel = QStringLiteral("Frigano");
        info.TitelVersion = QStringLiteral("Frigano 1.0");
        info.Firma = QStringLiteral("Kältebau Muster");
        info.TempPfad = ordner(QStringLiteral("temp"));
        info.DatenPfad = ordner(QStringLiteral("daten"));
        info.EigenePfad = ordner(QStringLiteral("dokumente"));
        setLauncher(&launched);
        setMailHandoff(&handoff);
    }
    ~VorschauUmgebung()
    {
        setLauncher(nullptr);
        setMailHandoff(nullptr);
    }
    VorschauUmgebung(const VorschauUmgebung &) = delete;
    VorschauUmgebung &operator=(const VorschauUmgebung &) = delete;

    QString pfad(const QString &Name) const { return tmp.filePath(Name); }
    // A folder in the temporary folder, made when missing, with a trailing "/".
    QString ordner(const QString &Name) const
    {
        QDir(tmp.path()).mkpath(Name);
        return tmp.filePath(Name) + u'/';
    }
    // The documents opened, in order.
    QStringList geoeffnet() const { return launched.targets(LaunchCall::Kind::Document); }

    QTemporaryDir tmp;
    RecordingLauncher launched;
    RecordingMailHandoff handoff;
};

} // namespace frigano::test
