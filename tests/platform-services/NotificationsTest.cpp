/*
 * Schedules notifications, moves the wall clock and checks what observers hear. Most tests run on
 * the desktop center, which keeps its entries in notifications.json and delivers them as frames
 * run; the others install a fake center to control permission, arrivals and taps. Extra data is
 * wrapped when scheduled and unwrapped on the way back, so that only the package's own
 * notifications reach observers and analytics.
 */
#include "platform-services/notifications/IUnityMobileNotification.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform-services/analytics/BaseAnalyticsManager.h"
#include "sdk/Service.h"
#include "sdk/notifications/NotificationCenter.h"
#include "sdk/phone/TesterScreen.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"
#include "tester/Obfuscate.h"

namespace Kestrune {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A device that asks its user and has notifications to tap, which a desktop does not.
struct FakeCenter final : sdk::INotificationCenter {
    // The registry shares ownership of the fake, so the returned reference holds while it is
    // installed. The tests call this before Start(), so the package meets the fake from the
    // beginning.
    static FakeCenter& Install() {
        const auto fake = std::make_shared<FakeCenter>();
        sdk::Replace<sdk::INotificationCenter>(fake);
        return *fake;
    }

    void RequestPermission() override {}
    sdk::Permission PermissionStatus() const override { return permission; }
    void RegisterChannel(const sdk::NotificationChannel&) override {}
    // Only keeps the notification; a test plays the delivery itself by emitting what was sent.
    void Send(sdk::LocalNotification notification) override { sent.push_back(notification); }
    void Cancel(int) override {}
    void CancelShown(int id) override { dismissed.push_back(id); }
    std::optional<sdk::NotificationIntent> OpeningIntent() const override { return opening; }

    sdk::Permission permission = sdk::Permission::Granted;
    std::vector<sdk::LocalNotification> sent;
    std::vector<int> dismissed;
    // Stands for the notification the app was opened from; it is empty until a test fills it in.
    std::optional<sdk::NotificationIntent> opening;
};

struct EventRecorder final : Internal::IAnalyticsBridge {
    // The manager takes ownership of the recorder, so the names go into a list that belongs to the
    // test and can still be read there.
    explicit EventRecorder(std::vector<std::string>& into) : names(into) {}

    Task<bool> Initialize() override { co_return true; }
    void LogEvent(const std::string& name, const AnalyticsParameters&) override { names.push_back(name); }
    void LogAdRevenue(const AdRevenue&, const AnalyticsParameters&) override {}
    void LogIapRevenue(const IapRevenue&) override {}

    std::vector<std::string>& names;
};

/// The clock starts at 19:00 local time.
struct NotificationsTest : support::EngineTest {
    // The observers are added before Initialize(), so nothing delivered during the start is
    // missed. The id and the data are written without a gap: shown 2abc means id 2 with the data
    // abc.
    Task<> Start(IAnalyticsManager* analytics = nullptr) {
        package = UnityMobileNotificationBuilder::Builder{.AnalyticsManager = analytics}.Build();
        package->AddObserver(
            {[this](int id, auto& data) { heard.push_back(fmt::format("shown {}{}", id, data)); },
             [this](int id, auto& data) { heard.push_back(fmt::format("tapped {}{}", id, data)); }});
        return package->Initialize();
    }

    // Moves the clock in one jump, gives the engine five frames to deliver, and hands over what
    // was heard since the last call. The list is emptied each time, so an expectation covers one
    // jump only.
    std::vector<std::string> HeardAfter(std::chrono::seconds time) {
        wallClock += time;
        RunFrames(5);
        return std::exchange(heard, {});
    }

    // Coming back to the front is what makes the package look for a tapped notification, and that
    // takes a loss of focus first.
    static void Refocus() {
        Engine::Current().SetFocused(false);
        Engine::Current().SetFocused(true);
    }

    // In this notation the sign is reversed, so the zone is seven hours ahead of UTC. It is fixed
    // because the day schedules count in local time.
    support::ScopedEnvironment zone{"TZ", "ICT-7"};
    std::unique_ptr<IUnityMobileNotification> package;
    std::vector<std::string> heard;
};

TEST_F(NotificationsTest, PlainAndCustomOnesAreReplacedCancelledAndDeliveredById) {
    Start().Result();
    ScheduleDataTime custom(2, "Title", "Text");
    custom.ExtraData = "abc";
    package->Schedule(ScheduleDataTime(1, "Old", "").AddDelay(10).AddBackground(0));
    package->Schedule(ScheduleDataTime(1, std::nullopt, "New").AddDelay(100));
    package->Schedule(custom.AddDelay(50).AddRepeat(60).AddBackground(0));
    package->Schedule(ScheduleDataDay(3, "", "").AddTime(19, 1).AddBackground(1));
    package->CancelNotification(3);

    // The first schedule with id 1 was due at 10 seconds, so the silence shows that the second one
    // replaced it.
    EXPECT_THAT(HeardAfter(49s), IsEmpty());
    EXPECT_THAT(HeardAfter(1s), ElementsAre("shown 2abc"));
    // The clock now stands at 3650 seconds. Number 1 was due at 100, and number 2 has missed many
    // turns of 60 seconds but is shown once. Number 3 was due at 19:01 and stays silent because it
    // was cancelled.
    EXPECT_THAT(HeardAfter(1h), ElementsAre("shown 1", "shown 2abc"));
    EXPECT_THAT(HeardAfter(60s), ElementsAre("shown 2abc"));
    EXPECT_TRUE(Logged("Vantrelo: New"));
    // The caller's data is packed together with tracking data into one string, which is how the
    // package recognises its own notifications later.
    EXPECT_TRUE(Logged(
        R"([Kestrune] {"notificationId":2,"body":"Text","title":"Title","extraData":"{\"originalData\":\"abc\",)"
        R"(\"trackingData\":\"{\\\"Name\\\":\\\"track_notification\\\"}\"}","titleColor":null,"bodyColor":null,)"
        R"("backgroundIndex":0,"delaySeconds":50,"repeatSeconds":60})"));
}

TEST_F(NotificationsTest, SchedulesMadeAtThePauseOutliveAKillAndPassedRepeatsMoveOn) {
    Start().Result();
    // The schedules are made while the pause is being announced, which is the last chance to store
    // them before the app is killed.
    Engine::Current().On(Phase::PauseChanged, [this] {
        package->Schedule(ScheduleDataDay(5, "", "").AddTime(9, 15).AddRepeat(1));
        package->Schedule(ScheduleDataDay(6, "", "").AddRepeat(1).AddTime(20, 15));
    });
    Engine::Current().SetPaused(true);
    wallClock += 48h;
    KillAndRestart();
    // No observer has been added since the restart, so what is delivered in these frames is not
    // heard. The passed turns must not follow in a burst later.
    RunFrames(5);
    Start().Result();

    // From 19:00 this leads to 9:14 the next morning, past 20:15 but a minute short of number 5's
    // time.
    EXPECT_THAT(HeardAfter(14h + 14min), ElementsAre("shown 6"));
    EXPECT_THAT(HeardAfter(1min), ElementsAre("shown 5"));
    EXPECT_THAT(HeardAfter(24h), ElementsAre("shown 5"));
}

TEST_F(NotificationsTest, ADamagedFileOrAFullDiskStopsNothing) {
    ReplaceFile(dataDir.Path() / "notifications.json", R"([{"id":"x"}])");
    // Set after the damaged file is written, because from here on the disk steps report a full
    // disk. The schedule must then work from memory alone.
    Singleton<DiskFaults>().errorAt = [](auto, auto&) { return ENOSPC; };
    Start().Result();
    package->Schedule(ScheduleDataTime(1, "", "").AddDelay(5));
    EXPECT_THAT(HeardAfter(5s), ElementsAre("shown 1"));
}

TEST_F(NotificationsTest, ANumberThatDoesNotFitDropsOnlyItsOwnEntry) {
    const auto entry = [](std::string_view title, std::string_view id, std::string_view fireTime,
                          std::string_view repeat) {
        return fmt::format(R"({{"id":{},"channel":"default_channel","title":"{}","text":"","fireTimeMs":{},)"
                           R"("repeatSeconds":{},"smallIcon":"","iconColor":[1,1,1,1],"intentData":"",)"
                           R"("backgroundIndex":-1}})",
                           id, title, fireTime, repeat);
    };
    // In milliseconds and one minute ahead, so the sound entry is not yet due when the file is
    // read.
    const std::string due = std::to_string((sdk::Now() + 60s).time_since_epoch().count());
    // Each of the first five has one number that does not fit: a double far beyond the integers,
    // more digits than 64 bits hold, or 2 to the power of 64 minus 1, which fits only without a
    // sign.
    const std::string entries[] = {entry("huge", "1", "1e300", "0"),
                                   entry("wide", "2", "99999999999999999999999", "0"),
                                   entry("unsigned", "3", "18446744073709551615", "0"),
                                   entry("forever", "4", due, "1e300"),
                                   entry("nobody", "1e300", due, "0"),
                                   entry("kept", "6", due, "0")};
    ReplaceFile(dataDir.Path() / "notifications.json", fmt::format("[{}]", fmt::join(entries, ",")));
    Start().Result();

    RunFrames(5);
    // Cut down to a signed number, 18446744073709551615 would become -1, a moment in 1969, and the
    // entry would fire at once.
    EXPECT_FALSE(Logged("[Notification] "));
    // One line for each dropped entry, five in all.
    EXPECT_EQ(
        std::ranges::count_if(log, [](auto& line) { return line.find("notifications.json") != line.npos; }),
        5);
    // The entries hold no nested objects, so one brace means one entry: the file was written again
    // without the bad ones.
    EXPECT_EQ(std::ranges::count(*ReadFile(dataDir.Path() / "notifications.json"), '{'), 1);
    wallClock += 60s;
    RunFrames(5);
    EXPECT_THAT(log, testing::Contains("[Notification] kept: "));
    EXPECT_FALSE(Logged("[Notification] forever"));
}

TEST_F(NotificationsTest, ARepeatDueAtOnceFiresAtOnceAndThenEachInterval) {
    Start().Result();
    package->Schedule(ScheduleDataTime(1, "", "").AddRepeat(60));
    EXPECT_THAT(HeardAfter(0s), ElementsAre("shown 1"));
    EXPECT_THAT(HeardAfter(59s), IsEmpty());
    EXPECT_THAT(HeardAfter(1s), ElementsAre("shown 1"));
    // Two turns have passed in this jump but only one is shown, and the following one still comes
    // 60 seconds later.
    EXPECT_THAT(HeardAfter(120s), ElementsAre("shown 1"));
    EXPECT_THAT(HeardAfter(60s), ElementsAre("shown 1"));
}

TEST_F(NotificationsTest, TheStartWaitsForTheUserAndARefusalDropsSchedules) {
    FakeCenter& center = FakeCenter::Install();
    center.permission = sdk::Permission::Pending;
    const Task<> start = Start();
    // The start has no answer to give while the permission is pending, so it stays open for this
    // second.
    RunSeconds(1);
    EXPECT_FALSE(start.IsDone());
    center.permission = sdk::Permission::Refused;
    RunFrames();
    // A refusal ends the start without an error. Later schedules are dropped with a log line and
    // never get to the center.
    EXPECT_TRUE(start.HasSucceeded());

    package->Schedule(ScheduleDataTime(1, "", ""));
    EXPECT_THAT(center.sent, IsEmpty());
    EXPECT_TRUE(Logged("[Kestrune] Notification not initialized"));
}

TEST_F(NotificationsTest, OnlyOurOwnWrappedDataReachesObserversAndAnalytics) {
    FakeCenter& center = FakeCenter::Install();
    std::vector<std::string> events;
    Internal::BaseAnalyticsManager analytics(std::make_unique<EventRecorder>(events));
    analytics.Initialize(1).Result();
    Start(&analytics).Result();
    ScheduleDataTime data(4, "", "");
    data.ExtraData = "abc";
    package->Schedule(data);

    // There is no opening notification yet, so this change of focus must report no tap.
    Refocus();
    // The id is right but the data lacks the package's wrapping, so this arrival is ignored.
    center.onArrived.Emit({4, "not wrapped"});
    // What the package sent is handed back unchanged, and observers get the inner abc out of it.
    center.onArrived.Emit({4, center.sent.at(0).intentData});
    center.opening = {4, center.sent.at(0).intentData};
    Refocus();
    package->Dispose();
    // Both ways in, the arrival and the change of focus, are tried again after Dispose() and must
    // add nothing to the lists below.
    center.onArrived.Emit(*center.opening);
    Refocus();

    EXPECT_THAT(heard, ElementsAre("shown 4abc", "tapped 4abc"));
    EXPECT_THAT(center.dismissed, testing::Contains(4));
    EXPECT_THAT(events, ElementsAre("track_notification_shown", "track_notification_clicked"));
}

TEST_F(NotificationsTest, TheTestersCommandSchedulesWhatItSpells) {
    Preferences::Current().SetString(Encryption::Obfuscate("is_validated_device"), "true");
    FakeCenter& center = FakeCenter::Install();
    Start().Result();
    // The clock stands at 19:00, so the default of midnight today lies 68400 seconds back and
    // 20:30 lies 5400 ahead. A dash separates the parts and a typed backslash with n becomes a
    // line break. The trailing 7 of the basic form is ignored, while the banner form takes its
    // trailing 2 as the background. An empty expectation means that nothing is scheduled.
    const std::pair<std::string, std::string> cases[] = {
        {"", "998 in -68400 every 0, background -1: 👍Vantrelo👍/👏This is a test message👏"},
        {"basic-time-60", "998 in 60 every 0, background -1: 👍Vantrelo👍/👏This is a test message👏"},
        {"basic-time-60-30-a\\nb-c-7", "998 in 60 every 30, background -1: a\nb/c"},
        {"banner-time-5-0-Hi-There", "999 in 5 every 0, background 0: Hi/There"},
        {"banner-day-20-30-Hi-There", "999 in 5400 every 0, background -1: Hi/There"},
        {"banner-day-20-30-Hi-There-2", "999 in 5400 every 0, background 2: Hi/There"},
        {"foo-time-60", ""},
        {"basic-week-1", ""},
        {"basic", ""},
        {"basic-time-soon", ""}};
    for (const auto& [argument, expected] : cases) {
        sdk::TesterScreen::Current().Type("test-notification\t" + argument);
        std::string scheduled;
        // Taking the list over empties it for the next case. The texts are joined, so a second
        // notification from one command would also fail the comparison.
        for (const sdk::LocalNotification& n : std::exchange(center.sent, {}))
            scheduled +=
                fmt::format("{} in {} every {}, background {}: {}/{}", n.id, (n.fireTime - sdk::Now()) / 1s,
                            n.repeatInterval.count(), n.backgroundIndex, n.title, n.text);
        EXPECT_EQ(scheduled, expected) << argument;
    }
}

} // namespace
} // namespace Kestrune
