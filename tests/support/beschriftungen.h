#pragma once

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/panels/labellayout.h"
#include "controls/panels/mylabel.h"

#include "draw/canvas.h"
#include "draw/markup.h"

#include "draw/colors.h"
#include "draw/stil.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace frigano::test {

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
        // where its text is. A sibling covers a button's text only where the (centred) text is.
        const bool ganz = qobject_cast<Tmybtn *>(w) || qobject_cast<TMyGroupBox *>(w)
                          || qobject_cast<QPushButton *>(w) || qobject_cast<QGroupBox *>(w);
        const QRect schrift(w->pos(),
                            QSize(std::min(brauchte, w->width()),
                                  hoehe > 0 ? std::min(hoehe, w->height()) : w->height()));
        const QRect rand = ganz ? w->geometry() : schrift;
        if (rand.right() >= eltern->width() || rand.left() < 0) {
            funde << wer
                             + QStringLiteral("liegt bei %1..%2, Eltern %3 breit")
                                       .arg(rand.left())
                                       .arg(rand.right() + 1)
                                       .arg(eltern->width());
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

} // namespace frigano::test
