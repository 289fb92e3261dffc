/*
 * Works out one button per call from the live shop, purse and title state, so repeated calls walk
 * through opening, turning the page, selecting, buying and closing. No plan is kept between calls;
 * the one thing remembered is done_, which stops the shop from being reopened until the title has
 * been hidden.
 */
#include "app/BotShopping.h"

#include <limits>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "meta/PowerUpManager.h"
#include "player/PlayerManager.h"

namespace {

// The cheapest talent of the character's page the purse pays for, or -1.
int CheapestAffordable(const PowerUpManager& shop, CharacterName character, float purse) {
    const std::vector<PowerUpData>& page =
        character == CharacterName::BattlePriest ? shop.powerUpDataList : shop.powerUpDataList2;
    int best = -1;
    int bestPrice = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < page.size(); ++i) {
        const PowerUpData& row = page[i];
        const int level = shop.LevelOf(character, row.powerUpID);
        // The current level indexes the next price, so level 2 reads priceList[2]; the size check
        // keeps a short list from being read past its end.
        if (level >= row.maxLevel || static_cast<std::size_t>(level) >= row.priceList.size()) continue;
        const int price = row.priceList[static_cast<std::size_t>(level)];
        // A price equal to the purse still passes, and a tie keeps the earlier row: with 30 coins,
        // prices 50, 30, 30 give index 1.
        if (static_cast<float>(price) > purse || price >= bestPrice) continue;
        best = static_cast<int>(i);
        bestPrice = price;
    }
    return best;
}

}  // namespace

std::string BotShopping::NextButton() {
    if (!PowerUpManager::Inst || !TitleManager::Inst || !PlayerManager::Inst || !GameManager::Inst) return "";
    const PowerUpManager& shop = *PowerUpManager::Inst;
    const CharacterName character = PlayerManager::Inst->currentPlayerClass;
    const int best = CheapestAffordable(shop, character, GameManager::Inst->purse.coins());

    if (shop.powerUpWindow && shop.powerUpWindow->activeInHierarchy()) {
        if (shop.currentCharacterName != character)
            return character == CharacterName::Shaman ? "NextButton" : "PrevButton";
        if (best < 0) {
            done_ = true;
            return "ClosePowerUp";
        }
        // The row index is compared with powerUpID, so this relies on ids matching positions in
        // the page.
        if (shop.currentPowerUpData.powerUpID != best) return "PowerUpBox" + std::to_string(best);
        return "BuyButton";
    }
    const engine::SceneObject* title = TitleManager::Inst->titleCanvas.get();
    if (!title || !title->activeInHierarchy()) {
        done_ = false;  // a run: the next visit of the title shops again
        return "";
    }
    // Before the first run of the launch the bot has no character yet: it shops after that run.
    if (done_ || best < 0 || !GameManager::Inst->isGameStart) {
        done_ = true;
        return "";
    }
    return "OpenPowerUp";
}
