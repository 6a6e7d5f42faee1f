#pragma once

#include "framework/IService.h"
#include "sdk/cloud/RemoteSettings.h"

#include <memory>
#include <string>

namespace Kestrune {

/// Settings by key: from the cloud once it has answered, from local defaults until then. Reading a default
/// that is missing or of another type throws.
class IRemoteConfigManager {
public:
    static constexpr ServiceAttribute Service{"Kestrune.IRemoteConfigManager"};
    virtual ~IRemoteConfigManager() = default;

    /// Ends when the cloud has answered, or after `timeOut` seconds. Later callers get the first call's task.
    virtual Task<> Initialize(float timeOut) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

namespace FirebaseRemoteConfigManager {

struct Builder {
    sdk::SettingValues Defaults;
    /// Whether fetched values take effect at once, rather than at the next start.
    bool UseRealTime = false;

    /// Once started, the manager must last as long as the engine runs frames.
    std::unique_ptr<IRemoteConfigManager> Build() const;
};

} // namespace FirebaseRemoteConfigManager

} // namespace Kestrune
