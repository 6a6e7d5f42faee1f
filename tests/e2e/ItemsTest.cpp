/*
 * Plays small levels through the hook to check what items pay, how blasts spread, how mice walk
 * and what boosters and bags change. A test passes its items to Open, throws at a chosen angle
 * with Throw or Grab, and waits for the miner's state before it reads the money, the profile or
 * the tags left on the map. The screen tests run at two sizes and use PlaceOf to compare places in
 * level units. The value tests run once, on the fixture's own screen.
 */
#include "Game/GamePlay/Items/Items.h"
#include "Game/GamePlay/LevelEffects.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/LevelItemSpawn.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/game/LevelTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum CharacterState;

/// On the reference screen, and on the narrowest, where the level is scaled down.
class ItemsTest : public support::LevelTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ItemsTest() { std::tie(options.width, options.height) = GetParam(); }

    /// Where an item is in the terms of a level file.
    Vec2 PlaceOf(std::string_view path) {
        // A level file measures from the Character and knows nothing of the screen, so that
        // position is taken off first and then the scale that fitted the level to the picture.
        return (ComponentAt<ItemBase>(path).GetPosition() - Drive().Get("Character").Position()) /
               LevelFit::Scale();
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ItemsTest, testing::Values(std::pair(600, 960), std::pair(540, 1260)));

TEST_P(ItemsTest, EveryKindIsGrabbedHeldAndPaidFor) {
    const std::pair<ItemTag, int> kinds[] = {
        {ItemTag::Gold50, 50},   {ItemTag::Gold100, 100},      {ItemTag::Gold250, 250},
        {ItemTag::Gold500, 500}, {ItemTag::Diamond, 600},      {ItemTag::Stone, 10},
        {ItemTag::Rock, 20},     {ItemTag::Skull, 15},         {ItemTag::Bone, 5},
        {ItemTag::Mouse, 5},     {ItemTag::MouseDiamond, 605}, {ItemTag::Tnt, 1},
        {ItemTag::MouseTnt, 1}};
    for (const auto& [tag, value] : kinds) {
        SCOPED_TRACE(NameOf(tag));
        // The item lies on the line of a throw at -30 degrees, where Grab meets it. The spare
        // stays behind, so that the map is not emptied.
        Open({Item(tag, At(-30, 3)), Spare()});
        ItemBase& item = Grab(-30);
        EXPECT_EQ(item.GetItemTag(), tag);
        Drive().Wait(0.1);
        const Hook& hook = ComponentAt<Hook>("Hook");
        // The larger radius decides: a small item has to lie within the hook, while a large one
        // has to reach over the hook's centre.
        const float hang = std::max(item.GetRadius(), hook.Radius());
        EXPECT_LT(glm::distance(item.GetPosition(), hook.Center()), hang);
        // Hanging on the hook must not change an item's size, on the scaled-down screen either.
        EXPECT_NEAR(item.Object().Scale().y, LevelFit::Scale(), 1e-3);
        Await(MinerReady);
        EXPECT_EQ(CurrentRun().collectedMoney, value);
        // One is the spare alone; the exploding mouse adds its bone and makes two.
        EXPECT_EQ(Tags().size(), tag == ItemTag::MouseTnt ? 2u : 1u) << "only a blown-up mouse leaves a bone";
        // Each kind gets a game of its own, so the money compared above comes from one item.
        Uninstall();
    }
}

TEST_P(ItemsTest, AMissTurnsBackAtEachEdgeOfThePicture) {
    Open({Spare()});
    for (const float degrees : {-68.f, 0.f, 40.f}) {
        Throw(degrees);
        Await(PullNothing);
        // On each axis this is how far the hook is past the edge, negative while it is inside.
        // With half-sizes of 3 and 5 and the hook at (3.1, -2) it gives (0.1, -3), and the larger,
        // 0.1, is the distance past the side. It relies on the picture being centred on the
        // origin.
        const Vec2 beyond = glm::abs(ComponentAt<Hook>("Hook").Center()) - Camera::Main()->View().Extents();
        EXPECT_NEAR(std::max(beyond.x, beyond.y), 0, 0.3) << degrees;
        Await(MinerReady);
    }
    EXPECT_EQ(CurrentRun().collectedMoney, 0);
}

TEST_P(ItemsTest, BarrelsChainAtOnceAndWhatTheyReachFollowsAfterTheFuse) {
    // The gold lies 1.95 from the grabbed barrel but 1.05 from the second, so it goes by way of
    // the chain. The diamond, 1.3 from the grabbed barrel on the other side, has to survive.
    Open({Item(ItemTag::Tnt, {0, -4}), Item(ItemTag::Tnt, {-0.9f, -4}), Item(ItemTag::Gold50, {-1.95f, -4}),
          Item(ItemTag::Mouse, {-0.9f, -5}), Item(ItemTag::Diamond, {1.3f, -4})});
    Grab(0);
    // Right after the grab one of the two barrels is gone, while the gold and the mouse are still
    // there, waiting for their fuses.
    EXPECT_THAT(Tags(),
                UnorderedElementsAre(ItemTag::Tnt, ItemTag::Gold50, ItemTag::Mouse, ItemTag::Diamond));
    Drive().Wait(0.1);
    // The blast shakes the camera; further down it has to be back at the origin exactly.
    EXPECT_NE(Camera::Main()->Object().Position(), Vec2());

    Await(MinerReady);
    EXPECT_THAT(Tags(), UnorderedElementsAre(ItemTag::Bone, ItemTag::Diamond));
    // The spawner's own list must agree with the map: destroyed items are taken off it and the
    // bone is added.
    EXPECT_EQ(Scenes::Root().GetInChildren<LevelItemSpawn>()->Items().size(), 2u);
    EXPECT_LT(glm::distance(PlaceOf("Bone"), Vec2(-0.9f, -5)), 0.01f);
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec2());
    EXPECT_FALSE(Drive().Find("TntVfx") || Drive().Find("DirtVfx") || Drive().Find("FlyingCharCoal"));
}

TEST_P(ItemsTest, DynamiteBlowsUpTheLoadAndItsNeighboursForNoMoney) {
    // The rock is on its way up when the stick meets it, so the gold and the skull lie higher than
    // its starting place. The gold at x 0.5 is within the blast, the skull at x -1 is not.
    Open({Item(ItemTag::Rock, {0, -5}), Item(ItemTag::Gold50, {0.5f, -4.05f}),
          Item(ItemTag::Skull, {-1, -4.3f})});
    Profile().dynamite = 1;
    // Thrown before anything is grabbed: the stick must not be used up.
    Manager().Control()->ThrowDynamite();
    EXPECT_EQ(Profile().dynamite, 1) << "there is nothing on the hook";

    Grab(0);
    Drive().Tap("btnThrowDynamites");
    Await(MinerReady);
    Drive().Wait(0.5);
    EXPECT_THAT(Tags(), ElementsAre(ItemTag::Skull));
    EXPECT_EQ(Profile().dynamite, 0);
    EXPECT_EQ(CurrentRun().collectedMoney, 0);
}

TEST_P(ItemsTest, AMouseBlownUpUnderTheWinchLeavesItsBoneWhereItCanBeFetched) {
    Open({Item(ItemTag::Mouse, At(20, 3))});
    Grab(20);
    // Multiplying by the scale undoes the division in PlaceOf, so the limit of 1.05 is a distance
    // in the world and means the same on both screens.
    ASSERT_TRUE(Drive().RunUntil([&] { return glm::length(PlaceOf("Mouse")) * LevelFit::Scale() < 1.05f; }));
    Manager().Control()->ThrowDynamite();
    Await(MinerReady);
    // A second throw at the same angle has to meet the bone, so it may not be left so close to the
    // miner that the hook passes it by.
    EXPECT_EQ(Grab(20).GetItemTag(), ItemTag::Bone);
}

TEST_P(ItemsTest, AMouseWalksBetweenItsEndsFacingItsWayAndFreezesInAPause) {
    // The first sets off to the left; the second's end lies beyond the side.
    Open({Item(ItemTag::Mouse, {1, -4}, Vec2(-1, -4), 1),
          Item(ItemTag::MouseDiamond, {2, -6}, Vec2(9, -6), 1)});
    const GameObject& body = Drive().Get("Mouse/Body");
    // A range and not a point: x holds the smallest and y the largest place reached along the
    // walk.
    Vec2 reach(0, 0);
    float furthest = 0;
    // 400 frames at 60 a second last about 6.7 seconds. At one unit a second that covers the two
    // units to the far end, the two back and a second turn.
    for (int frame = 0; frame < 400; ++frame) {
        const float before = PlaceOf("Mouse").x;
        const float facing = body.Scale().x;
        Drive().RunFrames();
        const float x = PlaceOf("Mouse").x;
        // Movement and facing must have the same sign. Zero is allowed, for a frame in which the
        // mouse turns on the spot.
        ASSERT_GE((x - before) * facing, 0);
        // One unit a second is 1/60 a frame, with one per cent to spare, so a mouse that jumped at
        // a turn would fail here.
        ASSERT_LT(std::abs(x - before), 1.01f / 60);
        reach = {std::min(reach.x, x), std::max(reach.y, x)};
        furthest = std::max(furthest, PlaceOf("MouseDiamond").x);
    }
    EXPECT_LT(glm::distance(reach, Vec2(-1, 1)), 0.01f);
    // The walk's end at 9 is outside the picture, so the mouse has to turn at 2.7, measured in
    // level units on both screens.
    EXPECT_NEAR(furthest, 2.7f, 0.01f);

    Manager().Pause();
    const Vec2 frozen = body.Position();
    Drive().Wait(1);
    EXPECT_EQ(body.Position(), frozen);
}

using ItemValuesTest = support::LevelTest;

TEST_F(ItemValuesTest, BoostersBoughtInTheMarketLastForTheLevel) {
    using enum MarketBoosterTag;
    Open({Item(ItemTag::Gold50, {-2, -3}), Item(ItemTag::Gold100, {2, -3}), Item(ItemTag::Diamond, {-2, -6}),
          Item(ItemTag::MouseDiamond, {2, -6}), Item(ItemTag::Rock, {0, -5})});
    // Measures the time from the grab to the moment the rock is taken in, so two calls compare the
    // strength of the pull.
    const auto pullRock = [this] {
        Grab(0);
        const double start = Drive().Elapsed();
        Await(TookItem);
        return Drive().Elapsed() - start;
    };
    EXPECT_EQ(CurrentRun().levelGoldValue, 50 + 100 + 600 + 605);
    const double unaided = pullRock();

    // Written to the run and followed by a reopening, because the boosters take effect when the
    // level is built.
    CurrentRun().itemsBoughtInMarket = {Miner, Diamond, Rock, Strength, Watch};
    Reopen();
    // Gold gains 15 per cent in whole numbers, so 50 gives 57 and 100 gives 115. Diamonds go from
    // 600 to 900, and the mouse keeps its own 5 on top of that, for 905. The rock is not part of
    // this sum.
    EXPECT_EQ(CurrentRun().levelGoldValue, 57 + 115 + 900 + 905);
    EXPECT_NEAR(CurrentRun().time, 75, 0.1);
    // A pull 1.8 times as fast takes 5/9 of the time. This call also brings in the rock whose
    // price is checked next, now 100 and no longer 20.
    EXPECT_NEAR(pullRock() / unaided, 5.0 / 9, 0.04);
    EXPECT_EQ(CurrentRun().collectedMoney, 100);
}

TEST_F(ItemValuesTest, BagsHoldWhatTheirTablesAllowAndHandItOver) {
    // What a bag holds is drawn by chance. Sixty of them are enough for each content that the test
    // takes out below to turn up.
    std::vector<ItemData> bags(60, Item(ItemTag::TreasuryBag, {0, -3}));
    Open(bags);
    const auto all = [] { return Scenes::Root().GetAllInChildren<TreasuryBag>(); };
    // Finds the first bag with the given content, or gives an empty reference, which the negative
    // checks rely on.
    const auto with = [&](ItemTag content) {
        const auto found = all();
        const auto bag = std::ranges::find(found, content, &TreasuryBag::Content);
        return bag == found.end() ? Ref<TreasuryBag>() : *bag;
    };
    EXPECT_FALSE(with(ItemTag::BoosterStrength));
    for (const Ref<TreasuryBag>& bag : all())
        EXPECT_TRUE(bag->Content() == ItemTag::Dynamite || (bag->value >= 1 && bag->value < 600));
    // From 2 the stock rises to 3; at 5 it is full and stays there.
    for (const int stock : {2, 5}) {
        Profile().dynamite = stock;
        with(ItemTag::Dynamite)->Took();
        EXPECT_EQ(Profile().dynamite, std::min(stock + 1, 5));
    }

    CurrentRun().itemsBoughtInMarket = {MarketBoosterTag::Lucky};
    Reopen();
    // The loop above left the stock at its limit of five, which is why no bag may offer a stick
    // after the reopening.
    EXPECT_FALSE(with(ItemTag::Dynamite)) << "the player has enough";
    for (const Ref<TreasuryBag>& bag : all())
        EXPECT_TRUE(bag->Content() == ItemTag::BoosterStrength || bag->value >= 300);
    with(ItemTag::BoosterStrength)->Took();
    EXPECT_TRUE(Profile().strengthBooster);

    // The value is read while the bag hangs on the hook and compared once it has been paid out.
    // Any of the bags may be the one caught.
    const int value = Grab(0).GetValue();
    Await(TookItem);
    EXPECT_EQ(CurrentRun().collectedMoney, value);
}

TEST_F(ItemValuesTest, AnItemThatABlastAreaDestroysLeavesTheMapToo) {
    Open({Item(ItemTag::Gold50, {-2, -4})});
    const Prefab area{"Area", [](GameObject& root) {
                          root.SetLocalScale(0.1f);
                          root.Add<CircleCollider>(1);
                          root.Add<ObjExplosive>();
                      }};
    Instantiate(area, Drive().Get("Gold50").Position() + Vec2(0.8f, 0));
    Throw(30);
    // The gold was the only item, so the level ends early only if the destroyed item was also
    // taken off the map's list. Five seconds are too few for the clock to run out instead.
    Await(GameStateType::WaitingToRevive, 5);
    EXPECT_FALSE(Drive().Find("Area"));
}

} // namespace
} // namespace Game
