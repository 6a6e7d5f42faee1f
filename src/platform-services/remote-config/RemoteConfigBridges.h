/*
 * Looks up settings by key behind one interface, so that callers need not know where a value comes
 * from. The local bridge is ready once constructed and holds nothing but the defaults. The
 * Firebase bridge sends each read through Instance(), so its Initialize has to be awaited before
 * the first GetBool or GetString.
 */
#pragma once

#include "framework/Prelude.h"
#include "sdk/cloud/RemoteSettings.h"

namespace Kestrune::Internal {

constexpr const char* RemoteConfigLogPrefix = "[Kestrune][RemoteConfig]";

/// One source of settings.
class IRemoteConfigBridge {
public:
    virtual ~IRemoteConfigBridge() = default;

    virtual Task<bool> Initialize() = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

/// Throws `std::out_of_range` for a missing key, `std::invalid_argument` for a value of another type.
class LocalRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    explicit LocalRemoteConfigBridge(std::shared_ptr<const sdk::SettingValues> defaults)
        : _defaults(std::move(defaults)) {}

    // Finishes without waiting, as the defaults are there from construction on.
    Task<bool> Initialize() override { co_return true; }
    bool GetBool(const std::string& key) override;
    std::string GetString(const std::string& key) override;

private:
    std::shared_ptr<const sdk::SettingValues> _defaults;
};

/// Reading throws `std::logic_error` until the start has handed over the defaults.
class FirebaseRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    FirebaseRemoteConfigBridge(std::shared_ptr<const sdk::SettingValues> defaults, bool isRealTime)
        : _defaults(std::move(defaults)), _isRealTime(isRealTime) {}

    Task<bool> Initialize() override;
    bool GetBool(const std::string& key) override { return Instance().GetBool(key); }
    std::string GetString(const std::string& key) override { return Instance().GetString(key); }

private:
    Task<> ApplyFetchedData(sdk::IRemoteSettings* instance);
    void OnRealTimeConfigUpdateListener(const sdk::SettingsUpdate& update);
    Task<> ActivateUpdate();
    const sdk::IRemoteSettings& Instance() const;

    std::shared_ptr<const sdk::SettingValues> _defaults;
    // A plain pointer, which this class does not delete.
    sdk::IRemoteSettings* _instance = nullptr;
    bool _isRealTime;
    // The lowest value, so any real time compares as later. Subtracting it from the present time
    // would overflow the millisecond count.
    sdk::Instant _lastActivateTime = sdk::Instant::min();
};

} // namespace Kestrune::Internal
