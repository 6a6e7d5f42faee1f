/*
 * Loads scenes by name and remembers the last one asked for, so that the next change can report
 * which view it leaves.
 */
#include "Game/Helper/SceneHelper.h"

#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "framework/ServiceLocator.h"

namespace Game::SceneHelper {
namespace {

struct State {
    std::string _currentSceneName;
};

} // namespace

const std::string& GetCurrentSceneName() {
    std::string& name = Singleton<State>()._currentSceneName;
    if (Trim(name).empty())
        name = Scenes::ActiveName();
    return name;
}

void LoadScene(std::string sceneName) {
    LoadSceneAsync(std::move(sceneName)).Forget();
}

Task<> LoadSceneAsync(std::string sceneName) {
    // Goes before the name is stored: `TrackScene` reads the old one through
    // `GetCurrentSceneName`, and would otherwise report the new scene as hidden.
    TrackScene(sceneName);
    Singleton<State>()._currentSceneName = sceneName;
    co_await Scenes::Load(std::move(sceneName));
}

void ReloadScene() {
    // The load that follows then reports the active scene as both hidden and shown.
    Singleton<State>()._currentSceneName = Scenes::ActiveName();
    LoadScene(Scenes::ActiveName());
}

void TrackScene(const std::string& sceneName) {
    IGameAnalytics& analytics = Resolve<IGameAnalytics>();
    analytics.OnViewHide(GetCurrentSceneName());
    analytics.OnViewShow(sceneName);
}

} // namespace Game::SceneHelper
