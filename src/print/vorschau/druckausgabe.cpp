#include "druckausgabe.h"

#include "druckerzugang.h"
#include "logik/ausgabenamen.h"
#include "logik/druckplan.h"
#include "warteanzeige.h"

#include "print/diagramm.h"
#include "print/diagrammmaler.h"
#include "print/pdfausgabe.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/mail.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/programini.h"
#include "base/shellstart.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QCursor>
#include <QFileInfo>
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

void keinDrucker()
{
    ShowInfo(QStringLiteral("Auf diesem PC ist bisher kein Drucker verfügbar."));
}

// The atomic write renames over an existing file, so only a target that is no file or whose
// folder refuses new entries cannot be replaced.
bool ersetzbar(const QString &Datei)
{
    const QFileInfo info(Datei);
    if (!info.exists()) {
        return true;
    }
    return info.isFile() && QFileInfo(info.absolutePath()).isWritable();
}

// The paper of a printer in 0.1 mm.
QSize papierVon(const QPrinter &Drucker)
{
    const QSizeF mm = Drucker.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QSize(int(std::lround(mm.width() * 10.0)), int(std::lround(mm.height() * 10.0)));
}

} // namespace

DruckAusgabe::DruckAusgabe(DruckerZugang &Drucker)
    : m_drucker(Drucker)
{
    Log(QStringLiteral("Druckform.create"), 1);
    m_druckerNamen = m_drucker.Drucker();
    Log(QStringLiteral("Drucker:") + IntToStrGrouped(true, m_druckerNamen.size()), 0);
    for (int i = 0; i < m_druckerNamen.size(); ++i) {
        Log(QStringLiteral(" ") + myIntToStr(i) + u':' + m_druckerNamen.at(i), 0);
    }
    if (!m_druckerNamen.isEmpty()) {
        papierVomDrucker();
    }
    clear();
    Log(QStringLiteral("Druckform"), -1);
}

DruckAusgabe::~DruckAusgabe() = default;

QString DruckAusgabe::Titel() const
{
    const TProgInfo &info = progInfo();
    return info.Firma + QStringLiteral(" - ") + info.Titel + QStringLiteral(" - ")
           + TranslateText(QStringLiteral("Druckvorschau"));
}

void DruckAusgabe::clear()
{
    m_dokument.clear();
    m_kopie.clear();
    m_renderer.setRaender(SeitenRaender());
    m_seiten.setQuer(false);
    m_seitenliste.clear();
    m_gedruckt = false;
}

void DruckAusgabe::zeigen()
{
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
    zeigen(*ini);
}

void DruckAusgabe::zeigen(TIniFile2 &Ini)
{
    Log(QStringLiteral("Druck.show "), 0);
    m_kopie = m_dokument.Zeilen();
    m_einstellungen = FensterDruck::lesen(Ini);
    m_gedruckt = false;
    ausgabe();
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
    if (m_rendern) {
        return;
    }
    Log(QStringLiteral("druck.ausgabe"), 1);
    m_rendern = true;
    try {
        Log(QStringLiteral("prescan"), 0);
        // The renderer works on its own copy; restoring keeps the document as it was shown.
        m_dokument.Zeilen() = m_kopie;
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
        m_seiten.endDoc();
    } catch (...) {
        Log(QStringLiteral("druck.exception"), 0);
        m_seiten.endDoc();
    }
    m_rendern = false;
    Log(QStringLiteral("druck.ausgabe"), -1);
    m_navigation.setSeiten(0);
    m_navigation.setSeiten(m_seiten.Anzahl());
    ZoomMasse masse = m_navigation.Masse();
    masse.Seite = m_seiten.Groesse(0);
    m_navigation.setMasse(masse);
}

void DruckAusgabe::setFarbig(bool Farbig)
{
    m_einstellungen.DiaSW = !Farbig;
    ausgabe();
}

void DruckAusgabe::papierVomDrucker()
{
    m_seiten.setPapier(papierVon(m_drucker.printer()));
}

void DruckAusgabe::drucken()
{
    if (m_druckerNamen.isEmpty()) {
        keinDrucker();
        return;
    }
    if (m_rendern) {
        return;
    }
    QPrinter &drucker = m_drucker.printer();
    drucker.setPageLayout(m_seiten.PapierLayout());
    DruckDialogDaten wahl = druckDialogVorgabe(m_seiten.Anzahl());
    if (!m_drucker.druckDialog(wahl)) {
        return;
    }
    Log(QStringLiteral("Drucken"), 0);
    if (m_warten) {
        m_warten->start(QStringLiteral("Seiten werden gedruckt..."));
    }
    drucker.setDocName(progInfo().Titel);
    papierVomDrucker();
    const Kopienweg weg = m_einstellungen.MehrfachIntern ? Kopienweg::Intern : Kopienweg::Treiber;
    const DruckPlan plan = druckPlanen(wahl, m_seiten.Anzahl(), m_navigation.Seite(), weg);
    m_gedruckt = seitenDrucken(drucker, plan);
    if (m_warten) {
        m_warten->ende();
    }
    if (mehrfachHinweisFaellig(m_gedruckt, wahl.Kopien, m_einstellungen.MehrfachdruckHintShown)) {
        m_einstellungen.MehrfachdruckHintShown = ShowInfoCheckbox(mehrfachHinweisText(),
                                                                  mehrfachHinweisSchalter());
    }
}

bool DruckAusgabe::seitenDrucken(QPrinter &Drucker, const DruckPlan &Plan)
{
    if (Plan.Seiten.isEmpty()) {
        Log(QStringLiteral("Drucken: keine Seite im Bereich"), 0);
        return false;
    }
    Drucker.setFullPage(true);
    Drucker.setCopyCount(Plan.TreiberKopien);
    Drucker.setCollateCopies(Plan.Sortiert);
    Drucker.setColorMode(Grau() ? QPrinter::GrayScale : QPrinter::Color);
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
        const double faktor = Drucker.resolution() / kSeitenProZoll;
        maler.save();
        maler.scale(faktor, faktor);
        m_seiten.abspielen(index, maler);
        maler.restore();
        if (m_warten && !m_warten->fortschritt(int((i + 1) * 100 / anzahl))) {
            abgebrochen = true;
            Drucker.abort();
            break;
        }
    }
    const bool beendet = maler.end();
    if (abgebrochen) {
        Log(QStringLiteral("Drucken abgebrochen"), 0);
    } else if (!ok || !beendet) {
        Log(QStringLiteral("Drucken fehlgeschlagen"), 0);
    }
    return ok && beendet && !abgebrochen;
}

void DruckAusgabe::druckerEinrichten()
{
    if (m_druckerNamen.isEmpty()) {
        keinDrucker();
        return;
    }
    m_drucker.printer().setPageLayout(m_seiten.PapierLayout());
    if (m_drucker.seiteEinrichten()) {
        papierVomDrucker();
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
    if (!pdfVorbereiten()) {
        return;
    }
    QString gewaehlt;
    if (!Dialog(pdfOrdnerVorschlag(m_einstellungen.Filename), gewaehlt)) {
        return;
    }
    gewaehlt = myTrim(gewaehlt);
    if (gewaehlt.isEmpty()) {
        return;
    }
    m_einstellungen.Filename = gewaehlt;
    const QString datei = pdfDateiname(gewaehlt);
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
    if (!pdfVorbereiten()) {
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
    const QString datei = progInfo().TempPfad + name;
    if (pdfSchreiben(datei, QStringLiteral("Fehler beim Speichern der Datei %a|"))) {
        mail.Attachments = datei;
        mailPerMapi(mail, true);
    }
}

bool DruckAusgabe::pdfSchreiben(const QString &Datei, const QString &Fehlermeldung)
{
    QString fehler;
    try {
        const Sanduhr sanduhr;
        if (SaveAsPDF(m_seiten, Datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)) {
            if (m_einstellungen.AutoOpen) {
                StarteHTML(Datei);
            }
            return true;
        }
    } catch (const std::exception &e) {
        fehler = QString::fromLocal8Bit(e.what());
    }
    // The normal cursor is back before the message.
    Log(QStringLiteral("PDF: ") + fehler, 0);
    ShowInfo(Fehlermeldung + Datei);
    return false;
}

} // namespace frigano
