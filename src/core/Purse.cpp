/*
 * Adds, pays and loads whole coins, stopping at the 32-bit maximum instead of overflowing.
 */
#include "core/Purse.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

}  // namespace

void Purse::Add(std::int32_t amount) {
    // Compares with the room left, because the sum itself could overflow.
    coins_ = amount > 0 && amount > kMost - coins_ ? kMost : coins_ + amount;
}

bool Purse::Pay(std::int32_t price) {
    if (coins_ < price) return false;
    coins_ -= price;
    return true;
}

void Purse::Load(float saved) {
    // The negated test also sends NaN to 0.
    if (!(saved > 0)) {
        coins_ = 0;
    } else if (saved >= static_cast<float>(kMost)) {
        coins_ = kMost;
    } else {
        coins_ = static_cast<std::int32_t>(std::trunc(saved));
    }
}
