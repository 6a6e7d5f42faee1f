/*
 * Declares the remote settings manager, which owns its client and translates level numbers and a
 * fixed flag into lookups by key.
 */
#pragma once

#include "Game/Manager/RemoteConfig/IGameRemoteConfigManager.h"
#include "platform-services/remote-config/IRemoteConfigManager.h"

namespace Game {

class DefaultGameRemoteConfigManager final : public IGameRemoteConfigManager {
public:
    DefaultGameRemoteConfigManager();

    Task<bool> Initialize() override;
    std::string GetLevelConfig(int level) override;
    bool IsGenerateLevelRumTime() override;

private:
    std::unique_ptr<IRemoteConfigManager> _remoteConfig;
};

} // namespace Game
