#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

/// Back to front.
enum class SortingLayer { Background, Default, Items, Effects };

/// Something drawn in the world while it is running: by layer, then order, then depth, then age.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Color color;
    Material material;

    /// `world` draws in world units, and is tinted with `color` and the material's tint.
    virtual void Draw(const Painter& world) const = 0;

protected:
    /// The painter for the object's own space, in pixels of the art.
    Painter InArtPixels(const Painter& world) const {
        return world.Within(Object().ToWorld() * Affine{{1 / PixelsPerUnit, 0}, {0, 1 / PixelsPerUnit}});
    }

    void OnEnable() override;
    void OnDisable() override;
};

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite shown = {}) : sprite(shown) {}

    Sprite sprite;

    /// The upright box around it, in the world.
    Rect Bounds() const;
    void Draw(const Painter& world) const override;
};

/// Triangles in local world units. Texture coordinates run from 0 to 1 across the renderer's sprite.
struct Mesh {
    /// Vertices 0 and 1 are the bottom edge (left, right), 2 and 3 the top edge.
    static Mesh Quad(const Rect& rect);

    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

/// With `MaterialEffect::Wobble` the mesh is a `Mesh::Quad`, and the sprite repeats along it from its
/// bottom edge instead of stretching. Both ends stay in place.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    Sprite sprite;

    void Draw(const Painter& world) const override;
};

} // namespace engine
