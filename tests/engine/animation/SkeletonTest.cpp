/*
 * Checks skeletal figures by posing them and measuring where a bone ends up or which sprite a slot
 * draws. The fixture registers small figures as JSON text, loads one that extends another, and
 * hands it to the skeleton; the tests then start an animation and advance it by hand, so no engine
 * frames are needed. One further test steps a particle effect the same way.
 */
#include "engine/animation/Skeleton.h"

#include "engine/Scene.h"
#include "engine/animation/Particles.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SkeletonTest : public support::EngineTest {
protected:
    // Both texts must be registered before the load, because waver extends rig and takes its bones
    // and the rest animation from there. The red skin and the crank animation exist in waver
    // alone.
    SkeletonTest() {
        Resources::Register("figures/rig", [] {
            return std::string(R"({
                "bones": [{"name": "arm", "y": -10}, {"name": "hand", "parent": "arm", "x": 20}],
                "slots": [], "skins": {"default": {}},
                "animations": {"rest": {"duration": 1}}})");
        });
        Resources::Register("figures/waver", [] {
            return std::string(R"({
                "extends": "rig", "skins": {"red": {}},
                "animations": {"crank": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 360]]}}}}})");
        });
        skeleton.SetData(SkeletonData::Load("figures/waver"), "red");
    }

    float HandDistanceFrom(Vec2 point) const {
        return glm::distance(skeleton.BonePlace("hand").origin, point);
    }

    Skeleton skeleton;
};

TEST_F(SkeletonTest, PlaysClockwiseFromTheArtsAxesAndLoopsOrHolds) {
    // The art's y axis points down: the arm at y -10 stands at +10 here, and the hand lies 20 to
    // its right, at (20, 10).
    EXPECT_LT(HandDistanceFrom({20, 10}), 0.01f);
    skeleton.SetAnimation("crank", true);
    // The loop wraps 1.25 seconds to a quarter turn. Clockwise, that swings the hand from the
    // arm's right to 20 below it, from y 10 to y -10.
    skeleton.Advance(1.25f);
    EXPECT_LT(HandDistanceFrom({0, -10}), 0.01f);
    skeleton.timeScale = 0;
    skeleton.Advance(0.3f);
    EXPECT_LT(HandDistanceFrom({0, -10}), 0.01f);

    skeleton.timeScale = 1;
    skeleton.SetAnimation("crank", false);
    // Without looping the clip stops at its last key, 360 degrees, which is the starting pose
    // again.
    skeleton.Advance(1.25f);
    EXPECT_LT(HandDistanceFrom({20, 10}), 0.01f);
}

TEST_F(SkeletonTest, BlendsTheShortWayRound) {
    skeleton.SetAnimation("crank", true);
    skeleton.Advance(0.95f);
    const Vec2 before = skeleton.BonePlace("hand").origin;
    skeleton.SetAnimation("rest", true);
    EXPECT_LT(HandDistanceFrom(before), 0.01f);
    // At 0.95 seconds the arm is at 342 degrees, only 18 short of rest. Four units of hand travel
    // on a radius of 20 allow about 11 degrees of swing, which a blend back through the long 342
    // degrees would soon exceed.
    skeleton.Advance(0.06f);
    EXPECT_LT(HandDistanceFrom(before), 4);
}

TEST_F(SkeletonTest, RefusesWhatTheDataLacks) {
    EXPECT_THROW(skeleton.SetAnimation("dance", true), std::invalid_argument);
    EXPECT_THROW(skeleton.SetData(SkeletonData::Load("figures/rig"), "red"), std::invalid_argument);
    EXPECT_THROW(SkeletonData::Load("figures/none"), std::runtime_error);
}

TEST_F(SkeletonTest, ASlotShowsItsSkinsSpriteUntilItsTrackChangesIt) {
    Resources::Register("figures/dresser", [] {
        return std::string(R"({
            "bones": [{"name": "body"}], "slots": [{"name": "coat", "bone": "body", "attachment": "coat"}],
            "skins": {"default": {"coat": "ui/kit/white", "wink": "ui/kit/panel"}, "gold": {"coat": "ui/kit/plaque"}},
            "animations": {"blink": {"duration": 1, "slots": {"coat": [[0, "coat"], [0.5, "wink"], [0.75, null]]}}}})");
    });
    // Names the visible sprite by the texture area it covers: the box around the first batch's uv
    // coordinates is compared with each candidate's. The box starts inside out so that the first
    // vertex sets it, and a candidate's corners are sorted because its uv may run backwards.
    const auto shown = [&]() -> std::string {
        DrawList list;
        list.Reset({600, 960});
        skeleton.Draw(Painter{.list = &list}.Within({.origin = {300, 480}}));
        if (list.Batches().empty())
            return "nothing";
        Rect drawn{Vec2(1), Vec2(0)};
        for (const DrawList::Vertex& vertex : list.Batches()[0].vertices)
            drawn = {glm::min(drawn.min, vertex.uv), glm::max(drawn.max, vertex.uv)};
        for (const char* name : {"ui/kit/white", "ui/kit/panel", "ui/kit/plaque"})
            if (const Rect uv = Sprite(name).Info().uv;
                drawn == Rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)})
                return name;
        return "another";
    };
    const SkeletonData& dresser = SkeletonData::Load("figures/dresser");
    skeleton.SetData(dresser);
    EXPECT_EQ(shown(), "ui/kit/white");
    skeleton.SetData(dresser, "gold");
    EXPECT_EQ(shown(), "ui/kit/plaque");
    skeleton.SetAnimation("blink", true);
    // The key at time 0 names the attachment "coat", which is still looked up through the gold
    // skin.
    EXPECT_EQ(shown(), "ui/kit/plaque");
    skeleton.Advance(0.6f);
    EXPECT_EQ(shown(), "ui/kit/panel") << "from the default skin";
    skeleton.Advance(0.2f);
    EXPECT_EQ(shown(), "nothing");
}

TEST_F(SkeletonTest, ParticlesPlayUntilTheLastOneDies) {
    ParticleEffect effect;
    // The second burst starts at 0.5 and lives 0.5 seconds, so it outlasts the first and ends the
    // effect at 1.0, between the two checks at 0.9 and 1.1.
    effect.bursts = {{.count = 5, .life = {0.2f, 0.4f}}, {.delay = {0.5f}, .life = {0.5f}}};
    effect.Play();
    effect.Advance(0.9f);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Advance(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace engine
