#include "engine/physics/CrowdPass.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/CellSort.h"

namespace engine {

namespace {

// The simulation's own position solver settings, so that a pair overlaps here as much as it would
// there: the overlap left alone, the share of the rest pushed out per iteration, the cap on one
// push, and as many iterations as the world's step runs.
constexpr float kSlop = b2_linearSlop;
constexpr float kShare = b2_baumgarte;
constexpr float kMostPush = b2_maxLinearCorrection;
constexpr int kIterations = 3;
// A grid wider than this along an axis (a straggler far off) gets coarser cells instead.
constexpr int kMostCellsAcross = 512;

}  // namespace

void CrowdPass::Clear() {
    x_.clear();
    y_.clear();
    radius_.clear();
    inverseMass_.clear();
    near_.clear();
}

int CrowdPass::Add(Point centre, float radius, float inverseMass, bool near) {
    x_.push_back(centre.x);
    y_.push_back(centre.y);
    radius_.push_back(radius);
    inverseMass_.push_back(inverseMass);
    near_.push_back(near ? 1 : 0);
    return size() - 1;
}

void CrowdPass::Separate() {
    pairs_.clear();
    columns_ = rows_ = 0;
    if (x_.empty()) return;
    Bin();
    FindPairs();
    if (pairs_.empty()) return;
    for (int i = 0; i < kIterations; ++i) {
        if (SolveOnce()) break;
    }
    Bin();  // where they ended, for FarIn
}

void CrowdPass::FarIn(Point low, Point high, std::vector<int>& out) const {
    out.clear();
    if (columns_ == 0) return;
    // A box wholly beside the grid would otherwise scan the edge cells it is clamped to.
    const float reach = cellSize_ + largest_;
    if (high.x + reach < left_ || low.x - reach > left_ + columns_ * cellSize_ || high.y + reach < bottom_ ||
        low.y - reach > bottom_ + rows_ * cellSize_)
        return;
    auto cell = [this](float at, float from, int cells) {
        return std::clamp(static_cast<int>(std::floor((at - from) / cellSize_)), 0, cells - 1);
    };
    const int c0 = cell(low.x - largest_, left_, columns_), c1 = cell(high.x + largest_, left_, columns_);
    const int r0 = cell(low.y - largest_, bottom_, rows_), r1 = cell(high.y + largest_, bottom_, rows_);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const int at = r * columns_ + c;
            for (int k = cellStart_[at]; k < cellStart_[at + 1]; ++k) {
                const int i = sorted_[k];
                if (near_[i]) continue;
                if (x_[i] + radius_[i] < low.x || x_[i] - radius_[i] > high.x || y_[i] + radius_[i] < low.y ||
                    y_[i] - radius_[i] > high.y)
                    continue;
                out.push_back(i);
            }
        }
    }
}

// A counting sort of the members by grid cell: a cell is as wide as the largest circle, so a
// member touches only members of its own cell and the eight around it.
void CrowdPass::Bin() {
    const int n = size();
    float largest = 0, left = x_[0], right = x_[0], bottom = y_[0], top = y_[0];
    for (int i = 0; i < n; ++i) {
        largest = std::max(largest, radius_[i]);
        left = std::min(left, x_[i]);
        right = std::max(right, x_[i]);
        bottom = std::min(bottom, y_[i]);
        top = std::max(top, y_[i]);
    }
    largest_ = largest;
    cellSize_ = std::max({2 * largest + kSlop, (right - left) / kMostCellsAcross, (top - bottom) / kMostCellsAcross,
                          1e-3f});
    left_ = left;
    bottom_ = bottom;
    columns_ = std::min(static_cast<int>((right - left) / cellSize_) + 1, kMostCellsAcross + 1);
    rows_ = std::min(static_cast<int>((top - bottom) / cellSize_) + 1, kMostCellsAcross + 1);
    cellOf_.resize(n);
    for (int i = 0; i < n; ++i) {
        const int column = std::min(static_cast<int>((x_[i] - left_) / cellSize_), columns_ - 1);
        const int row = std::min(static_cast<int>((y_[i] - bottom_) / cellSize_), rows_ - 1);
        cellOf_[i] = row * columns_ + column;
    }
    sorted_.resize(n);
    // Members in order within each cell.
    SortByCell(
        n, columns_ * rows_, [this](int i) { return cellOf_[i]; }, cellStart_,
        [this](int k, int i) { sorted_[k] = i; });
}

// Every pair touching now with at least one member that is not near, each once (the lower index
// first): by the lower index, then by cell and index of the other, the same order for the same crowd.
// A cell's members are in order and `a` only grows, so each cell keeps a cursor on its first member
// after the current `a`: it only moves forward, instead of a search per member and cell.
void CrowdPass::FindPairs() {
    const int n = size(), columns = columns_, rows = rows_;
    const float *x = x_.data(), *y = y_.data(), *radius = radius_.data();
    const std::uint8_t* near = near_.data();
    const int *cellOf = cellOf_.data(), *cellStart = cellStart_.data(), *sorted = sorted_.data();
    after_.assign(cellStart_.begin(), cellStart_.end() - 1);
    int* after = after_.data();
    // Every candidate is written after the pairs found and kept only if it touches: in a packed
    // crowd whether a candidate touches is a coin toss, which as a branch is mispredicted often.
    std::size_t count = 0;
    for (int a = 0; a < n; ++a) {
        const int cell = cellOf[a];
        const int column = cell % columns, row = cell / columns;
        const bool nearA = near[a] != 0;
        const float xa = x[a], ya = y[a], ra = radius[a];
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r) {
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c) {
                const int at = r * columns + c;
                const int end = cellStart[at + 1];
                int k = after[at];
                while (k < end && sorted[k] <= a) ++k;
                after[at] = k;
                const std::size_t most = count + static_cast<std::size_t>(end - k);
                if (pairs_.size() < most) pairs_.resize(std::max({2 * pairs_.size(), most, pairs_.capacity()}));
                Pair* out = pairs_.data();
                for (; k < end; ++k) {
                    const int b = sorted[k];
                    const float dx = x[b] - xa, dy = y[b] - ya;
                    const float reach = ra + radius[b];
                    out[count] = {a, b};
                    const bool touches = dx * dx + dy * dy <= reach * reach;
                    count += static_cast<std::size_t>(touches & !(nearA & (near[b] != 0)));
                }
            }
        }
    }
    pairs_.resize(count);
}

bool CrowdPass::SolveOnce() {
    float deepest = 0;
    for (const Pair& p : pairs_) {
        float nx = x_[p.b] - x_[p.a], ny = y_[p.b] - y_[p.a];
        const float length = std::sqrt(nx * nx + ny * ny);
        if (length >= b2_epsilon) {
            nx /= length;
            ny /= length;
        }
        const float separation = (x_[p.b] - x_[p.a]) * nx + (y_[p.b] - y_[p.a]) * ny - radius_[p.a] - radius_[p.b];
        deepest = std::min(deepest, separation);
        const float push = std::clamp(kShare * (separation + kSlop), -kMostPush, 0.0f);
        const float k = inverseMass_[p.a] + inverseMass_[p.b];
        const float impulse = k > 0 ? -push / k : 0;
        x_[p.a] -= inverseMass_[p.a] * impulse * nx;
        y_[p.a] -= inverseMass_[p.a] * impulse * ny;
        x_[p.b] += inverseMass_[p.b] * impulse * nx;
        y_[p.b] += inverseMass_[p.b] * impulse * ny;
    }
    return deepest >= -3 * kSlop;
}

}  // namespace engine
