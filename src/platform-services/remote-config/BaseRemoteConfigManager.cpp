/*
 * Starts the cloud settings under a time limit and keeps the defaults if that fails. Initialize
 * stores one task, which ends at the time-out or when StartBridge does, whichever is first.
 * StartBridge alone moves the readers over to the cloud, by setting _initialized.
 */
#include "platform-services/remote-config/BaseRemoteConfigManager.h"

#include "engine/core/Wait.h"
#include "framework/FastLog.h"

#include <cmath>

namespace Kestrune {

std::unique_ptr<IRemoteConfigManager> FirebaseRemoteConfigManager::Builder::Build() const {
    // One constant copy serves both bridges, so later changes to the builder do not reach them.
    const auto defaults = std::make_shared<const sdk::SettingValues>(Defaults);
    return std::make_unique<Internal::BaseRemoteConfigManager>(
        std::make_unique<Internal::FirebaseRemoteConfigBridge>(defaults, UseRealTime),
        std::make_unique<Internal::LocalRemoteConfigBridge>(defaults));
}

namespace Internal {

BaseRemoteConfigManager::BaseRemoteConfigManager(std::unique_ptr<IRemoteConfigBridge> bridge,
                                                 std::unique_ptr<IRemoteConfigBridge> fallbackBridge)
    : _bridge(std::move(bridge)), _fallbackBridge(std::move(fallbackBridge)) {}

Task<> BaseRemoteConfigManager::Initialize(float timeOut) {
    if (!_initializer)
        _initializer = StartWithin(timeOut);
    return *_initializer;
}

Task<> BaseRemoteConfigManager::StartWithin(float timeOut) {
    // Cut to whole milliseconds: 1.2345 becomes 1.234 seconds. StartBridge may still be running
    // when the delay wins, and it uses this object.
    co_await WhenAny(StartBridge(), RealDelay(std::trunc(timeOut * 1000) / 1000.0));
}

Task<> BaseRemoteConfigManager::StartBridge() {
    try {
        // False or an exception leaves reads on the defaults for good, as the start is not tried
        // again.
        _initialized = co_await _bridge->Initialize();
    } catch (const std::exception& error) {
        FastLog::Warn(fmt::format("{} Keeping the defaults: {}", RemoteConfigLogPrefix, error.what()));
    }
}

} // namespace Internal
} // namespace Kestrune
