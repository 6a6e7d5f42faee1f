#pragma once

#include "Game/Prelude.h"
#include "engine/scene/GameObject.h"

namespace Game {

/// Shrinks its object on a screen that is narrower than the reference one, and follows the window.
class LevelFit final : public Component {
public:
    /// 1 on the reference screen and on wider ones.
    static float Scale();

    bool widthOnly = false;

protected:
    void OnCreate() override { Update(); }
    void Update() override;
};

} // namespace Game
