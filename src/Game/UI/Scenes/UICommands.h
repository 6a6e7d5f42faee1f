#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"

// Each binds a scene's buttons to its controller, when it is created.
namespace Game {

class SceneGamePlay;
class SceneLoading;

class GameUICommand : public Component {
public:
    Ref<SceneGamePlay> sceneGamePlay;
    std::vector<Ref<Button>> btnThrowDynamites;
    std::vector<Ref<Button>> btnPause;
    std::vector<Ref<Button>> btnMoreTime;
    std::vector<Ref<Button>> btnThrowRope;

protected:
    void OnCreate() override;
};

class LoadingUICommand : public Component {
public:
    Ref<SceneLoading> sceneLoading;
    Ref<Button> btnReward;
    Ref<Button> btnAdReward;

protected:
    void OnCreate() override;
};

} // namespace Game
