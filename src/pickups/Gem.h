#pragma once
// An experience gem. It joins the game controller's gem list when it starts and pays its
// experience when collected. At the level cap every gem on the field becomes a coin instead.
//
//   gem.GetGemAnimation();   // its collection starts, as when the pick-up circle touches it
//   gem.ChangeGemToCoin();   // the level cap: a coin in its place, no experience

#include "pickups/Pickup.h"

class Gem : public engine::Cloneable<Gem, Pickup> {
public:
    int exp{};  // set with the template

    void GetGemAnimation() { StartCollection(); }
    void ChangeGemToCoin();

protected:
    void Start() override;
    void PayOut(GameManager& game) override;
};
