// The game controller: the splash check, the run start, game over, clearing the field, the purse.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "support/TestScene.h"
#include "enemies/ObjectName.h"
#include "enemies/Spawner.h"
#include "engine/app/SplashScreen.h"

namespace {

TEST(GameManager, SplashCheckOpensTheTitleOnceWhenTheSplashIsOver) {
    TestScene t({.menus = true});
    // The splash is started before the scene, so it is already running when the first frame comes.
    // Advance below then ends it by hand.
    engine::SplashScreen::Start(1.0f);
    t.Start();
    t.Frames(5);
    EXPECT_TRUE(t.game->startPanel->activeSelf());
    EXPECT_FALSE(t.title->titleCanvas->activeSelf());

    engine::SplashScreen::Advance(1.0f);
    t.Frames(1);
    EXPECT_FALSE(t.game->startPanel->activeSelf());
    EXPECT_TRUE(t.title->titleCanvas->activeSelf());
    EXPECT_EQ(t.sound->BGMAudioSource->clip, t.titleMusic);
    EXPECT_TRUE(t.game->startUp);

    // Closed by hand, the title stays closed: the check never fires again.
    t.title->titleCanvas->SetActive(false);
    // Puts both objects back as they were before the check fired. A second firing would hide this
    // panel and open the title again, so either change would show.
    t.game->startPanel->SetActive(true);
    t.Frames(30);
    EXPECT_FALSE(t.title->titleCanvas->activeSelf());
    EXPECT_TRUE(t.game->startPanel->activeSelf());
}

TEST(GameManager, GameStartSetsTheHeroUpFromTheCurrentLayerAndHangsTheCameraUnderIt) {
    TestScene t({.menus = true});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->increaseBarrierTime, 6);  // copied once, at the first activation
    // Makes the default differ from the copy taken at activation. If GameStart copied it again,
    // the value below would be 9 instead of 6.
    t.game->defaultIncreaseBarrierTime = 9;

    t.game->GameStart();

    EXPECT_FLOAT_EQ(t.game->increaseBarrierTime, 6);  // a run start leaves it alone
    EXPECT_FLOAT_EQ(t.game->defaultLife, 80);         // and never writes the base layer
    // The hero's health is filled from the current life, not directly from defaultLife.
    EXPECT_FLOAT_EQ(t.hero->hp->currentHP, t.game->life);
    EXPECT_FALSE(t.hero->isDead);
    EXPECT_TRUE(t.hero->sceneObject().activeSelf());

    engine::SceneObject& heroObject = t.hero->sceneObject();
    EXPECT_EQ(heroObject.position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(t.camera->parent(), &heroObject);
    EXPECT_EQ(t.camera->position(), (engine::Vec3{0, 0, -18}));
    // The camera is a child of the hero, so its world position is the hero's plus the offset: (3,
    // 1, 0) + (0, 0, -18) = (3, 1, -18).
    heroObject.SetPosition({3, 1, 0});
    EXPECT_EQ(t.camera->position(), (engine::Vec3{3, 1, -18}));  // it follows the hero

    EXPECT_EQ(t.sound->BGMAudioSource->clip, t.battleMusic);
    EXPECT_TRUE(t.game->isGameStart);
}

TEST(GameManager, GameStartRevivesADeadHero) {
    TestScene t({.menus = true});
    t.Start();
    t.game->GameStart();
    // Health is drained and the flag is raised separately, so the second GameStart has to restore
    // both. 500 is far above the base life of 80.
    t.hero->hp->ReduceHP(500);
    t.hero->isDead = true;

    t.game->GameStart();
    EXPECT_FALSE(t.hero->isDead);
    EXPECT_FLOAT_EQ(t.hero->hp->currentHP, t.game->life);
}

// One start area and four side areas, all at the origin; each template is a plain named object.
void AddSpawnAreas(TestScene& t) {
    EnemyGenerator& generator = *t.generator;
    // The list is indexed by the ObjectName value, so it needs its full size before any slot is
    // set. Only the three kinds that the opening spawns expect get a template.
    generator.templateList.resize(25);
    const std::pair<ObjectName, const char*> templates[] = {
        {ObjectName::Crab, "Crab"}, {ObjectName::FireMan, "FireMan"}, {ObjectName::Garlic, "Garlic"}};
    for (const auto& [name, label] : templates)
        generator.templateList[static_cast<std::size_t>(name)] = &t.scene.CreateTemplate(label);
    auto area = [&t] {
        engine::SceneObject& object = t.scene.CreateObject("Area");
        auto& spawner = object.AddComponent<Spawner>();
        // Both corners stay at the origin, so the range between them is a single point and the
        // spawn places do not vary.
        spawner.rangeA = &t.scene.CreateObject("A", &object);
        spawner.rangeB = &t.scene.CreateObject("B", &object);
        return &spawner;
    };
    // The expected counts depend on this layout: 8 crabs from one start area and 4 from each of
    // four sides, 8 + 16 = 24.
    generator.startSpawners.push_back(area());
    for (int side = 0; side < 4; ++side)
        generator.surroundTiles.push_back(area());
}

int CountSpawned(const TestScene& t, std::string_view name) {
    int count = 0;
    // Matches the start of the name, so a spawned copy with something added to its template's name
    // still counts. Only direct children of the enemy field are looked at.
    for (const engine::SceneObject* child : t.game->enemyField->children())
        count += child->name.starts_with(name) ? 1 : 0;
    return count;
}

TEST(GameManager, OpeningSpawnsFollowTheDebugSwitchAndTheTutorialFlag) {
    struct Case {
        bool debugMode;
        bool tutorialDone;
        int garlic, crabs, fireMen;
    };
    // Debug mode stops every opening spawn, whatever the tutorial flag says. With debug off, the
    // flag decides only about the Garlic; crabs and fire men come either way.
    const Case cases[] = {
        {false, false, 1, 8 + 4 * 4, 3},  // 8 on the start area, 4 on each side, one group of 3
        {false, true, 0, 8 + 4 * 4, 3},
        {true, false, 0, 0, 0},
        {true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps one case's spawns out of the next count.
        TestScene t({.menus = true});
        AddSpawnAreas(t);
        t.debug->isDebugMode = c.debugMode;
        t.Start();
        t.save->isTutorialGarlic = c.tutorialDone;  // after the save data has loaded
        t.game->GameStart();

        const std::string label = std::string("debug ") + (c.debugMode ? "on" : "off") + ", tutorial " +
                                  (c.tutorialDone ? "done" : "pending");
        EXPECT_EQ(CountSpawned(t, "Garlic"), c.garlic) << label;
        EXPECT_EQ(CountSpawned(t, "Crab"), c.crabs) << label;
        EXPECT_EQ(CountSpawned(t, "FireMan"), c.fireMen) << label;
    }
}

TEST(GameManager, GameOverShowsTheWindowAndItsButtonOnlyAfterTheDelay) {
    TestScene t({.menus = true});
    t.Start();
    t.game->GameOver();
    EXPECT_TRUE(t.game->gameOver->activeSelf());
    EXPECT_FALSE(t.game->gameOverButton->activeSelf());

    // Frames are 0.1 s long. The checks fall at 0.9 s and 1.1 s, on either side of the delay,
    // because ten float steps of 0.1 need not add up to exactly 1.
    t.Frames(9);  // 0.9 s of the 1 s delay
    EXPECT_FALSE(t.game->gameOverButton->activeSelf());
    t.Frames(2);
    EXPECT_TRUE(t.game->gameOverButton->activeSelf());

    // This is the handler that closes the window; gameOverButton, in lower case, is the object
    // shown above.
    t.game->GameOverButton();
    EXPECT_FALSE(t.game->gameOver->activeSelf());
}

TEST(GameManager, ClearFieldObjectsRemovesPooledChildrenTooButLeavesDamageNumbers) {
    TestScene t({.menus = true});
    t.Start();
    engine::SceneObject* containers[] = {t.game->projectilesField.get(), t.game->dropItemField.get(),
                                         t.game->enemyField.get()};
    for (engine::SceneObject* container : containers) {
        // The inactive child sits between two active ones, so a clearing loop that skips inactive
        // children, or stops at one, would leave something behind.
        t.scene.CreateObject("flying", container);
        t.scene.CreateObject("pooled", container).SetActive(false);
        t.scene.CreateObject("flying", container);
    }
    t.scene.CreateObject("number", t.game->damageTextField.get());

    t.game->ClearFieldObjects();
    // The children are counted after one frame, so that removals put off until then have taken
    // place.
    t.Frames(1);

    for (engine::SceneObject* container : containers)
        EXPECT_EQ(container->childCount(), 0) << container->name;
    EXPECT_EQ(t.game->damageTextField->childCount(), 1);
}

TEST(GameManager, SetPlayerStartPosPutsTheHeroAtTheStartPoint) {
    TestScene t({.menus = true});
    t.Start();
    t.game->SetPlayerStartPos();
    // The start point is not the origin, where GameStart places the hero.
    EXPECT_EQ(t.hero->sceneObject().position(), (engine::Vec3{0, 2, 0}));
}

TEST(GameManager, GainCoinAppliesTheRichBonusAndKeepsWholeCoins) {
    struct Case {
        float rich;
        float value;
        float gained;
    };
    // Each point of rich adds a tenth of the value, and the fraction is dropped afterwards: rich 1
    // turns 10 into 10 × 1.1 = 11. With rich 0, a value of 0.9 therefore gains nothing.
    const Case cases[] = {
        {3, 5, 6},     // 5 × 1.3 = 6.5, truncated
        {0, 0.9f, 0},  // rich 0 leaves the value as it is
        {0, 7.9f, 7},
        {1, 10, 11},
    };
    for (const Case& c : cases) {
        TestScene t({.menus = true});
        t.Start();
        t.game->purse.Set(100);
        t.game->rich = c.rich;
        t.game->GainCoin(c.value);
        EXPECT_FLOAT_EQ(t.game->purse.coins(), 100 + c.gained) << "rich " << c.rich << ", value " << c.value;
        // GainCoin refreshes the label itself; no CoinTextUpdate call is made here.
        EXPECT_EQ(t.game->coinText->text, std::to_string(100 + static_cast<int>(c.gained)));
    }
}

TEST(GameManager, ReduceCoinPaysTheExactPriceAndRefusesOneCoinMore) {
    TestScene t({.menus = true});
    t.Start();
    t.game->purse.Set(40);
    // A price above the balance is refused as a whole: nothing is taken, and the purse still holds
    // 40 for the exact payment below.
    EXPECT_FALSE(t.game->ReduceCoin(41));
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 40);

    EXPECT_TRUE(t.game->ReduceCoin(40));
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
    EXPECT_EQ(t.game->coinText->text, "0");
}

TEST(GameManager, PurseLabelTurnsScientificFromTenMillion) {
    TestScene t({.menus = true});
    t.Start();
    // Seven digits print in full; from eight on the label keeps seven significant digits, so
    // 12345678 rounds to 1.234568E+07. Trailing zeros are dropped, which gives "1E+07". All four
    // amounts are exact as floats, so the rounding comes from the label alone.
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {9999999, "9999999"}, {10000000, "1E+07"}, {12345678, "1.234568E+07"}};
    for (const auto& [coins, label] : cases) {
        t.game->purse.Set(coins);
        t.game->CoinTextUpdate();
        EXPECT_EQ(t.game->coinText->text, label);
    }
}

}  // namespace
