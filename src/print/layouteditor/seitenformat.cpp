/*
 * Builds the page-format dialog and keeps its fields in step with two layouts: m_arbeit, the one
 * being edited, and m_vorlage, the template in use when m_nummer is above zero. The constructor
 * fills the fields from m_arbeit, then freigeben decides what is editable; with a template it
 * refills the fields from m_vorlage and locks everything but the template picker. m_fuellen marks
 * updates made by code so the change handlers ignore them. Speichern writes the template choice
 * and the clamped field values into m_arbeit, and SeitenformatDialog calls it only after OK.
 */
#include "seitenformat.h"

#include "dialogteile.h"

#include "print/layout/layout.h"
#include "print/layout/layoutxml.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/formbau.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"

#include "base/proginfo.h"

namespace frigano {

namespace {

// Always item 0 of the paper list; freigeben allows typing width and height only while this entry
// is selected.
const QString kBenutzerdefiniert = QStringLiteral("Benutzerdefiniert");

} // namespace

TDruck_Seitenformat::TDruck_Seitenformat(TTool_Layout &Arbeit,
                                         TTool_Layout &Vorlage,
                                         int Vorlagennummer,
                                         const QString &Vorlagentext,
                                         QWidget *Owner)
    : TMyForm(Owner)
    , m_arbeit(Arbeit)
    , m_vorlage(Vorlage)
    , m_nummer(Vorlagennummer)
{
    setObjectName(QStringLiteral("Druck_Seitenformat"));
    SetCaption(QStringLiteral("Formular-Einstellungen"));
    resize(560, 400);
    Edit21 = new TEdit2(this);
    Edit21->setGeometry(130, 10, 300, 21);
    Edit21->setObjectName(QStringLiteral("Edit21"));
    Edit21->SetMaxLength(80);
    Edit21->SetCapLinks(QStringLiteral("Name"));
    vorlagetxt = new TEdit2(this);
    vorlagetxt->setGeometry(130, 38, 300, 21);
    vorlagetxt->setObjectName(QStringLiteral("vorlagetxt"));
    vorlagetxt->SetReadOnly(true);
    vorlagetxt->SetMaxLength(80);
    vorlagetxt->SetImage(bi_Open);
    vorlagetxt->SetCapLinks(QStringLiteral("Formularvorlage"));
    formatbox = new TMyComboBox(this);
    formatbox->setGeometry(130, 66, 200, 21);
    formatbox->setObjectName(QStringLiteral("formatbox"));
    formatbox->SetReadOnly(true);
    formatbox->SetCapLinks(QStringLiteral("Papierformat"));
    pagewidth = formbau::zahlFeld(this,
                                  QStringLiteral("pagewidth"),
                                  QStringLiteral("Breite"),
                                  {130, 94, 70, 21},
                                  0,
                                  0,
                                  kLayoutGrenze);
    pagewidth->SetCapRechts(QStringLiteral("mm"));
    pageheight = formbau::zahlFeld(this,
                                   QStringLiteral("pageheight"),
                                   QStringLiteral("Höhe"),
                                   {290, 94, 70, 21},
                                   0,
                                   0,
                                   kLayoutGrenze);
    pageheight->SetCapRechts(QStringLiteral("mm"));
    Orientationbox = new TMyComboBox(this);
    Orientationbox->setGeometry(130, 122, 140, 21);
    Orientationbox->setObjectName(QStringLiteral("Orientationbox"));
    Orientationbox->SetReadOnly(true);
    Orientationbox->SetItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    Orientationbox->SetItemIndex(0);
    Orientationbox->SetCapLinks(QStringLiteral("Ausrichtung"));

    // A margin field of a text-area group, in 0.1 mm.
    const auto randFeld = [](TMyGroupBox *Gruppe,
                             const QString &Name,
                             const QString &Caption,
                             int Y) {
        // Uses the same upper bound kLayoutGrenze that felder clamps every value to.
        return formbau::zahlFeld(Gruppe, Name, Caption, {90, Y, 70, 21}, 0, 0, kLayoutGrenze);
    };
    textgroup0 = formbau::gruppe(this,
                                 QStringLiteral("textgroup0"),
                                 QStringLiteral("Textbereich auf Seite 1"),
                                 {8, 156, 250, 150});
    border0top = randFeld(textgroup0, QStringLiteral("border0top"), QStringLiteral("Oben"), 22);
    border0left = randFeld(textgroup0, QStringLiteral("border0left"), QStringLiteral("Links"), 50);
    border0right = randFeld(textgroup0,
                            QStringLiteral("border0right"),
                            QStringLiteral("Rechts"),
                            78);
    border0bottom = randFeld(textgroup0,
                             QStringLiteral("border0bottom"),
                             QStringLiteral("Unten"),
                             106);
    // Sits between the two groups; its click runs RaenderKopieren on the current field values and
    // shows the result.
    copybtn = new Tmybtn(this);
    copybtn->setGeometry(264, 220, 30, 25);
    copybtn->setObjectName(QStringLiteral("copybtn"));
    copybtn->SetCaption(QStringLiteral("->"));
    textgroup1 = formbau::gruppe(this,
                                 QStringLiteral("textgroup1"),
                                 QStringLiteral("auf den folgenden Seiten"),
                                 {300, 156, 250, 150});
    border1top = randFeld(textgroup1, QStringLiteral("border1top"), QStringLiteral("Oben"), 22);
    border1left = randFeld(textgroup1, QStringLiteral("border1left"), QStringLiteral("Links"), 50);
    // The following-pages group has no right-margin field; felder always stores 0 there.
    border1bottom = randFeld(textgroup1,
                             QStringLiteral("border1bottom"),
                             QStringLiteral("Unten"),
                             106);
    KnopfPanel(*this);

    // Filling happens before any handler is attached; freigeben then runs with the flag cleared
    // and sets the enabled states from the filled values.
    m_fuellen = true;
    felderZeigen(SeitenFelderAus(m_arbeit));
    papierListe();
    // With a template number of 0 or below the field shows "keine" instead of the passed name.
    vorlagetxt->SetText(m_nummer > 0 ? Vorlagentext : QStringLiteral("keine"));
    m_fuellen = false;
    freigeben();

    // Once attached, each edit reruns freigeben unless the change came from code under m_fuellen.
    for (TEdit2 *f : {pagewidth,
                      pageheight,
                      border0top,
                      border0left,
                      border0right,
                      border0bottom,
                      border1top,
                      border1left,
                      border1bottom}) {
        f->OnChange = [this](QObject *) {
            if (!m_fuellen) {
                freigeben();
            }
        };
    }
    // Picking a paper form or orientation first copies that form's size into width and height,
    // then updates which fields are editable.
    formatbox->OnChange = [this](QObject *) {
        papierGewaehlt();
        freigeben();
    };
    Orientationbox->OnChange = [this](QObject *) {
        papierGewaehlt();
        freigeben();
    };
    copybtn->OnClick = [this](QObject *) {
        // Works on the current field values rather than the stored layout, so unsaved edits are
        // kept.
        SeitenFelder f = felder();
        RaenderKopieren(f);
        felderZeigen(f);
    };
    // Cancelling the file dialog leaves the template unchanged; a chosen file goes through
    // VorlageWaehlen.
    vorlagetxt->OnButtonClick = [this](QObject *) {
        TMyOpenDialog dialog(this);
        dialog.DefaultExt = QStringLiteral("lay");
        dialog.Filter = QStringLiteral("Layout-Datei (*.lay)|*.lay|Alle Dateien (*.*)|*.*");
        dialog.InitialDir = progInfo().DatenPfad;
        if (dialog.Execute()) {
            VorlageWaehlen(dialog.FileName);
        }
    };
}

void TDruck_Seitenformat::felderZeigen(const SeitenFelder &F)
{
    // Saves and restores the flag instead of clearing it, so a call from inside another filling
    // block, such as freigeben, stays suppressed until that block ends.
    const bool vorher = m_fuellen;
    m_fuellen = true;
    pagewidth->SetVal(F.Breite);
    pageheight->SetVal(F.Hoehe);
    border0top->SetVal(F.Erste.Oben);
    border0left->SetVal(F.Erste.Links);
    border0right->SetVal(F.Erste.Rechts);
    border0bottom->SetVal(F.Erste.Unten);
    border1top->SetVal(F.Folgende.Oben);
    border1left->SetVal(F.Folgende.Links);
    border1bottom->SetVal(F.Folgende.Unten);
    m_fuellen = vorher;
}

SeitenFelder TDruck_Seitenformat::felder() const
{
    const auto wert = [](const TEdit2 *F) {
        // Clamps before narrowing to int; a field holding -5 gives 0, one above kLayoutGrenze
        // gives kLayoutGrenze.
        return int(std::clamp<qint64>(F->val(), 0, kLayoutGrenze));
    };
    SeitenFelder f;
    f.Breite = wert(pagewidth);
    f.Hoehe = wert(pageheight);
    // The values follow the margin struct's order Oben, Unten, Links, Rechts, not the order on
    // screen.
    f.Erste = {wert(border0top), wert(border0bottom), wert(border0left), wert(border0right)};
    f.Folgende = {wert(border1top), wert(border1bottom), wert(border1left), 0};
    return f;
}

void TDruck_Seitenformat::papierListe()
{
    // Rebuilds the list from PapierFormen on each call; combo item i+1 is m_formen[i], because the
    // user-defined entry comes first.
    m_formen = PapierFormen();
    QStringList items{kBenutzerdefiniert};
    for (const PapierForm &f : m_formen) {
        items.append(f.Name);
    }
    const bool vorher = m_fuellen;
    m_fuellen = true;
    formatbox->SetItems(items);
    // No entry is selected after filling. Width and height therefore stay locked until the user
    // picks "Benutzerdefiniert".
    formatbox->SetItemIndex(-1);
    m_fuellen = vorher;
}

void TDruck_Seitenformat::papierGewaehlt()
{
    // Shifts by one for the leading user-defined entry: index 0 gives -1 and returns, and index 3
    // gives m_formen[2].
    const int i = formatbox->ItemIndex() - 1;
    if (m_fuellen || i < 0 || i >= m_formen.size()) {
        return;
    }
    // Orientation index 1 (Querformat) asks PapierSeite for the turned size; an empty result
    // leaves the fields unchanged.
    const QSize seite = PapierSeite(m_formen[i].Groesse, Orientationbox->ItemIndex() == 1);
    if (seite.isEmpty()) {
        return;
    }
    m_fuellen = true;
    pagewidth->SetVal(seite.width());
    pageheight->SetVal(seite.height());
    m_fuellen = false;
}

void TDruck_Seitenformat::freigeben()
{
    // With a template, the page always comes from it: the fields are refilled from m_vorlage, and
    // the paper list is rebuilt, which also clears its selection.
    const bool vorlage = m_nummer > 0;
    if (vorlage) {
        m_fuellen = true;
        felderZeigen(SeitenFelderAus(m_vorlage));
        m_fuellen = false;
        papierListe();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{formatbox,
                                                       Orientationbox,
                                                       textgroup0,
                                                       textgroup1,
                                                       copybtn}) {
        w->setEnabled(!vorlage);
    }
    // Width and height are editable only without a template and with the user-defined entry
    // selected.
    const bool frei = !vorlage && formatbox->ItemIndex() == 0;
    pagewidth->SetEnabled(frei);
    pageheight->SetEnabled(frei);
}

void TDruck_Seitenformat::VorlageWaehlen(const QString &Datei)
{
    QString text = vorlagetxt->Text();
    // The template number and text are read back after VorlageLaden; a number of 0 or below shows
    // "keine".
    VorlageLaden(Datei, progInfo().DatenPfad, m_vorlage, m_arbeit.Editor, m_nummer, text);
    vorlagetxt->SetText(m_nummer > 0 ? text : QStringLiteral("keine"));
    freigeben();
}

void TDruck_Seitenformat::Speichern()
{
    // Stores the number and the shown name as they are, including "keine" when no template is
    // chosen.
    m_arbeit.basedonid = m_nummer;
    m_arbeit.basedonidtext = vorlagetxt->Text();
    SeitenFelderZurueck(felder(), m_arbeit);
}

bool SeitenformatDialog(QWidget *Owner,
                        TTool_Layout &Arbeit,
                        TTool_Layout &Vorlage,
                        int &Vorlagennummer,
                        QString &Vorlagendatei)
{
    TDruck_Seitenformat form(Arbeit, Vorlage, Vorlagennummer, Vorlagendatei, Owner);
    if (!DialogAusfuehren(form)) {
        return false;
    }
    form.Speichern();
    Vorlagennummer = form.Vorlagennummer();
    // Taken from the layout after Speichern, so it is the text vorlagetxt showed at OK.
    Vorlagendatei = Arbeit.basedonidtext;
    return true;
}

} // namespace frigano
