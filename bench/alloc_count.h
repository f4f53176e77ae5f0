#pragma once
// Every allocation of the benchmark program is counted here (the counting
// allocator lives in path_bench.cpp); under AddressSanitizer nothing is.

#include <atomic>

namespace hm::bench {
extern std::atomic<long long> g_allocs;
}
