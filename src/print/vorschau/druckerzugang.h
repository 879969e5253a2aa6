#pragma once

#include "print/vorschau/logic/druckplan.h"

#include <QStringList>

#include <memory>

class QPrinter;

namespace frigano {

// The printers as the print preview uses them: the list, the printer jobs go to, its print
// dialog and its page setup. The application uses SystemDrucker; tests supply a printer
// that writes a PDF file and answers the dialogs.
class DruckerZugang
{
public:
    virtual ~DruckerZugang() = default;

    // Names of the system's printers; empty when it has none.
    virtual QStringList Drucker() = 0;
    // Index in Drucker() of the printer jobs go to; -1 while none is chosen.
    virtual int gewaehlterDrucker() = 0;
    // Jobs go to the printer at Index of Drucker() (0-based, inside the list).
    virtual void druckerWaehlen(int Index) = 0;
    // The printer jobs go to, with its current paper and settings. Only asked for while
    // Drucker() is not empty.
    virtual QPrinter &printer() = 0;
    // The print dialog over printer(), preset with Wahl (pages 1-based); true when it was
    // confirmed, Wahl then holds the range and the copies chosen.
    virtual bool druckDialog(DruckDialogDaten &Wahl) = 0;
    // The page setup of printer(); true when it was confirmed.
    virtual bool seiteEinrichten() = 0;
};

// The system's printers (CUPS) with Qt's print dialog and page setup dialog. The printer
// is the one chosen, else the default one, else the first; it prints at high resolution.
class SystemDrucker : public DruckerZugang
{
public:
    SystemDrucker();
    ~SystemDrucker() override;

    QStringList Drucker() override;
    int gewaehlterDrucker() override;
    void druckerWaehlen(int Index) override;
    QPrinter &printer() override;
    bool druckDialog(DruckDialogDaten &Wahl) override;
    bool seiteEinrichten() override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace frigano
