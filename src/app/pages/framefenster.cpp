#include "framefenster.h"

#include "app/dialogs/gvform.h"
#include "app/logic/fensterbild.h"
#include "app/logic/katalogpruefung.h"
#include "app/logic/katalogzeilen.h"
#include "app/logic/fenstertypen.h"
#include "app/logic/textfeld.h"
#include "app/felder/bindungsfeld.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/formbau.h"
#include "controls/core/plainimage.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/checkcontrols.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/tools/knopfleiste.h"

#include "model/projektdatei.h"

#include "draw/bitmap.h"

#include "base/binarydata.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QImage>
#include <QLabel>

namespace frigano {

namespace {

constexpr int kFeldX = 110;
// The drawing beside the fields, whole within the sheet at the main window's first size
// (723 pixels wide); the fields' notes wrap to keep left of it.
constexpr int kBildX = 300;
constexpr int kNotizBreite = kBildX - 4;
using Fensterverweise = Katalogzeilen<tFenster>;

// A record with every field zero or empty.
tFenster leer()
{
    tFenster f;
    f.titel.clear();
    f.fugenLaenge = 0.0;
    f.fugendurch = 0.0;
    f.gV = 0.0;
    f.kwerts.clear();
    return f;
}

// The record a new entry starts from.
tFenster neuerEintrag()
{
    tFenster f = leer();
    f.gV = 1.0;
    return f;
}

} // namespace

tFenster *FensterVon(const tmylistitem *Zeile)
{
    return Fensterverweise::Von(Zeile);
}

namespace {

// The row's text: the title and the cells from the record.
QString zeilentext(const tFenster &Fenster)
{
    QStringList zellen = FensterZellen(Fenster);
    zellen.prepend(Fenster.titel);
    return zellen.join(u'|');
}

} // namespace

TFrame_Fenster::TFrame_Fenster(QWidget *Owner)
    : TMyPanel(Owner)
{
    setObjectName(QStringLiteral("Frame_Fenster"));
    setGeometry(0, 0, 700, 600);
    SetBevelOuter(bvNone);

    // Bottom first: the button bar at the bottom edge, the edit panel above it.
    k = new tKnopfleiste(this);
    k->setObjectName(QStringLiteral("k"));
    editpanel = new TMyPanel(this);
    editpanel->setObjectName(QStringLiteral("Panel1"));
    editpanel->setGeometry(0, 200, 700, 364);
    editpanel->SetAlign(alBottom);
    view = new Tmylistview(this);
    view->setObjectName(QStringLiteral("view"));
    view->SetAlign(alClient);
    TmyColumns &spalten = view->Core().Columns();
    spalten.Add(QStringLiteral("Bezeichnung"), 247, -1, QStringLiteral("t"));
    spalten.Add(QStringLiteral("Breite [m]"), -1, -1, QStringLiteral("r"));
    spalten.Add(QStringLiteral("Höhe [m]"), -1, -1, QStringLiteral("r"));
    spalten.Add(QStringLiteral("k-Wert"), 70, -1, QStringLiteral("r"));
    for (const char *c : {"gV", "b", "b", "d", "f", "c"}) {
        spalten.Add(QString::fromLatin1(c), -1, -1, QStringLiteral("r"));
    }
    Fensterverweise::Binden(view->Core());
    // A sort of the list is the catalogue's order, as the file keeps it.
    view->Core().OnSortAfter = [](ListViewCore *View) { Fensterverweise::Ordnen(*View); };

    name1 = new TEdit2(editpanel);
    name1->setObjectName(QStringLiteral("name1"));
    name1->setGeometry(kFeldX, 8, 180, name1->height());
    name1->SetCapLinks(QStringLiteral("Bezeichnung"));
    name1->SetFehlerMinLength(2);
    breitetxt = BindungsFeld(editpanel,
                             QStringLiteral("breitetxt"),
                             QStringLiteral("Breite"),
                             {kFeldX, 34, 60, 0},
                             bindung::FensterBreite);
    breitetxt->SetCapRechts(QStringLiteral("m lichte Breite (lichtes Rohbaumaß)"));
    if (QLabel *einheit = breitetxt->CaptionLabel(CaptionSide::Rechts)) {
        const int breite = kNotizBreite - einheit->x();
        einheit->setWordWrap(true);
        einheit->resize(breite, einheit->heightForWidth(breite));
    }
    hoehetxt = BindungsFeld(editpanel,
                            QStringLiteral("hoehetxt"),
                            QStringLiteral("Höhe"),
                            {kFeldX, 74, 60, 0},
                            bindung::FensterHoehe);
    hoehetxt->SetCapRechts(QStringLiteral("m (Maueröffnungsmaß)"));
    hoehetxt->SetHint(
            QStringLiteral("wenn Wand dann Geschoßhöhe. Bei Fenstern+Türen das Maueröffnungsmaß"));
    kwertbox = new TMyComboBox(editpanel);
    kwertbox->setObjectName(QStringLiteral("kwertbox"));
    kwertbox->setGeometry(kFeldX, 100, 60, kwertbox->height());
    kwertbox->SetCapLinks(QStringLiteral("k-Wert "));
    KwertBoxBinden(kwertbox, [this]() -> const tProjekt * { return Projekt; });
    gVtxt = BindungsFeld(editpanel,
                         QStringLiteral("gVtxt"),
                         QStringLiteral("Glasflächenanteil gV"),
                         {kFeldX, 126, 60, 0},
                         bindung::FensterGV);
    gVtxt->SetReadOnly(true);
    gVtxt->SetImage(bi_select);
    btxt = BindungsFeld(editpanel,
                        QStringLiteral("btxt"),
                        QStringLiteral("Fenster Durchlaßfaktor b"),
                        {kFeldX, 152, 60, 0},
                        bindung::GlasB1);
    btxt->SetReadOnly(true);
    btxt->SetCaptionWrap(true);
    fugenLtxt = BindungsFeld(editpanel,
                             QStringLiteral("fugenLtxt"),
                             QStringLiteral("Fugenlänge l"),
                             {kFeldX, 178, 60, 0},
                             bindung::FensterFugenL);
    fugenLtxt->SetFehlerMinLength(1);
    fugenLtxt->SetCapRechts(QStringLiteral("[m] für ein(!) Bauteil"));
    Lbtn = new Tmybtn(editpanel);
    Lbtn->setObjectName(QStringLiteral("Lbtn"));
    Lbtn->SetCaption(QStringLiteral("^"));
    Lbtn->setGeometry(kFeldX, 204, 24, 21);
    auto *umfang = new TMyLabel(editpanel);
    umfang->SetAutosize(false);
    umfang->setObjectName(QStringLiteral("MyLabel9"));
    umfang->SetCaption(QStringLiteral("Umfang aus Höhe*Breite berechnet"));
    umfang->setGeometry(kFeldX + 30, 200, kNotizBreite - kFeldX - 30, 30);
    fugenAtxt = new TMyComboBox(editpanel);
    fugenAtxt->setObjectName(QStringLiteral("fugenAtxt"));
    BindungSetzen(fugenAtxt, bindung::FensterFugenA);
    fugenAtxt->SetFehlerMinLength(1);
    fugenAtxt->setGeometry(kFeldX, 240, 80, fugenAtxt->height());
    fugenAtxt->SetCapLinks(QStringLiteral("Fugendurchlässigkeit"));
    auto *hinweis = new TMyLabel(editpanel);
    hinweis->SetAutosize(false);
    hinweis->setObjectName(QStringLiteral("fugenhinweis"));
    hinweis->SetCaption(QStringLiteral("nach DIN 4701 Teil 2, Tabelle 9  oder WSchV 95"));
    hinweis->setGeometry(kFeldX, 266, kNotizBreite - kFeldX, 30);

    Image = new PlainImage(editpanel);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(kBildX, 4, kFensterbildBreite, kFensterbildHoehe);
    const auto feldAnMarke = [this](const QString &Name, char Marke) {
        const Zahlbindung &b = Marke == 'b'   ? bindung::FensterFb
                               : Marke == 'c' ? bindung::FensterFc
                               : Marke == 'd' ? bindung::FensterFd
                                              : bindung::FensterFf;
        TEdit2 *f = BindungsFeld(Image, Name, QString(), {kFeldX, 0, 60, 0}, b);
        for (const FensterbildMarke &m : kFensterbildMarken) {
            if (m.Name == Marke) {
                f->setGeometry(m.X, m.Y, kFensterbildFeldBreite, kFensterbildFeldHoehe);
            }
        }
        return f;
    };
    fbtxt = feldAnMarke(QStringLiteral("fbtxt"), 'b');
    ctxt = feldAnMarke(QStringLiteral("ctxt"), 'c');
    dtxt = feldAnMarke(QStringLiteral("dtxt"), 'd');
    ftxt = feldAnMarke(QStringLiteral("ftxt"), 'f');
    m_zahlfelder = Feldtabelle<tFenster>::Aus(Fensterseitenzeilen(),
                                              {{&bindung::FensterBreite, breitetxt},
                                               {&bindung::FensterHoehe, hoehetxt},
                                               {&bindung::FensterGV, gVtxt},
                                               {&bindung::GlasB1, btxt},
                                               {&bindung::FensterFugenL, fugenLtxt},
                                               {&bindung::FensterFugenA, fugenAtxt},
                                               {&bindung::FensterFb, fbtxt},
                                               {&bindung::FensterFc, ctxt},
                                               {&bindung::FensterFd, dtxt},
                                               {&bindung::FensterFf, ftxt}});

    k->SetView(view);
    k->SetPanelInhalt(editpanel);
    k->onNeu = [this](QObject *) { kNeu(); };
    k->onEdit = [this](QObject *) { kEdit(); };
    k->onSave = [this](QObject *) { kSave(); };
    k->onCancel = [this](QObject *) { kCancel(); };
    k->onDel = [this](QObject *) { kDel(); };
    gVtxt->OnButtonClick = [this](QObject *) { gVtxtButtonClick(); };
    Lbtn->OnClick = [this](QObject *) { MyLabel9Click(); };
    const auto geaendert = [this](QObject *) { Pruefen(); };
    for (TEdit2 *f : {name1,
                      breitetxt,
                      hoehetxt,
                      static_cast<TEdit2 *>(kwertbox),
                      gVtxt,
                      btxt,
                      fugenLtxt,
                      static_cast<TEdit2 *>(fugenAtxt),
                      fbtxt,
                      ctxt,
                      dtxt,
                      ftxt}) {
        f->OnChange = geaendert;
    }
}

TFrame_Fenster::~TFrame_Fenster()
{
    // The view frees its rows without its handlers.
    Fensterverweise::AlleLoesen(view->Core());
}

void TFrame_Fenster::Init()
{
    // The sheet's picture is decoded when it is first shown.
    if (!Image->HasPicture()) {
        Image->SetPictureLoader([] {
            TBinaryData daten(QStringLiteral("bilddata"));
            QImage bild;
            DecodePicture(daten.DataStream().data(), "PNG", kMaxPicturePixels, bild);
            return bild;
        });
    }
    SetEditMode(false);
}

void TFrame_Fenster::Austausch(TIniFile2 &Ini, const QString &Section, bool Read, tFenster &Fenster)
{
    FensterAustausch(Ini, Section, Read, Fenster);
}

void TFrame_Fenster::FensterZeigen()
{
    m_neu = false;
    SetEditMode(false);
    if (Projekt) {
        Fensterverweise::Zeigen(view->Core(), Projekt->Fenster, zeilentext);
    } else {
        view->Core().ClearItems();
    }
    anzahlZeigen();
}

void TFrame_Fenster::KwertItemsUebernehmen(TMyComboBox &Quelle)
{
    // The items bring the surface panel's choice along.
    const QString text = kwertbox->Text();
    kwertbox->AssignItems(&Quelle);
    kwertbox->SetStoredText(text);
}

void TFrame_Fenster::ZeileSetzen(int i)
{
    tmylistitem *zeile = view->Core().Items().GetItem(i);
    if (const tFenster *f = FensterVon(zeile)) {
        zeile->SetText(zeilentext(*f));
    }
}

void TFrame_Fenster::anzahlZeigen()
{
    if (Sheet) {
        Sheet->SetAnzahl(view->Core().ItemCount());
    }
}

bool TFrame_Fenster::EditMode() const
{
    return k->EditMode();
}

void TFrame_Fenster::SetEditMode(bool On)
{
    if (On) {
        fugenAtxt->SetItems(FugenEintraege(Projekt ? Projekt->GebaeudeH : tProjekt().GebaeudeH));
    } else {
        m_neu = false;
    }
    k->SetEditMode(On);
    anzahlZeigen();
}

void TFrame_Fenster::kNeu()
{
    m_neu = true;
    view->Core().SelectItem(nullptr);
    SetEditMode(true);
    m_fenster = neuerEintrag();
    name1->SetText(QString());
    FelderSetzen();
}

void TFrame_Fenster::kEdit()
{
    tmylistitem *zeile = view->Core().SelectedItem();
    if (!zeile) {
        return;
    }
    const tFenster *f = FensterVon(zeile);
    if (!f) {
        return;
    }
    m_neu = false;
    SetEditMode(true);
    m_fenster = *f;
    name1->SetText(f->titel);
    FelderSetzen();
}

void TFrame_Fenster::EintragZeigen(const QString &Titel, const Zahlbindung *Bindung)
{
    // An entry whose edit is pending is not dropped for it; one opened and left as it was is.
    if (EditMode() && Offen()) {
        return;
    }
    tmylistitem *zeile = Projekt ? Fensterverweise::Zeile(view->Core(),
                                                          Projekt->FensterZuTitel(Titel))
                                 : nullptr;
    if (zeile) {
        view->Core().SelectItem(zeile);
        kEdit();
        // A value the glazing dialog sets (b, which the page shows read-only, too): in "gV",
        // whose button opens it.
        const auto *z = m_zahlfelder.Finden(Bindung);
        TEdit2 *feld = z && !z->Feld->ReadOnly()     ? z->Feld
                       : Bindung == &bindung::KwertK ? kwertbox
                                                     : gVtxt;
        feld->setFocus();
    }
}

void TFrame_Fenster::FelderSetzen()
{
    // Every number as the record holds it; one its field refuses shows the field's error.
    m_zahlfelder.Zeigen(m_fenster);
    // The U-value text as stored: neither completed to an item nor replaced by one; one that
    // names no entry shows the box's error.
    kwertbox->SetStoredText(m_fenster.kwerts);
    Pruefen();
}

void TFrame_Fenster::ablehnen(TEdit2 *Feld, const QString &Meldung)
{
    // Also when the page's sheet does not show (a question asked elsewhere).
    if (Sheet && Sheet->PageControl()) {
        Sheet->PageControl()->SetActivePage(Sheet);
    }
    ShowInfo(Meldung);
    // A value the page shows read-only is set in the glazing dialog, which "gV"'s button opens.
    (Feld->ReadOnly() ? gVtxt : Feld)->setFocus();
}

void TFrame_Fenster::kSave()
{
    speichern();
}

bool TFrame_Fenster::speichern()
{
    if (!m_neu && !view->Core().SelectedItem()) {
        return false;
    }
    // A title too short or a number its field refuses, typed or stored, refuses the save
    // before anything is taken: the row keeps its record and the page its edit mode.
    if (m_neu) {
        name1->Check();
        if (name1->Fehler()) {
            ablehnen(name1, name1->Fehlertext());
            return false;
        }
    }
    QString meldung;
    if (const auto *f = m_zahlfelder.Ablehnung(m_fenster, &meldung)) {
        ablehnen(f->Feld, meldung);
        return false;
    }
    if (!Projekt) {
        return false;
    }
    // A number its field refuses, or a title the U-value catalogue lacks.
    if (const QString kwert = KwertVerweisPruefen(kwertbox->Text(), *Projekt); !kwert.isEmpty()) {
        ablehnen(kwertbox, kwert);
        return false;
    }
    m_zahlfelder.Nehmen(m_fenster);
    // A new type's title in the catalogue's form; an existing type keeps its own.
    if (m_neu) {
        m_fenster.titel = tProjekt::FensterTitel(name1->Text());
    }
    m_fenster.kwerts = TextNehmen(kwertbox->Text(), m_fenster.kwerts);
    if (m_neu) {
        Fensterverweise::Anhaengen(view->Core(), Projekt->Fenster, m_fenster, zeilentext(m_fenster));
    } else {
        tmylistitem *zeile = view->Core().SelectedItem();
        tFenster *f = FensterVon(zeile);
        if (!f) {
            return false;
        }
        *f = m_fenster;
        zeile->SetText(zeilentext(*f));
    }
    m_neu = false;
    SetEditMode(false);
    return true;
}

void TFrame_Fenster::kCancel()
{
    SetEditMode(false);
}

bool TFrame_Fenster::Offen() const
{
    if (!EditMode()) {
        return false;
    }
    const tFenster *gespeichert = m_neu ? nullptr : FensterVon(view->Core().SelectedItem());
    if (!m_neu && !gespeichert) {
        return false;
    }
    const tFenster satz = gespeichert ? *gespeichert : neuerEintrag();
    if ((m_neu && !name1->Text().isEmpty()) || m_zahlfelder.Unterscheidet(satz)
        || TextUnterscheidet(kwertbox->Text(), satz.kwerts)) {
        return true;
    }
    // The glazing dialog's values reach only the working record, which the table compares
    // with the record whole; what the page's fields show they have answered (the working
    // record keeps the opening the dialog was last opened with).
    tFenster dialog = m_fenster;
    for (const auto &z : m_zahlfelder.Zeilen()) {
        z.Schreiben(dialog, z.Wert(satz));
    }
    dialog.titel = satz.titel;
    dialog.kwerts = satz.kwerts;
    return SatzZeigtAnders(dialog, satz);
}

QString TFrame_Fenster::Titel() const
{
    const tFenster *f = FensterVon(view->Core().SelectedItem());
    return m_neu || !f ? name1->Text() : f->titel;
}

bool TFrame_Fenster::Uebernehmen()
{
    return speichern();
}

void TFrame_Fenster::Verwerfen()
{
    kCancel();
}

void TFrame_Fenster::kDel()
{
    const tFenster *f = FensterVon(view->Core().SelectedItem());
    if (!f) {
        return;
    }
    if (Projekt) {
        const Katalognutzer n = Projekt->TitelGenanntVon(Wandbezug::Fenstertyp, f->titel);
        if (n.Wer != Katalognutzer::Art::Keiner) {
            ShowInfo(PlatzhalterFuellen(QStringLiteral("Dieses Fenster wird noch im Raum \"%a\" "
                                                       "verwendet."),
                                        {n.Name}));
            return;
        }
    }
    Fensterverweise::Entfernen(view->Core().SelectedItem());
    SetEditMode(false);
}

void TFrame_Fenster::Pruefen()
{
    name1->SetEnabled(m_neu);
    QString meldung;
    k->SetenSave(CheckControls(editpanel, meldung));
    k->SetenDel(!m_neu);
}

bool TFrame_Fenster::oeffnungLesen(double &Breite, double &Hoehe)
{
    for (TEdit2 *feld : {breitetxt, hoehetxt}) {
        const Zahllesung l = Feldtabelle<tFenster>::Lesen(*m_zahlfelder.Finden(feld), m_fenster);
        if (!l.Meldung.isEmpty()) {
            ablehnen(feld, l.Meldung);
            return false;
        }
        (feld == breitetxt ? Breite : Hoehe) = l.Wert;
    }
    return true;
}

void TFrame_Fenster::gVtxtButtonClick()
{
    Pruefen();
    if (!gvForm) {
        return;
    }
    // The dialog's area comes from the opening as it stands in the fields.
    double breite = 0.0;
    double hoehe = 0.0;
    if (!oeffnungLesen(breite, hoehe)) {
        return;
    }
    m_fenster.Breite = breite;
    m_fenster.Hoehe = hoehe;
    gvForm->Fenster = m_fenster;
    if (gvForm->ShowModal() == mrOk) {
        const tFenster vorher = m_fenster;
        m_fenster = gvForm->Fenster;
        // A share the dialog computed anew as its field writes a number, one it left as it was
        // (a stored 0,654) as it is: what the page shows is what the calculation uses and the
        // file keeps.
        if (!BitGleich(m_fenster.gV, vorher.gV)) {
            m_fenster.gV = ErrechnetWert(bindung::FensterGV, m_fenster.gV);
        }
        if (!BitGleich(m_fenster.b, vorher.b)) {
            m_fenster.b = ErrechnetWert(bindung::GlasB1, m_fenster.b);
        }
        BindungZeigen(gVtxt, bindung::FensterGV, m_fenster.gV);
        BindungZeigen(btxt, bindung::GlasB1, m_fenster.b);
        Pruefen();
    }
}

void TFrame_Fenster::MyLabel9Click()
{
    double breite = 0.0;
    double hoehe = 0.0;
    if (oeffnungLesen(breite, hoehe)) {
        BindungErrechnet(fugenLtxt, bindung::FensterFugenL, FensterUmfang(breite, hoehe));
    }
}

} // namespace frigano
