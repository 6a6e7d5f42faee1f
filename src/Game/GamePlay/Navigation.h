#pragma once

#include "Game/Prelude.h"
#include "engine/core/Ref.h"
#include "framework/IService.h"

namespace Game {

/// The moves into and out of a level. Each goes through the transition scene, and ends once the scene
/// after that has loaded.
class INavigation {
public:
    static constexpr ServiceAttribute Service{"INavigation"};

    virtual ~INavigation() = default;

    virtual Task<> GoToGameScene(int targetMoney) = 0;
    /// The only move without an interstitial.
    virtual Task<> GoToWin(int goldBarRewarded, int currentMoney) = 0;
    virtual Task<> GoToGameOver(int goldBarRewarded, int currentMoney, int targetMoney) = 0;
    virtual Task<> GoToMenu() = 0;
};

class DefaultNavigation final : public INavigation, public Tracked {
public:
    Task<> GoToGameScene(int targetMoney) override;
    Task<> GoToWin(int goldBarRewarded, int currentMoney) override;
    Task<> GoToGameOver(int goldBarRewarded, int currentMoney, int targetMoney) override;
    Task<> GoToMenu() override;
};

} // namespace Game
