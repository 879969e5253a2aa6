#pragma once

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/edit/editinternal.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistitems.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/labellayout.h"
#include "controls/panels/mylabel.h"

#include "draw/canvas.h"
#include "draw/markup.h"

#include "draw/colors.h"
#include "draw/stil.h"

#include "support/recordingcanvas.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace frigano::test {

// The part of W (in its own pixels) that its parents up to Form leave visible.
inline QRect sichtbarerTeil(const QWidget *W, const QWidget *Form)
{
    QRect sicht = W->rect();
    QPoint ursprung;
    for (const QWidget *w = W; w != Form && w->parentWidget(); w = w->parentWidget()) {
        ursprung += w->pos();
        sicht &= w->parentWidget()->rect().translated(-ursprung);
    }
    return sicht;
}

// "liegt bei l..r, sichtbar l..r" when Flaeche (in W's pixels) is not wholly visible on Form.
inline QString ausserhalbDerSicht(const QWidget *W, const QWidget *Form, const QRect &Flaeche)
{
    const QRect sicht = sichtbarerTeil(W, Form);
    if (sicht.contains(Flaeche)) {
        return QString();
    }
    return QStringLiteral("liegt bei %1..%2 x %3..%4, sichtbar %5..%6 x %7..%8")
            .arg(Flaeche.left())
            .arg(Flaeche.right() + 1)
            .arg(Flaeche.top())
            .arg(Flaeche.bottom() + 1)
            .arg(sicht.left())
            .arg(sicht.right() + 1)
            .arg(sicht.top())
            .arg(sicht.bottom() + 1);
}

// The captions of a form's labels, buttons, check boxes, radio buttons and groups that do
// not fit, one line each ("form/control "caption": why"): the caption's width in the
// control's font (with its box, image and margins as the control draws them) beyond the
// control's width, beyond its parent's right edge, or under a sibling made after it (drawn
// on top). Only controls shown with the form count (a sheet not shown is not laid out).
// A label of the program is laid out as it paints (wrapped at its width unless Autosize) and
// its lines must fit its height; Qt labels with word wrap need no width.
inline QStringList abgeschnitteneBeschriftungen(QWidget *Form)
{
    QStringList funde;
    const QString formName = Form->objectName().isEmpty()
                                     ? QString::fromLatin1(Form->metaObject()->className())
                                     : Form->objectName();
    const QList<QWidget *> alle = Form->findChildren<QWidget *>();
    for (QWidget *w : alle) {
        if (!w->isVisibleTo(Form) || w->isWindow() || w->window() != Form) {
            continue;
        }
        const QFontMetrics fm(w->font());
        QString text;
        int brauchte = 0;
        // The text's height where it wraps (0: one line, not checked).
        int hoehe = 0;
        if (auto *e = qobject_cast<TEditinternal *>(w)) {
            // An input field is cut where its frame is.
            const QString wo = ausserhalbDerSicht(w, Form, w->rect());
            if (!wo.isEmpty()) {
                funde << formName + u'/' + w->objectName() + QStringLiteral(" \"") + e->Text()
                                 + QStringLiteral("\": ") + wo;
            }
            continue;
        }
        if (auto *b = qobject_cast<Tmybtn *>(w)) {
            if (b->ImageOnly() || b->Caption().isEmpty() || b->OnDrawText) {
                continue;
            }
            text = b->ShowAccelChar() ? TextWithoutAccel(b->Caption()) : b->Caption();
            const bool bild = b->ShownImageIndex() >= 0 && !b->ImageList().Images.isEmpty();
            brauchte = fm.horizontalAdvance(text) + 4 + (bild ? b->ImageList().Width + 5 : 0);
        } else if (auto *c = qobject_cast<TMyCheckbox *>(w)) {
            text = TextWithoutAccel(c->Caption());
            if (text.isEmpty()) {
                continue;
            }
            // The box left of the text, or right of it (taLeftJustify, 17 wide).
            const bool boxRechts = c->Alignment() == taLeftJustify;
            brauchte = (boxRechts ? 0 : 15) + (c->Image() != bi_none ? 18 : 0)
                       + fm.horizontalAdvance(text) + (boxRechts ? 19 : 1);
        } else if (auto *r = qobject_cast<TMyRadioButton *>(w)) {
            text = r->Caption();
            if (text.isEmpty()) {
                continue;
            }
            const bool bild = r->Bild() != bi_none || r->Imageindex() >= 0;
            brauchte = (bild ? 34 : 15) + fm.horizontalAdvance(text) + 1;
        } else if (auto *g = qobject_cast<TMyGroupBox *>(w)) {
            text = g->Caption();
            if (text.isEmpty()) {
                continue;
            }
            const int start = g->CaptionCheckBox() ? g->CaptionCheckBox()->width() + 14 : 10;
            brauchte = start + (g->Image() != bi_none ? 20 : 0) + fm.horizontalAdvance(text) + 4;
        } else if (auto *l = qobject_cast<TMyLabel *>(w)) {
            text = l->Caption();
            if (text.isEmpty()) {
                continue;
            }
            // Laid out as it paints: one line with Autosize, else wrapped at its width; the
            // lines must fit its height.
            TCanvasOri canvas;
            canvas.SetFont(CanvasFontOf(l->font(), l->FontColor()));
            const QSize satz = LayoutText(canvas,
                                          text,
                                          l->width(),
                                          l->Autosize(),
                                          LabelLayoutMode::Measure);
            // The layout's height holds leading beyond the label's own one-line height.
            const QSize zeile = LayoutText(canvas, text, 0, true, LabelLayoutMode::Measure);
            const int vorschub = zeile.height() - (MarkupTextHeight(&canvas, text) + 2);
            brauchte = satz.width();
            if (satz.height() > zeile.height()) {
                hoehe = satz.height() - vorschub;
            }
        } else if (auto *q = qobject_cast<QLabel *>(w)) {
            text = q->text();
            if (text.isEmpty() || q->wordWrap() || q->textFormat() == Qt::RichText) {
                continue;
            }
            brauchte = q->sizeHint().width();
        } else if (auto *a = qobject_cast<QAbstractButton *>(w)) {
            text = a->text();
            if (text.isEmpty()) {
                continue;
            }
            brauchte = a->sizeHint().width();
        } else if (auto *gb = qobject_cast<QGroupBox *>(w)) {
            text = gb->title();
            if (text.isEmpty()) {
                continue;
            }
            brauchte = gb->minimumSizeHint().width();
        } else {
            continue;
        }
        const QString wer = formName + u'/' + w->objectName() + QStringLiteral(" \"") + text
                            + QStringLiteral("\": ");
        if (brauchte > w->width()) {
            funde << wer + QStringLiteral("braucht %1, hat %2").arg(brauchte).arg(w->width());
        }
        if (hoehe > w->height()) {
            funde << wer + QStringLiteral("braucht %1 hoch, hat %2").arg(hoehe).arg(w->height());
        }
        QWidget *eltern = w->parentWidget();
        // A button or group is cut where its frame is cut; a label, check box or radio button
        // where its text is, a text that wraps where its box is (its lines break at the box's
        // width). A sibling covers a button's text only where the (centred) text is.
        // Visible means inside every parent up to the form.
        const bool ganz = qobject_cast<Tmybtn *>(w) || qobject_cast<TMyGroupBox *>(w)
                          || qobject_cast<QPushButton *>(w) || qobject_cast<QGroupBox *>(w);
        const QRect schrift(w->pos(),
                            QSize(std::min(brauchte, w->width()),
                                  hoehe > 0 ? std::min(hoehe, w->height()) : w->height()));
        const QRect rand = ganz        ? w->geometry()
                           : hoehe > 0 ? QRect(w->pos(), QSize(w->width(), schrift.height()))
                                       : schrift;
        const QString wo = ausserhalbDerSicht(w, Form, rand.translated(-w->pos()));
        if (!wo.isEmpty()) {
            funde << wer + wo;
        }
        const QRect textPlatz = qobject_cast<Tmybtn *>(w) || qobject_cast<QPushButton *>(w)
                                        ? schrift.translated((w->width() - schrift.width()) / 2, 0)
                                        : schrift;
        const QObjectList geschwister = eltern->children();
        for (qsizetype i = geschwister.indexOf(w) + 1; i < geschwister.size(); ++i) {
            auto *s = qobject_cast<QWidget *>(geschwister.at(i));
            if (s && !s->isHidden() && !s->isWindow() && s->geometry().intersects(textPlatz)) {
                funde << wer + QStringLiteral("verdeckt von ") + s->objectName();
                break;
            }
        }
    }
    return funde;
}

// The list cells on Form whose text the view shortens with "..." as it paints them, one line
// each ("form/view Zeile n, Spalte "caption": "shortened""): every row of every list shown
// with the form, painted through the view's own row painting at its present column widths.
// Columns named in Frei ("view/caption") hold free text that may be shortened.
inline QStringList gekuerzteZellen(QWidget *Form, const QStringList &Frei = {})
{
    QStringList funde;
    const QString formName = Form->objectName();
    for (Tmylistview *v : Form->findChildren<Tmylistview *>()) {
        if (!v->isVisibleTo(Form) || v->window() != Form) {
            continue;
        }
        ListViewCore &kern = v->Core();
        const TmyColumns &spalten = kern.Columns();
        for (int i = 0; i < kern.ItemCount(); ++i) {
            Recording<TCanvasOri> canvas;
            kern.PaintRow(canvas, i, odDefault, QRect(0, 0, v->width(), kern.LineHeight()));
            for (const RecordedText &t : std::as_const(canvas.texts)) {
                if (!t.text.endsWith(QStringLiteral("..."))) {
                    continue;
                }
                // The column whose cell holds the text's start.
                QString spalte;
                int links = 0;
                for (int c = 0; c < spalten.Count(); ++c) {
                    const tMyColumn *s = spalten.GetColumn(c);
                    if (!s->Visible()) {
                        continue;
                    }
                    if (t.x >= links) {
                        spalte = s->Caption();
                    }
                    links += s->Width;
                }
                const QString cell = kern.Items().GetItem(i)->Zellen().GetText();
                if (cell.contains(t.text) || Frei.contains(v->objectName() + u'/' + spalte)) {
                    continue;
                }
                funde << formName + u'/' + v->objectName()
                                 + QStringLiteral(" Zeile %1, Spalte \"").arg(i) + spalte
                                 + QStringLiteral("\": \"") + t.text + u'"';
            }
        }
    }
    return funde;
}

} // namespace frigano::test
