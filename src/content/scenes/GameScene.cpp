/*
 * Assembles the gameplay scene: the level world, the opening circle reveal and the HUD with its
 * plaques, buttons, badges and throw hint. BuildGameScene makes the world first, because the
 * reveal needs its camera and character, and then passes one SceneGamePlay to the helpers, which
 * fill its fields. Taps go through GameUICommand, which holds the buttons and a reference to the
 * scene. Animations are described here as clips and triggers, to be set off by the components that
 * hold them. Children added later lie in front, so the order of the helper calls matters.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Ads/BannerHelper.h"
#include "Game/Manager/AssetsAudio.h"
#include "Game/UI/Effects/Blips.h"
#include "Game/UI/Scenes/SceneGamePlay.h"
#include "Game/UI/Scenes/ThrowHint.h"
#include "Game/UI/Scenes/UICommands.h"
#include "content/Cheats.h"
#include "content/kit/Kit.h"
#include "content/level/LevelWorld.h"
#include "content/scenes/Scenes.h"

namespace content {
namespace {

/// Where the ground line meets the middle of the screen, whatever its shape.
constexpr Vec2 Ground{0.5f, 0.5f + 2.54f / 9.6f};
// Shared by the plaque, the coin burst behind it and the cheat buttons, so moving the corner moves
// them together.
constexpr Spot MoneyCorner{{110, -62}, {204, 104}, Anchor::TopLeft};

void AddMoneyPlaque(SceneGamePlay& scene, GameObject& hud) {
    // The coins spill out from behind the plaque, so that they never hide the count.
    scene.highScoreParticle = AddCelebration(hud, "highScoreParticle", MoneyCorner, 0.8f);
    // The burst has to wait for the scene to start it, not go off as the level opens.
    scene.highScoreParticle->effect.playsOnCreate = false;
    for (Burst& burst : scene.highScoreParticle->effect.bursts)
        burst.direction = {-110, 30};

    const auto [plate, well, slip] = AddPlaque(hud, "money", MoneyCorner);
    Label& money =
        AddCaption(well, "txtCurrentGold", {"", Icon::Money}, Fill({6, 3, 6, 3}), Font::Money.Sized(33));
    scene.txtCurrentGold = money;
    scene.txtTargetGold =
        AddCaption(slip, "txtTargetGold", {"", "ui/icons/trophy"}, Fill({6, 2, 6, 2}), Font::Ink.Sized(25));

    GameObject& label = money.Object();
    // The trigger plays one swell: up to 1.3 times the size in 0.12 seconds, then back to normal
    // at 0.5. It ends at the scale of 1 it began with, so repeated swells don't add up.
    scene.animatorTxtCurrentGold =
        label.Add<Animator>()
            .AddState("rest", {})
            .AddState("swell",
                      Clip::Once(0.5f).Scale(label, {{0, {1, 1}}, {0.12f, {1.3, 1.3}}, {0.5f, {1, 1}}}))
            .AddTrigger(SceneGamePlay::ScaleAnim, "swell");

    // The counter writes its number into the money label and raises onCount, which plays the blip.
    // Both components live on the label's own object, so they share its lifetime.
    AudioCounting& blip = label.Add<AudioCounting>();
    blip.mixer = AssetsAudio::Load().sfxMixer;
    blip.beepSound = AudioClip("audio/count-blip");
    scene.numberCounting = label.Add<NumberCounting>();
    scene.numberCounting->txt = money;
    scene.numberCounting->onCount.Connect(blip, &AudioCounting::Play);
}

void AddTimePlaque(SceneGamePlay& scene, GameObject& hud) {
    const auto [plate, well, slip] = AddPlaque(hud, "clock", {{-134, -62}, {112, 104}, Anchor::TopRight});
    Label& time = AddLabel(well, "txtTime", "", Fill({4, 2, 4, 2}), Font::Light.Sized(34));
    scene.txtTime = time;
    scene.txtLevel = AddLabel(slip, "txtLevel", "", Fill({5, 2, 5, 2}), Font::Ink.Sized(23));

    // The negative margins let the alarm picture reach 13 units past the plate on each side.
    Image& alarm = AddPicture(plate, "alarm", "ui/kit/alarm", Fill({-13, -13, -13, -13}));
    // Both states are made by one function so that they set the same properties. Calm must write
    // alpha 0, white and scale 1, or whatever the alarm last set would stay on the screen. In the
    // alarm state each second starts with full glow and text at 1.3; the text is back to 1 at half
    // a second, while the glow fades until the end.
    const auto beat = [&](Clip clip, float glow, Color color, float scale) {
        return clip.Field(alarm, alarm.color.a, {{0, glow}, {1, 0}})
            .Field(time, time.color, {{0, color}})
            .Scale(time.Object(), {{0, {scale, scale}, Ease::OutCubic}, {0.5f, {1, 1}}});
    };
    scene.animatorTimeBg = plate.Add<Animator>()
                               .AddState("calm", beat(Clip::Once(0), 0, Palette::White, 1))
                               .AddState("alarm", beat(Clip::Loop(1), 1, Color::Hex(0xff7a5c), 1.3f))
                               .AddBool(SceneGamePlay::ShowAnim, true, "calm", "alarm");
}

/// The stock stands on the grass, left of the winch.
void AddDynamiteStock(SceneGamePlay& scene, GameObject& hud) {
    for (int slot = 0; slot < GameConfigs::MaxDynamite; ++slot) {
        // Sticks stand 24 apart from the left edge: slot 0 at x 28, slot 2 at 76. The anchor's
        // height is the ground line, so they stay on the grass on any screen shape.
        const Spot spot{{28 + 24 * slot, 24}, {}, {0, Ground.y}};
        GameObject& stick = AddPicture(hud, "dynamites", "world/items/dynamite", spot).Object();
        stick.SetLocalRotation(-8);
        // Stored in slot order, left to right, so an index in the list is also a place on the
        // grass.
        scene.dynamites.emplace_back(PopIn(stick));
    }
}

/// It pops up beside the miner, and then flies off by `flight`.
template <class Badge>
Badge& AddFlyingBadge(GameObject& hud, std::string name, Vec2 at, Vec2 flight) {
    GameObject& object = AddBox(hud, std::move(name), {at, {}, Ground});
    // Hidden until needed; the clip starts from scale 0, so the badge grows out of nothing when it
    // is shown and played.
    object.SetActive(false);
    Badge& badge = object.Add<Badge>();
    // The positions count from the same Ground anchor as the box. The item badge starts at (-116,
    // 48), drifts up to (-116, 62) by 0.7 seconds and ends at (-180, 184), shrunk to 0.3. It
    // reaches full size at 0.25 and holds it until 0.7, which is the time there is to read it.
    badge.anim = object.Add<ClipPlayer>(
        Clip::Once(1)
            .Move(object, {{0, at}, {0.7f, at + Vec2(0, 14), Ease::InQuad}, {1, at + flight}})
            .Scale(object, {{0, {0, 0}, Ease::OutBack},
                            {0.25f, {1, 1}},
                            {0.7f, {1, 1}, Ease::InQuad},
                            {1, {0.3, 0.3}}}));
    AddGlow(object, {.size = {170, 130}}, Palette::Cream);
    return badge;
}

void AddBadges(SceneGamePlay& scene, GameObject& hud) {
    // One starting point for the three badges; only their flights differ, so they part as they
    // leave.
    constexpr Vec2 At{-116, 48};
    scene.animTookItem = AddFlyingBadge<UIAnimTookItem>(hud, "animTookItem", At, {-64, 136});
    scene.animTookItem->text =
        AddLabel(scene.animTookItem->Object(), "text", "", {.size = {170, 70}}, Font::Money.Sized(50));
    scene.animTookDynamite = AddFlyingBadge<UIAnimTookDynamite>(hud, "animTookDynamite", At, {-110, -24});
    scene.animTookDynamite->img = AddPicture(scene.animTookDynamite->Object(), "img", "ui/boosters/dynamite");
    scene.animStrong = AddFlyingBadge<UIAnimTookStrength>(hud, "animStrong", At, {160, 40});
    scene.animStrong->img = AddPicture(scene.animStrong->Object(), "img", "ui/boosters/strength");
}

Button& AddThrowArea(GameObject& hud) {
    GameObject& area = AddBox(hud, "btnThrowRope");
    // Lowers only the top edge, to about 0.765 of the height, so a tap above the ground line does
    // not count as a throw.
    RectTransform::Of(area).anchorMax.y = Ground.y;
    Button& button = area.Add<Button>();
    button.changesLook = false;
    // Acts as the finger goes down, not when it lifts, because the timing of a throw matters.
    button.clicksOnPress = true;
    return button;
}

Button& AddDynamiteButton(GameObject& hud) {
    GameObject& holder = AddBox(hud, "dynamiteCorner", {{-72, 76}, {}, Anchor::BottomRight});
    // The button sits on this box and its pictures are children, so the icon can pulse without
    // changing the area that takes the press.
    GameObject& area = AddBox(holder, "btnThrowDynamites", {.size = {108, 108}});
    GameObject& plate = AddPicture(area, "btnThrowDynamite", "ui/kit/round-blue", Fill()).Object();
    Pulse(AddPicture(plate, "icon", "ui/icons/dynamite", {{0, 5}, {76, 76}}).Object(), 1.15f, 0.6f);
    Button& button = MakeButton(area);
    button.clicksOnPress = true;
    return button;
}

void AddButtons(SceneGamePlay& scene, GameObject& hud) {
    GameUICommand& command = scene.Object().Add<GameUICommand>();
    command.sceneGamePlay = scene;
    // The throw area comes first because it covers most of the screen; the dynamite button, added
    // after it, lies on top and gets its own taps.
    command.btnThrowRope = {AddThrowArea(hud)};
    scene.btnThrowDynamite = AddDynamiteButton(hud);
    // The scene and the command refer to the same button, so this must follow the line that sets
    // the scene's field.
    command.btnThrowDynamites = {scene.btnThrowDynamite};
    command.btnPause = {
        AddRoundButton(hud, "btnPause", Hue::Blue, "pause", {{-40, -44}, {68, 68}, Anchor::TopRight})};

    Button& moreTime =
        AddRoundButton(hud, "btnMoreTime", Hue::Blue, "video", {{-40, -120}, {68, 68}, Anchor::TopRight});
    // The label takes its number from the config, so it changes along with the setting.
    AddLabel(moreTime.Object(), "txtSeconds", fmt::format("+{}s", GameConfigs::LvMoreTime),
             {{0, -32}, {70, 30}}, Font::Money.Sized(22));
    command.btnMoreTime = {moreTime};
}

void AddThrowHint(GameObject& hud) {
    GameObject& hint = AddBox(hud, "throwHint", {{0, 42}, {}, Anchor::Bottom});
    hint.Add<ThrowHint>();
    GameObject& strip = AddPicture(hint, "strip", "ui/kit/toast", {.size = {500, 64}}).Object();
    AddLabel(strip, "txtHint", MulTextCode::tap_below_to_shoot_the_claw, Fill({22, 8, 22, 8}),
             Font::Light.Sized(27));

    constexpr float Beat = 1.1f;
    Image& ripple = AddPicture(hint, "ripple", "world/effects/shockwave", {{0, 150}, {130, 130}});
    GameObject& hand = AddPicture(hint, "hand", "ui/kit/hand", {{30, 112}, {100, 100}}).Object();
    // The hand is pressed deepest at 0.25 seconds, which is just when the ripple starts to grow.
    // The ripple stays opaque until 0.5 and has faded out at 1.1, the end of the loop, so its jump
    // back to nothing is not seen.
    hint.Add<ClipPlayer>(Clip::Loop(Beat)
                             .Scale(hand, {{0, {1, 1}}, {0.25f, {0.82, 0.82}}, {0.55f, {1, 1}}})
                             .Scale(ripple.Object(), {{0.25f, {0, 0}, Ease::OutCubic}, {Beat, {1, 1}}})
                             .Field(ripple, ripple.color.a, {{0.5f, 1}, {Beat, 0}}));
}

CircleTransition& AddReveal(GameObject& root, const LevelWorld& world) {
    GameObject& canvas = AddCanvas(root, "circleTransition", CanvasOrder::Reveal);
    CircleTransition& reveal = canvas.Add<CircleTransition>();
    reveal.canvas = canvas.Get<Canvas>();
    reveal.canvasRectTransform = RectTransform::Of(canvas);
    reveal.cam = world.camera;
    // A child of the character, so the circle's centre keeps to the miner, slightly off the
    // object's origin, wherever the character stands.
    reveal.target = world.character.Object().AddChild("Spotlight");
    reveal.target->SetLocalPosition({0.4f, 0.55f});
    reveal.blackScreen = AddTint(canvas, "blackScreen", Color::Hex(0x120906), {});
    reveal.blackScreen->material.effect = MaterialEffect::CircleReveal;
    // The black screen also takes the taps meant for the HUD beneath it while it is up.
    reveal.blackScreen->catchesTaps = true;
    // The three lists go together by index: the second step is 0.15, lasts 0.1 and has no delay. A
    // step added to one needs an entry in the others.
    reveal.zoomSteps = {0.17f, 0.15f, 1.1f};
    reveal.zoomDuration = {0.22f, 0.1f, 0.45f};
    reveal.zoomDelay = {0.1f, 0, 0.45f};
    return reveal;
}

} // namespace

void BuildGameScene(GameObject& root) {
    const LevelWorld world = BuildLevelWorld(root);
    root.Add<BannerHelper>().showBanner = false;

    SceneGamePlay& scene = root.Add<SceneGamePlay>();
    scene.uiName = UiName::SceneGamePlay;
    scene.character = world.character;
    scene.background = AddBackdrop(root, "backdrops/level-brown");
    scene.circleTransition = AddReveal(root, world);

    GameObject& hud = AddSceneCanvas(root);
    // Buttons go in before the other HUD parts, which keeps the wide throw area at the back.
    AddButtons(scene, hud);
    AddDynamiteStock(scene, hud);
    AddTimePlaque(scene, hud);
    AddMoneyPlaque(scene, hud);
    AddBadges(scene, hud);
    AddThrowHint(hud);
    AddLevelStats(hud);
    AddCheatButtons(hud, MoneyCorner, {{40, -146}, {60, 60}, Anchor::TopLeft});
}

} // namespace content
