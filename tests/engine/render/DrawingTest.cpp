/*
 * Checks drawing from single quads up to whole screenshots. The lower tests paint into a draw list
 * and inspect its batches and vertices directly; the sorting test spawns sprites and a camera and
 * reads back pixels; the last ones cover texture memory and sprite names. The list is 600 by 960,
 * and its vertices count y downwards while the painter counts it upwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/backend/RenderBackend.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Rect WholeTexture{{0, 0}, {1, 1}};

class DrawingTest : public support::EngineTest {
protected:
    DrawingTest() { list.Reset({600, 960}); }

    template <class T, class... Args>
    static T& Spawn(Args... args) {
        return World::Current().SceneRoot().AddChild("object").Add<T>(args...);
    }

    /// One unit wide, on the origin.
    static SpriteRenderer& Square(Color color) {
        auto& square = Spawn<SpriteRenderer>(Sprite("ui/kit/white"));
        square.color = color;
        // Dividing by the sprite's own width makes the square 100 pixels wide on screen whatever
        // the picture's size.
        square.Object().SetLocalScale(PixelsPerUnit / square.sprite.Size().x);
        return square;
    }

    std::vector<TextureId> TextureOrder() const {
        std::vector<TextureId> order;
        for (const DrawList::Batch& batch : list.Batches())
            order.push_back(batch.texture);
        return order;
    }

    DrawList list;
    Painter painter{.list = &list};
};

TEST_F(DrawingTest, QuadsShareABatchUnlessThatWouldChangeWhatIsOnTop) {
    for (float y = 0; y < 900; y += 100) {
        // Drawn strictly in turn, these nine rows would need 18 batches. The rows do not touch one
        // another, so a later row's first quad can slip beneath the earlier rows' second ones, and
        // two batches are enough.
        painter.DrawRect(1, {{0, y}, {300, y + 80}}, WholeTexture);
        painter.DrawRect(2, {{50, y + 20}, {250, y + 60}}, WholeTexture);
    }
    // A quad entirely off the screen and one that is fully transparent add nothing, not even a
    // batch.
    painter.DrawRect(3, {{-50, 0}, {-1, 50}}, WholeTexture);
    painter.Tinted(Color().WithAlpha(0)).DrawRect(3, {{0, 0}, {50, 50}}, WholeTexture);
    EXPECT_THAT(TextureOrder(), testing::ElementsAre(1, 2));

    // This lies on top of the first row's second quad, so joining the first batch would hide it.
    painter.DrawRect(1, {{100, 30}, {110, 40}}, WholeTexture);
    EXPECT_THAT(TextureOrder(), testing::ElementsAre(1, 2, 1));

    // Away from all of them a quad joins the earliest batch of its texture; one over it, the next.
    const Rect away{{400, 100}, {450, 150}};
    for (const TextureId texture : {1, 2, 1})
        painter.DrawRect(texture, away, WholeTexture);
    std::vector<std::size_t> sizes;
    for (const DrawList::Batch& batch : list.Batches())
        sizes.push_back(batch.vertices.size());
    EXPECT_THAT(TextureOrder(), testing::ElementsAre(1, 2, 1));
    // The first two extra quads bring nine to ten in each batch. The third covers the second, so
    // it may not go below it and joins the last batch instead.
    EXPECT_THAT(sizes, testing::ElementsAre(10 * 6, 10 * 6, 2 * 6));

    // The next frame's batches cover only what it draws.
    list.Reset({600, 960});
    painter.DrawRect(2, away, WholeTexture);
    painter.DrawRect(1, {{100, 30}, {110, 800}}, WholeTexture);
    painter.DrawRect(1, {{200, 30}, {210, 40}}, WholeTexture);
    // A box around both quads of texture 1 would contain this one, yet it touches neither of them.
    // It may therefore still join the earlier batch of texture 2.
    painter.DrawRect(2, {{200, 530}, {210, 540}}, WholeTexture);
    EXPECT_THAT(TextureOrder(), testing::ElementsAre(2, 1));
}

TEST_F(DrawingTest, ClippingCutsATurnedQuadWithoutMovingItsPicture) {
    painter.clip = Rect{{260, 440}, {340, 520}};
    const Painter turned = painter.Within(Affine::From({300, 480}, 45, {100, 100}));
    turned.DrawRect(0, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, WholeTexture);

    ASSERT_EQ(list.Batches().size(), 1u);
    // The turned square reaches 70.7 from its centre and the clip only 40, so every corner is cut
    // off. Eight corners make a fan of six triangles.
    EXPECT_EQ(list.Batches()[0].vertices.size(), 6u * 3) << "an octagon";
    for (const DrawList::Vertex& vertex : list.Batches()[0].vertices) {
        const Vec2 point(vertex.position.x, 960 - vertex.position.y);
        EXPECT_TRUE(Rect::Around({300, 480}, Vec2(80.01f)).Contains(point));
        // The quad's local coordinates are its uv less one half, so mapping uv back to the screen
        // must land on the vertex, including those the clip created.
        EXPECT_LT(glm::distance(turned.toScreen.Point(vertex.uv - 0.5f), point), 0.01f);
    }
}

TEST_F(DrawingTest, SlicedBordersKeepTheirSizeOrShrinkEvenly) {
    const auto gridLines = [&](Vec2 size) {
        list.Reset({600, 960});
        painter.DrawSliced(Sprite("ui/kit/panel"), {{}, size});
        std::set<float> lines;
        for (const DrawList::Vertex& vertex : list.Batches()[0].vertices)
            lines.insert(vertex.position.x);
        return lines;
    };
    const float border = Sprite("ui/kit/panel").Info().border.left;
    EXPECT_THAT(gridLines({400, 300}), testing::ElementsAre(0, border, 400 - border, 400));
    // The height has room for only half of the top and bottom borders. The side borders are halved
    // as well, although the width has plenty of space, so the corners keep their shape.
    EXPECT_THAT(gridLines({400, border}), testing::ElementsAre(0, border / 2, 400 - border / 2, 400));
}

TEST_F(DrawingTest, TheWorldIsSortedByLayerOrderDepthAndAge) {
    Spawn<Camera>().Object().SetLocalPosition({1, 2});
    // With the camera at (1, 2), the world's origin appears 100 pixels left of and 200 below the
    // screen's centre at (300, 480).
    const auto shown = [] { return Screenshot::Take().At(200, 680); };
    SpriteRenderer& red = Square(Red);
    SpriteRenderer& green = Square(Green);
    SpriteRenderer& blue = Square(Blue);
    // All else being equal, the newest sprite is on top. Depth overrides age, order overrides
    // depth and layer overrides order, as the next steps show one at a time.
    EXPECT_EQ(shown(), Blue);
    blue.Object().SetLocalDepth(1);
    EXPECT_EQ(shown(), Green);
    blue.sortingOrder = 1;
    EXPECT_EQ(shown(), Blue);
    red.sortingLayer = SortingLayer::Items;
    EXPECT_EQ(shown(), Red);

    // Below zero as above it.
    red.sortingLayer = green.sortingLayer = blue.sortingLayer = SortingLayer::Background;
    red.sortingOrder = -1;
    green.sortingOrder = 0;
    blue.sortingOrder = -2;
    EXPECT_EQ(shown(), Green);
    green.sortingOrder = -3;
    EXPECT_EQ(shown(), Red);
    red.sortingOrder = green.sortingOrder = blue.sortingOrder = 0;
    red.Object().SetLocalDepth(-0.5f);
    green.Object().SetLocalDepth(0.5f);
    // Negative zero has to sort like zero: behind red at -0.5, and later in front of red at 0.25.
    blue.Object().SetLocalDepth(-0.f);
    EXPECT_EQ(shown(), Red);
    red.Object().SetLocalDepth(0.25f);
    EXPECT_EQ(shown(), Blue);
    // A parent's depth adds to its children's, also when it changes after they were drawn.
    GameObject& back = World::Current().SceneRoot().AddChild("back");
    blue.Object().SetParent(back);
    EXPECT_EQ(shown(), Blue);
    back.SetLocalDepth(1);
    // Blue now stands at depth 1 through its parent, behind green at 0.5 and red at 0.25.
    EXPECT_EQ(shown(), Red);
    back.SetLocalDepth(0);
    EXPECT_EQ(shown(), Blue);

    red.Object().DestroyImmediately();
    blue.SetEnabled(false);
    const Screenshot shot = Screenshot::Take();
    // Only green is left. It spans 100 pixels around (200, 680), so its corner is at (150, 630)
    // and the pixel to the left is outside.
    EXPECT_EQ(shot.At(150, 630), green.color) << "a stretched sprite is solid to its corner";
    EXPECT_NE(shot.At(149, 630), green.color);
    EXPECT_THROW(shot.SavePng(dataDir.Path() / "missing/shot.png"), std::runtime_error);
}

TEST_F(DrawingTest, ARopeWobblesBetweenEndsThatStayInPlace) {
    auto& rope = Spawn<MeshRenderer>();
    rope.sprite = Sprite("world/rig/rope");
    rope.mesh = Mesh::Quad({{-0.05f, 1}, {0.05f, 4.3f}});
    rope.material.effect = MaterialEffect::Wobble;
    rope.material.SetFloat("_Amplitude", 0.09f);
    rope.material.SetFloat("_Frequency", 0.7f);
    RunFrames(7);
    rope.Draw(painter.Within(Affine::From({300, 0}, 0, {100, 100})));

    float widest = 0;
    int atEnds = 0;
    for (const DrawList::Vertex& vertex : list.Batches()[0].vertices) {
        const float sideways = std::abs(vertex.position.x - 300);
        widest = std::max(widest, sideways);
        // The rope runs from 100 to 430 up the screen, which is 530 to 860 counted downwards: 165
        // either side of 695. Only vertices on the two end edges pass this test.
        if (std::abs(vertex.position.y - 695) > 164.99f) {
            EXPECT_NEAR(sideways, 5, 0.01);
            ++atEnds;
        }
    }
    // Half the width is 5 pixels, and the amplitude of 0.09 units adds 9.
    EXPECT_NEAR(widest, 5 + 9, 0.3);
    // The two triangles of an end piece put three vertices on the end edge, so both ends together
    // have six.
    EXPECT_EQ(atEnds, 6);
}

TEST_F(DrawingTest, TheLongestUnusedTexturesMakeRoomButThoseInUseStay) {
    // Video, window, backend and textures are declared in order of dependence, because they are
    // destroyed in reverse.
    const sdl::Video video(sdl::Video::Kind::Offscreen);
    const auto window = sdl::Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "open a window");
    RenderBackend backend(*window, RenderBackend::Sync::Off);
    Textures textures(backend.Native(), 25 << 20); // room for two backdrops
    const Sprite menu("backdrops/menu"), market("backdrops/market"), board("backdrops/board");
    const auto loadedAfter = [&](std::vector<Sprite> frame) {
        list.Reset({600, 960});
        for (const Sprite sprite : frame)
            painter.DrawSliced(sprite, {{}, {600, 960}});
        textures.Prepare(list);
        std::vector<Sprite> loaded{menu, market, board};
        std::erase_if(loaded, [&](Sprite sprite) { return !textures.Get(sprite.Info().texture); });
        return loaded;
    };
    EXPECT_THAT(loadedAfter({board}), testing::ElementsAre(board));
    EXPECT_THAT(loadedAfter({menu}), testing::ElementsAre(menu, board));
    // Board was last used two frames ago and menu one, so board makes way.
    EXPECT_THAT(loadedAfter({market}), testing::ElementsAre(menu, market));
    // One frame needs all three, so the limit is exceeded rather than dropping a texture in use.
    EXPECT_THAT(loadedAfter({board, menu, market}), testing::ElementsAre(menu, market, board));
}

TEST_F(DrawingTest, SpritesGoByNameAndTheirAtlasesStaySmall) {
    const Sprite hub("world/rig/claw-hub");
    EXPECT_EQ(hub.ShortName(), "claw-hub");
    EXPECT_LT(hub.Info().bounds.Center().y, 0) << "it hangs below its pivot";
    // Folder names and prefixes of a sprite's name do not count as sprites.
    for (const char* name : {"", "ui", "ui/kit", "ui/kit/nothing", "nowhere/a", "backdrops/nothing"})
        EXPECT_FALSE(Sprite::Exists(name)) << name;
    EXPECT_THROW(Sprite("ui/kit/nothing"), std::runtime_error);

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::AssetDir() / "atlases"))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    EXPECT_LT(bytes, 25u << 20);
}

} // namespace
} // namespace engine
