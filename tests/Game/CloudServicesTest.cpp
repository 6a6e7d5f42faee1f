/*
 * Drives the storage, remote settings and notification managers against a temporary folder that
 * plays the cloud. A test publishes files there, points the SDK at the folder with UseCloud, then
 * builds the manager and awaits its answers. The reminder test leaves the cloud alone and moves
 * the wall clock by hand.
 */
#include "Game/Manager/FirebaseStore/GameFirebaseStorageManager.h"
#include "Game/Manager/MobileNotifications/NotificationManager.h"
#include "Game/Manager/RemoteConfig/DefaultGameRemoteConfigManager.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"
#include "sdk/cloud/Bucket.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

struct CloudServicesTest : support::EngineTest {
    // The parent folders are created first, so a test can publish a nested path in one call.
    void Publish(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(cloud.Path() / path.parent_path());
        ReplaceFile(cloud.Path() / path, text);
    }

    support::TemporaryFolder cloud;
};

TEST_F(CloudServicesTest, LevelFilesComeFromTheLevelsFolderAndNowhereElse) {
    Publish("levels/Lv10/level10.7.2.json", "layout");
    Publish("levels/Random/Meta.csv", "meta");
    // This file exists where "../../secret" leads from levels/Lv10, so the empty answer below
    // means the path was refused, not that nothing was found.
    Publish("secret.json", "secret");
    sdk::UseCloud(cloud.Path());
    GameFirebaseStorageManager storage;

    EXPECT_EQ(Await(storage.GetFileLevel("level10.7.2", 10)), "layout");
    EXPECT_EQ(Await(storage.GetFileMeta(11)), "meta");
    EXPECT_EQ(Await(storage.GetFileMeta(-1)), "meta");
    EXPECT_EQ(Await(storage.GetFileLevel("../../secret", 10)), std::nullopt);
    // A fetched file is also kept on disk under the same relative path.
    EXPECT_EQ(ReadFile(dataDir.Path() / "firebase_storage/levels/Random/Meta.csv"), "meta");
}

TEST_F(CloudServicesTest, AMissingOrMistypedGenerationSwitchIsOff) {
    // The four defaults are a string in place of a boolean, an object without the key, JSON that
    // is no object, and text that is no JSON. Each is tried with an empty cloud folder and with
    // the cloud off; initialization must still succeed.
    for (const std::string defaults : {R"({"generate_level_runtime":"yes"})", "{}", "[]", "not JSON"}) {
        for (const std::string& where : {cloud.Path().string(), std::string("off")}) {
            Restart();
            Resources::Register("Data/RemoteConfigDefault", [defaults] { return defaults; });
            sdk::UseCloud(where);
            DefaultGameRemoteConfigManager config;
            EXPECT_TRUE(Await(config.Initialize()));
            EXPECT_FALSE(config.IsGenerateLevelRumTime()) << defaults << " with the cloud " << where;
        }
    }
}

// One Initialize both fetches and applies the values: no second start comes between it and the
// checks.
TEST_F(CloudServicesTest, RemoteSettingsApplyInTheRunThatFetchesThem) {
    Publish("remote-config.json", R"({"level_12":"a-b","generate_level_runtime":true})");
    sdk::UseCloud(cloud.Path());
    DefaultGameRemoteConfigManager config;
    Await(config.Initialize());
    EXPECT_EQ(config.GetLevelConfig(12), "a-b");
    EXPECT_TRUE(config.IsGenerateLevelRumTime());
}

TEST_F(CloudServicesTest, ASecondClaimMovesTheOneReminder) {
    NotificationManager notifications;
    Await(notifications.Initialize());
    for (const char* claim : {"first", "second"}) {
        // The delay of 14400 s is 4 h. The first claim is due at hour 4; the second, made at hour
        // 1, moves the reminder to hour 5.
        notifications.AddNotifyFromNow("NOTIFY_GIFT_HOUR", 0, "Gift received!", claim, 14400, 0);
        wallClock += 1h;
    }
    // The loop left the clock at hour 2, so this stops one second short of hour 5. Hour 4 has
    // passed by then, and a surviving first reminder would show up in the next check.
    wallClock += 3h - 1s;
    EXPECT_FALSE(RunUntil([&] { return Logged("Gift received!"); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return Logged("Gift received!: second"); }, 1));

    int disposals = 0;
    // A null callback must neither break Destroy nor displace the callback registered after it.
    notifications.DisposeRegister(nullptr);
    notifications.DisposeRegister([&] { ++disposals; });
    notifications.Destroy();
    notifications.Destroy();
    EXPECT_EQ(disposals, 1);
}

} // namespace
} // namespace Game
