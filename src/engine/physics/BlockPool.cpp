#include "engine/physics/BlockPool.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace engine {

namespace {

// In front of every block: its size class and the class asked for; in front of every piece taken
// from the heap: the piece taken before it. As long as malloc's alignment, so what follows keeps it.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kSmallest = 64;
// A request is served from a kept block of its own class or of the next ones, up to this many
// classes larger (a block at most about twice the request).
constexpr std::size_t kReach = 3;

struct Header {
    std::size_t sizeClass, asked;
};
static_assert(sizeof(Header) <= kHeader);

Header& HeaderOf(void* block) {
    return *reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - kHeader);
}

// A kept block holds the next kept block of its class in its first bytes.
void*& NextOf(void* block) {
    return *static_cast<void**>(block);
}

}  // namespace

BlockPool& BlockPool::Shared() {
    static auto* pool = new BlockPool;  // never destroyed: the simulation frees into it at exit too
    return *pool;
}

BlockPool::~BlockPool() {
    while (pieces_) {
        void* piece = pieces_;
        pieces_ = NextOf(piece);
        std::free(piece);
    }
}

// Class 0 holds up to 64 bytes; above that each power of two splits into four steps.
std::size_t BlockPool::ClassOf(std::size_t bytes) {
    if (bytes <= kSmallest) return 0;
    const int top = std::bit_width(bytes - 1) - 1;  // the highest bit of bytes - 1
    const std::size_t quarter = std::size_t{1} << (top - 2);
    const std::size_t step = (bytes - 1 - (std::size_t{1} << top)) / quarter;  // 0 to 3
    return static_cast<std::size_t>(top - 6) * 4 + step + 1;
}

std::size_t BlockPool::BytesOf(std::size_t sizeClass) {
    if (sizeClass == 0) return kSmallest;
    const std::size_t top = (sizeClass - 1) / 4 + 6, step = (sizeClass - 1) % 4;
    return (std::size_t{1} << top) + (step + 1) * (std::size_t{1} << (top - 2));
}

void* BlockPool::Take(std::size_t bytes) {
    const std::size_t wanted = ClassOf(bytes);
    if (wanted + kReach >= kClasses) throw std::bad_alloc();
    std::lock_guard lock(mutex_);
    // The size last asked for in this class, asked again, may take a block of its own class: the
    // simulation's contact chunks are all of one size, and an array often stays the same. A new
    // size is most often an array that grows step by step (sized by the bodies or contacts): it
    // takes a block at least a class larger, so that it keeps room to grow however the block came
    // (one given back by an array that moved on would otherwise just hold it, and the next steps'
    // few more contacts would go past it).
    const bool again = lastAsked_[wanted] == bytes;
    for (std::size_t c = again ? wanted : wanted + 1; c <= wanted + kReach; ++c) {
        if (kept_[c]) return Hand(c, bytes);
    }
    // Dry. A size asked again while blocks of its class are out is one the caller keeps many of: a
    // quarter more of them come in one piece. Any other comes with room to grow, in the largest
    // class a request of this size reaches. (The class alone would not tell them apart: a step's
    // contact arrays can share theirs with an array the simulation keeps, its broad phase's pairs.)
    const bool many = again && out_[wanted] > 0;
    const std::size_t sizeClass = many ? wanted : wanted + kReach;
    const std::size_t blocks = many ? std::max<std::size_t>(1, out_[wanted] / 4) : 1;
    const std::size_t stride = kHeader + BytesOf(sizeClass);
    auto* piece = static_cast<unsigned char*>(std::malloc(kHeader + blocks * stride));
    if (!piece) throw std::bad_alloc();
    NextOf(piece) = pieces_;
    pieces_ = piece;
    for (std::size_t i = 0; i < blocks; ++i) {
        void* block = piece + kHeader + i * stride + kHeader;
        HeaderOf(block).sizeClass = sizeClass;
        Keep(sizeClass, block);
    }
    return Hand(sizeClass, bytes);
}

void BlockPool::Give(void* block) {
    if (!block) return;
    const Header header = HeaderOf(block);
    std::lock_guard lock(mutex_);
    Keep(header.sizeClass, block);
    --out_[header.asked];
}

void BlockPool::Keep(std::size_t sizeClass, void* block) {
    NextOf(block) = kept_[sizeClass];
    kept_[sizeClass] = block;
    ++keptCount_;
}

void* BlockPool::Hand(std::size_t sizeClass, std::size_t bytes) {
    const std::size_t asked = ClassOf(bytes);
    void* block = kept_[sizeClass];
    kept_[sizeClass] = NextOf(block);
    --keptCount_;
    HeaderOf(block).asked = asked;
    ++out_[asked];
    lastAsked_[asked] = bytes;
    return block;
}

std::size_t BlockPool::kept() const {
    std::lock_guard lock(mutex_);
    return keptCount_;
}

}  // namespace engine
