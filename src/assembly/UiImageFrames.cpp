/*
 * Puts the requested sheet frame into the object's UiImage, keeping the current picture when
 * library, image or frame is missing.
 */
#include "assembly/UiImageFrames.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

void UiImageFrames::ShowFrame(engine::SceneObject& object, const std::string& sheet, int frame) {
    auto* image = object.GetComponent<engine::UiImage>();
    const engine::Sprite* sprite = library_ ? library_->Find(sheet, frame) : nullptr;
    if (image && sprite) image->sprite = *sprite;
}
