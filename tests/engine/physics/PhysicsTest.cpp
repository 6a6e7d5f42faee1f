/*
 * Checks trigger events and the two kinds of query, overlap and cast, on small scenes of circles
 * and boxes. Trigger events need frames to run before they arrive, whereas the queries are called
 * directly after a change and must already see it.
 */
#include "engine/physics/Physics.h"

#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class PhysicsTest : public support::EngineTest {
protected:
    // Makes a circle of the given radius unless another collider type is named; boxes take their
    // full width and height.
    template <class Kind = CircleCollider, class Size = float>
    static Collider& Place(const char* name, Vec2 position, Size size = 0.5f) {
        GameObject& object = Scenes::CreateObject(name);
        object.SetPosition(position);
        return object.Add<Kind>(size);
    }
};

TEST_F(PhysicsTest, EntriesComeOnceInOrderAndSkipWhatAHandlerDisabled) {
    Collider& hook = Place("hook", {0, 5});
    Place("a", {0, 0});
    Collider& b = Place("b", {0, 0});
    // The box's left edge lies at 3 - 2.6 = 0.4, just within reach of the hook's radius of 0.5.
    Place<BoxCollider>("c", {3, 0}, Vec2(5.2f, 1));
    hook.onTriggerEnter.Connect([&](Collider& other) {
        log.push_back(other.Object().Name());
        // b touches the hook too, but is switched off before its turn and must not be reported.
        // Adding a collider here also changes the world in the middle of the dispatch.
        b.SetEnabled(false);
        Place("spawned", {9, 9});
    });
    hook.Object().SetPosition({0, 0});
    RunSeconds(0.2);
    EXPECT_THAT(log, ElementsAre("a", "c"));

    hook.SetEnabled(false);
    hook.SetEnabled(true);
    RunSeconds(0.2);
    EXPECT_THAT(log, ElementsAre("a", "c", "a", "c"));
}

TEST_F(PhysicsTest, OverlapsSeeLayersTurnsAndThisFramesChanges) {
    const int items = Physics::Layer("Items");
    Collider& bar = Place<BoxCollider>("bar", {0, 0}, Vec2(4, 0.2f));
    bar.Object().SetLayer(items);
    Place("other layer", {0, 1.5f});
    const auto found = [&] { return Physics::OverlapCircle({0, 1.5f}, 0.3f, Physics::MaskOf(items)).size(); };
    EXPECT_EQ(found(), 0u);
    bar.Object().SetRotation(90);
    // Upright, the bar spans y -2 to 2 and crosses the circle at 1.5. The other circle lies right
    // there but is masked out by its layer.
    EXPECT_EQ(found(), 1u);
    bar.SetEnabled(false);
    EXPECT_EQ(found(), 0u);

    bar.Object().SetLocalScale({-2, 1});
    // The mirrored scale must still give a positive size: turned by 90 degrees, the doubled length
    // of 8 becomes the height.
    EXPECT_LT(glm::distance(bar.Bounds().Size(), Vec2(0.2f, 8)), 1e-3f);
}

TEST_F(PhysicsTest, ACastListsWhatItStartsInAndMeetsNearestFirst) {
    Place<BoxCollider>("far", {0, -6}, Vec2(1, 1));
    Place("near", {0, -3});
    Place("inside", {0, 0.2f});
    Place("beside", {0.8f, -2});
    Place("behind", {0, 3});
    Place("beyond", {0, -12});

    // The direction has length 2 but the reach stays 10, so "beyond" is missed. "beside" is 0.8
    // off the path, more than the radii's sum of 0.75.
    const auto hits = Physics::CircleCast({0, 0}, 0.25f, {0, -2}, 10);
    for (const Physics::Hit& hit : hits)
        log.push_back(fmt::format("{} {:.1f}", hit.collider->Object().Name(), hit.distance + 0.01f));
    EXPECT_THAT(log, ElementsAre("inside 0.0", "near 2.3", "far 5.3"));
}

} // namespace
} // namespace engine
