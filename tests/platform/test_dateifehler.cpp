#include "platform/dateifehler.h"

#include <gtest/gtest.h>

using namespace frigano;

TEST(DateiFehlerText, GivesCommonFileErrorsInGerman)
{
    struct Fall
    {
        const char *meldung;
        const char *erwartet;
    };
    const Fall faelle[] = {
            {"Read-only file system", "Das Dateisystem ist schreibgeschützt"},
            {"No space left on device", "Kein Speicherplatz mehr auf dem Datenträger"},
            {"Permission denied", "Zugriff verweigert"},
            {"No such file or directory", "Datei oder Verzeichnis nicht gefunden"},
            {"Disk quota exceeded", "Speicherplatz-Kontingent überschritten"},
            {"Is a directory", "Ist ein Verzeichnis"},
            {"Input/output error", "Ein-/Ausgabefehler"},
            // The longer text wins over the one it holds.
            {"Too many open files in system", "Zu viele offene Dateien im System"},
            {"Too many open files", "Zu viele offene Dateien"},
            // Case and blanks around it as strerror or Qt may give them.
            {" read-only file system\n", "Das Dateisystem ist schreibgeschützt"},
            // Inside one of Qt's own (translated) messages.
            {"Kann Datei nicht öffnen: Permission denied",
             "Kann Datei nicht öffnen: Zugriff verweigert"},
            // German or unknown texts stay.
            {"Die Datei existiert bereits", "Die Datei existiert bereits"},
            {"Exec format error", "Exec format error"},
            {"", "Unbekannter Fehler"},
            {"Unknown error", "Unbekannter Fehler"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.meldung);
        EXPECT_EQ(DateiFehlerText(QString::fromUtf8(f.meldung)), QString::fromUtf8(f.erwartet));
    }
}
