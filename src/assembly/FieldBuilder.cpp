/*
 * Lays out a 3x3 block of square ground tiles around the origin and registers them with the map
 * manager. ReadLook first turns the JSON into one FieldLook that the tiles share; BuildField then
 * creates each tile and passes it to LayGround and Decorate. Both draw from the same per-tile
 * random generator in that order, so a change in the number of ground draws also moves the
 * decorations. A tile without a usable ground sheet is still created, decorated and registered.
 */
#include "assembly/FieldBuilder.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "presentation/Field.h"
#include "presentation/MapBlock.h"
#include "presentation/MapManager.h"
#include "assembly/SceneJson.h"

namespace {

using nlohmann::json;

constexpr int kGridSide = 3;
// At the limit a tile takes 32 x 32 = 1024 ground objects, and the nine tiles 9216.
constexpr float kMostGroundPerSide = 32;      // ground sprites along a tile's side
constexpr int kMostDecorationsPerTile = 500;  // beyond that a tile is a data error, not a meadow

struct Decoration {
    std::string sheet;
    float weight = 0;
};

struct FieldLook {
    std::string sortingLayer;
    std::string groundSheet;
    const engine::Sprite* ground = nullptr;  // its first frame, which sets the step of the grid
    int groundVariants = 0;
    std::vector<Decoration> decorations;
    float decorationWeight = 0;  // sum of the weights
    int decorationsPerTile = 0;
    float margin = 0;  // kept free at the tile's edges, so decorations never hang over a seam
    unsigned seed = 0;
};

engine::SpriteRenderer& Sprite(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                               const engine::Sprite& sprite, const std::string& layer, int order) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// Covers the tile with ground sprites at their own pixel size, in a mix of the sheet's variants.
void LayGround(engine::Scene& scene, engine::SceneObject& tile, float fieldSize, const FieldLook& look,
               const engine::SpriteLibrary& sprites, std::minstd_rand& random) {
    // The caller has checked that look.ground is not null. The width serves as the step in both
    // directions, so the ground sprites are taken to be square.
    const float step = look.ground->worldSize().x;
    const float across = std::ceil(fieldSize / step);
    // Written as a negated range test so that NaN fails it too. A step of 0 gives infinity or NaN
    // here, and casting either to int below would be undefined.
    if (!(across >= 0 && across <= kMostGroundPerSide)) {
        engine::Log::Warning("scene data: a field of \"fieldSize\" " + std::to_string(fieldSize) +
                             " takes too many ground sprites; the ground stays bare");
        return;
    }
    const int perSide = static_cast<int>(across);
    // Centre of the first sprite, so that its outer edge lies on the tile's edge. With fieldSize
    // 20 and step 4, across is 5, first is -10 + 2 = -8 and the centres run -8, -4, 0, 4, 8.
    const float first = -fieldSize / 2 + step / 2;
    // The bounds are inclusive, hence the - 1; it needs at least one variant, which BuildField
    // checks before the call.
    std::uniform_int_distribution<int> variant(0, look.groundVariants - 1);
    for (int row = 0; row < perSide; ++row) {
        for (int column = 0; column < perSide; ++column) {
            const engine::Sprite* sprite = sprites.Find(look.groundSheet, variant(random));
            Sprite(scene, "Ground", tile, *sprite, look.sortingLayer, 0)
                .sceneObject()
                .SetLocalPosition({first + column * step, first + row * step, 0});
        }
    }
}

// Weighted choice: walks the list and takes each weight off the draw until the rest falls inside
// one. With weights 3 and 1, a draw of 3.5 passes the first entry, leaves 0.5 and picks the
// second. The list must not be empty.
const Decoration& PickDecoration(const FieldLook& look, float draw) {
    for (const Decoration& decoration : look.decorations) {
        if (draw < decoration.weight) return decoration;
        draw -= decoration.weight;
    }
    // Reached when the draw equals the full sum or rounding leaves a small remainder.
    return look.decorations.back();
}

void Decorate(engine::Scene& scene, engine::SceneObject& tile, float fieldSize, const FieldLook& look,
              const engine::SpriteLibrary& sprites, std::minstd_rand& random) {
    if (look.decorations.empty()) return;
    // Positions are local to the tile's centre: with fieldSize 20 and margin 1 they fall between
    // -9 and 9.
    const float half = fieldSize / 2 - look.margin;
    std::uniform_real_distribution<float> place(-half, half);
    std::uniform_real_distribution<float> pick(0, look.decorationWeight);
    for (int i = 0; i < look.decorationsPerTile; ++i) {
        const Decoration& decoration = PickDecoration(look, pick(random));
        const engine::Sprite* sprite = sprites.Find(decoration.sheet);
        // An unknown sheet costs its place in the count, so the tile ends up with fewer
        // decorations than perTile.
        if (!sprite) continue;
        engine::SceneObject& object =
            Sprite(scene, decoration.sheet, tile, *sprite, look.sortingLayer, 1).sceneObject();
        // Snapped to whole art pixels, so the pixel grid of the decorations matches the ground's.
        const float pixel = 1.0f / sprite->pixelsPerUnit;
        // At 16 pixels per unit a pixel is 0.0625, so 1.3 becomes 20.8 pixels, rounds to 21 and
        // lands on 1.3125. The braces guarantee left-to-right evaluation, so x takes the first
        // draw and y the second.
        object.SetLocalPosition(
            {std::round(place(random) / pixel) * pixel, std::round(place(random) / pixel) * pixel, 0});
        object.AddComponent<MapBlock>();
    }
}

FieldLook ReadLook(const json& data, const engine::SpriteLibrary& sprites) {
    FieldLook look;
    look.sortingLayer = SceneJson::Get<std::string>(data, "sortingLayer");
    look.groundSheet = SceneJson::Get<std::string>(data, "groundSprite");
    look.ground = sprites.Find(look.groundSheet);
    look.groundVariants = sprites.FrameCount(look.groundSheet);
    const json& decorations = SceneJson::Section(data, "decorations");
    look.decorationsPerTile = SceneJson::GetCount(decorations, "perTile", kMostDecorationsPerTile);
    look.margin = SceneJson::Get<float>(decorations, "margin");
    look.seed = SceneJson::Get<unsigned>(decorations, "seed");
    for (const json& entry : decorations.value("kinds", json::array())) {
        Decoration decoration{SceneJson::Get<std::string>(entry, "sprite"),
                              SceneJson::Get<float>(entry, "weight")};
        // Entries without a positive weight are dropped, since they could never be picked and a
        // negative one would upset the sum. A non-empty list therefore has a positive
        // decorationWeight.
        if (decoration.weight <= 0) continue;
        look.decorationWeight += decoration.weight;
        look.decorations.push_back(decoration);
    }
    return look;
}

}  // namespace

engine::SceneObject& BuildField(engine::Scene& scene, const nlohmann::json& data,
                                const engine::SpriteLibrary& sprites, MapManager& mapManager) {
    const float fieldSize = SceneJson::Get<float>(data, "fieldSize");
    const FieldLook look = ReadLook(data, sprites);

    engine::SceneObject& field = scene.CreateObject("Field");
    mapManager.fieldSize = fieldSize;
    mapManager.fieldList.clear();
    for (int i = 0; i < kGridSide * kGridSide; ++i) {
        // Maps the index to -1, 0 or 1 on each axis: tile 0 is bottom left (-1, -1), tile 4 the
        // centre (0, 0) and tile 5 its right neighbour (1, 0).
        const int column = i % kGridSide - 1;
        const int row = i / kGridSide - 1;
        engine::SceneObject& tile = scene.CreateObject("FieldTile" + std::to_string(i), &field);
        tile.SetPosition({column * fieldSize, row * fieldSize, 0});
        tile.AddComponent<Field>();

        // A generator of its own for each tile makes the nine differ from each other, yet the same
        // seed gives the same field on each start.
        std::minstd_rand random(look.seed + static_cast<unsigned>(i));
        if (look.ground && look.groundVariants > 0) LayGround(scene, tile, fieldSize, look, sprites, random);
        Decorate(scene, tile, fieldSize, look, sprites, random);
        mapManager.fieldList.push_back(&tile);
    }
    return field;
}
