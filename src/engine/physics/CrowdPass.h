#pragma once
// Separates a crowd of circles that overlap, the way the simulation's position solver does for
// circles on bodies that never turn: each touching pair is pushed apart along the line between
// their centres by a share of its overlap beyond the slop, no more than a cap per iteration, the
// lighter one further; a few iterations over every pair, ending early once no pair overlaps by
// more than a little. The physics world hands it the walkers it keeps out of the simulation's own
// contacts (see PhysicsWorld.h) once per step, in meters.
//
//   crowd.Clear();
//   int i = crowd.Add(centre, radius, 1 / mass, near);   // indices count up from 0
//   crowd.Separate();
//   b2Vec2 moved = crowd.centre(i);
//
// Members marked near are separated from each other elsewhere: only pairs with at least one other
// member are solved here. Pairs are found through a uniform grid (a counting sort by cell) and
// solved in member order, so the same crowd always ends in the same place. Storage is kept from
// step to step: a crowd of a steady size costs the heap nothing.

#include <cstdint>
#include <vector>

namespace engine {

class CrowdPass {
public:
    struct Point {
        float x = 0;
        float y = 0;
    };

    void Clear();
    int Add(Point centre, float radius, float inverseMass, bool near);
    void Separate();

    int size() const { return static_cast<int>(x_.size()); }
    Point centre(int i) const { return {x_[i], y_[i]}; }
    // The pairs touching when Separate began, as indices into the members.
    int pairCount() const { return static_cast<int>(pairs_.size()); }
    // After Separate: the members not near whose circles overlap the box, in no set order.
    void FarIn(Point low, Point high, std::vector<int>& out) const;

private:
    void Bin();
    void FindPairs();
    // One iteration over every pair; true once no pair overlaps by more than the solver lets be.
    bool SolveOnce();

    std::vector<float> x_, y_, radius_, inverseMass_;
    std::vector<std::uint8_t> near_;
    // The grid: members sorted by cell, and where each cell's run starts (one more entry than cells).
    float cellSize_ = 0, left_ = 0, bottom_ = 0, largest_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellOf_, cellStart_, sorted_;
    std::vector<int> after_;  // FindPairs' cursor in each cell
    struct Pair {
        Pair() {}  // left unset: FindPairs grows the list ahead of what it writes
        Pair(int first, int second) : a(first), b(second) {}
        int a, b;
    };
    std::vector<Pair> pairs_;
};

}  // namespace engine
