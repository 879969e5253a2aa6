#pragma once

#include "app/felder/feldtabelle.h"

#include "controls/panels/myframe.h"

#include "model/projekt.h"

#include <QHash>
#include <QString>

#include <utility>

namespace frigano {

class KuehlAnwendung;
class TEdit2;
class TImageList;
class TMyCheckbox;
class TMyComboBox;
class TMyGroupBox;
class TMyLabel;
class TMyMemo;
class TMyPanel;
class TmyPageControl;
class TmyRadiogroup;
class TmyTabSheet;
struct Projektkopf;

// The project page on the main window's sheet "Projekt": the project's own data in three
// sheets ("Kühllast", "Wärmebedarf", "Projekteigenschaften") under the editor, dates and
// remark. It holds no project data: LadeProjekt fills the controls, SpeichereProjekt takes
// them back, and every edit is reported through OnAenderung (the main window then takes the
// page into the project). drucken writes the cover sheet of a report.
class TFrame_Projekt : public tmyFrame
{
    Q_OBJECT
public:
    // Builds the controls; Images is the main window's image strip for the sheets' tabs,
    // Anwendung holds the project, the working room and the print preview.
    TFrame_Projekt(QWidget *Owner, const TImageList *Images, KuehlAnwendung &Anwendung);
    ~TFrame_Projekt() override;

    // Once after creation: month names of the system locale (July chosen), the hours
    // "max", "1".."24" ("max" chosen), the zone-5 note.
    void Init();
    // Project -> controls; reports no change. The group "Kühllastzone 5" is enabled exactly
    // for zone 5.
    void LadeProjekt(const Projektkopf &Projekt);
    // Controls -> project. A zone, month or hour box without a choice keeps the value the
    // page was loaded with; a bounded number field that refuses its text (beyond its
    // bounds, or empty) leaves Projekt's value as it is.
    void SpeichereProjekt(Projektkopf &Projekt) const;
    // The message of the first bounded number field that refuses its text (the zone-5
    // altitude only for zone 5), with its caption; empty when none does. No calculation
    // runs while one does. With Stand: only a field whose text differs from Stand's value,
    // which a save would drop.
    QString Ablehnung(const Projektkopf *Stand = nullptr) const;
    // Selects the sheet of the field Ablehnung names and puts the focus into it; without one,
    // the box of the first choice the project's check refuses (a row of Projektzeilen).
    void AblehnungZeigen(const Projektkopf *Stand = nullptr);
    // The box of a choice's row of Projektzeilen; nullptr for a number's row.
    TMyComboBox *Wahlbox(const Satzzeile<Projektkopf> &Zeile) const;
    // Appends the cover sheet with Titel ("Kühllastberechnung", "Wärmebedarfsberechnung")
    // of the running program's project to the print preview's report document; nothing
    // before the preview exists.
    void drucken(const QString &Titel);

    // The change handler of the page: nothing while loading; else enables "Kühllastzone 5"
    // exactly for zone "5" and reports through OnAenderung.
    void createdatumtxtChange(QObject *Sender);
    // The city pick lists of the cooling and the heating load.
    void ortKtxtButtonClick();
    void ortHtxtButtonClick();
    // The l/b label from length and width.
    void GlaengetxtChange();
    // θAL := the working room's corrected θa + 15 °C.
    void MyLabel13Click();

    // Set by the main window: its page-change handler.
    TNotifyEvent OnAenderung;

    // Head.
    TMyPanel *kopfpanel = nullptr;
    TEdit2 *createdatumtxt = nullptr;
    TEdit2 *changetxt = nullptr;
    TEdit2 *bearbeitertxt = nullptr;
    TEdit2 *bemerktxt = nullptr;
    TmyPageControl *configsheet = nullptr;
    // Sheet "Kühllast".
    TmyTabSheet *kuehlsheet = nullptr;
    TEdit2 *ortKtxt = nullptr;
    TMyComboBox *klimabox = nullptr;
    TMyGroupBox *GroupBox4 = nullptr;
    TMyMemo *Memo5 = nullptr;
    TEdit2 *k5txt = nullptr;
    TMyCheckbox *k5chk = nullptr;
    TMyComboBox *monatbox = nullptr;
    TMyComboBox *uhrbox = nullptr;
    TMyCheckbox *werteedvchk = nullptr;
    TMyCheckbox *jahrdrehenchk = nullptr;
    TMyCheckbox *Jahrbeidechk = nullptr;
    // Sheet "Wärmebedarf".
    TmyTabSheet *waermesheet = nullptr;
    TEdit2 *ortHtxt = nullptr;
    TEdit2 *tNormAtxt = nullptr;
    TmyRadiogroup *windbox = nullptr;
    TmyRadiogroup *LageBox = nullptr;
    TmyRadiogroup *haustypbox = nullptr;
    TEdit2 *gebaeudehtxt = nullptr;
    TMyGroupBox *GroupBox6 = nullptr;
    TEdit2 *Glaengetxt = nullptr;
    TEdit2 *GBreitetxt = nullptr;
    TMyLabel *LBlabel = nullptr;
    TEdit2 *Abodentxt = nullptr;
    TEdit2 *twassertxt = nullptr;
    TEdit2 *gwtiefetxt = nullptr;
    TEdit2 *lamtxt = nullptr;
    TEdit2 *tAUlangtxt = nullptr;
    TMyLabel *MyLabel13 = nullptr;
    // Sheet "Projekteigenschaften".
    TmyTabSheet *eigenschaftensheet = nullptr;
    TEdit2 *pnrtxt = nullptr;
    TEdit2 *p1 = nullptr;
    TEdit2 *p2 = nullptr;
    TEdit2 *pstrassetxt = nullptr;
    TEdit2 *porttxt = nullptr;
    TEdit2 *bnametxt = nullptr;
    TEdit2 *bstrassetxt = nullptr;
    TEdit2 *borttxt = nullptr;
    TEdit2 *anametxt = nullptr;
    TEdit2 *astrassetxt = nullptr;
    TEdit2 *aorttxt = nullptr;

private:
    // Projekt as the page edits it, which its rows' conditions read: the zone as the box
    // shows it.
    Projektkopf bearbeitet(const Projektkopf &Projekt) const;
    void kopfAufbauen();
    void kuehlsheetAufbauen();
    void waermesheetAufbauen();
    void eigenschaftenAufbauen();
    void verbinden();
    // "Kühllastzone 5" enabled exactly for the zone "5".
    void zone5Zeigen();

    KuehlAnwendung &m_anwendung;
    // The page's number fields and the project's values they stand for.
    Feldtabelle<Projektkopf> m_felder;
    bool m_laden = false;
    // The choice-box values of the last load, kept while their box shows no item.
    int m_zone = 1;
    int m_monat = 7;
    int m_uhrzeit = 0;
    // The text each text field showed at the last load, and the project's text it stood for:
    // a field that still shows it stands for that text as stored (blanks at its ends, a
    // control character, a date the field cannot hold), which the take keeps.
    QHash<const TEdit2 *, std::pair<QString, QString>> m_textGezeigt;
};

} // namespace frigano
