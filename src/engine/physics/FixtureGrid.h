#pragma once
// The fixtures of the simulation's enabled bodies (those in its broad phase) binned into a uniform
// grid, for the triggers' overlap look-ups after a step: a look-up in a grid built once a step is
// a few cells' runs, where a look-up in the simulation's own tree walks its branches, and a field
// with a thousand pickups lying makes a thousand look-ups a step.
//
//   grid.Build(world);                                  // after the step
//   grid.Visit(box, [](b2Fixture& f) { ... });           // every fixture whose box meets `box`
//
// A fixture is visited when its box, grown by the touch tolerance of ShapesOverlap, meets the box
// asked about: every fixture that can overlap a shape inside it. Large fixtures (walls) are kept
// apart and looked at by every look-up. Storage is kept from step to step: a steady world's
// look-ups cost the heap nothing.

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace engine {

class FixtureGrid {
public:
    void Build(b2World& world);

    template <class Visitor>
    void Visit(const b2AABB& box, Visitor&& visit) const {
        for (const Item& item : large_) {
            if (Meets(item.box, box)) visit(*item.fixture);
        }
        if (columns_ == 0) return;
        const int c0 = Column(box.lowerBound.x - reach_), c1 = Column(box.upperBound.x + reach_);
        const int r0 = Row(box.lowerBound.y - reach_), r1 = Row(box.upperBound.y + reach_);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const int at = r * columns_ + c;
                for (int k = cellStart_[at]; k < cellStart_[at + 1]; ++k) {
                    const Item& item = sorted_[k];
                    if (Meets(item.box, box)) visit(*item.fixture);
                }
            }
        }
    }

private:
    struct Item {
        b2AABB box;  // grown by the touch tolerance
        b2Fixture* fixture;
    };

    static bool Meets(const b2AABB& a, const b2AABB& b) {
        return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
               a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
    }
    // The cell along an axis, clamped to the grid (a cast truncates towards zero, which the clamp
    // at 0 makes the same as rounding down).
    static int Cell(float at, float from, float size, int cells) {
        return static_cast<int>(std::clamp((at - from) / size, 0.0f, static_cast<float>(cells - 1)));
    }
    int Column(float x) const { return Cell(x, left_, cellSize_, columns_); }
    int Row(float y) const { return Cell(y, bottom_, cellSize_, rows_); }
    int CellOf(const b2AABB& box) const;

    std::vector<Item> items_, large_, sorted_;
    std::vector<int> cellStart_;
    float cellSize_ = 0, left_ = 0, bottom_ = 0;
    float reach_ = 0;  // half the largest binned box: how far a cell's boxes stick out of it
    int columns_ = 0, rows_ = 0;
};

}  // namespace engine
