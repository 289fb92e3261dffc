#pragma once
// Fills the run parameters from assets/scene/run_parameters.json:
//
//   ReadRunParameters(SceneJson::Load(dir / "run_parameters.json"), gameManager);
//
// The file has a "base" object with every `default...` field and a "fixed" object with the values
// that have no base layer. A freshly built scene starts with the current layer equal to the base,
// as a run with no talents bought would have it.

#include <nlohmann/json_fwd.hpp>

struct RunParameters;

void ReadRunParameters(const nlohmann::json& data, RunParameters& parameters);
