#pragma once
// The talent shop: permanent talents bought with coins, one page per character. Each run start
// turns the chosen character's talent levels into the run parameters.
//
//   PowerUpManager::Inst->OpenPowerUp();                      // the title's Talents button
//   PowerUpManager::Inst->TalentInit(CharacterName::Shaman);  // GameManager::GameStart
//
// The level lists powerUpLevelList (battle priest) and powerUpLevelList2 (shaman) are indexed by
// Talent; the save data replaces them with the saved lists at start-up and then calls ListListInit,
// which registers them by character for everything else here.

#include <optional>
#include <string>
#include <vector>

#include "framework/SingletonManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpBox.h"
#include "meta/PowerUpData.h"
#include "meta/Talent.h"
#include "player/CharacterName.h"

class PowerUpManager : public SingletonManager<PowerUpManager> {
public:
    engine::Ref<engine::SceneObject> powerUpWindow;
    engine::Ref<engine::UiImage> windowBackground;
    engine::Sprite blue;                         // the battle priest's page
    engine::Sprite purple;                       // the shaman's page
    engine::Ref<engine::SceneObject> quitPanel;  // shown and hidden with the window
    std::vector<PowerUpData> powerUpDataList;    // the battle priest's talents, in Talent order
    std::vector<PowerUpData> powerUpDataList2;   // the shaman's talents, in Talent order
    std::vector<engine::Ref<PowerUpBox>> powerUpBoxList;
    std::vector<engine::Ref<engine::SceneObject>> characterImageList;  // by CharacterName
    std::vector<std::vector<PowerUpData>*> powerUpDataListList;        // by CharacterName

    PowerUpData currentPowerUpData;  // shown in the message window; the one the buy button buys
    CharacterName currentCharacterName = CharacterName::BattlePriest;  // the page shown

    engine::Ref<engine::UiImage> sampleIcon;
    engine::Ref<engine::UiText> description;
    engine::Ref<engine::UiText> price;
    engine::Ref<engine::UiText> maxLevel;
    engine::Ref<engine::SceneObject> priceCoin;  // the coin before the price; hidden at MAX
    engine::Ref<engine::UiButton> buyButton;     // dimmed when the purse is short or at MAX
    engine::Ref<engine::UiText> buyLabel;
    engine::Color dimButtonColor;
    engine::Color dimLabelColor;
    engine::Ref<engine::UiText> shortText;  // how many coins a pressed Buy lacked
    engine::Ref<engine::UiText> purseText;  // the purse again, over the shop's shade

    std::vector<int> powerUpLevelList;                    // the battle priest's levels, by Talent
    std::vector<int> powerUpLevelList2;                   // the shaman's levels, by Talent
    std::vector<std::vector<int>*> powerUpLevelListList;  // by CharacterName

    engine::Ref<engine::SceneObject> nextButton;
    engine::Ref<engine::SceneObject> prevButton;

    void ListListInit();
    void TalentInit(CharacterName character);

    void OpenPowerUp();
    void ClosePowerUp();
    void NextButton();
    void PrevButton();
    // Buys the described talent's next level; with too few coins, says how many are missing.
    void OnClickBuy();
    void OnClickPower(int id);

    // Shows the talent in the message window, marks its box, dims Buy when it cannot be bought
    // and shows the purse.
    void UpdateMessageWindow(const PowerUpData& data);
    // The words for a purse that lacks `missing` coins ("80 more coins needed").
    static std::string ShortText(int missing);
    void PowerUpBoxInit();
    void PageChangeButtonInit();
    void SetCharacterImage();

    // A stored level list made fit for the character's talents: one level per talent at least
    // (missing ones at 0), and each level within 0 and its talent's maximum.
    std::vector<int> FitLevels(std::vector<int> levels, CharacterName character) const;
    // The level of the talent on the character's page (0 before ListListInit).
    int LevelOf(CharacterName character, int talent) const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;

private:
    std::vector<PowerUpData>* PageData() const;
    std::vector<int>* PageLevels() const;
    // The price of the talent's next level, or nothing at its maximum.
    std::optional<int> NextPrice(const PowerUpData& data) const;
    void ShowBuyable(bool buyable);
    void SelectFirstTalent();
    void ShowPage(CharacterName page);
};
