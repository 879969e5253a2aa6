/*
 * Builds the layout editor's window around LayoutEditorKern: the menu "Optionen", a context menu,
 * three tool bars, a status bar and a scroll box holding the page picture. Mouse, key, button and
 * menu events become core calls, with picture pixels first turned into layout points by
 * layoutPunkt. The window in turn serves as the core's EditorFenster, opening the dialogs and
 * repainting when asked. Button and menu states come back from the core as KnopfZustand and
 * PopupZustand and are written into the controls under m_aktualisieren, so the style and size
 * boxes do not send them back as commands. LayoutBearbeiten runs a whole edit modally: load the
 * owner's entries, pass the field names, show, then return the entries and whether the layout
 * changed.
 */
#include "layouteditor.h"

#include "bereichform.h"
#include "editorbild.h"
#include "positionsform.h"
#include "rasterform.h"
#include "seitenformat.h"
#include "stilvorlagenform.h"
#include "texteditform.h"

#include "controls/core/align.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/menus/mymainmenu.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/tools/farbdialog.h"
#include "controls/tools/fontdialog.h"
#include "controls/tools/statusbar.h"
#include "controls/tools/toolbar.h"

#include "draw/screen.h"
#include "base/log.h"
#include "base/programini.h"
#include "base/proginfo.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace frigano {

namespace {

// The sizes the size box lists.
const QStringList kGroessen = {"7",  "8",  "9",  "10", "11", "12", "14", "16", "18", "20",
                               "22", "24", "28", "32", "36", "48", "72", "84", "96", "112"};

// The Qt cursor for the core's answer; Standard falls through to the arrow.
Qt::CursorShape cursorForm(EditorCursor Cursor)
{
    switch (Cursor) {
    case EditorCursor::Kreuz:
        return Qt::CrossCursor;
    case EditorCursor::Teilen:
        return Qt::SplitVCursor;
    case EditorCursor::Hand:
        return Qt::PointingHandCursor;
    case EditorCursor::Griff:
        return Qt::SizeAllCursor;
    case EditorCursor::Standard:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// The core keeps a reference to this window as its EditorFenster, so it is built in the
// initializer list before aufbauen creates the controls that call into it.
TDruck_Layoutedit::TDruck_Layoutedit(QWidget *Owner)
    : TMyForm(Owner)
    , m_kern(*this)
{
    aufbauen();
}

TDruck_Layoutedit::~TDruck_Layoutedit()
{
    // The children outlive the core: nothing they still fire may reach it.
    m_stilbox->OnChange = nullptr;
    m_sizeList->OnChange = nullptr;
    m_fontList->OnButtonClick = nullptr;
    m_bild->OnMouseDown = nullptr;
    m_bild->OnMouseMove = nullptr;
    m_bild->OnMouseUp = nullptr;
    m_bild->OnDblClick = nullptr;
    m_popup->OnPopup = nullptr;
    // With these two null, Neuzeichnen neither repaints nor updates buttons if the core calls it
    // during the rest of the teardown.
    m_bild = nullptr;
    m_stilbox = nullptr;
}

void TDruck_Layoutedit::aufbauen()
{
    setObjectName(QStringLiteral("Druck_Layoutedit"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Layout bearbeiten"));
    // The form sees keys before its controls, so KeyDown and KeyPress below can offer arrows,
    // Delete, Esc and "p" to the core first.
    SetKeyPreview(true);
    resize(1000, 760);

    // The menu comes first: leistenAufbauen places the tool bars below its height.
    menueAufbauen();
    leistenAufbauen();

    m_status = new TmyStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    // Five panels; index 3 is the one statusZeigen fills with the mouse position.
    for (const int breite : {50, 50, 100, 100, 50}) {
        m_status->Panels().Add()->Setwidth(breite);
    }
    m_status->Panels().GetPanel(1)->SetText(QStringLiteral("Seite"));
    m_status->Panels().GetPanel(2)->SetText(QStringLiteral("pos x"));
    m_status->Panels().GetPanel(3)->SetText(QStringLiteral("postrans"));
    SetAlign(m_status, alBottom);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    // The picture keeps the size bildAnpassen gives it, so a picture larger than the viewport
    // scrolls instead of being stretched.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bild = new EditorBild(m_kern);
    m_scrollBox->setWidget(m_bild);
    SetAlign(m_scrollBox, alClient);

    m_bild->OnMouseDown = [this](QMouseEvent *e) {
        // No layout point while the picture has no area; the event, a right click included, is
        // then dropped.
        const std::optional<QPoint> p = layoutPunkt(e->position().toPoint());
        if (!p) {
            return;
        }
        // A right click only opens the context menu; the core gets no MouseDown, so selection and
        // drag stay as they were.
        if (e->button() == Qt::RightButton) {
            popupZeigen(e->globalPosition().toPoint());
            return;
        }
        m_kern.MouseDown(*p, e->modifiers() & Qt::ControlModifier);
    };
    m_bild->OnMouseMove = [this](QMouseEvent *e) {
        const std::optional<QPoint> p = layoutPunkt(e->position().toPoint());
        if (!p) {
            return;
        }
        // The core answers each move with the cursor to show, and the status bar follows the
        // pointer in layout units.
        m_bild->setCursor(cursorForm(m_kern.MouseMove(*p, e->modifiers() & Qt::ShiftModifier)));
        statusZeigen(*p);
    };
    m_bild->OnMouseUp = [this](QMouseEvent *e) {
        // Only a left release ends what MouseDown began; right clicks never reached the core.
        if (e->button() == Qt::LeftButton) {
            m_kern.MouseUp(e->modifiers() & Qt::ShiftModifier);
        }
    };
    m_bild->OnDblClick = [this](QMouseEvent *) { m_kern.DblClick(); };

    // The core needs the page size before the first layout or paint.
    m_kern.SetupPage(bildschirmDpi());
}

TmyToolButton *TDruck_Layoutedit::knopf(TmyToolBar *Leiste,
                                        const char *Name,
                                        const QString &Hint,
                                        tbild Bild,
                                        std::function<void()> Aktion)
{
    auto *b = new TmyToolButton(Leiste);
    b->setObjectName(QLatin1String(Name));
    b->SetHint(Hint);
    b->SetImage(Bild);
    // Each button keeps its own down state; the three page buttons share one group.
    const bool seite = QByteArray(Name).startsWith("btn_page_");
    // The count is read before this button is inserted: with the three page buttons registered,
    // the next button gets group 5, the one after it 6.
    b->SetGroupIndex(seite ? 1 : 2 + int(m_knoepfe.size()));
    b->OnClick = [Aktion = std::move(Aktion)](QObject *) { Aktion(); };
    // Registered by name so toggle, rahmenKlick and UpdateButtons can find it.
    m_knoepfe.insert(QLatin1String(Name), b);
    return b;
}

void TDruck_Layoutedit::trenner(TmyToolBar *Leiste)
{
    auto *t = new TmyToolButton(Leiste);
    t->SetStyle(tbsSeparator);
}

void TDruck_Layoutedit::leistenAufbauen()
{
    // The first bar starts just below the menu.
    int oben = m_menu->height();
    const auto leiste = [this, &oben](const char *Name) {
        auto *l = new TmyToolBar(this);
        l->setObjectName(QLatin1String(Name));
        l->SetButtonHeight(22);
        // Top-aligned parts stack in the order of their places.
        l->move(0, oben);
        oben += 30;
        SetAlign(l, alTop);
        return l;
    };
    // The button has already changed its down state when its click arrives.
    const auto toggle = [this](const char *Name) {
        return m_knoepfe.value(QLatin1String(Name))->Down();
    };

    TmyToolBar *seiten = leiste("myToolBar1");
    knopf(seiten, "btn_page_1", QStringLiteral("1. Seite"), bi_none, [this] {
        m_kern.SetSeitenmodus(smErsteSeite);
    })->SetCaption(QStringLiteral("1. Seite"));
    knopf(seiten, "btn_page_next", QStringLiteral("folgende"), bi_none, [this] {
        m_kern.SetSeitenmodus(smFolgendeSeiten);
    })->SetCaption(QStringLiteral("folgende"));
    knopf(seiten, "btn_page_flex", QStringLiteral("flex. Zone"), bi_none, [this] {
        m_kern.SetSeitenmodus(smFlexZone);
    })->SetCaption(QStringLiteral("flex. Zone"));
    trenner(seiten);
    const auto zoom = [this](ZoomKnopf K) {
        return [this, K] {
            // The viewport is the box a fitting state fills; the picture is laid out again only
            // when the core reports a change.
            if (m_kern.ZoomDruecken(K, m_scrollBox->viewport()->size())) {
                bildAnpassen();
            }
        };
    };
    knopf(seiten, "zoominbtn", QStringLiteral("vergrößern"), bi_ZoomIn, zoom(ZoomKnopf::Rein));
    knopf(seiten, "zoomoutbtn", QStringLiteral("verkleinern"), bi_ZoomOut, zoom(ZoomKnopf::Raus));
    knopf(seiten,
          "zoomOriginalbtn",
          QStringLiteral("100 %"),
          bi_ZoomOrignal,
          zoom(ZoomKnopf::Original));
    knopf(seiten,
          "zoomHeightbtn",
          QStringLiteral("Seitenhöhe"),
          bi_ZoomHeight,
          zoom(ZoomKnopf::Hoehe));
    knopf(seiten,
          "zoomWidthbtn",
          QStringLiteral("Seitenbreite"),
          bi_ZoomWidth,
          zoom(ZoomKnopf::Breite));
    knopf(seiten, "zoomFitbtn", QStringLiteral("ganze Seite"), bi_ZoomFit, zoom(ZoomKnopf::Ganz));
    trenner(seiten);
    knopf(seiten, "btnGrid", QStringLiteral("Raster anzeigen"), bi_Raster, [this, toggle] {
        m_kern.RasterSchalten(toggle("btnGrid"));
    });
    knopf(seiten, "btnMagnetic", QStringLiteral("Rasterpunkte magnetisch"), bi_magnetic, [this] {
        m_kern.MagnetSchalten();
    });
    trenner(seiten);
    knopf(seiten, "btn_tool_line", QStringLiteral("Linie"), bi_Linie, [this] {
        m_kern.WerkzeugWaehlen(Werkzeug::Linie);
    });
    knopf(seiten, "btn_tool_rectangle", QStringLiteral("Rechteck"), bi_Rectangle, [this] {
        m_kern.WerkzeugWaehlen(Werkzeug::Rechteck);
    });
    knopf(seiten, "btn_tool_textzeile", QStringLiteral("Textfeld"), bi_Text, [this] {
        // New text boxes take the core's FontList, so the font field's name is copied in before
        // the tool is chosen.
        m_kern.FontList = m_fontList->Text();
        m_kern.WerkzeugWaehlen(Werkzeug::Text);
    });
    knopf(seiten, "btn_tool_image", QStringLiteral("Bild einfügen"), bi_image, [this] {
        TMyOpenDialog dialog(this);
        dialog.Filter = QStringLiteral("Bilder (*.bmp;*.jpg;*.png)|*.bmp;*.jpg;*.png|Alle Dateien "
                                       "(*.*)|*.*");
        // A cancelled file dialog chooses no tool.
        if (dialog.Execute()) {
            m_kern.WerkzeugWaehlen(Werkzeug::Bild, dialog.FileName);
        }
    });
    knopf(seiten, "btn_tool_zone", QStringLiteral("Bereich hinzufügen"), bi_add, [this] {
        m_kern.WerkzeugWaehlen(Werkzeug::Bereich);
    });

    TmyToolBar *format = leiste("myToolBar2");
    m_stilbox = new TMyComboBox(format);
    m_stilbox->setObjectName(QStringLiteral("stilbox"));
    m_stilbox->SetHint(QStringLiteral("Stil"));
    m_stilbox->SetReadOnly(true);
    m_stilbox->Setna_TagItem(true);
    m_stilbox->SetKopfZeile(QStringLiteral("Stil|Schriftart|-Größe"));
    m_stilbox->resize(160, 22);
    m_stilbox->OnChange = [this](QObject *) {
        // FillStyleBox and UpdateButtons set m_aktualisieren while they refill or select items, so
        // those changes do not restyle the selection; a user's choice passes the item's tag, which
        // UpdateButtons matches against the first element's style.
        if (!m_aktualisieren) {
            m_kern.StilSetzen(int(m_stilbox->itemTag()));
        }
    };
    knopf(format, "btnStil", QStringLiteral("Stile bearbeiten"), bi_edit, [this] {
        m_kern.StileBearbeiten();
        // The dialog may have changed titles, fonts or sizes, so the box is filled again.
        FillStyleBox();
    });
    m_fontList = new TEdit2(format);
    m_fontList->setObjectName(QStringLiteral("FontList"));
    m_fontList->SetReadOnly(true);
    m_fontList->SetImage(bi_TrueType);
    m_fontList->SetText(QStringLiteral("Arial"));
    m_fontList->resize(140, 22);
    m_fontList->OnButtonClick = [this](QObject *) { m_kern.SchriftartWaehlen(); };
    m_sizeList = new TMyComboBox(format);
    m_sizeList->setObjectName(QStringLiteral("SizeList"));
    m_sizeList->SetAlignment(EditAlignment::Right);
    m_sizeList->SetItems(kGroessen);
    m_sizeList->SetText(QStringLiteral("10"));
    m_sizeList->resize(50, 22);
    m_sizeList->OnChange = [this](QObject *) {
        if (!m_aktualisieren) {
            // The font name goes along with the size, as for the text tool.
            m_kern.FontList = m_fontList->Text();
            m_kern.GroesseSetzen(int(m_sizeList->val()));
        }
    };
    const auto stil = [this, toggle](const char *Name, TFontStyle Bit) {
        // Each style button passes its bit and its down state after the click.
        return [this, toggle, Name, Bit] { m_kern.SchriftstilSetzen(Bit, toggle(Name)); };
    };
    knopf(format, "btnFett", QStringLiteral("fett"), bi_Bold, stil("btnFett", fsBold));
    knopf(format, "btnkursiv", QStringLiteral("kursiv"), bi_italic, stil("btnkursiv", fsItalic));
    knopf(format,
          "btnstrike",
          QStringLiteral("durchgestrichen"),
          bi_Strikedout,
          stil("btnstrike", fsStrikeOut));
    knopf(format,
          "btnUnderline",
          QStringLiteral("unterstrichen"),
          bi_Underline,
          stil("btnUnderline", fsUnderline));
    knopf(format, "fontcolorbtn", QStringLiteral("Schriftfarbe"), bi_colorfont, [this] {
        m_kern.SchriftfarbeWaehlen();
    });
    trenner(format);
    knopf(format, "linksbtn", QStringLiteral("linksbündig"), bi_leftjustify, [this] {
        // Horizontal codes are 0 left, 2 centre, 1 right, the same mapping UpdateButtons uses for
        // the down states; the vertical buttons follow it with 0 top, 2 centre, 1 bottom.
        m_kern.AusrichtungSetzen(0);
    });
    knopf(format, "mittebtn", QStringLiteral("mittig"), bi_center, [this] {
        m_kern.AusrichtungSetzen(2);
    });
    knopf(format, "rechtsBtn", QStringLiteral("rechtsbündig"), bi_rightjustify, [this] {
        m_kern.AusrichtungSetzen(1);
    });
    trenner(format);
    knopf(format, "btnAlignTop", QStringLiteral("oben"), bi_AlignTop, [this] {
        m_kern.AusrichtungVSetzen(0);
    });
    knopf(format, "btnAlignCenter", QStringLiteral("zentriert"), bi_AlignCenter, [this] {
        m_kern.AusrichtungVSetzen(2);
    });
    knopf(format, "btnAlignBottom", QStringLiteral("unten"), bi_AlignBottom, [this] {
        m_kern.AusrichtungVSetzen(1);
    });

    TmyToolBar *rahmen = leiste("myToolBar3");
    knopf(rahmen, "backcolorbtn", QStringLiteral("Hintergrundfarbe"), bi_colorback, [this] {
        m_kern.HintergrundfarbeWaehlen();
    });
    trenner(rahmen);
    knopf(rahmen, "btnBordernone", QStringLiteral("kein Rahmen"), bi_BorderNone, [this] {
        rahmenKlick(-1);
    });
    knopf(rahmen, "btnborderleft", QStringLiteral("Rahmen links"), bi_BorderLeft, [this] {
        rahmenKlick(RandLinks);
    });
    knopf(rahmen, "btnborderright", QStringLiteral("Rahmen rechts"), bi_BorderRight, [this] {
        rahmenKlick(RandRechts);
    });
    knopf(rahmen, "btnbordertop", QStringLiteral("Rahmen oben"), bi_BorderTop, [this] {
        rahmenKlick(RandOben);
    });
    knopf(rahmen, "btnborderBottom", QStringLiteral("Rahmen unten"), bi_BorderBottom, [this] {
        rahmenKlick(RandUnten);
    });
    knopf(rahmen, "btnBordercolor", QStringLiteral("Rahmenfarbe"), bi_Farbe, [this] {
        m_kern.RahmenfarbeWaehlen();
    });
    trenner(rahmen);
    knopf(rahmen, "btnBringToFront", QStringLiteral("nach vorne setzen"), bi_BringToFront, [this] {
        m_kern.NachVorne();
    });
    knopf(rahmen, "btnBringToBack", QStringLiteral("nach hinten setzen"), bi_BringToBack, [this] {
        m_kern.NachHinten();
    });
}

void TDruck_Layoutedit::rahmenKlick(int Seite)
{
    static const char *const kSeiten[4] = {"btnborderleft",
                                           "btnbordertop",
                                           "btnborderright",
                                           "btnborderBottom"};
    // The four down states are read after the click, so the clicked side already shows its new
    // state, and they are passed in the order of kSeiten: left, top, right, bottom.
    std::array<bool, 4> unten{};
    for (int s = 0; s < 4; ++s) {
        unten[s] = m_knoepfe.value(QLatin1String(kSeiten[s]))->Down();
    }
    m_kern.RahmenKnopf(Seite, unten);
}

void TDruck_Layoutedit::menueAufbauen()
{
    // Adds an item to Menue and registers it by name in m_menues for later lookups.
    const auto punkt = [this](TmyMenuItem *Menue,
                              const char *Name,
                              const QString &Caption,
                              tbild Bild,
                              std::function<void()> Aktion) {
        auto *p = new TmyMenuItem(Menue);
        p->SetName(QLatin1String(Name));
        p->SetImage(Bild);
        p->SetCaption(Caption);
        // Entries without an action, such as the "-" separators, get no click handler.
        if (Aktion) {
            p->OnClick = [Aktion = std::move(Aktion)](QObject *) { Aktion(); };
        }
        Menue->Add(p);
        m_menues.insert(QLatin1String(Name), p);
        return p;
    };

    m_menu = new tmyMainMenu(this);
    m_menu->setObjectName(QStringLiteral("tmyMainMenu1"));
    auto *optionen = new TmyMenuItem(m_menu);
    optionen->SetName(QStringLiteral("Optionen1"));
    optionen->SetCaption(QStringLiteral("Optionen"));
    punkt(optionen, "Seiten1", QStringLiteral("Seite..."), bi_setup, [this] {
        m_kern.SeiteEinrichten();
        // The page dialog can change the page, so the picture is laid out again.
        bildAnpassen();
    });
    punkt(optionen,
          "Rastereigenschaften1",
          QStringLiteral("Rastereigenschaften..."),
          bi_Raster,
          [this] { m_kern.RasterEigenschaften(); });
    punkt(optionen, "N1", QStringLiteral("-"), bi_none, nullptr);
    punkt(optionen, "Laden1", QStringLiteral("Laden..."), bi_Open, [this] {
        // After a successful load the style box and picture are rebuilt; a failed load leaves them
        // as they were.
        if (m_kern.Laden()) {
            FillStyleBox();
            bildAnpassen();
        }
    });
    TmyMenuItem *speichern = punkt(optionen, "save1", QStringLiteral("Speichern"), bi_save, [this] {
        // Saving needs a file name; without one the command does nothing.
        if (m_kern.SpeichernMoeglich()) {
            m_kern.Speichern();
        }
    });
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    punkt(optionen, "saveas1", QStringLiteral("Speichern unter ..."), bi_saveas, [this] {
        m_kern.SpeichernUnter();
    });
    punkt(optionen, "Beenden1", QStringLiteral("Beenden"), bi_close, [this] { close(); });
    m_menu->Add(optionen);
    m_menues.insert(QStringLiteral("Optionen1"), optionen);
    if (QMenu *sub = optionen->SubMenu()) {
        // Enabled state and caption are refreshed each time the submenu opens.
        connect(sub, &QMenu::aboutToShow, this, [this, speichern] {
            speichern->SetEnabled(m_kern.SpeichernMoeglich());
            speichern->SetCaption(m_kern.SpeichernMoeglich() ? m_kern.SpeichernCaption()
                                                             : QStringLiteral("Speichern"));
        });
    }
    // The menu's height comes from its size hint; leistenAufbauen starts the first tool bar there.
    m_menu->setGeometry(0, 0, width(), m_menu->sizeHint().height());
    SetAlign(m_menu, alTop);

    m_popup = new TmyPopupMenu(this);
    m_popup->SetName(QStringLiteral("PopupMenu"));
    const auto eintrag =
            [this](const char *Name, const QString &Caption, std::function<void()> Aktion) {
                TmyMenuItem *item = m_popup->AddItem(Caption);
                item->SetName(QLatin1String(Name));
                if (Aktion) {
                    item->OnClick = [Aktion = std::move(Aktion)](QObject *) { Aktion(); };
                }
                m_menues.insert(QLatin1String(Name), item);
                return item;
            };
    // A disabled heading over the two page items.
    eintrag("Sichbarkeit1", QStringLiteral("Sichbarkeit"), nullptr)->SetEnabled(false);
    eintrag("item_Seite1", QStringLiteral("1. Seite"), [this] {
        m_kern.SeiteUmschalten(1);
    })->SetCheckbox(true);
    eintrag("item_folgendeSeite", QStringLiteral("folgende Seite"), [this] {
        m_kern.SeiteUmschalten(2);
    })->SetCheckbox(true);
    eintrag("N2", QStringLiteral("-"), nullptr);
    eintrag("item_PositionGroesse1", QStringLiteral("Position und Größe..."), [this] {
        m_kern.PositionUndGroesse();
    });
    eintrag("item_del", QStringLiteral("löschen"), [this] { m_kern.DeleteSelection(); });
    eintrag("item_selectionClear", QStringLiteral("Auswahl aufheben"), [this] {
        m_kern.AuswahlAufheben();
    });
    TmyMenuItem *ausrichten = eintrag("gemeinsamausrichten1",
                                      QStringLiteral("gemeinsam ausrichten"),
                                      nullptr);
    // The two alignment commands sit in a submenu of "gemeinsam ausrichten" and are registered by
    // hand, since eintrag adds items to the popup itself.
    auto *oben = new TmyMenuItem(ausrichten);
    oben->SetName(QStringLiteral("item_aligntop"));
    oben->SetCaption(QStringLiteral("oben (1. Objekt bestimmt Abstand)"));
    oben->OnClick = [this](QObject *) { m_kern.AusrichtenOben(); };
    ausrichten->Add(oben);
    auto *links = new TmyMenuItem(ausrichten);
    links->SetName(QStringLiteral("item_alignleft"));
    links->SetCaption(QStringLiteral("links"));
    links->OnClick = [this](QObject *) { m_kern.AusrichtenLinks(); };
    ausrichten->Add(links);
    m_menues.insert(QStringLiteral("item_aligntop"), oben);
    m_menues.insert(QStringLiteral("item_alignleft"), links);
    eintrag("item_Headerfooter", QStringLiteral("gehört zum Briefbogen"), [this] {
        m_kern.BriefbogenUmschalten();
    })->SetCheckbox(true);
    eintrag("item_PageNum", QStringLiteral("gehört zur Seitennummer"), [this] {
        m_kern.SeitennummerUmschalten();
    })->SetCheckbox(true);
    // Before the menu shows, each item is enabled and checked from the core's PopupZustand; delete
    // and clear selection share one flag.
    m_popup->OnPopup = [this](QObject *) {
        const PopupZustand p = m_kern.Popup();
        const auto setze = [this](const char *Name, bool An, bool Haken) {
            TmyMenuItem *m = m_menues.value(QLatin1String(Name));
            m->SetEnabled(An);
            m->SetChecked(Haken);
        };
        setze("item_Seite1", p.Seiten, p.ErsteSeite);
        setze("item_folgendeSeite", p.Seiten, p.FolgendeSeite);
        setze("item_Headerfooter", p.Marken, p.Briefbogen);
        setze("item_PageNum", p.Marken, p.Seitennummer);
        setze("item_del", p.Loeschen, false);
        setze("item_selectionClear", p.Loeschen, false);
        setze("item_PositionGroesse1", p.Position, false);
        setze("gemeinsamausrichten1", p.Ausrichten, false);
        m_kern.Repaint();
    };
}

void TDruck_Layoutedit::popupZeigen(QPoint Global)
{
    m_popup->Popup(Global.x(), Global.y());
}

double TDruck_Layoutedit::bildschirmDpi() const
{
    // Falls back to 96 when the screen reports no positive DPI.
    return logicalDpiX() > 0 ? double(logicalDpiX()) : 96.0;
}

void TDruck_Layoutedit::LoadLayouts(const TLayoutdata &Daten)
{
    // The page size must come from the newly loaded layout, the style box from its styles, and the
    // picture from both, in this order.
    m_kern.LoadLayouts(Daten);
    m_kern.SetupPage(bildschirmDpi());
    FillStyleBox();
    bildAnpassen();
}

void TDruck_Layoutedit::SetFielddata(const TFielddata &Felder)
{
    m_kern.SetFeldnamen(Feldnamen(Felder));
}

void TDruck_Layoutedit::FillStyleBox()
{
    int index = 0;
    const QStringList items = m_kern.FillStyleBox(index);
    // Guarded so the refill's OnChange does not apply a style to the selection.
    m_aktualisieren = true;
    m_stilbox->SetItems(items);
    m_stilbox->SetItemIndex(index);
    m_aktualisieren = false;
}

void TDruck_Layoutedit::bildAnpassen()
{
    // Page size and zoom are recomputed each time, since the layout's page or the viewport may
    // have changed.
    m_kern.SetupPage(bildschirmDpi());
    m_kern.LayoutPicture(m_scrollBox->viewport()->size());
    const QSize bild = m_kern.Zoom().Bild;
    m_bild->resize(bild.width() + 1, bild.height() + 1);
    m_bild->update();
    // The buttons follow the new zoom percent, which enables or disables zoom in and out.
    UpdateButtons();
}

std::optional<QPoint> TDruck_Layoutedit::layoutPunkt(QPoint Bildpunkt) const
{
    // Converted with the picture size of the last layout, so points match what Paint shows.
    return ScreenToLayout(Bildpunkt,
                          m_kern.PageSize(),
                          m_kern.Zoom().Bild,
                          m_kern.Seitenmodus() == smFlexZone);
}

QPoint TDruck_Layoutedit::BildPunkt(QPoint Layoutpunkt) const
{
    const QSize bild = m_kern.Zoom().Bild;
    const QSize seite = m_kern.PageSize();
    // The label column is added back in the flexible zone, reversing ScreenToLayout: page 2100
    // wide, picture 700, x 303 gives 303.5 × 700 / 2100 ≈ 101.2, pixel 101, which maps back to
    // 303.
    const int x = Layoutpunkt.x() + (m_kern.Seitenmodus() == smFlexZone ? kLabelWidth : 0);
    // The middle of the pixel that ScreenToLayout takes back to the point.
    return QPoint(int((x + 0.5) * bild.width() / seite.width()),
                  int((Layoutpunkt.y() + 0.5) * bild.height() / seite.height()));
}

void TDruck_Layoutedit::statusZeigen(QPoint Layoutpunkt)
{
    m_status->Panels().GetPanel(3)->SetText(LayoutEditorKern::PositionsText(Layoutpunkt));
}

void TDruck_Layoutedit::Neuzeichnen()
{
    // The core may ask for a repaint before the controls exist or after the destructor has cleared
    // them; each part is skipped then.
    if (m_bild) {
        m_bild->update();
    }
    if (m_stilbox) {
        UpdateButtons();
    }
}

void TDruck_Layoutedit::UpdateButtons()
{
    const KnopfZustand k = m_kern.UpdateButtons();
    const auto setze = [this](const char *Name, bool An, bool Unten) {
        // A name without a button is skipped.
        if (TmyToolButton *b = m_knoepfe.value(QLatin1String(Name))) {
            b->SetEnabled(An);
            b->SetDown(Unten);
        }
    };
    // Setting the controls below may fire their change handlers; the flag makes the style and size
    // boxes ignore them.
    m_aktualisieren = true;
    for (const char *name :
         {"btn_tool_line", "btn_tool_rectangle", "btn_tool_textzeile", "btn_tool_image"}) {
        setze(name, k.Werkzeuge, false);
    }
    setze("btn_tool_zone", k.Bereich, false);
    setze("backcolorbtn", k.Hintergrund, false);
    setze("btnBordernone", k.Rahmen, k.KeinRahmen);
    setze("btnborderleft", k.Rahmen, k.Seiten[RandLinks]);
    setze("btnbordertop", k.Rahmen, k.Seiten[RandOben]);
    setze("btnborderright", k.Rahmen, k.Seiten[RandRechts]);
    setze("btnborderBottom", k.Rahmen, k.Seiten[RandUnten]);
    setze("btnBordercolor", k.Rahmen, false);
    setze("btnFett", k.Schrift, k.Fett);
    setze("btnkursiv", k.Schrift, k.Kursiv);
    setze("btnstrike", k.Schrift, k.Durchgestrichen);
    setze("btnUnderline", k.Schrift, k.Unterstrichen);
    setze("fontcolorbtn", k.Schrift, false);
    setze("linksbtn", k.Ausrichtung, k.Alignment == 0);
    setze("mittebtn", k.Ausrichtung, k.Alignment == 2);
    setze("rechtsBtn", k.Ausrichtung, k.Alignment == 1);
    setze("btnAlignTop", k.Ausrichtung, k.AlignmentV == 0);
    setze("btnAlignCenter", k.Ausrichtung, k.AlignmentV == 2);
    setze("btnAlignBottom", k.Ausrichtung, k.AlignmentV == 1);
    setze("btnBringToFront", k.Stapeln, false);
    setze("btnBringToBack", k.Stapeln, false);
    setze("btnGrid", true, k.Raster);
    setze("btnMagnetic", true, k.Magnet);
    setze("btn_page_1", true, k.Seitenmodus == smErsteSeite);
    setze("btn_page_next", true, k.Seitenmodus == smFolgendeSeiten);
    setze("btn_page_flex", true, k.Seitenmodus == smFlexZone);
    setze("zoominbtn", k.ZoomRein, false);
    setze("zoomoutbtn", k.ZoomRaus, false);
    m_stilbox->SetEnabled(k.Schrift);
    m_fontList->SetEnabled(k.Schrift);
    m_sizeList->SetEnabled(k.Schrift);
    if (k.Schrift) {
        // A negative index means the style is not in the box; item 0, "individuell", is shown
        // then.
        m_stilbox->SetItemIndex(std::max(0, m_stilbox->IndexOfTag(k.Stil)));
        m_fontList->SetText(k.Schriftname);
        m_sizeList->SetText(QString::number(k.Groesse));
    }
    m_aktualisieren = false;
}

void TDruck_Layoutedit::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    if (m_kern.KeyDown(Key)) {
        // A key the core took is cleared so the base form does not handle it too.
        Key = 0;
        return;
    }
    TMyForm::KeyDown(Sender, Key, Shift);
}

void TDruck_Layoutedit::KeyPress(QObject *Sender, QChar &Key)
{
    if (m_kern.KeyPress(Key)) {
        Key = QChar();
        return;
    }
    TMyForm::KeyPress(Sender, Key);
}

void TDruck_Layoutedit::showEvent(QShowEvent *e)
{
    TMyForm::showEvent(e);
    // A saved position and size replace the default geometry when one exists; the picture is laid
    // out last, for the viewport's final size.
    FormPlacement platz{objectName(), geometry(), FormSizing::PositionAndSize};
    RestoreFormPosition(platz, GetWorkArea().size());
    if (platz.bounds.isValid()) {
        setGeometry(platz.bounds);
    }
    ApplyStil(this);
    bildAnpassen();
}

void TDruck_Layoutedit::closeEvent(QCloseEvent *e)
{
    // The core ends a pending creation before the window goes.
    m_kern.Schliessen();
    SaveFormPosition({objectName(), geometry(), FormSizing::PositionAndSize});
    TMyForm::closeEvent(e);
}

void TDruck_Layoutedit::resizeEvent(QResizeEvent *e)
{
    TMyForm::resizeEvent(e);
    // Only the fitting states depend on the viewport size; the scroll box check skips resizes
    // before it exists.
    if (m_kern.Zoom().Zustand != ZoomZustand::zsZoomOther && m_scrollBox) {
        bildAnpassen();
    }
}

bool TDruck_Layoutedit::PositionBearbeiten(PositionsDaten &Daten)
{
    return PositionDialog(this, Daten);
}

bool TDruck_Layoutedit::TextBearbeiten(QString &Text,
                                       QList<TText_Formel> &Formeln,
                                       const QStringList &Feldnamen)
{
    return TextDialog(this, Text, Formeln, Feldnamen);
}

bool TDruck_Layoutedit::BereichBearbeiten(TTool_Layout &Layout, TTool_Print_Zone &Zone)
{
    return BereichDialog(this, Layout, Zone);
}

bool TDruck_Layoutedit::StileBearbeiten(TFontStyleArray &Stile, const TFontStyleArray &Programm)
{
    return StilVorlagenBearbeiten(this, Stile, Programm);
}

bool TDruck_Layoutedit::RasterBearbeiten(RasterFelder &Felder)
{
    return RasterDialog(this, Felder);
}

bool TDruck_Layoutedit::SeiteBearbeiten(TTool_Layout &Arbeit,
                                        TTool_Layout &Vorlage,
                                        int &Vorlagennummer,
                                        QString &Vorlagendatei)
{
    const bool ok = SeitenformatDialog(this, Arbeit, Vorlage, Vorlagennummer, Vorlagendatei);
    // The buttons are refreshed after the dialog whatever its answer.
    UpdateButtons();
    return ok;
}

bool TDruck_Layoutedit::FarbeWaehlen(int &Farbe, const QString &OhneText)
{
    return frigano::FarbeWaehlen(Farbe, OhneText);
}

bool TDruck_Layoutedit::SchriftWaehlen(QString &Name)
{
    return SchriftartWaehlen(Name);
}

bool LayoutBearbeiten(QWidget *Owner, TLayoutdata &Daten, const TFielddata &Felder)
{
    Log(QStringLiteral("Layout bearbeiten"), 0);
    TDruck_Layoutedit editor(Owner);
    editor.LoadLayouts(Daten);
    // Field names are passed after loading; the core offers them in the text dialog.
    editor.SetFielddata(Felder);
    editor.ShowModal();
    // The changed flag is read from the core before Daten is overwritten; Daten gets the editor's
    // entries even when nothing changed.
    const bool geaendert = editor.Kern().Geaendert();
    Daten = editor.Layoutdata();
    return geaendert;
}

} // namespace frigano
