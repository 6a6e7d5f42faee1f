/*
 * Reads the table of app icons from a JSON resource and turns each row into an `AppIconData`, in
 * the order of the file.
 */
#include "Game/UI/Shop/AssetsAppIcons.h"

#include "Game/Configs/JsonResource.h"

#include <nlohmann/json.hpp>

namespace Game {

AssetsAppIcons AssetsAppIcons::Load() {
    const nlohmann::json table = LoadJsonResource("Data/AssetsAppIcons");
    AssetsAppIcons apps;
    // `at` throws on a missing key, so a row that lacks a field fails the whole load instead of
    // giving a half-filled entry.
    for (const nlohmann::json& row : table.at("appIcons"))
        apps.appIcons.push_back({.appName = RequireEnum<AppName>(row.at("appName")),
                                 .title = row.at("title"),
                                 .icon = Sprite(row.at("icon").get<std::string>()),
                                 .androidPackageName = row.at("androidPackageName"),
                                 .iosId = row.at("iosId")});
    return apps;
}

} // namespace Game
