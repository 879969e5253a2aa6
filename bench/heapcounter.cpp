/*
 * When FRIGANO_BENCH_HEAP_COUNTER is defined, the process's malloc family is replaced by wrappers
 * that forward to glibc's own entry points. While counting is on, the wrappers add each block's
 * usable size to a shared balance on allocation and subtract it on release, and they raise a peak
 * whenever the balance climbs past it. startHeapCount zeroes the balance and the peak before it
 * switches counting on. stopHeapCount switches counting off and returns the peak. A block
 * allocated before the start but freed during counting lowers the balance, so the balance can go
 * negative. Without the macro, the same functions report no counter and return zeros.
 */
#include "heapcounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#ifdef FRIGANO_BENCH_HEAP_COUNTER

#include <malloc.h>

// glibc's own allocator under its second names; the definitions below replace the public
// ones for the whole process and forward to these.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);
}

namespace {

// Relaxed atomics: the wrappers run on every thread, and only the totals matter, not their order
// against other memory.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_balance{0};
std::atomic<long long> g_peak{0};

bool counting()
{
    return g_counting.load(std::memory_order_relaxed);
}

// Worked example: with a balance of 100, adding 50 gives now = 150. If the peak is 120, the
// exchange raises it to 150. If another thread has raised the peak to 200 meanwhile, the failed
// exchange reloads 200 and the loop ends.
void count(long long delta)
{
    if (delta == 0 || !counting()) {
        return;
    }
    const long long now = g_balance.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

long long usable(void *block)
{
    // A null block counts 0, so free(nullptr) and a failed allocation leave the balance unchanged.
    return block ? static_cast<long long>(malloc_usable_size(block)) : 0;
}

// Blocks are looked at only while counting: the benchmarks that do not count pay nothing
// beyond glibc's allocator.
void *counted(void *block)
{
    if (counting()) {
        count(usable(block));
    }
    return block;
}

} // namespace

extern "C" {

void *malloc(std::size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *block, std::size_t size) noexcept
{
    if (!counting()) {
        return __libc_realloc(block, size);
    }
    // The growth counted is the change in usable size: a 24-byte block moved to a 40-byte one adds
    // 16.
    const long long before = usable(block);
    void *moved = __libc_realloc(block, size);
    if (moved) {
        count(usable(moved) - before);
    } else if (block && size == 0) {
        count(-before); // freed
    }
    return moved;
}

void free(void *block) noexcept
{
    if (counting()) {
        count(-usable(block));
    }
    __libc_free(block);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size) noexcept
{
    // The alignment must be a power of two of at least a pointer's size: 8 and 16 pass, but 12
    // fails. On failure, *result stays untouched.
    if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void *block = __libc_memalign(alignment, size);
    if (!block) {
        return ENOMEM;
    }
    *result = counted(block);
    return 0;
}

} // extern "C"

namespace frigano::bench {

bool heapCounterAvailable()
{
    return true;
}

void startHeapCount()
{
    // The balance and peak are reset before counting turns on, so a new run never inherits the
    // last run's numbers.
    g_balance = 0;
    g_peak = 0;
    g_counting = true;
}

std::size_t stopHeapCount()
{
    // Counting is switched off before the peak is read, so the returned value is fixed from here
    // on.
    g_counting = false;
    return static_cast<std::size_t>(g_peak.load());
}

long long heapBalance()
{
    return g_balance.load();
}

} // namespace frigano::bench

#else

namespace frigano::bench {

bool heapCounterAvailable()
{
    return false;
}

void startHeapCount() { }

long long heapBalance()
{
    return 0;
}

std::size_t stopHeapCount()
{
    return 0;
}

} // namespace frigano::bench

#endif
