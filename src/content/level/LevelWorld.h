#pragma once

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Game {
class Character;
}

namespace content {

/// What the level's screen needs of its world.
struct LevelWorld {
    engine::Camera& camera;
    /// Its object stands on the rope's pivot.
    Game::Character& character;
};

/// The camera, the miner with his rig, and the edges. The items are spawned once the scene has loaded.
LevelWorld BuildLevelWorld(engine::GameObject& root);

} // namespace content
