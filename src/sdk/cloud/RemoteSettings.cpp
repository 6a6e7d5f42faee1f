/*
 * Keeps settings in three layers: a fetch fills `_fetched`, `Activate` copies that to `_active`,
 * and look-ups read `_active` and then `_defaults`. Fetches on request and the polling begun by
 * the first listener both go through `FetchChanges`, so they share the fetched values and the
 * status. The last text that brought a change is stored in the data folder and loaded at the next
 * start, but it too has to be activated before it is seen.
 */
#include "sdk/cloud/RemoteSettings.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/Wait.h"
#include "engine/storage/Files.h"
#include "sdk/Service.h"
#include "sdk/cloud/Bucket.h"

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using namespace engine;

constexpr const char* CloudPath = "remote-config.json";
constexpr const char* CopyName = "remote-config-fetched.json";
constexpr std::size_t MaxBytes = 1 << 20;
constexpr double PollSeconds = 30;

// All numbers become `double`, so a change from 5 to 5.0 in the file does not count as a change.
SettingValue ToSetting(const nlohmann::json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return {};
}

// A `bool` becomes "true" or "false", which is what `GetBool` compares with.
struct AsText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

/// Those added, removed or given another value.
std::vector<std::string> ChangedKeys(const SettingValues& before, const SettingValues& after) {
    // A key with a new value differs on both sides and is found twice; collecting into a map
    // leaves it once. From {a:1, b:2} to {a:1, b:3, c:4} the differences are b:2, b:3 and c:4, and
    // the keys are b and c.
    SettingValues changed;
    std::ranges::set_symmetric_difference(before, after, std::inserter(changed, changed.end()));
    const auto keys = std::views::keys(changed);
    return {keys.begin(), keys.end()};
}

class BucketSettings final : public IRemoteSettings {
public:
    BucketSettings() { LoadCopy(); }

    Task<> SetDefaults(SettingValues defaults) override {
        _defaults = std::move(defaults);
        co_return;
    }

    Task<> Fetch() override { co_await FetchChanges(); }
    FetchInfo LastFetch() const override { return _lastFetch; }

    Task<> Activate() override {
        _active = _fetched;
        co_return;
    }

    void Listen(Listener listener) override {
        // One poll serves all listeners. The test must come before `Connect`, after which the
        // signal is no longer empty.
        if (_onUpdate.IsEmpty())
            Poll().Forget();
        _onUpdate.Connect(std::move(listener));
    }

    // A key that is present in `_active` hides the default even if it holds nothing: an active
    // null gives "", whatever the default is.
    std::string GetString(const std::string& key) const override {
        for (const SettingValues* values : {&_active, &_defaults})
            if (const auto found = values->find(key); found != values->end())
                return std::visit(AsText(), found->second);
        return "";
    }

    bool GetBool(const std::string& key) const override { return GetString(key) == "true"; }

private:
    // A bucket without the file means that there are no settings, so keys fetched earlier are then
    // reported as removed.
    static Task<std::string> Download() {
        try {
            co_return co_await Get<IBucket>().Download(CloudPath, MaxBytes, {});
        } catch (const NoSuchFile&) {
            co_return "{}";
        }
    }

    Task<std::vector<std::string>> FetchChanges() {
        try {
            co_return Accept(co_await Download());
        } catch (...) {
            // Only the status changes: the time of the last success and the values fetched then
            // are kept.
            _lastFetch.status = FetchStatus::Failure;
            throw;
        }
    }

    std::vector<std::string> Accept(const std::string& text) {
        // The text is parsed before the exchange takes place, so a damaged one throws and leaves
        // `_fetched` as it was.
        const SettingValues before = std::exchange(_fetched, ParseSettings(text));
        // Later than the last even if the clock stood still or was set back, or it would never be activated.
        _lastFetch = {FetchStatus::Success, std::max(Now(), _lastFetch.time + std::chrono::milliseconds(1))};
        std::vector<std::string> changed = ChangedKeys(before, _fetched);
        // `SaveCopy` writes the time in `_lastFetch`, which must therefore be set by now. A fetch
        // without changes is not saved, so the stored time can be older than the last success.
        if (!changed.empty())
            SaveCopy(text);
        return changed;
    }

    Task<> Poll() {
        for (;;) {
            // The pause comes first, so listening does not fetch at once.
            co_await RealDelay(PollSeconds);
            SettingsUpdate update;
            try {
                update.keys = co_await FetchChanges();
            } catch (const std::exception&) {
                update.error = UpdateError::NotFetched;
            }
            // A fetch that changed nothing is passed over in silence, while a failed one is
            // reported each time and the polling goes on.
            if (update.error != UpdateError::None || !update.keys.empty())
                Guarded([&] { _onUpdate.Emit(update); });
        }
    }

    /// The copy is only a head start: without it, all is fetched again.
    void LoadCopy() {
        try {
            if (const auto bytes = ReadFile(DataDir() / CopyName)) {
                const auto copy = nlohmann::json::parse(*bytes);
                const Instant time(std::chrono::milliseconds(JsonAs<std::int64_t>(copy.at("time"))));
                _fetched = ParseSettings(copy.at("text").get<std::string>());
                // A stored time from the future is brought back to now, and one before the epoch
                // is raised to it. The inner `max` keeps the upper bound from falling below the
                // lower, which `std::clamp` requires.
                _lastFetch = {FetchStatus::Success, std::clamp(time, Instant(), std::max(Now(), Instant()))};
            }
        } catch (const std::exception& error) {
            Log::Warning("Cannot read {}: {}", CopyName, error.what());
        }
    }

    void SaveCopy(const std::string& text) const {
        try {
            const nlohmann::json copy{{"time", _lastFetch.time.time_since_epoch().count()}, {"text", text}};
            ReplaceFile(DataDir() / CopyName, copy.dump());
        } catch (const std::exception& error) {
            Log::Warning("Cannot write {}: {}", CopyName, error.what());
        }
    }

    SettingValues _defaults;
    SettingValues _fetched;
    SettingValues _active;
    FetchInfo _lastFetch;
    Signal<const SettingsUpdate&> _onUpdate;
};

} // namespace

SettingValues ParseSettings(std::string_view json) {
    const auto object = nlohmann::json::parse(json);
    SettingValues values;
    // `get_ref` throws if the text is valid JSON but no object, such as a list.
    for (const auto& [key, value] : object.get_ref<const nlohmann::json::object_t&>())
        values.emplace(key, ToSetting(value));
    return values;
}

std::shared_ptr<IRemoteSettings> IRemoteSettings::MakeDefault() {
    return std::make_shared<BucketSettings>();
}

} // namespace sdk
