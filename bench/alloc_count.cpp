/*
 * Replaces the global operator new and delete with malloc and free, adding each request to one
 * counter that allocations() reads.
 */
#include "bench/alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// GCC cannot tell that these replace the global pair as a whole.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long long> g_allocs{0};
}

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
  // Counted before malloc, so a failed request counts too. Relaxed order is enough because no
  // other data depends on the counter.
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace hm::bench {

long long allocations() { return g_allocs.load(std::memory_order_relaxed); }

}  // namespace hm::bench
