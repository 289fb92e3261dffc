/*
 * Turns the shop's JSON layout into scene objects and gives the PowerUpManager pointers to the
 * parts that are needed again after building. The talent pages are read first, because the number
 * of boxes and the number of stars in each box are worked out from them. The veil, the window and
 * the window's contents follow, and at the end the veil and the window are switched off, so the
 * shop starts closed. Button listeners look up PowerUpManager::Inst when pressed and do nothing
 * while it is null.
 */
#include "assembly/ShopBuilder.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "meta/PowerUpManager.h"
#include "assembly/PurseBuilder.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// The 9-slice window art: 8 sprite pixels of rim on every side.
constexpr engine::UiImage::Border kFrameBorder{8, 8, 8, 8};
// Frame numbers within the "star" sprite. BuildBox lays an earned star over each dim one.
constexpr int kEarnedStar = 0;
constexpr int kDimStar = 1;

// Reads one page's talents in file order. That order matters: the place of a row in the list is
// also the index of the box built for it. A "talents" value that is not an array gives an empty
// page.
std::vector<PowerUpData> ReadTalents(const json& page, const engine::SpriteLibrary& sprites) {
    std::vector<PowerUpData> rows;
    const json& talents = Section(page, "talents");
    if (!talents.is_array()) return rows;
    for (const json& row : talents) {
        PowerUpData data;
        data.powerUpID = SceneJson::Get<int>(row, "powerUpID");
        data.title = SceneJson::Get<std::string>(row, "title");
        // With no sprite for this frame the row is kept, and its itemIcon stays as PowerUpData
        // sets it up.
        if (const engine::Sprite* icon = sprites.Find("talent_icons", SceneJson::Get<int>(row, "iconFrame")))
            data.itemIcon = *icon;
        data.maxLevel = SceneJson::Get<int>(row, "maxLevel");
        data.description = SceneJson::Get<std::string>(row, "description");
        data.priceList = SceneJson::Get<std::vector<int>>(row, "priceList");
        rows.push_back(std::move(data));
    }
    return rows;
}

// The two pages share one set of boxes, so each box needs enough stars for the highest level found
// on either page. Pages whose maxima are 3 and 5 give 5; two empty pages give 0, and then the
// boxes get no stars.
int HighestMaxLevel(const PowerUpManager& shop) {
    int highest = 0;
    for (const auto* list : {&shop.powerUpDataList, &shop.powerUpDataList2})
        for (const PowerUpData& row : *list)
            highest = std::max(highest, row.maxLevel);
    return highest;
}

// Makes one picture per character, with the name as its child. The pictures all take the same
// rectangle and so lie on top of one another, and none is hidden here. characterImageList keeps
// the order of the file.
void BuildCharacterImages(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                          engine::SceneObject& window, PowerUpManager& shop) {
    const json& layout = Section(data, "characterImage");
    const json& characters = Section(data, "characters");
    if (!characters.is_array()) return;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const json& character = characters[i];
        engine::UiImage& picture =
            UiBuilder::Image(scene, "CharacterImage" + std::to_string(i), window, UiRect::Read(layout),
                             sprites.Find("title_hero", SceneJson::Get<int>(character, "pictureFrame")));
        // Decoration must not catch presses meant for the controls around it; the icons, stars and
        // selection marks below are set the same way.
        picture.raycastTarget = false;
        // Parented to the picture rather than the window, so switching the picture off takes the
        // name with it.
        UiBuilder::Text(scene, "CharacterName" + std::to_string(i), picture.sceneObject(),
                        UiRect::Read(Section(layout, "name")),
                        SceneJson::Get<std::string>(character, "label"),
                        SceneJson::Get<float>(layout, "nameFontSize"))
            .bold = true;
        shop.characterImageList.push_back(&picture.sceneObject());
    }
}

// Takes the rectangle, label and font size from one JSON section. The caller adds the listener;
// the button does nothing by itself.
engine::UiButton& BuildButton(engine::Scene& scene, const json& data, const char* name,
                              engine::SceneObject& parent, const engine::SpriteLibrary& sprites) {
    return UiBuilder::Button(scene, name, parent, UiRect::Read(data), sprites.Find("button"),
                             SceneJson::Get<std::string>(data, "label"),
                             SceneJson::Get<float>(data, "fontSize"));
}

// One box: its face, the talent's title and icon, and a row of stars over dim empty slots.
PowerUpBox& BuildBox(engine::Scene& scene, const json& layout, const engine::SpriteLibrary& sprites,
                     engine::SceneObject& boxes, int index, int stars) {
    // At least 1, because the column and row below come from dividing by this number.
    const int columns = std::max(1, SceneJson::Get<int>(layout, "columns"));
    const engine::Vec2 cell = SceneJson::GetVec2(layout, "cell");
    UiRect rect;
    // Anchor and pivot sit at the top centre of the holder, so x counts from the middle and rows
    // go down as y gets more negative.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    rect.size = SceneJson::GetVec2(layout, "boxSize");
    // Centres the columns around x = 0 and starts a new row after the last one. With 3 columns,
    // index 5 is column 2 of row 1: x = (2 - 1) * cell.x and y = -cell.y. With 2 columns the
    // offsets are -0.5 and +0.5 cells. The row must stay an integer division, made before the cast
    // to float.
    rect.position = {(static_cast<float>(index % columns) - (columns - 1) / 2.0f) * cell.x,
                     -static_cast<float>(index / columns) * cell.y};
    const std::string name = "PowerUpBox" + std::to_string(index);
    engine::UiImage& face = UiBuilder::Sliced(scene, name, boxes, rect, sprites.Find("panel"), kFrameBorder,
                                              SceneJson::Get<float>(layout, "borderScale"));
    engine::SceneObject& object = face.sceneObject();

    auto& box = object.AddComponent<PowerUpBox>();
    box.button = &object.AddComponent<engine::UiButton>();
    box.button->targetGraphic = &face;
    // The title starts empty and the icon without a sprite, because one box stands for a talent of
    // each page and has no fixed content of its own.
    box.titleText = &UiBuilder::Text(scene, name + "Title", object, UiRect::Read(Section(layout, "title")),
                                     "", SceneJson::Get<float>(layout, "titleFontSize"));
    engine::UiImage& icon =
        UiBuilder::Image(scene, name + "Icon", object, UiRect::Read(Section(layout, "icon")), nullptr);
    icon.raycastTarget = false;
    box.icon = &icon;

    const json& starLayout = Section(layout, "stars");
    const float step = SceneJson::Get<float>(starLayout, "step");
    UiRect starRect;
    starRect.size = SceneJson::GetVec2(starLayout, "size");
    // Spreads the stars evenly about the middle of the box: 5 stars stand at -2, -1, 0, 1 and 2
    // steps, 4 stars at -1.5, -0.5, 0.5 and 1.5.
    for (int s = 0; s < stars; ++s) {
        starRect.position = {(static_cast<float>(s) - (stars - 1) / 2.0f) * step,
                             SceneJson::Get<float>(starLayout, "y")};
        engine::UiImage& slot = UiBuilder::Image(scene, name + "Slot" + std::to_string(s), object, starRect,
                                                 sprites.Find("star", kDimStar));
        slot.raycastTarget = false;
        // The earned star fills its dim slot as a child. Hiding the star therefore uncovers the
        // slot, and starList holds just the stars, in order of position.
        engine::UiImage& star = UiBuilder::Image(scene, name + "Star" + std::to_string(s), slot.sceneObject(),
                                                 UiRect::Fill(), sprites.Find("star", kEarnedStar));
        star.raycastTarget = false;
        box.starList.push_back(&star.sceneObject());
    }
    engine::UiImage& mark = UiBuilder::Sliced(scene, name + "Selected", object, UiRect::Fill(),
                                              sprites.Find("select_box"), kFrameBorder,
                                              SceneJson::Get<float>(layout, "borderScale"));
    mark.color = SceneJson::GetColor(layout, "selectedColor");
    mark.raycastTarget = false;
    // No box is selected at first. The mark covers the whole box and is switched through
    // selectedMark.
    mark.sceneObject().SetActive(false);
    box.selectedMark = &mark.sceneObject();
    return box;
}

// Needs the talent lists from ReadPages; run before it, this would make no boxes.
void BuildBoxes(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                engine::SceneObject& window, PowerUpManager& shop) {
    const json& layout = Section(data, "boxes");
    // The boxes are the only children of their holder: a box's place there is its talent.
    engine::SceneObject& boxes = UiBuilder::Object(scene, "PowerUpBoxes", window, UiRect::Read(layout));
    // A box must have a talent on both pages, so the shorter list decides: lists of 9 and 8 rows
    // give 8 boxes.
    const std::size_t count = std::min(shop.powerUpDataList.size(), shop.powerUpDataList2.size());
    const int stars = HighestMaxLevel(shop);
    for (std::size_t i = 0; i < count; ++i)
        shop.powerUpBoxList.push_back(&BuildBox(scene, layout, sprites, boxes, static_cast<int>(i), stars));
}

// A label of the message window, placed by the entry `key` and sized by `key`FontSize, left-aligned.
engine::UiText& MessageLabel(engine::Scene& scene, const json& layout, const std::string& name,
                             const std::string& key, engine::SceneObject& message) {
    engine::UiText& label = UiBuilder::Text(scene, name, message, UiRect::Read(Section(layout, key)), "",
                                            SceneJson::Get<float>(layout, key + "FontSize"));
    label.alignment = engine::TextAlign::MiddleLeft;
    return label;
}

// Builds the panel that describes a talent and sells it. Places and sizes come from the "message"
// section, but the colours are read from the top level of the shop's data.
void BuildMessageWindow(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                        engine::SceneObject& window, PowerUpManager& shop) {
    const json& layout = Section(data, "message");
    engine::UiImage& panel =
        UiBuilder::Sliced(scene, "MessageWindow", window, UiRect::Read(layout), sprites.Find("panel"),
                          kFrameBorder, SceneJson::Get<float>(layout, "borderScale"));
    engine::SceneObject& message = panel.sceneObject();

    engine::UiImage& icon =
        UiBuilder::Image(scene, "SampleIcon", message, UiRect::Read(Section(layout, "icon")), nullptr);
    icon.raycastTarget = false;
    shop.sampleIcon = &icon;
    shop.description = &MessageLabel(scene, layout, "Description", "description", message);
    // The description replaces the middle alignment set by MessageLabel, so that text of several
    // lines starts at the top of its area.
    shop.description->alignment = engine::TextAlign::UpperLeft;
    engine::UiImage& coin = UiBuilder::Image(scene, "PriceCoin", message, UiRect::Read(Section(layout, "coinIcon")),
                                             sprites.Find("coin"));
    coin.raycastTarget = false;
    shop.priceCoin = &coin.sceneObject();
    shop.price = &MessageLabel(scene, layout, "Price", "price", message);
    shop.price->color = SceneJson::GetColor(data, "priceColor");
    shop.price->bold = true;
    shop.maxLevel = &MessageLabel(scene, layout, "MaxLevel", "maxLevel", message);

    shop.shortText = &MessageLabel(scene, layout, "ShortText", "short", message);
    shop.shortText->color = SceneJson::GetColor(data, "shortColor");
    // Hidden from the start, unlike the other labels of this window.
    shop.shortText->sceneObject().SetActive(false);

    engine::UiButton& buy = BuildButton(scene, Section(layout, "buy"), "BuyButton", message, sprites);
    // Looks the manager up at the press instead of capturing `shop`, so the listener holds no
    // reference that could outlive it.
    buy.onClick.AddListener([] {
        if (PowerUpManager::Inst) PowerUpManager::Inst->OnClickBuy();
    });
    shop.buyButton = &buy;
    // Relies on the label being the button's first child. A child placed before it would make this
    // lookup find the wrong object.
    shop.buyLabel = buy.sceneObject().child(0)->GetComponent<engine::UiText>();
    shop.dimButtonColor = SceneJson::GetColor(data, "dimButtonColor");
    shop.dimLabelColor = SceneJson::GetColor(data, "dimLabelColor");
}

// Fills the first page from "battlePriest" and the second from "shaman". The levels come from
// their own "initialLevels" list beside the talents and replace whatever the manager held.
void ReadPages(const json& data, const engine::SpriteLibrary& sprites, PowerUpManager& shop) {
    const json& first = Section(data, "battlePriest");
    const json& second = Section(data, "shaman");
    shop.powerUpDataList = ReadTalents(first, sprites);
    shop.powerUpDataList2 = ReadTalents(second, sprites);
    shop.powerUpLevelList = SceneJson::Get<std::vector<int>>(first, "initialLevels");
    shop.powerUpLevelList2 = SceneJson::Get<std::vector<int>>(second, "initialLevels");
}

}  // namespace

void BuildShop(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
               PowerUpManager& shop) {
    // Must come before BuildBoxes, which counts the talents and their levels.
    ReadPages(data, sprites, shop);
    // A sprite that is not found leaves the manager's own value in place.
    if (const engine::Sprite* blue = sprites.Find("window_blue")) shop.blue = *blue;
    if (const engine::Sprite* purple = sprites.Find("window_purple")) shop.purple = *purple;

    engine::Canvas& canvas =
        UiBuilder::Canvas(scene, "PowerUpCanvas", SceneJson::Get<int>(data, "sortOrder"));
    engine::SceneObject& root = canvas.sceneObject();

    // Fills the canvas without a sprite, showing just its colour. Being a button as well, it
    // closes the shop on a press outside the window.
    engine::UiImage& quitPanel = UiBuilder::Image(scene, "PowerUpQuitPanel", root, UiRect::Fill(), nullptr);
    quitPanel.color = SceneJson::GetColor(data, "quitPanelColor");
    auto& quit = quitPanel.sceneObject().AddComponent<engine::UiButton>();
    quit.onClick.AddListener([] {
        if (PowerUpManager::Inst) PowerUpManager::Inst->ClosePowerUp();
    });
    quit.navigable = false;  // the window's close button takes the focus and Esc instead
    shop.quitPanel = &quitPanel.sceneObject();
    // The purse, drawn again where the title shows it, above the shade.
    shop.purseText = &BuildPurse(scene, Section(data, "purse"), sprites, quitPanel.sceneObject(), "Shop");

    const json& windowData = Section(data, "window");
    // The window starts with the blue art. The manager gets both the image, whose sprite can
    // change with the page, and the object, which is switched on and off.
    engine::UiImage& background =
        UiBuilder::Sliced(scene, "PowerUpWindow", root, UiRect::Read(windowData), &shop.blue, kFrameBorder,
                          SceneJson::Get<float>(windowData, "borderScale"));
    engine::SceneObject& window = background.sceneObject();
    shop.windowBackground = &background;
    shop.powerUpWindow = &window;

    const json& heading = Section(data, "heading");
    UiBuilder::Text(scene, "PowerUpHeading", window, UiRect::Read(heading),
                    SceneJson::Get<std::string>(heading, "text"), SceneJson::Get<float>(heading, "fontSize"))
        .bold = true;
    BuildCharacterImages(scene, data, sprites, window, shop);
    engine::UiButton& prev = BuildButton(scene, Section(data, "prevButton"), "PrevButton", window, sprites);
    prev.onClick.AddListener([] {
        if (PowerUpManager::Inst) PowerUpManager::Inst->PrevButton();
    });
    engine::UiButton& next = BuildButton(scene, Section(data, "nextButton"), "NextButton", window, sprites);
    next.onClick.AddListener([] {
        if (PowerUpManager::Inst) PowerUpManager::Inst->NextButton();
    });
    shop.prevButton = &prev.sceneObject();
    shop.nextButton = &next.sceneObject();
    BuildBoxes(scene, data, sprites, window, shop);
    BuildMessageWindow(scene, data, sprites, window, shop);
    engine::UiButton& close = BuildButton(scene, Section(data, "close"), "ClosePowerUp", window, sprites);
    close.onClick.AddListener([] {
        if (PowerUpManager::Inst) PowerUpManager::Inst->ClosePowerUp();
    });
    // Makes this the button that answers Esc, the counterpart of taking the veil out of navigation
    // above.
    close.cancels = true;

    // Window and veil are siblings, so each must be switched off here and on again to open the
    // shop. The purse is a child of the veil and goes with it; the canvas itself stays active.
    window.SetActive(false);
    quitPanel.sceneObject().SetActive(false);
}
