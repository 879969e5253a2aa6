#pragma once

#include <QString>

namespace frigano {

// What form validation asks of a list view: its check handler (OnCheck) and its error
// state. The list view implements it.
class CheckedListView
{
public:
    virtual ~CheckedListView() = default;

    virtual bool HasCheckHandler() const = 0;
    // Runs the check handler with Text ("Ok" on entry); the handler answers in Text.
    virtual void RunCheck(QString &Text) = 0;
    // The view's error state, as the handler left it.
    virtual bool Fehler() const = 0;
};

} // namespace frigano
