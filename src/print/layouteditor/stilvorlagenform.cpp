/*
 * Builds the style-template dialog over a StilDialogKern, which holds the working copy of the
 * styles and the program defaults. The list shows one row per style from m_kern->Zeile. Selecting
 * a row asks the kern for that style's fields and shows them in the controls. Every control change
 * reads all controls back through steuerung, hands them to m_kern->Aendern and redraws the list.
 * m_fuellen marks updates made by code so that showing values is not fed back as an edit.
 * StilVorlagenBearbeiten copies the kern's styles to the caller only after OK.
 */
#include "stilvorlagenform.h"

#include "dialogteile.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/tools/colorcombobox.h"
#include "controls/tools/fontdialog.h"

#include "base/uiservices.h"

namespace frigano {

namespace {

// Preset sizes offered in SizeList; steuerungZeigen writes the size as text, so a size missing
// from this list is still shown.
const QStringList kGroessen = {"7",  "8",  "9",  "10", "11", "12", "14", "16", "18", "20",
                               "22", "24", "28", "32", "36", "48", "72", "84", "96", "112"};

} // namespace

Tdruck_layoutstilform::Tdruck_layoutstilform(const TFontStyleArray &Stile,
                                             const TFontStyleArray &Programm,
                                             QWidget *Owner)
    : TMyForm(Owner)
    , m_kern(std::make_unique<StilDialogKern>(Stile, Programm))
{
    setObjectName(QStringLiteral("druck_layoutstilform"));
    SetCaption(QStringLiteral("Stil-Vorlagen"));
    resize(640, 470);
    view = new Tmylistview(this);
    view->setGeometry(8, 8, 624, 220);
    view->setObjectName(QStringLiteral("view"));
    // Each row's text is split at '|' into these four columns, matching how listeZeigen joins
    // m_kern->Zeile.
    TmyColumns &c = view->Core().Columns();
    c.Add(QStringLiteral("Stil"), 210, -1, QString());
    c.Add(QStringLiteral("Schriftart"), 150, -1, QString());
    c.Add(QStringLiteral("Größe"), 80, -1, QStringLiteral("r"));
    c.Add(QStringLiteral("Attribute"), 159, -1, QStringLiteral("a"));

    FontList = new TEdit2(this);
    FontList->setGeometry(8, 256, 180, 21);
    FontList->setObjectName(QStringLiteral("FontList"));
    FontList->SetReadOnly(true);
    FontList->SetImage(bi_TrueType);
    FontList->SetCapOben(QStringLiteral("Schriftart"));
    SizeList = new TMyComboBox(this);
    SizeList->setGeometry(200, 256, 60, 21);
    SizeList->setObjectName(QStringLiteral("SizeList"));
    SizeList->SetItems(kGroessen);
    SizeList->SetCapOben(QStringLiteral("Schriftgröße"));
    colorbox = new TColorComboBox(this);
    colorbox->setGeometry(272, 256, 150, 21);
    colorbox->setObjectName(QStringLiteral("colorbox"));
    colorbox->SetCapOben(QStringLiteral("Schriftfarbe"));
    // Starts at colour 0 until ZeileWaehlen(0) shows the first style.
    colorbox->SetFarbe(0);
    auto *attrbox = new TMyGroupBox(this);
    attrbox->setGeometry(8, 290, 414, 80);
    attrbox->setObjectName(QStringLiteral("attrbox"));
    boldchk = formbau::haken(attrbox,
                             QStringLiteral("boldchk"),
                             QStringLiteral("Fett"),
                             {10, 16, 0, 0});
    italicchk = formbau::haken(attrbox,
                               QStringLiteral("italicchk"),
                               QStringLiteral("Kursiv"),
                               {200, 16, 0, 0});
    Strikeoutchk = formbau::haken(attrbox,
                                  QStringLiteral("Strikeoutchk"),
                                  QStringLiteral("Durchgestrichen"),
                                  {10, 46, 0, 0});
    underlinechk = formbau::haken(attrbox,
                                  QStringLiteral("underlinechk"),
                                  QStringLiteral("Unterstrichen"),
                                  {200, 46, 0, 0});
    progchk = formbau::haken(this,
                             QStringLiteral("progchk"),
                             QStringLiteral("Programmvorgabe verwenden (P)"),
                             {8, 380, 0, 0});
    renamebtn = new Tmybtn(this);
    renamebtn->setGeometry(440, 256, 140, 25);
    renamebtn->setObjectName(QStringLiteral("renamebtn"));
    renamebtn->SetCaption(QStringLiteral("Stil umbenennen"));
    KnopfPanel(*this);

    // Clicks are ignored while the list is refilled, since listeZeigen and ZeileWaehlen set the
    // index themselves.
    view->Core().OnClickItem = [this](ListViewCore *, tmylistitem *Zeile) {
        if (Zeile && !m_fuellen) {
            ZeileWaehlen(Zeile->Index());
        }
    };
    // Font, size, colour and attribute changes pass false; only the program-default checkbox
    // passes true.
    SizeList->OnChange = [this](QObject *) { geaendert(false); };
    colorbox->OnChange = [this](QObject *) { geaendert(false); };
    for (TMyCheckbox *h : {boldchk, italicchk, Strikeoutchk, underlinechk}) {
        h->OnClick = [this](QObject *) { geaendert(false); };
    }
    progchk->OnClick = [this](QObject *) { geaendert(true); };
    FontList->OnButtonClick = [this](QObject *) {
        QString name = FontList->Text();
        // The name changes only when the font dialog is confirmed; it is set under m_fuellen and
        // then reported once through geaendert.
        if (SchriftartWaehlen(name)) {
            m_fuellen = true;
            FontList->SetText(name);
            m_fuellen = false;
            geaendert(false);
        }
    };
    renamebtn->OnClick = [this](QObject *) {
        QString titel = m_kern->UmbenennenText();
        if (InputDlgText(QStringLiteral("Stil umbenennen"),
                         QStringLiteral("neuer Name"),
                         titel,
                         bi_edit,
                         1,
                         256)) {
            // The current control values go along with the new name. The selected row is saved
            // before listeZeigen rebuilds the list and selected again after it, so the controls
            // show the renamed style.
            m_kern->Umbenennen(titel, steuerung());
            const int zeile = m_kern->Gewaehlt();
            listeZeigen();
            ZeileWaehlen(zeile);
        }
    };

    // The first row is selected on opening, so the controls start with style 0.
    listeZeigen();
    ZeileWaehlen(0);
}

Tdruck_layoutstilform::~Tdruck_layoutstilform() = default;

void Tdruck_layoutstilform::listeZeigen()
{
    m_fuellen = true;
    // The selection survives ClearItems because it is read first and set again after the rows are
    // re-added.
    const int gewaehlt = view->Core().ItemIndex();
    view->Core().ClearItems();
    // Always kLayoutStile rows, so row i is style i.
    for (int i = 0; i < kLayoutStile; ++i) {
        view->Core().AddItem(m_kern->Zeile(i).join(u'|'));
    }
    view->Core().SetItemIndex(gewaehlt);
    m_fuellen = false;
}

void Tdruck_layoutstilform::ZeileWaehlen(int I)
{
    // The kern is asked first, and its Gewaehlt then decides below whether the controls are
    // enabled: a negative value disables all of them.
    const StilFelder f = m_kern->Waehlen(I);
    m_fuellen = true;
    view->Core().SetItemIndex(I);
    m_fuellen = false;
    steuerungZeigen(f);
    // Renaming is offered only when the kern allows it for the selected style.
    renamebtn->SetEnabled(m_kern->Umbenennbar());
    for (QWidget *w : std::initializer_list<QWidget *>{FontList,
                                                       SizeList,
                                                       colorbox,
                                                       boldchk,
                                                       italicchk,
                                                       Strikeoutchk,
                                                       underlinechk,
                                                       progchk}) {
        w->setEnabled(m_kern->Gewaehlt() >= 0);
    }
}

void Tdruck_layoutstilform::steuerungZeigen(const StilFelder &F)
{
    m_fuellen = true;
    // An empty font name leaves the previous name in FontList instead of clearing it.
    if (!F.Schriftart.isEmpty()) {
        FontList->SetText(F.Schriftart);
    }
    SizeList->SetText(QString::number(F.Groesse));
    colorbox->SetFarbe(int(F.Farbe));
    boldchk->SetChecked(F.Stil.testFlag(fsBold));
    italicchk->SetChecked(F.Stil.testFlag(fsItalic));
    underlinechk->SetChecked(F.Stil.testFlag(fsUnderline));
    Strikeoutchk->SetChecked(F.Stil.testFlag(fsStrikeOut));
    progchk->SetChecked(F.Programm);
    m_fuellen = false;
}

StilFelder Tdruck_layoutstilform::steuerung() const
{
    // Reads every control, so each change reports the whole style, not just the field that
    // changed.
    StilFelder f;
    f.Schriftart = FontList->Text();
    f.Groesse = int(SizeList->val());
    f.Farbe = TColor(colorbox->Farbe());
    f.Stil.setFlag(fsBold, boldchk->Checked());
    f.Stil.setFlag(fsItalic, italicchk->Checked());
    f.Stil.setFlag(fsUnderline, underlinechk->Checked());
    f.Stil.setFlag(fsStrikeOut, Strikeoutchk->Checked());
    f.Programm = progchk->Checked();
    return f;
}

void Tdruck_layoutstilform::geaendert(bool FlagGeaendert)
{
    if (m_fuellen) {
        return;
    }
    // The checkbox is set to the flag the kern returns rather than left at the clicked state, and
    // this is done under m_fuellen so it does not report again.
    const bool flag = m_kern->Aendern(steuerung(), FlagGeaendert);
    m_fuellen = true;
    progchk->SetChecked(flag);
    m_fuellen = false;
    // Redraws after every change so the row text shows the new values; listeZeigen keeps the
    // selection.
    listeZeigen();
}

bool StilVorlagenBearbeiten(QWidget *Owner, TFontStyleArray &Stile, const TFontStyleArray &Programm)
{
    Tdruck_layoutstilform form(Stile, Programm, Owner);
    if (!DialogAusfuehren(form)) {
        return false;
    }
    // Stile changes only on OK; on cancel the kern's copy is discarded with the form.
    Stile = form.Kern().Stile();
    return true;
}

} // namespace frigano
