#include "tester/IUnityCmdReceiver.h"

#include "engine/storage/Preferences.h"
#include "framework/platform/Platform.h"
#include "sdk/AppInfo.h"
#include "sdk/phone/TesterScreen.h"
#include "support/EngineTest.h"
#include "support/FakePluginLibrary.h"
#include "support/OwnNetwork.h"
#include "support/ScopedEnvironment.h"
#include "tester/Companion.h"
#include "tester/Obfuscate.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Kestrune {
namespace {

using testing::ElementsAre;

constexpr const char* FlagKey = "6563697665645F6465746164696C61765F7369";
constexpr const char* MessageTag = "DIzezividBridgeOnMessageReceived";

IUnityCmdReceiver& Channel() {
    return UnityCmdReceiver::Builder().Build();
}

struct TesterChannelTest : support::EngineTest {
    /// Starts a validation and runs up to the moment when it waits for the companion's answer.
    Task<bool> AskCompanion() {
        library.answer = [](auto&) { return "true"; };
        const Task<bool> outcome = Channel().Initialize();
        RunSeconds(1.9);
        EXPECT_FALSE(Logged("Connect to server"));
        RunSeconds(0.1);
        library.calls.clear();
        return outcome;
    }

    support::FakePluginLibrary& library = support::FakePluginLibrary::Install();
};

TEST_F(TesterChannelTest, CommandsWaitInOrderForTheOneValidation) {
    for (const auto& [name, order] : {std::pair{"a", 5}, {"b", 1}, {"c", 5}, {"d", 0}})
        Channel().AddCommand({.cmd = name, .order = order});
    const Task<bool> first = AskCompanion();
    const Task<bool> second = Channel().Initialize();
    library.callCpp("Platform_fetchSocket0", Companion::Answer);

    EXPECT_TRUE(first.Result() && second.Result());
    EXPECT_THAT(library.calls,
                ElementsAre("addPlugin DIzezivid", "DIzezividBridgeShowUI ",
                            R"(DIzezividBridgeAddCommand {"cmd":"d","desc":"","sample":"","order":0})",
                            R"(DIzezividBridgeAddCommand {"cmd":"b","desc":"","sample":"","order":1})",
                            R"(DIzezividBridgeAddCommand {"cmd":"a","desc":"","sample":"","order":5})",
                            R"(DIzezividBridgeAddCommand {"cmd":"c","desc":"","sample":"","order":5})"));
    EXPECT_EQ(Preferences::Current().GetString(FlagKey), "true");
    EXPECT_EQ(Encryption::Obfuscate("abà"), "A0C36261");
}

TEST_F(TesterChannelTest, AWrongAnswerFailsForTheRestOfTheRun) {
    const Task<bool> outcome = AskCompanion();
    library.callCpp("Platform_fetchSocket0", "Valid");
    Channel().AddCommand({.cmd = "late"});

    EXPECT_FALSE(outcome.Result() || Channel().Initialize().Result());
    EXPECT_TRUE(Logged("[Kestrune][DIzezivid] Validating failed"));
    EXPECT_THAT(library.calls, testing::IsEmpty());
    EXPECT_EQ(Preferences::Current().GetString(FlagKey), "");
}

TEST_F(TesterChannelTest, AnErrorReachesTheFirstCallerAndLaterOnesGetFalse) {
    library.answer = [](auto&) -> std::string { throw std::runtime_error("broken"); };
    EXPECT_THROW(Channel().Initialize().Result(), std::runtime_error);
    EXPECT_FALSE(Channel().Initialize().Result());
}

TEST_F(TesterChannelTest, AnUnreadableFlagCountsAsNotValidated) {
    Preferences::Current().SetString(FlagKey, "{tru");
    EXPECT_FALSE(Channel().Initialize().Result());
}

TEST_F(TesterChannelTest, MessagesReachListenersThenObserversAndBadOnesAreDropped) {
    Preferences::Current().SetString(FlagKey, "true");
    std::vector<std::string> heard;
    Channel().AddObserver({[&](const Message& message) { heard.push_back("observer " + message.Cmd); }});
    Channel().AddListener(nullptr);
    Channel().AddListener([&](const Message& message) {
        heard.push_back(message.Cmd + "=" + message.Data);
        if (message.Cmd == "fail")
            throw std::runtime_error("listener broke");
    });

    for (const char* json : {R"({"cmd":" "})", R"({"data":"1"})", R"({"cmd":5})", "[1]", "{",
                             R"({"cmd":"fail"})", R"({"cmd":"go","data":"1"})"})
        library.callCpp(MessageTag, json);
    EXPECT_THAT(heard, ElementsAre("fail=", "go=1", "observer go"));
    EXPECT_TRUE(Logged("[Kestrune][DIzezivid] listener broke"));

    Channel().Dispose();
    Channel().Dispose();
    EXPECT_THROW(library.callCpp(MessageTag, "{}"), std::invalid_argument);
}

/// Taken as the program starts, before any thread: a game that a tester plays beside the tests, the companion
/// that it starts and the tests of another checkout all stay outside.
const std::optional<std::string> missingNetwork = support::EnterOwnNetwork();

/// The real companion on its real address, in this test program's own network.
struct CompanionTest : support::EngineTest {
    void SetUp() override {
        if (missingNetwork)
            GTEST_FAIL() << *missingNetwork;
        if (const std::optional<std::string> obstacle =
                support::PortObstacle(Companion::Host, Companion::Port))
            GTEST_FAIL() << *obstacle;
    }
    /// The companion ends once the game has asked, or by itself; either way before the next test. The game
    /// then has a moment to log how it ended.
    void TearDown() override {
        siginfo_t companion{};
        waitid(P_ALL, 0, &companion, WEXITED | WNOWAIT);
        RunSeconds(0.5);
        wait(nullptr);
    }

    support::ScopedEnvironment path{"PATH", ProgramDir()};
};

TEST_F(CompanionTest, ValidatesTheDeviceOnceAndForAll) {
    EXPECT_TRUE(Await(Channel().Initialize()));
    Restart();

    std::string heard;
    Channel().AddListener([&](const Message& message) { heard = message.Cmd + "=" + message.Data; });
    EXPECT_TRUE(Channel().Initialize().Result());
    sdk::TesterScreen::Current().Type("Skip Level\t\"à\xff");
    EXPECT_EQ(heard, "Skip Level=\"à\uFFFD");
}

TEST_F(CompanionTest, AnswersOnlyTheGameAndOnlyOnItsOwnAddress) {
    ASSERT_TRUE(Platform::OpenApplication(Companion::PackageId));
    EXPECT_EQ(Await(Platform::FetchSocket(Companion::Host, Companion::Port, "other.app")), "unknown app");
    EXPECT_EQ(Await(Platform::FetchSocket("127.0.0.2", Companion::Port, sdk::AppInfo::PackageId)), "");
    EXPECT_EQ(Await(Platform::FetchSocket(Companion::Host, Companion::Port, sdk::AppInfo::PackageId)),
              Companion::Answer);
}

} // namespace
} // namespace Kestrune
