/*
 * Connects DruckerZugang to Qt printing. The printer list comes from QPrinterInfo, and a single
 * QPrinter is created on demand, either by druckerWaehlen or by the first call to printer(). That
 * one object is then reused by the print dialog and the page setup dialog, so the paper, copies
 * and other settings chosen there carry over into later jobs.
 */
#include "druckerzugang.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace frigano {

SystemDrucker::SystemDrucker() = default;
SystemDrucker::~SystemDrucker() = default;

QStringList SystemDrucker::Drucker()
{
    return QPrinterInfo::availablePrinterNames();
}

int SystemDrucker::gewaehlterDrucker()
{
    // Until a printer object exists, the system default printer counts as the chosen one. A name
    // missing from the list also gives -1, through indexOf.
    const QString name = m_printer ? m_printer->printerName() : QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? -1 : int(Drucker().indexOf(name));
}

void SystemDrucker::druckerWaehlen(int Index)
{
    // value() gives an empty name for an index outside the list.
    const QString name = Drucker().value(Index);
    if (m_printer) {
        m_printer->setPrinterName(name);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name),
                                               QPrinter::HighResolution);
    }
}

QPrinter &SystemDrucker::printer()
{
    if (!m_printer) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // When there is no default printer, the first available one is used; with no printers at
        // all, a plain high-resolution QPrinter is made.
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty()) {
            info = QPrinterInfo::availablePrinters().first();
        }
        m_printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                  : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return *m_printer;
}

bool SystemDrucker::druckDialog(DruckDialogDaten &Wahl)
{
    QPrinter &p = printer();
    // The copies and collation are written into the printer first, so the dialog opens showing
    // them.
    p.setCopyCount(Wahl.Kopien);
    p.setCollateCopies(Wahl.Sortiert);
    QPrintDialog dialog(&p);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection
                      | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(Wahl.MinSeite, Wahl.MaxSeite);
    dialog.setFromTo(Wahl.Von, Wahl.Bis);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Both Selection and CurrentPage map to Auswahl; any other choice counts as all pages.
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
    case QAbstractPrintDialog::CurrentPage:
        Wahl.Bereich = DruckBereich::Auswahl;
        break;
    case QAbstractPrintDialog::PageRange:
        Wahl.Bereich = DruckBereich::Seiten;
        Wahl.Von = dialog.fromPage();
        Wahl.Bis = dialog.toPage();
        break;
    default:
        Wahl.Bereich = DruckBereich::Alle;
        break;
    }
    // The dialog stores the copies and collation in the printer, so they are read back from there.
    Wahl.Kopien = p.copyCount();
    Wahl.Sortiert = p.collateCopies();
    return true;
}

bool SystemDrucker::seiteEinrichten()
{
    QPageSetupDialog dialog(&printer());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace frigano
