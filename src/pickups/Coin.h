#pragma once
// A coin on the field: one run coin when collected. It joins the game controller's coin list when
// it starts; an angel or a beast defeated at the level cap calls every listed coin in, and a
// called-in coin flies straight home and no longer heeds the pick-up circle.
//
//   coin.GetCoinAnimation();   // as a touch of the pick-up circle: "Start" on its animator, jump back
//   coin.GetAllCoins();        // called in: homing at once, no jump

#include "pickups/Pickup.h"

class Coin : public engine::Cloneable<Coin, Pickup> {
public:
    bool getAll = false;  // called in by the game controller

    void GetCoinAnimation() { StartCollection(); }
    void GetAllCoins();

    // Nothing once called in; else "Start" on its animator and the jump back.
    void StartCollection() override;

protected:
    void Start() override;
    void PayOut(GameManager& game) override;
};
