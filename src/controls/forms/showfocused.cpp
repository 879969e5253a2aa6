/*
 * Builds a one-line description of the focused widget and shows it in an information box.
 * ShowFocusedControl gathers the facts into a FocusedControlFacts, and FocusedControlText turns
 * them into text, so the formatting never looks at a live widget.
 */
#include "showfocused.h"

#include "controls/core/mycontrol.h"

#include "base/uiservices.h"

#include <QApplication>

namespace frigano {

namespace {

QString className(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    // The namespace prefix is dropped, so "frigano::TMyForm" reads "TMyForm".
    name.remove(QStringLiteral("frigano::"));
    return name;
}

} // namespace

QString FocusedControlText(const FocusedControlFacts &Facts)
{
    QString text;
    if (!Facts.OwnerClassName.isEmpty()) {
        text = Facts.OwnerClassName + QStringLiteral(" - ");
    }
    text += Facts.ClassName + QStringLiteral(",  ") + Facts.NamePath;
    if (Facts.Visible) {
        text += QStringLiteral(" visible");
    }
    if (Facts.Enabled) {
        text += QStringLiteral(" enabled");
    }
    if (Facts.TabStop) {
        text += QStringLiteral(" tabstop");
    }
    return text;
}

void ShowFocusedControl()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        return;
    }
    FocusedControlFacts facts;
    facts.ClassName = className(focus);
    facts.NamePath = ControlFullName(focus);
    // For a child widget, the owner is the top-level window it sits on.
    if (focus->parentWidget()) {
        facts.OwnerClassName = className(focus->window());
    }
    // isHidden reads the widget's own flag, so a control inside a hidden container still counts as
    // visible.
    facts.Visible = !focus->isHidden();
    facts.Enabled = OwnEnabled(focus);
    // True for any policy that includes tab focus, such as Qt::StrongFocus.
    facts.TabStop = focus->focusPolicy() & Qt::TabFocus;
    ShowInfo(FocusedControlText(facts));
}

} // namespace frigano
