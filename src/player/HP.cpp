#include "player/HP.h"

#include "core/GameManager.h"

void HP::Init() {
    maxHP = currentHP = GameManager::Inst->life;
    if (gauge) gauge->SetFillAmount(1);
}

void HP::ReduceHP(float damage) {
    currentHP -= damage;
    UpdateHPBarView();
}

void HP::IncreaseHP(float value) {
    currentHP = currentHP + value > maxHP ? maxHP : currentHP + value;
    UpdateHPBarView();
}

void HP::UpdateHPBarView() {
    // The image keeps its fill within [0, 1]: below 0 hit points the gauge is simply empty.
    if (gauge) gauge->SetFillAmount(currentHP / maxHP);
}
