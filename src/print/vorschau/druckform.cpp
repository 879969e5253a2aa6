#include "druckform.h"

#include "druckerzugang.h"
#include "printpreview.h"
#include "thumbnailpreview.h"
#include "warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/wartenform.h"
#include "controls/forms/applystil.h"
#include "controls/menus/mymenuitem.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelfuss.h"

#include "base/log.h"
#include "base/proginfo.h"

#include <QKeyEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// The save dialog of a PDF file: the library's, so one runner answers every file dialog.
bool pdfDateiDialog(QWidget *Owner, const QString &Ordner, QString &Datei)
{
    TMySaveDialog dialog(Owner);
    dialog.Filter = QStringLiteral("PDF-Datei (*.pdf)|*.pdf");
    dialog.DefaultExt = QStringLiteral("pdf");
    dialog.InitialDir = Ordner;
    if (!dialog.Execute()) {
        return false;
    }
    Datei = dialog.FileName;
    return true;
}

// The wait window of the control library as the print job sees it: cancellable, shown at
// once.
class WartenFormAnzeige : public WarteAnzeige
{
public:
    void start(const QString &Text) override { GetWartenForm()->Start(Text, true, false); }
    bool fortschritt(int Prozent) override
    {
        GetWartenForm()->SetProzent(Prozent);
        return GetWartenForm()->Running();
    }
    void ende() override { GetWartenForm()->Ende(); }
};

} // namespace

TDruck::TDruck(DruckerZugang &Drucker, QWidget *Owner)
    : TMyForm(Owner)
    , m_drucker(Drucker)
    , m_ausgabe(Drucker)
{
    aufbauen();
    m_warten = std::make_unique<WartenFormAnzeige>();
    m_ausgabe.setWarteAnzeige(m_warten.get());
    m_druckfarbe->SetChecked(true);
    m_autoopen->SetChecked(true);
    m_druckgrenze->SetChecked(true);
    GrosseSymbole(true);
}

TDruck::~TDruck()
{
    Log(QStringLiteral("Druckform.destroy"), 1);
    ProgrammEndet = true;
    // The controls outlive the document they show: they let go of it first.
    disconnect(PP(), nullptr, this, nullptr);
    PP()->setQuelle(nullptr, nullptr);
    m_ausgabe.clear();
    Log(QStringLiteral("Druckform.destroy"), -1);
}

void TDruck::clear()
{
    m_ausgabe.clear();
}

void TDruck::ausgabe()
{
    m_ausgabe.ausgabe();
    nachRendern();
}

void TDruck::nachRendern()
{
    PP()->SeitenNeu();
    StatusZeigen();
}

void TDruck::StatusZeigen()
{
    m_teile.statusZeigen(m_ausgabe.Navigation().Status());
}

void TDruck::setWarteAnzeige(WarteAnzeige *Anzeige)
{
    m_ausgabe.setWarteAnzeige(Anzeige);
}

void TDruck::showEvent(QShowEvent *e)
{
    if (!e->spontaneous() && !m_gezeigt) {
        FormShow();
    }
    TMyForm::showEvent(e);
}

void TDruck::FormShow()
{
    m_gezeigt = true;
    ApplyStil(this);
    setWindowTitle(m_ausgabe.Titel());
    SavePDFButton()->SetEnabled(true);
    mailbtn()->SetEnabled(true);
    m_ausgabe.zeigen();
    menueVonEinstellungen();
    faxbtn()->SetVisible(false);
    druckbereichZeigen();
    nachRendern();
    focusEntfernen();
}

void TDruck::menueVonEinstellungen()
{
    const FensterDruck &e = m_ausgabe.Einstellungen();
    m_autoopen->SetChecked(e.AutoOpen);
    m_externalPdf->SetChecked(e.externalPDF);
    m_druckfarbe->SetChecked(!e.DiaSW);
    m_druckgrenze->SetChecked(e.Druckgrenze);
    m_mehrfachIntern->SetChecked(e.MehrfachIntern);
    GrosseSymbole(e.big_icons);
    PP()->setGrau(e.DiaSW);
    PP()->setAnnotation(e.Druckgrenze);
}

void TDruck::done(int r)
{
    if (m_gezeigt) {
        FormClose();
    }
    TMyForm::done(r);
}

void TDruck::FormClose()
{
    m_gezeigt = false;
    m_ausgabe.schliessen();
    PP()->SeitenNeu();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void TDruck::druckbereichZeigen()
{
    if (m_ausgabe.Druckeranzahl() == 0) {
        PP()->setDruckbereich(QMargins());
        return;
    }
    QPageLayout layout = m_drucker.printer().pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF mm = layout.minimumMargins();
    const auto zehntel = [](double Wert) { return int(std::lround(Wert * 10.0)); };
    PP()->setDruckbereich(QMargins(zehntel(mm.left()),
                                   zehntel(mm.top()),
                                   zehntel(mm.right()),
                                   zehntel(mm.bottom())));
}

void TDruck::focusEntfernen()
{
    if (QWidget *f = focusWidget()) {
        f->clearFocus();
    }
}

void TDruck::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TMyForm::KeyDown(Sender, Key, Shift);
    switch (m_ausgabe.Navigation().taste(Key)) {
    case VorschauTaste::Schliessen:
        close();
        break;
    case VorschauTaste::Vergroessern:
    case VorschauTaste::Verkleinern:
    case VorschauTaste::ErsteSeite:
    case VorschauTaste::LetzteSeite:
        PP()->Aktualisieren();
        break;
    case VorschauTaste::Keine:
        break;
    }
}

void TDruck::keyPressEvent(QKeyEvent *e)
{
    TMyForm::keyPressEvent(e);
    // Keys that reach the form itself (no control has the focus) scroll the page too.
    PP()->Taste(VirtualKeyFromQtKey(e->key(), e->modifiers()));
}

void TDruck::PageBackbtnClick()
{
    if (PageBackbtn()->Enabled()) {
        PP()->setCurrentPage(PP()->CurrentPage() - 1);
    }
    StatusZeigen();
}

void TDruck::PageVorbtnClick()
{
    if (PageVorbtn()->Enabled()) {
        PP()->setCurrentPage(PP()->CurrentPage() + 1);
    }
    StatusZeigen();
}

void TDruck::ZoominbtnClick(QObject *Sender)
{
    if (Sender == zoomHeightbtn()) {
        PP()->setZoomState(ZoomZustand::zsZoomToHeight);
    } else if (Sender == zoomWidthbtn()) {
        PP()->setZoomState(ZoomZustand::zsZoomToWidth);
    } else if (Sender == zoomFitbtn()) {
        PP()->setZoomState(ZoomZustand::zsZoomToFit);
    } else if (Sender == zoomOriginalbtn()) {
        PP()->setZoom(100);
    } else if (Sender == Zoominbtn()) {
        focusEntfernen();
        PP()->ZoomIn();
    } else if (Sender == ZoomOutBtn()) {
        focusEntfernen();
        PP()->ZoomOut();
    }
    StatusZeigen();
}

void TDruck::DruckenbtnClick()
{
    focusEntfernen();
    m_ausgabe.drucken();
    druckbereichZeigen();
    StatusZeigen();
}

void TDruck::DruckersetupClick()
{
    focusEntfernen();
    m_ausgabe.druckerEinrichten();
    druckbereichZeigen();
    nachRendern();
}

void TDruck::SavePDFButtonClick()
{
    focusEntfernen();
    m_ausgabe.pdfSichern([this](const QString &Ordner, QString &Datei) {
        return pdfDateiDialog(this, Ordner, Datei);
    });
}

void TDruck::mailbtnClick()
{
    m_ausgabe.pdfMailen();
}

void TDruck::druckfarbe1Click()
{
    m_druckfarbe->SetChecked(!m_druckfarbe->Checked());
    PP()->setGrau(!m_druckfarbe->Checked());
    m_ausgabe.setFarbig(m_druckfarbe->Checked());
    nachRendern();
}

void TDruck::Druckgrenze1Click()
{
    m_druckgrenze->SetChecked(!m_druckgrenze->Checked());
    m_ausgabe.Einstellungen().Druckgrenze = m_druckgrenze->Checked();
    PP()->setAnnotation(m_druckgrenze->Checked());
}

void TDruck::Mehrfachdruckintern1Click()
{
    m_mehrfachIntern->SetChecked(!m_mehrfachIntern->Checked());
    m_ausgabe.Einstellungen().MehrfachIntern = m_mehrfachIntern->Checked();
}

void TDruck::menu_autoopenClick()
{
    m_autoopen->SetChecked(!m_autoopen->Checked());
    m_ausgabe.Einstellungen().AutoOpen = m_autoopen->Checked();
}

void TDruck::menu_externalPDFClick()
{
    m_externalPdf->SetChecked(!m_externalPdf->Checked());
    m_ausgabe.Einstellungen().externalPDF = m_externalPdf->Checked();
}

void TDruck::menu_big_iconsClick()
{
    const bool gross = !m_bigIcons->Checked();
    m_ausgabe.Einstellungen().big_icons = gross;
    GrosseSymbole(gross);
}

} // namespace frigano
