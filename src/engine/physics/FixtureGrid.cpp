#include "engine/physics/FixtureGrid.h"

#include <algorithm>

#include "engine/physics/CellSort.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {

namespace {

// A cell as wide as a large walker (in meters); a fixture wider than a cell goes on the large list.
constexpr float kCellSize = 2;
// A grid wider than this along an axis (a straggler far off) gets coarser cells instead.
constexpr int kMostCellsAcross = 512;

b2Vec2 CentreOf(const b2AABB& box) {
    return 0.5f * (box.lowerBound + box.upperBound);
}

}  // namespace

void FixtureGrid::Build(b2World& world) {
    items_.clear();
    large_.clear();
    const b2Vec2 grow(kShapeTouchTolerance, kShapeTouchTolerance);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            box.lowerBound -= grow;
            box.upperBound += grow;
            const b2Vec2 size = box.upperBound - box.lowerBound;
            (std::max(size.x, size.y) > kCellSize ? large_ : items_).push_back({box, f});
        }
    }
    columns_ = rows_ = 0;
    if (items_.empty()) return;
    b2Vec2 low = CentreOf(items_[0].box), high = low;
    reach_ = 0;
    for (const Item& item : items_) {
        low = b2Min(low, CentreOf(item.box));
        high = b2Max(high, CentreOf(item.box));
        const b2Vec2 size = item.box.upperBound - item.box.lowerBound;
        reach_ = std::max({reach_, size.x / 2, size.y / 2});
    }
    cellSize_ = std::max({kCellSize, (high.x - low.x) / kMostCellsAcross, (high.y - low.y) / kMostCellsAcross});
    left_ = low.x;
    bottom_ = low.y;
    columns_ = std::min(static_cast<int>((high.x - low.x) / cellSize_) + 1, kMostCellsAcross + 1);
    rows_ = std::min(static_cast<int>((high.y - low.y) / cellSize_) + 1, kMostCellsAcross + 1);
    // By the cell of each box's centre.
    sorted_.resize(items_.size());
    SortByCell(
        static_cast<int>(items_.size()), columns_ * rows_, [this](int i) { return CellOf(items_[i].box); },
        cellStart_, [this](int k, int i) { sorted_[k] = items_[i]; });
}

int FixtureGrid::CellOf(const b2AABB& box) const {
    const b2Vec2 centre = CentreOf(box);
    return Row(centre.y) * columns_ + Column(centre.x);
}

}  // namespace engine
