#include "engine/physics/BlockPool.h"

#include <bit>
#include <cstdlib>
#include <new>

namespace engine {

namespace {

// In front of every block: its size class. As long as malloc's alignment, so the block keeps it.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kSmallest = 64;

}  // namespace

BlockPool& BlockPool::Shared() {
    static auto* pool = new BlockPool;  // never destroyed: the simulation frees into it at exit too
    return *pool;
}

BlockPool::~BlockPool() {
    for (const auto& blocks : kept_) {
        for (void* block : blocks)
            std::free(static_cast<unsigned char*>(block) - kHeader);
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
    const std::size_t sizeClass = ClassOf(bytes);
    {
        std::lock_guard lock(mutex_);
        if (sizeClass < kept_.size() && !kept_[sizeClass].empty()) {
            void* block = kept_[sizeClass].back();
            kept_[sizeClass].pop_back();
            return block;
        }
    }
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + BytesOf(sizeClass)));
    if (!raw) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(raw) = sizeClass;
    return raw + kHeader;
}

void BlockPool::Give(void* block) {
    if (!block) return;
    unsigned char* raw = static_cast<unsigned char*>(block) - kHeader;
    const std::size_t sizeClass = *reinterpret_cast<const std::size_t*>(raw);
    std::lock_guard lock(mutex_);
    if (kept_.size() <= sizeClass) kept_.resize(sizeClass + 1);
    kept_[sizeClass].push_back(block);
}

std::size_t BlockPool::kept() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& blocks : kept_)
        n += blocks.size();
    return n;
}

}  // namespace engine
