/*
 * Defines the short-lived effects of the level: blasts, sparks, smoke, dirt and the flying
 * charcoal. Small functions describe single bursts, `Blast` combines them into an explosion, and
 * `Play` puts a list of bursts on an object. `AddEffectTemplates` just stores the templates in
 * `assets`; their build functions do the work later, on the object they are given, and so read
 * `LevelFit::Scale()` at that time.
 */
#include "content/level/EffectTemplates.h"

#include "Game/GamePlay/LevelEffects.h"
#include "Game/GamePlay/LevelFit.h"
#include "content/level/Parts.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Particles.h"

namespace content {
namespace {

/// Holds the colour until `from`, and is gone by the end of the particle's life.
Curve<Color> FadeOut(Color color, float from) {
    // `from` is a share of the particle's life, not seconds: with 0.75, a clod that lives 0.8
    // seconds begins to fade at 0.6. The colour's own alpha is the starting point, so a colour at
    // 0.7 fades from 0.7. Keep `from` below 1, where the last key stands.
    return {{from, color}, {1, color.WithAlpha(0)}};
}

// `speed` is the upper limit and half of it the lower: 820 gives 410 to 820. Sparks have no fade;
// they shrink to a fifth of their size instead.
Burst Sparks(int count, float speed) {
    return {.sprite = WorldSprite("effects/spark"),
            .count = count,
            .life = {0.25f, 0.5f},
            .speed = {speed * 0.5f, speed},
            .gravity = 350,
            .drag = 4,
            .scale = {0.7f, 1.4f},
            .growth = {{0, 1}, {1, 0.2f}}};
}

// The directions form a fan of 220 degrees centred on 90, and the strong gravity pulls the clods
// back down. With a speed of 560 they start at 252 to 560.
Burst Clods(int count, float speed) {
    return {.sprite = WorldSprite("effects/dirt"),
            .count = count,
            .life = {0.45f, 0.8f},
            .distance = {8, 26},
            .direction = {-20, 200},
            .speed = {speed * 0.45f, speed},
            .gravity = 900,
            .drag = 1,
            .scale = {0.5f, 1.2f},
            .spin = {-500, 500},
            .color = FadeOut({}, 0.75f)};
}

// The gravity is negative, the opposite of that of the clods, so dust drifts upwards. It swells
// from 0.4 to 1.2 of its scale while it fades.
Burst Dust(int count, Color color) {
    return {.sprite = WorldSprite("effects/smoke"),
            .count = count,
            .life = {0.45f, 0.75f},
            .distance = {10, 24},
            .speed = {40, 130},
            .gravity = -40,
            .drag = 4,
            .scale = {0.35f, 0.6f},
            .spin = {-60, 60},
            .growth = {{0, 0.4f, Ease::OutCubic}, {1, 1.2f}},
            .color = FadeOut(color, 0.2f)};
}

/// One sprite that swells on the spot to `scale`, and fades.
Burst Swell(std::string_view sprite, float seconds, float scale, Color color, float fadeFrom) {
    // The growth ends at 1, so `scale` is the final size and the sprite starts at a quarter of it:
    // a scale of 4 grows from 1 to 4. No speed or distance is given, which keeps it on the spot.
    return {.sprite = WorldSprite(sprite),
            .life = {seconds},
            .scale = {scale},
            .growth = {{0, 0.25f, Ease::OutCubic}, {1, 1}},
            .color = FadeOut(color, fadeFrom)};
}

/// It covers a radius of one unit.
std::vector<Burst> Blast() {
    // The smoke waits at least 0.08 seconds, so the flash and the first fire come before it. It is
    // also the last to go, at most 0.2 + 1.1 = 1.3 seconds after the start, and so sets the length
    // of the blast.
    const Burst smoke{.sprite = WorldSprite("effects/smoke"),
                      .count = 11,
                      .delay = {0.08f, 0.2f},
                      .life = {0.7f, 1.1f},
                      .distance = {20, 55},
                      .speed = {60, 170},
                      .gravity = -70,
                      .drag = 3.5f,
                      .scale = {0.8f, 1.3f},
                      .spin = {-50, 50},
                      .growth = {{0, 0.5f, Ease::OutCubic}, {1, 1.15f}},
                      .color = FadeOut(Color::Hex(0x6f5d55, 0.9f), 0.3f)};
    // The fire needs no fade, because it shrinks to 0. It is at full size at 35% of its life and
    // starts to turn to the darker orange at 40%, so the colour changes as it dies down. The
    // latest piece is gone after 0.62 seconds.
    const Burst fire{.sprite = WorldSprite("effects/fireball"),
                     .count = 10,
                     .delay = {0, 0.07f},
                     .life = {0.36f, 0.55f},
                     .distance = {5, 30},
                     .speed = {160, 420},
                     .drag = 7,
                     .scale = {0.65f, 1.05f},
                     .spin = {-140, 140},
                     .growth = {{0, 0.4f, Ease::OutCubic}, {0.35f, 1, Ease::InQuad}, {1, 0}},
                     .color = {{0.4f, {}}, {1, Color::Hex(0xd9603a)}}};
    return {Swell("effects/glow", 0.45f, 4, Color::Hex(0xffd873), 0.1f),
            smoke,
            Swell("effects/shockwave", 0.4f, 1.7f, {}, 0.3f),
            Clods(12, 560),
            fire,
            Swell("effects/flash", 0.2f, 1.45f, {}, 0.6f),
            Sparks(14, 820)};
}

/// Effects have no parent, so each takes the level's scale itself.
ParticleSystem& Play(GameObject& root, std::vector<Burst> bursts, float scale = 1) {
    // This replaces any scale the root had. A blast of 0.7 in a level scaled by 1.2 ends up at
    // 0.84.
    root.SetLocalScale(scale * LevelFit::Scale());
    auto& particles = root.Add<ParticleSystem>();
    particles.effect.bursts = std::move(bursts);
    root.Add<AutoDestroyedParticle>().particle = particles;
    return particles;
}

// `tag` and `scale` are captured by value, since the build function runs after this call has
// returned. The tag on `VfxExplosive` is what tells two blasts of the same look apart.
Prefab BlastTemplate(std::string name, ItemTag tag, float scale) {
    return {std::move(name), [tag, scale](GameObject& root) {
                Play(root, Blast(), scale).sortingOrder = 1; // over the dirt of the grab
                root.Add<VfxExplosive>().itemTag = tag;
            }};
}

// The fade takes its end from `piece.duration`, so the duration must be set before the clip is
// made. The piece is opaque until 0.55 and gone at 0.7 seconds; a duration of 0.55 or less would
// put the two keys out of order.
void BuildCharCoal(GameObject& root) {
    root.SetLocalScale(0.8f * LevelFit::Scale());
    auto& picture = root.Add<SpriteRenderer>(WorldSprite("items/charcoal"));
    picture.sortingLayer = SortingLayer::Effects;
    picture.sortingOrder = -1;
    auto& piece = root.Add<FlyingCharCoal>();
    piece.duration = 0.7f;
    root.Add<ClipPlayer>(
        Clip::Once(piece.duration).Field(picture, picture.color.a, {{0.55f, 1}, {piece.duration, 0}}));
}

} // namespace

// Dynamite is the TNT blast at 0.7 of the size, so it covers a radius of 0.7 units instead of 1.
// The glow of the spark effect has a `fadeFrom` of 0 and thus starts to fade at once.
void AddEffectTemplates(AssetsPrefab& assets) {
    assets.tntVfxPrefab = BlastTemplate("TntVfx", ItemTag::TntVfxExplosive, 1);
    assets.dynamiteVfxPrefab = BlastTemplate("DynamiteVfx", ItemTag::DynamiteVfxExplosive, 0.7f);
    assets.flyingCharCoal = {"FlyingCharCoal", BuildCharCoal};
    assets.sparkVfxPrefab = {"SparkVfx", [](GameObject& root) {
                                 Play(root, {Swell("effects/glow", 0.18f, 0.9f, {}, 0), Sparks(8, 380)});
                             }};
    assets.smokeVfxPrefab = {"SmokeVfx",
                             [](GameObject& root) { Play(root, {Dust(2, Color::Hex(0xfff1dc, 0.7f))}); }};
    assets.dirtVfxPrefab = {"DirtVfx", [](GameObject& root) {
                                Play(root, {Dust(6, Color::Hex(0xe6bd8a, 0.8f)), Clods(10, 340)});
                            }};
}

} // namespace content
