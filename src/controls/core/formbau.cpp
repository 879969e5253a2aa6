/*
 * Creates the standard controls of a form in code. Each builder constructs the control on Owner,
 * sets its object name and its kind's own properties, and places it through platzieren. platzieren
 * keeps the control's current width or height wherever Ort gives 0 or less. Edit and combo
 * builders set their left caption only after placing, and only when it is not empty. The builders
 * keep no state and can be called in any order.
 */
#include "formbau.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

namespace frigano::formbau {

namespace {

// Ort's sides of 0 keep the control's own.
void platzieren(QWidget *Control, const QRect &Ort)
{
    // A side of 0 or below falls back to the control's current measure. Ort (10, 20, 0, 0) moves a
    // control that is 75 by 21 to (10, 20) and leaves it 75 by 21. Only the position is always
    // taken from Ort.
    Control->setGeometry(Ort.x(),
                         Ort.y(),
                         Ort.width() > 0 ? Ort.width() : Control->width(),
                         Ort.height() > 0 ? Ort.height() : Control->height());
}

} // namespace

TMyLabel *label(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort)
{
    auto *l = new TMyLabel(Owner);
    l->setObjectName(Name);
    if (Ort.width() <= 0) {
        // The caption first, so that the label measures itself once, with it.
        l->SetCaption(Caption);
        l->SetAutosize(true);
        // Only the position is set here. The size comes from the autosize just switched on, so
        // Ort's empty width and height are never used.
        l->move(Ort.topLeft());
    } else if (Ort.height() <= 0) {
        // The caption first: measuring wraps at the width the label has then.
        l->move(Ort.topLeft());
        l->SetCaption(Caption);
        // The width is fixed before SetAutoheight is switched on, so the height it then sets
        // follows this width.
        l->resize(Ort.width(), l->height());
        l->SetAutoheight(true);
    } else {
        // With both sides given, the geometry is set first and the caption follows into that fixed
        // box.
        l->setGeometry(Ort);
        l->SetCaption(Caption);
    }
    return l;
}

TEdit2 *textFeld(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort)
{
    auto *f = new TEdit2(Owner);
    f->setObjectName(Name);
    platzieren(f, Ort);
    // An empty Caption leaves the field without a left label; SetCapLinks is not called at all.
    if (!Caption.isEmpty()) {
        f->SetCapLinks(Caption);
    }
    return f;
}

TEdit2 *zahlFeld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 int Stellen,
                 double Min,
                 double Max)
{
    auto *f = new TEdit2(Owner);
    f->setObjectName(Name);
    // The number type comes first, then decimals and range, all before the field is placed.
    f->SetNa_typ(na_zahl);
    f->SetNa_Stellen(Stellen);
    // The sign rule follows Min only. Min -5 with Max 100 allows a minus sign; Min 0 does not,
    // whatever Max is.
    f->SetNa_Negativ(Min < 0.0);
    f->SetMinWert(Min);
    f->SetMaxWert(Max);
    f->SetAlignment(EditAlignment::Right);
    platzieren(f, Ort);
    if (!Caption.isEmpty()) {
        f->SetCapLinks(Caption);
    }
    return f;
}

TMyComboBox *auswahl(QWidget *Owner,
                     const QString &Name,
                     const QString &Caption,
                     const QRect &Ort,
                     const QStringList &Items)
{
    auto *c = new TMyComboBox(Owner);
    c->setObjectName(Name);
    c->SetReadOnly(true);
    // An empty list leaves the items the combo box already has untouched, which is also the
    // default argument's case.
    if (!Items.isEmpty()) {
        c->SetItems(Items);
    }
    platzieren(c, Ort);
    if (!Caption.isEmpty()) {
        c->SetCapLinks(Caption);
    }
    return c;
}

TMyCheckbox *haken(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort)
{
    auto *c = new TMyCheckbox(Owner);
    c->setObjectName(Name);
    c->SetCaption(Caption);
    platzieren(c, Ort);
    return c;
}

TMyRadioButton *option(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort)
{
    auto *r = new TMyRadioButton(Owner);
    r->setObjectName(Name);
    r->SetCaption(Caption);
    platzieren(r, Ort);
    return r;
}

TmyRadiogroup *optionen(QWidget *Owner,
                        const QString &Name,
                        const QString &Caption,
                        const QRect &Ort,
                        const QStringList &Items)
{
    auto *g = new TmyRadiogroup(Owner);
    g->setObjectName(Name);
    platzieren(g, Ort);
    g->SetCaption(Caption);
    // Items are set before SetItemindex(0), so that index 0 names the first of them.
    g->SetItems(Items);
    g->SetItemindex(0);
    return g;
}

Tmybtn *knopf(
        QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort, tbild Bild)
{
    auto *b = new Tmybtn(Owner);
    b->setObjectName(Name);
    // The picture goes on before the caption; then the button is placed.
    b->SetImage(Bild);
    b->SetCaption(Caption);
    platzieren(b, Ort);
    return b;
}

TmyTabSheet *blatt(TmyPageControl *Seiten, const QString &Name, const QString &Caption, int Bild)
{
    // A sheet takes no rectangle: only its name, tab caption and tab picture are set, on Seiten as
    // owner.
    auto *sheet = new TmyTabSheet(Seiten);
    sheet->setObjectName(Name);
    sheet->SetCaption(Caption);
    sheet->SetImageIndex(Bild);
    return sheet;
}

TMyPanel *panel(QWidget *Owner, const QString &Name, const QRect &Ort)
{
    auto *p = new TMyPanel(Owner);
    p->setObjectName(Name);
    platzieren(p, Ort);
    return p;
}

TMyGroupBox *gruppe(QWidget *Owner, const QString &Name, const QString &Caption, const QRect &Ort)
{
    auto *g = new TMyGroupBox(Owner);
    g->setObjectName(Name);
    platzieren(g, Ort);
    // The caption is set after placing, as in optionen.
    g->SetCaption(Caption);
    return g;
}

} // namespace frigano::formbau
