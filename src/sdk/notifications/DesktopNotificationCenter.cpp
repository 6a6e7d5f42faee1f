#include "sdk/notifications/NotificationCenter.h"

#include "engine/core/Engine.h"
#include "engine/core/JsonNumber.h"
#include "engine/storage/Files.h"

#include <map>

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr const char* FileName = "notifications.json";
/// Beyond any time or interval that can be asked for, and still safe to calculate with.
constexpr std::int64_t MaxMilliseconds = std::int64_t{1} << 60;

Json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"fireTimeMs", n.fireTime.time_since_epoch().count()},
            {"repeatSeconds", n.repeatInterval.count()},
            {"smallIcon", n.smallIcon},
            {"iconColor", {n.iconColor.r, n.iconColor.g, n.iconColor.b, n.iconColor.a}},
            {"intentData", n.intentData},
            {"backgroundIndex", n.backgroundIndex}};
}

LocalNotification FromJson(const Json& json) {
    const auto within = [&json](const char* name, std::int64_t limit) {
        return std::clamp(JsonAs<std::int64_t>(json.at(name)), -limit, limit);
    };
    const Json& color = json.at("iconColor");
    return {.id = JsonAs<int>(json.at("id")),
            .channel = json.at("channel"),
            .title = json.at("title"),
            .text = json.at("text"),
            .fireTime = Instant(std::chrono::milliseconds(within("fireTimeMs", MaxMilliseconds))),
            .repeatInterval = std::chrono::seconds(within("repeatSeconds", MaxMilliseconds / 1000)),
            .smallIcon = json.at("smallIcon"),
            .iconColor = {color.at(0), color.at(1), color.at(2), color.at(3)},
            .intentData = json.at("intentData"),
            .backgroundIndex = JsonAs<int>(json.at("backgroundIndex"))};
}

bool Repeats(const LocalNotification& notification) {
    return notification.repeatInterval.count() > 0;
}

/// Moves a repeating time that has passed to its next occurrence; one that falls due right now stays.
void SkipPassed(LocalNotification& notification) {
    const auto late = Now() - notification.fireTime;
    if (Repeats(notification) && late.count() > 0)
        notification.fireTime += ((late - std::chrono::milliseconds(1)) / notification.repeatInterval + 1) *
                                 notification.repeatInterval;
}

/// A delivered notification is a line in the log: it needs no permission, and cannot be tapped or taken back.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    DesktopNotificationCenter() {
        Load();
        Engine& engine = Engine::Current();
        engine.On(Phase::Mail, [this] { DeliverDue(); });
        engine.On(Phase::EndOfFrame, [this] { Save(); });
        engine.On(Phase::Flush, [this] { Save(); });
    }

    void RequestPermission() override { _permission = Permission::Granted; }
    Permission PermissionStatus() const override { return _permission; }

    void RegisterChannel(const NotificationChannel&) override { _hasChannel = true; }

    void Send(LocalNotification notification) override {
        Keep(std::move(notification));
        _changed = true;
    }

    void Cancel(int id) override { _changed |= _pending.erase(id) > 0; }
    void CancelShown(int) override {}
    std::optional<NotificationIntent> OpeningIntent() const override { return std::nullopt; }

private:
    void Keep(LocalNotification notification) {
        SkipPassed(notification);
        _pending[notification.id] = std::move(notification);
    }

    void DeliverDue() {
        // Until a channel is registered, nobody listens yet for what came due while the game was closed.
        if (!_hasChannel)
            return;
        // One a frame, since a listener may schedule or cancel.
        const auto first =
            std::ranges::min_element(_pending, {}, [](const auto& entry) { return entry.second.fireTime; });
        if (first != _pending.end() && first->second.fireTime <= Now())
            Deliver(first->second);
    }

    void Deliver(LocalNotification notification) {
        Cancel(notification.id);
        if (Repeats(notification)) {
            notification.fireTime += notification.repeatInterval;
            Keep(notification);
        }
        Log::Info("[Notification] {}: {}", notification.title, notification.text);
        onArrived.Emit({notification.id, notification.intentData});
    }

    /// Reminders are not worth stopping for: a damaged file is written over, a damaged entry dropped, and
    /// a failed write waits for a change.
    void Load() {
        try {
            for (const Json& entry : Json::parse(ReadFile(DataDir() / FileName).value_or("[]")))
                KeepStored(entry);
        } catch (const std::exception& error) {
            Log::Warning("Cannot read {}: {}", FileName, error.what());
        }
    }

    void KeepStored(const Json& entry) {
        try {
            Keep(FromJson(entry));
        } catch (const std::exception& error) {
            Log::Warning("Dropped a damaged entry of {}: {}", FileName, error.what());
            _changed = true;
        }
    }

    void Save() {
        if (!std::exchange(_changed, false))
            return;
        Json entries = Json::array();
        for (const auto& [id, notification] : _pending)
            entries.push_back(ToJson(notification));
        try {
            ReplaceFile(DataDir() / FileName, entries.dump(2, ' ', false, Json::error_handler_t::replace));
        } catch (const std::system_error& error) {
            Log::Warning("Cannot write {}: {}", FileName, error.what());
        }
    }

    Permission _permission = Permission::Pending;
    bool _hasChannel = false;
    std::map<int, LocalNotification> _pending;
    bool _changed = false;
};

} // namespace

std::shared_ptr<INotificationCenter> INotificationCenter::MakeDefault() {
    return std::make_shared<DesktopNotificationCenter>();
}

} // namespace sdk
