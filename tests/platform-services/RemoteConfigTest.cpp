/*
 * Runs the remote config manager against a loopback cloud server and checks what a reader gets: a
 * built-in default, a fetched value or an exception. Start restarts the engine on the same data
 * folder, so what one run has stored is there for the next, while Publish changes what the server
 * hands out. Updates are followed through log lines and the engine's frame time. The last test
 * needs no server: it gives the manager a slow bridge and a local one.
 */
#include "platform-services/remote-config/BaseRemoteConfigManager.h"

#include "engine/core/Wait.h"
#include "engine/storage/Files.h"
#include "sdk/cloud/Bucket.h"
#include "support/CloudServer.h"
#include "support/EngineTest.h"

namespace Kestrune {
namespace {

using Fault = support::CloudServer::Fault;

struct RemoteConfigTest : support::EngineTest {
    /// A new run of the game, up to the end of the manager's start.
    void Start(const std::string& cloud, bool realTime = true, float timeOut = 10) {
        Restart();
        sdk::UseCloud(cloud);
        config =
            FirebaseRemoteConfigManager::Builder{
                sdk::ParseSettings(R"({"text":"local","flag":false,"null":null})"), realTime}
                .Build();
        Await(config->Initialize(timeOut));
    }

    void Publish(const std::string& json) { server.Put("remote-config.json", json); }

    support::CloudServer server;
    std::unique_ptr<IRemoteConfigManager> config;
};

TEST_F(RemoteConfigTest, WithoutTheCloudOnlyFittingDefaultsCanBeRead) {
    Start("off");
    EXPECT_EQ(config->GetString("text"), "local");
    EXPECT_FALSE(config->GetBool("flag"));
    EXPECT_THROW(config->GetString("missing"), std::out_of_range);
    EXPECT_THROW(config->GetBool("text"), std::invalid_argument);
    EXPECT_THROW(config->GetBool("null"), std::invalid_argument);
    // A plain string has to match the whole message, so the exception must carry the key and
    // nothing else.
    EXPECT_THAT([&] { config->GetString("flag"); }, testing::ThrowsMessage<std::invalid_argument>("flag"));
}

TEST_F(RemoteConfigTest, RemoteValuesLieOverTheDefaultsAndUpdatesArriveByThemselves) {
    Start(server.Url());
    EXPECT_EQ(config->GetString("text"), "local");
    EXPECT_EQ(config->GetString("missing"), "") << "An absent file is no values, not a failure";
    EXPECT_TRUE(Logged("Remote data loaded and ready. Last fetch time 2025-06-0"));

    // The 100,000 nested arrays would exhaust the stack of a reader that calls itself once per
    // level. The key must still be listed among the updated ones below.
    Publish(R"({"text":"remote","flag":true,"number":5,"deep":)" + std::string(100'000, '[') +
            std::string(100'000, ']') + "}");
    RunSeconds(29);
    EXPECT_EQ(config->GetString("text"), "local");
    ASSERT_TRUE(RunUntil([&] { return Logged("New remote data has been fetched."); }));
    EXPECT_TRUE(Logged("[Kestrune][RemoteConfig] Updated keys: deep, flag, number, text"));
    EXPECT_TRUE(config->GetBool("flag"));
    // A remote number is readable as its text, unlike the default "flag", for which GetString
    // throws in the test above.
    EXPECT_EQ(config->GetString("number"), "5");

    // A failure while listening is logged but must not take away values that have already arrived.
    server.fault = Fault::Garbage;
    ASSERT_TRUE(RunUntil([&] { return Logged("Error occurred while listening: "); }, 40));
    EXPECT_EQ(config->GetString("text"), "remote");
}

TEST_F(RemoteConfigTest, WithoutRealTimeAChangeShowsOneStartLater) {
    Publish(R"({"text":"remote"})");
    Start(server.Url(), false);
    EXPECT_EQ(config->GetString("text"), "local");
    // The first start read the default although the server already had the new value. This one
    // reads what was fetched meanwhile.
    Start(server.Url(), false);
    EXPECT_EQ(config->GetString("text"), "remote");
}

TEST_F(RemoteConfigTest, NeitherAClockSetBackNorADamagedCopyHoldsNewValuesBack) {
    Publish(R"({"text":"old"})");
    Start(server.Url());
    Publish(R"({"text":"new"})");
    // Seen from here, the copy stored by the first start is dated a day in the future. It must not
    // pass for fresh and keep "new" out.
    wallClock -= std::chrono::days(1);
    Start(server.Url());
    EXPECT_EQ(config->GetString("text"), "new");

    ReplaceFile(dataDir.Path() / "remote-config-fetched.json", "{]");
    Start(server.Url());
    EXPECT_EQ(config->GetString("text"), "new");
}

TEST_F(RemoteConfigTest, ACopyWhoseTimeDoesNotFitIsIgnoredWithAWarning) {
    // The first two are too large for any 64-bit integer. The third is 2^64 - 1, which fits an
    // unsigned one but not a signed one.
    for (const char* time : {"1e300", "99999999999999999999999", "18446744073709551615"}) {
        ReplaceFile(dataDir.Path() / "remote-config-fetched.json",
                    fmt::format(R"({{"time":{},"text":"{{\"text\":\"copy\"}}"}})", time));
        // Otherwise the warning from an earlier round would satisfy the check of this one.
        log.clear();
        Start(server.Url(), false);
        EXPECT_EQ(config->GetString("text"), "local") << time;
        EXPECT_TRUE(Logged("Cannot read remote-config-fetched.json")) << time;
    }
}

TEST_F(RemoteConfigTest, ABadServerLeavesTheDefaults) {
    Publish(R"({"text":"remote"})");
    Start(server.Url());
    for (const Fault fault :
         {Fault::ServerError, Fault::Garbage, Fault::Floods, Fault::Drips, Fault::Hangs}) {
        server.fault = fault;
        // Hangs and Drips never complete an answer, so the short time-out is what ends these
        // starts. The value read in the good start before the loop must not show up again.
        Start(server.Url(), true, 0.5f);
        EXPECT_EQ(config->GetString("text"), "local");
    }
}

// Its flag is true where the local default is false, so reading "flag" tells which bridge
// answered.
struct SlowBridge final : Internal::IRemoteConfigBridge {
    Task<bool> Initialize() override {
        co_await RealDelay(5);
        co_return true;
    }
    bool GetBool(const std::string&) override { return true; }
    std::string GetString(const std::string&) override { return ""; }
};

TEST_F(RemoteConfigTest, ALateCloudTakesOverAfterTheFirstCallersTimeOut) {
    const auto defaults = std::make_shared<sdk::SettingValues>(sdk::SettingValues{{"flag", false}});
    Internal::BaseRemoteConfigManager manager(std::make_unique<SlowBridge>(),
                                              std::make_unique<Internal::LocalRemoteConfigBridge>(defaults));
    const Task<> first = manager.Initialize(3);
    // The second caller joins the start that is already under way, so its own limit of 1 second
    // has no effect: neither is done at 2.9 seconds, and both are at 3.
    const Task<> second = manager.Initialize(1);
    RunSeconds(2.9);
    EXPECT_FALSE(first.IsDone() || second.IsDone());
    RunSeconds(0.1);
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_FALSE(manager.GetBool("flag"));
    // This makes 5 seconds in all, when the slow bridge is ready. It must take over although both
    // callers were let go at 3.
    RunSeconds(2);
    EXPECT_TRUE(manager.GetBool("flag"));
}

} // namespace
} // namespace Kestrune
