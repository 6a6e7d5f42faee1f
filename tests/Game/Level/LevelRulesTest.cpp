/*
 * Checks the small rules a level rests on: which requests each game state allows, how the rope's
 * speed changes, which item events are relayed, and how prefabs and miner skeletons are looked up.
 * The first tests use plain objects and write what happens into a string, so that one comparison
 * covers the whole sequence. The lookup tests run with the engine, and one of them reads its log.
 */
#include "Game/GamePlay/GameState.h"
#include "Game/GamePlay/ItemObserver.h"
#include "Game/GamePlay/Rope/Accelerators.h"
#include "Game/Manager/DefaultManagerPrefab.h"
#include "Game/Manager/DefaultManagerSpine.h"
#include "engine/animation/SkeletonData.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(GameStateTest, EachStateAllowsItsOwnRequests) {
    using enum GameStateType;
    // Pause, unpause, exit, skip, end.
    const std::pair<GameStateType, std::string> allowed[] = {
        {Initializing, "-ux--"},        {Playing, "p-xse"},         {Pausing, "-uxse"},
        {ProcessingNextLevel, "-----"}, {WaitingToRevive, "---se"}, {GameOver, "--x--"}};
    DefaultGameState state;
    // One object passes through all the states, so the answers must depend on the current state
    // and not on those before it.
    for (const auto& [type, expected] : allowed) {
        state.SetState(type);
        EXPECT_EQ(std::string({state.CanPause() ? 'p' : '-', state.CanUnPause() ? 'u' : '-',
                               state.CanExitGame() ? 'x' : '-', state.CanToConsiderToSkipLevel() ? 's' : '-',
                               state.CanProcessLevelEnd() ? 'e' : '-'}),
                  expected);
    }
    // The value 6 lies outside the six states above. SetState takes it without complaint, and the
    // first question asked of it throws.
    state.SetState(static_cast<GameStateType>(6));
    EXPECT_THROW(state.CanPause(), std::out_of_range);
}

TEST(AcceleratorsTest, AThrowEasesDownAndALoadedPullRestsInTurn) {
    AccelerateSpeed speed;
    AcceleratorThrow thrown(speed);
    // Update returns the distance covered in the step, so dividing by the step's length gives the
    // mean speed.
    EXPECT_NEAR(thrown.Update(0.02f) / 0.02f, 14.025f, 1e-3);
    EXPECT_EQ(thrown.GetCurrentSpeed(0.5f), 5);

    AcceleratorHeavyPull pull(speed, 4);
    std::string pace;
    for (int step = 0; step < 18; ++step)
        pace += fmt::format("{}", -pull.Update(0.125f) / 0.125f);
    // The load moves at 2 for five steps (0.625 s), rests at 1 for three (0.375 s), then repeats
    // with six fast steps and three slow ones.
    EXPECT_EQ(pace, "222221112222221112");
}

TEST(ItemObserverTest, RelaysOneExplosionAndNothingAfterADestruction) {
    std::string heard;
    ItemObserver observer;
    observer.SpawnItemRegister([&](auto) { heard += 's'; });
    observer.ExplosionRegister([&](auto, auto) { heard += 'x'; });
    // An empty callback can be registered and dispatched to without harm, and that dispatch does
    // not close the observer: the spawns and the explosion below are still heard.
    observer.DestroyRegister({});
    observer.DestroyDispatch({});
    // The second round adds a spawn but no explosion, giving "sxs".
    for (int i = 0; i < 2; ++i) {
        observer.SpawnItemDispatch({});
        observer.ExplosionDispatch(ItemTag::Mouse, {});
    }
    observer.DestroyRegister([&](auto) { heard += 'd'; });
    // The first destruction that is heard adds the "d" and silences the observer, so the second
    // one and the last spawn leave no trace.
    observer.DestroyDispatch({});
    observer.DestroyDispatch({});
    observer.SpawnItemDispatch({});
    EXPECT_EQ(heard, "sxsd");
}

using AssetServicesTest = support::EngineTest;

TEST_F(AssetServicesTest, TemplatesAreRegisteredByNameUpToTheFirstBadOne) {
    // The layer marks a prefab, so that two of the same name can be told apart once instantiated.
    const auto named = [](std::string name, int layer = 0) {
        return Prefab{std::move(name), [layer](GameObject& root) { root.SetLayer(layer); }};
    };
    DefaultManagerPrefab prefabs(
        {.inputPopup = {{named("A", 1), named("A", 2), Prefab{}, named("B")}},
         .inputLevels = {{named("level1.a"), named("level1.a"), named("level1.c")}}});
    EXPECT_TRUE(prefabs.Initialize().Result());
    // Layer 1 shows that the first of two equal names is kept.
    EXPECT_EQ(Instantiate(prefabs.GetPrefabPopup("A")).Layer(), 1);
    // The nameless prefab ends the registration, so B behind it is unknown.
    EXPECT_THAT([&] { prefabs.GetPrefabPopup("B"); },
                ThrowsMessage<std::exception>(StrEq("I dont have popup B")));
    EXPECT_THAT([&] { prefabs.GetPrefabPopup(" "); },
                ThrowsMessage<std::exception>(StrEq("Popup name is null or empty.")));

    // Initialize leaves the level prefabs out; they can be found by name after RegisterLevels.
    EXPECT_THROW(prefabs.GetLevelPrefab("level1.c"), std::invalid_argument);
    prefabs.RegisterLevels();
    EXPECT_EQ(prefabs.GetLevelPrefab("level1.c").name, "level1.c");
    // For levels, a repeated name and a gap in the letters are logged, and registration still goes
    // on to level1.c.
    EXPECT_TRUE(Logged("Conflict level level1.a") && Logged("Level 1 b not found."));
}

TEST_F(AssetServicesTest, EveryMinerHasHisSkinAndAnimations) {
    DefaultManagerSpine spine;
    ASSERT_TRUE(spine.Initialize().Result());
    std::string skin;
    for (const MinerTag miner : EnumValues<MinerTag>()) {
        // GetDataAsset also writes the miner's skin name into its second argument, which the next
        // check looks up in the skeleton.
        const SkeletonData& data = spine.GetDataAsset(miner, skin);
        EXPECT_TRUE(data.skins.contains(skin)) << NameOf(miner);
        EXPECT_TRUE(data.animations.contains(spine.GetAnimation(CharSpineAnimName::Pull)));
    }
    // Values beyond the enumerations throw instead of giving some default skeleton or animation
    // name.
    EXPECT_THROW(spine.GetDataAsset(static_cast<MinerTag>(25), skin), std::out_of_range);
    EXPECT_THROW(spine.GetAnimation(static_cast<CharSpineAnimName>(7)), std::out_of_range);
}

} // namespace
} // namespace Game
