/*
 * A scroll area that shows one picture inside a PlainImage child, zoomed: a bitmap, a style icon
 * or one page of a multi-page image. A popup menu and optional external buttons and a label handle
 * paging and zooming. Each setter stores its value and calls Refresh. Refresh picks the current
 * picture, recomputes the zoom and the child's size when asked, and brings the menu, buttons and
 * label in line with page count and zoom. Dragging with the left button pans the picture, and a
 * sideways wheel scrolls horizontally.
 */
#include "myimage.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/mycontrol.h"
#include "controls/core/plainimage.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/panels/mylabel.h"

#include "draw/controldraw.h"
#include "draw/stil.h"
#include "base/bildnamen.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace frigano {

TMyImage::TMyImage(QWidget *Owner)
    : QScrollArea(Owner)
{
    // The child keeps the size Refresh gives it, so a zoomed picture can outgrow the viewport and
    // scroll.
    setWidgetResizable(false);
    m_image = new PlainImage;
    m_image->setObjectName(QStringLiteral("image"));
    m_image->resize(0, 0);
    // The filter on the child drives the drag panning in eventFilter.
    m_image->installEventFilter(this);
    setWidget(m_image);

    m_menu = new TmyPopupMenu(this);
    m_menu->AddItem(QStringLiteral("Informationen"))->SetTitel(true);
    m_info = m_menu->AddItem(QStringLiteral("Info"));
    m_info->SetEnabled(false);
    m_seiteTitel = m_menu->AddItem(QStringLiteral("Seite"));
    m_seiteTitel->SetTitel(true);
    m_vor = m_menu->AddItem(QStringLiteral("vor"), bi_next);
    m_vor->OnClick = [this](QObject *) { PageNext(); };
    m_zurueck = m_menu->AddItem(QStringLiteral("zurück"), bi_back);
    m_zurueck->OnClick = [this](QObject *) { PageBack(); };
    m_zoomTitel = m_menu->AddItem(QStringLiteral("Zoom"));
    m_zoomTitel->SetTitel(true);
    m_zoom100 = m_menu->AddItem(QStringLiteral("100%"), bi_ZoomOrignal);
    m_zoom100->OnClick = [this](QObject *) { Setzoom(1.0); };
    m_anpassen = m_menu->AddItem(QStringLiteral("anpassen"), bi_ZoomFit);
    m_anpassen->OnClick = [this](QObject *) { Setzoom_typ(zoom_bestfit); };
    m_breite = m_menu->AddItem(QStringLiteral("an Breite anpassen"), bi_ZoomWidth);
    m_breite->OnClick = [this](QObject *) { Setzoom_typ(zoom_width); };
    m_vergroessern = m_menu->AddItem(QStringLiteral("vergrößern"), bi_ZoomIn);
    m_vergroessern->OnClick = [this](QObject *) { ZoomIn(); };
    m_verkleinern = m_menu->AddItem(QStringLiteral("verkleinern"), bi_ZoomOut);
    m_verkleinern->OnClick = [this](QObject *) { ZoomOut(); };
    // Gives the menu items their first state.
    Refresh(true);
}

TMyImage::~TMyImage() = default;

// Clears every picture and page field; the Refresh(false) here shows the empty state until the
// caller sets new content and refreshes again.
void TMyImage::reset()
{
    m_seite = 0;
    m_groesse = QSize(0, 0);
    m_xres = 0;
    m_yres = 0;
    m_bit = 0;
    m_compression.clear();
    m_size = 0;
    m_typ = im_none;
    m_seiten.clear();
    m_bitmap = QImage();
    Refresh(false);
}

void TMyImage::Setbild(tbild Value)
{
    // Setting the same icon again does nothing, so the zoom settings stay.
    if (Value == m_bild) {
        return;
    }
    m_bild = Value;
    reset();
    m_typ = im_BMP;
    const TImageList &list = currentStil().Bilder16;
    m_bitmap = QImage(list.Width, list.Height, QImage::Format_RGB32);
    // The bitmap takes the size of the style's Bilder16 list and the parent's background. Only
    // with an icon and a non-empty list does the widget drop its frame, take the bitmap's size and
    // zoom to exactly 1.
    m_bitmap.fill(toQColor(ParentBackColor(parentWidget())));
    if (Value != bi_none && !list.Images.isEmpty()) {
        setFrameShape(QFrame::NoFrame);
        resize(m_bitmap.size());
        m_zoomTyp = zoom_factor;
        m_zoom = 1.0;
        QPainter painter(&m_bitmap);
        DrawListImage(list, ImageIndexOfBild(Value), painter, 0, 0, true);
    }
    Refresh(true);
}

void TMyImage::SetBitmap(const QImage &Value)
{
    reset();
    m_typ = Value.isNull() ? im_none : im_BMP;
    m_bitmap = Value;
    m_size = Value.sizeInBytes();
    Refresh(true);
}

void TMyImage::SetSeiten(const QList<BildSeite> &Value)
{
    reset();
    m_seiten = Value;
    m_typ = Value.isEmpty() ? im_none : im_Tiff;
    Refresh(true);
}

void TMyImage::Setzoom_typ(TZoom_typ Value)
{
    m_zoomTyp = Value;
    Refresh(true);
}

void TMyImage::Setzoom(double Value)
{
    m_zoomTyp = zoom_factor;
    m_zoom = ZoomGeklemmt(Value);
    Refresh(true);
}

void TMyImage::ZoomIn()
{
    Setzoom(frigano::ZoomIn(m_zoom));
}

void TMyImage::ZoomOut()
{
    Setzoom(frigano::ZoomOut(m_zoom));
}

int TMyImage::SeitenAnzahl() const
{
    return frigano::SeitenAnzahl(hasPicture(), m_typ == im_Tiff, int(m_seiten.size()));
}

void TMyImage::SetSeite(int Value)
{
    // Only a page that differs after SeiteGeklemmt refreshes and fires OnPageChanged.
    const int page = SeiteGeklemmt(Value, SeitenAnzahl());
    if (page == m_seite) {
        return;
    }
    m_seite = page;
    Refresh(true);
    if (OnPageChanged) {
        OnPageChanged(this);
    }
}

void TMyImage::SetButton_PageNext(Tmybtn *Value)
{
    m_btnNext = Value;
    // Refresh(false) wires the new button at once with the current enabled state, without resizing
    // the picture.
    Refresh(false);
}

void TMyImage::SetButton_PageBack(Tmybtn *Value)
{
    m_btnBack = Value;
    Refresh(false);
}

void TMyImage::SetButton_ZoomIn(Tmybtn *Value)
{
    m_btnZoomIn = Value;
    Refresh(false);
}

void TMyImage::SetButton_ZoomOut(Tmybtn *Value)
{
    m_btnZoomOut = Value;
    Refresh(false);
}

void TMyImage::SetButton_Zoom100(Tmybtn *Value)
{
    m_btnZoom100 = Value;
    Refresh(false);
}

void TMyImage::SetButton_ZoomBestFit(Tmybtn *Value)
{
    m_btnBestFit = Value;
    Refresh(false);
}

void TMyImage::SetLabel_Seite(TMyLabel *Value)
{
    m_labelSeite = Value;
    Refresh(false);
}

// Null buttons are skipped. The click handler is replaced on every Refresh, so a button keeps only
// the latest action.
void TMyImage::wire(Tmybtn *Button, bool Enabled, std::function<void()> Action)
{
    if (!Button) {
        return;
    }
    Button->SetEnabled(Enabled);
    Button->OnClick = [Action = std::move(Action)](QObject *) { Action(); };
}

void TMyImage::Refresh(bool Sizing)
{
    // A call arriving while Refresh is running returns at once.
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    m_xres = 0;
    m_yres = 0;
    m_bit = 0;
    const QImage *picture = nullptr;
    bool fit = true;
    if (m_typ == im_Tiff && m_seite < m_seiten.size()) {
        const BildSeite &page = m_seiten.at(m_seite);
        picture = &page.Bitmap;
        m_xres = page.XRes;
        m_yres = page.YRes;
        m_bit = page.Bit;
        m_compression = page.Compression;
        // A page is handed over with fit only when its horizontal and vertical resolutions match.
        fit = page.XRes == page.YRes;
    } else if (hasPicture()) {
        picture = &m_bitmap;
        // An im_JPG picture is reported as 24 bits, any other bitmap by its depth.
        m_bit = m_typ == im_JPG ? 24 : m_bitmap.depth();
    }
    m_groesse = picture ? picture->size() : QSize(0, 0);
    // Only with Sizing is the zoom recomputed from zoom type, viewport and picture size, and the
    // child resized. Resize events pass false and keep the zoom.
    if (Sizing) {
        m_zoom = ZoomFuerTyp(m_zoomTyp, m_zoom, viewport()->size(), m_groesse);
        m_image->resize(BildGroesse(m_groesse, m_zoom));
    }
    const bool larger = m_image->width() > viewport()->width()
                        || m_image->height() > viewport()->height();
    // The move cursor signals drag panning when the picture overflows the viewport.
    m_image->setCursor(larger ? Qt::SizeAllCursor : Qt::ArrowCursor);
    if (picture) {
        AssignBitmapToImage(*picture, m_image, fit);
    } else {
        m_image->SetPicture(QImage());
    }

    const int count = SeitenAnzahl();
    if (m_labelSeite) {
        m_labelSeite->SetCaption(SeitenText(m_seite, count, hasPicture()));
    }
    m_seiteTitel->SetVisible(count > 1);
    m_vor->SetVisible(count > 1);
    m_zurueck->SetVisible(count > 1);
    // The menu items are set first because the wire calls copy their enabled state to the external
    // buttons.
    m_vor->SetEnabled(m_seite + 1 < count);
    m_zurueck->SetEnabled(m_seite > 0);
    wire(m_btnNext, m_vor->Enabled(), [this] { PageNext(); });
    wire(m_btnBack, m_zurueck->Enabled(), [this] { PageBack(); });

    m_info->SetCaption(BildInfoText(m_groesse, m_bit, hasPicture()));
    m_zoomTitel->SetCaption(ZoomText(m_zoom));
    m_vergroessern->SetEnabled(ZoomInEnabled(m_zoom));
    m_verkleinern->SetEnabled(ZoomOutEnabled(m_zoom));
    wire(m_btnZoomIn, m_vergroessern->Enabled(), [this] { ZoomIn(); });
    wire(m_btnZoomOut, m_verkleinern->Enabled(), [this] { ZoomOut(); });
    wire(m_btnZoom100, Zoom100Enabled(m_zoom), [this] { Setzoom(1.0); });
    // Best fit stays enabled whatever the zoom.
    wire(m_btnBestFit, true, [this] { Setzoom_typ(zoom_bestfit); });
    m_refreshing = false;
}

void TMyImage::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    Refresh(false);
}

void TMyImage::wheelEvent(QWheelEvent *e)
{
    const int dx = e->angleDelta().x();
    if (dx == 0) {
        QScrollArea::wheelEvent(e);
        return;
    }
    // Only a plain horizontal wheel scrolls here, moving the bar against the delta. With a
    // modifier the event is ignored and goes on to the parent; a vertical-only one takes the
    // default path.
    if (e->modifiers() != Qt::NoModifier) {
        e->ignore();
        return;
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
    e->accept();
}

void TMyImage::contextMenuEvent(QContextMenuEvent *e)
{
    m_menu->PopupAt(e->globalPos());
}

bool TMyImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_image) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton) {
                // The press point becomes the drag anchor. A release of any button clears it to
                // (-1, -1), and moves pan only while its x is at least 0.
                m_anker = me->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto *me = static_cast<QMouseEvent *>(event);
            if (m_anker.x() >= 0) {
                const QPoint p = me->position().toPoint();
                // The bars move by the distance from anchor to pointer, so the picture follows the
                // mouse.
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() + m_anker.x()
                                                - p.x());
                verticalScrollBar()->setValue(verticalScrollBar()->value() + m_anker.y() - p.y());
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            m_anker = QPoint(-1, -1);
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace frigano
