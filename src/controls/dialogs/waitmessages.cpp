/*
 * Routes event processing during waits through one function: an installed handler replaces the
 * default, which either delivers the user's input or holds it back, as Input says.
 */
#include "waitmessages.h"

#include "draw/screen.h"

#include <QCoreApplication>

namespace frigano {

namespace {

std::function<void(UserInput)> &handler()
{
    // Empty until setWaitMessageHandler stores a function.
    static std::function<void(UserInput)> h;
    return h;
}

} // namespace

void processWaitMessages(UserInput Input)
{
    if (handler()) {
        handler()(Input);
        return;
    }
    if (Input == UserInput::Delivered) {
        myProcessMessages();
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void setWaitMessageHandler(std::function<void(UserInput)> Handler)
{
    handler() = std::move(Handler);
}

} // namespace frigano
