#pragma once
// Every allocation the benchmark program makes is counted, so a benchmark can
// show that its loop allocates nothing. Under AddressSanitizer the sanitizer
// keeps the allocator and the count stays at 0.

namespace hm::bench {

long long allocations();

// Steps the game one frame an iteration and reports the allocations a frame.
template <class State, class Runtime>
void run_frames(State& state, Runtime& rt) {
  long long frames = 0;
  const long long before = allocations();
  for (auto _ : state) {
    rt.step();
    ++frames;
  }
  const long long allocs = allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}

}  // namespace hm::bench
