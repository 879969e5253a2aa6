// The caption labels of the input field (QLabels on the field's parent) and the lining up
// of the left captions of a column.

#include "editinternal.h"
#include "mymemo.h"

#include "controls/choice/mygroupbox.h"
#include "controls/core/plainpanel.h"
#include "controls/panels/mylabel.h"

#include "base/textcollector.h"

#include <QFontMetrics>
#include <QLabel>

namespace frigano {

namespace {

// The enum's own value indexes m_labels, which holds one slot for each side.
int sideIndex(CaptionSide Side)
{
    return int(Side);
}

// The translation context passed to TranslateText for that side's caption; a value outside the
// three sides gives an empty context.
QString contextOf(CaptionSide Side)
{
    switch (Side) {
    case CaptionSide::Links:
        return QStringLiteral("captionleft");
    case CaptionSide::Oben:
        return QStringLiteral("captiontop");
    case CaptionSide::Rechts:
        return QStringLiteral("captionright");
    }
    return QString();
}

// Containers whose children stand in the columns of their parent.
bool isPanel(const QWidget *w)
{
    return qobject_cast<const PlainPanel *>(w) || qobject_cast<const TMyGroupBox *>(w);
}

// The two-line width of a wrapped caption in its label's font.
int wrappedWidth(const QLabel *Label)
{
    // Measures with the label's own font, so the result matches what the label draws.
    const QFontMetrics metrics = Label->fontMetrics();
    return editTwoLineWidth(Label->text(),
                            [&](const QString &s) { return metrics.horizontalAdvance(s); });
}

void setLabelWidth(QLabel *Label, int Width)
{
    // heightForWidth gives a word-wrapped label the height its lines need at that width.
    Label->resize(Width, Label->heightForWidth(Width));
}

// One control of the column walk and what it is.
struct ColumnMember
{
    // Exactly one of the three pointers is set for each member, and it tells AlignCaptions how to
    // treat the entry at the same index.
    TEditinternal *field = nullptr;
    TMyLabel *label = nullptr;
    TMyMemo *memo = nullptr;
};

// Members and Entries grow in step, so index i of each (and of the plan's lefts and widen) is the
// same control. Offset adds up the x of nested panels, so every left is measured in the outer
// container's coordinates. Windows and other widget kinds are skipped.
void walkColumn(QWidget *Container,
                int Offset,
                QList<ColumnMember> &Members,
                QList<CaptionColumnEntry> &Entries)
{
    for (QObject *o : Container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow()) {
            continue;
        }
        if (auto *field = qobject_cast<TEditinternal *>(w)) {
            CaptionColumnEntry e;
            e.art = CaptionColumnEntry::Art::Feld;
            e.left = field->x() + Offset;
            e.offset = Offset;
            QLabel *caption = field->CaptionLabel(CaptionSide::Links);
            // A field takes part only with a left label and a non-empty left caption. Without a
            // label, width keeps its default.
            e.takesPart = caption && !field->CapLinks().isEmpty();
            e.wrap = field->CaptionWrap();
            if (caption) {
                // A wrapped caption counts with its two-line width rather than its current width.
                e.width = e.wrap ? wrappedWidth(caption) : caption->width();
            }
            Members.append({field, nullptr, nullptr});
            Entries.append(e);
        } else if (w->metaObject() == &TMyMemo::staticMetaObject) {
            // Memos of exactly that class.
            auto *memo = static_cast<TMyMemo *>(w);
            CaptionColumnEntry e;
            e.art = CaptionColumnEntry::Art::Memo;
            e.left = memo->x() + Offset;
            e.offset = Offset;
            QLabel *caption = memo->CaptionLeft();
            e.takesPart = caption && !memo->CapLinks().isEmpty();
            e.width = caption ? caption->width() : 0;
            Members.append({nullptr, nullptr, memo});
            Entries.append(e);
        } else if (auto *label = qobject_cast<TMyLabel *>(w)) {
            CaptionColumnEntry e;
            e.art = CaptionColumnEntry::Art::Label;
            e.left = label->x() + Offset;
            e.offset = Offset;
            e.width = label->width();
            // Labels take part only when AlignEdit is set, and then they are moved horizontally
            // only.
            e.takesPart = label->AlignEdit();
            Members.append({nullptr, label, nullptr});
            Entries.append(e);
        } else if (isPanel(w)) {
            walkColumn(w, Offset + w->x(), Members, Entries);
        }
    }
}

} // namespace

QLabel *TEditinternal::CaptionLabel(CaptionSide Side) const
{
    return m_labels[sideIndex(Side)];
}

QString TEditinternal::CapLinks() const
{
    return Core().Caption(CaptionSide::Links);
}

// The caption setters go through the core, whose captionChanged hook calls back into
// captionChanged to build, update or delete the label.
void TEditinternal::SetCapLinks(const QString &Value)
{
    Core().SetCaption(CaptionSide::Links, Value);
}

QString TEditinternal::Meldename() const
{
    return Core().Meldename();
}

void TEditinternal::SetMeldename(const QString &Value)
{
    Core().SetMeldename(Value);
}

QString TEditinternal::CapOben() const
{
    return Core().Caption(CaptionSide::Oben);
}

void TEditinternal::SetCapOben(const QString &Value)
{
    Core().SetCaption(CaptionSide::Oben, Value);
}

QString TEditinternal::CapRechts() const
{
    return Core().Caption(CaptionSide::Rechts);
}

void TEditinternal::SetCapRechts(const QString &Value)
{
    Core().SetCaption(CaptionSide::Rechts, Value);
}

// Only the left label wraps. Clearing m_captionsAligned makes the next placeCaptions realign the
// column.
void TEditinternal::SetCaptionWrap(bool Value)
{
    m_captionWrap = Value;
    if (QLabel *label = m_labels[sideIndex(CaptionSide::Links)]) {
        label->setWordWrap(Value);
        if (Value) {
            setLabelWidth(label, wrappedWidth(label));
        } else {
            label->adjustSize();
        }
    }
    m_captionsAligned = false;
    update();
}

void TEditinternal::SetCaptionColor(TColor Value)
{
    if (Value == m_captionColor) {
        return;
    }
    m_captionColor = Value;
    // kFieldFontColor follows the field's own window-text colour instead of a fixed colour.
    const QColor color = Value == kFieldFontColor ? palette().color(QPalette::WindowText)
                                                  : toQColor(Value);
    for (const QPointer<QLabel> &label : m_labels) {
        if (label) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, color);
            label->setPalette(p);
        }
    }
}

// Caption labels live on the field's parent, not on the field, so that they can stand beside it.
// This call re-parents them after the field moves to another parent and mirrors its explicit
// hidden state.
void TEditinternal::syncLabelParent(QLabel *Label) const
{
    QWidget *parent = parentWidget();
    if (parent && Label->parentWidget() != parent) {
        Label->setParent(parent);
    }
    // A label without parent would be a window of its own.
    if (Label->parentWidget()) {
        Label->setVisible(!isHidden());
    }
}

void TEditinternal::captionChanged(CaptionSide Side)
{
    QPointer<QLabel> &label = m_labels[sideIndex(Side)];
    const QString caption = Core().Caption(Side);
    // An empty caption removes the label. Deleting through a null QPointer does nothing.
    if (caption.isEmpty()) {
        delete label.data();
        label = nullptr;
    } else {
        if (!label) {
            // Built lazily with plain text, so caption text is never read as markup. A colour
            // other than kFieldFontColor is applied at once.
            label = new QLabel(parentWidget());
            label->setTextFormat(Qt::PlainText);
            label->setFont(font());
            if (m_captionColor != kFieldFontColor) {
                QPalette p = label->palette();
                p.setColor(QPalette::WindowText, toQColor(m_captionColor));
                label->setPalette(p);
            }
        }
        label->setText(TranslateText(caption, contextOf(Side), this));
        const bool wrap = Side == CaptionSide::Links && m_captionWrap;
        label->setWordWrap(wrap);
        if (wrap) {
            setLabelWidth(label, wrappedWidth(label));
        } else {
            label->adjustSize();
        }
        syncLabelParent(label);
        placeCaptionWritten(Side);
    }
    m_captionsAligned = false;
    update();
}

// The left label ends at the field's left edge, clamped at 0. A field at x 100 with a 60-pixel
// label puts the label at 40; a field at x 30 puts it at 0. The top label sits 2 pixels above the
// field, the right one 3 pixels after it.
void TEditinternal::placeCaptionWritten(CaptionSide Side)
{
    QLabel *label = m_labels[sideIndex(Side)];
    switch (Side) {
    case CaptionSide::Links:
        label->move(qMax(0, x() - label->width()), y());
        break;
    case CaptionSide::Oben:
        label->move(x(), y() - label->height() - 2);
        break;
    case CaptionSide::Rechts:
        label->move(x() + width() + 3, y());
        break;
    }
}

void TEditinternal::PlaceCaptionLabels()
{
    for (const CaptionSide side : {CaptionSide::Links, CaptionSide::Oben, CaptionSide::Rechts}) {
        if (m_labels[sideIndex(side)]) {
            placeCaptionWritten(side);
        }
    }
    m_captionsAligned = false;
    update();
}

// Unlike placeCaptionWritten, the top label is indented by the border width and the right label
// moved 2 pixels down. The left label is only shifted vertically here (4 above the field when
// wrapped, 2 below its top otherwise), and its x is left to AlignCaptions.
void TEditinternal::placeCaptions()
{
    if (QLabel *top = m_labels[sideIndex(CaptionSide::Oben)]) {
        syncLabelParent(top);
        top->move(x() + BorderWidth(), y() - top->height() - 2);
    }
    if (QLabel *left = m_labels[sideIndex(CaptionSide::Links)]) {
        syncLabelParent(left);
        if (!isHidden()) {
            const int top = m_captionWrap ? y() - 4 : y() + 2;
            if (left->y() != top) {
                left->move(left->x(), top);
                m_captionsAligned = false;
            }
            if (!m_captionsAligned) {
                // The flag is set before the walk. AlignCaptions then sets it on every field it
                // places, so those fields skip their own walk until a change clears it again.
                m_captionsAligned = true;
                AlignCaptions();
            }
        }
    }
    if (QLabel *right = m_labels[sideIndex(CaptionSide::Rechts)]) {
        syncLabelParent(right);
        right->move(x() + width() + 3, y() + 2);
    }
}

void TEditinternal::Moved()
{
    placeCaptions();
}

void TEditinternal::Resize()
{
    // The side button is placed only when the field shows an image.
    if (Image() != bi_none) {
        placeButton();
    }
    TMyControl::Resize();
    placeCaptions();
}

void TEditinternal::AlignCaptions()
{
    QWidget *container = parentWidget();
    if (!container) {
        return;
    }
    int column = x();
    // A field inside a panel is aligned with the panel's parent column. Its x is moved into that
    // frame: a field at x 10 in a panel at x 200 gives column 210. Only one level is climbed.
    if (isPanel(container) && container->parentWidget()) {
        column += container->x();
        container = container->parentWidget();
    }
    QList<ColumnMember> members;
    QList<CaptionColumnEntry> entries;
    walkColumn(container, 0, members, entries);
    const CaptionColumnPlan plan = alignCaptionColumn(column, entries);
    for (qsizetype i = 0; i < members.size(); ++i) {
        const ColumnMember &m = members.at(i);
        const int left = plan.lefts.at(i);
        if (m.label) {
            // A negative left means the plan leaves that member where it is.
            if (left >= 0) {
                m.label->move(left, m.label->y());
            }
            continue;
        }
        if (m.memo) {
            // The memo's caption is always set 2 pixels below the memo's top. Its x changes, and
            // the memo counts as aligned, only when the plan gives a left.
            if (QLabel *caption = m.memo->CaptionLeft(); caption && entries.at(i).takesPart) {
                caption->move(left >= 0 ? left : caption->x(), m.memo->y() + 2);
                if (left >= 0) {
                    m.memo->SetCaptionsAligned(true);
                }
            }
            continue;
        }
        TEditinternal *field = m.field;
        // Right captions of every field in the column are re-levelled vertically, whether or not
        // the field takes part.
        if (QLabel *right = field->CaptionLabel(CaptionSide::Rechts)) {
            right->move(right->x(), field->y() + 2);
        }
        if (left < 0) {
            continue;
        }
        QLabel *caption = field->CaptionLabel(CaptionSide::Links);
        // Widened captions all get the plan's widest width.
        if (plan.widen.at(i)) {
            setLabelWidth(caption, plan.widest);
        }
        const int top = field->CaptionWrap() ? field->y() - 4 : field->y() + 2;
        caption->move(left, top);
        // Marks the field as done, so its own placeCaptions does not start the walk again.
        field->m_captionsAligned = true;
    }
}

} // namespace frigano
