#pragma once

#include "dialogregeln.h"
#include "editorregeln.h"

#include "print/layout/editoranbindung.h"
#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"
#include "print/layoutform/layoutdaten.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace frigano {

class TmyCanvas;

// What the editor asks of its window: a repaint of the picture and the dialogs. Tests put in
// scripted answers.
class EditorFenster
{
public:
    virtual ~EditorFenster() = default;

    // The picture is to be painted again (the core's Paint) and the buttons updated.
    virtual void Neuzeichnen() = 0;
    // "Textbox - Position und Größe anpassen"; true on OK with Daten changed.
    virtual bool PositionBearbeiten(PositionsDaten &Daten) = 0;
    // "Text bearbeiten" with the field names offered as variables; true on OK.
    virtual bool TextBearbeiten(QString &Text,
                                QList<TText_Formel> &Formeln,
                                const QStringList &Feldnamen)
            = 0;
    // "Bereich einstellen" on Zone of Layout; true when it asks to delete the zone.
    virtual bool BereichBearbeiten(TTool_Layout &Layout, TTool_Print_Zone &Zone) = 0;
    // "Stil-Vorlagen"; true on OK with Stile changed.
    virtual bool StileBearbeiten(TFontStyleArray &Stile, const TFontStyleArray &Programm) = 0;
    // "Rastereigenschaften"; true on OK with Felder changed.
    virtual bool RasterBearbeiten(RasterFelder &Felder) = 0;
    // "Formular-Einstellungen" on both layouts; Vorlagennummer and Vorlagendatei are the
    // template entry's. True on OK (the dialog has then stored into Arbeit).
    virtual bool SeiteBearbeiten(TTool_Layout &Arbeit,
                                 TTool_Layout &Vorlage,
                                 int &Vorlagennummer,
                                 QString &Vorlagendatei)
            = 0;
    // The colour dialog starting at Farbe; OhneText the caption of its "no colour" button
    // (empty: none). True on OK.
    virtual bool FarbeWaehlen(int &Farbe, const QString &OhneText) = 0;
    // The font dialog starting at Name; true on OK.
    virtual bool SchriftWaehlen(QString &Name) = 0;
};

// The cursor the page picture shows.
enum class EditorCursor { Standard, Kreuz, Teilen, Hand, Griff };

// What the context menu shows.
struct PopupZustand
{
    bool Seiten = false;
    bool ErsteSeite = false;
    bool FolgendeSeite = false;
    bool Marken = false;
    bool Briefbogen = false;
    bool Seitennummer = false;
    bool Loeschen = false;
    bool Position = false;
    bool Ausrichten = false;
};

// The drawing tools of the tool bar.
enum class Werkzeug { Linie, Rechteck, Text, Bild, Bereich };

// The layout editor without its window: the layout being edited and its form template, the
// selection, creation, moving and zone sizing, the page modes, zoom and grid, the page
// picture drawn in layout units, and the commands of the tool bar, the context menu and the
// menu "Optionen". Points are layout points (0.1 mm) as ScreenToLayout gives them.
class LayoutEditorKern : public LayoutEditorAnbindung
{
public:
    explicit LayoutEditorKern(EditorFenster &Fenster);
    ~LayoutEditorKern() override;
    LayoutEditorKern(const LayoutEditorKern &) = delete;
    LayoutEditorKern &operator=(const LayoutEditorKern &) = delete;

    // What the layout model asks of the editor.
    void Neuzeichnen() override { Repaint(); }
    bool IstAusgewaehlt(const TTool_grund &Tool) const override;
    double Griffgroesse() const override { return m_zoom.HandleTolerance; }
    bool PositionBearbeiten(PositionsDaten &Daten) override;
    bool TextBearbeiten(QString &Text, QList<TText_Formel> &Formeln) override;
    bool BereichBearbeiten(TTool_Print_Zone &Zone) override;

    // Takes the owner's two entries: the layout from entry 1's XML (the built-in default
    // without one), the template from entry 2's when its number is above 0.
    void LoadLayouts(const TLayoutdata &Daten);
    // Both entries as they stand: entry 1 in use with the edited layout's XML and the
    // current file name, entry 2 the template's.
    TLayoutdata Layoutdaten() const;
    // The edited layout differs from the one LoadLayouts read.
    bool Geaendert() const;
    void SetFeldnamen(const QStringList &Namen) { m_feldnamen = Namen; }
    const QStringList &Feldnamen() const { return m_feldnamen; }

    TTool_Layout &Arbeitslayout() { return *m_arbeit; }
    const TTool_Layout &Arbeitslayout() const { return *m_arbeit; }
    TTool_Layout &Vorlage() { return *m_vorlage; }
    const QList<TTool_grund *> &Auswahl() const { return m_auswahl; }
    bool NeuesObjekt() const { return m_neuesObjekt; }
    bool Verschieben() const { return m_verschieben; }
    TTool_Print_Zone *BereichGroesse() const { return m_bereichGroesse; }
    int Seitenmodus() const { return m_seitenmodus; }
    // Sets the page mode (0, 1, 2); the selection is emptied (a pending creation abandoned).
    void SetSeitenmodus(int Modus);
    const EditorZoom &Zoom() const { return m_zoom; }
    QSize PageSize() const { return m_pageSize; }
    QString Dateiname() const { return m_dateiname; }
    // The format row's font name and size, which new text boxes take.
    QString FontList = QStringLiteral("Arial");
    int SizeList = 10;

    // The page size from the edited layout (0.1 mm) and at Dpi pixels per inch.
    void SetupPage(double Dpi = 96.0);
    // Lays the picture out for a scroll box of Box pixels.
    void LayoutPicture(QSize Box);
    // A zoom button; lays the picture out again when needed. True when the picture changed.
    bool ZoomDruecken(ZoomKnopf Knopf, QSize Box);
    void Repaint();
    KnopfZustand UpdateButtons() const;
    // The style box's items and the index to show (the previous style when it still exists).
    QStringList FillStyleBox(int &Index) const;

    // The page in layout units on Canvas: grid, text area or zones, the template's and the
    // layout's visible tools, the selected ones on top.
    void Paint(TmyCanvas &Canvas);

    void MouseDown(QPoint P, bool Ctrl);
    // Returns the cursor to show.
    EditorCursor MouseMove(QPoint P, bool Shift);
    void MouseUp(bool Shift);
    void DblClick();
    // Virtual keys: 37..40 move the selection, 46 deletes it. True when the key was taken.
    bool KeyDown(int Key);
    // Esc (27) abandons a creation and empties the selection; "p" / "P" opens the position
    // dialog of a single line-family tool. True when the key was taken.
    bool KeyPress(QChar Key);
    // The status bar's position: x / 10, " x ", y / 10 in mm with one decimal.
    static QString PositionsText(QPoint P);

    // A tool button. Picture: Bilddatei is the file the picture dialog chose.
    void WerkzeugWaehlen(Werkzeug Art, const QString &Bilddatei = QString());
    void DeleteSelection();
    void AuswahlAufheben();

    // The formatting commands on the selection.
    void SchriftstilSetzen(TFontStyle Bit, bool Down);
    void SchriftfarbeWaehlen();
    void HintergrundfarbeWaehlen();
    void RahmenfarbeWaehlen();
    void AusrichtungSetzen(int Alignment);
    void AusrichtungVSetzen(int AlignmentV);
    // A border button (Seite 0..3 as ToolSeite, -1 "kein Rahmen") with the four side
    // buttons' down states after the click.
    void RahmenKnopf(int Seite, const std::array<bool, 4> &Unten);
    void SchriftartWaehlen();
    void GroesseSetzen(int Groesse);
    void StilSetzen(int Stil);
    void StileBearbeiten();
    void NachVorne();
    void NachHinten();

    // The context menu.
    PopupZustand Popup() const;
    // "1. Seite" (Bit 1) / "folgende Seite" (Bit 2).
    void SeiteUmschalten(int Bit);
    void BriefbogenUmschalten();
    void SeitennummerUmschalten();
    void PositionUndGroesse();
    void AusrichtenOben();
    void AusrichtenLinks();

    // Grid and page.
    void RasterSchalten(bool Down);
    void MagnetSchalten();
    void RasterEigenschaften();
    void SeiteEinrichten();

    // The menu "Optionen": load, save, save as; true on success.
    bool Laden();
    bool Speichern();
    bool SpeichernUnter();
    // "Speichern" is enabled with a file name and reads "Speichern (" + name + ")".
    bool SpeichernMoeglich() const { return !m_dateiname.isEmpty(); }
    QString SpeichernCaption() const;
    // Ends a pending creation (freeing its tools) or empties the selection: the form closes.
    void Schliessen();

private:
    bool sichtbar(const TTool_grund &Tool) const;
    QList<TTool_grund *> sichtbareWerkzeuge() const;
    TTool_grund *oberstesGetroffen(QPoint P) const;
    void neuesWerkzeug(std::unique_ptr<TTool_grund> Tool);
    void erstellungAbbrechen();
    void werkzeugLoeschen(TTool_grund *Tool);
    bool speichernNach(const QString &Datei);
    void zonenKlick(QPoint P);
    QByteArray xml(const TTool_Layout &Layout) const;

    EditorFenster &m_fenster;
    std::unique_ptr<TTool_Layout> m_arbeit;
    std::unique_ptr<TTool_Layout> m_vorlage;
    TLayoutdata m_daten;
    QByteArray m_geladen;
    QStringList m_feldnamen;
    QList<TTool_grund *> m_auswahl;
    std::vector<std::unique_ptr<TTool_grund>> m_neue;
    bool m_neuesObjekt = false;
    bool m_verschieben = false;
    TTool_Print_Zone *m_bereichGroesse = nullptr;
    int m_seitenmodus = smErsteSeite;
    EditorZoom m_zoom;
    QSize m_pageSize;
    QSize m_pagePixels;
    QPoint m_lastPoint;
    QPoint m_downPoint;
    bool m_mouseIsDown = false;
    bool m_painting = false;
    QString m_dateiname;
};

} // namespace frigano
