/*
 * Builds the sun and moon form by hand on a 24-pixel row grid: an editable date field, a city box
 * filled from the city table, a column of read-only fields and two panels for the sun and the
 * moon. A change of date or city runs cityChangeHier. It selects a city when none is selected,
 * stores the chosen one in progInfo().Ort, copies its coordinate columns and calls Berechnen.
 * Berechnen passes the date text and the m_staedte row at the box index to BerechneMondform and
 * writes the texts back, so the box rows must keep the order of m_staedte. A left click on the
 * bare background shows the focus report.
 */
#include "mondform.h"

#include "controls/calendar/logic/mondformtexte.h"

#include "controls/core/formbau.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/forms/showfocused.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "draw/stil.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QMouseEvent>

namespace frigano {

namespace {

// Fields start at x 110, to the right of their captions; rows are 24 pixels apart.
constexpr int kFeldX = 110;
constexpr int kZeile = 24;

TMyPanel *box(QWidget *Owner, const char *Name, const QString &Titel, int X, int Y)
{
    // 250 wide and eight rows high, room for the title and up to six field rows placed from 4 +
    // kZeile.
    TMyPanel *p = formbau::panel(Owner, QLatin1String(Name), {X, Y, 250, 8 * kZeile});
    // The title keeps a label's first size.
    formbau::label(p, QString(), Titel, {8, 4, 50, 20});
    return p;
}

} // namespace

TMondform::TMondform(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("Mondform"));
    QString caption = QStringLiteral("Mond- und Sonnendaten");
    // The web address is appended only when progInfo holds one.
    if (!progInfo().WWW.isEmpty()) {
        caption += QStringLiteral("  -  ") + progInfo().WWW;
    }
    SetCaption(caption);

    datum = formbau::textFeld(this, "datum", QStringLiteral("Datum"), {kFeldX, 8, 120, 0});
    datum->SetReadOnly(false);
    // A date-typed field, the only text field of the form left editable.
    datum->SetNa_typ(na_datum);
    datum->SetImage(bi_none);
    city = new TMyComboBox(this);
    city->setObjectName(QStringLiteral("city"));
    // The box keeps its own height and spans 390 pixels, wider than the fields, for its five
    // columns.
    city->setGeometry(kFeldX, 8 + kZeile, 390, city->height());
    city->SetReadOnly(true);
    city->SetCapLinks(QStringLiteral("Ort"));
    city->SetKopfZeile(QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    laengetxt = formbau::textFeld(this,
                                  "laengetxt",
                                  QStringLiteral("Längengrad"),
                                  {kFeldX, 8 + 2 * kZeile, 120, 0});
    laengetxt->SetReadOnly(true);
    breitetxt = formbau::textFeld(this,
                                  "breitetxt",
                                  QStringLiteral("Breitengrad"),
                                  {kFeldX, 8 + 3 * kZeile, 120, 0});
    breitetxt->SetReadOnly(true);
    Uhrzeit = formbau::textFeld(this,
                                "Uhrzeit",
                                QStringLiteral("Uhrzeit"),
                                {kFeldX, 8 + 4 * kZeile, 120, 0});
    Uhrzeit->SetReadOnly(true);
    bisheute = formbau::textFeld(this,
                                 "bisheute",
                                 QStringLiteral("Tage bis heute"),
                                 {kFeldX, 8 + 5 * kZeile, 120, 0});
    bisheute->SetReadOnly(true);
    wochentag = formbau::textFeld(this,
                                  "wochentag",
                                  QStringLiteral("Wochentag"),
                                  {kFeldX, 8 + 6 * kZeile, 120, 0});
    wochentag->SetReadOnly(true);
    tageimjahr = formbau::textFeld(this,
                                   "tageimjahr",
                                   QStringLiteral("Tage im Jahr"),
                                   {kFeldX, 8 + 7 * kZeile, 120, 0});
    tageimjahr->SetReadOnly(true);
    xteTag = formbau::textFeld(this,
                               "xteTag",
                               QStringLiteral("Tag im Jahr"),
                               {kFeldX, 8 + 8 * kZeile, 120, 0});
    xteTag->SetReadOnly(true);
    jahresende = formbau::textFeld(this,
                                   "jahresende",
                                   QStringLiteral("bis Jahresende"),
                                   {kFeldX, 8 + 9 * kZeile, 120, 0});
    jahresende->SetReadOnly(true);
    jahreszeit = formbau::textFeld(this,
                                   "jahreszeit",
                                   QStringLiteral("Jahreszeit"),
                                   {kFeldX, 8 + 10 * kZeile, 120, 0});
    jahreszeit->SetReadOnly(true);
    restzeit = formbau::textFeld(this,
                                 "restzeit",
                                 QStringLiteral("Rest des Tages"),
                                 {kFeldX, 8 + 11 * kZeile, 120, 0});
    restzeit->SetReadOnly(true);
    sterntxt = formbau::textFeld(this,
                                 "sterntxt",
                                 QStringLiteral("Sternzeichen"),
                                 {kFeldX, 8 + 12 * kZeile, 120, 0});
    sterntxt->SetReadOnly(true);

    // The sun panel sits at x 250 beside the left column from row 2; the moon panel starts at 16 +
    // 10 rows, 8 pixels below the sun panel's end at 56 + 192 = 248.
    sonne = box(this, "sonne", QStringLiteral("Sonne"), 250, 8 + 2 * kZeile);
    sonnenauf = formbau::textFeld(sonne,
                                  "sonnenauf",
                                  QStringLiteral("Aufgang"),
                                  {kFeldX, 4 + kZeile, 120, 0});
    sonnenauf->SetReadOnly(true);
    sonnenunter = formbau::textFeld(sonne,
                                    "sonnenunter",
                                    QStringLiteral("Untergang"),
                                    {kFeldX, 4 + 2 * kZeile, 120, 0});
    sonnenunter->SetReadOnly(true);
    sonnenmax = formbau::textFeld(sonne,
                                  "sonnenmax",
                                  QStringLiteral("Zenit"),
                                  {kFeldX, 4 + 3 * kZeile, 120, 0});
    sonnenmax->SetReadOnly(true);
    tageslaenge = formbau::textFeld(sonne,
                                    "tageslaenge",
                                    QStringLiteral("Tageslänge"),
                                    {kFeldX, 4 + 4 * kZeile, 120, 0});
    tageslaenge->SetReadOnly(true);
    sonnenkm = formbau::textFeld(sonne,
                                 "sonnenkm",
                                 QStringLiteral("Entfernung km"),
                                 {kFeldX, 4 + 5 * kZeile, 120, 0});
    sonnenkm->SetReadOnly(true);
    mond = box(this, "mond", QStringLiteral("Mond"), 250, 16 + 10 * kZeile);
    mondauf = formbau::textFeld(mond,
                                "mondauf",
                                QStringLiteral("Aufgang"),
                                {kFeldX, 4 + kZeile, 120, 0});
    mondauf->SetReadOnly(true);
    mondunter = formbau::textFeld(mond,
                                  "mondunter",
                                  QStringLiteral("Untergang"),
                                  {kFeldX, 4 + 2 * kZeile, 120, 0});
    mondunter->SetReadOnly(true);
    mondmax = formbau::textFeld(mond,
                                "mondmax",
                                QStringLiteral("Zenit"),
                                {kFeldX, 4 + 3 * kZeile, 120, 0});
    mondmax->SetReadOnly(true);
    mondalter = formbau::textFeld(mond,
                                  "mondalter",
                                  QStringLiteral("Alter (Tage)"),
                                  {kFeldX, 4 + 4 * kZeile, 120, 0});
    mondalter->SetReadOnly(true);
    mondphase = formbau::textFeld(mond,
                                  "mondphase",
                                  QStringLiteral("Phase"),
                                  {kFeldX, 4 + 5 * kZeile, 120, 0});
    mondphase->SetReadOnly(true);
    mondkm = formbau::textFeld(mond,
                               "mondkm",
                               QStringLiteral("Entfernung km"),
                               {kFeldX, 4 + 6 * kZeile, 120, 0});
    mondkm->SetReadOnly(true);
    // 510 by 456 pixels, enough for the moon panel ending at 256 + 192 = 448.
    resize(510, 24 + 18 * kZeile);

    // Row texts are built from m_staedte in order, so box index i is row i of m_staedte, which
    // Berechnen relies on.
    m_staedte = LiesStaedteTabelle();
    QStringList zeilen;
    zeilen.reserve(m_staedte.size());
    for (const tStadt &s : std::as_const(m_staedte)) {
        zeilen.append(StadtZeilenText(s));
    }
    city->SetItems(zeilen);
    // Both editors lead to cityChangeHier; the direct call afterwards fills the form for the start
    // state with no city selected.
    city->OnChange = [this](QObject *) { cityChangeHier(); };
    datum->OnChange = [this](QObject *) { cityChangeHier(); };
    cityChangeHier();
}

void TMondform::cityChangeHier()
{
    const int index = city->ItemIndex();
    // No city selected: the coordinates are cleared first so a failed selection leaves them empty.
    if (index < 0) {
        laengetxt->SetText(QString());
        breitetxt->SetText(QString());
        // Selecting runs this again, once.
        if (m_imWechsel) {
            return;
        }
        QStringList texte;
        // The first column of each row is matched against the remembered Ort.
        for (int i = 0; i < city->ItemCount(); ++i) {
            texte.append(city->Items().value(i).section(u'|', 0, 0));
        }
        const int row = StadtZumOrt(texte, progInfo().Ort);
        if (row >= 0) {
            // The OnChange call raised by SetItemIndex returns early only while it still sees no
            // selection; a call that sees the row fills the fields itself.
            m_imWechsel = true;
            city->SetItemIndex(row);
            m_imWechsel = false;
            // When that nested call already filled the coordinates the work is done; otherwise run
            // once more with the row now selected.
            if (city->ItemIndex() == row && !laengetxt->Text().isEmpty()) {
                return;
            }
            cityChangeHier();
        }
        return;
    }
    const QString zeile = city->Items().value(index);
    // The chosen city is remembered in progInfo so that StadtZumOrt selects it next time.
    progInfo().Ort = zeile.section(u'|', 0, 0);
    laengetxt->SetText(zeile.section(u'|', 1, 1));
    breitetxt->SetText(zeile.section(u'|', 2, 2));
    Berechnen();
}

void TMondform::Berechnen()
{
    const int index = city->ItemIndex();
    // Also guards against a box with more rows than m_staedte.
    if (index < 0 || index >= m_staedte.size()) {
        return;
    }
    const MondformTexte t = BerechneMondform(datum->Text(), m_staedte.at(index));
    // laengetxt and breitetxt are not listed because cityChangeHier fills them from the row text.
    const QList<std::pair<TEdit2 *, QString>> felder
            = {{Uhrzeit, t.Uhrzeit},       {bisheute, t.bisheute},
               {sonnenauf, t.sonnenauf},   {sonnenunter, t.sonnenunter},
               {sonnenmax, t.sonnenmax},   {tageslaenge, t.tageslaenge},
               {sonnenkm, t.sonnenkm},     {mondauf, t.mondauf},
               {mondunter, t.mondunter},   {mondmax, t.mondmax},
               {mondalter, t.mondalter},   {mondphase, t.mondphase},
               {mondkm, t.mondkm},         {jahreszeit, t.jahreszeit},
               {restzeit, t.restzeit},     {wochentag, t.wochentag},
               {tageimjahr, t.tageimjahr}, {xteTag, t.xteTag},
               {jahresende, t.jahresende}, {sterntxt, t.sterntxt}};
    for (const auto &[f, text] : felder) {
        f->SetText(text);
    }
    // Messages are shown only after every field has its new text.
    for (const QString &meldung : t.Meldungen) {
        ShowInfo(meldung);
    }
}

void TMondform::FormClick()
{
    ShowFocusedControl();
}

// Clicks on a control reach the form too when the control leaves them; only a press and
// release on the bare form count.
void TMondform::mousePressEvent(QMouseEvent *e)
{
    // Remembers whether a left press hit the form itself and no child control.
    m_grundGedrueckt = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
    TMyForm::mousePressEvent(e);
}

void TMondform::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    // The release must also be a left button inside the form and on no child, so a drag from the
    // background onto a control or outside is no click.
    const bool klick = e->button() == Qt::LeftButton && m_grundGedrueckt && rect().contains(p)
                       && !childAt(p);
    // Reset before the base handler so a later release without a fresh press never counts.
    m_grundGedrueckt = false;
    TMyForm::mouseReleaseEvent(e);
    if (klick) {
        // FormClick runs only after the base class has handled the release.
        FormClick();
    }
}

void MondformZeigen(QWidget *Owner, TDateTime Datum)
{
    // The form lives on the stack without a parent and is destroyed when ShowModal returns.
    TMondform form(nullptr);
    Q_UNUSED(Owner);
    SetFormIcon(bi_Moon, &form);
    // The modern style is applied only when the current style asks for it.
    if (currentStil().Modern) {
        ApplyStil(&form, nullptr, true, true);
    }
    // Set after construction, so the constructor's first computation used the field's initial
    // text.
    form.datum->SetDateTime(Datum);
    form.ShowModal();
}

} // namespace frigano
