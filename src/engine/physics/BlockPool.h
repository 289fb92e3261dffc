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
// a request takes a kept block of its own class or up to three larger (at most about twice its
// size), but one of a size new to its class (most often an array sized by the bodies or contacts,
// a little larger each time the world grows) only a block at least a class larger: room to grow.
// When none is kept, a request of the size last asked for in its class, with blocks of the class
// out (the simulation's contact chunks, all of one size, which it keeps while the world lives),
// takes a quarter more of them in one piece from the heap, and any other comes three classes
// larger than asked.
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
    void* Hand(std::size_t sizeClass, std::size_t bytes);  // a kept block of the class, for `bytes`

    mutable std::mutex mutex_;
    std::array<void*, kClasses> kept_{};             // by size class: the first kept block
    std::array<std::size_t, kClasses> out_{};        // by the class asked for: blocks not given back
    std::array<std::size_t, kClasses> lastAsked_{};  // by the class asked for: its last request's bytes
    std::size_t keptCount_ = 0;
    void* pieces_ = nullptr;  // the last piece taken from the heap, which leads to the others
};

}  // namespace engine
