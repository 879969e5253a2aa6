#pragma once

#include <functional>

namespace frigano {

// Whether event processing during a wait delivers the user's input.
enum class UserInput {
    // Paints, timers and other events run; clicks and keys stay queued for later.
    Held,
    // Everything runs; used while the application-modal wait window is shown, which keeps
    // input away from the program's other windows.
    Delivered
};

// The one place where the wait window and the progress bar process pending events: the
// installed handler, else the application's event processing (the hint window hidden first).
void processWaitMessages(UserInput Input);
// Installs a handler (tests count the calls); an empty function restores the default.
void setWaitMessageHandler(std::function<void(UserInput)> Handler);

} // namespace frigano
