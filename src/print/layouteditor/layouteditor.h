#pragma once

#include "editorkern.h"

#include "print/layout/druckrender.h"
#include "print/layoutform/layoutdaten.h"

#include "controls/core/myform.h"

#include "base/bild.h"

#include <QMap>
#include <QString>

class QScrollArea;

namespace frigano {

class EditorBild;
class TEdit2;
class TMyComboBox;
class TmyMenuItem;
class TmyPopupMenu;
class TmyStatusBar;
class TmyToolBar;
class TmyToolButton;
class tmyMainMenu;

// The layout editor "Layout bearbeiten": the page picture in a scroll box, three tool bar
// rows (pages, zoom, grid and tools; style, font and alignment; background, borders and
// stacking), the menu "Optionen", the context menu of the page and a status bar. The work
// is done by its LayoutEditorKern; the form routes events and runs the dialogs.
class TDruck_Layoutedit : public TMyForm, public EditorFenster
{
    Q_OBJECT
public:
    explicit TDruck_Layoutedit(QWidget *Owner = nullptr);
    ~TDruck_Layoutedit() override;

    // Takes the owner's layout data (LayoutEditorKern::LoadLayouts) and fills the style box.
    void LoadLayouts(const TLayoutdata &Daten);
    // The field names of the owner's renderer, offered as variables in the text dialog.
    void SetFielddata(const TFielddata &Felder);
    // Both entries as they stand: entry 1 holds the edited layout's XML.
    TLayoutdata Layoutdata() const { return m_kern.Layoutdaten(); }
    LayoutEditorKern &Kern() { return m_kern; }

    // The component named Name (buttons, menu items) for tests and the road test.
    TmyToolButton *Knopf(const QString &Name) const { return m_knoepfe.value(Name); }
    TmyMenuItem *Menue(const QString &Name) const { return m_menues.value(Name); }
    TmyPopupMenu *PopupMenu() const { return m_popup; }
    EditorBild *Bild() const { return m_bild; }
    TMyComboBox *stilbox() const { return m_stilbox; }
    TmyStatusBar *StatusBar() const { return m_status; }

    // The picture point of a layout point at the current zoom (the inverse of
    // ScreenToLayout), for tests.
    QPoint BildPunkt(QPoint Layoutpunkt) const;

    // EditorFenster
    void Neuzeichnen() override;
    bool PositionBearbeiten(PositionsDaten &Daten) override;
    bool TextBearbeiten(QString &Text,
                        QList<TText_Formel> &Formeln,
                        const QStringList &Feldnamen) override;
    bool BereichBearbeiten(TTool_Layout &Layout, TTool_Print_Zone &Zone) override;
    bool StileBearbeiten(TFontStyleArray &Stile, const TFontStyleArray &Programm) override;
    bool RasterBearbeiten(RasterFelder &Felder) override;
    bool SeiteBearbeiten(TTool_Layout &Arbeit,
                         TTool_Layout &Vorlage,
                         int &Vorlagennummer,
                         QString &Vorlagendatei) override;
    bool FarbeWaehlen(int &Farbe, const QString &OhneText) override;
    bool SchriftWaehlen(QString &Name) override;

    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void KeyPress(QObject *Sender, QChar &Key) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void aufbauen();
    void leistenAufbauen();
    void menueAufbauen();
    TmyToolButton *knopf(TmyToolBar *Leiste,
                         const char *Name,
                         const QString &Hint,
                         tbild Bild,
                         std::function<void()> Aktion);
    void trenner(TmyToolBar *Leiste);
    void UpdateButtons();
    void FillStyleBox();
    void bildAnpassen();
    double bildschirmDpi() const;
    void statusZeigen(QPoint Layoutpunkt);
    std::optional<QPoint> layoutPunkt(QPoint Bildpunkt) const;
    void rahmenKlick(int Seite);
    void popupZeigen(QPoint Global);

    LayoutEditorKern m_kern;
    QStringList m_feldnamen;
    QScrollArea *m_scrollBox = nullptr;
    EditorBild *m_bild = nullptr;
    tmyMainMenu *m_menu = nullptr;
    TmyPopupMenu *m_popup = nullptr;
    TmyStatusBar *m_status = nullptr;
    TMyComboBox *m_stilbox = nullptr;
    TEdit2 *m_fontList = nullptr;
    TMyComboBox *m_sizeList = nullptr;
    QMap<QString, TmyToolButton *> m_knoepfe;
    QMap<QString, TmyMenuItem *> m_menues;
    bool m_aktualisieren = false;
    bool m_rechtsGedrueckt = false;
};

// Opens the layout editor on the layout print form's data, modally, as "Layout bearbeiten"
// does: LoadLayouts with Daten, the field names of Felder, the modal run; afterwards Daten
// holds the editor's entries (entry 1 in use with the edited layout as XML and the editor's
// file name). True when the edited layout differs from the one handed in.
bool LayoutBearbeiten(QWidget *Owner, TLayoutdata &Daten, const TFielddata &Felder);

} // namespace frigano
