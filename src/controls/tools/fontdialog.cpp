/*
 * Lets the user pick a font face or, in character mode, one of 256 character codes, and draws the
 * chosen font's table as a picture. The font list is read from the font database once and kept;
 * fillLists fills two list views from it, all fonts above and common ones below, and each item's
 * key is an index into that kept list. A selection in the lower list selects the same key in the
 * upper one, whose click sets the face and redraws the table; size changes and presses on the
 * table redraw it too. m_filling keeps the handlers quiet while lists and the size box are filled
 * from code.
 */
#include "fontdialog.h"

#include "myimage.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/core/plainimage.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/panelbtn.h"

#include "draw/canvas.h"
#include "draw/fontmap.h"
#include "draw/stil.h"
#include "base/codec1252.h"
#include "base/uiservices.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace frigano {

namespace {

// The table is 16 cells per side plus 2 pixels; the image, list heights and form size are all
// derived from it.
constexpr int kTabelle = 16 * kZelle + 2;
const QString kVorschau = QStringLiteral("ABCDEFG abcdefg 123456");

// A function-local static, so the list is built on the first call; an empty list counts as not yet
// built.
QList<SchriftEintrag> &gespeicherteListe()
{
    static QList<SchriftEintrag> liste;
    return liste;
}

QList<SchriftEintrag> datenbankFamilien()
{
    QList<SchriftEintrag> families;
    const QStringList names = QFontDatabase::families();
    for (const QString &name : names) {
        // Only the first writing system fills the character set column, and the first style the
        // style column; a family without any gets an empty text.
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
        families.append(
                {name,
                 name,
                 QFontDatabase::styles(name).value(0),
                 systems.isEmpty() ? QString() : QFontDatabase::writingSystemName(systems.first()),
                 QFontDatabase::isScalable(name)});
    }
    return families;
}

// The stand-in of a mapped name is installed under a name of its own.
bool hatErsatz(const QString &name)
{
    const QString ersatz = resolveFontFamily(name);
    // A name counts only when it resolves to a different family, compared ignoring case, and that
    // family is installed.
    return ersatz.compare(name, Qt::CaseInsensitive) != 0 && FontInstalled(ersatz);
}

void spalten(Tmylistview *view)
{
    TmyColumns &c = view->Core().Columns();
    // The font name column cannot be hidden from the header menu.
    c.Add(QStringLiteral("Schriftart"), 150, -1, QStringLiteral("t"))->CanInVisible = false;
    c.Add(QStringLiteral("Vorschau"), 227, -1, QString());
    c.Add(QStringLiteral("Style"), 70, -1, QStringLiteral("v"));
    c.Add(QStringLiteral("Zeichensatz"), 70, -1, QStringLiteral("v"));
}

} // namespace

const QList<SchriftEintrag> &SchriftFamilien()
{
    QList<SchriftEintrag> &liste = gespeicherteListe();
    if (liste.isEmpty()) {
        // If SchriftListe returns an empty list, the database is read again on the next call.
        liste = SchriftListe(datenbankFamilien(), hatErsatz);
    }
    return liste;
}

void SetSchriftFamilien(const QList<SchriftEintrag> &Liste)
{
    gespeicherteListe() = Liste;
}

void ZeichenTabelleMalen(TmyCanvas &Canvas,
                         const QSize &Client,
                         const QString &Face,
                         int Size,
                         bool CharMode,
                         int Selected)
{
    Canvas.SetPenColor(clBlack);
    Canvas.SetPenWidth(1);
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(clWhite);
    // Clears the whole client area to white with a 1-pixel black outline before the cells are
    // drawn.
    Canvas.Rectangle(0, 0, Client.width(), Client.height());
    Canvas.SetFontName(Face);
    Canvas.SetFontSize(Size);
    Canvas.SetFontColor(clBlack);
    for (int code = 0; code < 256; ++code) {
        const QRect cell = ZeichenZelle(code);
        // The brush gives each cell's text its background; only the selected code, and only in
        // character mode, gets FarbeHot.
        Canvas.SetBrushColor(CharMode && code == Selected ? currentStil().FarbeHot : clWhite);
        // Each code byte is converted by ansiToUnicode before it is drawn.
        Canvas.TextOut(cell.x(), cell.y(), QString(QChar(ansiToUnicode(quint8(code)))));
    }
    // Leaves the canvas brush white after the loop.
    Canvas.SetBrushColor(clWhite);
}

TSelectFontForm::TSelectFontForm(QWidget *Owner, bool CharMode)
    : TMyForm(Owner)
    , m_zeichenModus(CharMode)
{
    setObjectName(QStringLiteral("SelectFontForm"));
    view = new Tmylistview(this);
    view->setObjectName(QStringLiteral("view"));
    // The upper list takes the table height minus 95 and the lower one takes 91 pixels after a
    // 4-pixel gap, so together they end level with the table.
    view->setGeometry(8, 8, 381, kTabelle - 95);
    spalten(view);
    view->Core().HeaderMenu = true;
    view2 = new Tmylistview(this);
    view2->setObjectName(QStringLiteral("view2"));
    view2->setGeometry(8, 8 + kTabelle - 91, 381, 91);
    spalten(view2);
    view2->Core().SetHeaderVisible(false);

    image = new TMyImage(this);
    image->setObjectName(QStringLiteral("image"));
    image->setGeometry(397, 8, kTabelle, kTabelle);
    image->setFrameShape(QFrame::NoFrame);
    image->Image()->installEventFilter(this);

    auto *unten = new TPanelBtn(this);
    okbtn = new TBtnOk(unten);
    okbtn->setObjectName(QStringLiteral("okbtn"));
    Abbruchbutton1 = new TBtnCancel(unten);
    Abbruchbutton1->setObjectName(QStringLiteral("Abbruchbutton1"));
    // The form is as wide as the table's left edge plus the table plus an 8-pixel margin; OK and
    // Cancel sit 176 and 88 pixels in from the right edge.
    const int width = 397 + kTabelle + 8;
    Abbruchbutton1->move(width - 88, 6);
    sizebox = new TMyComboBox(unten);
    sizebox->setObjectName(QStringLiteral("sizebox"));
    sizebox->SetNa_typ(na_zahl);
    sizebox->SetItemsText(QStringLiteral("6\r\n8\r\n10\r\n12\r\n14\r\n16\r\n18\r\n20\r\n24\r\n36"));
    sizebox->setGeometry(96, 8, 50, sizebox->height());
    sizebox->SetCapLinks(QStringLiteral("Schriftgröße"));
    // The value is cut to 0 .. 1000 here and then to 3 .. 100 by SetGroesse, so typing 500 gives
    // 100; it is ignored while showEvent sets the text.
    sizebox->OnChange = [this](QObject *) {
        if (!m_filling) {
            SetGroesse(int(qBound(qint64(0), sizebox->val(), qint64(1000))));
        }
    };
    okbtn->move(width - 176, 6);
    resize(width, kTabelle + 16 + unten->height());

    view->Core().OnClick = [this](ListViewCore *) { viewClick(); };
    view2->Core().OnClick = [this](ListViewCore *) {
        // The lower list only mirrors: its row selects the same key in the upper list, whose click
        // then does the work.
        if (const tmylistitem *row = view2->Core().SelectedItem(); row && !m_filling) {
            view->Core().SelectByKey(true, false, row->Key);
        }
    };
    for (Tmylistview *v : {view, view2}) {
        v->Core().OnDblClickItem = [this](ListViewCore *, tmylistitem *) {
            // A double click confirms only in font mode and only while OK is enabled, that is,
            // while a row is selected.
            if (!m_zeichenModus && okbtn->Enabled()) {
                SetModalResult(mrOk);
            }
        };
        v->Core().OnDrawZelle = [](ListViewCore *Sender,
                                   tmylistitem *Item,
                                   int Zelle,
                                   const QRect &R,
                                   bool &handeld) {
            // Only the preview column is drawn here; other cells keep the default drawing because
            // handeld stays false.
            if (Zelle != 1) {
                return;
            }
            const QList<SchriftEintrag> &liste = SchriftFamilien();
            TmyCanvas &canvas = Sender->Canvas();
            // The canvas font is saved and restored so the preview's face does not carry over into
            // later cells.
            CanvasFont saved;
            canvas.GetFont(saved);
            canvas.SetFontName(liste.value(int(Item->Key)).FaceName);
            canvas.TextRect(R, R.x() + 2, R.y() + 1, kVorschau);
            canvas.SetFont(saved);
            handeld = true;
        };
    }
    // The lower list's header is hidden, so column changes on the upper list are copied to it to
    // keep the columns aligned.
    view->Core().OnHeaderChangeMenu = [this](ListViewCore *) { copyColumns(); };
    view->Core().OnHeaderResize = [this](TmyColumns *) { copyColumns(); };
}

TSelectFontForm::~TSelectFontForm() = default;

void TSelectFontForm::copyColumns()
{
    view2->Core().Columns().Assign(view->Core().Columns());
}

void TSelectFontForm::SetGroesse(int Value)
{
    // A size of 1 becomes 3 and 200 becomes 100.
    m_groesse = qBound(3, Value, 100);
    drawTable();
}

void TSelectFontForm::fillLists()
{
    const QList<SchriftEintrag> &liste = SchriftFamilien();
    // Filling and sorting click nothing.
    m_filling = true;
    for (Tmylistview *v : {view, view2}) {
        v->Core().FocusClick = false;
        v->Core().ClearItems();
    }
    for (int i = 0; i < liste.size(); ++i) {
        const SchriftEintrag &e = liste.at(i);
        const tbild bild = e.Skalierbar ? bi_TrueType : bi_Text;
        // The key is the index into the kept list, so after sorting both views still lead back to
        // the same SchriftEintrag.
        view->Core().AddItem(SchriftZeile(e), bild)->Key = i;
        if (GaengigeSchrift(e.FaceName)) {
            view2->Core().AddItem(SchriftZeile(e), bild)->Key = i;
        }
    }
    for (Tmylistview *v : {view, view2}) {
        v->Core().SetSortSpalte(0);
        v->Core().SetSortUp(true);
        v->Core().SortByColumn(false);
    }
    // Selects the face given by SetSchriftart; if it is not in the list no row is selected, and
    // viewClick then leaves OK disabled.
    const int index = SchriftIndex(liste, m_schriftart);
    if (index >= 0) {
        view->Core().SelectByKey(false, false, index);
    } else {
        view->Core().SetItemIndex(-1);
    }
    view2->Core().SetItemIndex(-1);
    for (Tmylistview *v : {view, view2}) {
        v->Core().FocusClick = true;
    }
    m_filling = false;
}

void TSelectFontForm::showEvent(QShowEvent *e)
{
    SetCaption(m_zeichenModus ? QStringLiteral("Zeichen wählen")
                              : QStringLiteral("Schriftart wählen"));
    SetFormIcon(bi_Text, this);
    // Each show resets the character to 0 and the size to 14; the size box text is set under
    // m_filling so its change handler does not redraw early.
    m_zeichen = 0;
    ApplyStil(this, nullptr, true, true);
    fillLists();
    m_filling = true;
    sizebox->SetText(QStringLiteral("14"));
    m_filling = false;
    m_groesse = 14;
    // Enables OK and draws the table for the row that fillLists selected.
    viewClick();
    TMyForm::showEvent(e);
}

void TSelectFontForm::viewClick()
{
    if (m_filling) {
        return;
    }
    const tmylistitem *row = view->Core().SelectedItem();
    okbtn->SetEnabled(row != nullptr);
    if (!row) {
        return;
    }
    // Maps the key back to the kept list; value() gives an empty entry for a key out of range.
    m_schriftart = SchriftFamilien().value(int(row->Key)).FaceName;
    drawTable();
}

void TSelectFontForm::drawTable()
{
    // A new square image of the table's size is painted each time, and the painter is ended before
    // the image goes to the viewer.
    QImage tabelle(kTabelle, kTabelle, QImage::Format_RGB32);
    QPainter painter(&tabelle);
    TCanvasOri canvas(&painter);
    ZeichenTabelleMalen(canvas, tabelle.size(), m_schriftart, m_groesse, m_zeichenModus, m_zeichen);
    painter.end();
    // The table is the viewer's picture, so a refresh redraws it.
    image->SetBitmap(tabelle);
}

bool TSelectFontForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only character mode reacts to the table; in font mode the events just pass on.
    if (watched == image->Image() && m_zeichenModus) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            const int code = ZeichenAnPunkt(p.x(), p.y());
            // A negative code means the press missed every cell, and the selection stays.
            if (code >= 0) {
                m_zeichen = code;
                drawTable();
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The press before a double click has already selected the cell, so the double click
            // only confirms.
            SetModalResult(mrOk);
        }
    }
    return TMyForm::eventFilter(watched, event);
}

bool SchriftartWaehlen(QString &FontName)
{
    // Opens in font mode with no owner; Cancel or closing the form leaves FontName unchanged.
    TSelectFontForm form(nullptr, false);
    form.SetSchriftart(FontName);
    if (form.ShowModal() != mrOk) {
        return false;
    }
    FontName = form.Schriftart();
    return true;
}

} // namespace frigano
