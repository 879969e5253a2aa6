#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <mutex>
#include <random>

class QEventLoop;

namespace frigano::test {

// A random user at the program's windows. From a seeded std::mt19937 it sends clicks, double
// and right clicks, drags, wheel turns, keys (Esc, Enter, Tab, Del, F4, Ctrl+A/C/V/X, ...),
// Alt+letters and typed texts to a random point of the newest window, or of the open popup
// or modal form, through the window system's input path, and lets the program process them.
// Each event is sent from its own posted call, so a modal form's event loop sends the next
// ones while it runs. After the last event every popup and modal form left open is closed.
class Zufallsnutzer : public QObject
{
public:
    Zufallsnutzer(quint32 Saat, int Ereignisse);
    ~Zufallsnutzer() override;
    Zufallsnutzer(const Zufallsnutzer &) = delete;
    Zufallsnutzer &operator=(const Zufallsnutzer &) = delete;

    // Sends the events and returns once the last modal form is closed again.
    void laufen();
    // Sends no further event (the open forms are still closed); Grund goes into the list.
    void abbrechen(const QString &Grund);

    // Runs before each event while no modal form or popup is open (a restart fits there).
    std::function<void()> VorEreignis;

    // A number 0..Bis-1 from the seeded generator (for answers the program asks for).
    int zahl(int Bis);
    // Keeps a line for the report (and prints it at once when FRIGANO_ZUFALL_ALLE is set).
    void notiere(const QString &Zeile);
    int gesendet() const { return m_gesendet; }
    // The last Anzahl lines (events and notes), oldest first. Safe from any thread.
    QStringList letzte(int Anzahl) const;
    // Counts the events sent and the forms closed: it stands still while the program does
    // not answer (also while it runs an event loop of its own that never ends).
    quint64 puls() const { return m_puls.load(); }

    // Set while the program processes events without the user's input (a wait): posted
    // calls then send nothing.
    int Gehalten = 0;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void planen();
    void schritt();
    void schliessen(QWidget *Offen);
    void loesen();
    QWidget *ziel(QWidget *Offen);
    void senden(QWidget *Fenster);
    QPoint punkt(const QWidget *Fenster);
    QString text();

    std::mt19937 m_rnd;
    quint32 m_saat;
    int m_ereignisse;
    int m_gesendet = 0;
    int m_tiefe = 0;
    bool m_abgebrochen = false;
    QEventLoop *m_schleife = nullptr;
    int m_aufraeumschritte = 0;
    int m_gehalteneSchritte = 0;
    int m_leerlauf = 0;
    // The popup or modal form open when each event under way was sent.
    QList<QPointer<QWidget>> m_offenBeimSenden;
    // The same modal form as target: after many events its close box is pressed.
    QPointer<QWidget> m_letztesOffen;
    int m_amOffenen = 0;
    int m_schliessversuche = 0;
    QList<QPointer<QWidget>> m_fenster;
    std::atomic<quint64> m_puls{0};
    mutable std::mutex m_zeilenSperre;
    QStringList m_zeilen;
};

} // namespace frigano::test
