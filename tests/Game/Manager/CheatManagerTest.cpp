/*
 * Types command lines into the tester screen of a running game and checks what they change in the
 * profile, the saved run, the cheat data and the scene. Commands count only on a device whose
 * stored flag was set before boot, so a test calls ValidateDevice or StartOnTesterDevice first.
 * Notifications are observed through the log, which is cleared before the waiting starts so that
 * earlier lines cannot match.
 */
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/ServicesTest.h"
#include "engine/Scene.h"
#include "framework/IDataManager.h"
#include "sdk/phone/TesterScreen.h"
#include "tester/Obfuscate.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

class CheatManagerTest : public ServicesTest {
protected:
    // Only installs a hook. The flag is written when the game boots, so calling this after Start
    // has no effect on that launch.
    void ValidateDevice() {
        options.beforeBoot = [] {
            JsonDataManager().Set(Encryption::Obfuscate("is_validated_device"), true);
        };
    }

    void StartOnTesterDevice() {
        ValidateDevice();
        StartToMenu();
    }

    // A tab separates a command from its argument. The two frames give the game time to act on the
    // line before the test looks at the result.
    void Type(std::string_view line) {
        sdk::TesterScreen::Current().Type(line);
        Drive().RunFrames(2);
    }

    // The task is let go and frames are run instead, because the level starts over several of
    // them. The end of the pause shows that play has begun.
    void EnterLevel() {
        Resolve<IGamePlayManager>().ContinueGame().Forget();
        ASSERT_TRUE(Drive().RunUntil([] { return !Resolve<IGamePlayManager>().IsPaused(); }));
    }
};

/// Every command that the tester screen offers, with an argument that would change something.
constexpr std::array AllCommands{"NOTIFY_WHEEL_TICKET", "NOTIFY_GIFT_HOUR",
                                 "NOTIFY_NEW_DAY",      "NOTIFY_END_DAY",
                                 "NOTIFY_7_DAYS",       "NOTIFY_5_DAYS",
                                 "NOTIFY_2_DAYS",       "AutoPlay",
                                 "Skip Level",          "CheatVip",
                                 "CheatGold\t500",      "CheatLevel\t12",
                                 "CheatDifficult\t3",   "test-notification\tbasic-time-5-0-Howdy-Partner"};

TEST_F(CheatManagerTest, AnotherDeviceTakesNoCommands) {
    StartToMenu();
    // Copies, not references, so that they keep the state from before the commands.
    const PersistentGameData profile = Profile();
    const LevelPlayData run = Level();
    log.clear();
    for (const char* line : AllCommands)
        Type(line);
    // Outlasts the longest reminder, which would appear 150 seconds after its command.
    Play("wait 160");
    EXPECT_EQ(Profile(), profile);
    EXPECT_EQ(Level(), run);
    EXPECT_FALSE(Resolve<ICheatData>().IsNotLoadRandom());
    for (const char* shown :
         {"Lucky you!", "Gift received!", "Rise and shine", "It's a long day", "Get back in the gold rush",
          "Your equipment getting rusty", "Where have you been?", "Howdy"})
        EXPECT_FALSE(Logged(shown)) << shown;
    EXPECT_TRUE(Drive().Find(Names::SceneMenu));
}

TEST_F(CheatManagerTest, EachReminderCommandShowsItsNotificationAfterItsDelay) {
    StartOnTesterDevice();
    // Relies on the seven NOTIFY commands standing first in AllCommands.
    for (const char* line : std::span(AllCommands).first(7))
        Type(line);
    Type("test-notification\tbasic-time-5-0-Howdy-Partner");
    log.clear();
    double now = 0;
    // Each title must be absent one second before its delay and present one second after. For 5
    // the waits are 4 and 2, which puts now at 6; for 30 they are 23 and 2, ending at 31. That
    // margin also absorbs the frames that Type ran before the count began.
    for (const auto& [delay, title] : {std::pair(5, "Howdy"),
                                       {30, "Lucky you!"},
                                       {50, "Gift received!"},
                                       {70, "Rise and shine"},
                                       {90, "It's a long day"},
                                       {110, "Get back in the gold rush"},
                                       {130, "Your equipment getting rusty"},
                                       {150, "Where have you been?"}}) {
        Play(fmt::format("wait {}", delay - 1 - now));
        EXPECT_FALSE(Logged(title)) << title;
        Play("wait 2");
        EXPECT_TRUE(Logged(title)) << title;
        now = delay + 1;
    }
}

TEST_F(CheatManagerTest, CommandsDuringTheLaunchDoNotCutTheStartUpShort) {
    ValidateDevice();
    Start();
    // Types as soon as the command shows up in the log, while the launch is still on its way to
    // SceneGame.
    ASSERT_TRUE(Drive().RunUntil([this] { return Logged("CheatDifficult"); }));
    for (const char* line : {"CheatLevel\t12", "CheatDifficult\t3", "Skip Level"})
        Type(line);
    Play("until SceneGame");
    EXPECT_EQ(Profile().session, 1);
}

TEST_F(CheatManagerTest, NoNumberSpoilsTheSavedRun) {
    StartOnTesterDevice();
    for (const char* line : {"CheatGold\t-500", "CheatGold\tabc", "CheatLevel\t7", "CheatLevel\t0",
                             "CheatLevel\t2000000000", "Skip Level"})
        Type(line);
    // The text abc changes nothing, and levels 0 and 2000000000 are refused rather than clamped:
    // the run stays at 7 until Skip Level makes it 8.
    EXPECT_EQ(Level().baseMoney, -500);
    EXPECT_EQ(Level().levelIndex, 8);

    // Adding the greatest int twice would overflow a plain sum, so the money has to stop at its
    // cap. Level 100,000 is accepted but is also the last, and Skip Level does not pass it.
    for (const char* line :
         {"CheatGold\t2147483647", "CheatGold\t2147483647", "CheatLevel\t100000", "Skip Level"})
        Type(line);
    RestartToMenu();
    EXPECT_EQ(Level().baseMoney, 500'000'000);
    EXPECT_EQ(Level().levelIndex, 100'000);
}

TEST_F(CheatManagerTest, GrantsTheVipPackageAndSchedulesANotification) {
    StartOnTesterDevice();
    // A reference this time, so the second sum sees what the package added.
    const PersistentGameData& profile = Profile();
    const int wealth = profile.gold + profile.ruby;
    Type("CheatVip");
    EXPECT_GT(profile.gold + profile.ruby, wealth);

    Type("NOTIFY_WHEEL_TICKET");
    log.clear();
    Play("wait 28");
    EXPECT_FALSE(Logged("Lucky you!"));
    Play("wait 4");
    EXPECT_TRUE(Logged("Lucky you!"));
}

TEST_F(CheatManagerTest, ADifficultyIsForcedOnlyAboveTheDesignedLevels) {
    StartOnTesterDevice();
    Type("CheatLevel\t10");
    Type("CheatDifficult\t3");
    EXPECT_FALSE(Resolve<ICheatData>().IsNotLoadRandom());

    Type("CheatLevel\t12");
    Type("CheatDifficult\t3");
    EXPECT_TRUE(Resolve<ICheatData>().IsNotLoadRandom());
    EXPECT_EQ(Resolve<ICheatData>().Difficult(), 3);
    Play("until SceneGame");
}

TEST_F(CheatManagerTest, TheBotIsToggledOnlyWhileALevelIsPlayed) {
    StartOnTesterDevice();
    // An empty prefab takes the bot's place, so that only its coming and going is tested and
    // nothing plays the level.
    Resources::Register(DefaultCheatManager::AutoPlayPrefabPath,
                        [] { return Prefab{"AutoPlay", [](GameObject&) {}}; });
    Type("AutoPlay");
    EXPECT_FALSE(Drive().Find("AutoPlay"));

    EnterLevel();
    Type("AutoPlay");
    EXPECT_TRUE(Drive().Find("AutoPlay"));
    Type("AutoPlay");
    EXPECT_FALSE(Drive().Find("AutoPlay"));
}

} // namespace
} // namespace Game
