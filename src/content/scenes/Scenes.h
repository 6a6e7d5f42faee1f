#pragma once

#include "content/Prelude.h"
#include "engine/scene/GameObject.h"

// Each is given the root of its scene.
namespace content {

void BuildLaunchScene(GameObject& root);
void BuildMenuScene(GameObject& root);
void BuildLoadingScene(GameObject& root);
void BuildGameScene(GameObject& root);
void BuildMarketScene(GameObject& root);

} // namespace content
