#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

/// Each particle draws its own value from this range.
struct Between {
    float min = 0;
    float max = min;
};

/// A number of like particles. Lengths are pixels of the art, in the world as on a canvas.
struct Burst {
    Sprite sprite;
    int count = 1;
    /// Seconds after `Play` at which a particle appears.
    Between delay;
    Between life{1};
    /// How far from the centre it starts, along its direction.
    Between distance;
    /// Degrees anticlockwise from the right.
    Between direction{0, 360};
    Between speed;
    /// Downwards, in pixels per second squared.
    float gravity = 0;
    /// The rate, per second, at which its starting speed dies away.
    float drag = 0;
    Between scale{1};
    Between rotation{0, 360};
    /// Degrees per second.
    Between spin;
    /// Points the sprite's x axis along the flight, instead of `rotation` and `spin`.
    bool facesFlight = false;
    /// Over a particle's life, from 0 to 1.
    Curve<float> growth{{0, 1}};
    Curve<Color> color{{0.6f, {}}, {1, {1, 1, 1, 0}}};
};

/// Bursts, drawn in order, that move and scale with their object.
class ParticleEffect {
public:
    std::vector<Burst> bursts;
    /// Whether its component plays it when created.
    bool playsOnCreate = true;
    /// Each particle starts over when its life ends.
    bool loops = false;

    /// From the beginning.
    void Play();
    void Stop() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }

    void Advance(float seconds);
    /// In pixels of the art.
    void Draw(const Painter& painter) const;

private:
    struct Particle {
        std::size_t burst;
        float age;
        float life;
        Vec2 start;
        Vec2 velocity;
        float scale;
        float rotation;
        float spin;
    };

    Particle Spawn(std::size_t burst) const;

    std::vector<Particle> _particles;
};

/// Particles in the world.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { sortingLayer = SortingLayer::Effects; }

    ParticleEffect effect;

    void Draw(const Painter& world) const override;

protected:
    void OnCreate() override;
    void LateUpdate() override;
};

/// Particles on a canvas, around its object's pivot.
class ParticleGraphic : public Graphic {
public:
    ParticleEffect effect;

    void Draw(const Painter& painter, const Rect& rect) const override;

protected:
    void OnCreate() override;
    void LateUpdate() override;
};

} // namespace engine
