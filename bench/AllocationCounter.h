#pragma once
// Counts the program's heap allocations: the benchmarks replace the C allocator (malloc, calloc,
// realloc and the aligned forms) with one that counts every call, `operator new`'s and the
// libraries' alike, so a benchmark can report what a frame or a volley costs the heap.
//
//   long long before = bench::AllocationCount();
//   scene.Frame(1.0f / 60);
//   state.counters["allocs/frame"] = double(bench::AllocationCount() - before);

namespace bench {

long long AllocationCount();

}  // namespace bench
