/*
 * Declares three components that hold references to a scene's controller and its buttons and join
 * them once, at creation. They keep no other state and make no decisions.
 */
#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"

// Each binds a scene's buttons to its controller, when it is created.
namespace Game {

// The controllers are held only by `Ref` here, so their full headers are left to the source file.
class SceneGamePlay;
class SceneLoading;
class SceneMenu;

class GameUICommand : public Component {
public:
    Ref<SceneGamePlay> sceneGamePlay;
    // Lists, since the game scene can have more than one button for the same action.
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

class MenuUICommand : public Component {
public:
    Ref<SceneMenu> sceneMenu;
    Ref<Button> btnPlay;
    Ref<Button> btnCharacter;
    Ref<Button> btnHourlyGift;
    Ref<Button> btnLuckyWheel;
    Ref<Button> btnOffer;
    Ref<Button> btnSettings;
    Ref<Button> btnShopGold;
    Ref<Button> btnShopRuby;
    Ref<Button> btnVipCard;
    Ref<Button> btnWatchAdTakeGold;

protected:
    void OnCreate() override;
};

} // namespace Game
