#include "app/Invariants.h"

#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "engine/ads/AdSdk.h"
#include "meta/PowerUpManager.h"
#include "results/ResultManager.h"

namespace {

std::optional<std::string> CheckPage(const std::vector<PowerUpData>& page, const std::vector<int>& levels,
                                     const char* character) {
    for (std::size_t i = 0; i < page.size() && i < levels.size(); ++i)
        if (levels[i] < 0 || levels[i] > page[i].maxLevel)
            return std::string(character) + " talent " + std::to_string(i) + " is at level " +
                   std::to_string(levels[i]) + ", its maximum is " + std::to_string(page[i].maxLevel);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Invariants::Check() {
    if (GameManager::Inst) {
        const float purse = static_cast<float>(GameManager::Inst->purse.coins());
        if (!std::isfinite(purse) || purse < 0) return "the purse holds " + std::to_string(purse) + " coins";
    }
    if (PowerUpManager::Inst) {
        const PowerUpManager& shop = *PowerUpManager::Inst;
        if (auto broken = CheckPage(shop.powerUpDataList, shop.powerUpLevelList, "battle priest"))
            return broken;
        if (auto broken = CheckPage(shop.powerUpDataList2, shop.powerUpLevelList2, "shaman")) return broken;
    }
    return CheckRunEnd();
}

// From the hero's fall (by its hit points or given up from the pause) to the title, the purse
// gains the run's coins at the fall itself (the gift of a first result included, and each coin
// still homing in on the fallen hero as it lands), then at most one bonus that makes them
// `multiplier` times as many (more with the Rich talent). When the advert button was pressed and
// no rewarded advert came on screen (none loaded, a failed load), the bonus must have been paid by
// the time the title opens.
std::optional<std::string> Invariants::CheckRunEnd() {
    if (!ResultManager::Inst || !GameManager::Inst) return std::nullopt;
    const ResultManager& result = *ResultManager::Inst;
    const GameManager& game = *GameManager::Inst;
    const bool open = result.screen.result && result.screen.result->activeInHierarchy();
    const bool fallen = open || (game.gameOver && game.gameOver->activeInHierarchy());
    if (fallen && !watching_) {
        watching_ = true;
        purseAtFall_ = purseBefore_;
        advertShown_ = false;
        runsBefore_ = result.statistics.finishedRuns.size();
    }
    if (!watching_) {
        purseBefore_ = static_cast<float>(game.purse.coins());
        return std::nullopt;
    }
    if (result.statistics.getCoinCount > 0)
        coins_ = result.statistics.getCoinCount;  // zeroed as the screen closes
    if (result.screen.adLotteryResult > 0) multiplier_ = result.screen.adLotteryResult;
    const engine::AdSdk& ads = engine::AdSdk::Instance();
    if (ads.IsShowing() && ads.IsRewarded()) advertShown_ = true;

    // The Rich talent raises every credit by a tenth a level (each credit rounded down).
    const float rich = game.rich != 0 ? game.rich * 0.1f + 1 : 1;
    const float gained = static_cast<float>(game.purse.coins()) - purseAtFall_;
    if (gained < static_cast<float>(coins_))
        return "the run ended with " + std::to_string(coins_) + " coins and the purse gained " +
               std::to_string(gained) + ": the run's coins were not credited as it ended";
    const float due = static_cast<float>(coins_) * static_cast<float>(std::max(multiplier_, 1));
    // Each credit is its own float product rounded down, and a product can round up onto the whole
    // coin that the lot's product just misses (Rich 3: 60 coins credit 78, 120 credit 156, yet
    // 180 x 1.3f is 233.99998), so the bound allows half a coin; a bonus paid twice adds at least one.
    const float most = due * rich + 0.5f;
    if (gained > most)
        return "the result screen paid " + std::to_string(gained) + " coins for a run of " +
               std::to_string(coins_) + " with a multiplier of " + std::to_string(multiplier_) +
               ": the bonus was paid twice";
    if (fallen || result.statistics.finishedRuns.size() == runsBefore_) return std::nullopt;

    watching_ = false;
    const RunRecord& run = result.statistics.finishedRuns.back();
    const bool bonusDue = run.advertTaken && !advertShown_ && multiplier_ > 1 && coins_ > 0;
    if (bonusDue && gained < due)
        return "the advert bonus was lost: the advert button was pressed, no advert came, and the result "
               "screen paid " +
               std::to_string(gained) + " of " + std::to_string(due) + " coins";
    coins_ = 0;
    multiplier_ = 1;
    purseBefore_ = static_cast<float>(game.purse.coins());
    return std::nullopt;
}
