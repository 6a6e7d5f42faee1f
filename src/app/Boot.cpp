#include "app/Boot.h"

#include "Game/Helper/Helpers.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"

#include <stdexcept>

namespace app {

void Boot(const BootOptions& options) {
    Game::AppDelegate::OnBeforeSceneLoadRuntimeMethod();
    content::RegisterAll();
    if (!options.scene.empty() && !engine::Scenes::IsRegistered(options.scene))
        throw std::invalid_argument("There is no scene " + options.scene);
    engine::Scenes::Load(options.scene.empty() ? content::FirstScene : options.scene).Forget();
}

} // namespace app
