#pragma once

#include <cstddef>

namespace frigano::bench {

// The heap the process holds, counted through malloc, calloc, realloc, free and the aligned
// allocators of this executable (C++ new and Qt's containers end there too), in the usable
// bytes of each block. Not available in a sanitizer build, whose runtime owns malloc.
bool heapCounterAvailable();

// Starts counting from a balance of 0.
void startHeapCount();
// Stops counting; the highest balance since the start, in bytes (0 when not available).
std::size_t stopHeapCount();
// The balance since the start, in bytes: what is held now that was not held then (negative
// when more was freed; 0 when not available).
long long heapBalance();

} // namespace frigano::bench
