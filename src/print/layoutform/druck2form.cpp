/*
 * Window around Druck2Ausgabe: it builds the preview parts on first need, wires the buttons, menu
 * entries and the "Briefbogen" box to the output object, and after each render refreshes the
 * preview, the status and the editor menu caption through nachRendern. FormShow pushes the
 * settings read by the output object into the controls, and FormClose hands the thumbnail width
 * back for saving. The layout editor opens from the menu or from a left click on the free tool bar
 * area, which an event filter catches.
 */
#include "druck2form.h"

#include "print/layouteditor/layouteditor.h"
#include "print/vorschau/druckerzugang.h"
#include "print/vorschau/printpreview.h"
#include "print/vorschau/warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"

#include "base/log.h"
#include "base/proginfo.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace frigano {

namespace {

// Width of the primary screen in pixels; 0 without one.
int bildschirmbreite()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is 0.
    return screen ? screen->size().width() : 0;
}

} // namespace

TDruck2::TDruck2(DruckerZugang &Drucker, QWidget *Owner)
    : VorschauForm(Owner)
    , m_drucker(Drucker)
    , m_ausgabe(Drucker)
    , m_bearbeiter(&LayoutBearbeiten)
{
    resize(820, 423);
    formEinrichten(QStringLiteral("Druck2"));
    m_ausgabe.setWarteAnzeige(WartenForm());
    // The parts are built on first need; each method that touches controls calls Aufbauen() first
    // to force this lambda. AutoOpen is checked here, and FormShow later sets it from the
    // settings.
    SpaeterBauen(m_teile, [this] {
        aufbauen();
        m_autoopen->SetChecked(true);
        m_teile.anordnen(true);
        StatusAktualisieren();
    });
}

TDruck2::~TDruck2()
{
    seitenLoslassen();
    m_ausgabe.clear();
}

void TDruck2::aufbauen()
{
    // The preview parts get this object's page store and navigation, so they show whatever
    // m_ausgabe renders.
    teileAufbauen(&m_ausgabe.Seiten(), &m_ausgabe.Navigation());
    connect(PP(), &TPrintPreview::Change, this, [this] { StatusAktualisieren(); });

    m_briefbogen = new TMyCheckbox(Panel1());
    m_briefbogen->setObjectName(QStringLiteral("Briefbogen"));
    m_briefbogen->SetCaption(QStringLiteral("Briefbogen"));
    m_briefbogen->SetChecked(m_ausgabe.Briefbogen());
    // ausgabe() reads the box's state before each render.
    m_briefbogen->OnClick = [this](QObject *) { ausgabe(); };
    // A click on the bar itself, not on one of its controls, opens the editor.
    Panel1()->installEventFilter(this);

    m_teile.Druckenbtn()->OnClick = [this](QObject *) { DruckenbtnClick(); };
    m_teile.mailbtn()->OnClick = [this](QObject *) { mailbtnClick(); };
    m_teile.SavePDFButton()->OnClick = [this](QObject *) { SavePDFButtonClick(); };
    m_teile.PageBackbtn()->OnClick = [this](QObject *) {
        m_teile.blaettern(-1);
        StatusAktualisieren();
    };
    m_teile.PageVorbtn()->OnClick = [this](QObject *) {
        m_teile.blaettern(1);
        StatusAktualisieren();
    };
    for (Tmybtn *b : {m_teile.Zoominbtn(),
                      m_teile.ZoomOutBtn(),
                      m_teile.zoomOriginalbtn(),
                      m_teile.zoomHeightbtn(),
                      m_teile.zoomWidthbtn(),
                      m_teile.zoomFitbtn()}) {
        // A single handler serves all six zoom buttons; zoomKlick tells them apart by Sender.
        b->OnClick = [this](QObject *Sender) {
            m_teile.zoomKlick(Sender);
            StatusAktualisieren();
        };
    }
    menueAufbauen();
}

void TDruck2::menueAufbauen()
{
    menueBeginnen();
    VorschauTeile::menuEintrag(m_popup, "N2", QStringLiteral("-"), bi_none);
    m_layoutBearbeiten = VorschauTeile::menuEintrag(m_popup,
                                                    "LayoutBearbeiten1",
                                                    QStringLiteral("Layout bearbeiten"),
                                                    bi_none);
    m_autoopen = VorschauTeile::menuEintrag(m_popup,
                                            "menu_autoopen",
                                            QStringLiteral("PDF Datei nach Erstellung anzeigen"),
                                            bi_none,
                                            true);
    VorschauTeile::menuEintrag(m_popup, "N3", QStringLiteral("-"), bi_none);
    menueAnsicht();

    m_druckersetup->OnClick = [this](QObject *) { DruckersetupClick(); };
    m_layoutBearbeiten->OnClick = [this](QObject *) { LayoutBearbeitenClick(); };
    m_autoopen->OnClick = [this](QObject *) {
        // The checked state is toggled by hand and copied into the settings, which are written on
        // close.
        m_autoopen->SetChecked(!m_autoopen->Checked());
        m_ausgabe.Einstellungen().AutoOpen = m_autoopen->Checked();
    };
    m_druckfarbe->OnClick = [this](QObject *) {
        m_druckfarbe->SetChecked(!m_druckfarbe->Checked());
        // setFarbig renders again; the preview's grey mode is set to match, then nachRendern
        // refreshes.
        m_ausgabe.setFarbig(m_druckfarbe->Checked());
        PP()->setGrau(!m_druckfarbe->Checked());
        nachRendern();
    };
    m_druckgrenze->OnClick = [this](QObject *) {
        m_druckgrenze->SetChecked(!m_druckgrenze->Checked());
        // The print limit only changes the preview's annotation and causes no new render.
        m_ausgabe.Einstellungen().Druckgrenze = m_druckgrenze->Checked();
        PP()->setAnnotation(m_druckgrenze->Checked());
    };
}

void TDruck2::setWarteAnzeige(WarteAnzeige *Anzeige)
{
    m_ausgabe.setWarteAnzeige(Anzeige);
}

void TDruck2::ausgabe()
{
    Aufbauen();
    m_ausgabe.setBriefbogen(m_briefbogen->Checked());
    m_ausgabe.ausgabe();
    nachRendern();
}

void TDruck2::nachRendern()
{
    Aufbauen();
    m_layoutBearbeiten->SetCaption(m_ausgabe.LayoutMenuetext());
    PP()->SeitenNeu();
    StatusAktualisieren();
}

void TDruck2::StatusAktualisieren()
{
    Aufbauen();
    m_teile.statusZeigen(m_ausgabe.Navigation().Status());
    // "Briefbogen" right of the labels.
    const TMyLabel *zoom = m_teile.labelzoom;
    // x = label x + max(label width, 80) + 12: a label at 300 that is 60 wide puts the box at 392;
    // the box is centred vertically in the bar.
    m_briefbogen->move(zoom->x() + std::max(zoom->width(), 80) + 12,
                       (Panel1()->height() - m_briefbogen->height()) / 2);
}

void TDruck2::FormShow()
{
    ApplyStil(this);
    m_teile.SavePDFButton()->SetEnabled(true);
    m_teile.mailbtn()->SetEnabled(true);
    setWindowTitle(m_ausgabe.Titel());
    // Set before zeigen() because zeigen() renders.
    m_ausgabe.setBriefbogen(m_briefbogen->Checked());
    m_ausgabe.zeigen(bildschirmbreite());
    const FensterDruckLayout &e = m_ausgabe.Einstellungen();
    m_autoopen->SetChecked(e.AutoOpen);
    // The colour entry is the inverse of the stored grey flag.
    m_druckfarbe->SetChecked(!e.DiaSW);
    m_druckgrenze->SetChecked(e.Druckgrenze);
    PP()->setGrau(e.DiaSW);
    PP()->setAnnotation(e.Druckgrenze);
    // The thumbnail column gets the width stored at the last close.
    m_teile.PanelLeft->resize(e.Thumbwidth, m_teile.PanelLeft->height());
    m_teile.faxbtn()->SetVisible(false);
    m_teile.druckbereichZeigen(m_drucker, m_ausgabe.Druckeranzahl() > 0);
    nachRendern();
    VorschauTeile::focusEntfernen(this);
}

void TDruck2::FormClose()
{
    Aufbauen();
    m_ausgabe.schliessen(m_teile.PanelLeft->width());
    PP()->SeitenNeu();
}

bool TDruck2::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only a left release inside the bar's own rect opens the editor, so a press dragged out of
    // the bar does nothing; the event is consumed.
    if (Watched == m_teile.Panel1 && Event->type() == QEvent::MouseButtonRelease) {
        const auto *maus = static_cast<QMouseEvent *>(Event);
        if (maus->button() == Qt::LeftButton
            && Panel1()->rect().contains(maus->position().toPoint())) {
            LayoutBearbeitenClick();
            return true;
        }
    }
    return TMyForm::eventFilter(Watched, Event);
}

void TDruck2::DruckenbtnClick()
{
    Aufbauen();
    VorschauTeile::focusEntfernen(this);
    m_ausgabe.drucken();
    m_teile.druckbereichZeigen(m_drucker, m_ausgabe.Druckeranzahl() > 0);
    StatusAktualisieren();
}

void TDruck2::DruckersetupClick()
{
    Aufbauen();
    VorschauTeile::focusEntfernen(this);
    m_ausgabe.druckerEinrichten();
    m_teile.druckbereichZeigen(m_drucker, m_ausgabe.Druckeranzahl() > 0);
    nachRendern();
}

void TDruck2::SavePDFButtonClick()
{
    VorschauTeile::focusEntfernen(this);
    m_ausgabe.pdfSichern([this](const QString &Ordner, const QString &Vorschlag, QString &Datei) {
        return PdfDateiDialog(this, Ordner, Vorschlag, Datei);
    });
}

void TDruck2::mailbtnClick()
{
    m_ausgabe.pdfMailen();
}

void TDruck2::LayoutBearbeitenClick()
{
    Aufbauen();
    Log(QStringLiteral("Layout bearbeiten"), 0);
    TLayoutdata daten = m_ausgabe.Layoutdata();
    // With no editor set, geaendert stays false and the document is only rendered again.
    const bool geaendert = m_bearbeiter && m_bearbeiter(this, daten, m_ausgabe.Renderer().Felder());
    // The entries are taken back even when unchanged; SetLayoutdata drops any entry that has no
    // number or no stream.
    m_ausgabe.SetLayoutdata(daten);
    m_ausgabe.setBriefbogen(m_briefbogen->Checked());
    if (geaendert) {
        m_ausgabe.layoutGeaendert();
    } else {
        // Without a change this repaints from the existing zones unless the document's lines
        // changed.
        m_ausgabe.ausgabe();
    }
    nachRendern();
}

} // namespace frigano
