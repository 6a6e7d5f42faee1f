/*
 * Makes one spawnable template for each row of the `Kinds` table. `ItemTemplates` loads the JSON,
 * turns the row found under the tag's name into `Stats`, and stores both in the function that
 * later builds the object. The builders go through `AddItem`, which sets up body, layer, numbers
 * and sounds, and then hang pictures, halo, glint or animator on the result. Sprites and collider
 * sizes come from the code, so a new picture may need a new radius here.
 */
#include "content/level/ItemTemplates.h"

#include "Game/Configs/JsonResource.h"
#include "Game/GamePlay/Items/Items.h"
#include "Game/GamePlay/Items/Mice.h"
#include "content/level/Parts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

/// A row of the table.
struct Stats {
    // `at` throws when a key is missing, so a row must have its value, weight and both sounds. The
    // booster value alone is optional and falls back to the plain value.
    Stats(ItemTag itemTag, const nlohmann::json& row)
        : tag(itemTag), value(row.at("value")), valueWithBooster(row.value("valueWithBooster", value)),
          weight(row.at("weight")), pickupAudio(RequireEnum<AudioFileName>(row.at("pickupAudio"))),
          tookAudio(RequireEnum<AudioFileName>(row.at("tookAudio"))) {}

    ItemTag tag;
    // Must stay declared above `valueWithBooster`, whose initialiser reads it: members are
    // initialised in the order of their declaration.
    int value;
    int valueWithBooster;
    float weight;
    AudioFileName pickupAudio;
    AudioFileName tookAudio;
};

/// `sprite` is within the atlas, and `radius` that of the picture without its margin.
struct Look {
    const char* sprite = nullptr;
    // In world units. The bone and the TNT leave it at 0, since their builders use fixed boxes and
    // don't read it.
    float radius = 0;
};

// Takes a collider that the caller has already added, because its shape differs by kind and it
// need not sit on the root.
template <class Item>
Item& AddItem(GameObject& root, const Stats& stats, Collider& collider) {
    root.Add<Body>();
    root.SetLayer(GamePhysics::ItemLayer());
    // A mouse has its collider on a child, so setting the root's layer alone would not be enough.
    collider.Object().SetLayer(GamePhysics::ItemLayer());
    auto& item = root.Add<Item>();
    item.itemTag = stats.tag;
    item.value = stats.value;
    item.weight = stats.weight;
    item.pickupAudio = stats.pickupAudio;
    item.tookAudio = stats.tookAudio;
    item.itemCollider = collider;
    // Item types without this member skip the assignment at compile time, and the booster value of
    // their row goes unused.
    if constexpr (requires { item.valueWithBooster; })
        item.valueWithBooster = stats.valueWithBooster;
    return item;
}

/// A twinkle now and then, somewhere on the lit side.
void AddGlint(GameObject& parent, float radius) {
    // The radius is in world units and the burst's distances are in pixels. They run from 0.3 to
    // 0.75 of the radius, which keeps the twinkle inside the outline.
    const float pixels = radius * PixelsPerUnit;
    ParticleEffect& effect = parent.AddChild("Glint").Add<ParticleSystem>().effect;
    effect.loops = true;
    effect.bursts = {{.sprite = WorldSprite("items/glint"),
                      .delay = {0, 3},
                      .life = {2.5f, 4},
                      .distance = {pixels * 0.3f, pixels * 0.75f},
                      .direction = {30, 200},
                      .scale = {0.5f + radius, 0.7f + radius},
                      .spin = {90, 140},
                      .growth = {{0, 0}, {0.07f, 1}, {0.17f, 0}}}};
}

/// A halo that shows while the item is on the hook.
void AddHalo(ItemBase& item, float radius, Color color) {
    // Order 48 is above items at rest, which have 0, and below the rope at 50.
    SpriteRenderer& halo = AddPicture(item.Object(), "Halo", "effects/glow", Order::Rope - 2);
    halo.color = color;
    // The fixed 0.5 gives small items a relatively wider halo: a radius of 0.18 gives a scale of
    // 0.932, and 0.53 gives 1.772.
    halo.Object().SetLocalScale(radius * 2.4f + 0.5f);
    halo.Object().SetActive(false);
    item.animPickup.push_back(halo.Object());
}

void BuildGold(GameObject& root, const Stats& stats, Look look) {
    auto& gold = AddItem<Gold>(root, stats, root.Add<CircleCollider>(look.radius));
    gold.sprites = {AddPicture(root, "Nugget", look.sprite)};
    gold.ring = AddPicture(root, "Ring", "items/ring", Order::Claw - 1);
    // The diameter plus a margin of 0.3, so the largest nugget gets a ring scaled to 0.53 * 2 +
    // 0.3 = 1.36.
    gold.ring->Object().SetLocalScale(look.radius * 2 + 0.3f);
    AddHalo(gold, look.radius, Color::Hex(0xffe98a));
    AddGlint(root, look.radius);
}

// Serves item types that have a single `sprite` member and a round collider.
template <class Item>
void BuildRound(GameObject& root, const Stats& stats, Look look) {
    AddItem<Item>(root, stats, root.Add<CircleCollider>(look.radius)).sprite =
        AddPicture(root, "Sprite", look.sprite);
}

void BuildDiamond(GameObject& root, const Stats& stats, Look look) {
    BuildRound<Diamond>(root, stats, look);
    // `BuildRound` returns nothing, so the component it has just added is fetched back from the
    // root.
    AddHalo(*root.Get<Diamond>(), look.radius, Color::Hex(0xc8f6ff));
    AddGlint(root, look.radius);
}

// The box is wide and low, as a circle around the bone would also catch the hook well above and
// below it.
void BuildBone(GameObject& root, const Stats& stats, Look look) {
    AddItem<DogBone>(root, stats, root.Add<BoxCollider>(Vec2(0.62f, 0.24f))).sprite =
        AddPicture(root, "Sprite", look.sprite);
}

void BuildTnt(GameObject& root, const Stats& stats, Look look) {
    auto& tnt = AddItem<Tnt>(root, stats, root.Add<BoxCollider>(Vec2(0.54f, 0.7f)));
    tnt.imgNormal = AddPicture(root, "imgNormal", look.sprite);
    tnt.imgExplosive = AddPicture(root, "imgExplosive", "items/tnt-burst");
    // Both pictures lie on the same spot, so the burst one has to start hidden.
    tnt.imgExplosive->Object().SetActive(false);
}

// Shared by the three mouse builders; those with a load add it to the mouse that this returns.
template <class Kind>
Kind& AddMouse(GameObject& root, const Stats& stats, Look look) {
    SpriteRenderer& body = AddPicture(root, "Body", look.sprite, Order::Item + 2);
    // The circle goes on the body picture rather than the root, so it follows whatever moves the
    // body.
    auto& mouse = AddItem<Kind>(root, stats, body.Object().Add<CircleCollider>(look.radius));
    mouse.mouse = body;
    mouse.target = AddPicture(root, "Target", look.sprite);
    // A cast shadow would neither walk nor turn with it.
    mouse.drawShadow = false;

    std::vector<Sprite> steps;
    for (int i = 0; i < 4; ++i)
        steps.push_back(WorldSprite(fmt::format("mouse/walk-{}", i)));
    // Both clips write the body's sprite. "Idle" is a loop of one frame, which puts the standing
    // picture back after a walk.
    mouse.animator = root.Add<Animator>()
                         .AddState("Idle", Clip::Loop(1).Frames(body, body.sprite, {body.sprite}))
                         .AddState("Walk", Clip::Loop(0.32f).Frames(body, body.sprite, steps))
                         .AddBool(Mouse::Move, false, "Walk", "Idle");
    return mouse;
}

// The load is a child of the body, so it moves and mirrors with it, one order above. `mouse.mouse`
// must be set by then, which `AddMouse` sees to.
GameObject& AddLoad(Mouse& mouse, std::string name, std::string_view sprite) {
    return AddPicture(mouse.mouse->Object(), std::move(name), sprite, mouse.mouse->sortingOrder + 1).Object();
}

void BuildMouse(GameObject& root, const Stats& stats, Look look) {
    AddMouse<Mouse>(root, stats, look);
}

void BuildDiamondMouse(GameObject& root, const Stats& stats, Look look) {
    GameObject& load = AddLoad(AddMouse<MouseWithDiamond>(root, stats, look), "Load", "mouse/load-diamond");
    // The empty "Gem" child only moves the glint's centre from the load's origin onto the stone.
    AddGlint(AddChildAt(load, "Gem", {-0.1f, 0.22f}), 0.12f);
}

/// Turns the barrel back while its mouse is mirrored, so that the letters on it still read.
class Unmirrored final : public Component {
protected:
    // Runs in `LateUpdate`, so a turn made in the same frame's update is already in place. A
    // mirrored parent gets a child scale of -1, and the two signs cancel out.
    void LateUpdate() override { Object().SetLocalScale({Object().Parent()->Scale().x < 0 ? -1 : 1, 1}); }
};

void BuildTntMouse(GameObject& root, const Stats& stats, Look look) {
    auto& mouse = AddMouse<MouseWithTnt>(root, stats, look);
    mouse.imgNormal = AddLoad(mouse, "imgNormal", "mouse/strap");
    // The barrel hangs from the strap, so hiding `imgNormal` hides both. The burst picture hangs
    // from the body and can therefore show without them.
    GameObject& barrel =
        AddPicture(*mouse.imgNormal, "Barrel", "mouse/barrel", mouse.mouse->sortingOrder + 2, {-0.14f, 0.21f})
            .Object();
    barrel.SetLocalRotation(8);
    barrel.Add<Unmirrored>();
    mouse.imgExplosive = AddLoad(mouse, "imgExplosive", "mouse/load-tnt-burst");
    // Without the mouse under it, the wreck sinks into the claw.
    mouse.imgExplosive->SetLocalPosition({0.13f, -0.14f});
    mouse.imgExplosive->SetActive(false);
}

struct Kind {
    ItemTag tag;
    // A plain function pointer keeps the table `constexpr`, and instances of `BuildRound` fit it
    // as well as ordinary functions.
    void (*build)(GameObject&, const Stats&, Look);
    Look look;
};

// A new kind needs a line here and a row in the JSON under the name that `ItemTagToString` gives
// for its tag.
constexpr Kind Kinds[] = {
    {ItemTag::Gold50, BuildGold, {"items/gold50", 0.18f}},
    {ItemTag::Gold100, BuildGold, {"items/gold100", 0.25f}},
    {ItemTag::Gold250, BuildGold, {"items/gold250", 0.36f}},
    {ItemTag::Gold500, BuildGold, {"items/gold500", 0.53f}},
    {ItemTag::Diamond, BuildDiamond, {"items/diamond", 0.18f}},
    {ItemTag::Stone, BuildRound<Stone>, {"items/stone", 0.24f}},
    {ItemTag::Rock, BuildRound<Rock>, {"items/rock", 0.4f}},
    {ItemTag::Skull, BuildRound<Skull>, {"items/skull", 0.24f}},
    {ItemTag::TreasuryBag, BuildRound<TreasuryBag>, {"items/bag", 0.28f}},
    {ItemTag::Bone, BuildBone, {"items/bone"}},
    {ItemTag::Tnt, BuildTnt, {"items/tnt"}},
    {ItemTag::Mouse, BuildMouse, {"mouse/idle", 0.22f}},
    {ItemTag::MouseDiamond, BuildDiamondMouse, {"mouse/idle", 0.25f}},
    {ItemTag::MouseTnt, BuildTntMouse, {"mouse/idle", 0.25f}},
};

} // namespace

ItemPrefabsData ItemTemplates() {
    const nlohmann::json table = LoadJsonResource("Data/Items");
    ItemPrefabsData templates;
    for (const Kind& kind : Kinds) {
        const std::string name = ItemHelper::ItemTagToString(kind.tag);
        // A tag without a row throws here, so a gap in the table shows up when the templates are
        // made and not when an item is spawned.
        const Stats stats(kind.tag, table.at(name));
        // Captured by value, because `stats` ends with this pass of the loop while the function
        // lives on in the template.
        templates.data.push_back(
            {kind.tag, {name, [kind, stats](GameObject& root) { kind.build(root, stats, kind.look); }}});
    }
    return templates;
}

} // namespace content
