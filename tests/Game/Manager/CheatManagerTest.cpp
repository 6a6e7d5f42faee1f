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
    void ValidateDevice() {
        options.beforeBoot = [] {
            JsonDataManager().Set(Encryption::Obfuscate("is_validated_device"), true);
        };
    }

    void StartOnTesterDevice() {
        ValidateDevice();
        StartToMenu();
    }

    void Type(std::string_view line) {
        sdk::TesterScreen::Current().Type(line);
        Drive().RunFrames(2);
    }

    void EnterLevel() {
        Resolve<IGamePlayManager>().ContinueGame().Forget();
        ASSERT_TRUE(Drive().RunUntil([] { return !Resolve<IGamePlayManager>().IsPaused(); }));
    }
};

TEST_F(CheatManagerTest, AnotherDeviceTakesNoCommands) {
    StartToMenu();
    for (const char* line : {"CheatGold\t500", "CheatLevel\t5", "Skip Level", "CheatVip", "NOTIFY_GIFT_HOUR",
                             "test-notification\tbasic-time-5-0-Quartzite-There"})
        Type(line);
    EXPECT_EQ(std::tuple(Level().baseMoney, Level().levelIndex), std::tuple(0, 1));
    Play("wait 60");
    EXPECT_FALSE(Logged("Gift received!"));
    EXPECT_FALSE(Logged("Quartzite"));
}

TEST_F(CheatManagerTest, CommandsDuringTheLaunchDoNotCutTheStartUpShort) {
    ValidateDevice();
    Start();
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
    EXPECT_EQ(Level().baseMoney, -500);
    EXPECT_EQ(Level().levelIndex, 8);

    for (const char* line :
         {"CheatGold\t2147483647", "CheatGold\t2147483647", "CheatLevel\t100000", "Skip Level"})
        Type(line);
    RestartToMenu();
    EXPECT_EQ(Level().baseMoney, 500'000'000);
    EXPECT_EQ(Level().levelIndex, 100'000);
}

TEST_F(CheatManagerTest, GrantsTheVipPackageAndSchedulesANotification) {
    StartOnTesterDevice();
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

TEST_F(CheatManagerTest, EachReminderCommandSchedulesItsOwnNotification) {
    StartOnTesterDevice();
    const std::pair<const char*, const char*> reminders[] = {
        {"NOTIFY_GIFT_HOUR", "Gift received!"},
        {"NOTIFY_NEW_DAY", "Rise and shine"},
        {"NOTIFY_END_DAY", "It's a long day"},
        {"NOTIFY_7_DAYS", "Get back in the gold rush"},
        {"NOTIFY_5_DAYS", "Your equipment getting rusty"},
        {"NOTIFY_2_DAYS", "Where have you been?"}};
    for (const auto& [command, title] : reminders)
        Type(command);
    log.clear();
    Play("wait 155");
    for (const auto& [command, title] : reminders)
        EXPECT_TRUE(Logged(title)) << command;
    Type("test-notification\tbasic-time-5-0-Quartzite-There");
    Play("wait 6");
    EXPECT_TRUE(Logged("Quartzite"));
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
