/*
 * Chooses between two sources of settings, cloud and local, at every read. Nothing is cached here,
 * so a key can change its value in the middle of a run, when _initialized turns true.
 */
#pragma once

#include "platform-services/remote-config/IRemoteConfigManager.h"
#include "platform-services/remote-config/RemoteConfigBridges.h"

#include <optional>

namespace Kestrune::Internal {

/// Reads from `fallbackBridge` until `bridge` has started, which may be long after the time-out or never.
class BaseRemoteConfigManager final : public IRemoteConfigManager {
public:
    BaseRemoteConfigManager(std::unique_ptr<IRemoteConfigBridge> bridge,
                            std::unique_ptr<IRemoteConfigBridge> fallbackBridge);

    Task<> Initialize(float timeOut) override;
    bool GetBool(const std::string& key) override { return Source().GetBool(key); }
    std::string GetString(const std::string& key) override { return Source().GetString(key); }

private:
    Task<> StartWithin(float timeOut);
    Task<> StartBridge();
    // Neither bridge may be null, since the one in use is dereferenced unchecked.
    IRemoteConfigBridge& Source() const { return _initialized ? *_bridge : *_fallbackBridge; }

    std::unique_ptr<IRemoteConfigBridge> _bridge;
    std::unique_ptr<IRemoteConfigBridge> _fallbackBridge;
    // Set by the first Initialize; its presence, not its outcome, stops a second start.
    std::optional<Task<>> _initializer;
    bool _initialized = false;
};

} // namespace Kestrune::Internal
