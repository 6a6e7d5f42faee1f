#pragma once

#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "support/game/GameTest.h"

namespace support {

/// The whole game, on a layout of the test's own.
class LevelTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;

    /// From the miner, in degrees right of straight down.
    static Vec2 At(float degrees, float distance);
    static Game::ItemData Item(Game::ItemTag tag, Vec2 position, std::optional<Vec2> end = {},
                               float speed = 0);
    /// Out of every test's way. It keeps the map from becoming empty.
    static Game::ItemData Spare() { return Item(Game::ItemTag::Stone, {2.6f, -1.2f}); }

    /// Launches the game with this layout for every level, and runs until the level is being played.
    void Open(std::vector<Game::ItemData> items);
    /// Plays the saved run's level, once more if it is on screen.
    void Reopen();
    /// Ends the game and empties its data folder, so that it can be opened anew.
    void Uninstall();

    /// Waits until the swing points that way, and taps.
    void Throw(float degrees);
    /// The same, until the hook holds an item.
    Game::ItemBase& Grab(float degrees);
    void AwaitStartUp();
    void Await(Game::CharacterState state);
    void Await(Game::GameStateType state, double limit = tools::Driver::DefaultLimit);

    static Game::IGamePlayManager& Manager();
    static Game::PersistentGameData& Profile();
    static Game::LevelPlayData& CurrentRun();
    /// Of the items that exist, on the map or on the hook, in the order of the scene.
    static std::vector<Game::ItemTag> Tags();
    /// How many of the pull's two sounds are playing.
    static int PullLoops();
};

} // namespace support
