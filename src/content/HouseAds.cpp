/*
 * Builds the three looks of the game's built-in ads and registers them as templates under the
 * paths that the ad code in sdk names. Each builder starts with a canvas and a sky that catches
 * taps, then lays pictures and effects over it. The full-screen ad hands its moving parts to a
 * HouseAd component, while the banner and the rectangle share AddViewFrame and hand over just
 * their frame.
 */
#include "content/HouseAds.h"

#include "content/kit/Kit.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "sdk/ads/HouseAd.h"

// The ads have no words, so they need no translation; and their buttons are plain ones, since an ad stands
// outside the game and uses none of its services.
namespace content {
namespace {

using sdk::HouseAd;

// Canvas orders are shared with Overlays.cpp, which uses 200 for the blocking overlay and 250 for
// the fade. At 150 a banner or rectangle lies beneath both, and at 300 the full-screen ad lies
// above both.
constexpr int ViewOrder = 150;
constexpr int FullScreenOrder = 300;
constexpr Color Sky = Color::Hex(0x1f8fe0);
constexpr Color Sunbeam = Color::Hex(0xc9f2ff);

void MakeCanvas(GameObject& root, int order) {
    root.Add<Canvas>(order);
    root.Add<CanvasScaler>();
}

/// Covers `parent`, and keeps taps from what is behind it.
void AddSky(GameObject& parent, Spot rays) {
    Image& sky = AddTint(parent, "sky", Sky);
    sky.catchesTaps = true;
    // The rays are larger than many of the areas they decorate, such as 700 x 700 in a banner, so
    // the sky has to clip them.
    sky.Object().Add<RectMask>();
    AddRays(sky.Object(), rays, Sunbeam);
}

struct Actor {
    const char* skeleton;
    const char* skin;
    const char* animation;
    /// Of the winch, which stands to his left.
    Vec2 at;
    float scale;
    // Passed on to PopIn. The values differ so that the stage fills step by step: 0.15 for the
    // classic miner, 0.3 and 0.45 for the other two, and 0.6 for the heaps in AddStage.
    float entrance;
};

constexpr Actor Cast[] = {
    {"skeletons/char1", "pirate", "miner-wait", {-244, -52}, 0.95f, 0.3f},
    {"skeletons/char3", "panda", "miner-wait", {152, -52}, 0.95f, 0.45f},
    {"skeletons/classic", "default", "happy", {-72, -80}, 1.45f, 0.15f},
};

// The skin and animation names come straight from the table, whereas the miners of the game get
// theirs from IManagerSpine. That keeps an ad working when no game service is installed. The skin
// also names the object.
void AddActor(GameObject& stage, const Actor& actor) {
    GameObject& figure = AddBox(stage, actor.skin, {actor.at});
    figure.SetLocalScale(actor.scale);
    Skeleton& skeleton = PopIn(figure, actor.entrance).Add<SkeletonGraphic>().skeleton;
    // The data must be set first, since the animation is looked up by name in it.
    skeleton.SetData(SkeletonData::Load(actor.skeleton), actor.skin);
    skeleton.SetAnimation(actor.animation, true);
}

void AddStage(GameObject& screen) {
    // The stage is a point without a size, halfway across and 41% up the screen. Offsets in Cast
    // and Heaps count from there, so the group keeps its shape on every screen.
    GameObject& stage = AddBox(screen, "stage", {{}, {}, {0.5f, 0.41f}});
    for (const Actor& actor : Cast)
        AddActor(stage, actor);

    constexpr std::pair<const char*, Vec2> Heaps[] = {{"shop/packs/ruby-4", {-190, -95}},
                                                      {"shop/packs/gold-4", {190, -95}},
                                                      {"shop/packs/gold-6", {0, -125}}};
    for (const auto& [sprite, at] : Heaps)
        PopIn(AddPicture(stage, "heap", sprite, {at, {182, 154}}).Object(), 0.6f);
    AddSparkles(stage, {{0, -40}}, 280, 14);
}

void AddCountdown(HouseAd& ad, GameObject& screen) {
    GameObject& dial =
        AddPicture(screen, "dial", "ui/kit/pill", {{56, -54}, {76, 64}, Anchor::TopLeft}).Object();
    ad.txtCountdown = AddLabel(dial, "txtCountdown", "", Fill(), Font::Money.Sized(42));
    // An empty box serves as the mark and the picture hangs below it, so switching endMark
    // switches the check along with it.
    ad.endMark = AddBox(dial, "endMark");
    AddPicture(*ad.endMark, "check", "ui/glyphs/check");
    ad.btnSkip = AddGlyphPlate(screen, "btnSkip", Hue::Gray, "close", {{-54, -54}, {}, Anchor::TopRight})
                     .Add<Button>();
}

void AddProgress(HouseAd& ad, GameObject& screen) {
    GameObject& bar = AddPicture(screen, "bar", "brand/launch/bar", {{0, 60}, {}, Anchor::Bottom}).Object();
    // The fill starts left of its track, so that its round ends have room even while it is empty.
    GameObject& track = AddBox(bar, "track", Fill({37, 6, 7, 6}));
    // The track begins 37 from the bar's left edge and the fill reaches 30 further left, so the
    // fill starts at 37 - 30 = 7, the same distance that the track keeps on the right.
    ad.progress = RectTransform::Of(
        AddPicture(track, "progress", "brand/launch/bar-fill", Fill({-30, 0, 0, 0})).Object());
    ad.rewardMark = Sway(
        AddPicture(bar, "rewardMark", "ui/icons/gift", {{0, 8}, {84, 84}, Anchor::Right}).Object(), 8, 0.8f);
}

void AddDoneButton(HouseAd& ad, GameObject& screen) {
    // The pulse belongs to the holder and the entrance to the plate inside it, so the two effects
    // never drive the same object. The button goes on the plate, the part that is seen.
    GameObject& holder = Pulse(AddBox(screen, "done", {{0, 142}, {}, Anchor::Bottom}));
    GameObject& plate = AddPicture(holder, "btnDone", "ui/kit/button-green", {.size = {240, 92}}).Object();
    AddPicture(plate, "glyph", "ui/glyphs/check", {{0, 5}, {58, 58}});
    AddCelebration(plate, "celebration", {{0, 50}}, 1.2f);
    ad.btnDone = PopIn(plate).Add<Button>();
}

// Parts are added from back to front: the sky, the title and the stage, then the controls. The
// HouseAd has its fields filled by the three calls at the end, so a new control must be assigned
// in one of them.
void BuildFullScreen(GameObject& root) {
    MakeCanvas(root, FullScreenOrder);
    AddSky(root, {{}, {1500, 1500}, {0.5f, 0.48f}});
    GameObject& title = PopIn(AddBox(root, "title", {{}, {}, {0.5f, 0.76f}}));
    Bob(AddPicture(title, "logo", "brand/logo").Object());
    AddStage(root);

    HouseAd& ad = root.Add<HouseAd>();
    AddCountdown(ad, root);
    AddProgress(ad, root);
    AddDoneButton(ad, root);
}

/// Returns the inside of the view's frame, whose size and place the mediation chooses.
GameObject& AddViewFrame(GameObject& root) {
    MakeCanvas(root, ViewOrder);
    GameObject& frame = AddTint(root, "frame", Palette::Outline, {}).Object();
    root.Add<sdk::HouseAdView>().frame = RectTransform::Of(frame);
    // The inset of 3 on each side leaves a rim of the frame's outline colour visible. The sky goes
    // into this inner box, because in the frame itself it would cover the rim.
    GameObject& inside = AddBox(frame, "inside", Fill({3, 3, 3, 3}));
    AddSky(inside, {.size = {700, 700}});
    return inside;
}

void AddApps(GameObject& row, float size) {
    // Each word is both the object's name and the last part of its sprite path: "bubble-reef"
    // loads shop/apps/bubble-reef. A new app needs a picture of that name.
    for (const char* app : {"bubble-reef", "sleepy-dragon", "comet-courier"})
        AddPicture(row, app, fmt::format("shop/apps/{0}", app), {.size = {size, size}});
}

void BuildBanner(GameObject& root) {
    GameObject& row = AddRow(AddViewFrame(root), "row", Fill(), 8);
    // The logo and three icons take 124 + 3 * 52 = 280 units of width before any gaps, which
    // limits how narrow the banner can be.
    AddPicture(row, "logo", "brand/logo", {.size = {124, 62}});
    AddApps(row, 52);
}

void BuildRect(GameObject& root) {
    GameObject& inside = AddViewFrame(root);
    Bob(AddPicture(inside, "logo", "brand/logo", {{0, 46}, {260, 130}}).Object(), 3);
    // Three icons of 76 use 228 of the row's 280, which leaves 52 for gaps and margins.
    AddApps(AddRow(inside, "row", {{0, -70}, {280, 80}}, 12), 76);
}

} // namespace

void RegisterHouseAds() {
    namespace Paths = sdk::HouseAdTemplates;
    // The factory returns a name with a builder, so registering creates no ad objects.
    Resources::Register(Paths::FullScreen, [] { return Prefab{"HouseAd", BuildFullScreen}; });
    Resources::Register(Paths::Banner, [] { return Prefab{"HouseBanner", BuildBanner}; });
    Resources::Register(Paths::Rect, [] { return Prefab{"HouseRect", BuildRect}; });
}

} // namespace content
