#pragma once
// Counts the allocations of the program that includes this header: it
// replaces the global operator new and delete, so exactly one source file of
// a benchmark program includes it. Read Bench::Allocations() around the code
// measured.

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced global operators pair malloc with free themselves; the
// compiler only sees a free after a new once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Bench {

inline std::atomic<long> g_Allocations{0};

inline long Allocations() { return g_Allocations.load(); }

}  // namespace Bench

void* operator new(std::size_t size) {
  ++Bench::g_Allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
