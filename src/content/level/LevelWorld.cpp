/*
 * Builds the fixed part of a level under one root: camera, miner, platform, rope with claw, and
 * edges. Components are wired to each other as they are made, so the order within a function
 * matters: a part has to exist before another can refer to it. The swinging pivot carries both the
 * rope and the hook, and the rope tells the hook through a signal where its lower end is. The
 * returned references point into the scene and are valid only while its objects live.
 */
#include "content/level/LevelWorld.h"

#include "Game/GamePlay/Character.h"
#include "Game/GamePlay/LevelEffects.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "Game/GamePlay/Rope/RopeController.h"
#include "Game/GamePlay/Rope/RopeRenderer.h"
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/GamePlay/ThrowDynamite.h"
#include "content/Cheats.h"
#include "content/Miners.h"
#include "content/level/Parts.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

// Half the width and height in world units, so the picture spans 6 by 9.6.
constexpr Vec2 HalfScreen{3, 4.8f};
// Offsets measured on the figure need this factor too: its origin ends up 0.3 * 0.75 = 0.225 below
// the axle.
constexpr float MinerScale = 0.75f;
/// Where the miner's origin is, from the winch's axle.
constexpr Vec2 MinerFeet{0, -0.3f * MinerScale};
// Used for both the mesh and `ropeLength`, which have to agree at the start.
constexpr float RestingRope = 0.55f;

Camera& AddCamera(GameObject& root) {
    GameObject& object = root.AddChild("Main Camera");
    auto& shaking = object.Add<CameraShaking>();
    // The shaken object is the camera's own, so the view moves and the scene stays where it is.
    shaking.cameraTransform = object;
    shaking.shakeData = {.duration = 0.4f, .magnitude = 0.3f, .frequency = {28, 21}};
    return object.Add<Camera>();
}

// The scale is on the inner figure only, so whatever else hangs from the character's object keeps
// its own size.
Character& AddMiner(GameObject& root) {
    GameObject& object = AddChildAt(root, "Character", RopePivot);
    GameObject& figure = AddChildAt(object, "minerRenderer", MinerFeet);
    figure.SetLocalScale(MinerScale);
    auto& renderer = figure.Add<MinerRendererMesh>();
    renderer.assetsMiners = &MinerTemplates();
    auto& character = object.Add<Character>();
    character.minerRenderer = renderer;

    // The dynamite is not under the scaled figure, so the hand's offset is scaled here by hand: it
    // comes to (-0.1275, 0.0825) from the axle.
    constexpr Vec2 throwingHand = MinerFeet + Vec2(-0.17f, 0.41f) * MinerScale;
    SpriteRenderer& stick = AddPicture(object, "Dynamite", "items/dynamite", Order::Claw + 2, throwingHand);
    stick.Object().Add<ThrowDynamite>().dynamite = stick;
    return character;
}

/// Both jaws follow `degrees`, which is positive when they close.
Clip JawClip(GameObject& left, GameObject& right, Curve<float> degrees) {
    // The clip lasts until the last key, so the curve must not be empty.
    Clip clip = Clip::Once(degrees.back().time).Rotate(left, degrees);
    // The right jaw mirrors the left: where one turns to 22, the other turns to -22. `degrees` is
    // a parameter by value, so the caller's curve stays as it was.
    for (Key<float>& key : degrees)
        key.value = -key.value;
    return clip.Rotate(right, degrees);
}

Hook& AddClaw(GameObject& pivot) {
    constexpr Vec2 hinge{0, -0.1f};
    constexpr float open = -6;
    constexpr float shut = 22;
    GameObject& object = pivot.AddChild("Hook");
    // Both jaws sit on the same hinge and so turn about one point.
    GameObject& left = AddPicture(object, "Left", "rig/claw-left", Order::Claw, hinge).Object();
    GameObject& right = AddPicture(object, "Right", "rig/claw-right", Order::Claw, hinge).Object();
    AddPicture(object, "Hub", "rig/claw-hub", Order::Claw + 1);

    auto& hook = object.Add<Hook>();
    // Closing starts wide at -30, overshoots to 30 and settles at 22. Opening swings from 22 out
    // to -24 and comes to rest at -6, the angle that "Idle" holds, so there is no jump between the
    // clips.
    hook.hookAnimator =
        object.Add<Animator>()
            .AddState("Idle", JawClip(left, right, {{0, open}, {1, open}}))
            .AddState("Close", JawClip(left, right, {{0, -30}, {0.07f, shut + 8}, {0.16f, shut}}))
            .AddState("Open", JawClip(left, right, {{0, shut}, {0.1f, -24}, {0.26f, open}}))
            .AddTrigger(Hook::Close, "Close")
            .AddTrigger(Hook::Open, "Open");
    hook.hookCollider = object.Add<CircleCollider>(0.16f);
    // Moved down to the jaws: the circle spans -0.11 to -0.43 and so covers the spike at -0.36.
    hook.hookCollider->offset = {0, -0.27f};
    hook.spikePosition = AddChildAt(object, "Spike", {0, -0.36f});
    AddAimingLine(object);
    return hook;
}

void AddRope(GameObject& root) {
    GameObject& pivot = AddChildAt(root, "RopePivot", RopePivot);
    // On the pivot, above rope and hook in the tree, so that one rotation swings both.
    pivot.Add<Rotate>();
    GameObject& object = pivot.AddChild("Rope");
    object.SetLocalDepth(Effects::RopeOffset.depth);

    auto& mesh = object.Add<MeshRenderer>();
    // The quad's top edge is at its origin, so the rope hangs from the axle and can lengthen
    // downwards only.
    mesh.mesh = Mesh::Quad({{-0.045f, -RestingRope}, {0.045f, 0}});
    mesh.sprite = WorldSprite("rig/rope");
    mesh.material.effect = MaterialEffect::Wobble;
    mesh.sortingLayer = Visuals::SortingLayerItem;
    mesh.sortingOrder = Order::Rope;

    auto& rope = object.Add<RopeRenderer>();
    rope.meshFilter = mesh;
    rope.markerTop = object.AddChild("Marker Top");
    rope.markerBottom = object.AddChild("Marker Bottom");
    rope.ropeLength = RestingRope;
    // The hook is a sibling of the rope, not its child, so a longer rope does not carry it along.
    // This connection moves it to the lower end.
    rope.bottomPositionChanged.Connect(AddClaw(pivot), &Hook::SetHookPosition);

    auto& elastic = object.Add<RopeElastic>();
    elastic.ropeRenderer = mesh;
    auto& controller = object.Add<RopeController>();
    controller.ropeRenderer = rope;
    controller.ropeElastic = elastic;
    controller.smokeData = {.minWeightForSmoke = GameConfigs::ItemHeavyWeight, .timeBetweenSmoke = 0.16f};
}

/// The triggers that turn a throw back: just outside the picture, and far thicker than a step of the hook.
void AddEdges(GameObject& root) {
    constexpr float thickness = 3;
    // Comes to (4.6, 6.4). A side box 3 thick then has its inner face at 4.6 - 1.5 = 3.1, just
    // past the half width of 3.
    constexpr Vec2 away = HalfScreen + Vec2(thickness / 2 + 0.1f);
    GameObject& edges = root.AddChild("Edges");
    edges.Add<LevelFit>().widthOnly = true;
    const auto add = [&edges](std::string name, Vec2 position, Vec2 size) {
        GameObject& edge = AddChildAt(edges, std::move(name), position);
        edge.Add<BoxCollider>(size);
        edge.Add<Bound>();
    };
    // Sides and bottom reach to each other's centre lines and overlap in the corners, so a
    // slanting throw finds no gap. No edge is added at the top.
    add("Left", {-away.x, 0}, {thickness, away.y * 2});
    add("Right", {away.x, 0}, {thickness, away.y * 2});
    add("Bottom", {0, -away.y}, {away.x * 2, thickness});

    // As far out as a mouse may walk and still be seen whole. They are not fitted: the level that uses them
    // is.
    constexpr float side = HalfScreen.x - 0.3f;
    // At 2.7 to either side, 0.3 in from the border of the picture.
    AddChildAt(root, "BoundLeft", {-side, 0});
    AddChildAt(root, "BoundRight", {side, 0});
}

} // namespace

LevelWorld BuildLevelWorld(GameObject& root) {
    // Braces evaluate from left to right, so the camera is made before the miner.
    const LevelWorld world{AddCamera(root), AddMiner(root)};
    // Order 49 puts it just behind the rope, and its place works out at (0.1, 2.515), under the
    // miner's feet.
    AddPicture(root, "Platform", "rig/platform", Order::Rope - 1, RopePivot + MinerFeet + Vec2(0.1f, -0.02f));
    AddRope(root);
    AddEdges(root);
    return world;
}

} // namespace content
