/*
 * Translates the English error phrases of file operations into German by replacing each known
 * phrase wherever it occurs in the message, so surrounding text, such as a file name or Qt's own
 * wording, stays unchanged.
 */
#include "dateifehler.h"

namespace frigano {

namespace {

// Plain pointers keep the table constexpr, with nothing built at run time.
struct Uebersetzung
{
    const char *englisch;
    const char16_t *deutsch;
};

// The errno texts of glibc that file operations give; Qt passes them on untranslated
// (qt_error_string), also inside its own messages. A text that holds another comes first.
constexpr Uebersetzung kTexte[] = {
        {"Read-only file system", u"Das Dateisystem ist schreibgeschützt"},
        {"No space left on device", u"Kein Speicherplatz mehr auf dem Datenträger"},
        {"Disk quota exceeded", u"Speicherplatz-Kontingent überschritten"},
        {"File too large", u"Datei zu groß"},
        {"Permission denied", u"Zugriff verweigert"},
        {"Operation not permitted", u"Vorgang nicht zulässig"},
        {"No such file or directory", u"Datei oder Verzeichnis nicht gefunden"},
        {"Not a directory", u"Kein Verzeichnis"},
        {"Is a directory", u"Ist ein Verzeichnis"},
        {"File exists", u"Die Datei existiert bereits"},
        {"Directory not empty", u"Das Verzeichnis ist nicht leer"},
        {"File name too long", u"Dateiname zu lang"},
        {"Too many open files in system", u"Zu viele offene Dateien im System"},
        {"Too many open files", u"Zu viele offene Dateien"},
        {"Input/output error", u"Ein-/Ausgabefehler"},
        {"Device or resource busy", u"Gerät oder Ressource belegt"},
        {"Text file busy", u"Datei wird gerade ausgeführt"},
        {"Invalid cross-device link", u"Verschieben zwischen Datenträgern nicht möglich"},
        {"Too many levels of symbolic links", u"Zu viele Ebenen symbolischer Verknüpfungen"},
        {"Stale file handle", u"Veralteter Datei-Verweis"},
        {"Unknown error", u"Unbekannter Fehler"},
};

} // namespace

QString DateiFehlerText(const QString &Meldung)
{
    // Trimmed first, so a message of only spaces counts as empty.
    const QString text = Meldung.trimmed();
    if (text.isEmpty()) {
        return QStringLiteral("Unbekannter Fehler");
    }
    QString deutsch = text;
    // Every entry runs over the whole text, case-insensitively, so a message holding two known
    // phrases gets both translated. Order matters: "Too many open files in system" is listed
    // before "Too many open files", or the shorter entry would replace part of it and leave " in
    // system" in English.
    for (const Uebersetzung &u : kTexte) {
        deutsch.replace(QLatin1String(u.englisch),
                        QString::fromUtf16(u.deutsch),
                        Qt::CaseInsensitive);
    }
    return deutsch;
}

} // namespace frigano
