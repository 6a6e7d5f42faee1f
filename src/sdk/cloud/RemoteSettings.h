#pragma once

#include "engine/core/Task.h"
#include "sdk/LocalTime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

/// A null, a list or an object holds nothing that a setting could use, and is `std::monostate`.
using SettingValue = std::variant<std::monostate, bool, double, std::string>;
using SettingValues = std::map<std::string, SettingValue>;

/// Throws unless the text is one JSON object.
SettingValues ParseSettings(std::string_view json);

enum class FetchStatus { Success, Failure, NotYet };

struct FetchInfo {
    FetchStatus status = FetchStatus::NotYet;
    /// Of the last fetch that succeeded; each is later than the one before.
    Instant time;
};

enum class UpdateError { None, NotFetched };

struct SettingsUpdate {
    UpdateError error = UpdateError::None;
    std::vector<std::string> keys;
};

/// Settings kept in the cloud. Fetched values are remembered from run to run, and take effect when they are
/// activated. Tasks end and listeners are called on the main loop.
class IRemoteSettings {
public:
    using Listener = std::function<void(const SettingsUpdate&)>;

    /// Fetches remote-config.json from the bucket.
    static std::shared_ptr<IRemoteSettings> MakeDefault();
    virtual ~IRemoteSettings() = default;

    virtual engine::Task<> SetDefaults(SettingValues defaults) = 0;
    virtual engine::Task<> Fetch() = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual engine::Task<> Activate() = 0;

    /// From now on changes are fetched unasked, and reported.
    virtual void Listen(Listener listener) = 0;

    /// The active value, else the default, else empty.
    virtual std::string GetString(const std::string& key) const = 0;
    /// Whether that text is "true".
    virtual bool GetBool(const std::string& key) const = 0;
};

} // namespace sdk
