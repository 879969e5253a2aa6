#include "mondform.h"

#include "controls/calendar/logic/mondformtexte.h"

#include "controls/core/myform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "draw/screen.h"
#include "draw/stil.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

namespace frigano {

namespace {

constexpr int kFeldX = 110;
constexpr int kZeile = 24;

TEdit2 *feld(QWidget *Owner, const char *Name, const QString &Caption, int Y, int Breite = 120)
{
    auto *f = new TEdit2(Owner);
    f->setObjectName(QString::fromLatin1(Name));
    f->setGeometry(kFeldX, Y, Breite, f->height());
    f->SetReadOnly(true);
    f->SetCapLinks(Caption);
    return f;
}

TMyPanel *box(QWidget *Owner, const char *Name, const QString &Titel, int X, int Y)
{
    auto *p = new TMyPanel(Owner);
    p->setObjectName(QString::fromLatin1(Name));
    p->setGeometry(X, Y, 250, 8 * kZeile);
    auto *l = new TMyLabel(p);
    l->SetCaption(Titel);
    l->move(8, 4);
    return p;
}

} // namespace

TMondform::TMondform(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("Mondform"));
    QString caption = QStringLiteral("Mond- und Sonnendaten");
    if (!progInfo().WWW.isEmpty()) {
        caption += QStringLiteral("  -  ") + progInfo().WWW;
    }
    SetCaption(caption);

    datum = feld(this, "datum", QStringLiteral("Datum"), 8);
    datum->SetReadOnly(false);
    datum->SetNa_typ(na_datum);
    datum->SetImage(bi_none);
    city = new TMyComboBox(this);
    city->setObjectName(QStringLiteral("city"));
    city->setGeometry(kFeldX, 8 + kZeile, 390, city->height());
    city->SetReadOnly(true);
    city->SetCapLinks(QStringLiteral("Ort"));
    city->SetKopfZeile(QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    laengetxt = feld(this, "laengetxt", QStringLiteral("Längengrad"), 8 + 2 * kZeile);
    breitetxt = feld(this, "breitetxt", QStringLiteral("Breitengrad"), 8 + 3 * kZeile);
    Uhrzeit = feld(this, "Uhrzeit", QStringLiteral("Uhrzeit"), 8 + 4 * kZeile);
    bisheute = feld(this, "bisheute", QStringLiteral("Tage bis heute"), 8 + 5 * kZeile);
    wochentag = feld(this, "wochentag", QStringLiteral("Wochentag"), 8 + 6 * kZeile);
    tageimjahr = feld(this, "tageimjahr", QStringLiteral("Tage im Jahr"), 8 + 7 * kZeile);
    xteTag = feld(this, "xteTag", QStringLiteral("Tag im Jahr"), 8 + 8 * kZeile);
    jahresende = feld(this, "jahresende", QStringLiteral("bis Jahresende"), 8 + 9 * kZeile);
    jahreszeit = feld(this, "jahreszeit", QStringLiteral("Jahreszeit"), 8 + 10 * kZeile);
    restzeit = feld(this, "restzeit", QStringLiteral("Rest des Tages"), 8 + 11 * kZeile);
    sterntxt = feld(this, "sterntxt", QStringLiteral("Sternzeichen"), 8 + 12 * kZeile);

    sonne = box(this, "sonne", QStringLiteral("Sonne"), 250, 8 + 2 * kZeile);
    sonnenauf = feld(sonne, "sonnenauf", QStringLiteral("Aufgang"), 4 + kZeile);
    sonnenunter = feld(sonne, "sonnenunter", QStringLiteral("Untergang"), 4 + 2 * kZeile);
    sonnenmax = feld(sonne, "sonnenmax", QStringLiteral("Zenit"), 4 + 3 * kZeile);
    tageslaenge = feld(sonne, "tageslaenge", QStringLiteral("Tageslänge"), 4 + 4 * kZeile);
    sonnenkm = feld(sonne, "sonnenkm", QStringLiteral("Entfernung km"), 4 + 5 * kZeile);
    mond = box(this, "mond", QStringLiteral("Mond"), 250, 16 + 10 * kZeile);
    mondauf = feld(mond, "mondauf", QStringLiteral("Aufgang"), 4 + kZeile);
    mondunter = feld(mond, "mondunter", QStringLiteral("Untergang"), 4 + 2 * kZeile);
    mondmax = feld(mond, "mondmax", QStringLiteral("Zenit"), 4 + 3 * kZeile);
    mondalter = feld(mond, "mondalter", QStringLiteral("Alter (Tage)"), 4 + 4 * kZeile);
    mondphase = feld(mond, "mondphase", QStringLiteral("Phase"), 4 + 5 * kZeile);
    mondkm = feld(mond, "mondkm", QStringLiteral("Entfernung km"), 4 + 6 * kZeile);
    resize(510, 24 + 18 * kZeile);

    m_staedte = LiesStaedteTabelle();
    QStringList zeilen;
    zeilen.reserve(m_staedte.size());
    for (const tStadt &s : std::as_const(m_staedte)) {
        zeilen.append(StadtZeilenText(s));
    }
    city->SetItems(zeilen);
    city->OnChange = [this](QObject *) { cityChangeHier(); };
    datum->OnChange = [this](QObject *) { cityChangeHier(); };
    cityChangeHier();
}

void TMondform::cityChangeHier()
{
    const int index = city->ItemIndex();
    if (index < 0) {
        laengetxt->SetText(QString());
        breitetxt->SetText(QString());
        // Selecting runs this again, once.
        if (m_imWechsel) {
            return;
        }
        QStringList texte;
        for (int i = 0; i < city->ItemCount(); ++i) {
            texte.append(city->Items().value(i).section(u'|', 0, 0));
        }
        const int row = StadtZumOrt(texte, progInfo().Ort);
        if (row >= 0) {
            m_imWechsel = true;
            city->SetItemIndex(row);
            m_imWechsel = false;
            if (city->ItemIndex() == row && !laengetxt->Text().isEmpty()) {
                return;
            }
            cityChangeHier();
        }
        return;
    }
    const QString zeile = city->Items().value(index);
    progInfo().Ort = zeile.section(u'|', 0, 0);
    laengetxt->SetText(zeile.section(u'|', 1, 1));
    breitetxt->SetText(zeile.section(u'|', 2, 2));
    Berechnen();
}

void TMondform::Berechnen()
{
    const int index = city->ItemIndex();
    if (index < 0 || index >= m_staedte.size()) {
        return;
    }
    const MondformTexte t = BerechneMondform(datum->Text(), m_staedte.at(index));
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
    for (const QString &meldung : t.Meldungen) {
        ShowInfo(meldung);
    }
}

void MondformZeigen(QWidget *Owner, TDateTime Datum)
{
    TMondform form(nullptr);
    Q_UNUSED(Owner);
    SetFormIcon(bi_Moon, &form);
    if (currentStil().Modern) {
        ApplyStil(&form, nullptr, true, true);
    }
    form.datum->SetDateTime(Datum);
    form.move(CenteredTopLeft(GetWorkArea(), form.frameGeometry().size()));
    form.ShowModal();
}

} // namespace frigano
