#pragma once
// Counts the program's heap allocations: the benchmarks replace the global operator new with one
// that counts every call, so a benchmark can report what a frame or a volley costs the heap.
//
//   long long before = bench::AllocationCount();
//   scene.Frame(1.0f / 60);
//   state.counters["allocs/frame"] = double(bench::AllocationCount() - before);

namespace bench {

long long AllocationCount();

}  // namespace bench
