/*
 * Keeps enabled renderers in a shared list, and draws sprites and meshes through painters derived
 * from the world's. A mesh is drawn as its own triangles or, with the wobble effect, as a rope: a
 * strip of short quads built anew at each draw, shifted sideways by a sine wave. The wave takes
 * its phase from the engine's clock, so no state is kept between draws.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"

#include <algorithm>

namespace engine {
namespace {

/// The wave on a rope, in the rope's own units.
struct Wave {
    /// How fast its crests run down the rope, in waves a second.
    static constexpr double Speed = 2.5;
    /// Over this much of either end the rope comes to rest.
    static constexpr float Calming = 0.6f;
    // Computed just as the curve's last value is, so the shortcut in `OffsetAt` joins the curve
    // without a jump.
    static inline const float WhollyFree = std::sin(Radians(90));

    float amplitude;
    float frequency;
    float length;
    float phase = static_cast<float>(std::fmod(Time::Now() * Speed, 1));

    // The factor is 0 at both ends, which pins them. On a rope 3 long, a point 0.3 from the bottom
    // has a share of 0.5 and swings by sin 45°, about 0.71 of the amplitude. On a rope shorter
    // than 1.2 the two calmed stretches overlap, so no point is wholly free.
    float OffsetAt(float fromBottom) const {
        const float fromTop = length - fromBottom;
        // Most of a rope is away from both ends, where it is wholly free and no sine need be taken.
        const auto freedom = [](float fromEnd) {
            const float share = fromEnd / Calming;
            return share >= 1 ? WhollyFree : std::sin(Radians(90) * share);
        };
        // Subtracting the phase moves the crests away from the top as time passes. The phase is
        // cut to less than one wave while still a double, so a long running time does not coarsen
        // it.
        return amplitude * freedom(fromTop) * freedom(fromBottom) *
               std::sin(Radians(360) * (frequency * fromTop - phase));
    }
};

Vec2 UvIn(const SpriteInfo& sprite, Vec2 share) {
    return sprite.uv.min + sprite.uv.Size() * share;
}

// Reads only vertices 0 to 2 of the quad, and throws if there are fewer; its triangles and texture
// coordinates play no part.
void DrawRope(const Painter& painter, const Mesh& quad, Sprite sprite, const Material& material) {
    constexpr int PiecesPerTile = 2;
    const Vec2 start = quad.vertices.at(0);
    const Vec2 across = quad.vertices.at(1) - start;
    const Vec2 along = quad.vertices.at(2) - start;
    const float width = glm::length(across);
    // A tile keeps the art's proportions. A rope 0.2 wide with art of 20 by 50 pixels has tiles of
    // 0.5 and pieces of 0.25; at a length of 1.1 that makes five pieces, the last 0.1 long and
    // showing the lowest fifth of the art.
    const float tile = width * sprite.Size().y / sprite.Size().x;
    const float piece = tile / PiecesPerTile;
    const Wave wave{material.GetFloat("_Amplitude"), material.GetFloat("_Frequency"), glm::length(along)};
    // With a piece of 0 the loop below would never advance. The negated test stops on NaN too.
    if (!(piece > 0))
        return;

    const auto leftEdge = [&](float at) {
        return start + along * (at / wave.length) + across * (wave.OffsetAt(at) / width);
    };
    // Each piece starts where the one before it ended, so every point of the edge is found once.
    Vec2 low = leftEdge(0);
    // Positions come from the index instead of a running sum, so rounding does not build up along
    // the rope.
    for (int i = 0; static_cast<float>(i) * piece < wave.length; ++i) {
        const float from = static_cast<float>(i) * piece;
        const float to = std::min(static_cast<float>(i + 1) * piece, wave.length);
        const float inTile = static_cast<float>(i % PiecesPerTile) / PiecesPerTile;
        const Vec2 high = leftEdge(to);
        const Vec2 uvLow = UvIn(sprite.Info(), {0, inTile});
        const Vec2 uvHigh = UvIn(sprite.Info(), {1, inTile + (to - from) / tile});
        painter.DrawQuad(sprite.Info().texture, {low, low + across, high + across, high},
                         {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}});
        low = high;
    }
}

// One or two indices left over at the end are ignored; an index outside the vertices or texture
// coordinates throws.
void DrawTriangles(const Painter& painter, const Mesh& mesh, const SpriteInfo& sprite) {
    for (std::size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3) {
        std::array<Vec2, 3> corners, uvs;
        for (std::size_t i = 0; i < 3; ++i) {
            corners[i] = mesh.vertices.at(mesh.triangles[first + i]);
            uvs[i] = UvIn(sprite, mesh.uvs.at(mesh.triangles[first + i]));
        }
        painter.DrawTriangle(sprite.texture, corners, uvs);
    }
}

} // namespace

void Renderer::OnEnable() {
    Singleton<LiveList<Renderer>>().Add(*this);
}

void Renderer::OnDisable() {
    Singleton<LiveList<Renderer>>().Remove(*this);
}

Rect SpriteRenderer::Bounds() const {
    const Rect art = sprite ? sprite.Info().bounds : Rect();
    // The art is in pixels but the object's transform takes world units: 200 pixels become 2 units
    // before the object's own scale.
    return Object().ToWorld().Bounds({art.min / PixelsPerUnit, art.max / PixelsPerUnit});
}

void SpriteRenderer::Draw(const Painter& world) const {
    InArtPixels(world).DrawSprite(sprite);
}

// The vertices go row by row, not round the quad, and `DrawRope` relies on that order. The two
// triangles share the diagonal from bottom right to top left.
Mesh Mesh::Quad(const Rect& rect) {
    return {{rect.min, {rect.max.x, rect.min.y}, {rect.min.x, rect.max.y}, rect.max},
            {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
            {0, 1, 2, 2, 1, 3}};
}

void MeshRenderer::Draw(const Painter& world) const {
    if (!sprite)
        return;
    const Painter local = world.Within(Object().ToWorld());
    if (material.effect == MaterialEffect::Wobble)
        DrawRope(local, mesh, sprite, material);
    else
        DrawTriangles(local, mesh, sprite.Info());
}

} // namespace engine
