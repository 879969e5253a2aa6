/*
 * Drives the windowless half of the layout print form: the document's lines are copied at each
 * show, a layout is chosen once per document, the lines are converted into its zones, and the
 * renderer paints pages into the page store that the navigation then pages through. ausgabe() is
 * the single render path, and zeigen, layoutGeaendert, setFarbig and druckerEinrichten all end in
 * it. The flags m_geaendert, m_konvertiertGueltig and m_vorbereitet decide how much of that path
 * runs again, and clear() resets them so the next document starts fresh. Printing, PDF and mail go
 * through m_ausgang and refuse a render that stopped midway.
 */
#include "druck2ausgabe.h"

#include "print/diagrammmaler.h"
#include "print/layout/layoutpruefung.h"
#include "print/layout/standardlayout.h"
#include "print/vorschau/logic/ausgabenamen.h"
#include "print/vorschau/logic/druckplan.h"

#include "draw/canvas.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/mail.h"
#include "base/proginfo.h"
#include "base/programini.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace frigano {

namespace {

// The layout is measured in 0.1 mm.
constexpr int kSeiteProZoll = 254;

} // namespace

// m_ausgang is given m_seiten, which is declared ahead of it in the class and so is already
// constructed here.
Druck2Ausgabe::Druck2Ausgabe(DruckerZugang &Drucker)
    : m_ausgang(Drucker, m_seiten, false)
{
    Log(QStringLiteral("Druck2form"), 0);
    m_renderer.setVorschau(&m_seiten);
    // The charts follow the grey mode of each rendering.
    m_renderer.setDiagrammZeichner([this](const DiagrammKopf &Kopf,
                                          const QStringList &Zeilen,
                                          TmyCanvas &Canvas,
                                          const QRect &Bereich) {
        // Grau() is read each time a chart is drawn, so a later setFarbig takes effect on the next
        // render without the callback being set again.
        DrawChartBlock(Kopf,
                       Zeilen,
                       Canvas,
                       Bereich,
                       Grau() ? ChartColorMode::Grey : ChartColorMode::Colored);
    });
    // clear() runs here so every flag and the stream of entry [0] start empty, exactly as after a
    // later clear().
    clear();
}

Druck2Ausgabe::~Druck2Ausgabe() = default;

QString Druck2Ausgabe::Titel() const
{
    const TProgInfo &info = progInfo();
    // With the subject "Rechnung" the caption ends in "Druckvorschau  Rechnung", with two blanks
    // before the subject; an empty subject adds nothing.
    QString titel = FirmaUndTitel(info, QStringLiteral(" - ")) + QStringLiteral(" - ")
                    + TranslateText(QStringLiteral("Druckvorschau"));
    if (!m_betreff.isEmpty()) {
        titel += QStringLiteral("  ") + m_betreff;
    }
    return titel;
}

void Druck2Ausgabe::clear()
{
    m_dokument.clear();
    m_kopie.clear();
    m_renderer.clear();
    m_betreff.clear();
    m_autor.clear();
    m_empfaenger.clear();
    // Only entry [0]'s stream is dropped; the other entries keep their number, name and stream.
    m_layoutdata[0].Stream.clear();
    m_vorbereitet = false;
    m_konvertiert.clear();
    m_konvertiertGueltig = false;
    m_navigation.setUnvollstaendig(false);
}

void Druck2Ausgabe::SetLayoutStream(const QByteArray &Stream)
{
    m_layoutdata[0].Stream = Stream;
}

void Druck2Ausgabe::SetLayoutdata(const TLayoutdata &Daten)
{
    // An entry keeps its stream only when both its number and its stream are given: number 3 with
    // an empty stream becomes number 0 with no stream, while its name is still copied.
    for (size_t i = 0; i < m_layoutdata.size(); ++i) {
        TLayoutdataEintrag &e = m_layoutdata[i];
        e.Nummer = Daten[i].Nummer;
        e.Name = Daten[i].Name;
        if (e.Nummer > 0 && !Daten[i].Stream.isEmpty()) {
            e.Stream = Daten[i].Stream;
        } else {
            e.Stream.clear();
            e.Nummer = 0;
        }
    }
}

QString Druck2Ausgabe::LayoutMenuetext() const
{
    QString text = QStringLiteral("Layout bearbeiten");
    if (!m_layoutName.isEmpty()) {
        // A prepared layout named "Rechnung" gives "Layout bearbeiten (Rechnung)".
        text += QStringLiteral(" (") + m_layoutName + u')';
    }
    return text;
}

void Druck2Ausgabe::zeigen(int Bildschirmbreite)
{
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
    zeigen(*ini, Bildschirmbreite);
}

void Druck2Ausgabe::zeigen(TIniFile2 &Ini, int Bildschirmbreite)
{
    // m_geaendert lets ausgabe() check whether the copy needs converting; the copy is taken now,
    // so edits to the document after this show are not rendered until the next show.
    m_geaendert = true;
    m_kopie = m_dokument.Zeilen();
    m_einstellungen = FensterDruckLayout::lesen(Ini, Bildschirmbreite);
    Log(QStringLiteral("Druck.show"), 0);
    // The render comes before the zoom, so the saved zoom state is applied to the pages just
    // rendered.
    ausgabe();
    if (m_einstellungen.ZoomState == ZoomZustand::zsZoomOther) {
        m_navigation.setZoom(m_einstellungen.Zoom);
    } else {
        m_navigation.setZustand(m_einstellungen.ZoomState);
    }
}

void Druck2Ausgabe::schliessen(int Thumbwidth)
{
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
    schliessen(*ini, Thumbwidth);
}

void Druck2Ausgabe::schliessen(TIniFile2 &Ini, int Thumbwidth)
{
    // The zoom is read back before the pages are dropped, so the stored state is the one the user
    // last saw.
    m_einstellungen.ZoomState = m_navigation.Zustand();
    m_einstellungen.Zoom = m_navigation.Zoom();
    m_einstellungen.Thumbwidth = Thumbwidth;
    m_einstellungen.schreiben(Ini);
    m_seiten.leeren();
    m_navigation.setSeiten(0);
    Log(QStringLiteral("Druck.Close"), 0);
}

bool Druck2Ausgabe::layoutAusStream(const QByteArray &Daten)
{
    if (Daten.isEmpty()) {
        return false;
    }
    // QBuffer needs a non-const QByteArray, so the const input is copied and then opened
    // read-only.
    QByteArray kopie = Daten;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    return m_renderer.LayoutLadenStream(&puffer);
}

LayoutdateiUrteil Druck2Ausgabe::layoutdateiPruefen(const QString &Datei, QByteArray &Zustand)
{
    QFile datei(Datei);
    if (!datei.open(QIODevice::ReadOnly)) {
        // For an unreadable file the key is the path plus the error text, so a different error for
        // the same path counts as a new state.
        Zustand = Datei.toUtf8() + "\n" + datei.errorString().toUtf8();
        LayoutdateiUrteil u;
        u.Befund = LayoutdateiBefund::Unlesbar;
        return u;
    }
    const QByteArray inhalt = datei.readAll();
    // The key is the path plus the SHA-1 of the content: the same file with unchanged content is
    // reported once, and any edit gives a new key.
    Zustand = Datei.toUtf8() + "\n" + QCryptographicHash::hash(inhalt, QCryptographicHash::Sha1);
    TCanvasOri messen;
    messen.setPainter(static_cast<QPainter *>(nullptr));
    // 254 pixels per inch makes one pixel 0.1 mm (25.4 mm per inch = 254 tenths), matching the
    // layout's unit; no painter is set because the canvas only measures.
    messen.SetPixelsPerInch(kSeiteProZoll);
    return LayoutdateiPruefen(inhalt, m_seiten.Papier(), messen);
}

void Druck2Ausgabe::LayoutVorbereiten()
{
    // Prepared at most once per document; clear(), layoutGeaendert() and a change of lines in
    // ausgabe() clear the flag.
    if (m_vorbereitet) {
        return;
    }
    const QString datei = progInfo().DatenPfad + QStringLiteral("layout.xml");
    bool geladen = false;
    std::optional<LayoutdateiUrteil> verworfen;
    QByteArray zustand;
    if (QFileInfo(datei).isFile()) {
        LayoutdateiUrteil urteil = layoutdateiPruefen(datei, zustand);
        if (urteil.Befund == LayoutdateiBefund::Brauchbar) {
            geladen = m_renderer.LayoutLaden(datei);
            if (!geladen) {
                // A file that passes the check but then fails to load is reported as unreadable.
                urteil.Befund = LayoutdateiBefund::Unlesbar;
            }
        }
        if (!geladen) {
            verworfen = urteil;
        }
    }
    // The stream is tried only when the file did not load; ausStream also tells the message which
    // fallback replaced the file.
    const bool ausStream = !geladen && layoutAusStream(m_layoutdata[0].Stream);
    geladen = geladen || ausStream;
    if (!geladen) {
        geladen = layoutAusStream(StandardLayoutDaten());
    }
    // If no source loads, the name stays empty and the menu text shows no name.
    m_layoutName = geladen ? m_renderer.Layout().DokumentName : QString();
    Log(QStringLiteral("Layout: ") + m_layoutName, 0);
    // Set even when nothing loaded, so loading is not retried until the flag is reset.
    m_vorbereitet = true;
    // Told once for each state of the file in the session, not again for every report.
    if (verworfen && !m_gemeldeteLayoutdateien.contains(zustand)) {
        m_gemeldeteLayoutdateien.insert(zustand);
        Log(QStringLiteral("Layoutdatei verworfen: ") + datei, 0);
        ShowInfo(layoutdateiMeldung(datei,
                                    *verworfen,
                                    ausStream ? QStringLiteral("das im Layout-Editor bearbeitete "
                                                               "Layout")
                                              : QStringLiteral("das eingebaute Layout")));
    }
}

void Druck2Ausgabe::layoutGeaendert()
{
    m_renderer.clear();
    m_vorbereitet = false;
    // Clearing m_konvertiertGueltig forces a new conversion even when the lines are the same as
    // before.
    m_konvertiertGueltig = false;
    m_geaendert = true;
    ausgabe();
}

void Druck2Ausgabe::ausgabe()
{
    // A render requested while one runs is dropped, not queued.
    if (m_rendern) {
        return;
    }
    m_ausgang.bereitstellen();
    m_rendern = true;
    bool abgebrochen = false;
    try {
        m_seiten.leeren();
        m_renderer.setVorschau(&m_seiten);
        // Only a show or a layout change sets m_geaendert; setFarbig and druckerEinrichten repaint
        // from the zones already made.
        if (m_geaendert) {
            // A document shown again is painted from the zones it gave; other lines are a
            // new document, which the zones of the last one must not show.
            if (m_konvertiertGueltig && m_kopie != m_konvertiert) {
                // Example: lines A were shown and converted, then the document changed to B and
                // was shown again; B differs from A, so renderer, layout and zones are dropped and
                // B is converted from scratch.
                m_renderer.clear();
                m_vorbereitet = false;
                m_konvertiertGueltig = false;
            }
            if (!m_konvertiertGueltig) {
                LayoutVorbereiten();
                m_renderer.Convert(m_kopie);
                m_konvertiert = m_kopie;
                m_konvertiertGueltig = true;
            }
        }
        if (m_oberflaeche) {
            m_renderer.ausgabe(*m_oberflaeche);
        } else {
            m_renderer.ausgabe();
        }
        abgebrochen = m_renderer.Abgebrochen();
    } catch (const std::exception &e) {
        Log(QStringLiteral("druck2.exception: ") + QString::fromLocal8Bit(e.what()), 0);
        abgebrochen = true;
    }
    // A render that stopped midway can leave a page open, which is closed here.
    if (m_seiten.imDokument()) {
        m_seiten.endDoc();
    }
    // Both flags are reset on success and on failure, so the next request renders again.
    m_geaendert = false;
    m_rendern = false;
    m_navigation.setUnvollstaendig(abgebrochen);
    m_navigation.setSeiten(0);
    m_navigation.setSeiten(m_seiten.Anzahl());
    ZoomMasse masse = m_navigation.Masse();
    masse.Seite = m_seiten.Groesse(0);
    m_navigation.setMasse(masse);
    // The message comes after the navigation is updated, so its status already shows the
    // incomplete report.
    if (abgebrochen) {
        ShowInfo(unvollstaendigMeldung());
    }
}

bool Druck2Ausgabe::vollstaendig() const
{
    if (!Unvollstaendig()) {
        return true;
    }
    ShowInfo(unvollstaendigAbgelehnt());
    return false;
}

void Druck2Ausgabe::setFarbig(bool Farbig)
{
    // DiaSW is the grey flag that Grau() reads.
    m_einstellungen.DiaSW = !Farbig;
    ausgabe();
}

void Druck2Ausgabe::drucken()
{
    // Order matters: a running render returns silently, an incomplete report shows its refusal,
    // and only then is the printer checked.
    if (m_rendern || !vollstaendig() || !m_ausgang.druckerPruefen()) {
        return;
    }
    // One copy is passed; the copy count is left to the driver.
    int kopien = 1;
    m_ausgang.drucken(m_navigation.Seite(), Grau(), Kopienweg::Treiber, kopien);
}

void Druck2Ausgabe::druckerEinrichten()
{
    // The pages are rendered again only when a printer exists and the setup was confirmed.
    if (m_ausgang.druckerPruefen() && m_ausgang.druckerEinrichten()) {
        ausgabe();
    }
}

TPDFDocumentInfo Druck2Ausgabe::dokumentInfo() const
{
    TPDFDocumentInfo info = pdfDokumentInfo();
    info.Author = m_autor;
    info.Subject = m_betreff;
    return info;
}

void Druck2Ausgabe::pdfSichern(const PdfDateiWahl &Dialog)
{
    Log(QStringLiteral("Save as PDF..."), 0);
    if (!vollstaendig()) {
        return;
    }
    QString gewaehlt;
    // The dialog opens in the folder derived from the last PDF name.
    if (!Dialog(pdfOrdnerLayoutform(m_einstellungen.Filename), QString(), gewaehlt)) {
        return;
    }
    gewaehlt = myTrim(gewaehlt);
    if (gewaehlt.isEmpty()) {
        return;
    }
    // "bericht." becomes "bericht.pdf"; a name without a trailing dot is kept as it is.
    if (gewaehlt.endsWith(u'.')) {
        gewaehlt += QStringLiteral("pdf");
    }
    // The name is stored before writing, so it is remembered even when the write fails.
    m_einstellungen.Filename = gewaehlt;
    m_ausgang.pdfSchreiben(gewaehlt,
                           dokumentInfo(),
                           m_einstellungen.AutoOpen,
                           QStringLiteral("Fehler beim Speichern der Datei %a|"));
}

void Druck2Ausgabe::pdfMailen()
{
    if (!vollstaendig()) {
        return;
    }
    // The trimmed subject names both the file and the mail.
    const QString betreff = myTrim(m_betreff);
    const QString datei = progInfo().TempPfad + mailDateinameLayoutform(betreff);
    // The file is always opened after writing here, whatever AutoOpen says.
    if (!m_ausgang.pdfSchreiben(datei,
                                dokumentInfo(),
                                true,
                                QStringLiteral("Fehler beim Speichern der Datei %a|"))) {
        return;
    }
    TMapiMail mail;
    InitMapiMail(mail);
    mail.To = m_empfaenger;
    mail.Subject = betreff;
    mail.Attachments = datei;
    mailPerMapi(mail, true);
}

} // namespace frigano
