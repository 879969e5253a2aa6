// Saves that meet a full disk or a folder without write right: every writer of the program's
// files reports the failure and leaves the file it would have replaced as it was.

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"
#include "print/pdfausgabe.h"
#include "print/seitenspeicher.h"

#include "model/projekt.h"

#include "draw/canvas.h"
#include "base/inifile2.h"

#include "platform/registrystore.h"
#include "platform/savefile.h"

#include "support/fakes.h"
#include "support/vollesdateisystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace frigano;
using test::VolleSaveFile;

namespace {

// One writer of the program's files: it saves into Datei a content that grows with Runde
// (round 0 writes the original, round 1 the replacement). True when it reports success.
struct Schreiber
{
    // Name is handed to SCOPED_TRACE, so a failure message says which writer failed.
    const char *Name;
    std::function<bool(const QString &Datei, int Runde)> Speichern;
    // The ini store tells the user of a failed save.
    bool MeldetDemBenutzer = false;
};

// Round 0 writes a 200-character remark and 5 values, round 1 a 3200-character remark and 45
// values, so the replacement is always larger than the original. Gepackt chooses the packed form
// of the same project.
bool projektSpeichern(const QString &Datei, int Runde, bool Gepackt)
{
    tProjekt p;
    p.pnr = QStringLiteral("P-%1").arg(Runde);
    p.Bemerkung = QString(200 + Runde * 3000, u'x');
    for (int i = 0; i < 5 + Runde * 40; ++i) {
        tKwert k;
        k.Titel = QStringLiteral("W%1").arg(i);
        k.k = 0.25 + i;
        p.KWerte.append(k);
    }
    TIniFile2 ini(Datei);
    ini.Clear();
    p.Speichern(ini);
    ini.setPacked(Gepackt);
    // Close is where the file is written, and its result is what the writer reports.
    return ini.Close();
}

bool iniSpeichern(const QString &Datei, int Runde)
{
    TIniFile2 ini(Datei);
    // Round 0 writes 20 keys and round 1 writes 320.
    for (int i = 0; i < 20 + Runde * 300; ++i) {
        ini.WriteString(QStringLiteral("Allgemein"),
                        QStringLiteral("Schluessel%1").arg(i),
                        QStringLiteral("Wert %1 von Runde %2").arg(i).arg(Runde));
    }
    return ini.Close();
}

bool pdfSpeichern(const QString &Datei, int Runde)
{
    SeitenSpeicher speicher;
    TCanvasOri flaeche(speicher.Canvas());
    flaeche.SetFontName(QStringLiteral("Arial"));
    flaeche.SetFontHeight(fontHeightFromSize(10, 254));
    speicher.beginDoc();
    // The loop bound is inclusive, so round 0 makes one page and round 1 makes four. Only pages
    // after the first call neueSeite.
    for (int seite = 0; seite <= Runde * 3; ++seite) {
        if (seite > 0) {
            speicher.neueSeite();
        }
        flaeche.TextOut(200, 200, QStringLiteral("Seite %1 von Runde %2").arg(seite).arg(Runde));
    }
    speicher.endDoc();
    QString fehler;
    // Success needs both a true return and an empty error text, so a failure that is reported only
    // through fehler still counts.
    return SaveAsPDF(speicher, Datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)
           && fehler.isEmpty();
}

bool registrySpeichern(const QString &Datei, int Runde)
{
    const auto store = makeFileRegistryStore(Datei);
    // The value name carries the round, and the string holds 100 characters in round 0 and 5100 in
    // round 1.
    return store->setValue(RegistryRoot::CurrentUser,
                           QStringLiteral("Software\\Frigano"),
                           QStringLiteral("Runde%1").arg(Runde),
                           RegistryValue::string(QString(100 + Runde * 5000, u'r')));
}

bool layoutSpeichern(const QString &Datei, int Runde)
{
    TTool_Layout layout;
    // One line tool is added in round 0 and 51 in round 1.
    for (int i = 0; i <= Runde * 50; ++i) {
        layout.Tools().Add(std::make_unique<TTool_Line>());
    }
    return layout.SaveToFile(Datei);
}

// The third field is true only for the writers that go through TIniFile2.
const Schreiber kSchreiber[] = {
        {"Projektdatei",
         [](const QString &d, int r) { return projektSpeichern(d, r, false); },
         true},
        {"Projektdatei gepackt",
         [](const QString &d, int r) { return projektSpeichern(d, r, true); },
         true},
        {"Ini-Datei", iniSpeichern, true},
        {"PDF", pdfSpeichern, false},
        {"Registry-Datei", registrySpeichern, false},
        {"Layout-Datei", layoutSpeichern, false},
};

class Speichern : public test::FoundationTest
{
protected:
    void TearDown() override
    {
        // An ASSERT inside pruefeFehlschlag leaves it before its own reset. Resetting here keeps a
        // failing factory from reaching the next test.
        setSaveFileFactory({});
        FoundationTest::TearDown();
    }

    // Writes the original into Datei, lets `stoeren` spoil the disk, saves again and checks
    // that the save failed and left the original and no temporary file behind.
    void pruefeFehlschlag(const Schreiber &s,
                          const QString &Ordner,
                          const std::function<void()> &stoeren)
    {
        SCOPED_TRACE(s.Name);
        const QString datei = Ordner + QStringLiteral("/datei");
        // The original must be saved while the normal factory is still in place, so the spoiling
        // in stoeren affects only round 1.
        ASSERT_TRUE(s.Speichern(datei, 0));
        const QString vorher = test::dateiHash(datei);
        ASSERT_FALSE(vorher.isEmpty());
        // The listing taken before the spoiling is compared with the one taken after. Only an
        // entry named fueller is forgiven, so any other new entry, such as a leftover temporary
        // file, fails the check.
        const QStringList dateien = test::dateienIn(Ordner);
        // Clearing here means only messages from the failed save are counted below.
        ui.requests.clear();

        stoeren();
        EXPECT_FALSE(s.Speichern(datei, 1));

        EXPECT_EQ(test::dateiHash(datei), vorher);
        QStringList nachher = test::dateienIn(Ordner);
        nachher.removeAll(QStringLiteral("fueller"));
        EXPECT_EQ(nachher, dateien);
        if (s.MeldetDemBenutzer) {
            // Exactly one message is expected: none means the failure went unreported, and two
            // means it was reported twice.
            ASSERT_EQ(ui.requests.size(), 1);
            EXPECT_TRUE(ui.requests.first().text.contains(datei))
                    << ui.requests.first().text.toStdString();
            // The system's reason in German.
            EXPECT_FALSE(ui.requests.first().text.contains(QStringLiteral("No space left")))
                    << ui.requests.first().text.toStdString();
        }
        // Each writer's round 0 in the loop must again use the normal factory.
        setSaveFileFactory({});
    }
};

} // namespace

TEST_F(Speichern, AWriterThatRunsOutOfRoomKeepsTheOriginal)
{
    // Every writer runs once with each Art, which makes twelve runs in all.
    for (const auto art : {VolleSaveFile::Art::Luegen, VolleSaveFile::Art::Verweigern}) {
        SCOPED_TRACE(art == VolleSaveFile::Art::Luegen ? "lügt" : "verweigert");
        for (const Schreiber &s : kSchreiber) {
            // A fresh folder per writer makes the file listing start with only that writer's file.
            QTemporaryDir ordner;
            ASSERT_TRUE(ordner.isValid());
            pruefeFehlschlag(s, ordner.path(), [art]() {
                setSaveFileFactory([art](const QString &name) {
                    return std::make_unique<VolleSaveFile>(name, 100, art);
                });
            });
        }
    }
}

TEST_F(Speichern, AFullFileSystemKeepsTheOriginal)
{
    for (const Schreiber &s : kSchreiber) {
        test::KleinesDateisystem tmpfs(128);
        // GTEST_SKIP ends the whole test, so either every writer is checked on the small file
        // system or none is.
        if (!tmpfs.bereit()) {
            GTEST_SKIP() << "kein kleines Dateisystem: " << tmpfs.grund().toStdString()
                         << " (der Fall wird mit dem vollen Schreiber geprüft)";
        }
        pruefeFehlschlag(s, tmpfs.ordner(), [&tmpfs]() { ASSERT_TRUE(tmpfs.fuellen()); });
    }
}

TEST_F(Speichern, AFolderWithoutWriteRightIsReportedWithTheFileName)
{
    // As root the folder is a tmpfs mounted read-only (root may write into any folder);
    // otherwise a folder without the write right.
    test::KleinesDateisystem tmpfs;
    QTemporaryDir ersatz;
    const QString ordner = tmpfs.bereit() ? tmpfs.ordner() : ersatz.path();
    const QString datei = ordner + QStringLiteral("/frigano.ini");
    if (tmpfs.bereit()) {
        ASSERT_TRUE(tmpfs.schreibschuetzen());
    } else {
        // Read and execute stay set, so the folder can still be listed and entered, but no file
        // can be created in it.
        ASSERT_TRUE(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
    }

    TIniFile2 ini(datei);
    ini.WriteString(QStringLiteral("Allgemein"), QStringLiteral("Datei"), QStringLiteral("x.frg"));
    EXPECT_FALSE(ini.Close());
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.first().kind, QStringLiteral("dlg"));
    EXPECT_TRUE(ui.requests.first().text.contains(datei)) << ui.requests.first().text.toStdString();
    // With the system's reason in German.
    EXPECT_TRUE(ui.requests.first().text.contains(tmpfs.bereit()
                                                          ? QStringLiteral("schreibgeschützt")
                                                          : QStringLiteral("Zugriff verweigert")))
            << ui.requests.first().text.toStdString();
    // The failed save must not leave the target file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(datei));

    if (!tmpfs.bereit()) {
        // The write right is given back so QTemporaryDir can remove the folder when it is
        // destroyed.
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(Speichern, ASaveThatSucceedsReplacesTheFileWholly)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ziel"));
    QString fehler;
    ASSERT_TRUE(saveFileAtomically(datei, QByteArray(50000, 'a'), fehler));
    // The second content is far shorter than the first. If the file were overwritten in place, a
    // tail of the 50000 bytes would remain, and the exact comparison below would catch it.
    ASSERT_TRUE(saveFileAtomically(datei, QByteArrayLiteral("kurz"), fehler))
            << fehler.toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("kurz"));
    // Only the target is left, so no temporary file from either save remains in the folder.
    EXPECT_EQ(test::dateienIn(ordner.path()), QStringList{QStringLiteral("ziel")});
}
