/*
 * The dialog edits a window record, Fenster, in two parts. The left panel covers the glazed share
 * gV, derived from the construction, the deduction ticks, a typed value and the area. The right
 * part covers the transmission factor, which btxt shows as b × bSz: b comes from a glass row or a
 * typed b1, and bSz from the product of the ticked shading rows. FormShow fills the controls with
 * m_laden set, so that Check1Click waits. After that, clicks and field exits call Check1Click,
 * ListClick or List2DblClick, which write back into Fenster. OK refuses to close on a refused
 * field, and every close stores the list height.
 */
#include "gvform.h"

#include "app/logic/katalogpruefung.h"
#include "app/logic/zahlbindung.h"

#include "app/felder/bindungsfeld.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/formbau.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/edit/edit2.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "model/verglasung.h"

#include "base/bildnamen.h"
#include "base/inifile2.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/programini.h"
#include "base/uiservices.h"

#include <QShowEvent>

namespace frigano {

namespace {

const QString kSektion = QStringLiteral("gvform");
// The glass list's height is stored under this key in section gvform when the dialog closes and
// read back when it is shown.
const QString kListhoehe = QStringLiteral("listhoehe");
// This value serves both as the splitter's minimum and as the lower bound on the stored height.
constexpr int kMinListhoehe = 100;

// A list of two columns, the text one 391 pixels wide.
Tmylistview *liste(QWidget *Owner, const QString &Name, const QString &Spalte, const QString &Faktor)
{
    auto *l = new Tmylistview(Owner);
    l->setObjectName(Name);
    l->Core().Columns().Add(Spalte, 391, -1, QStringLiteral("t"));
    l->Core().Columns().Add(Faktor, 50, -1, QStringLiteral("r"));
    l->Core().SpalteVariabel = 0;
    return l;
}

// Selects Zeile without the click handling.
void stillWaehlen(Tmylistview *Liste, int Zeile)
{
    // FocusClick is restored afterwards, so a list that had it off (list2) keeps it off.
    ListViewCore &core = Liste->Core();
    const bool klick = core.FocusClick;
    core.FocusClick = false;
    core.SetItemIndex(Zeile);
    core.FocusClick = klick;
}

} // namespace

TgvForm::TgvForm(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("gvForm"));
    SetCaption(progInfo().Titel + QStringLiteral(" - Glasflächenanteil und Durchlaßfaktor"));
    resize(980, 560);
    SpaeterBauen(static_cast<GvTeile &>(*this), [this] { aufbauen(); });
}

void TgvForm::aufbauen()
{
    Panel1 = new TMyPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 300, 560);
    Panel1->SetAlign(alLeft);
    formbau::label(Panel1,
                   QString(),
                   QStringLiteral("Glasfächenanteil (VDI 2078, Tabelle A12)"),
                   {8, 8, 0, 0});
    amlabel = new TMyLabel(Panel1);
    amlabel->setObjectName(QStringLiteral("amlabel"));
    amlabel->SetAutosize(false);
    amlabel->setGeometry(8, 28, 284, 34);
    bauartgroup = new TmyRadiogroup(Panel1);
    bauartgroup->setObjectName(QStringLiteral("bauartgroup"));
    bauartgroup->setGeometry(8, 66, 284, 184);
    bauartgroup->SetCaption(QStringLiteral("Fensterbauart"));
    bauartgroup->SetItems(QStringList(Fensterbauarten.begin(), Fensterbauarten.end()));
    gvtxt = BindungsFeld(Panel1, "gvtxt", QString(), {150, 256, 60, 0}, bindung::GlasGV);
    gvtxt->SetCapLinks(QStringLiteral("gV direkte Vorgabe"));
    abzuggroup = new TMyGroupBox(Panel1);
    abzuggroup->setObjectName(QStringLiteral("abzuggroup"));
    abzuggroup->setGeometry(8, 284, 284, 84);
    abzuggroup->SetCaption(QStringLiteral("Abschläge für Fenster mit"));
    Check1 = formbau::haken(abzuggroup,
                            QStringLiteral("Check1"),
                            QStringLiteral("Kämpfer  5%"),
                            {10, 20, 0, 0});
    Check2 = formbau::haken(abzuggroup,
                            QStringLiteral("Check2"),
                            QStringLiteral("senkrechtem Mittelstück 5%"),
                            {10, 40, 0, 0});
    Check3 = formbau::haken(abzuggroup,
                            QStringLiteral("Check3"),
                            QStringLiteral("Sprossen  3%"),
                            {10, 60, 0, 0});
    gvlabel = new TMyLabel(Panel1);
    gvlabel->setObjectName(QStringLiteral("gvlabel"));
    gvlabel->SetAutosize(false);
    gvlabel->setGeometry(8, 376, 284, 40);
    okbtn = new TBtnOk(Panel1);
    okbtn->setObjectName(QStringLiteral("okbtn"));
    okbtn->SetImage(bi_ok);
    okbtn->setGeometry(8, 500, 130, 28);
    cancelbtn = new TBtnCancel(Panel1);
    cancelbtn->setObjectName(QStringLiteral("cancelbtn"));
    cancelbtn->SetCaption(QStringLiteral("&Abbruch"));
    cancelbtn->SetImage(bi_cancel);
    cancelbtn->setGeometry(150, 500, 130, 28);

    Panel2 = new TMyPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->SetAlign(alClient);
    auto *kopf = new TMyPanel(Panel2);
    kopf->setObjectName(QStringLiteral("kopfpanel"));
    kopf->setGeometry(0, 0, 680, 26);
    kopf->SetAlign(alTop);
    formbau::label(kopf,
                   QString(),
                   QStringLiteral("Durchlaßfaktor b der Sonnenstrahlung (VDI 2078, Tab A13)"),
                   {6, 5, 0, 0});
    BitBtn1 = new Tmybtn(kopf);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetCaption(QStringLiteral("!"));
    BitBtn1->setGeometry(640, 2, 26, 22);

    list = liste(Panel2, QStringLiteral("list"), QStringLiteral("Gläser"), QStringLiteral("b1"));
    list->setGeometry(0, 26, 680, 300);
    list->SetAlign(alTop);
    for (const QString &zeile : Glasarten) {
        list->Core().AddItem(zeile);
    }
    Splitter1 = new TmySplitter(Panel2);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setGeometry(0, 326, 680, 6);
    Splitter1->SetAlign(alTop);
    // The splitter's minimum matches the lower bound that FormShow applies to the stored height,
    // so a stored height can never be below it.
    Splitter1->SetMinSize(kMinListhoehe);

    auto *fuss = new TMyPanel(Panel2);
    fuss->setObjectName(QStringLiteral("Panel3"));
    fuss->setGeometry(0, 450, 680, 110);
    fuss->SetAlign(alBottom);
    b1txt = BindungsFeld(fuss, "b1txt", QString(), {100, 8, 60, 0}, bindung::GlasB1);
    b1label = formbau::label(fuss,
                             QString(),
                             QStringLiteral("b°(sub 1 °(-sub  Vorgabe"),
                             {8, 11, 0, 0});
    gbtn = new Tmybtn(fuss);
    gbtn->setObjectName(QStringLiteral("gbtn"));
    gbtn->SetCaption(QStringLiteral("g"));
    gbtn->SetHint(QStringLiteral("Energiedurchlaßgrad g nach DIN4108 bzw. DIN 67507"));
    gbtn->setGeometry(166, 8, 24, 21);
    b2txt = BindungsFeld(fuss, "b2txt", QString(), {100, 36, 60, 0}, bindung::GlasB2);
    formbau::label(fuss, QString(), QStringLiteral("b°(sub 2 °(-sub  Vorgabe"), {8, 39, 0, 0});
    btxt = BindungsFeld(fuss, "btxt", QString(), {100, 72, 60, 0}, bindung::GlasB);
    btxt->SetCapLinks(QStringLiteral("Durchlaßfaktor b"));
    btxt->SetColor(clSilver);
    btxt->SetEnabled(false);
    szgroup = new TMyGroupBox(fuss);
    szgroup->setObjectName(QStringLiteral("szgroup"));
    szgroup->setGeometry(210, 2, 260, 86);
    szgroup->SetCaption(QStringLiteral("Sonnenschutz"));
    ra1 = formbau::option(szgroup,
                          QStringLiteral("ra1"),
                          QStringLiteral("ohne/außen 5% kA / 95% sA"),
                          {10, 20, 0, 0});
    ra2 = formbau::option(szgroup,
                          QStringLiteral("ra2"),
                          QStringLiteral("innen 50% kA / 50% sA"),
                          {10, 40, 0, 0});
    ra3 = formbau::option(szgroup,
                          QStringLiteral("ra3"),
                          QStringLiteral("Vorgabe kA: (nur EDV)"),
                          {10, 60, 0, 0});
    szEdit = BindungsFeld(szgroup, "szEdit", QString(), {190, 58, 50, 0}, bindung::GlasSZinnen);
    formbau::label(fuss, QString(), QStringLiteral("Sonnenschutz gezogen ab:"), {484, 12, 0, 0});
    szab = BindungsFeld(fuss, "szab", QString(), {484, 32, 60, 0}, bindung::GlasSzabwatt);
    szab->SetCapRechts(QStringLiteral("Watt"));

    list2 = liste(Panel2,
                  QStringLiteral("list2"),
                  QStringLiteral("zusätzliche Sonnenschutzeinrichtungen"),
                  QStringLiteral("b2"));
    list2->SetAlign(alClient);
    // A click toggles through List2DblClick alone; moving the selection does not.
    list2->Core().FocusClick = false;
    list2->Core().SetCheckbox(true);
    const TImageList &bilder = currentStil().Bilder16;
    // Image 0 is the sun and image 1 the cloud; hakenZeigen switches shading rows between these
    // two indices.
    for (tbild b : {bi_Sun, bi_Wolke}) {
        m_bilder.Images.append(bilder.Images.value(ImageIndexOfBild(b)));
    }
    list2->Core().SetSmallimages(&m_bilder);
    for (int i = 0; i < SonnenschutzartenAnzahl; ++i) {
        tmylistitem *zeile = list2->Core().AddItem(Sonnenschutzarten[i]);
        // A row without a box is drawn bold; it serves as a heading, not as a device.
        zeile->Checkbox = m_wahl.HatHaken(i);
        zeile->SetFett(!zeile->Checkbox);
    }
    // Only the first row starts with an image. The other rows get one in hakenZeigen once they are
    // ticked.
    list2->Core().Items().GetItem(0)->SetImageIndex(0);

    // The kA share counts while "Vorgabe kA" is chosen (bearbeitet); the factors and the watts
    // always.
    m_felder = Feldtabelle<tFenster>::Aus(Glaszeilen(),
                                          {{&bindung::GlasB1, b1txt},
                                           {&bindung::GlasB2, b2txt},
                                           {&bindung::GlasSZinnen, szEdit},
                                           {&bindung::GlasSzabwatt, szab}});
    // Every switch recomputes the share at once. The fields recompute only when left, not on each
    // keystroke.
    const auto neuRechnen = [this](QObject *) { Check1Click(); };
    bauartgroup->OnClick = neuRechnen;
    Check1->OnClick = neuRechnen;
    Check2->OnClick = neuRechnen;
    Check3->OnClick = neuRechnen;
    ra1->OnClick = neuRechnen;
    ra2->OnClick = neuRechnen;
    ra3->OnClick = neuRechnen;
    for (TEdit2 *f : {b1txt, gvtxt, szEdit, szab}) {
        f->OnExit = neuRechnen;
    }
    list->Core().OnClick = [this](ListViewCore *) { ListClick(); };
    // Key-up also routes arrow-key moves through ListClick, so the keyboard updates b1 as a click
    // does.
    list->OnKeyUp = [this](QObject *, quint16 &, TShiftState) { ListClick(); };
    list2->Core().OnClick = [this](ListViewCore *) { List2DblClick(); };
    list2->OnKeyUp = [this](QObject *, quint16 &Key, TShiftState) {
        if (Key == Qt::Key_Space || Key == 0x20) {
            List2DblClick();
        }
    };
    gbtn->OnClick = [this](QObject *) { gbtnClick(); };
    BitBtn1->OnClick = [this](QObject *) { BitBtn1Click(); };
}

TgvForm::~TgvForm()
{
    // A field that has the focus is left while the dialog goes: nothing to take any more.
    for (TEdit2 *f : {b1txt, gvtxt, szEdit, szab}) {
        // Before aufbauen has run, the pointers are still null.
        if (f) {
            f->OnExit = nullptr;
        }
    }
}

void TgvForm::showEvent(QShowEvent *e)
{
    // Only a show from code reloads the record. A spontaneous show, one coming from the window
    // system, keeps the user's edits.
    if (!e->spontaneous()) {
        FormShow();
    }
    TMyForm::showEvent(e);
}

void TgvForm::done(int r)
{
    if (r == mrOk) {
        // OK takes the fields once more; one that refuses its number keeps the dialog open,
        // says why and gets the focus: no value is written held at a bound.
        Check1Click();
        QString meldung;
        if (TEdit2 *feld = ablehnung(meldung)) {
            ShowInfo(meldung);
            feld->setFocus();
            return;
        }
    }
    FormClose();
    TMyForm::done(r);
}

void TgvForm::FormShow()
{
    {
        std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
        const qint64 hoehe = ini->ReadInt64(kSektion, kListhoehe, 300);
        // The stored height is clamped to the range from 100 to 2000: a stored 50 becomes 100,
        // 5000 becomes 2000, and a missing key gives 300.
        list->resize(list->width(), int(qBound(qint64(kMinListhoehe), hoehe, qint64(2000))));
    }
    // While m_laden is set, Check1Click returns at once, so the record is not rewritten from
    // half-filled controls.
    m_laden = true;
    szEdit->SetText(QString());
    // 5 (or -1) means the first option and 50 the second. Any other share, such as 30, chooses
    // "Vorgabe kA" and shows 30 in its field.
    if (Fenster.SZinnen == 5 || Fenster.SZinnen == -1) {
        ra1->SetChecked(true);
    } else if (Fenster.SZinnen == 50) {
        ra2->SetChecked(true);
    } else {
        ra3->SetChecked(true);
        BindungZeigen(szEdit, bindung::GlasSZinnen, Fenster.SZinnen);
    }
    // The area both labels the window and feeds the share: a window 1.5 wide and 2 high gives m_am
    // = 3.
    m_am = Fenster.Breite * Fenster.Hoehe;
    amlabel->SetCaption(FlaechenText(Fenster.Breite, Fenster.Hoehe));

    // A typed gV is shown only for construction 0. For any other construction, the field shows 0.
    BindungZeigen(gvtxt, bindung::GlasGV, Fenster.gVBauart != 0 ? 0.0 : Fenster.gV);
    // A construction outside the list shows none.
    bauartgroup->SetItemindex(-1);
    bauartgroup->SetItemindex(Fenster.gVBauart);
    // A share of 1 takes no deductions, so all three ticks are cleared.
    if (nearlyEqual(Fenster.gV, 1.0, 1e-12)) {
        Fenster.gVabzug = 0;
    }
    Check1->SetChecked(Fenster.gVabzug & 1);
    Check2->SetChecked(Fenster.gVabzug & 2);
    Check3->SetChecked(Fenster.gVabzug & 4);

    // A negative bBauart would select no glass row, so the list starts at the first row.
    if (Fenster.bBauart < 0) {
        Fenster.bBauart = 0;
    }
    // Shown as they are: a value beyond its field's bounds is its error, never its bound. b2
    // before the glass row's handling takes both factors into the record.
    BindungZeigen(szab, bindung::GlasSzabwatt, Fenster.szabwatt);
    BindungZeigen(b1txt, bindung::GlasB1, Fenster.b);
    BindungZeigen(b2txt, bindung::GlasB2, Fenster.bSz);
    stillWaehlen(list, Fenster.bBauart);
    ListClick();

    // Setzen returns the row to select, or a negative value when no row is ticked; in that case b2
    // and the factors stay as already shown.
    const int zuletzt = m_wahl.Setzen(Fenster.bSzbauart);
    hakenZeigen();
    if (zuletzt >= 0) {
        stillWaehlen(list2, zuletzt);
        // b2 of the ticked rows; a stored b2 that is it at the field's decimals (of a file with
        // more), or one given with "Vorgabe", stays as it is. The record keeps its rows' text
        // until a click changes them.
        const bool vorgabe = m_wahl.Haken(0);
        // Both values are compared as the field would print them. If the product and the stored
        // bSz look the same, the stored value is kept.
        if (!vorgabe
            && ErrechnetText(bindung::GlasB2, m_wahl.Produkt())
                       != ErrechnetText(bindung::GlasB2, Fenster.bSz)) {
            BindungErrechnet(b2txt, bindung::GlasB2, m_wahl.Produkt());
        }
        faktorenUebernehmen();
    }

    m_laden = false;
    // With every control filled, one pass of each handler computes gV and the factors from what is
    // now shown.
    Check1Click();
    ListClick();
}

void TgvForm::FormClose()
{
    // list is read below, and a dialog closed before it was built would otherwise have none.
    Aufbauen();
    std::unique_ptr<TIniFile2> ini = StoreFormPosition(nullptr, false);
    ini->WriteInt64(kSektion, kListhoehe, list->height());
}

void TgvForm::faktorenUebernehmen()
{
    // A field that refuses its number leaves the record's value (OK then says it).
    m_felder.Nehmen(Fenster);
    // Worked example: b = 0.8 and bSz = 0.5 show 0.4 in the read-only field.
    BindungErrechnet(btxt, bindung::GlasB, Fenster.b * Fenster.bSz);
}

double TgvForm::gvVorgabe() const
{
    const Zahllesung l = BindungLesen(gvtxt, bindung::GlasGV);
    // If the field refuses its text, the record's gV stands in, so the share is never computed
    // from a refused number.
    return l.Meldung.isEmpty() ? l.Wert : Fenster.gV;
}

TEdit2 *TgvForm::ablehnung(QString &Meldung) const
{
    // gvtxt counts only while it is enabled, that is, for construction 0.
    if (gvtxt->Enabled()) {
        Meldung = BindungLesen(gvtxt, bindung::GlasGV).Meldung;
        if (!Meldung.isEmpty()) {
            return gvtxt;
        }
    }
    // The table is judged against bearbeitet(), so szEdit is refused only while "Vorgabe kA" makes
    // its share count.
    const auto *zeile = m_felder.Ablehnung(bearbeitet(), &Meldung);
    return zeile ? zeile->Feld : nullptr;
}

// This gives a copy of the record with the shading option applied as OK would take it; Fenster
// itself is left unchanged.
tFenster TgvForm::bearbeitet() const
{
    tFenster f = Fenster;
    if (ra1->Checked()) {
        f.SZinnen = 5;
    } else if (ra2->Checked()) {
        f.SZinnen = 50;
    } else if (!GlasEigenerAnteil(f)) {
        // "Vorgabe kA" whose field gave no share of its own yet (refused, or 5 or 50 typed).
        f.SZinnen = 0;
    }
    return f;
}

void TgvForm::Check1Click()
{
    if (m_laden) {
        return;
    }
    Fenster.gVBauart = bauartgroup->Itemindex();
    // A gV can be typed only for construction 0. Every other construction derives the share from
    // its own table.
    gvtxt->SetEnabled(Fenster.gVBauart == 0);
    // Ticks are packed as bits: Check1 is 1, Check2 is 2 and Check3 is 4, so Check1 with Check3
    // gives 5. FormShow unpacks the same bits.
    Fenster.gVabzug = (Check1->Checked() ? 1 : 0) + (Check2->Checked() ? 2 : 0)
                      + (Check3->Checked() ? 4 : 0);
    // In single precision: a share that comes out as the record's, as single, keeps the
    // record's value (a stored 0,654 stays 0.654).
    const float gV = GlasanteilBerechnen(Fenster.gVBauart,
                                         Fenster.gVabzug,
                                         float(gvVorgabe()),
                                         float(m_am));
    if (gV != float(Fenster.gV)) {
        Fenster.gV = gV;
    }
    // b, bSz, the watts and, for "Vorgabe kA", the share as their fields give them.
    m_felder.Nehmen(Fenster);
    // The options are applied after Nehmen, so a value left in szEdit does not replace 5 or 50.
    if (ra1->Checked()) {
        Fenster.SZinnen = 5;
    } else if (ra2->Checked()) {
        Fenster.SZinnen = 50;
    }
    gvlabel->SetCaption(GlasanteilText(Fenster.gV, m_am));
}

void TgvForm::ListClick()
{
    // bBauart stays -1 when no row is selected, and the factors are then left as they are.
    Fenster.bBauart = -1;
    const int gewaehlt = list->Core().ItemIndex();
    if (gewaehlt < 0) {
        return;
    }
    // b1 can be typed only on row 0. Every other row puts its table factor into the field.
    b1txt->SetEnabled(gewaehlt == 0);
    b1label->SetEnabled(gewaehlt == 0);
    Fenster.bBauart = gewaehlt;
    if (gewaehlt != 0) {
        // A heading hands over to the first glass below it.
        const int zeile = GlasZeile(gewaehlt);
        if (zeile != gewaehlt) {
            stillWaehlen(list, zeile);
            Fenster.bBauart = zeile;
        }
        BindungZeigen(b1txt, bindung::GlasB1, Eintragsfaktor(Glasarten[zeile]));
    }
    faktorenUebernehmen();
}

void TgvForm::hakenZeigen()
{
    for (int i = 0; i < m_wahl.Anzahl(); ++i) {
        tmylistitem *zeile = list2->Core().Items().GetItem(i);
        zeile->SetChecked(m_wahl.Haken(i));
        // Rows from index 2 on with a box show the cloud when ticked. Once such a row has had an
        // image, it shows the sun when unticked; a row never ticked stays without an image.
        if (i > 1 && zeile->Checkbox && (m_wahl.Haken(i) || zeile->ImageIndex() >= 0)) {
            zeile->SetImageIndex(m_wahl.Haken(i) ? 1 : 0);
        }
    }
}

void TgvForm::List2DblClick()
{
    // A click that Klick rejects only redraws the ticks. An accepted click recomputes b2, stores
    // the selection in bSzbauart and takes the factors.
    if (!m_wahl.Klick(list2->Core().ItemIndex())) {
        hakenZeigen();
        return;
    }
    hakenZeigen();
    BindungErrechnet(b2txt, bindung::GlasB2, m_wahl.Produkt());
    Fenster.bSzbauart = m_wahl.Auswahl();
    faktorenUebernehmen();
}

void TgvForm::gbtnClick()
{
    const Zahllesung b1jetzt = BindungLesen(b1txt, bindung::GlasB1);
    // The proposed g is 0.8 × b1 at two decimals: for example, b1 = 0.9 gives 0.72. A refused b1
    // field falls back to the record's b.
    QString text = myFloatToStr(2,
                                true,
                                true,
                                (b1jetzt.Meldung.isEmpty() ? b1jetzt.Wert : Fenster.b) * 0.8);
    // GAbfrage, when set, replaces the input dialog with its own answer to the same text.
    const bool ok = GAbfrage
                            ? GAbfrage(text)
                            : InputDlgTyp(QStringLiteral(
                                                  "Energiedurchlaßgrad g nach DIN 4108 bzw. DIN "
                                                  "67507"),
                                          QStringLiteral("g  (Umrechnung nach VDI 2078, Gl. 5.16)"),
                                          text,
                                          na_text,
                                          bi_none,
                                          1);
    double b1 = 0.0;
    // A cancel, or a g that B1AusG cannot convert, changes nothing.
    if (!ok || !B1AusG(text, b1)) {
        return;
    }
    // Row 0 is selected so that ListClick enables b1txt before the converted b1 goes in. The
    // second ListClick, on row 0, takes the factors again without overwriting b1.
    stillWaehlen(list, 0);
    ListClick();
    BindungErrechnet(b1txt, bindung::GlasB1, b1);
    faktorenUebernehmen();
    ListClick();
}

void TgvForm::BitBtn1Click()
{
    ShowInfo(QStringLiteral("Es wird empfohlen, besonders bei Einsatz von Sondergläsern, den "
                            "Gesamt-Sonnenschutzfaktor der Fensterkombination durch eine Messung "
                            "nachzuweisen."));
}

} // namespace frigano
