#pragma once

namespace frigano {

// The foundation's start-up, once per process (a second call does nothing): the defaults
// of progInfo() (button captions, blink rate 500 ms, log buffer on, collector switches
// off, currency format "x"/"x"/-1, last action = now, print switches on, the support
// address and the home page from the build settings FRIGANO_SUPPORT_EMAIL and
// FRIGANO_HOMEPAGE, both empty by default) and the number format captured from the system
// locale.
void FoundationStart();
// Applies the same defaults again, unguarded; test fixtures call it after resetProgInfo().
void applyFoundationDefaults();
// The foundation's end: frees the log buffer when the program end has not done so and
// empties the daylight-saving cache.
void FoundationEnd();

} // namespace frigano
