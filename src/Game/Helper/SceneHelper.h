#pragma once

#include "Game/Prelude.h"
#include "engine/scene/Scenes.h"

/// The one way to change scenes: every load is reported to the analytics as a change of view.
namespace Game::SceneHelper {

/// The scene last asked for here; before any, the active one.
const std::string& GetCurrentSceneName();

void LoadScene(std::string sceneName);
Task<> LoadSceneAsync(std::string sceneName);
void ReloadScene();
/// Reports the current scene as hidden and `sceneName` as shown.
void TrackScene(const std::string& sceneName);

/// Gives the first `T` of the loaded scene; empty if it has none.
template <class T>
Task<Ref<T>> LoadSceneAsync(std::string sceneName) {
    co_await LoadSceneAsync(std::move(sceneName));
    co_return Scenes::Root().GetInChildren<T>();
}

} // namespace Game::SceneHelper
