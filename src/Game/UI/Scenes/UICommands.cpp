#include "Game/UI/Scenes/UICommands.h"

#include "Game/UI/Scenes/SceneGamePlay.h"
#include "Game/UI/Scenes/SceneLoading.h"

namespace Game {

void GameUICommand::OnCreate() {
    const auto bind = [this](const std::vector<Ref<Button>>& buttons, void (SceneGamePlay::*handler)()) {
        for (const Ref<Button>& button : buttons)
            button->onClick.Connect(*sceneGamePlay, handler);
    };
    bind(btnThrowDynamites, &SceneGamePlay::OnBtnThrowDynamite);
    bind(btnPause, &SceneGamePlay::OnBtnPausePressed);
    bind(btnMoreTime, &SceneGamePlay::OnBtnAddTimePressed);
    bind(btnThrowRope, &SceneGamePlay::OnBtnThrowRopePressed);
}

void LoadingUICommand::OnCreate() {
    btnReward->onClick.Connect(*sceneLoading, &SceneLoading::OnBtnClaimRewardPressed);
    btnAdReward->onClick.Connect(*sceneLoading, &SceneLoading::OnBtnVideoRewardedPressed);
}

} // namespace Game
