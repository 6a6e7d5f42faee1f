/*
 * Scales its object each frame by the window's ratio over the standard one, capped at 1.
 */
#include "Game/GamePlay/LevelFit.h"

#include "Game/Configs/GameConfigs.h"

namespace Game {

float LevelFit::Scale() {
    return std::min(Window::CurrentRatio() / Window::StandardRatio, 1.f);
}

void LevelFit::Update() {
    Object().SetLocalScale({Scale(), widthOnly ? 1 : Scale()});
}

} // namespace Game
