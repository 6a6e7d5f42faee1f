#include "app/Boot.h"

#include "Game/Helper/Helpers.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "sdk/cloud/Bucket.h"
#include "sdk/phone/TesterScreen.h"

#include <stdexcept>

namespace app {

void Boot(const BootOptions& options) {
    sdk::UseCloud(options.cloud);
    if (options.testerTerminal)
        sdk::TesterScreen::Current().SetInput(sdk::LineReader::OfStandardInput());
    Game::AppDelegate::OnBeforeSceneLoadRuntimeMethod();
    content::RegisterAll();
    if (!options.scene.empty() && !engine::Scenes::IsRegistered(options.scene))
        throw std::invalid_argument("There is no scene " + options.scene);
    engine::Scenes::Load(options.scene.empty() ? content::FirstScene : options.scene).Forget();
}

} // namespace app
