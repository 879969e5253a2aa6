#include "druckform.h"

#include "printpreview.h"
#include "thumbnailpreview.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/mysplitter.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"

#include "draw/screen.h"
#include "draw/stil.h"

namespace frigano {

namespace {

// Width of the thumbnail column and the least the splitter leaves it, pixels.
constexpr int kVorschauSpalte = 151;
constexpr int kVorschauSpalteMin = 80;
// Width of the invisible spacers in the tool bar, pixels.
constexpr int kLuecke = 10;

struct Knopf
{
    const char *Name;
    const char *Caption;
    const char *Hint;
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

} // namespace

void TDruck::aufbauen()
{
    setObjectName(QStringLiteral("Druck"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Druckvorschau"));
    SetKeyPreview(true);
    setMinimumSize(400, 400);
    SetFormIcon(bi_Print, this);
    const QRect arbeitsbereich = GetWorkArea();
    if (!arbeitsbereich.isEmpty()) {
        setGeometry(arbeitsbereich);
    }

    leisteAufbauen();

    m_panelLeft = new TMyPanel(this);
    m_panelLeft->setObjectName(QStringLiteral("PanelLeft"));
    m_panelLeft->resize(kVorschauSpalte, m_panelLeft->height());
    m_panelLeft->SetAlign(alLeft);
    m_thumbnails = new TThumbnailPreview(m_panelLeft);
    m_thumbnails->setObjectName(QStringLiteral("ThumbnailPreview"));
    SetAlign(m_thumbnails, alClient);

    m_splitter = new TmySplitter(this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->move(kVorschauSpalte, 0);
    m_splitter->SetAlign(alLeft);
    m_splitter->SetMinSize(kVorschauSpalteMin);

    m_panelMain = new TMyPanel(this);
    m_panelMain->setObjectName(QStringLiteral("PanelMain"));
    m_panelMain->SetAlign(alClient);
    m_pp = new TPrintPreview(m_panelMain);
    m_pp->setObjectName(QStringLiteral("PP"));
    SetAlign(m_pp, alClient);
    m_pp->setQuelle(&m_ausgabe.Seiten(), &m_ausgabe.Navigation());
    const TStil &stil = currentStil();
    m_pp->setGradientColorEnd(stil.FarbeFuss);
    m_pp->setGradientColorBegin(stil.FarbeDruck == stil.FarbeButtonPanel ? stil.FarbeForm
                                                                         : stil.FarbeDruck);
    connect(m_pp, &TPrintPreview::Change, this, [this] { StatusZeigen(); });
    m_thumbnails->setPrintPreview(m_pp);

    menueAufbauen();
}

void TDruck::leisteAufbauen()
{
    m_panel1 = new TPanelFuss(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->SetAlign(alTop);
    for (size_t i = 0; i < m_leiste.size(); ++i) {
        const Knopf &k = kKnoepfe[i];
        auto *b = new Tmybtn(m_panel1);
        b->setObjectName(QLatin1String(k.Name));
        b->SetImage(k.Bild);
        b->SetCaption(QString::fromUtf8(k.Caption));
        b->SetHint(QString::fromUtf8(k.Hint));
        b->SetTimer(k.Wiederholen);
        b->SetAutosize(k.Bild != bi_none);
        if (i > 0) {
            m_leiste[i - 1]->SetBtnRechts(b);
        }
        m_leiste[i] = b;
    }
    // The spacers keep a gap; the hidden fax button takes no room.
    btnSpace1()->resize(kLuecke, btnSpace1()->height());
    btnSpace2()->resize(kLuecke, btnSpace2()->height());
    btnSpace1()->SetVisible(false);
    btnSpace2()->SetVisible(false);
    faxbtn()->SetAutosize(false);
    faxbtn()->resize(1, faxbtn()->height());
    faxbtn()->SetVisible(false);
    PageBackbtn()->SetEnabled(false);

    menubtn()->OnClick = [this](QObject *) { m_popup->PopupAtButton(menubtn()); };
    Druckenbtn()->OnClick = [this](QObject *) { DruckenbtnClick(); };
    mailbtn()->OnClick = [this](QObject *) { mailbtnClick(); };
    SavePDFButton()->OnClick = [this](QObject *) { SavePDFButtonClick(); };
    PageBackbtn()->OnClick = [this](QObject *) { PageBackbtnClick(); };
    PageVorbtn()->OnClick = [this](QObject *) { PageVorbtnClick(); };
    for (Tmybtn *b : {Zoominbtn(),
                      ZoomOutBtn(),
                      zoomOriginalbtn(),
                      zoomHeightbtn(),
                      zoomWidthbtn(),
                      zoomFitbtn()}) {
        b->OnClick = [this](QObject *Sender) { ZoominbtnClick(Sender); };
    }

    m_labelseite = new TMyLabel(m_panel1);
    m_labelseite->setObjectName(QStringLiteral("Labelseite"));
    m_labelseite->SetAutosize(true);
    m_labelzoom = new TMyLabel(m_panel1);
    m_labelzoom->setObjectName(QStringLiteral("labelzoom"));
    m_labelzoom->SetAutosize(true);
}

void TDruck::menueAufbauen()
{
    m_popup = new TmyPopupMenu(this);
    m_popup->SetName(QStringLiteral("PopupMenu"));
    const auto eintrag = [this](const char *Name, const QString &Caption, tbild Bild) {
        TmyMenuItem *item = m_popup->AddItem(Caption, Bild);
        item->SetName(QLatin1String(Name));
        return item;
    };
    const auto schalter = [&eintrag](const char *Name, const QString &Caption, tbild Bild) {
        TmyMenuItem *item = eintrag(Name, Caption, Bild);
        item->SetCheckbox(true);
        return item;
    };
    m_druckersetup = eintrag("Druckersetup", QStringLiteral("Drucker einrichten..."), bi_Drucker);
    eintrag("N1", QStringLiteral("-"), bi_none);
    m_dateiladen = eintrag("Dateiladen1", QStringLiteral("Datei laden..."), bi_Open);
    m_dateisichern = eintrag("Dateisichern1", QStringLiteral("Datei sichern..."), bi_save);
    m_autoopen = schalter("menu_autoopen",
                          QStringLiteral("PDF Datei nach Erstellung anzeigen"),
                          bi_none);
    m_externalPdf = schalter("menu_externalPDF",
                             QStringLiteral("externen PDFcreator verwenden"),
                             bi_none);
    eintrag("N2", QStringLiteral("-"), bi_none);
    m_druckfarbe = schalter("druckfarbe1", QStringLiteral("Ansicht und Druck farbig"), bi_Farbe);
    m_druckgrenze = schalter("Druckgrenze1",
                             QStringLiteral("Druckgrenzen anzeigen"),
                             bi_DruckGrenze);
    m_sonderzeichen = eintrag("Sonderzeichen1", QStringLiteral("Sonderzeichen anzeigen"), bi_none);
    m_bigIcons = schalter("menu_big_icons", QStringLiteral("große Symbole"), bi_none);
    m_mehrfachIntern = schalter("Mehrfachdruckintern1",
                                QStringLiteral("bei Ausdruck von mehreren Exemplaren interne "
                                               "Routine verwenden"),
                                bi_none);
    // Entries without a command stay hidden.
    m_dateiladen->SetVisible(false);
    m_dateisichern->SetVisible(false);
    m_sonderzeichen->SetVisible(false);

    m_druckersetup->OnClick = [this](QObject *) { DruckersetupClick(); };
    m_autoopen->OnClick = [this](QObject *) { menu_autoopenClick(); };
    m_externalPdf->OnClick = [this](QObject *) { menu_externalPDFClick(); };
    m_druckfarbe->OnClick = [this](QObject *) { druckfarbe1Click(); };
    m_druckgrenze->OnClick = [this](QObject *) { Druckgrenze1Click(); };
    m_bigIcons->OnClick = [this](QObject *) { menu_big_iconsClick(); };
    m_mehrfachIntern->OnClick = [this](QObject *) { Mehrfachdruckintern1Click(); };
}

void TDruck::GrosseSymbole(bool On)
{
    m_bigIcons->SetChecked(On);
    const Werkzeugleiste masse = werkzeugleiste(On);
    m_panel1->resize(m_panel1->width(), masse.Hoehe);
    const int oben = (masse.Hoehe - masse.KnopfHoehe) / 2;
    int x = 4;
    for (Tmybtn *b : m_leiste) {
        b->SetImageBig(On);
        b->resize(b->width(), masse.KnopfHoehe);
        b->AdjustSize();
        // Where the chain puts it: on its left neighbour's right edge. Placed here as well,
        // since a neighbour that does not move does not move its own neighbour.
        b->move(x, oben);
        x = b->Right() - 1;
    }
    StatusZeigen();
}

} // namespace frigano
