#pragma once

namespace Game {

enum class GameStateType { Initializing, Playing, Pausing, ProcessingNextLevel, WaitingToRevive, GameOver };

/// The state of a level, and what it allows. The game-play manager makes every move.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual GameStateType CurrentState() const = 0;
    virtual void SetState(GameStateType state) = 0;

    virtual bool CanPause() const = 0;
    virtual bool CanUnPause() const = 0;
    virtual bool CanExitGame() const = 0;
    virtual bool CanToConsiderToSkipLevel() const = 0;
    virtual bool CanProcessLevelEnd() const = 0;
};

/// Its guards throw `std::out_of_range` for a state that is no member.
class DefaultGameState final : public IGameState {
public:
    GameStateType CurrentState() const override { return _state; }
    void SetState(GameStateType state) override { _state = state; }

    bool CanPause() const override;
    bool CanUnPause() const override;
    bool CanExitGame() const override;
    bool CanToConsiderToSkipLevel() const override;
    bool CanProcessLevelEnd() const override;

private:
    GameStateType _state = GameStateType::Initializing;
};

} // namespace Game
