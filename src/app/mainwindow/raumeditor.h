#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/raumbearbeitung.h"
#include "app/logic/raumpruefung.h"
#include "app/logic/zahlbindung.h"

#include "controls/panels/mypanel.h"

#include "model/raum.h"

#include <QRect>

#include <functional>
#include <initializer_list>
#include <memory>

namespace frigano {

class FlaechenPanel;
class KuehlAnwendung;
class KuehlSteuerung;
struct Projektdaten;
class TEdit2;
class TFrame_Projekt;
class TImageList;
class TLastlisten;
class TMyCheckbox;
class TMyComboBox;
class TMyGroupBox;
class TMyLabel;
class TMyMemo;
class Tmylistview;
class TmyPageControl;
class TmyTabSheet;

// The controls of the room editor, named as the form names them (the surface list and panel:
// FlaechenPanelTeile).
struct RaumEditorTeile
{
    // The sheets below the surface list and the five load lists of the sheet "Kühllast".
    TmyPageControl *ArtControl = nullptr;
    TmyTabSheet *Raum2Sheet = nullptr;
    TmyTabSheet *KuehlSheet = nullptr;
    TmyTabSheet *WaermeSheet = nullptr;
    TLastlisten *Lastlisten = nullptr;

    // Sheet "Allgemeine Raumdaten".
    TEdit2 *anzraeumetxt = nullptr;
    TEdit2 *raumbtxt = nullptr;
    TEdit2 *raumltxt = nullptr;
    TEdit2 *raumhtxt = nullptr;
    TEdit2 *raumdtxt = nullptr;
    TEdit2 *vraumtxt = nullptr;
    TEdit2 *Araumtxt = nullptr;
    TMyLabel *MyLabel18 = nullptr;
    TMyLabel *MyLabel2 = nullptr;
    TMyLabel *Label38 = nullptr;
    TMyLabel *acalclabel = nullptr;
    TMyMemo *Memo1 = nullptr;
    TMyCheckbox *CheckBox1 = nullptr;
    // Sheet "Kühllast" (the room's values on the left; the load lists take the rest).
    TMyPanel *KuehlDatenPanel = nullptr;
    TMyComboBox *bauartbox = nullptr;
    TMyComboBox *sibox = nullptr;
    TEdit2 *solltxt = nullptr;
    TMyComboBox *Regelungbox = nullptr;
    TEdit2 *moebeltxt = nullptr;
    TMyCheckbox *vzuermitteln = nullptr;
    // The caption of vzuermitteln, drawn with its markup.
    TMyLabel *vzulabel = nullptr;
    // Sheet "Wärmebedarf".
    TMyPanel *WaermeDatenPanel = nullptr;
    TEdit2 *tnormitxt = nullptr;
    TMyLabel *tnrHlabel = nullptr;
    TEdit2 *hoeheerdetxt = nullptr;
    TMyComboBox *bauartHbox = nullptr;
    TMyLabel *taussenlabel = nullptr;
    TEdit2 *betamintxt = nullptr;
    TMyGroupBox *AbluftBox = nullptr;
    TEdit2 *Vablufttxt = nullptr;
    TEdit2 *tablufttxt = nullptr;
    TEdit2 *innentuerspin = nullptr;
    TMyLabel *innentuereng = nullptr;
    TMyCheckbox *tuerschellechk = nullptr;
    TMyCheckbox *unbeheiztchk = nullptr;
};

// The room editor, the client area of the main window's sheet "Raum" below its head button
// bar: the surface list with its result line and the surface-entry panel, and the sheets
// "Allgemeine Raumdaten", "Kühllast" (with the five load lists) and "Wärmebedarf". It shows
// the working room and takes the controls back into it; the project logic reaches it
// through Raumbearbeitung. Its controls are read through Teile.
class RaumEditor : public TMyPanel, public Raumbearbeitung, private RaumEditorTeile
{
    Q_OBJECT
public:
    // On Owner (the sheet "Raum"), aligned to its client area. Bilder is the main window's
    // image strip (the surface rows' pictures), Zeiten its time-range list.
    RaumEditor(QWidget *Owner,
               KuehlAnwendung &Anwendung,
               KuehlSteuerung &Steuerung,
               const TImageList &Bilder,
               Tmylistview *Zeiten);
    ~RaumEditor() override;

    // The controls; the editor alone sets them.
    const RaumEditorTeile &Teile() const { return *this; }

    // The working room into the controls and back, its results, the surface-entry panel.
    void RaumZuForm() override;
    bool Form2cool() override;
    bool RaumAlsGezeigt(tRaum &Raum) const override;
    void RaumErgebnisAnzeigen() override;
    void WandpanelPruefen() override;
    void ListenLeeren() override;
    // The surface panel's pending surface (typed, not taken), asked about before the room's
    // edits and before the room is computed.
    QList<OffeneAenderung *> Aenderungen() override;
    // Fills the U-value boxes from the project's catalogue: the surface panel's box one item
    // per catalogue entry, then KWertListeGefuellt with it.
    void KWertListeFuellen() override;
    // The surface list and the surface-entry panel.
    const FlaechenPanel &Flaechen() const { return *m_flaechen; }
    // The record the surface-entry panel edits.
    const tWand &PanelWand() const;

    // Set while the program fills the controls itself: the change handlers stay quiet and
    // the editor refuses to apply. Set from the start until the main window has loaded its
    // first project.
    bool Fuellen() const { return m_fuellen; }
    void SetFuellen(bool Value) { m_fuellen = Value; }

    // The main window's parts the editor works with; each may be missing.
    // The project page switches its sheets with the editor's view (heat: true, or cooling)
    // whenever the editor shows a room's results.
    std::function<void(bool Waerme)> ProjektansichtWaehlen;
    // After the surface panel's U-value box was filled: the window-type page's box takes the
    // same items, columns and choice.
    std::function<void(TMyComboBox &Box)> KWertListeGefuellt;
    // A fill enables the sheet "Raum" and the time-range list only for a room with a tree
    // row (MitZeile), shows the cooling-load buttons for a room with cooling load, and
    // selects the sheet "Raum".
    std::function<void(bool MitZeile)> RaumFreigeben;
    std::function<void(bool Kuehlung)> KuehlknoepfeZeigen;
    std::function<void()> RaumsheetWaehlen;
    // After the message of a window type's or U-value entry's value that its page refuses:
    // shows the entry on its page, with the focus in the field where the page holds it.
    std::function<void(const RaumFehler &Fehler)> KatalogfehlerZeigen;

    // Runs Zeigen (which shows a room) after its refusal was said already (a building
    // command's list): a refusal leads to its field without saying it again.
    void Gesagt(const std::function<void()> &Zeigen);

private:
    class Wandaenderung;

    Projektdaten &Daten() const;
    void raumeditorAufbauen();
    void raumdatenAufbauen();
    void kuehldatenAufbauen();
    void waermedatenAufbauen();
    void raumeditorVerbinden();
    void waermedatenVerbinden();
    // The shown room's choice, door and heating of the sheet "Wärmebedarf" into its controls.
    void waermedatenZeigen();
    // The room is unheated: its box.
    bool unbeheizt() const;
    // Enables or disables the fields a heated room only asks.
    void beheiztFreigeben(bool Frei);
    void innentuerenZeigen(const QString &Text);
    // After a change of a control: "sichern" enabled exactly while the room is pending
    // (KuehlSteuerung::SichernPruefen); nothing while the program fills the controls.
    void sichernPruefen();
    // A number field of the room built from its binding, kept for raumFelderBinden.
    TEdit2 *zahlFeld(QWidget *Owner,
                     const QString &Name,
                     const QString &Caption,
                     const QRect &Ort,
                     const Zahlbindung &B);
    // The table of the room's number fields, from the rows of Raumzeilen.
    void raumFelderBinden();
    // The box of a choice; the field of a number (Bindung) of the table. nullptr for none.
    TEdit2 *wahlFeld(RaumWahl Wahl) const;
    TEdit2 *feldVon(const Zahlbindung *Bindung, RaumWahl Wahl) const;
    const Feldtabelle<tRaum>::Zeile &raumFeld(const TEdit2 *Feld) const;
    // Whether the field's value differs from the working room's.
    bool feldUnterscheidet(const TEdit2 *Feld) const;
    // Leaving a field of SiboxChange: the results shown when its value differs.
    void feldVerlassen(const TEdit2 *Feld);
    // The choices, boxes and memo into Raum as the apply takes them: the use, the memo (when
    // edited since the fill), the cooling load's choices (Kuehl), the heaviness, the door
    // threshold, "unbeheizt".
    void wahlenNehmen(tRaum &Raum, bool Kuehl) const;
    // The room's use "Typ" as the apply takes it of the stored Gespeichert.
    int typGenommen(int Gespeichert) const;
    // The floor area into Raum while it follows the dimensions as the record's default.
    void vorgabeNehmen(tRaum &Raum) const;
    // The value the apply gives Feld: the typed one, or the room's as it is when it was not
    // changed or the field is disabled; the refusal's message otherwise.
    Zahllesung feldWert(const TEdit2 *Feld) const;
    // Shows Meldung, selects the field's sheet and focuses it; false.
    bool feldAblehnen(const TEdit2 *Feld, const QString &Meldung);
    bool feldAblehnen(const Zahlbindung *Bindung, const QString &Meldung);
    bool ablehnenBei(QWidget *Feld, const QString &Meldung);
    // Meldung (a template with placeholders) with the working room named in front.
    QString raumMeldung(const QString &Meldung) const;
    // Shows Meldung, unless it was said already (Gesagt).
    void sagen(const QString &Meldung) const;
    // The room check's refusal: its first fault said, its field or surface row chosen; false.
    bool pruefungAblehnen(const QList<RaumFehler> &Fehler);
    // The product of the sizes in Felder as their fields give them; false, and no result, when
    // one is refused (with Melden said as feldAblehnen says it) or not given.
    bool masseProdukt(std::initializer_list<const TEdit2 *> Felder,
                      double &Produkt,
                      bool Melden = true);
    // The product of the sizes Masse written into Feld (bound by Bindung); one the field would
    // refuse (ErrechnetAbgelehnt) or show as a 0 it is not is said at the size that caused it
    // and not written.
    void masseErrechnen(std::initializer_list<const TEdit2 *> Masse,
                        TEdit2 *Feld,
                        const Zahlbindung &Bindung);
    // Meldung said at the size of Masse that caused Produkt's refusal by Bindung: of a product
    // too large the size nearest its field's maximum, of one too small the one farthest from
    // it; false.
    bool masseAblehnen(std::initializer_list<const TEdit2 *> Masse,
                       const Zahlbindung &Bindung,
                       double Produkt,
                       const QString &Meldung);
    void SiboxChange();
    void anzraeumetxtExit();
    void MyLabel18Click();
    void MyLabel2Click();
    // After an edit of a dimension: a volume or floor area not given, or filled in from the
    // dimensions before, follows the product of the dimensions as they are now when its field
    // takes it (ErrechnetAbgelehnt). Without a product, or with one the field refuses, it
    // shows the project's room's value again, never the product of an earlier keystroke; a
    // refused product is said at the size that caused it by the next apply (folgeAbgelehnt).
    void masseNachfuehren();
    // A volume or floor area that follows the dimensions and whose product its field refuses:
    // said at the size that caused it (masseAblehnen); false. True when none.
    bool folgenGeprueft();
    void unbeheiztchkClick();
    void bauartHboxChange();
    void vzuermittelnClick();
    void tnrHlabelClick();
    void ArtControlChange();
    // Shows the refusal's information, selects its sheet and focuses its control; false.
    bool ablehnen(RaumAblehnung Ablehnung);
    // Form2cool's apply, without showing the results a take on its way asks for.
    bool raumNehmen();
    // The results of the room as applied (Genommen), or the surfaces listed as entered after
    // a refusal: the result line, the area label and the surface rows.
    void ergebnisseZeigen(bool Genommen);
    // RaumZuForm without a row: empty fields, lists and result labels.
    void keinRaum();

    KuehlAnwendung &m_anwendung;
    KuehlSteuerung &m_steuerung;
    const TImageList &m_bilder;
    bool m_fuellen = true;
    // The temperature of "V,zu ermitteln" (its tag), °C.
    int m_vzuTag = 0;
    // A value the editor fills in from the dimensions (the volume, the floor area): the value
    // masseNachfuehren last showed for the shown room (-1: none) and whether the product of
    // the dimensions as they are was refused by its field.
    struct Folge
    {
        double Nach = -1.0;
        bool Abgelehnt = false;
        // The record holds it as the default of its dimensions (the floor area of a file
        // without it): taken, it is their product exactly.
        bool Vorgabe = false;
    };
    Folge m_volumen;
    Folge m_flaeche;
    // The memo's text as the control showed it right after the fill.
    QString m_memoGezeigt;
    // The room's number fields, in the order the apply takes them.
    Feldtabelle<tRaum> m_felder;
    // The number fields while they are built.
    Feldbau<tRaum> m_zahlfelder{QStringLiteral("Raumeditor")};
    // Set while a refusal is shown: an apply from the focus it moves is refused quietly.
    bool m_meldet = false;
    // Set while leaving a field applies: a refusal is not shown (the field shows its error).
    bool m_still = false;
    // Set while a room is shown whose refusal was said already: it leads, it is not said.
    bool m_gesagt = false;
    // The results were asked for while a question was up (a take through it): shown after it.
    bool m_anzeigeFaellig = false;
    // Set while RaumErgebnisAnzeigen shows the results.
    bool m_zeigtErgebnisse = false;
    std::unique_ptr<FlaechenPanel> m_flaechen;
    std::unique_ptr<Wandaenderung> m_wandAenderung;
};

} // namespace frigano
