/*
 * Builds and drives the widgets of a print preview form: a tool bar of buttons made from a fixed
 * table, the page and zoom labels, the thumbnail column with its splitter, and the main preview.
 * aufbauen creates them over a page store and a navigation. anordnen sizes and places the buttons
 * for small or large symbols. statusZeigen shows a navigation status as enabled buttons and label
 * texts. zoomKlick, blaettern and taste turn clicks and keys into preview commands. The file also
 * supplies the wait-window adapter over the control library's WartenForm and the PDF save dialog.
 */
#include "vorschauteile.h"

#include "druckerzugang.h"
#include "print/vorschau/logic/fensterdruck.h"
#include "print/vorschau/logic/vorschaunavigation.h"
#include "printpreview.h"
#include "thumbnailpreview.h"
#include "warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/wartenform.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"

#include "draw/stil.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// Width of the thumbnail column and the least the splitter leaves it, pixels.
constexpr int kVorschauSpalte = 151;
constexpr int kVorschauSpalteMin = 80;
// Width of the invisible spacers in the tool bar, pixels.
constexpr int kLuecke = 10;

// One tool bar button's settings. Name becomes the object name, while Caption and Hint are read as
// UTF-8.
struct Knopf
{
    const char *Name;
    const char *Caption;
    const char *Hint;
    // bi_none means no picture and no autosize, as the two spacers use.
    tbild Bild;
    // Repeats its click while held.
    bool Wiederholen;
};

// The tool bar's keyboard chain, left to right.
const Knopf kKnoepfe[15] = {
        {"menubtn", "&Menü", "", bi_menu, false},
        {"Druckenbtn", "&drucken", "Seiten drucken...", bi_Print, false},
        {"faxbtn", "", "Seiten faxen...", bi_Telefax, false},
        {"mailbtn", "", "Seiten als PDF-Mail verschicken...", bi_mail, false},
        {"SavePDFButton", "PDF", "Seiten als PDF-Datei sichern...", bi_pdf, false},
        {"btnSpace1", "", "", bi_none, false},
        {"PageBackbtn", "", "Zurück", bi_back, true},
        {"PageVorbtn", "", "Vor", bi_next, true},
        {"btnSpace2", "", "", bi_none, false},
        {"Zoominbtn", "", "vergrößern", bi_ZoomIn, true},
        {"ZoomOutBtn", "", "verkleinern", bi_ZoomOut, true},
        {"zoomOriginalbtn", "", "verkleinern", bi_ZoomOrignal, true},
        {"zoomHeightbtn", "", "", bi_ZoomHeight, false},
        {"zoomWidthbtn", "", "", bi_ZoomWidth, false},
        {"zoomFitbtn", "", "ganze Seite", bi_ZoomFit, false},
};

// Forwards a print job's progress to the control library's wait window. fortschritt reports false
// once that window is no longer running, which is how a cancel reaches the job.
class WartenFormAnzeigeImpl : public WarteAnzeige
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

std::unique_ptr<WarteAnzeige> WartenFormAnzeige()
{
    return std::make_unique<WartenFormAnzeigeImpl>();
}

bool PdfDateiDialog(QWidget *Owner, const QString &Ordner, const QString &Vorschlag, QString &Datei)
{
    TMySaveDialog dialog(Owner);
    dialog.Filter = QStringLiteral("PDF-Datei (*.pdf)|*.pdf");
    dialog.DefaultExt = QStringLiteral("pdf");
    dialog.InitialDir = Ordner;
    dialog.FileName = Vorschlag;
    // On cancel, Datei is left untouched and the result is false.
    if (!dialog.Execute()) {
        return false;
    }
    Datei = dialog.FileName;
    return true;
}

void VorschauTeile::aufbauen(QWidget *Form,
                             const SeitenSpeicher *Seiten,
                             VorschauNavigation *Navigation)
{
    Panel1 = new TPanelFuss(Form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetAlign(alTop);
    // The button at index i of Leiste is made from kKnoepfe[i], so the table order fixes both the
    // button positions and the keyboard chain.
    for (size_t i = 0; i < Leiste.size(); ++i) {
        const Knopf &k = kKnoepfe[i];
        auto *b = new Tmybtn(Panel1);
        b->setObjectName(QLatin1String(k.Name));
        b->SetImage(k.Bild);
        b->SetCaption(QString::fromUtf8(k.Caption));
        b->SetHint(QString::fromUtf8(k.Hint));
        b->SetTimer(k.Wiederholen);
        b->SetAutosize(k.Bild != bi_none);
        if (i > 0) {
            // Each button becomes the right neighbour of the one before it, which forms the chain
            // from left to right.
            Leiste[i - 1]->SetBtnRechts(b);
        }
        Leiste[i] = b;
    }
    // The spacers keep a gap; the hidden fax button takes no room.
    btnSpace1()->resize(kLuecke, btnSpace1()->height());
    btnSpace2()->resize(kLuecke, btnSpace2()->height());
    btnSpace1()->SetVisible(false);
    btnSpace2()->SetVisible(false);
    // Autosize is turned off before the width is set to 1, so the hidden fax button shifts the
    // chain by almost nothing.
    faxbtn()->SetAutosize(false);
    faxbtn()->resize(1, faxbtn()->height());
    faxbtn()->SetVisible(false);
    // Starts disabled because the first page has no predecessor; statusZeigen changes this later.
    PageBackbtn()->SetEnabled(false);

    Labelseite = new TMyLabel(Panel1);
    Labelseite->setObjectName(QStringLiteral("Labelseite"));
    Labelseite->SetAutosize(true);
    labelzoom = new TMyLabel(Panel1);
    labelzoom->setObjectName(QStringLiteral("labelzoom"));
    labelzoom->SetAutosize(true);

    PanelLeft = new TMyPanel(Form);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PanelLeft->resize(kVorschauSpalte, PanelLeft->height());
    PanelLeft->SetAlign(alLeft);
    ThumbnailPreview = new TThumbnailPreview(PanelLeft);
    ThumbnailPreview->setObjectName(QStringLiteral("ThumbnailPreview"));
    SetAlign(ThumbnailPreview, alClient);

    Splitter = new TmySplitter(Form);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // The splitter starts at the column's right edge and will not shrink the column below
    // kVorschauSpalteMin, which is 80 pixels.
    Splitter->move(kVorschauSpalte, 0);
    Splitter->SetAlign(alLeft);
    Splitter->SetMinSize(kVorschauSpalteMin);

    PanelMain = new TMyPanel(Form);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->SetAlign(alClient);
    PP = new TPrintPreview(PanelMain);
    PP->setObjectName(QStringLiteral("PP"));
    SetAlign(PP, alClient);
    // From here on the preview reads Seiten and Navigation; the form's seitenLoslassen clears them
    // again.
    PP->setQuelle(Seiten, Navigation);
    const TStil &stil = currentStil();
    PP->setGradientColorEnd(stil.FarbeFuss);
    // When the style's print colour equals its button panel colour, the gradient starts in the
    // form colour instead, so it does not begin in the tool bar's own colour.
    PP->setGradientColorBegin(stil.FarbeDruck == stil.FarbeButtonPanel ? stil.FarbeForm
                                                                       : stil.FarbeDruck);
    // Bound last, after PP has its source, so the thumbnails' first rebuild already sees the
    // pages.
    ThumbnailPreview->setPrintPreview(PP);
}

void VorschauTeile::anordnen(bool GrosseSymbole)
{
    const Werkzeugleiste masse = werkzeugleiste(GrosseSymbole);
    Panel1->resize(Panel1->width(), masse.Hoehe);
    // Buttons are centred vertically in the bar. Example: a bar height of 40 and a button height
    // of 32 give a top of 4.
    const int oben = (masse.Hoehe - masse.KnopfHoehe) / 2;
    int x = 4;
    for (Tmybtn *b : Leiste) {
        b->SetImageBig(GrosseSymbole);
        b->resize(b->width(), masse.KnopfHoehe);
        b->AdjustSize();
        // Where the chain puts it: on its left neighbour's right edge. Placed here as well,
        // since a neighbour that does not move does not move its own neighbour.
        b->move(x, oben);
        // The next button starts one pixel left of this button's Right().
        x = b->Right() - 1;
    }
}

void VorschauTeile::statusZeigen(const VorschauStatus &Status)
{
    PageVorbtn()->SetEnabled(Status.Vor);
    PageBackbtn()->SetEnabled(Status.Zurueck);
    Zoominbtn()->SetEnabled(Status.Vergroessern);
    ZoomOutBtn()->SetEnabled(Status.Verkleinern);
    Labelseite->SetCaption(Status.Seite);
    labelzoom->SetCaption(Status.Zoom);
    // The labels stand right of the buttons, centred in the bar.
    const int mitte = Panel1->height() / 2;
    Labelseite->move(zoomFitbtn()->Right() + 12, mitte - Labelseite->Height() / 2);
    // labelzoom starts at least 70 pixels after Labelseite plus a gap, so it does not jump when
    // the page text changes width. Example: Labelseite at x 500 and 50 pixels wide puts labelzoom
    // at 500 + 70 + 12 = 582.
    labelzoom->move(Labelseite->x() + std::max(Labelseite->width(), 70) + 12,
                    mitte - labelzoom->Height() / 2);
}

void VorschauTeile::zoomKlick(QObject *Sender)
{
    if (Sender == zoomHeightbtn()) {
        PP->setZoomState(ZoomZustand::zsZoomToHeight);
    } else if (Sender == zoomWidthbtn()) {
        PP->setZoomState(ZoomZustand::zsZoomToWidth);
    } else if (Sender == zoomFitbtn()) {
        PP->setZoomState(ZoomZustand::zsZoomToFit);
    } else if (Sender == zoomOriginalbtn()) {
        PP->setZoom(100);
    } else if (Sender == Zoominbtn()) {
        // Clearing the focus lets later keys reach the form itself, where keyPressEvent passes
        // them to the preview.
        focusEntfernen(Panel1->window());
        PP->ZoomIn();
    } else if (Sender == ZoomOutBtn()) {
        focusEntfernen(Panel1->window());
        PP->ZoomOut();
    }
}

void VorschauTeile::blaettern(int Richtung)
{
    Tmybtn *knopf = Richtung < 0 ? PageBackbtn() : PageVorbtn();
    // The button's enabled state, which statusZeigen sets, decides the step. Held buttons and keys
    // therefore cannot step past the first or last page. Richtung is added as it is.
    if (knopf->Enabled()) {
        PP->setCurrentPage(PP->CurrentPage() + Richtung);
    }
}

VorschauTaste VorschauTeile::taste(quint16 Key)
{
    const VorschauTaste getan = PP->Navigation().taste(Key);
    switch (getan) {
    case VorschauTaste::Vergroessern:
    case VorschauTaste::Verkleinern:
    case VorschauTaste::ErsteSeite:
    case VorschauTaste::LetzteSeite:
        // Navigation has already changed the zoom or the page for these results; Aktualisieren
        // makes the preview show the change.
        PP->Aktualisieren();
        break;
    case VorschauTaste::Schliessen:
    // Schliessen is passed back to the caller, which closes the form.
    case VorschauTaste::Keine:
        break;
    }
    return getan;
}

void VorschauTeile::druckbereichZeigen(DruckerZugang &Drucker, bool DruckerDa)
{
    if (!DruckerDa) {
        // Without a printer all margins are zero, so the whole page counts as printable.
        PP->setDruckbereich(QMargins());
        return;
    }
    // Takes the minimum margins of the printer's current page layout in millimetres and turns them
    // into tenths of a millimetre with lround. Example: 4.23 mm gives 42.
    QPageLayout layout = Drucker.printer().pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF mm = layout.minimumMargins();
    const auto zehntel = [](double Wert) { return int(std::lround(Wert * 10.0)); };
    PP->setDruckbereich(QMargins(zehntel(mm.left()),
                                 zehntel(mm.top()),
                                 zehntel(mm.right()),
                                 zehntel(mm.bottom())));
}

TmyMenuItem *VorschauTeile::menuEintrag(
        TmyPopupMenu *Menu, const char *Name, const QString &Caption, tbild Bild, bool Schalter)
{
    TmyMenuItem *item = Menu->AddItem(Caption, Bild);
    item->SetName(QLatin1String(Name));
    // Schalter makes the item a checkable one.
    item->SetCheckbox(Schalter);
    return item;
}

void VorschauTeile::focusEntfernen(QWidget *Form)
{
    // Nothing happens for a null form or when no widget has the focus.
    if (QWidget *f = Form ? Form->focusWidget() : nullptr) {
        f->clearFocus();
    }
}

} // namespace frigano
