#pragma once

#include "app/logic/einrichtung.h"

#include "controls/core/myform.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace frigano {

class RegistryStore;
class TMyGroupBox;
class TMyLabel;
class TPanelBtn;
class Tmybtn;

// What the information form's start-up works on; each empty field takes the running
// program's.
struct InfoFormStart
{
    // The registry (registryStore() when nullptr).
    RegistryStore *Registry = nullptr;
    // The command-line tail; nullopt: ParameterText().
    std::optional<QString> Parameter;
    // The running program file; empty: the start environment's.
    QString ProgDatei;
    // Ends the program; empty: ProgrammAbbruch.
    std::function<void()> Beenden;
};

// The controls of the information page.
struct InfoTeile
{
    TMyLabel *ca1 = nullptr;
    TMyLabel *ca2 = nullptr;
    TMyGroupBox *GroupBox2 = nullptr;
    Tmybtn *homepagebtn = nullptr;
    Tmybtn *EMailbtn = nullptr;
    Tmybtn *LinkStartmenubtn = nullptr;
    Tmybtn *DesktopLink = nullptr;
    Tmybtn *weiterbtn = nullptr;
    TPanelBtn *Buttonpanel = nullptr;
};

// The program's information page. Its creation runs the start-up: "/uninstall" shows that
// there is no uninstaller and ends the program, otherwise the install key is kept.
// Afterwards "Über..." shows the page modally (Zeigen).
class TInfoForm : public TMyForm, private InfoTeile
{
    Q_OBJECT
public:
    explicit TInfoForm(InfoFormStart Start = {}, QWidget *Owner = nullptr);
    ~TInfoForm() override;

    // The controls, built first.
    const InfoTeile &Teile() const { return Gebaut(static_cast<const InfoTeile &>(*this)); }

    // The information page, modally.
    void Zeigen();
    // The start-up asked the program to end (seen only where Beenden returns).
    bool Beendet() const { return m_beendet; }

private:
    void aufbauen();
    void FormCreate();
    void SeiteZeigen();
    void weiterbtnClick();
    void homepagebtnClick();
    void EMailbtnClick();
    void LinkStartmenubtnClick();
    void DesktopLinkClick();

    std::unique_ptr<Einrichtung> m_einrichtung;
    std::function<void()> m_beenden;
    bool m_beendet = false;
};

} // namespace frigano
