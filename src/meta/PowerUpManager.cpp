/*
 * Runs a talent shop with one page of rows and one list of levels per character, and turns the
 * bought levels into the run's stats. Opening or switching a page sets currentCharacterName, from
 * which PageData and PageLevels find the lists that fill the boxes and the message window. A press
 * on a box selects a row, and buying spends coins, raises that row's level, redraws and saves.
 * TalentInit later adds the levels to GameManager's defaults, reached through a hook that
 * ManagerAwake fills in.
 */
#include "meta/PowerUpManager.h"

#include <algorithm>
#include <cmath>

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "engine/ui/NumberFormat.h"
#include "meta/SaveManager.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"
#include "results/ResultHooks.h"

namespace {

std::size_t Index(CharacterName character) {
    return static_cast<std::size_t>(character);
}

std::size_t Index(Talent talent) {
    return static_cast<std::size_t>(talent);
}

void PlaySE(SEClip clip) {
    if (SoundManager::Inst) SoundManager::Inst->PlaySE(clip);
}

// Replaces the first "{0}" only; a text without one stays as it is.
void ReplacePlaceholder(std::string& text, const std::string& value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
}

}  // namespace

void PowerUpManager::ListListInit() {
    // These point at the members themselves, so a level raised through PageLevels changes the
    // stored list. A page's position here must equal its CharacterName value, since that value is
    // the index.
    powerUpDataListList = {&powerUpDataList, &powerUpDataList2};
    powerUpLevelListList = {&powerUpLevelList, &powerUpLevelList2};
}

// An unknown character or talent reads as level 0, so callers need no range checks of their own. A
// negative character value turns into a huge index and is caught by the same test.
int PowerUpManager::LevelOf(CharacterName character, int talent) const {
    if (Index(character) >= powerUpLevelListList.size()) return 0;
    const std::vector<int>& levels = *powerUpLevelListList[Index(character)];
    if (talent < 0 || static_cast<std::size_t>(talent) >= levels.size()) return 0;
    return levels[static_cast<std::size_t>(talent)];
}

// Each stat is rebuilt from its default instead of being added to, so running this again does not
// stack bonuses. Attack at level 3 gives the default plus 30, and Speed at level 3 the default
// minus 0.3. GameManager::Inst must be set.
void PowerUpManager::TalentInit(CharacterName character) {
    GameManager& g = *GameManager::Inst;
    auto level = [&](Talent talent) { return LevelOf(character, static_cast<int>(Index(talent))); };
    g.playerMaxLevel = g.defaultPlayerMaxLevel + level(Talent::Level);
    g.maxAttackPower = g.defaultMaxAttackPower + static_cast<float>(level(Talent::Attack) * 10);
    g.attackSpeed = g.defaultAttackSpeed + static_cast<float>(level(Talent::Speed)) * -0.1f;
    g.moveSpeed = g.defaultMoveSpeed + static_cast<float>(level(Talent::Movement) * 2);
    g.life = g.defaultLife + static_cast<float>(level(Talent::Life));
    g.nonItemDropRate = g.defaultNonItemDropRate - static_cast<float>(level(Talent::Lucky));
    g.rich = g.defaultRich + static_cast<float>(level(Talent::Rich));
    g.pickUp = g.defaultPickUp + static_cast<float>(level(Talent::PickUp)) * 1.6f;
    // Ultimate means a different stat for each character: knifeOneShot here, shamanBarrier for the
    // Shaman.
    if (character == CharacterName::BattlePriest) {
        g.knifeOneShot = g.defaultKnifeOneShot + level(Talent::Ultimate);
        return;
    }
    // Resets what an earlier BattlePriest run may have raised, since GameManager keeps the value
    // between calls.
    g.knifeOneShot = g.defaultKnifeOneShot;
    if (character == CharacterName::Shaman)
        g.shamanBarrier = g.defaultShamanBarrier + level(Talent::Ultimate);
}

// Null when the current character has no page; callers must test for it.
std::vector<PowerUpData>* PowerUpManager::PageData() const {
    const std::size_t page = Index(currentCharacterName);
    return page < powerUpDataListList.size() ? powerUpDataListList[page] : nullptr;
}

std::vector<int>* PowerUpManager::PageLevels() const {
    const std::size_t page = Index(currentCharacterName);
    return page < powerUpLevelListList.size() ? powerUpLevelListList[page] : nullptr;
}

void PowerUpManager::OpenPowerUp() {
    // Set first, because the image, the boxes and the selection below all read it. The window is
    // activated last, once its contents are filled in.
    currentCharacterName = CharacterName::BattlePriest;
    PageChangeButtonInit();
    SetCharacterImage();
    if (GameManager::Inst) GameManager::Inst->CoinTextUpdate();
    PlaySE(SEClip::TitleButtonEnabled);
    PowerUpBoxInit();
    SelectFirstTalent();
    EX_SceneObject::SetActiveSelf(quitPanel.get(), true);
    EX_SceneObject::SetActiveSelf(powerUpWindow.get(), true);
}

void PowerUpManager::ClosePowerUp() {
    PlaySE(SEClip::TitleButtonEnabled);
    EX_SceneObject::SetActiveSelf(quitPanel.get(), false);
    EX_SceneObject::SetActiveSelf(powerUpWindow.get(), false);
}

void PowerUpManager::NextButton() {
    ShowPage(CharacterName::Shaman);
}

void PowerUpManager::PrevButton() {
    ShowPage(CharacterName::BattlePriest);
}

// The two pages differ in their background and in which page button shows.
void PowerUpManager::ShowPage(CharacterName page) {
    // As in OpenPowerUp, the page must change before the calls that draw it.
    currentCharacterName = page;
    SetCharacterImage();
    const bool first = page == CharacterName::BattlePriest;
    EX_SceneObject::SetActiveSelf(nextButton.get(), first);
    EX_SceneObject::SetActiveSelf(prevButton.get(), !first);
    PowerUpBoxInit();
    SelectFirstTalent();
    PlaySE(SEClip::TitleButtonEnabled);
    if (engine::UiImage* background = windowBackground.get()) background->sprite = first ? blue : purple;
}

void PowerUpManager::PageChangeButtonInit() {
    EX_SceneObject::SetActiveSelf(nextButton.get(), true);
    EX_SceneObject::SetActiveSelf(prevButton.get(), false);
    if (engine::UiImage* background = windowBackground.get()) background->sprite = blue;
}

void PowerUpManager::SetCharacterImage() {
    for (std::size_t i = 0; i < characterImageList.size(); ++i)
        EX_SceneObject::SetActiveSelf(characterImageList[i].get(), i == Index(currentCharacterName));
}

void PowerUpManager::PowerUpBoxInit() {
    const std::vector<PowerUpData>* data = PageData();
    const std::vector<int>* levels = PageLevels();
    for (std::size_t i = 0; i < powerUpBoxList.size(); ++i) {
        PowerUpBox* box = powerUpBoxList[i].get();
        if (!box) continue;
        // A box beyond the page's rows gets null and keeps its former title and icon, while its
        // stars go by the level list alone.
        box->Init(data && i < data->size() ? &(*data)[i] : nullptr);
        box->UpdateStarView(levels && i < levels->size() ? (*levels)[i] : 0);
    }
}

void PowerUpManager::SelectFirstTalent() {
    const std::vector<PowerUpData>* data = PageData();
    if (!data || data->empty()) return;
    // This is a copy of the row, but it holds no level; the level is looked up each time, so the
    // copy still serves after a purchase.
    currentPowerUpData = data->front();
    UpdateMessageWindow(currentPowerUpData);
}

void PowerUpManager::OnClickPower(int id) {
    const std::vector<PowerUpData>* data = PageData();
    // A box with no row on this page is ignored without a sound, leaving the selection as it was.
    if (!data || id < 0 || static_cast<std::size_t>(id) >= data->size()) return;
    currentPowerUpData = (*data)[static_cast<std::size_t>(id)];
    UpdateMessageWindow(currentPowerUpData);
    PlaySE(SEClip::TitleButtonEnabled);
}

// The current level is the index of the next price: with prices {100, 200, 300} and maxLevel 3,
// level 1 gives 200 and level 3 gives nothing. A price list shorter than maxLevel also ends the
// buying early.
std::optional<int> PowerUpManager::NextPrice(const PowerUpData& data) const {
    const int level = LevelOf(currentCharacterName, data.powerUpID);
    if (level >= data.maxLevel || level < 0 || static_cast<std::size_t>(level) >= data.priceList.size())
        return std::nullopt;
    return data.priceList[static_cast<std::size_t>(level)];
}

std::string PowerUpManager::ShortText(int missing) {
    return std::to_string(missing) + (missing == 1 ? " more coin needed" : " more coins needed");
}

void PowerUpManager::UpdateMessageWindow(const PowerUpData& data) {
    const std::optional<int> next = NextPrice(data);
    if (engine::UiImage* icon = sampleIcon.get()) icon->sprite = data.itemIcon;
    if (engine::UiText* text = description.get()) text->text = data.description;
    // At the maximum the price line reads "MAX" alone.
    if (engine::UiText* text = price.get()) text->text = next ? std::to_string(*next) : "MAX";
    EX_SceneObject::SetActiveSelf(priceCoin.get(), next.has_value());
    if (engine::UiText* text = maxLevel.get()) {
        // The template is written anew each time, because filling it in uses up the placeholder.
        text->text = "MAX {0}";
        ReplacePlaceholder(text->text, std::to_string(data.maxLevel));
        EX_SceneObject::SetActiveSelf(text->sceneObject(), next.has_value());
    }
    const float purse = GameManager::Inst ? static_cast<float>(GameManager::Inst->purse.coins()) : 0;
    ShowBuyable(next && static_cast<float>(*next) <= purse);
    if (engine::UiText* text = purseText.get()) text->text = engine::NumberFormat::General(purse);
    // Clears the notice left by a refused purchase, which would otherwise stay on while another
    // talent is described.
    if (engine::UiText* text = shortText.get()) EX_SceneObject::SetActiveSelf(text->sceneObject(), false);
    // Boxes are matched by list position against powerUpID, so the right one is marked only if row
    // k has powerUpID k.
    for (std::size_t i = 0; i < powerUpBoxList.size(); ++i)
        if (PowerUpBox* box = powerUpBoxList[i].get()) box->SetSelected(static_cast<int>(i) == data.powerUpID);
}

// A button that cannot buy stays pressable, so that a press can say why.
void PowerUpManager::ShowBuyable(bool buyable) {
    if (engine::UiButton* button = buyButton.get())
        button->normalColor = buyable ? engine::Color::White() : dimButtonColor;
    if (engine::UiText* label = buyLabel.get()) label->color = buyable ? engine::Color::White() : dimLabelColor;
}

void PowerUpManager::OnClickBuy() {
    std::vector<int>* levels = PageLevels();
    const auto talent = static_cast<std::size_t>(currentPowerUpData.powerUpID);
    // The talent number indexes the level list directly further down, so it is checked before any
    // coins are taken.
    if (!levels || currentPowerUpData.powerUpID < 0 || talent >= levels->size()) return;
    const std::optional<int> next = NextPrice(currentPowerUpData);
    if (!next) return;
    if (!GameManager::Inst->ReduceCoin(*next)) {
        // A price of 300 against a purse of 180 gives 120 missing.
        const int missing = *next - GameManager::Inst->purse.coins();
        if (engine::UiText* text = shortText.get()) {
            text->text = ShortText(missing);
            EX_SceneObject::SetActiveSelf(text->sceneObject(), true);
        }
        PlaySE(SEClip::TitleButtonEnabled);
        return;
    }
    // The level rises only after the coins are paid, and before the redraws, which read it for the
    // stars and the next price.
    ++(*levels)[talent];
    PowerUpBoxInit();
    UpdateMessageWindow(currentPowerUpData);
    PlaySE(SEClip::PowerUp);
    // Written at once, so that a purchase survives the game being killed.
    if (SaveManager::Inst) SaveManager::Inst->Save(SaveKind::Purchase);
}

// Makes a level list fit the character's rows and returns it, leaving the stored lists alone. With
// a maxLevel of 5 for talents 0 and 1, {9, -2} becomes 5 and 0, followed by zeros up to the needed
// length.
std::vector<int> PowerUpManager::FitLevels(std::vector<int> levels, CharacterName character) const {
    const std::vector<PowerUpData>& data =
        character == CharacterName::BattlePriest ? powerUpDataList : powerUpDataList2;
    // The largest of the three sizes is taken, so the list is padded but never cut.
    levels.resize(std::max({levels.size(), static_cast<std::size_t>(kTalentCount), data.size()}), 0);
    for (int& level : levels)
        level = std::max(level, 0);
    for (const PowerUpData& row : data) {
        // Rows whose number falls outside the list are skipped; entries that no row names keep
        // their value, raised to at least 0.
        if (row.powerUpID < 0 || static_cast<std::size_t>(row.powerUpID) >= levels.size()) continue;
        int& level = levels[static_cast<std::size_t>(row.powerUpID)];
        level = std::min(level, std::max(row.maxLevel, 0));
    }
    return levels;
}

void PowerUpManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(powerUpWindow);
    map.Remap(windowBackground);
    map.Remap(quitPanel);
    for (auto& box : powerUpBoxList)
        map.Remap(box);
    for (auto& image : characterImageList)
        map.Remap(image);
    map.Remap(sampleIcon);
    map.Remap(description);
    map.Remap(price);
    map.Remap(maxLevel);
    map.Remap(priceCoin);
    map.Remap(buyButton);
    map.Remap(buyLabel);
    map.Remap(shortText);
    map.Remap(purseText);
    map.Remap(nextButton);
    map.Remap(prevButton);
}

void PowerUpManager::ManagerAwake() {
    // Captures nothing and looks up both managers when called, so PlayerManager may wake after
    // this one, but both must exist by the time the hook runs.
    RunSteps::talents = [] { PowerUpManager::Inst->TalentInit(PlayerManager::Inst->currentPlayerClass); };
    ResultHooks::talentLevels = [](CharacterName character) {
        // Levels of 2, 0 and 3 add up to 5. The first page's row count sets the range for
        // whichever character is asked about, and LevelOf adds 0 for a talent beyond that
        // character's list.
        int levels = 0;
        if (!PowerUpManager::Inst) return levels;
        const PowerUpManager& shop = *PowerUpManager::Inst;
        for (std::size_t talent = 0; talent < shop.powerUpDataList.size(); ++talent)
            levels += shop.LevelOf(character, static_cast<int>(talent));
        return levels;
    };
}
