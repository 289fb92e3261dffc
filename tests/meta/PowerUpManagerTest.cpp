// The talent shop: buying, the price and maximum labels, the pages, and the run parameters.
#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

// Goes by each star's own flag, not by activeInHierarchy, so the count speaks of the box and not
// of whether the window around it is open.
int StarsShown(const PowerUpBox& box) {
    int shown = 0;
    for (const auto& star : box.starList)
        shown += star->activeSelf() ? 1 : 0;
    return shown;
}

// Walks the first talent, priced 100, 200 and 300, from level 0 to its maximum of 3. The price
// label shows the cost of the next level and turns to "MAX" when none is left, while the maximum
// label stays the same throughout.
TEST(PowerUpManager, BuyingRaisesTheLevelOnlyWhenThePurseCoversThePriceUpToMax) {
    TestScene t({.menus = true, .shop = true});
    t.Start();
    PowerUpManager& shop = *t.powerUp;
    t.game->purse.Set(99);
    shop.OpenPowerUp();
    EXPECT_EQ(shop.price->text, "100");
    EXPECT_EQ(shop.maxLevel->text, "MAX 3");

    shop.OnClickBuy();  // one coin short: nothing changes
    EXPECT_EQ(shop.powerUpLevelList[0], 0);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 99);

    // Exactly the price is enough: 100 - 100 leaves 0, and the label moves on to the second price.
    t.game->purse.Set(100);
    shop.OnClickBuy();
    EXPECT_EQ(shop.powerUpLevelList[0], 1);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
    EXPECT_EQ(StarsShown(*t.boxes[0]), 1);
    EXPECT_EQ(shop.price->text, "200");
    EXPECT_EQ(shop.maxLevel->text, "MAX 3");

    // Two purchases at different prices: 1000 - 200 - 300 leaves 500, and the level goes from 1 to
    // 3.
    t.game->purse.Set(1000);
    shop.OnClickBuy();
    shop.OnClickBuy();
    EXPECT_EQ(shop.powerUpLevelList[0], 3);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 500);
    EXPECT_EQ(shop.price->text, "MAX");
    EXPECT_EQ(shop.maxLevel->text, "MAX 3");
    EXPECT_EQ(StarsShown(*t.boxes[0]), 3);

    shop.OnClickBuy();  // at the maximum: nothing more
    EXPECT_EQ(shop.powerUpLevelList[0], 3);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 500);
    EXPECT_EQ(shop.powerUpLevelList2[0], 0);  // the other character's page is untouched
}

// The maximum, not the length of the price list, ends the buying.
TEST(PowerUpManager, ATalentStopsAtItsMaximumWhenItsPriceListRunsLonger) {
    // The row gets four prices but a maximum of 2. Four presses must therefore spend only 10 + 20,
    // leaving 970; if the list's length were the limit, the level would reach 4 and the purse 900.
    TestScene t({.menus = true, .shop = true});
    // Replaced before the scene starts and the shop opens, so the longer list is in place before
    // anything is shown or bought.
    t.powerUp->powerUpDataList[1] = TalentRow(1, "Life", 2, {10, 20, 30, 40});
    t.Start();
    t.game->purse.Set(1000);
    t.powerUp->OpenPowerUp();
    // Opening the shop selects the first talent, so the second has to be chosen before buying.
    t.powerUp->OnClickPower(1);
    for (int press = 0; press < 4; ++press)
        t.powerUp->OnClickBuy();
    EXPECT_EQ(t.powerUp->powerUpLevelList[1], 2);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 970);
    EXPECT_EQ(t.powerUp->price->text, "MAX");
}

// Follows one purchase from the box's button to the second page's level list. Life2 costs 5, so a
// purse of 50 ends at 45, and the same index on the first page must stay at 0.
TEST(PowerUpManager, ABoxPressSelectsItsTalentAndBuysOnTheCurrentPage) {
    TestScene t({.menus = true, .shop = true});
    t.Start();
    PowerUpManager& shop = *t.powerUp;
    t.game->purse.Set(50);
    shop.OpenPowerUp();
    shop.NextButton();
    t.Frames(1);  // the boxes start and take their places
    EXPECT_EQ(t.boxes[1]->id, 1);
    EXPECT_EQ(t.boxes[1]->titleText->text, "Life2");

    // Pressing the button itself, not calling OnClickPower, also covers the link from the box to
    // the shop.
    t.boxes[1]->button->Click();
    EXPECT_EQ(shop.currentPowerUpData.title, "Life2");
    EXPECT_EQ(shop.description->text, "about Life2");
    EXPECT_EQ(shop.sampleIcon->sprite.sheet, "icon-Life2");
    EXPECT_EQ(shop.price->text, "5");
    shop.OnClickBuy();
    EXPECT_EQ(shop.powerUpLevelList2[1], 1);
    EXPECT_EQ(shop.powerUpLevelList[1], 0);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 45);
    EXPECT_EQ(StarsShown(*t.boxes[1]), 1);
}

// Closes the shop while the second page is up, so whatever the page change altered has to be put
// back on opening: character, background, arrows, portraits, box titles and the selected talent
// with its price.
TEST(PowerUpManager, ReopeningAfterTheSecondPageShowsTheFirstPageAndItsFirstTalent) {
    TestScene t({.menus = true, .shop = true});
    t.Start();
    PowerUpManager& shop = *t.powerUp;
    shop.OpenPowerUp();
    shop.NextButton();
    EXPECT_EQ(shop.currentCharacterName, CharacterName::Shaman);
    EXPECT_EQ(t.shopBackground->sprite.sheet, "purple");
    EXPECT_FALSE(shop.nextButton->activeSelf());
    EXPECT_TRUE(shop.prevButton->activeSelf());
    EXPECT_TRUE(shop.characterImageList[1]->activeSelf());
    EXPECT_FALSE(shop.characterImageList[0]->activeSelf());

    shop.ClosePowerUp();
    EXPECT_FALSE(shop.powerUpWindow->activeSelf());
    EXPECT_FALSE(shop.quitPanel->activeSelf());
    shop.OpenPowerUp();

    EXPECT_TRUE(shop.powerUpWindow->activeSelf());
    EXPECT_TRUE(shop.quitPanel->activeSelf());
    EXPECT_EQ(shop.currentCharacterName, CharacterName::BattlePriest);
    EXPECT_EQ(t.shopBackground->sprite.sheet, "blue");
    EXPECT_TRUE(shop.nextButton->activeSelf());
    EXPECT_FALSE(shop.prevButton->activeSelf());
    EXPECT_TRUE(shop.characterImageList[0]->activeSelf());
    EXPECT_FALSE(shop.characterImageList[1]->activeSelf());
    EXPECT_EQ(t.boxes[0]->titleText->text, "Level");
    EXPECT_EQ(t.boxes[1]->titleText->text, "Life");
    EXPECT_EQ(shop.currentPowerUpData.title, "Level");
    EXPECT_EQ(shop.price->text, "100");
}

// Checks that each parameter is worked out as its default plus the talent's level times a step,
// with the levels taken from the page of the character passed in.
TEST(PowerUpManager, TalentInitBuildsEveryRunParameterFromItsDefault) {
    TestScene t({.menus = true, .shop = true});
    t.Start();
    GameManager& g = *t.game;
    g.defaultPlayerMaxLevel = 20;
    g.defaultMaxAttackPower = 10;
    g.defaultAttackSpeed = 1.2f;
    g.defaultMoveSpeed = 32;
    g.defaultLife = 100;
    g.defaultNonItemDropRate = 40;
    g.defaultRich = 0;
    g.defaultPickUp = 12;
    g.defaultKnifeOneShot = 1;
    g.defaultShamanBarrier = 1;
    // Differs from the default of 1 on purpose: if a battle priest run wrote the barrier, the 7
    // would be lost.
    g.shamanBarrier = 7;

    t.powerUp->TalentInit(CharacterName::BattlePriest);  // every talent at 0: the defaults
    EXPECT_EQ(g.playerMaxLevel, 20);
    EXPECT_FLOAT_EQ(g.maxAttackPower, 10);
    EXPECT_FLOAT_EQ(g.attackSpeed, 1.2f);
    EXPECT_FLOAT_EQ(g.moveSpeed, 32);
    EXPECT_FLOAT_EQ(g.life, 100);
    EXPECT_FLOAT_EQ(g.nonItemDropRate, 40);
    EXPECT_FLOAT_EQ(g.rich, 0);
    EXPECT_FLOAT_EQ(g.pickUp, 12);
    EXPECT_EQ(g.knifeOneShot, 1);
    EXPECT_EQ(g.shamanBarrier, 7);

    // Each index is one talent, and the last is Ultimate. Level 1 at index 0 makes the level cap
    // 20 + 1 = 21, level 2 at index 1 makes life 100 + 2 = 102, and level 4 at index 4 makes move
    // speed 32 + 4 * 2 = 40.
    t.powerUp->powerUpLevelList = {1, 2, 3, 3, 4, 5, 6, 2, 2};
    t.powerUp->powerUpLevelList2 = {0, 0, 0, 0, 0, 0, 0, 0, 2};
    // If the bonus were added to the current value and not to the default, the second run would
    // give a level cap of 22.
    for (int run = 0; run < 2; ++run)  // twice: nothing accumulates
        t.powerUp->TalentInit(CharacterName::BattlePriest);
    EXPECT_EQ(g.playerMaxLevel, 21);
    EXPECT_FLOAT_EQ(g.life, 102);
    EXPECT_FLOAT_EQ(g.maxAttackPower, 40);
    // Compared exactly, with the expected value written as level times step. Adding the step three
    // times over could round differently in the last bits and fail here.
    EXPECT_EQ(g.attackSpeed, 1.2f + 3 * -0.1f);
    EXPECT_FLOAT_EQ(g.moveSpeed, 40);
    EXPECT_FLOAT_EQ(g.nonItemDropRate, 35);
    EXPECT_FLOAT_EQ(g.rich, 6);
    EXPECT_EQ(g.pickUp, 12 + 2 * 1.6f);
    EXPECT_EQ(g.knifeOneShot, 3);   // Ultimate for the battle priest
    EXPECT_EQ(g.shamanBarrier, 7);  // a battle priest run keeps the barrier as it was

    // The second page holds only Ultimate at 2, so the barrier becomes 1 + 2 = 3. The knife count
    // and level cap fall back to their defaults, which shows that nothing from the priest's run or
    // page carries over.
    t.powerUp->TalentInit(CharacterName::Shaman);
    EXPECT_EQ(g.shamanBarrier, 3);  // Ultimate for the shaman
    EXPECT_EQ(g.knifeOneShot, 1);
    EXPECT_EQ(g.playerMaxLevel, 20);
}

}  // namespace
