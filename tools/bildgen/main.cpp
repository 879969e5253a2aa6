/*
 * Builds every generated picture of the program's image folder and the README that describes them.
 * The steps run in a fixed order: read manifest.txt, build the two icon strips from it, then read
 * kuehlform16.txt and build the form strip. Only after all of that are any files written, and the
 * first failing step ends the run with its message. Each file is committed on its own, so files
 * written before a later failure stay in place. README.md comes last.
 */
#include "bildgen.h"
#include "fensterbild.h"
#include "formbilder.h"
#include "traeger.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

// frigano_bildgen <tools/bildgen folder> <data/images folder>: reads manifest.txt,
// kuehlform16.txt and the Tango icons of the first folder and writes images16.png,
// images32.png, kuehlform16.png, the window drawing, the list view's sort arrows, the girder
// sketch traeger.bmp and README.md into the second.
// Exit code 0 on success, 1 with a line on stderr otherwise.
int main(int argc, char **argv)
{
    // This must be set before the QGuiApplication exists, because the platform plugin is chosen in
    // its constructor. The offscreen plugin lets the tool run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Prints the message with the tool's prefix and returns 1, so every failure can be written as
    // return fail(...).
    auto fail = [](const QString &text) {
        std::fputs(qPrintable(QStringLiteral("frigano_bildgen: ") + text + QLatin1Char('\n')),
                   stderr);
        return 1;
    };
    if (argc != 3) {
        return fail(QStringLiteral("usage: frigano_bildgen <tools/bildgen> <data/images>"));
    }
    const QDir quelle(QString::fromLocal8Bit(argv[1]));
    const QDir ziel(QString::fromLocal8Bit(argv[2]));

    QFile manifest(quelle.filePath(QStringLiteral("manifest.txt")));
    if (!manifest.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read ") + manifest.fileName());
    }
    QList<frigano::bildgen::Eintrag> eintraege;
    QString fehler;
    // On false, fehler holds the message that is printed. The same string is reused by the later
    // steps.
    if (!frigano::bildgen::LeseManifest(QString::fromUtf8(manifest.readAll()), eintraege, fehler)) {
        return fail(fehler);
    }
    frigano::bildgen::Ergebnis ergebnis;
    if (!frigano::bildgen::Erzeuge(eintraege,
                                   quelle.filePath(QStringLiteral("tango")),
                                   ergebnis,
                                   fehler)) {
        return fail(fehler);
    }
    QFile formManifest(quelle.filePath(QStringLiteral("kuehlform16.txt")));
    if (!formManifest.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read ") + formManifest.fileName());
    }
    QList<frigano::bildgen::FormBild> formBilder;
    QImage formStreifen;
    QString formText;
    // The || short-circuits, so the form strip is only built once its manifest has parsed.
    if (!frigano::bildgen::LeseFormManifest(QString::fromUtf8(formManifest.readAll()),
                                            formBilder,
                                            fehler)
        || !frigano::bildgen::ErzeugeFormStreifen(formBilder,
                                                  quelle.filePath(QStringLiteral("tango")),
                                                  QStringLiteral(
                                                          "The main window's strip ImageList1"),
                                                  QStringLiteral("kuehlform16.png"),
                                                  formStreifen,
                                                  formText,
                                                  fehler)) {
        return fail(fehler);
    }
    // The README sections keep this order: the text from Erzeuge, then the form strip, the window
    // drawing and the girder sketch.
    ergebnis.Liesmich += formText + frigano::bildgen::FensterbildText()
                         + frigano::bildgen::TraegerLiesmich();
    // Encodes through PngOhneFilter and writes through QSaveFile. The target is replaced only if
    // every byte was written and the commit succeeds; a short write counts as a failure.
    const auto ungefiltert = [&ziel](const QImage &Bild, const QString &Name) {
        QSaveFile datei(ziel.filePath(Name));
        const QByteArray png = frigano::bildgen::PngOhneFilter(Bild);
        return datei.open(QIODevice::WriteOnly) && datei.write(png) == png.size() && datei.commit();
    };
    // Only the two icon strips use the unfiltered encoder. The form strip and the window drawing
    // go through QImage::save as PNG, and the girder sketch as BMP. The first failure skips the
    // writes after it.
    if (!ungefiltert(ergebnis.Streifen16, QStringLiteral("images16.png"))
        || !ungefiltert(ergebnis.Streifen32, QStringLiteral("images32.png"))
        || !formStreifen.save(ziel.filePath(QStringLiteral("kuehlform16.png")), "PNG")
        || !frigano::bildgen::ZeichneFensterbild()
                    .save(ziel.filePath(frigano::bildgen::kFensterbildDatei), "PNG")
        || !frigano::bildgen::ZeichneTraeger().save(ziel.filePath(frigano::bildgen::kTraegerDatei),
                                                    "BMP")) {
        return fail(QStringLiteral("cannot write the strips into ") + ziel.path());
    }
    // One file per arrow block, named by PfeilDatei.
    for (const auto &[block, bild] : std::as_const(ergebnis.Pfeile)) {
        if (!bild.save(ziel.filePath(frigano::bildgen::PfeilDatei(block)), "PNG")) {
            return fail(QStringLiteral("cannot write the arrows into ") + ziel.path());
        }
    }
    // Written last, so the README is only replaced once every image has been written.
    QSaveFile liesmich(ziel.filePath(QStringLiteral("README.md")));
    const QByteArray text = ergebnis.Liesmich.toUtf8();
    if (!liesmich.open(QIODevice::WriteOnly) || liesmich.write(text) != text.size()
        || !liesmich.commit()) {
        return fail(QStringLiteral("cannot write ") + liesmich.fileName());
    }
    return 0;
}
