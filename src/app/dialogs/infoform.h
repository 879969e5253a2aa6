#pragma once

#include "app/logic/einrichtung.h"

#include "controls/core/myform.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace frigano {

class RegistryStore;
class TEdit2;
class TMyCheckbox;
class TMyGroupBox;
class TMyLabel;
class TPanelBtn;
class Tmybtn;

// What the setup form's start-up works on; each empty field takes the running program's.
struct InfoFormStart
{
    // The registry (registryStore() when nullptr).
    RegistryStore *Registry = nullptr;
    // The set-up state; nullopt: the set-up record in the working folder's program ini.
    std::optional<bool> Eingerichtet;
    // The command-line tail; nullopt: ParameterText().
    std::optional<QString> Parameter;
    // The running program file; empty: the start environment's.
    QString ProgDatei;
    // Ends the program; empty: ProgrammAbbruch.
    std::function<void()> Beenden;
};

// The setup wizard (welcome, options, finish) and the program's information page. Its
// creation runs the start-up: "/uninstall" ends the program, another registered installation
// takes over, a computer not yet set up gets the wizard modally ("/ini": installed without
// asking), a set-up one keeps its uninstall entry. Afterwards "Über..." shows the
// information page (Zeigen).
class TInfoForm : public TMyForm
{
    Q_OBJECT
public:
    explicit TInfoForm(InfoFormStart Start = {}, QWidget *Owner = nullptr);
    ~TInfoForm() override;

    // The information page, modally.
    void Zeigen();
    InfoSeite Seite() const { return m_seite; }
    void SetSeite(InfoSeite Value);
    // Lays out the current page.
    void SeiteZeigen();
    // The start-up asked the program to end (seen only where Beenden returns).
    bool Beendet() const { return m_beendet; }

    void weiterbtnClick();
    void zuClick();
    void abClick();
    void ChooseDirbtnClick();
    void startbtnClick();
    void homepagebtnClick();
    void EMailbtnClick();
    void LinkStartmenubtnClick();
    void DesktopLinkClick();

    // Closing the wizard asks "Setup beenden?"; the information page just closes.
    void done(int r) override;

    TMyLabel *ca1 = nullptr;
    TMyLabel *ca2 = nullptr;
    TMyLabel *ca3 = nullptr;
    TEdit2 *Pfadtxt = nullptr;
    Tmybtn *ChooseDirbtn = nullptr;
    Tmybtn *startbtn = nullptr;
    TMyCheckbox *tc1 = nullptr;
    TMyCheckbox *tc2 = nullptr;
    TMyGroupBox *GroupBox2 = nullptr;
    Tmybtn *homepagebtn = nullptr;
    Tmybtn *EMailbtn = nullptr;
    Tmybtn *LinkStartmenubtn = nullptr;
    Tmybtn *DesktopLink = nullptr;
    Tmybtn *homepage2btn = nullptr;
    Tmybtn *zu = nullptr;
    Tmybtn *weiterbtn = nullptr;
    Tmybtn *ab = nullptr;

private:
    void aufbauen();
    void FormCreate(std::optional<bool> Eingerichtet);
    void beenden();
    bool FormCloseQuery();

    std::unique_ptr<Einrichtung> m_einrichtung;
    std::function<void()> m_beenden;
    TPanelBtn *m_leiste = nullptr;
    InfoSeite m_seite = InfoSeite::Information;
    bool m_beendet = false;
    bool m_schliessen = false;
};

} // namespace frigano
