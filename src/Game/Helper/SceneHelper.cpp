#include "Game/Helper/SceneHelper.h"

#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "framework/ServiceLocator.h"

namespace Game::SceneHelper {
namespace {

struct CurrentScene {
    std::string name;
};

} // namespace

const std::string& GetCurrentSceneName() {
    std::string& name = Singleton<CurrentScene>().name;
    if (Trim(name).empty())
        name = Scenes::ActiveName();
    return name;
}

void LoadScene(std::string sceneName) {
    LoadSceneAsync(std::move(sceneName)).Forget();
}

Task<> LoadSceneAsync(std::string sceneName) {
    TrackScene(sceneName);
    Singleton<CurrentScene>().name = sceneName;
    co_await Scenes::Load(std::move(sceneName));
}

void ReloadScene() {
    Singleton<CurrentScene>().name = Scenes::ActiveName();
    LoadScene(Scenes::ActiveName());
}

void TrackScene(const std::string& sceneName) {
    IGameAnalytics& analytics = Resolve<IGameAnalytics>();
    analytics.OnViewHide(GetCurrentSceneName());
    analytics.OnViewShow(sceneName);
}

} // namespace Game::SceneHelper
