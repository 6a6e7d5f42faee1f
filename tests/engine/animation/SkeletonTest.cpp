#include "engine/animation/Skeleton.h"

#include "engine/Scene.h"
#include "engine/animation/Particles.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SkeletonTest : public support::EngineTest {
protected:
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
    EXPECT_LT(HandDistanceFrom({20, 10}), 0.01f);
    skeleton.SetAnimation("crank", true);
    skeleton.Advance(1.25f);
    EXPECT_LT(HandDistanceFrom({0, -10}), 0.01f);
    skeleton.timeScale = 0;
    skeleton.Advance(0.3f);
    EXPECT_LT(HandDistanceFrom({0, -10}), 0.01f);

    skeleton.timeScale = 1;
    skeleton.SetAnimation("crank", false);
    skeleton.Advance(1.25f);
    EXPECT_LT(HandDistanceFrom({20, 10}), 0.01f);
}

TEST_F(SkeletonTest, BlendsTheShortWayRound) {
    skeleton.SetAnimation("crank", true);
    skeleton.Advance(0.95f);
    const Vec2 before = skeleton.BonePlace("hand").origin;
    skeleton.SetAnimation("rest", true);
    EXPECT_LT(HandDistanceFrom(before), 0.01f);
    skeleton.Advance(0.06f);
    EXPECT_LT(HandDistanceFrom(before), 4);
}

TEST_F(SkeletonTest, RefusesWhatTheDataLacks) {
    EXPECT_THROW(skeleton.SetAnimation("dance", true), std::invalid_argument);
    EXPECT_THROW(skeleton.SetData(SkeletonData::Load("figures/rig"), "red"), std::invalid_argument);
    EXPECT_THROW(SkeletonData::Load("figures/none"), std::runtime_error);
}

TEST_F(SkeletonTest, ParticlesPlayUntilTheLastOneDies) {
    ParticleEffect effect;
    effect.bursts = {{.count = 5, .life = {0.2f, 0.4f}}, {.delay = {0.5f}, .life = {0.5f}}};
    effect.Play();
    effect.Advance(0.9f);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Advance(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace engine
