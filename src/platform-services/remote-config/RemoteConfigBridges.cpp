/*
 * Reads settings from the local defaults and brings the cloud ones up to date. The cloud bridge's
 * Initialize checks the services, activates what is stored, sets the defaults and only then fills
 * _instance, which Instance and the update listener depend on. With _isRealTime, fetched values
 * are activated in this run, by Initialize and by the listener; without it they wait for the next
 * start.
 */
#include "platform-services/remote-config/RemoteConfigBridges.h"

#include "framework/FastLog.h"
#include "platform-services/remote-config/FirebaseInitializer.h"
#include "sdk/Service.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

namespace Kestrune::Internal {
namespace {

// The stored type must match exactly: asking for a bool where the text true is stored throws
// invalid_argument, and a missing key throws out_of_range.
template <class T>
T Read(const sdk::SettingValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end())
        throw std::out_of_range("There is no setting " + key);
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    throw std::invalid_argument(key);
}

} // namespace

bool LocalRemoteConfigBridge::GetBool(const std::string& key) {
    return Read<bool>(*_defaults, key);
}

std::string LocalRemoteConfigBridge::GetString(const std::string& key) {
    return Read<std::string>(*_defaults, key);
}

Task<bool> FirebaseRemoteConfigBridge::Initialize() {
    if (!co_await FirebaseInitializer::Initialize())
        co_return false;
    sdk::IRemoteSettings& instance = sdk::Get<sdk::IRemoteSettings>();
    co_await ApplyFetchedData(&instance); // what an earlier run fetched
    co_await instance.SetDefaults(*_defaults);
    // Set before Listen, because the listener skips activation while it is null.
    _instance = &instance;
    if (_isRealTime)
        instance.Listen(std::bind_front(&FirebaseRemoteConfigBridge::OnRealTimeConfigUpdateListener, this));
    // If this throws, so does Initialize, and the manager goes on reading the defaults.
    co_await instance.Fetch();
    if (_isRealTime)
        co_await ApplyFetchedData(&instance);
    co_return true;
}

Task<> FirebaseRemoteConfigBridge::ApplyFetchedData(sdk::IRemoteSettings* instance) {
    const sdk::FetchInfo fetch = instance->LastFetch();
    // _lastActivateTime holds the time of the fetch last activated here, not of the activation.
    // With 10:00 activated, a fetch still dated 10:00 is skipped and one of 10:05 goes on.
    if (fetch.status != sdk::FetchStatus::Success || fetch.time <= _lastActivateTime)
        co_return;
    _lastActivateTime = fetch.time;
    co_await instance->Activate();
    FastLog::Info(fmt::format("{0} Remote data loaded and ready. Last fetch time {1:%F %T}",
                              RemoteConfigLogPrefix,
                              fmt::localtime(std::chrono::system_clock::to_time_t(_lastActivateTime))));
}

void FirebaseRemoteConfigBridge::OnRealTimeConfigUpdateListener(const sdk::SettingsUpdate& update) {
    if (update.error != sdk::UpdateError::None) {
        FastLog::Error(fmt::format("{0} Error occurred while listening: {1}", RemoteConfigLogPrefix,
                                   static_cast<int>(update.error)));
        return;
    }
    FastLog::Info(fmt::format("{} Updated keys: {}", RemoteConfigLogPrefix, fmt::join(update.keys, ", ")));
    // ActivateUpdate uses _instance unchecked, so this is its guard. The listener is no coroutine
    // and cannot await, hence Forget.
    if (_instance)
        ActivateUpdate().Forget();
}

Task<> FirebaseRemoteConfigBridge::ActivateUpdate() {
    co_await _instance->Activate();
    FastLog::Info(fmt::format("{} New remote data has been fetched.", RemoteConfigLogPrefix));
}

const sdk::IRemoteSettings& FirebaseRemoteConfigBridge::Instance() const {
    // Gives an exception instead of a null dereference when called before Initialize has set the
    // defaults.
    return _instance ? *_instance : throw std::logic_error("Remote configuration has not started");
}

} // namespace Kestrune::Internal
