#pragma once

#include "dialogs/infoform.h"

#include "print/vorschau/druckerzugang.h"

#include <QList>
#include <QString>

#include <memory>

class QWidget;

namespace frigano {

class TDruck2;
class TGrafikForm;
class TInfoForm;
class TKuehl_Einstellungform;
class TKuehl_Kopierform;
class TKuehlForm;
class TKuehl_MaschinForm;
class TKuehl_PersonForm;
class TKuehl_StoffForm;
class Tkuehl_raumSkizzeform;
class TRaumDrehenForm;
class TgvForm;
class Tkuehl_AnlagenForm;
class Tkuehl_Lightform;
class Tkuehl_addkuehlform;

// The forms of the running program, created once in the start order and kept until the end:
// the main window first (the application's main form; the VDI 2078 tables are read at their
// first need, right after its first show), the persons and lighting dialogs, the
// print preview on the printers of Drucker (the system's when nullptr), the material dialog,
// the glazing dialog, the machines dialog, the graph form, the plant-times dialog, the
// settings dialog (the first access to the program ini, which copies a template from the
// program folder) and the room sketch, which the main window's report commands,
// "Einstellungen..." and sketch hooks use; the load dialogs are handed to the main window's
// load lists; the information form's creation runs the start-up of Einrichtung (which may end
// the program); last the layout print form "Druck2" on the same printers, which no command
// shows. The folder dialog is made on its first use. Freed in reverse order.
class Startformen
{
public:
    explicit Startformen(std::unique_ptr<DruckerZugang> Drucker = nullptr,
                         InfoFormStart Einrichtung = {});
    ~Startformen();
    Startformen(const Startformen &) = delete;
    Startformen &operator=(const Startformen &) = delete;

    TKuehlForm &Hauptfenster() const { return *m_hauptfenster; }
    TKuehl_Kopierform &Kopierform() const { return *m_kopierform; }
    TGrafikForm &GrafikForm() const { return *m_grafikForm; }
    TRaumDrehenForm &RaumDrehenForm() const { return *m_raumDrehenForm; }
    Tkuehl_addkuehlform &Addkuehlform() const { return *m_addkuehlform; }
    TKuehl_Einstellungform &Einstellungform() const { return *m_einstellungform; }
    Tkuehl_raumSkizzeform &Skizzenform() const { return *m_skizzenform; }
    TgvForm &gvForm() const { return *m_gvForm; }
    TInfoForm &InfoForm() const { return *m_infoForm; }
    TDruck2 &Druck2() const { return *m_druck2; }
    // The forms in the order of their creation.
    const QList<QWidget *> &Formen() const { return m_formen; }

private:
    // Form made with Args, noted in m_formen.
    template<class Form, class... Args>
    std::unique_ptr<Form> erzeugen(Args &&...args);
    void raumdialogeVerbinden();
    void formenVerbinden();

    QList<QWidget *> m_formen;

    std::unique_ptr<TKuehlForm> m_hauptfenster;
    std::unique_ptr<TKuehl_PersonForm> m_personForm;
    std::unique_ptr<Tkuehl_Lightform> m_lightform;
    std::unique_ptr<TKuehl_StoffForm> m_stoffForm;
    std::unique_ptr<TgvForm> m_gvForm;
    std::unique_ptr<TKuehl_MaschinForm> m_maschinForm;
    std::unique_ptr<TKuehl_Kopierform> m_kopierform;
    std::unique_ptr<TGrafikForm> m_grafikForm;
    std::unique_ptr<Tkuehl_AnlagenForm> m_anlagenForm;
    std::unique_ptr<TRaumDrehenForm> m_raumDrehenForm;
    std::unique_ptr<Tkuehl_addkuehlform> m_addkuehlform;
    std::unique_ptr<TKuehl_Einstellungform> m_einstellungform;
    std::unique_ptr<Tkuehl_raumSkizzeform> m_skizzenform;
    std::unique_ptr<TInfoForm> m_infoForm;
    std::unique_ptr<TDruck2> m_druck2;
};

// The program's start block: the foundation, the program's identity, design font and Qt's
// German texts (qtbase_de), the control library, the program start with the single-instance
// check, the forms, the event loop with the main window shown, then the program's end.
// Returns the process exit code.
int runFrigano(int argc, char **argv);

// The start block for tests and benchmarks, in process: the program's identity, design font
// and Qt's German texts as at the program's start, the program start without the
// single-instance check, every folder it looks at inside Arbeitsordner (which becomes the
// working folder), and the forms (the print preview on Drucker, the system's printers when
// nullptr); no event loop, the main window not yet shown. The caller has set up the
// foundation and the control library (as the widget test fixture does). Its registry is the
// file "registry.reg" in Arbeitsordner, and an end of the program that the information form
// asks for is only logged. Freeing it frees the forms and runs the program end.
class Testlauf
{
public:
    explicit Testlauf(const QString &Arbeitsordner,
                      std::unique_ptr<DruckerZugang> Drucker = nullptr);
    ~Testlauf();
    Testlauf(const Testlauf &) = delete;
    Testlauf &operator=(const Testlauf &) = delete;

    TKuehlForm &Hauptfenster() const { return m_formen->Hauptfenster(); }
    Startformen &Formen() const { return *m_formen; }

private:
    class Umgebung;
    std::unique_ptr<Umgebung> m_umgebung;
    std::unique_ptr<RegistryStore> m_registry;
    std::unique_ptr<Startformen> m_formen;
};

} // namespace frigano
