#pragma once

#include <ctime>

namespace frigano::bench {

// CPU time of this thread in seconds: the machine's other work does not count.
inline double cpuSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace frigano::bench
