#pragma once

namespace frigano::test {

// How long a test waits at most for a helper process, another thread or the window manager:
// enough for a loaded machine of two cores. A poll returns as soon as it sees what it waits
// for, so a pass never takes this long.
inline constexpr int kWarteMs = 10000;

} // namespace frigano::test
