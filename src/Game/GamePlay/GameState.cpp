#include "Game/GamePlay/GameState.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

using enum GameStateType;

bool IsOneOf(GameStateType state, std::initializer_list<GameStateType> allowed) {
    if (state < Initializing || state > GameOver)
        throw std::out_of_range("CurrentState");
    return std::ranges::count(allowed, state) > 0;
}

} // namespace

bool DefaultGameState::CanPause() const {
    return IsOneOf(_state, {Playing});
}

bool DefaultGameState::CanUnPause() const {
    return IsOneOf(_state, {Initializing, Pausing});
}

bool DefaultGameState::CanExitGame() const {
    return IsOneOf(_state, {Initializing, Playing, Pausing, GameOver});
}

bool DefaultGameState::CanToConsiderToSkipLevel() const {
    return CanProcessLevelEnd();
}

bool DefaultGameState::CanProcessLevelEnd() const {
    return IsOneOf(_state, {Playing, Pausing, WaitingToRevive});
}

} // namespace Game
