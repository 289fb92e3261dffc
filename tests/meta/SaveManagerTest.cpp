// The save data: the eight keys through a real save file, first launch, purchases and credits that
// survive a kill, and save files that are damaged or hand-edited.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/AppEvents.h"
#include "engine/scene/Log.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

const std::vector<int> kZeros(9, 0);

TEST(SaveManager, AllEightKeysComeBackAfterARestart) {
    TempFolder folder("meta-test");
    {
        TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
        t.Start();
        t.game->purse.Set(1234);
        t.powerUp->powerUpLevelList = {1, 2, 0, 0, 0, 0, 0, 0, 0};
        t.powerUp->powerUpLevelList2 = {0, 1, 0, 0, 0, 0, 0, 0, 0};
        t.settings->seSlider->SetValue(0.25f);
        t.settings->bgmSlider->SetValue(0.75f);
        t.settings->cameraSlider->SetValue(-12);
        t.result->screen.isFirstPlay = true;
        t.save->isTutorialGarlic = true;
        t.save->Save(SaveKind::Quit);
    }
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 1234);
    EXPECT_EQ(t.game->coinText->text, "1234");
    EXPECT_EQ(t.powerUp->powerUpLevelList, (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.powerUp->powerUpLevelList2, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(t.settings->seSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(t.settings->bgmSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(t.settings->cameraSlider->value(), -12);
    // The loaded sliders are applied at once.
    EXPECT_FLOAT_EQ(t.sound->seVolume, 0.25f);
    EXPECT_FLOAT_EQ(t.sound->bgmVolume, 0.75f);
    EXPECT_EQ(t.settings->cameraPosition, -12);
    EXPECT_TRUE(t.result->screen.isFirstPlay);
    EXPECT_TRUE(t.save->isTutorialGarlic);
    // The shop works on the loaded lists.
    EXPECT_EQ(t.powerUp->LevelOf(CharacterName::BattlePriest, 1), 2);
}

TEST(SaveManager, FirstLaunchStartsFromTheScenesValues) {
    TempFolder folder("meta-test");
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.powerUp->powerUpLevelList = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
    EXPECT_EQ(t.powerUp->powerUpLevelList, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.powerUp->powerUpLevelList2, kZeros);
    EXPECT_FLOAT_EQ(t.settings->seSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(t.settings->bgmSlider->value(), 0.5f);
    EXPECT_EQ(t.settings->cameraPosition, -18);
    EXPECT_FALSE(t.result->screen.isFirstPlay);
    EXPECT_FALSE(t.save->isTutorialGarlic);
}

// A purchase and a credit are written at once, so killing the game keeps them; the background
// save writes the rest (here a moved slider).
TEST(SaveManager, PurchasesCreditsAndTheBackgroundSaveSurviveAKill) {
    TempFolder folder("meta-test");
    {
        TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
        t.Start();
        t.game->GainCoin(150);
        t.powerUp->OpenPowerUp();
        t.powerUp->OnClickBuy();  // level 0 -> 1 for 100
        t.game->GainCoin(7);
    }  // killed: no pause, no quit
    {
        TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
        t.Start();
        EXPECT_FLOAT_EQ(t.game->purse.coins(), 57);
        EXPECT_EQ(t.powerUp->powerUpLevelList[0], 1);

        engine::AppEvents::Reset();
        engine::AppEvents::SetPauseHandler([] { SaveManager::Inst->OnApplicationPause(); });
        t.settings->bgmSlider->SetValue(0.1f);
        SDL_Event focusLost{};
        focusLost.type = SDL_WINDOWEVENT;
        focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        engine::AppEvents::HandleEvent(focusLost);
        engine::AppEvents::Reset();
    }
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 57);
    EXPECT_EQ(t.powerUp->powerUpLevelList[0], 1);
    EXPECT_FLOAT_EQ(t.settings->bgmSlider->value(), 0.1f);
}

// The engineers' trace of the saves: a line as each save begins, with its kind and the state it
// writes, and one as it returns, saying whether the file was written.
TEST(SaveManager, EverySaveIsTracedAsItBeginsAndReturns) {
    TempFolder folder("meta-test");
    {
        TestScene t(
            {.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path / "save"});
        t.save->trace = std::make_shared<SaveTrace>((folder.path / "trace").string());
        t.Start();
        t.game->GainCoin(150);
        t.powerUp->OpenPowerUp();
        t.powerUp->OnClickBuy();
        t.save->OnApplicationPause();
        std::ofstream(folder.path / "blocked") << "a file where the save folder should be";
        t.save->store = std::make_shared<engine::SaveStore>(folder.path / "blocked");
        engine::LogCapture warned;
        t.save->OnApplicationQuit();
    }
    std::ifstream in(folder.path / "trace");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"begin credit ", "\"Coin\":150.0,"},     {"end credit saved", ""},
        {"begin purchase ", "\"PowerUp\":[1,0,"}, {"end purchase saved", ""},
        {"begin background ", "\"Coin\":50.0,"},  {"end background saved", ""},
        {"begin quit ", "\"Coin\":50.0,"},        {"end quit failed", ""}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind(expected[i].first, 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
    }
}

// A save that cannot be written is told once per session, however many fail after it; each is
// counted, with why the last one failed, for the session's end.
TEST(SaveManager, TheFirstFailedSaveIsToldOnceAndEveryOneIsCounted) {
    TempFolder folder("meta-test");
    std::ofstream(folder.path / "blocked") << "a file where the save folder should be";
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path / "blocked"});
    int told = 0;
    t.save->onFirstFailure = [&told] { ++told; };
    t.Start();
    engine::LogCapture warned;
    t.game->GainCoin(5);  // a credit
    t.save->OnApplicationPause();
    t.save->OnApplicationQuit();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(t.save->failedSaves(), 3);
    EXPECT_NE(t.save->lastFailure().find("Not a directory"), std::string::npos) << t.save->lastFailure();
}

struct BadFile {
    const char* name;
    const char* content;  // null: no file at all
};

// A damaged file never stops the game: it starts from the defaults (the file is kept aside by the
// store) and the next save writes a sound one.
TEST(SaveManager, AnUnreadableFileStartsFromDefaultsAndIsReplacedByTheNextSave) {
    for (const BadFile& bad : {BadFile{"missing", nullptr}, BadFile{"empty", ""},
                               BadFile{"truncated", "{\"Coin\": 120, \"PowerUp\": [1, 2"},
                               BadFile{"not JSON", "coins=120"}, BadFile{"not an object", "[1, 2, 3]"}}) {
        SCOPED_TRACE(bad.name);
        TempFolder folder("meta-test");
        if (bad.content) folder.Write(bad.content);
        {
            TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
            t.Start();
            EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
            EXPECT_EQ(t.powerUp->powerUpLevelList, kZeros);
            EXPECT_FLOAT_EQ(t.settings->seSlider->value(), 0.8f);
            t.game->GainCoin(30);
        }
        TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
        t.Start();
        EXPECT_FLOAT_EQ(t.game->purse.coins(), 30);
    }
}

// Whole numbers written as floats, as many JSON writers write them, are the integers they say.
TEST(SaveManager, WholeNumberFloatsLoadTheTalents) {
    TempFolder folder("meta-test");
    folder.Write(R"({"Coin":1234.0,"PowerUp":[1.0,2.0,0,0,1,0,0,0,0]})");
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 1234);
    EXPECT_EQ(t.powerUp->powerUpLevelList, (std::vector<int>{1, 2, 0, 0, 1, 0, 0, 0, 0}));
}

// Keys of the wrong type fall back to their defaults alone, and the file that held them is kept
// whole beside the save before the next save replaces it; level lists are made to fit their
// talents: short ones padded with 0, levels past the maximum brought down to it, negative ones to 0.
TEST(SaveManager, WrongTypesAndOddLevelListsKeepEveryOtherValue) {
    TempFolder folder("meta-test");
    const std::string text =
        R"({"Coin": "lots", "PowerUp": [2, 7], "PowerUp2": [9, -4, 0, 0, 0, 0, 0, 0, 0, 5],
            "SESlider": true, "BGMSlider": 0.3, "CameraSlider": [1], "FirstPlay": 1,
            "TutorialCarlic": true})";
    folder.Write(text);
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
    EXPECT_EQ(t.powerUp->powerUpLevelList, (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.powerUp->powerUpLevelList2, (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
    EXPECT_FLOAT_EQ(t.settings->seSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(t.settings->bgmSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(t.settings->cameraSlider->value(), -18);
    EXPECT_FALSE(t.result->screen.isFirstPlay);
    EXPECT_TRUE(t.save->isTutorialGarlic);

    // The clamped talents show and sell as their maximum, without reading past their prices.
    t.game->purse.Set(1000);
    t.powerUp->OpenPowerUp();
    t.powerUp->OnClickPower(1);
    EXPECT_EQ(t.powerUp->price->text, "MAX");
    t.powerUp->OnClickBuy();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 1000);
    t.powerUp->TalentInit(CharacterName::BattlePriest);
    EXPECT_EQ(t.game->playerMaxLevel, t.game->defaultPlayerMaxLevel + 2);

    t.save->Save(SaveKind::Quit);
    std::ifstream aside(folder.path / "save.json.broken-1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
}

TEST(SaveManager, APurseBelowZeroOpensEmpty) {
    TempFolder folder("meta-test");
    folder.Write(R"({"Coin": -250})");
    TestScene t({.menus = true, .shop = true, .settingsWindow = true, .saveFolder = folder.path});
    t.Start();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
}

}  // namespace
