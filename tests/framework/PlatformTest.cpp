/*
 * Tests the calls between the game and the phone's plugin library, with a fake library that
 * records the calls and gives the answers. Asynchronous calls carry a tag, and the library replies
 * by calling back with that tag. The last test covers conversions between local time and epoch
 * time.
 */
#include "framework/platform/Platform.h"

#include "framework/platform/IMessageBridge.h"
#include "framework/platform/TimeUtils.h"
#include "support/EngineTest.h"
#include "support/FakePluginLibrary.h"
#include "support/ScopedEnvironment.h"

#include <thread>

namespace Kestrune {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Matches both the exception's type and its whole message.
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<std::invalid_argument>(message);
}

struct PlatformTest : support::EngineTest {
    support::FakePluginLibrary& library = support::FakePluginLibrary::Install();
};

TEST_F(PlatformTest, TheFirstUseStartsTheLibraryOnce) {
    EXPECT_THAT(Platform::GetVersionName(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(Platform::GetVersionCode(), "7");
    EXPECT_EQ(Platform::RequestTrackingAuthorization().Result(), TrackingAuthorizationStatus::Authorized);
    // The three requests above start the library a single time, with the activity set before the
    // plugins.
    EXPECT_THAT(library.calls, ElementsAre("setActivity the.app", "initializePlugins 2.10.3"));
}

TEST_F(PlatformTest, OnlyTheExactWordTrueIsYes) {
    for (const std::optional<std::string>& word :
         std::vector<std::optional<std::string>>{"true", "True", "1", "", {}}) {
        // The answer refers to the loop's word, so it is good for this round alone. An empty
        // optional stands for no answer and counts as no.
        library.answer = [&word](auto&) { return word; };
        EXPECT_EQ(Platform::IsApplicationInstalled("app"), word == "true");
        EXPECT_EQ(Platform::OpenApplication("app"), word == "true");
    }
}

TEST_F(PlatformTest, AMailLinkKeepsReservedCharacters) {
    Platform::SendMail("a b@c.example", "Gold & 100%", "vàng?\n");
    // In the subject and body a space becomes %20, a percent sign %25, and à its two UTF-8 bytes,
    // %C3%A0.
    EXPECT_THAT(openedUrls, ElementsAre("mailto:a b@c.example?subject=Gold%20&%20100%25&body=v%C3%A0ng?%0A"));
}

TEST_F(PlatformTest, AsynchronousCallsShareOneCounterAndTakeOneReplyEach) {
    const auto id = Platform::GetAdvertisingId();
    EXPECT_EQ(library.calls.back(),
              R"(Platform_getDeviceId {"callback_tag":"Platform_getDeviceId0","message":""})");
    const auto reply = Platform::FetchSocket("host", 9999, "hi");
    // The tag is the call's name and the next number, whichever method asks. The message is itself
    // indented JSON inside a JSON string, hence the escaped quotes and line breaks.
    EXPECT_EQ(library.calls.back(),
              R"(Platform_fetchSocket {"callback_tag":"Platform_fetchSocket1","message":)"
              R"("{\n  \"host_name\": \"host\",\n  \"port\": 9999,\n  \"message\": \"hi\"\n}"})");

    library.callCpp("Platform_fetchSocket1", "first");
    EXPECT_THAT([&] { library.callCpp("Platform_fetchSocket1", "second"); },
                FailsWith("Failed to call handler: Platform_fetchSocket1"));
    EXPECT_EQ(reply.Result(), "first");
    // A reply settles the call whose tag it names; the earlier one keeps waiting.
    EXPECT_FALSE(id.IsDone());
}

TEST_F(PlatformTest, AReplyMayComeWhileTheCallStillRuns) {
    // The reply arrives before the call returns, so the handler has to be registered before the
    // library is called. What the call itself returns is ignored.
    library.answer = [this](const std::string& tag) {
        library.callCpp(tag + "0", "early");
        return "discarded";
    };
    EXPECT_EQ(Platform::MessageBridge()->CallAsync("A", "").Result(), "early");
}

TEST_F(PlatformTest, ATagHasOneHandlerAndOtherThreadsReachItOnTheMainLoop) {
    IMessageBridge& bridge = *Platform::MessageBridge();
    std::vector<std::thread::id> handledOn;
    bridge.RegisterHandler([&](auto&) { handledOn.push_back(std::this_thread::get_id()); }, "X");
    EXPECT_THAT([&] { bridge.RegisterHandler([](auto&) {}, "X"); },
                FailsWith("Failed to register handler: X"));

    // Joined at once, so the message has been handed over before the frame runs; the handler then
    // runs within the frame, on this thread.
    std::jthread([this] { library.callCpp("X", "hello"); }).join();
    RunFrames();
    EXPECT_THAT(handledOn, ElementsAre(std::this_thread::get_id()));

    bridge.UnregisterHandler("X");
    EXPECT_THAT([&] { bridge.UnregisterHandler("X"); }, FailsWith("Failed to deregister handler: X"));
}

TEST(TimeUtilsTest, LocalTimesFollowTheZoneAndItsSummerTime) {
    // A POSIX zone counts west as positive, so CET-1 is one hour ahead of UTC, and two in summer.
    // Noon UTC on 2 June is therefore 14:00 local time.
    const support::ScopedEnvironment zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochMilliSeconds(sdk::Instant(5ms)), 5);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochMilliSeconds(sdk::LocalTime(5ms)), 5 - 3'600'000);

    constexpr std::int64_t noonInJune = 1'748'865'600;
    const sdk::LocalTime local = TimeUtils::ConvertEpochSecondsToLocalDateTime(noonInJune);
    EXPECT_EQ(local, std::chrono::local_days(2025y / 6 / 2) + 14h);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochMilliSeconds(local), noonInJune * 1000);
}

} // namespace
} // namespace Kestrune
