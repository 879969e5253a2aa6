#pragma once

#include <QtGlobal>

#include "base/bild.h"

#include <QString>

#include <array>
#include <memory>

class QObject;
class QWidget;

namespace frigano {

class DruckerZugang;
class SeitenSpeicher;
class TMyLabel;
class TMyPanel;
class TPanelFuss;
class TPrintPreview;
class TmyMenuItem;
class TmyPopupMenu;
class TThumbnailPreview;
class TmySplitter;
class Tmybtn;
class VorschauNavigation;
class WarteAnzeige;
struct VorschauStatus;
enum class VorschauTaste : quint8;

// The parts the print preview forms share: the tool bar "Panel1" on top with fifteen buttons
// in one keyboard chain (menu, print, fax, mail, PDF, spacer, back, forward, spacer, zoom in,
// zoom out, 100 %, page height, page width, whole page) and the page and zoom labels right of
// them; below it the thumbnail column (151 pixels, the splitter leaves it at least 80) and the
// preview. The parts belong to the form they are built on; the form wires the buttons.
struct VorschauTeile
{
    // Builds the parts on Form in their align order. The preview shows Seiten at Navigation's
    // page and zoom (both must outlive the form), over the style record's gradient. The fax
    // button and the spacers are hidden, back is disabled.
    void aufbauen(QWidget *Form, const SeitenSpeicher *Seiten, VorschauNavigation *Navigation);
    // Tool bar 50 pixels high with buttons of 40 and the large images, else 36 and 30; the
    // buttons stand in a row from x 4, each on its left neighbour's right edge.
    void anordnen(bool GrosseSymbole);
    // Enabled states of back, forward, zoom in and out and the two labels from Status,
    // centred in the bar right of the buttons.
    void statusZeigen(const VorschauStatus &Status);

    // A zoom button pressed (Sender): page height, width, whole page, 100 %, or one step in
    // or out (no control focused then), each on the preview.
    void zoomKlick(QObject *Sender);
    // Back (Richtung -1) or forward (1) one page while that button is enabled.
    void blaettern(int Richtung);
    // A key the form saw first (virtual-key code): what the navigation did with it; the
    // preview follows a zoom or page change. The form closes on VorschauTaste::Schliessen.
    VorschauTaste taste(quint16 Key);
    // The printable area of Drucker's printer to the preview (0.1 mm from the paper's
    // edges); none without a printer (DruckerDa false).
    void druckbereichZeigen(DruckerZugang &Drucker, bool DruckerDa);
    // Appends an entry named Name to Menu, a check item with Schalter.
    static TmyMenuItem *menuEintrag(TmyPopupMenu *Menu,
                                    const char *Name,
                                    const QString &Caption,
                                    tbild Bild,
                                    bool Schalter = false);
    // Takes the focus from the form's focused control.
    static void focusEntfernen(QWidget *Form);

    Tmybtn *menubtn() const { return Leiste[0]; }
    Tmybtn *Druckenbtn() const { return Leiste[1]; }
    Tmybtn *faxbtn() const { return Leiste[2]; }
    Tmybtn *mailbtn() const { return Leiste[3]; }
    Tmybtn *SavePDFButton() const { return Leiste[4]; }
    Tmybtn *btnSpace1() const { return Leiste[5]; }
    Tmybtn *PageBackbtn() const { return Leiste[6]; }
    Tmybtn *PageVorbtn() const { return Leiste[7]; }
    Tmybtn *btnSpace2() const { return Leiste[8]; }
    Tmybtn *Zoominbtn() const { return Leiste[9]; }
    Tmybtn *ZoomOutBtn() const { return Leiste[10]; }
    Tmybtn *zoomOriginalbtn() const { return Leiste[11]; }
    Tmybtn *zoomHeightbtn() const { return Leiste[12]; }
    Tmybtn *zoomWidthbtn() const { return Leiste[13]; }
    Tmybtn *zoomFitbtn() const { return Leiste[14]; }

    TPanelFuss *Panel1 = nullptr;
    std::array<Tmybtn *, 15> Leiste{};
    TMyLabel *Labelseite = nullptr;
    TMyLabel *labelzoom = nullptr;
    TMyPanel *PanelLeft = nullptr;
    TThumbnailPreview *ThumbnailPreview = nullptr;
    TmySplitter *Splitter = nullptr;
    TMyPanel *PanelMain = nullptr;
    TPrintPreview *PP = nullptr;
};

// The wait window of the control library as a print job sees it: cancellable, shown at once.
std::unique_ptr<WarteAnzeige> WartenFormAnzeige();

// The save dialog of a PDF file (the library's, so one runner answers every file dialog):
// opens in Ordner with the name Vorschlag, filter "PDF-Datei (*.pdf)|*.pdf", default
// extension "pdf", asking before overwriting; true with Datei set when confirmed.
bool PdfDateiDialog(QWidget *Owner, const QString &Ordner, const QString &Vorschlag, QString &Datei);

} // namespace frigano
