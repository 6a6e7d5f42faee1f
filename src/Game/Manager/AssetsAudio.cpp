/*
 * Builds the sound table from JSON, looking up the two mixer groups by name.
 */
#include "Game/Manager/AssetsAudio.h"

#include "Game/Configs/JsonResource.h"
#include "Game/Configs/Names.h"

#include <nlohmann/json.hpp>

namespace Game {

AssetsAudio AssetsAudio::Load() {
    const nlohmann::json table = LoadJsonResource(ResourcePaths::AssetsAudio);
    // `at` throws when a key is missing, so an incomplete table fails here and not when a sound is
    // played.
    AssetsAudio assets{.sfxMixer = MixerGroup::Named(table.at("sfxMixer").get<std::string>()),
                       .musicMixer = MixerGroup::Named(table.at("musicMixer").get<std::string>())};
    // Rows keep their order, and repeated names are not merged. Only `volume` may be left out, and
    // is then 1.
    for (const nlohmann::json& row : table.at("audioData"))
        assets.audioData.push_back({.fileName = RequireEnum<AudioFileName>(row.at("fileName")),
                                    .audioClip = AudioClip(row.at("audioClip").get<std::string>()),
                                    .volume = row.value("volume", 1.f)});
    return assets;
}

} // namespace Game
