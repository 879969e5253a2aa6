#pragma once

#include "controls/tools/logic/bildansichtregeln.h"

#include "controls/core/controltypes.h"
#include "controls/images/bildlader.h"

#include "base/bild.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>

namespace frigano {

class PlainImage;
class TMyLabel;
class TmyMenuItem;
class TmyPopupMenu;
class Tmybtn;

// One page of a multi-page picture with its resolution (dots per inch), bits per pixel and
// compression.
struct BildSeite
{
    QImage Bitmap;
    int XRes = 0;
    int YRes = 0;
    int Bit = 0;
    QString Compression;
};

// The scrolling picture viewer: an image control in a scroll area showing a picture at a
// zoom factor (or fitted to the width or the whole area), paging through a multi-page
// picture, panned by dragging. A popup menu ("Informationen", "Seite", "Zoom") and buttons
// and a label of the form, when set, drive paging and zoom.
class TMyImage : public QScrollArea
{
    Q_OBJECT
public:
    explicit TMyImage(QWidget *Owner = nullptr);
    ~TMyImage() override;

    timage_typ typ() const { return m_typ; }
    tbild bild() const { return m_bild; }
    // A built-in image: the viewer shows its 16-pixel picture on the parent's colour at
    // zoom 1, borderless, at the picture's size.
    void Setbild(tbild Value);
    // A picture of the caller (the font dialog's character table): typ im_BMP, refreshed
    // with sizing.
    void SetBitmap(const QImage &Value);
    const QImage &Bitmap() const { return m_bitmap; }
    // A multi-page picture: typ im_Tiff, page 0.
    void SetSeiten(const QList<BildSeite> &Value);

    int info_XRes() const { return m_xres; }
    int info_YRes() const { return m_yres; }
    int info_Bit() const { return m_bit; }
    QString info_Compression() const { return m_compression; }
    qint64 info_size() const { return m_size; }

    TZoom_typ zoom_typ() const { return m_zoomTyp; }
    void Setzoom_typ(TZoom_typ Value);
    double zoom() const { return m_zoom; }
    // Sets zoom_factor and the zoom (kept within 0.125 .. 4), refreshed with sizing.
    void Setzoom(double Value);

    int Seite() const { return m_seite; }
    // Clipped to the pages; a change refreshes with sizing and fires OnPageChanged.
    void SetSeite(int Value);
    int SeitenAnzahl() const;

    // Buttons and label of the form, not owned; wired and enabled by every refresh.
    void SetButton_PageNext(Tmybtn *Value);
    void SetButton_PageBack(Tmybtn *Value);
    void SetButton_ZoomIn(Tmybtn *Value);
    void SetButton_ZoomOut(Tmybtn *Value);
    void SetButton_Zoom100(Tmybtn *Value);
    void SetButton_ZoomBestFit(Tmybtn *Value);
    void SetLabel_Seite(TMyLabel *Value);

    PlainImage *Image() const { return m_image; }
    TmyPopupMenu *Menu() const { return m_menu; }
    // The items "Info", "vor", "zurück", the "Zoom" title, "vergrößern", "verkleinern".
    TmyMenuItem *InfoItem() const { return m_info; }
    TmyMenuItem *VorItem() const { return m_vor; }
    TmyMenuItem *ZurueckItem() const { return m_zurueck; }
    TmyMenuItem *ZoomItem() const { return m_zoomTitel; }
    TmyMenuItem *VergroesserItem() const { return m_vergroessern; }
    TmyMenuItem *VerkleinerItem() const { return m_verkleinern; }

    // Takes the page's or picture's data, sizes the image control (with Sizing), draws the
    // picture and sets the texts and enabled states of menu, buttons and label.
    void Refresh(bool Sizing);

    void ZoomIn();
    void ZoomOut();
    void PageNext() { SetSeite(m_seite + 1); }
    void PageBack() { SetSeite(m_seite - 1); }

    TNotifyEvent OnPageChanged;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reset();
    bool hasPicture() const { return m_typ != im_none; }
    void wire(Tmybtn *Button, bool Enabled, std::function<void()> Action);

    PlainImage *m_image = nullptr;
    TmyPopupMenu *m_menu = nullptr;
    TmyMenuItem *m_info = nullptr;
    TmyMenuItem *m_seiteTitel = nullptr;
    TmyMenuItem *m_vor = nullptr;
    TmyMenuItem *m_zurueck = nullptr;
    TmyMenuItem *m_zoomTitel = nullptr;
    TmyMenuItem *m_zoom100 = nullptr;
    TmyMenuItem *m_anpassen = nullptr;
    TmyMenuItem *m_breite = nullptr;
    TmyMenuItem *m_vergroessern = nullptr;
    TmyMenuItem *m_verkleinern = nullptr;
    QPointer<Tmybtn> m_btnNext;
    QPointer<Tmybtn> m_btnBack;
    QPointer<Tmybtn> m_btnZoomIn;
    QPointer<Tmybtn> m_btnZoomOut;
    QPointer<Tmybtn> m_btnZoom100;
    QPointer<Tmybtn> m_btnBestFit;
    QPointer<TMyLabel> m_labelSeite;

    QList<BildSeite> m_seiten;
    QImage m_bitmap;
    timage_typ m_typ = im_none;
    tbild m_bild = bi_none;
    TZoom_typ m_zoomTyp = zoom_factor;
    double m_zoom = 1.0;
    int m_seite = 0;
    QSize m_groesse;
    int m_xres = 0;
    int m_yres = 0;
    int m_bit = 0;
    QString m_compression;
    qint64 m_size = 0;
    QPoint m_anker{-1, -1};
    bool m_refreshing = false;
};

} // namespace frigano
