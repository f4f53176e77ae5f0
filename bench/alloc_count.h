#pragma once
// Every allocation the benchmark program makes is counted, so a benchmark can
// show that its loop allocates nothing. Under AddressSanitizer the sanitizer
// keeps the allocator and the count stays at 0.

namespace hm::bench {

long long allocations();

}  // namespace hm::bench
