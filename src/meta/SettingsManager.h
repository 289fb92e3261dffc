#pragma once
// The settings window: effect and music volumes and the camera distance.

#include <cstdint>

#include "core/SingletonManager.h"

class SettingsManager : public SingletonManager<SettingsManager> {
public:
    // The camera's depth in world units; every run puts the camera there.
    std::int32_t cameraPosition{};

    // The title's settings button: opens the settings window (filled in with the settings).
    void OpenSettings() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
