#pragma once

namespace frigano {

// Gives the heap's free memory back to the system (glibc keeps what a large piece of work
// freed in its lists, resident); nothing where the C library cannot.
void FreienHeapZurueckgeben();

} // namespace frigano
