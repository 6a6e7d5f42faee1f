#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Prelude.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Game {

/// One of our other games.
struct AppIconData {
    AppName appName{};
    std::string title;
    Sprite icon;
    std::string androidPackageName;
    std::string iosId;
};

struct AssetsAppIcons {
    /// From the resource "Data/AssetsAppIcons".
    static AssetsAppIcons Load();

    std::vector<AppIconData> appIcons;
};

} // namespace Game
