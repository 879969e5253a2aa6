#pragma once

#include "controls/dialogs/logic/ordnerwahl.h"

#include "base/files.h"
#include "base/folders.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano::test {

// The real folders of a temporary tree under faked mounts: Laufwerke lists the drives a test
// sets; folders in `unreadable` count as missing and list nothing (as for a user who may not
// read them); `listed` replaces the listing of a folder; a folder in `missingLooks` is missing
// for that many looks, then found as it is.
class FakeOrdnerSicht : public OrdnerSicht
{
public:
    QList<LaufwerkInfo> Laufwerke() const override { return drives; }
    bool Existiert(const QString &Ordner) const override
    {
        const QString ordner = NormalizeFolderW(Ordner);
        if (missingLooks.value(ordner) > 0) {
            --missingLooks[ordner];
            return false;
        }
        return !unreadable.contains(ordner) && myDirectoryExistsW(Ordner);
    }
    QStringList Unterordner(const QString &Ordner) const override
    {
        if (listed.contains(Ordner)) {
            return listed.value(Ordner);
        }
        if (unreadable.contains(Ordner)) {
            return {};
        }
        return QDir(Ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    bool OrdnerAnlegen(const QString &Ordner) override { return ForceFolder(Ordner); }

    QList<LaufwerkInfo> drives;
    QSet<QString> unreadable;
    QMap<QString, QStringList> listed;
    mutable QMap<QString, int> missingLooks;
};

// A temporary tree with the drive "root" (fixed, label "Daten-HD") at its top:
// root/Daten/{Alt,Neu,.x}.
class OrdnerTree
{
public:
    OrdnerTree()
    {
        EXPECT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        for (const char *d : {"Daten/Alt", "Daten/Neu", "Daten/.x"}) {
            EXPECT_TRUE(QDir().mkpath(root + QLatin1String(d)));
        }
        sicht.drives = {{root, DRIVE_FIXED, QStringLiteral("Daten-HD"), QString()}};
    }
    QString daten() const { return root + QStringLiteral("Daten/"); }

    QTemporaryDir tmp;
    QString root;
    FakeOrdnerSicht sicht;
};

} // namespace frigano::test
