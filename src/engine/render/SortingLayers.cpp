/*
 * Keeps the layer names back to front beside a map from name to place, and answers an unknown name
 * with the place of Default, which Set makes sure exists.
 */
#include "engine/render/SortingLayers.h"

#include "engine/scene/Log.h"

namespace engine {

SortingLayers::SortingLayers() {
    Set({"Background", "Field", kDefault, "Item", "Enemy", "Player", "Projectile", "Effect", "Forward"});
}

void SortingLayers::Set(const std::vector<std::string>& backToFront) {
    names_.clear();
    orders_.clear();
    for (const std::string& name : backToFront) {
        // A repeated name keeps its first place: A, B, A gives A 0 and B 1.
        if (orders_.emplace(name, static_cast<int>(names_.size())).second) names_.push_back(name);
    }
    if (!Has(kDefault)) {
        orders_.emplace(kDefault, static_cast<int>(names_.size()));
        names_.push_back(kDefault);
    }
    // A name warned about under the old table may warn again under the new one.
    warned_.clear();
}

bool SortingLayers::Has(const std::string& name) const {
    return orders_.find(name) != orders_.end();
}

int SortingLayers::OrderOf(const std::string& name) const {
    if (auto it = orders_.find(name); it != orders_.end()) return it->second;
    if (warned_.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\": drawn as Default");
    return orders_.find(kDefault)->second;
}

}  // namespace engine
