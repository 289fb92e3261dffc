#pragma once
// Test switches given at launch (the command line's --no-damage and --debug-mode), applied to the
// scene's DebugManager once the scene has loaded (its managers register then), before its first
// frame:
//
//   BuildGameScene(scene, assets);
//   scene.FinishLoading();
//   ApplyDebugSwitches(options.noDamage, options.debugMode);
//
// A switch that is off leaves the scene's own setting as it is.

void ApplyDebugSwitches(bool noDamage, bool debugMode);
