/*
 * Ties the name of each game scene to the function that builds it, and adds the popup canvas,
 * overlays, house ads and level data, so that later loads can find them by name or path.
 */
#include "content/Content.h"

#include "Game/Configs/Names.h"
#include "content/HouseAds.h"
#include "content/Overlays.h"
#include "content/level/Templates.h"
#include "content/popups/Popups.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace content {

void RegisterAll() {
    Scenes::Register(FirstScene, BuildLaunchScene);
    Scenes::Register(Names::SceneMenu, BuildMenuScene);
    Scenes::Register(Names::SceneLoading, BuildLoadingScene);
    Scenes::Register(Names::SceneGame, BuildGameScene);
    Scenes::Register(Names::SceneMarket, BuildMarketScene);

    Resources::Register(ResourcePaths::CanvasPopup, PopupCanvasTemplate);
    RegisterOverlays();
    RegisterHouseAds();
    RegisterLevelData();
}

} // namespace content
