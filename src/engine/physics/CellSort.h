#pragma once
// A counting sort of n items by grid cell, stable (items of a cell keep their order), for the
// physics' uniform grids:
//
//   SortByCell(n, cells, [&](int i) { return cellOf[i]; }, starts, [&](int k, int i) { sorted[k] = i; });
//
// `starts` gets where each cell's run begins, with one more entry than cells (the last is n).

#include <cstddef>
#include <vector>

namespace engine {

template <class CellOf, class Put>
void SortByCell(int n, int cells, CellOf cellOf, std::vector<int>& starts, Put put) {
    starts.assign(static_cast<std::size_t>(cells) + 1, 0);
    for (int i = 0; i < n; ++i)
        ++starts[static_cast<std::size_t>(cellOf(i)) + 1];
    for (std::size_t c = 1; c < starts.size(); ++c)
        starts[c] += starts[c - 1];
    // Each start is used as its cell's fill point...
    for (int i = 0; i < n; ++i)
        put(starts[static_cast<std::size_t>(cellOf(i))]++, i);
    // ...which moved every start one cell on: move them back.
    for (std::size_t c = starts.size() - 1; c > 0; --c)
        starts[c] = starts[c - 1];
    starts[0] = 0;
}

}  // namespace engine
