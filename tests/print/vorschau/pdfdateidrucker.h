#pragma once

#include "print/vorschau/druckerzugang.h"
#include "print/vorschau/warteanzeige.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>

namespace frigano::test {

// A printer that writes its jobs into a PDF file and answers the print dialog from the
// test: never a real printer.
class PdfDateiDrucker : public DruckerZugang
{
public:
    explicit PdfDateiDrucker(const QString &Datei)
        : m_printer(QPrinter::HighResolution)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Datei);
    }

    QStringList Drucker() override
    {
        ++abfragen;
        return namen;
    }
    int gewaehlterDrucker() override { return gewaehlt; }
    void druckerWaehlen(int Index) override { gewaehlt = Index; }
    QPrinter &printer() override { return m_printer; }
    // Records the preset; answers with `antwort` applied to it (nullopt: cancelled).
    bool druckDialog(DruckDialogDaten &Wahl) override
    {
        vorgaben.append(Wahl);
        if (!antwort) {
            return false;
        }
        Wahl = *antwort;
        return true;
    }
    // Confirmed when `einrichtenOk`; then the printer takes `papier` (mm, portrait).
    bool seiteEinrichten() override
    {
        ++einrichtungen;
        if (einrichtenOk) {
            m_printer.setPageSize(QPageSize(papier, QPageSize::Millimeter));
        }
        return einrichtenOk;
    }

    QStringList namen{QStringLiteral("PDF-Datei")};
    // How often the printer list was read.
    int abfragen = 0;
    // Index of the chosen printer in namen; -1: none.
    int gewaehlt = 0;
    std::optional<DruckDialogDaten> antwort;
    QList<DruckDialogDaten> vorgaben;
    bool einrichtenOk = true;
    QSizeF papier{148.0, 210.0};
    int einrichtungen = 0;

private:
    QPrinter m_printer;
};

// A wait window that records what it was told and reports "&Abbruch" from a given percent.
class AufzeichnendeWarteAnzeige : public WarteAnzeige
{
public:
    void start(const QString &Text) override { texte.append(Text); }
    bool fortschritt(int Prozent) override
    {
        prozente.append(Prozent);
        return Prozent < abbruchAb;
    }
    void ende() override { ++enden; }

    QStringList texte;
    QList<int> prozente;
    int abbruchAb = 101;
    int enden = 0;
};

} // namespace frigano::test
