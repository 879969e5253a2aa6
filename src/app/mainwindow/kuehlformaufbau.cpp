/*
 * Builds the main window's widgets: the menu bar, the left panel with the room tree, a splitter
 * and the time-range list, the page control with its sheets and button bars, and the tree's
 * context menu. aufbauen is the entry point; it builds the menus, then the left panel and the
 * sheets, and then calls the per-sheet builders in a fixed order. The small helpers menuPunkt,
 * knopfleiste, knopf and blatt each create one control, give it its name and caption and place it
 * under its parent. Every control made here is kept in a member pointer of KuehlFormTeile.
 */
#include "kuehlform.h"

#include "app/logic/baumzeilen.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/mysplitter.h"
#include "controls/listview/mylistview.h"
#include "controls/menus/mymainmenu.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mypanel.h"

#include "draw/canvas.h"

#include <QKeySequence>

namespace frigano {

namespace {

// Creates an item as a child of Menu and appends it to Menu's list. The builders below also call
// it with the caption "-" and bi_none for the lines between groups, and they drop the returned
// pointer for those lines.
TmyMenuItem *menuPunkt(TmyMenuItem *Menu, const QString &Name, const QString &Caption, tbild Bild)
{
    auto *punkt = new TmyMenuItem(Menu);
    punkt->SetName(Name);
    punkt->SetImage(Bild);
    punkt->SetCaption(Caption);
    Menu->Add(punkt);
    return punkt;
}

// The bar starts as a 600 by 34 rectangle and is aligned to the top of Owner. The buttons are then
// added to it by knopf.
TMyPanel *knopfleiste(QWidget *Owner, const QString &Name)
{
    auto *leiste = new TMyPanel(Owner);
    leiste->setObjectName(Name);
    leiste->setGeometry(0, 0, 600, 34);
    leiste->SetAlign(alTop);
    return leiste;
}

// A button of a button bar right of the previous one, its picture from a built-in image or
// from Images at Index.
Tmybtn *knopf(TMyPanel *Leiste,
              const QString &Name,
              const QString &Caption,
              tbild Bild,
              const TImageList *Images = nullptr,
              int Index = -1)
{
    // The new button goes 4 pixels right of the rightmost button already on the bar, whatever
    // order findChildren returns them in. Example: buttons whose Right() is 84 and 170 give links
    // = 174; on an empty bar links stays 4.
    int links = 4;
    for (const Tmybtn *b : Leiste->findChildren<Tmybtn *>(Qt::FindDirectChildrenOnly)) {
        links = qMax(links, b->Right() + 4);
    }
    auto *b = new Tmybtn(Leiste);
    b->setObjectName(Name);
    // When an image list is given, the picture comes from Images at Index and Bild is ignored.
    // Otherwise the built-in picture Bild is used.
    if (Images) {
        b->SetImages(Images);
        b->SetImageIndex(Index);
    } else {
        b->SetImage(Bild);
    }
    b->SetCaption(Caption);
    // The button starts 4 pixels below the bar's top edge at 80 by 26 pixels. Autosize can then
    // change its width, so knopfleistenOrdnen places the buttons again afterwards.
    b->setGeometry(links, 4, 80, 26);
    b->SetAutosize(true);
    return b;
}

// Bild is an index into the page control's image list. The k-Werte sheet and the room sheet's
// three inner sheets pass -1 because they have no picture.
TmyTabSheet *blatt(TmyPageControl *Seiten, const QString &Name, const QString &Caption, int Bild)
{
    auto *sheet = new TmyTabSheet(Seiten);
    sheet->setObjectName(Name);
    sheet->SetCaption(Caption);
    sheet->SetImageIndex(Bild);
    return sheet;
}

} // namespace

void TKuehlForm::aufbauen()
{
    setObjectName(QStringLiteral("KuehlForm"));
    setWindowFlags(Qt::Window);
    setMinimumSize(800, 500);
    // The starting size is 943 by 640 pixels, which is also the width the main menu gets below.
    // The minimum size stops the window from shrinking below 800 by 500.
    resize(943, 640);
    SetKeyPreview(true);
    // The menu bar is created and aligned to the top before the left panel and the page control
    // exist.
    menuesAufbauen();

    // The left column is 220 pixels wide. It holds the tree at the top, the splitter and the
    // time-range list at the bottom.
    MyPanel1 = new TMyPanel(this);
    MyPanel1->setObjectName(QStringLiteral("MyPanel1"));
    MyPanel1->setGeometry(0, 0, 220, 600);
    MyPanel1->SetAlign(alLeft);
    // Bottom first: the time-range list at the bottom edge, the splitter above it.
    ptree = new Tmylistview(MyPanel1);
    ptree->setObjectName(QStringLiteral("ptree"));
    ptree->setGeometry(0, 480, 220, 120);
    ptree->SetAlign(alBottom);
    ptree->Core().Columns().Add(QStringLiteral("Zeit"), -1, -1, QString());
    ptree->Core().Logo = bi_Clock;
    ptree->Core().SetSmallimages(&m_imageList1);
    TreeSplitter = new TmySplitter(MyPanel1);
    TreeSplitter->setObjectName(QStringLiteral("TreeSplitter"));
    TreeSplitter->setGeometry(0, 470, 220, 8);
    TreeSplitter->SetAlign(alBottom);
    TreeSplitter->SetLineType(spSingle);
    TreeSplitter->SetMinSize(60);
    // The tree is created last and takes alClient, so it fills the height the list and the
    // splitter leave above them. Both list views draw from the window's image strip m_imageList1.
    tree = new Tmylistview(MyPanel1);
    tree->setObjectName(QStringLiteral("tree"));
    tree->Core().SetTyp(myListTree);
    tree->Core().Columns().Add(QStringLiteral("Aufbau"), -1, -1, QString());
    tree->Core().SetSmallimages(&m_imageList1);
    tree->SetAlign(alClient);

    // The page control fills everything right of the left panel. Its tab pictures are indexes into
    // the same image strip.
    PageControl1 = new TmyPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetImages(&m_imageList1);
    PageControl1->SetAlign(alClient);
    Projektsheet = blatt(PageControl1,
                         QStringLiteral("Projektsheet"),
                         QStringLiteral("Projekt"),
                         KuehlBild::Projekt);
    Raumsheet = blatt(PageControl1,
                      QStringLiteral("Raumsheet"),
                      QStringLiteral("Raum"),
                      KuehlBild::Raum);
    SheetFenster = blatt(PageControl1,
                         QStringLiteral("SheetFenster"),
                         QStringLiteral("Fenster"),
                         KuehlBild::Fenster);
    sheetKwert = blatt(PageControl1, QStringLiteral("sheetKwert"), QStringLiteral("k-Werte"), -1);
    // The sheets are filled only after all four exist and after the tree has been built.
    // kwertsheetAufbauen and fenstersheetAufbauen store tree->Core(), and baumMenuAufbauen
    // attaches its menu to the tree, so this call order must stay.
    projektsheetAufbauen();
    raumsheetAufbauen();
    raumeditorAufbauen();
    kwertsheetAufbauen();
    fenstersheetAufbauen();
    baumMenuAufbauen();
}

// Works through both bars in the order their buttons were created. Each button is resized to its
// content and moved to links; its vertical position stays. Example: the first button at 4 with
// Right() 94 puts the next one at 96.
void TKuehlForm::knopfleistenOrdnen()
{
    // 2 pixels between the buttons: the room sheet's eight fit the window's designed width.
    for (TMyPanel *leiste : {gebaeudepanel, kopfpanel}) {
        int links = 4;
        for (Tmybtn *b : leiste->findChildren<Tmybtn *>(Qt::FindDirectChildrenOnly)) {
            b->AdjustSize();
            b->move(links, b->y());
            links = b->Right() + 2;
        }
    }
}

void TKuehlForm::menuesAufbauen()
{
    MainMenu1 = new tmyMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    // The "Projekt" menu. Laden1 and Speichern1 carry the object names "loadbtn" and "savebtn",
    // not their member names.
    Projektmnu = new TmyMenuItem(MainMenu1);
    Projektmnu->SetName(QStringLiteral("Projektmnu"));
    Projektmnu->SetCaption(QStringLiteral("Projekt"));
    Neu1 = menuPunkt(Projektmnu, QStringLiteral("Neu1"), QStringLiteral("Neu..."), bi_neu);
    Laden1 = menuPunkt(Projektmnu, QStringLiteral("loadbtn"), QStringLiteral("Laden..."), bi_Open);
    Speichern1 = menuPunkt(Projektmnu,
                           QStringLiteral("savebtn"),
                           QStringLiteral("Speichern"),
                           bi_save);
    Speichernunter1 = menuPunkt(Projektmnu,
                                QStringLiteral("Speichernunter1"),
                                QStringLiteral("Speichern unter..."),
                                bi_saveas);
    Einstellungen1 = menuPunkt(Projektmnu,
                               QStringLiteral("Einstellungen"),
                               QStringLiteral("Einstellungen..."),
                               bi_setup);
    menuPunkt(Projektmnu, QStringLiteral("N1"), QStringLiteral("-"), bi_none);
    Ende1 = menuPunkt(Projektmnu, QStringLiteral("Ende1"), QStringLiteral("Ende"), bi_close);
    // Only "Ende" gets a keyboard shortcut, Alt+F4.
    Ende1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    MainMenu1->Add(Projektmnu);

    // The "Hilfe" menu is held in the member Info1. "Anleitung im Internet" is its only entry with
    // neither a picture nor a group line after it.
    Info1 = new TmyMenuItem(MainMenu1);
    Info1->SetName(QStringLiteral("Info1"));
    Info1->SetCaption(QStringLiteral("Hilfe"));
    Vorschlagmailen1 = menuPunkt(Info1,
                                 QStringLiteral("Vorschlagmailen1"),
                                 QStringLiteral("Vorschlag mailen"),
                                 bi_mail);
    Screenshotmailen1 = menuPunkt(Info1,
                                  QStringLiteral("Screenshotmailen1"),
                                  QStringLiteral("Screenshot mailen"),
                                  bi_mail);
    AnleitungimInternet1 = menuPunkt(Info1,
                                     QStringLiteral("AnleitungimInternet1"),
                                     QStringLiteral("Anleitung im Internet"),
                                     bi_none);
    ber1 = menuPunkt(Info1, QStringLiteral("ber1"), QStringLiteral("Über..."), bi_info);
    menuPunkt(Info1, QStringLiteral("N2"), QStringLiteral("-"), bi_none);
    Homepagebesuchen1 = menuPunkt(Info1,
                                  QStringLiteral("Homepagebesuchen1"),
                                  QStringLiteral("Homepage besuchen"),
                                  bi_www);
    MainMenu1->Add(Info1);
    // The bar gets the window's starting width and its own preferred height, and is then aligned
    // to the top of the form.
    MainMenu1->setGeometry(0, 0, 943, MainMenu1->sizeHint().height());
    SetAlign(MainMenu1, alTop);
}

void TKuehlForm::projektsheetAufbauen()
{
    gebaeudepanel = knopfleiste(Projektsheet, QStringLiteral("gebaeudepanel"));
    // Both building buttons take their pictures from the window's image strip at the Kuehllast and
    // Waermebedarf indexes. bi_none only fills the parameter.
    gebaeudeCoolbtn = knopf(gebaeudepanel,
                            QStringLiteral("gebaeudeCoolbtn"),
                            QStringLiteral("Gebäudekühllast"),
                            bi_none,
                            &m_imageList1,
                            KuehlBild::Kuehllast);
    gebaeudeHeatbtn = knopf(gebaeudepanel,
                            QStringLiteral("gebaeudeHeatbtn"),
                            QStringLiteral("Gebäudewärmebedarf"),
                            bi_none,
                            &m_imageList1,
                            KuehlBild::Waermebedarf);
}

void TKuehlForm::projektseiteAufbauen()
{
    // The project page gets the image strip and the whole application object.
    Frame_Projekt = new TFrame_Projekt(Projektsheet, &m_imageList1, m_anwendung);
    Frame_Projekt->Init();
    // Every change reported by the page runs the same handler as a sheet change of the page
    // control. The handler is set only after Init, so Init itself runs without it.
    Frame_Projekt->OnAenderung = [this](QObject *) { PageControl1Change(); };
}

void TKuehlForm::raumsheetAufbauen()
{
    // Eight buttons go onto the head bar, in the order knopfleistenOrdnen later keeps.
    kopfpanel = knopfleiste(Raumsheet, QStringLiteral("kopfpanel"));
    // "sichern" is the only button here with a built-in picture, bi_save.
    UpdateRaumbtn = knopf(kopfpanel,
                          QStringLiteral("UpdateRaumbtn"),
                          QStringLiteral("sichern"),
                          bi_save);
    UpdateRaumbtn->SetHint(QStringLiteral(
            "Änderungen werden erst dann übernommen, wenn Sie diesen Knopf drücken"));
    // "EDV-Verfahren" and "Wärmebedarf" use the same strip pictures as the building buttons.
    // "KurzVerfahren", "Jahresverlauf", "Raumskizze", "Raumaufbau" and "Drehen / Spiegeln" have no
    // picture.
    edvbtn = knopf(kopfpanel,
                   QStringLiteral("edvbtn"),
                   QStringLiteral("EDV-Verfahren"),
                   bi_none,
                   &m_imageList1,
                   KuehlBild::Kuehllast);
    edvbtn->SetHint(QStringLiteral(
            "Die Kühllastberechnung der VDI 2078 geht vom periodisch eingeschwungenen Zustand des "
            "Raumes ist. Dies ist ein oberer Grenzfall, der in der Realität unserer klimatischen "
            "Bedingungen normalerweise nicht erreicht wird."));
    kurzbtn = knopf(kopfpanel, QStringLiteral("kurzbtn"), QStringLiteral("KurzVerfahren"), bi_none);
    Jahresbtn = knopf(kopfpanel,
                      QStringLiteral("Jahresbtn"),
                      QStringLiteral("Jahresverlauf"),
                      bi_none);
    heizbtn = knopf(kopfpanel,
                    QStringLiteral("heizbtn"),
                    QStringLiteral("Wärmebedarf"),
                    bi_none,
                    &m_imageList1,
                    KuehlBild::Waermebedarf);
    skizzebtn = knopf(kopfpanel, QStringLiteral("skizzebtn"), QStringLiteral("Raumskizze"), bi_none);
    Raumaufbaubtn = knopf(kopfpanel,
                          QStringLiteral("Raumaufbaubtn"),
                          QStringLiteral("Raumaufbau"),
                          bi_none);
    Drehenbtn = knopf(kopfpanel,
                      QStringLiteral("Drehenbtn"),
                      QStringLiteral("Drehen / Spiegeln"),
                      bi_none);

    ArtControl = new TmyPageControl(Raumsheet);
    ArtControl->setObjectName(QStringLiteral("ArtControl"));
    // The surface list fills the room sheet between the head bar and the sheets below.
    ArtControl->setGeometry(0, 300, 700, 250);
    // The inner page control sits at the bottom of the room sheet, starting 250 pixels high. It
    // holds three sheets without pictures: general room data, cooling load and heat demand.
    ArtControl->SetAlign(alBottom);
    Raum2Sheet = blatt(ArtControl,
                       QStringLiteral("Raum2Sheet"),
                       QStringLiteral("Allgemeine Raumdaten"),
                       -1);
    KuehlSheet = blatt(ArtControl, QStringLiteral("KuehlSheet"), QStringLiteral("Kühllast"), -1);
    WaermeSheet = blatt(ArtControl,
                        QStringLiteral("WaermeSheet"),
                        QStringLiteral("Wärmebedarf"),
                        -1);
}

void TKuehlForm::kwertsheetAufbauen()
{
    // The U-value form keeps raw pointers to the project data and to the main tree's core, so both
    // must live as long as the form does.
    kWertform = new Tkuehl_kWertform(sheetKwert);
    kWertform->AktuellesProjekt = &Daten().Projekt;
    kWertform->Baum = &tree->Core();
    // After the U-values change, the form's callback refills the window's U-value list.
    kWertform->KWerteGeaendert = [this] { KWertListeFuellen(); };
}

void TKuehlForm::fenstersheetAufbauen()
{
    // The window-type frame fills its sheet. Its project, tree and sheet are set before Init runs.
    FrameFenster = new TFrame_Fenster(SheetFenster);
    FrameFenster->SetAlign(alClient);
    FrameFenster->Projekt = &Daten().Projekt;
    FrameFenster->Baum = &tree->Core();
    FrameFenster->Sheet = SheetFenster;
    FrameFenster->Init();
    // The frame's kwertbox is read only after Init has run.
    FensterKwertbox = FrameFenster->kwertbox;
}

void TKuehlForm::baumMenuAufbauen()
{
    TreeMenu = new TmyPopupMenu(this);
    TreeMenu->SetName(QStringLiteral("TreeMenu"));
    // The floor and room entries draw their picture from the window's image strip rather than from
    // a built-in image. The picture is centred in Rect: for a 24-pixel-wide Rect and a 16-pixel
    // image, x is Rect.x() + 4. Whether Sender is enabled is passed on to DrawListImage.
    const auto bildAusListe = [this](TmyMenuItem *Punkt, int Bild) {
        Punkt->OnDrawBild =
                [this, Bild](TmyMenuItem *Sender, TmyCanvas &Canvas, const QRect &Rect, bool) {
                    Canvas.DrawListImage(m_imageList1,
                                         Bild,
                                         Rect.x() + (Rect.width() - m_imageList1.Width) / 2,
                                         Rect.y() + (Rect.height() - m_imageList1.Height) / 2,
                                         Sender->Enabled());
                };
    };
    NeueEtage1 = TreeMenu->AddItem(QStringLiteral("Neue Etage..."));
    NeueEtage1->SetName(QStringLiteral("NeueEtage1"));
    bildAusListe(NeueEtage1, KuehlBild::Etage);
    NeuerRaum1 = TreeMenu->AddItem(QStringLiteral("Neuer Raum..."));
    NeuerRaum1->SetName(QStringLiteral("NeuerRaum1"));
    bildAusListe(NeuerRaum1, KuehlBild::Raum);
    TreeMenu->AddItem(QStringLiteral("-"));
    TreeUmbenennen = TreeMenu->AddItem(QStringLiteral("Umbenennen..."));
    TreeUmbenennen->SetName(QStringLiteral("TreeUmbenennen"));
    TreeKopieerstellen = TreeMenu->AddItem(QStringLiteral("Raum dublizieren"));
    TreeKopieerstellen->SetName(QStringLiteral("TreeKopieerstellen"));
    TreeKopieren = TreeMenu->AddItem(QStringLiteral("einzelne Daten aus anderen Raum kopieren..."));
    TreeKopieren->SetName(QStringLiteral("TreeKopieren"));
    // "Löschen..." is the only entry with a built-in picture, bi_del. The rename and copy entries
    // have none.
    TreeLschen = TreeMenu->AddItem(QStringLiteral("Löschen..."), bi_del);
    TreeLschen->SetName(QStringLiteral("TreeLschen"));
    TreeMenu->AddItem(QStringLiteral("-"));
    umKhllastergnzen = TreeMenu->AddItem(QStringLiteral("Raum um Kühllast ergänzen..."));
    umKhllastergnzen->SetName(QStringLiteral("umKhllastergnzen"));
    tree->SetPopupMenu(TreeMenu);
}

} // namespace frigano
