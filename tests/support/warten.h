#pragma once

namespace frigano::test {

// How long a test waits at most for what the machine decides: a helper process to start or
// end, another thread, the window system to expose, frame, stack or activate a window. Enough
// for a loaded machine of two cores beside a full build; a poll returns as soon as it sees what
// it waits for, so a pass never takes this long, and only a state that never comes fails.
inline constexpr int kWarteMs = 60000;

} // namespace frigano::test
