/*
 * Copies the library's sprite for a sheet and frame into the object's renderer, or leaves the old
 * sprite showing.
 */
#include "engine/render/SpriteAnimatorOutput.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteAnimatorOutput::ShowFrame(SceneObject& object, const std::string& sheet, int frame) {
    auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // Having no library counts as a missing frame, so that warns too.
    if (const Sprite* sprite = library_ ? library_->Find(sheet, frame) : nullptr) {
        renderer->sprite = *sprite;
    } else if (warned_.insert(sheet).second) {
        Log::Warning("no sprite " + sheet + " frame " + std::to_string(frame) + " to animate " + object.name);
    }
}

}  // namespace engine
