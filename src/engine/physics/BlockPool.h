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
// Sizes are rounded up to a class (four per power of two, the smallest 64 bytes); a class keeps
// every block given back to it, so the pool holds the most that was ever out at once, and never
// returns it to the heap. What a world needs mostly grows with it, so the pool grows ahead of it:
// a request takes a kept block of its class or up to three classes larger (at most about twice
// its size); when none is kept, a request of a size with blocks out already (the simulation's
// contact chunks, which it keeps while the world lives) takes a quarter more of them in one piece
// from the heap, and a lone one (most often an array sized by the bodies or contacts, a little
// larger each time the world grows) comes three classes larger than asked, with room to grow.
// Keeping a block costs the heap nothing: the kept list runs through the kept blocks themselves.

#include <array>
#include <cstddef>
#include <mutex>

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
    // Enough classes for any request below 2^31 bytes (the simulation asks in 32-bit sizes).
    static constexpr std::size_t kClasses = 4 * 26;

    static std::size_t ClassOf(std::size_t bytes);
    static std::size_t BytesOf(std::size_t sizeClass);
    void Keep(std::size_t sizeClass, void* block);
    void* Hand(std::size_t sizeClass, std::size_t asked);

    mutable std::mutex mutex_;
    std::array<void*, kClasses> kept_{};       // by size class: the first kept block
    std::array<std::size_t, kClasses> out_{};  // by the class asked for: blocks not given back
    std::size_t keptCount_ = 0;
    void* pieces_ = nullptr;  // the last piece taken from the heap, which leads to the others
};

}  // namespace engine
