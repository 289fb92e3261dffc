#pragma once
// The coin purse: the whole coins the player holds across runs. It never goes below 0; the save
// file keeps it under "Coin" (src/meta/SaveManager.cpp), and GameManager's GainCoin and ReduceCoin
// are the game's ways in.
//
//   purse.Add(12);
//   if (purse.Pay(price)) ...   // false, with nothing changed, if the purse holds less

#include <cstdint>

class Purse {
public:
    std::int32_t coins() const { return coins_; }

    // Adds whole coins; a sum past the largest purse stays at it.
    void Add(std::int32_t amount);
    // Takes `price` if the purse holds at least that much; false, with nothing changed, if not.
    bool Pay(std::int32_t price);
    // The purse as a save file holds it: below 0 reads as empty, past the largest purse as it, and
    // a fraction is dropped.
    void Load(float saved);
    void Set(std::int32_t coins) { coins_ = coins; }

private:
    std::int32_t coins_ = 0;
};
