/*
 * Runs the game against a cloud server owned by the test and judges it by the items that reach the
 * map and by the requests that the server logged. The constructor publishes a configuration and a
 * layout before a test calls Start, so a test that needs others replaces them first. Layouts
 * differ in their one item, so its tag tells which version was played. The tests cover caching, a
 * cache that cannot be written, bad answers and the fetching of the next layout in advance.
 */
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "framework/ServiceLocator.h"
#include "support/CloudServer.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Game {
namespace {

using Fault = support::CloudServer::Fault;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The object's whole name is one segment of the address, so its slashes are written as %2F.
// Without a query the storage service describes the object; with alt=media it sends the contents.
constexpr const char* Metadata = "/o/levels%2FLv1%2Ffresh.json";
constexpr const char* Download = "/o/levels%2FLv1%2Ffresh.json?alt=media";

/// A first launch, whose level 1 the server's remote configuration names.
struct CloudLevelsTest : support::GameTest {
    CloudLevelsTest() {
        server.Put("remote-config.json", R"({"level_1": "fresh"})");
        Publish("Diamond");
        options.boot.cloud = server.Url();
    }

    void Publish(const char* itemTag, const std::string& file = "Lv1/fresh") {
        // Doubled braces are literal ones to fmt, and only the single pair takes the tag. Putting
        // a file under a name already in use replaces it, which is how a test changes a layout.
        server.Put(
            "levels/" + file + ".json",
            fmt::format(R"({{"name": "Published", "items": [{{"itemTag": "{}", "position": [0, -3]}}]}})",
                        itemTag));
    }

    /// The items that the level puts on the map.
    std::vector<ItemTag> AwaitLevel() {
        Play("until SceneLoading\nuntil SceneGame\nwait 1");
        std::vector<ItemTag> tags;
        for (const Ref<ItemBase>& item : Drive().Get("SceneGame").GetAllInChildren<ItemBase>())
            tags.push_back(item->GetItemTag());
        return tags;
    }

    // Empties the request log first, so that the next TakeRequests tells of this game alone. The
    // task is not awaited here; AwaitLevel follows its progress by the scenes.
    std::vector<ItemTag> PlayAgain() {
        server.TakeRequests();
        Resolve<IGamePlayManager>().StartNewGame().Forget();
        return AwaitLevel();
    }

    static LevelPlayData& CurrentRun() { return Resolve<IDatabaseManager>().LevelData(); }

    support::CloudServer server;
};

TEST_F(CloudLevelsTest, ALayoutIsFetchedThenServedFromTheCacheThenFetchedAgainOnceChanged) {
    Start();
    // Matching exactly one tag also rules out a shipped layout, which has more than one item.
    EXPECT_THAT(AwaitLevel(), ElementsAre(ItemTag::Diamond));
    EXPECT_THAT(server.TakeRequests(), Contains(Download));

    EXPECT_THAT(PlayAgain(), ElementsAre(ItemTag::Diamond));
    // The description is asked for on each start, as it is what shows whether the kept copy is
    // still current, but the contents are not sent again.
    EXPECT_THAT(server.TakeRequests(), AllOf(Contains(Metadata), Not(Contains(Download))));

    Publish("Skull");
    EXPECT_THAT(PlayAgain(), ElementsAre(ItemTag::Skull));
    EXPECT_THAT(server.TakeRequests(), Contains(Download));
}

TEST_F(CloudLevelsTest, ALayoutThatArrivedIsPlayedEvenIfNoCopyOfItCanBeKept) {
    // Written before Start, so the folder cannot be created when the first layout arrives.
    std::ofstream(dataDir.Path() / "firebase_storage") << "a file where the copies' folder would be";
    Start();
    EXPECT_THAT(AwaitLevel(), ElementsAre(ItemTag::Diamond));
}

TEST_F(CloudLevelsTest, ALinkedFolderInTheCacheLeadsNoCopyOutside) {
    const support::TemporaryFolder outside;
    server.Put("remote-config.json", R"({"level_1": "fresh", "level_2": "second"})");
    Publish("Skull", "Lv2/second");
    std::filesystem::create_directories(dataDir.Path() / "firebase_storage/levels");
    // The link takes the place of the folder for level 2, so a copy written there without a check
    // would land outside the cache. Its parent has to exist before the link can be made.
    std::filesystem::create_directory_symlink(outside.Path(), dataDir.Path() / "firebase_storage/levels/Lv2");
    Start();
    AwaitLevel();
    // The first launch plays level 1, so the run is moved by hand to the level whose folder is
    // linked.
    CurrentRun().levelIndex = 2;

    EXPECT_THAT(PlayAgain(), ElementsAre(ItemTag::Skull));
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST_F(CloudLevelsTest, WithABadServerAShippedLayoutIsPlayedInTime) {
    // The parts of a start that take time: 4 + 1.5 + 1 + 0.2 allows 6.7 seconds. SettleIn is the
    // wait at the end of AwaitLevel, so about 1.5 seconds are left for the cloud to answer before
    // a shipped layout has to be used.
    constexpr double GoalBoard = 4, CloudWait = 1.5, SettleIn = 1, SceneChanges = 0.2;
    const auto expectShippedLayout = [this] {
        const double start = Drive().Elapsed();
        EXPECT_GT(PlayAgain().size(), 1u);
        EXPECT_LT(Drive().Elapsed() - start, GoalBoard + CloudWait + SettleIn + SceneChanges);
    };
    Start();
    AwaitLevel();

    // A well-delivered answer whose contents are no layout, tried before the faults in delivery.
    server.Put("levels/Lv1/fresh.json", "<html>");
    expectShippedLayout();
    for (const Fault fault :
         {Fault::NotFound, Fault::ServerError, Fault::Garbage, Fault::Floods, Fault::Drips, Fault::Hangs}) {
        server.fault = fault;
        expectShippedLayout();
    }
    // Comes last, because a stopped server can show none of the other faults.
    server.Stop();
    expectShippedLayout();
}

TEST_F(CloudLevelsTest, TheNextLayoutIsFetchedOnEveryMoveButIntoALevelToBeGenerated) {
    // Taking the requests also clears them, so each call reports on the time since the previous
    // one. Descriptions and contents share the prefix, and either counts as a fetch.
    const auto fetchedLayouts = [this] {
        return std::ranges::any_of(server.TakeRequests(), [](const std::string& request) {
            return request.starts_with("/o/levels%2F");
        });
    };
    server.Put("remote-config.json", R"({"level_1": "fresh", "generate_level_runtime": true})");
    Start();
    AwaitLevel();
    // Under this configuration level 11 is generated, so moving into it has no layout to ask for.
    CurrentRun().levelIndex = 11;
    EXPECT_GT(PlayAgain().size(), 0u);
    EXPECT_FALSE(fetchedLayouts());

    Resolve<IGamePlayManager>().ExitGame();
    Play("until SceneMenu");
    EXPECT_TRUE(fetchedLayouts()) << "for the level that the menu may continue";
    // One level lower a layout is wanted again, which puts the border between levels 10 and 11.
    CurrentRun().levelIndex = 10;
    PlayAgain();
    EXPECT_TRUE(fetchedLayouts());
}

} // namespace
} // namespace Game
