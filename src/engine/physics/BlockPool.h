#pragma once
// Heap blocks kept for reuse: a block given back is handed out again for a later request of about
// its size instead of going back to the heap. The simulation takes its memory through here (see
// PhysicsWorld.cpp): its step asks for arrays sized by the bodies and contacts of each island, more
// than its own fixed scratch space holds in a large crowd, and frees them before the step ends, so
// that every step of a steady crowd would otherwise take and free the same blocks from the heap.
//
//   void* p = BlockPool::Shared().Take(bytes);   // at least `bytes`, aligned as malloc's
//   BlockPool::Shared().Give(p);                 // kept for the next Take of its size class
//
// Sizes are rounded up to a class (four per power of two, so a block is at most a quarter larger
// than asked for, or 64 bytes for the smallest); a class keeps every block given back to it, so the
// pool holds the most that was ever out at once, and never returns it to the heap.

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class BlockPool {
public:
    // The pool the simulation uses, alive to the end of the program.
    static BlockPool& Shared();

    BlockPool() = default;
    ~BlockPool();  // frees the blocks kept; those still out are the taker's to give back first
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take(std::size_t bytes);
    void Give(void* block);  // null is fine
    // The blocks kept now, waiting for a Take.
    std::size_t kept() const;

private:
    static std::size_t ClassOf(std::size_t bytes);
    static std::size_t BytesOf(std::size_t sizeClass);

    mutable std::mutex mutex_;
    std::vector<std::vector<void*>> kept_;  // by size class
};

}  // namespace engine
