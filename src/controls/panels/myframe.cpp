/*
 * A base frame that fills its parent's client area in the parent's colour. It builds its caption
 * from a main and a sub part and shows it on the nearest panel, tab sheet or window. It also
 * dispatches a few text commands to virtual hooks that do nothing here.
 */
#include "myframe.h"

#include "controls/pages/mytabsheet.h"

#include "base/textcollector.h"

namespace frigano {

tmyFrame::tmyFrame(QWidget *Owner)
    : PlainPanel(Owner)
{
    SetParentColor(true);
    SetAlign(alClient);
    // OnActivate calls the virtual DoActivate, so a subclass's override runs on activation.
    OnActivate = [this](QObject *) { DoActivate(); };
}

tmyFrame::~tmyFrame() = default;

void tmyFrame::SetCapmain(const QString &Value)
{
    m_capmain = Value;
    // Equal to the name, Capst and the caption stay as they are; e.g. Activate with an empty
    // Caption passes the name and leaves both alone.
    if (Value != objectName()) {
        SetCapst(QString());
    }
}

void tmyFrame::SetCapst(const QString &Value)
{
    m_capst = TranslateText(Value);
    QString caption = TranslateText(m_capmain);
    if (!Value.isEmpty()) {
        caption += QStringLiteral(" - ") + Value;
    }
    SetCaption(caption);
    showCaption(caption);
}

void tmyFrame::showCaption(const QString &Text)
{
    for (QWidget *w = this; w; w = w->parentWidget()) {
        // The class must match exactly: subclasses of PlainPanel, this frame among them, are
        // passed over.
        if (w->metaObject() == &PlainPanel::staticMetaObject) {
            static_cast<PlainPanel *>(w)->SetCaption(Text);
            return;
        }
        if (auto *sheet = qobject_cast<TmyTabSheet *>(w)) {
            // A sheet ends the walk whether or not it takes the caption.
            if (sheet->Tag() == -1000) {
                sheet->SetCaption(Text);
            }
            return;
        }
        // Only a top widget other than the frame gets the title; the walk ends there, as it has no
        // parent.
        if (!w->parentWidget() && w != this) {
            w->setWindowTitle(Text);
        }
    }
}

void tmyFrame::CheckOk(QString &) { }

bool tmyFrame::CanClose()
{
    return true;
}

void tmyFrame::Activate()
{
    m_activated = true;
    if (Caption().isEmpty()) {
        SetCaption(objectName());
    }
    SetCapmain(Caption());
}

void tmyFrame::Drucken() { }

void tmyFrame::DoActivate() { }

void tmyFrame::RefreshFirma() { }

int tmyFrame::FrameHeight()
{
    return height();
}

void tmyFrame::Command(const QString &Text)
{
    if (Text == u"refreshfirma") {
        RefreshFirma();
    } else if (Text == u"drucken") {
        Drucken();
    } else if (Text == u"checkok") {
        QString answer = QStringLiteral("Ok");
        CheckOk(answer);
    }
}

void tmyFrame::paintEvent(QPaintEvent *) { }

} // namespace frigano
