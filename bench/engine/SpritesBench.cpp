/*
 * Measures what a crowd of moving sprites costs, first in a mixed scene and then as the crowd
 * grows tenfold. Each benchmark makes its Engine before anything else, because the helpers build
 * into the current World, and makes its FrameMeter last, once the scene stands. The components
 * move each sprite and rewrite each label every frame, so no frame can simply repeat the one
 * before.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/FrameMeter.h"

namespace bench {
namespace {

using namespace engine;

constexpr int SpriteCount = 150;
constexpr int Frames = 300;

/// Roams all over the view, each along a path of its own.
class Roamer : public Component {
public:
    explicit Roamer(int index) : _phase(static_cast<float>(index)) {}

    void Update() override {
        const float time = static_cast<float>(Time::Now());
        // The index shifts the phase, so the sprites spread out from the first frame: at time 0,
        // sprite 1 stands near (2.58, 3.70) while sprite 0 is at the origin. The sines keep x
        // within 2.6 and y within 4.4 of the centre.
        Object().SetLocalPosition(
            {2.6f * std::sin(time + _phase * 1.7f), 4.4f * std::sin(time * 0.7f + _phase)});
        Object().SetLocalRotation(time * 90 + _phase);
    }

private:
    float _phase;
};

class Score : public Label {
public:
    void Update() override {
        // The text is built on the stack, so formatting adds nothing to the count of allocations.
        // The number stays between 1000 and 9999, which makes 13 bytes of UTF-8 at most. A longer
        // text needs a larger array, as format_to does not check its end.
        std::array<char, 16> text;
        SetText({text.data(), fmt::format_to(text.data(), "Điểm ${}", 1000 + Time::Frame() % 9000)});
    }
};

Host BenchHost() {
    return {.assetDir = DefaultAssetDir(), .dataDir = std::filesystem::temp_directory_path()};
}

GameObject& AddSprites(int count) {
    constexpr std::array Names{"world/items/gold50", "world/mouse/walk-0", "world/rig/claw-hub"};
    GameObject& group = World::Current().SceneRoot().AddChild("sprites");
    for (int i = 0; i < count; ++i) {
        GameObject& object = group.AddChild("sprite");
        // Three images and five orders share no factor, so each 15 sprites in a row cover every
        // pairing of image and order. Sprite 4, for one, takes the second image at order 4.
        object.Add<SpriteRenderer>(Sprite(Names[i % Names.size()])).sortingOrder = i % 5;
        object.Add<Roamer>(i);
    }
    return group;
}

void AddBackdropAndLabels() {
    GameObject& root = World::Current().SceneRoot();
    root.AddChild("camera").Add<Camera>();
    auto& backdrop = root.AddChild("backdrop").Add<SpriteRenderer>(Sprite("backdrops/level-yellow"));
    backdrop.sortingLayer = SortingLayer::Background;
    // Moving the backdrop by the negative of its centre puts the middle of the picture at the
    // origin, wherever its pivot lies.
    backdrop.Object().SetLocalPosition(-backdrop.Bounds().Center());

    GameObject& canvas = root.AddChild("canvas");
    canvas.Add<Canvas>();
    // Six plaques, at y from -40 down to -390.
    for (float y = -40; y > -400; y -= 70) {
        GameObject& plaque = canvas.AddChild("plaque");
        RectTransform::Of(plaque).Place({0, 1}, {120, y}, {220, 60});
        plaque.Add<Image>(Sprite("ui/kit/plaque"));
        GameObject& label = plaque.AddChild("label");
        RectTransform::Of(label).Stretch();
        label.Add<Score>();
    }
}

/// The aims: draw_calls at most 8, allocations 0, vs_bare_sdl at most 1.10.
void MovingSprites(benchmark::State& state) {
    const Engine game(BenchHost());
    AddBackdropAndLabels();
    AddSprites(SpriteCount);
    FrameMeter().Measure(state);
}
BENCHMARK(MovingSprites)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The aim: ten times the sprites cost at most twelve times as much. The two crowds take turns.
void TenTimesTheSprites(benchmark::State& state) {
    const Engine game(BenchHost());
    World::Current().SceneRoot().AddChild("camera").Add<Camera>();
    AddSprites(SpriteCount);
    // These 1350 come on top of the 150 above, which makes 1500 when both groups are active.
    GameObject& crowd = AddSprites(9 * SpriteCount);
    FrameMeter meter;
    // The first frame after the switch also pays for turning 1350 objects on or off, so it is run
    // and dropped. Only the second one is returned.
    const auto settledFrame = [&](bool crowded) {
        crowd.SetActive(crowded);
        meter.RunFrame();
        return meter.RunFrame();
    };

    std::vector<double> own, whole;
    for ([[maybe_unused]] const auto iteration : state) {
        const FrameMeter::Sample few = settledFrame(false);
        const FrameMeter::Sample many = settledFrame(true);
        state.SetIterationTime(many.whole);
        // Each ratio pairs two frames of the same iteration, so a machine that slows down over the
        // run affects both sides alike.
        own.push_back(many.own / few.own);
        whole.push_back(many.whole / few.whole);
    }
    state.counters["own_growth"] = Median(own);
    state.counters["whole_growth"] = Median(whole);
}
// Each of the 60 iterations runs four frames, two for each size of crowd, and only the last one's
// time is reported as the iteration's.
BENCHMARK(TenTimesTheSprites)->Iterations(Frames / 5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
