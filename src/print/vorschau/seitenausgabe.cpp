/*
 * Sends the page store to a printer or to a PDF file. bereitstellen runs once: it logs the
 * printers, selects the first one when selection is requested and none is selected, and puts the
 * printer's paper into the store. drucken sets the store's paper, shows the print dialog, plans
 * the pages and paints each stored page scaled from 0.1 mm units to the printer's resolution, with
 * progress and cancel through an optional wait display. druckerEinrichten runs the page setup, and
 * pdfSchreiben saves a PDF under a wait cursor and reports failures.
 */
#include "seitenausgabe.h"

#include "druckerzugang.h"
#include "warteanzeige.h"

#include "print/seitenspeicher.h"

#include "base/log.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/shellstart.h"
#include "base/uiservices.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <exception>

namespace frigano {

namespace {

// Resolution of the stored pages: one unit is 0.1 mm.
constexpr double kSeitenProZoll = 254.0;

// The hourglass while it exists (only with an application object).
class Sanduhr
{
public:
    // The cursor is set only with a GUI application, and the destructor restores only what was set
    // here.
    Sanduhr()
        : m_an(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_an) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
    ~Sanduhr()
    {
        if (m_an) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;

private:
    bool m_an;
};

// The paper of a printer in 0.1 mm.
QSize papierVon(const QPrinter &Drucker)
{
    const QSizeF mm = Drucker.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Example: 210 mm becomes 2100 units.
    return QSize(int(std::lround(mm.width() * 10.0)), int(std::lround(mm.height() * 10.0)));
}

} // namespace

SeitenAusgabe::SeitenAusgabe(DruckerZugang &Drucker, SeitenSpeicher &Seiten, bool Waehlen)
    : m_drucker(Drucker)
    , m_seiten(Seiten)
    , m_waehlen(Waehlen)
{ }

void SeitenAusgabe::bereitstellen()
{
    // m_bereit is set before the work, so a PC without printers is not queried again.
    if (m_bereit) {
        return;
    }
    m_bereit = true;
    m_druckerNamen = m_drucker.Drucker();
    Log(QStringLiteral("Drucker:") + IntToStrGrouped(true, m_druckerNamen.size()), 0);
    for (int i = 0; i < m_druckerNamen.size(); ++i) {
        Log(QStringLiteral(" ") + myIntToStr(i) + u':' + m_druckerNamen.at(i), 0);
    }
    if (m_druckerNamen.isEmpty()) {
        return;
    }
    if (m_waehlen) {
        const int gewaehlt = m_drucker.gewaehlterDrucker();
        Log(QStringLiteral(" Selected:") + myIntToStr(gewaehlt), 0);
        if (gewaehlt < 0) {
            // Without a selected printer the first one is taken.
            m_drucker.druckerWaehlen(0);
        }
    }
    papierVomDrucker();
}

bool SeitenAusgabe::druckerPruefen()
{
    bereitstellen();
    if (m_druckerNamen.isEmpty()) {
        ShowInfo(QStringLiteral("Auf diesem PC ist bisher kein Drucker verfügbar."));
        return false;
    }
    return true;
}

void SeitenAusgabe::papierVomDrucker()
{
    m_seiten.setPapier(papierVon(m_drucker.printer()));
}

bool SeitenAusgabe::drucken(int AktuelleSeite, bool Grau, Kopienweg Weg, int &Kopien)
{
    QPrinter &drucker = m_drucker.printer();
    // The store's paper goes to the printer before the dialog, so the dialog starts with it.
    drucker.setPageLayout(m_seiten.PapierLayout());
    DruckDialogDaten wahl = druckDialogVorgabe(m_seiten.Anzahl());
    // Set before the dialog, so a cancelled dialog still leaves the caller the proposed count.
    Kopien = wahl.Kopien;
    if (!m_drucker.druckDialog(wahl)) {
        return false;
    }
    Kopien = wahl.Kopien;
    Log(QStringLiteral("Drucken"), 0);
    if (m_warten) {
        m_warten->start(QStringLiteral("Seiten werden gedruckt..."));
    }
    drucker.setDocName(progInfo().Titel);
    // The printer as chosen in the dialog gives the paper the store takes.
    papierVomDrucker();
    const DruckPlan plan = druckPlanen(wahl, m_seiten.Anzahl(), AktuelleSeite, Weg);
    const bool gedruckt = seitenDrucken(drucker, plan, Grau);
    if (m_warten) {
        m_warten->ende();
    }
    return gedruckt;
}

bool SeitenAusgabe::seitenDrucken(QPrinter &Drucker, const DruckPlan &Plan, bool Grau)
{
    if (Plan.Seiten.isEmpty()) {
        Log(QStringLiteral("Drucken: keine Seite im Bereich"), 0);
        return false;
    }
    Drucker.setFullPage(true);
    Drucker.setCopyCount(Plan.TreiberKopien);
    Drucker.setCollateCopies(Plan.Sortiert);
    Drucker.setColorMode(Grau ? QPrinter::GrayScale : QPrinter::Color);
    // The first page's layout is set before begin; each later page's layout is set before its
    // newPage.
    Drucker.setPageLayout(m_seiten.Layout(Plan.Seiten.first() - 1));
    QPainter maler;
    if (!maler.begin(&Drucker)) {
        Log(QStringLiteral("Drucken: Drucker nicht bereit"), 0);
        return false;
    }
    bool ok = true;
    bool abgebrochen = false;
    const qsizetype anzahl = Plan.Seiten.size();
    for (qsizetype i = 0; i < anzahl; ++i) {
        const int index = Plan.Seiten.at(i) - 1;
        if (i > 0) {
            Drucker.setPageLayout(m_seiten.Layout(index));
            if (!Drucker.newPage()) {
                ok = false;
                break;
            }
        }
        // Example: at 600 dpi, 600 / 254 = 2.36 device pixels per 0.1 mm, so a page 2100 wide
        // covers about 4961 pixels.
        const double faktor = Drucker.resolution() / kSeitenProZoll;
        // save and restore keep the scale from adding up over pages.
        maler.save();
        maler.scale(faktor, faktor);
        m_seiten.abspielen(index, maler);
        maler.restore();
        // Example: 3 pages report 33, 66 and 100; a false answer aborts the print job.
        if (m_warten && !m_warten->fortschritt(int((i + 1) * 100 / anzahl))) {
            abgebrochen = true;
            Drucker.abort();
            break;
        }
    }
    // end runs on every path after a successful begin, including a break.
    const bool beendet = maler.end();
    if (abgebrochen) {
        Log(QStringLiteral("Drucken abgebrochen"), 0);
    } else if (!ok || !beendet) {
        Log(QStringLiteral("Drucken fehlgeschlagen"), 0);
    }
    return ok && beendet && !abgebrochen;
}

bool SeitenAusgabe::druckerEinrichten()
{
    m_drucker.printer().setPageLayout(m_seiten.PapierLayout());
    if (!m_drucker.seiteEinrichten()) {
        return false;
    }
    papierVomDrucker();
    return true;
}

bool SeitenAusgabe::pdfSchreiben(const QString &Datei,
                                 const TPDFDocumentInfo &Info,
                                 bool Oeffnen,
                                 const QString &Fehlermeldung)
{
    QString fehler;
    try {
        const Sanduhr sanduhr;
        // The hourglass lives only in this block, so it is gone before the message below.
        if (SaveAsPDF(m_seiten, Datei, Info, PdfWeg::Intern, fehler)) {
            if (Oeffnen) {
                StarteHTML(Datei);
            }
            return true;
        }
    } catch (const std::exception &e) {
        // An exception becomes the text that is logged, and the same message is then shown.
        fehler = QString::fromLocal8Bit(e.what());
    }
    // The normal cursor is back before the message.
    Log(QStringLiteral("PDF: ") + fehler, 0);
    // The message passed in is shown with the file name appended.
    ShowInfo(Fehlermeldung + Datei);
    return false;
}

} // namespace frigano
