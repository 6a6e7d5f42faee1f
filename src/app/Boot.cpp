/*
 * Turns the parsed options into a started game in a fixed order: cloud source, tester input, the
 * hook that precedes scene loading, test scenes, the game's own content, and last the load of one
 * scene.
 */
#include "app/Boot.h"

#include "Game/Helper/Helpers.h"
#include "content/Content.h"
#include "content/TestScenes.h"
#include "engine/scene/Scenes.h"
#include "sdk/cloud/Bucket.h"
#include "sdk/phone/TesterScreen.h"

#include <stdexcept>

#include <fmt/ranges.h>

namespace app {

void Boot(const BootOptions& options) {
    sdk::UseCloud(options.cloud);
    if (options.testerTerminal)
        sdk::TesterScreen::Current().SetInput(sdk::LineReader::OfStandardInput());
    Game::AppDelegate::OnBeforeSceneLoadRuntimeMethod();
    // The game's own scenes come later: none of them can be opened without the launch.
    content::RegisterTestScenes();
    // This has to run before RegisterAll, or a game scene such as "SceneLaunch" would pass as a
    // test scene.
    if (!options.scene.empty() && !engine::Scenes::IsRegistered(options.scene))
        throw std::invalid_argument(fmt::format("There is no test scene {}; there are {}", options.scene,
                                                fmt::join(content::TestSceneNames, ", ")));
    content::RegisterAll();
    engine::Scenes::Load(options.scene.empty() ? content::FirstScene : options.scene).Forget();
}

} // namespace app
