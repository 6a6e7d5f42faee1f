/*
 * Answers the game's remote settings from a Firebase client that starts out with defaults shipped
 * in the resources. The constructor loads the defaults, and `Initialize` then waits for the client
 * with a time limit.
 */
#include "Game/Manager/RemoteConfig/DefaultGameRemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Game {
namespace {

constexpr const char* DefaultsPath = "Data/RemoteConfigDefault";
constexpr float TimeOutSeconds = 3;

// A missing resource is parsed as an empty text. A parse that throws is logged and leaves no
// defaults, so the constructor still gets its client.
sdk::SettingValues LoadDefaults() {
    try {
        return sdk::ParseSettings(Resources::Text(DefaultsPath).value_or(""));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

} // namespace

DefaultGameRemoteConfigManager::DefaultGameRemoteConfigManager()
    : _remoteConfig(
          FirebaseRemoteConfigManager::Builder{.Defaults = LoadDefaults(), .UseRealTime = true}.Build()) {}

Task<bool> DefaultGameRemoteConfigManager::Initialize() {
    co_await _remoteConfig->Initialize(TimeOutSeconds);
    co_return true;
}

std::string DefaultGameRemoteConfigManager::GetLevelConfig(int level) {
    // Level 3 reads the key "level_3".
    return _remoteConfig->GetString(fmt::format("level_{0}", level));
}

bool DefaultGameRemoteConfigManager::IsGenerateLevelRumTime() {
    try {
        return _remoteConfig->GetBool("generate_level_runtime");
    } catch (const std::logic_error&) {
        return false; // a bad default must not keep the next level from loading
    }
}

} // namespace Game
