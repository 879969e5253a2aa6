/*
 * Runs the print preview's window-free logic: it keeps the report document, renders a saved copy
 * of its lines into the page store, and hands printing, PDF writing and mailing to the
 * SeitenAusgabe member. zeigen must run before rendering makes sense, because it saves the copy in
 * m_kopie that every render puts back into the document. schliessen writes the settings back and
 * drops the pages. A render that fails midway marks the navigation incomplete, and vollstaendig
 * then stops printing, saving and mailing until a later render completes. The settings read from
 * the ini (FensterDruck) steer grey mode, the copy route, the PDF route and opening after writing.
 */
#include "druckausgabe.h"

#include "print/vorschau/logic/ausgabenamen.h"
#include "print/vorschau/logic/druckplan.h"

#include "print/diagramm.h"
#include "print/diagrammmaler.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/mail.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/programini.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QFileInfo>

#include <exception>

namespace frigano {

namespace {

// The atomic write renames over an existing file, so only a target that is no file or whose
// folder refuses new entries cannot be replaced.
bool ersetzbar(const QString &Datei)
{
    const QFileInfo info(Datei);
    if (!info.exists()) {
        return true;
    }
    // An existing folder gives false because isFile fails. An existing file counts as replaceable
    // only when its folder is writable: a writable file in a read-only folder still gives false,
    // since the file's own rights are not checked.
    return info.isFile() && QFileInfo(info.absolutePath()).isWritable();
}

} // namespace

// m_ausgang gets a reference to m_seiten. m_seiten is declared before m_ausgang, so it is already
// constructed here; swapping those two members would hand over an unconstructed store.
DruckAusgabe::DruckAusgabe(DruckerZugang &Drucker)
    : m_ausgang(Drucker, m_seiten, true)
{
    Log(QStringLiteral("Druckform.create"), 1);
    clear();
    Log(QStringLiteral("Druckform"), -1);
}

DruckAusgabe::~DruckAusgabe() = default;

QString DruckAusgabe::Titel() const
{
    const TProgInfo &info = progInfo();
    return FirmaUndTitel(info, QStringLiteral(" - ")) + QStringLiteral(" - ")
           + TranslateText(QStringLiteral("Druckvorschau"));
}

void DruckAusgabe::clear()
{
    m_dokument.clear();
    m_kopie.clear();
    // The renderer keeps its margins from one report to the next, so they must be reset here;
    // otherwise the next report would inherit the last one's margins.
    m_renderer.setRaender(SeitenRaender());
    m_seiten.setQuer(false);
    m_seitenliste.clear();
    m_gedruckt = false;
    m_bericht = BerichtAngaben();
    // The incomplete flag lives in the navigation, so clearing it here lifts the print, save and
    // mail block for the next report.
    m_navigation.setUnvollstaendig(false);
}

bool DruckAusgabe::vollstaendig() const
{
    // Unvollstaendig reads the navigation flag that the last ausgabe set, so this check only
    // reflects the most recent render.
    if (!Unvollstaendig()) {
        return true;
    }
    ShowInfo(unvollstaendigAbgelehnt());
    return false;
}

TPDFDocumentInfo DruckAusgabe::pdfInfo() const
{
    TPDFDocumentInfo info = pdfDokumentInfo();
    info.Title = myTrim(m_bericht.Titel);
    const QString nr = myTrim(m_bericht.ProjektNr);
    const QString name = myTrim(m_bericht.ProjektName);
    // The blank goes in only when both parts are there. For example, nr "12" and name "Halle" give
    // "12 Halle"; nr "12" alone gives "12"; both empty give an empty subject.
    info.Subject = nr.isEmpty() || name.isEmpty() ? nr + name : nr + u' ' + name;
    return info;
}

void DruckAusgabe::zeigen()
{
    // The ini object lives only for this call and is released when zeigen returns.
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
    zeigen(*ini);
}

void DruckAusgabe::zeigen(TIniFile2 &Ini)
{
    Log(QStringLiteral("Druck.show "), 0);
    // The copy is taken before rendering because ausgabe restores the document from m_kopie. Lines
    // written into the document after this reach the pages only at the next zeigen.
    m_kopie = m_dokument.Zeilen();
    m_einstellungen = FensterDruck::lesen(Ini);
    m_gedruckt = false;
    ausgabe();
    // Only zsZoomOther uses the stored percent; every other state is handed over as it is, and the
    // stored percent is left unused.
    if (m_einstellungen.ZoomState == ZoomZustand::zsZoomOther) {
        m_navigation.setZoom(m_einstellungen.Zoom);
    } else {
        m_navigation.setZustand(m_einstellungen.ZoomState);
    }
}

void DruckAusgabe::schliessen()
{
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
    schliessen(*ini);
}

void DruckAusgabe::schliessen(TIniFile2 &Ini)
{
    // The zoom is read before the pages are dropped, so the saved state is the one the user last
    // saw.
    m_einstellungen.ZoomState = m_navigation.Zustand();
    m_einstellungen.Zoom = m_navigation.Zoom();
    m_einstellungen.schreiben(Ini);
    m_seitenliste.clear();
    m_seiten.leeren();
    m_navigation.setSeiten(0);
    Log(QStringLiteral("Druck.Close"), 0);
}

void DruckAusgabe::ausgabe()
{
    // Entering a second render while one runs would rebuild the same page store under the first
    // one, so it returns at once.
    if (m_rendern) {
        return;
    }
    // The printer output is made ready before rendering, so the pages can take the chosen
    // printer's paper.
    m_ausgang.bereitstellen();
    Log(QStringLiteral("druck.ausgabe"), 1);
    m_rendern = true;
    bool abgebrochen = false;
    try {
        Log(QStringLiteral("prescan"), 0);
        // The renderer works on its own copy; restoring keeps the document as it was shown.
        m_dokument.Zeilen() = m_kopie;
        // The mode is captured by value, so the chart painter keeps the grey or colour choice in
        // force when this render started.
        const ChartColorMode modus = Grau() ? ChartColorMode::Grey : ChartColorMode::Colored;
        m_renderer.setDiagrammZeichner([modus](const DiagrammKopf &Kopf,
                                               const QStringList &Zeilen,
                                               TmyCanvas &Canvas,
                                               const QRect &Bereich) {
            DrawChartBlock(Kopf, Zeilen, Canvas, Bereich, modus);
        });
        m_renderer.aufbauen(m_dokument, m_seiten);
        m_seitenliste = m_renderer.Seiten();
    } catch (const std::exception &e) {
        Log(QStringLiteral("druck.exception: ") + QString::fromLocal8Bit(e.what()), 0);
        // endDoc closes the page under construction, so the pages made so far stay usable in the
        // preview.
        m_seiten.endDoc();
        abgebrochen = true;
    } catch (...) {
        Log(QStringLiteral("druck.exception"), 0);
        m_seiten.endDoc();
        abgebrochen = true;
    }
    m_rendern = false;
    Log(QStringLiteral("druck.ausgabe"), -1);
    if (abgebrochen) {
        // The page records are those of the last complete render, or none.
        m_seitenliste.clear();
    }
    m_navigation.setUnvollstaendig(abgebrochen);
    // The count is first set to 0, so the navigation takes the new count as fresh and goes back to
    // page 1, even when the page count is the same as before.
    m_navigation.setSeiten(0);
    m_navigation.setSeiten(m_seiten.Anzahl());
    ZoomMasse masse = m_navigation.Masse();
    masse.Seite = m_seiten.Groesse(0);
    m_navigation.setMasse(masse);
    if (abgebrochen) {
        ShowInfo(unvollstaendigMeldung());
    }
}

void DruckAusgabe::setFarbig(bool Farbig)
{
    // DiaSW stores grey mode, so it is the inverse of Farbig.
    m_einstellungen.DiaSW = !Farbig;
    ausgabe();
}

void DruckAusgabe::drucken()
{
    // Because of short-circuit evaluation, only the first failing check shows its message; a
    // running render returns without any message.
    if (m_rendern || !vollstaendig() || !m_ausgang.druckerPruefen()) {
        return;
    }
    const Kopienweg weg = m_einstellungen.MehrfachIntern ? Kopienweg::Intern : Kopienweg::Treiber;
    // kopien starts at 1, and the output sets it to the copies chosen in the dialog; the
    // multi-copy note below depends on it.
    int kopien = 1;
    m_gedruckt = m_ausgang.drucken(m_navigation.Seite(), Grau(), weg, kopien);
    if (mehrfachHinweisFaellig(m_gedruckt, kopien, m_einstellungen.MehrfachdruckHintShown)) {
        // The ticked box becomes the stored flag, so once the user ticks it the note is not
        // offered again.
        m_einstellungen.MehrfachdruckHintShown = ShowInfoCheckbox(mehrfachHinweisText(),
                                                                  mehrfachHinweisSchalter());
    }
}

void DruckAusgabe::druckerEinrichten()
{
    // The report is rendered again only when the setup was confirmed, since only then can the
    // paper have changed.
    if (m_ausgang.druckerPruefen() && m_ausgang.druckerEinrichten()) {
        ausgabe();
    }
}

bool DruckAusgabe::pdfVorbereiten()
{
    return PDFVorbereiten(m_einstellungen.externalPDF ? PdfWeg::Extern : PdfWeg::Intern);
}

void DruckAusgabe::pdfSichern(const PdfDateiWahl &Dialog)
{
    Log(QStringLiteral("Save as PDF... external:") + JaNein(m_einstellungen.externalPDF), 0);
    if (!vollstaendig() || !pdfVorbereiten()) {
        return;
    }
    QString gewaehlt;
    const QString vorschlag = pdfNamensvorschlag(m_bericht.ProjektNr,
                                                 m_bericht.ProjektName,
                                                 m_bericht.Art);
    if (!Dialog(pdfOrdnerVorschlag(m_einstellungen.Filename), vorschlag, gewaehlt)) {
        return;
    }
    gewaehlt = myTrim(gewaehlt);
    if (gewaehlt.isEmpty()) {
        return;
    }
    m_einstellungen.Filename = gewaehlt;
    const QString datei = pdfDateiname(gewaehlt);
    // The check runs before writing because the write renames over the target; a target that
    // cannot be replaced would fail only after the pages were produced.
    if (!ersetzbar(datei)) {
        ShowInfo(QStringLiteral("Die Datei %a konnte nicht gelöscht werden. Bitte wählen Sie "
                                "einen anderen Namen.|")
                 + datei);
        return;
    }
    Log(QStringLiteral("saving file..."), 0);
    pdfSchreiben(datei, QStringLiteral("Fehler beim Erstellen oder Speichern der Datei %a|"));
}

void DruckAusgabe::pdfMailen()
{
    TMapiMail mail;
    InitMapiMail(mail);
    if (!vollstaendig() || !pdfVorbereiten()) {
        return;
    }
    QString eingabe = QStringLiteral("brief.pdf");
    if (!InputDlgText(QStringLiteral("Dateiname für den E-Mail-Anhang"),
                      QStringLiteral("Dateiname:"),
                      eingabe,
                      bi_mail,
                      0,
                      kAnhangNameMax)) {
        return;
    }
    const QString name = anhangDateiname(eingabe);
    if (name.isEmpty()) {
        return;
    }
    // The PDF goes into the temporary folder under the cleaned name; the mail is handed over only
    // when that file was written.
    const QString datei = progInfo().TempPfad + name;
    if (pdfSchreiben(datei, QStringLiteral("Fehler beim Speichern der Datei %a|"))) {
        mail.Attachments = datei;
        mailPerMapi(mail, true);
    }
}

bool DruckAusgabe::pdfSchreiben(const QString &Datei, const QString &Fehlermeldung)
{
    return m_ausgang.pdfSchreiben(Datei, pdfInfo(), m_einstellungen.AutoOpen, Fehlermeldung);
}

} // namespace frigano
