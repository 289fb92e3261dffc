#pragma once
// The sorting layers sprites are drawn in, by name, back to front. Each scene's draw list has its
// own table (SpriteDrawList::layers()); the scene builder may replace the game's usual set:
//
//   auto& layers = scene.System<engine::SpriteDrawList>().layers();
//   layers.Set({"Background", "Field", "Default", "Enemy", "Player", "Effect"});
//
// A later layer draws in front. A name that is not in the table draws with "Default" (warned once
// per name), so a typo in content never loses a sprite; a table set without "Default" gets it in
// front of everything, for the same reason.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Starts with the game's usual layers, back to front: Background, Field (the ground),
    // Default, Item, Enemy, Player, Projectile, Effect, Forward (world pop-ups over everything).
    SortingLayers();

    void Set(const std::vector<std::string>& backToFront);
    const std::vector<std::string>& names() const { return names_; }
    bool Has(const std::string& name) const;
    // The layer's place from the back, from 0.
    int OrderOf(const std::string& name) const;

private:
    std::vector<std::string> names_;
    std::map<std::string, int, std::less<>> orders_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
