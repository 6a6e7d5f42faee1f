/*
 * Answers overlap and cast queries over the running colliders, and raises trigger entries in the
 * Triggers phase. Colliders join one shared list when enabled and leave it when disabled; the step
 * and the queries scan that list. Each test works on world-space shapes, drops distant pairs by
 * their enclosing circles, and leaves the rest to Box2D's distance functions.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include <box2d/b2_distance.h>

namespace engine {
namespace {

using Shape = Collider::Shape;

/// Further than anything in a scene is from anything else, and near enough for single precision.
constexpr float LongestCast = 100;

/// A shape as Box2D's distance queries want it: the hull of a few points, and a radius around that.
class Proxy {
public:
    explicit Proxy(const Shape& shape) {
        const Affine place = Affine::From(shape.center, shape.degrees, shape.extents);
        std::ranges::transform(
            std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, _corners.begin(),
            [&](Vec2 corner) { return b2Vec2(place.Point(corner).x, place.Point(corner).y); });
        // Without extents the four corners coincide, so a single point with a radius makes the
        // circle.
        proxy.Set(_corners.data(), shape.extents == Vec2() ? 1 : 4, shape.radius);
    }
    // The proxy points into `_corners`, so a copy would refer to the array of the original.
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    b2DistanceProxy proxy;

private:
    std::array<b2Vec2, 4> _corners;
};

const b2Transform Identity({0, 0}, b2Rot(0));

// The radius of a circle around the centre that holds the shape at any angle: extents of 3 and 4
// with radius 1 reach 6.
float Reach(const Shape& shape) {
    return glm::length(shape.extents) + shape.radius;
}

bool Overlap(const Shape& a, const Shape& b) {
    // Negated rather than written with `>`, so that a NaN distance also counts as apart.
    if (!(glm::distance(a.center, b.center) <= Reach(a) + Reach(b)))
        return false;
    const Proxy first(a);
    const Proxy second(b);
    const b2DistanceInput input{first.proxy, second.proxy, Identity, Identity, true};
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance < 10 * b2_epsilon;
}

/// How far `moving` travels along the unit vector `direction` before it meets `fixed`.
std::optional<float> Cast(const Shape& moving, Vec2 direction, float distance, const Shape& fixed) {
    // The point of the path nearest to the fixed centre; if the reaches do not meet there, they
    // meet nowhere. Casting 10 along x from the origin, a centre at (4, 3) gives 4 and leaves a
    // gap of 3.
    const float along = std::clamp(glm::dot(fixed.center - moving.center, direction), 0.f, distance);
    if (!(glm::distance(moving.center + direction * along, fixed.center) <= Reach(moving) + Reach(fixed)))
        return std::nullopt;
    if (Overlap(moving, fixed)) // a cast misses what it starts inside
        return 0.f;
    const Proxy obstacle(fixed);
    const Proxy mover(moving);
    // Box2D moves the second shape of a cast, so the mover must come second.
    const b2ShapeCastInput input{
        obstacle.proxy, mover.proxy, Identity, Identity, {direction.x * distance, direction.y * distance}};
    b2ShapeCastOutput output{};
    // `lambda` is the fraction of the path covered: 0.25 of 10 is 2.5.
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda * distance) : std::nullopt;
}

bool IsOn(const Collider& collider, Physics::LayerMask layers) {
    return (Physics::MaskOf(collider.Object().Layer()) & layers) != 0;
}

// A name's position is its layer number, so names are only appended.
struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

/// The running colliders, and the step that tells them what they have come to touch.
class Triggers {
public:
    Triggers() {
        Engine::Current().On(Phase::Triggers, [this] { Step(); });
    }

    // In the order of enabling, which events and overlap results follow.
    std::vector<Collider*> colliders;

private:
    struct Entry {
        Ref<Collider> listener;
        Ref<Collider> other;
    };

    // Gathers the entries before it calls any listener, since a listener may change `colliders`
    // and break a loop over it.
    void Step() {
        _entries.clear();
        for (Collider* collider : colliders)
            if (!collider->onTriggerEnter.IsEmpty())
                FindEntries(*collider);
        // An earlier listener may have destroyed or disabled either side, so both are checked just
        // before the call.
        for (const auto& [listener, other] : _entries)
            if (listener && other && listener->IsRunning() && other->IsRunning())
                Guarded([&] { listener->onTriggerEnter.Emit(*other); });
    }

    void FindEntries(Collider& listener) {
        const Shape shape = listener.WorldShape();
        _touchingNow.clear();
        for (Collider* other : colliders) {
            if (other == &listener || !Overlap(shape, other->WorldShape()))
                continue;
            _touchingNow.emplace_back(other);
            // Only what the listener's last test did not find is new; lasting contact raises
            // nothing more.
            if (std::ranges::find(listener._touching, other, &Ref<Collider>::Get) == listener._touching.end())
                _entries.push_back({listener, other});
        }
        listener._touching = _touchingNow;
    }

    std::vector<Entry> _entries;
    std::vector<Ref<Collider>> _touchingNow;
};

Rect Collider::Bounds() const {
    const Shape shape = WorldShape();
    // Only the extents turn; the radius is added afterwards. Extents (2, 1) at 90 degrees with
    // radius 0.5 span 3 by 5.
    const Rect box =
        Affine::From(shape.center, shape.degrees, {1, 1}).Bounds({-shape.extents, shape.extents});
    return {box.min - shape.radius, box.max + shape.radius};
}

void Collider::OnEnable() {
    Singleton<Triggers>().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Singleton<Triggers>().colliders, this);
    // Forgotten, so that contacts count as new once it is enabled again.
    _touching.clear();
}

Shape CircleCollider::WorldShape() const {
    // Uneven scale keeps the circle round by its larger axis: radius 0.5 at scale (2, -3) becomes
    // 1.5.
    const Vec2 scale = glm::abs(Object().Scale());
    return {.center = Object().ToWorld().Point(offset), .radius = radius * std::max(scale.x, scale.y)};
}

// Extents are half the size, and mirroring drops out: size (4, 2) at scale (-1, 3) gives (2, 3).
Shape BoxCollider::WorldShape() const {
    return {.center = Object().ToWorld().Point(offset),
            .extents = glm::abs(size * Object().Scale()) / 2.f,
            .degrees = Object().Rotation()};
}

int Physics::Layer(std::string_view name) {
    auto& names = Singleton<LayerNames>().names;
    // An unknown name lands one past the end, which is the next free number. The limit is checked
    // before the name is added, so a call that throws it leaves the list unchanged.
    const auto layer = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (layer >= std::numeric_limits<LayerMask>::digits)
        throw std::length_error("There are too many physics layers");
    if (layer == names.size())
        names.emplace_back(name);
    return static_cast<int>(layer);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Singleton<Triggers>().colliders)
        if (IsOn(*collider, layers) && Overlap({.center = center, .radius = radius}, collider->WorldShape()))
            found.emplace_back(collider);
    return found;
}

std::vector<Physics::Hit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                              LayerMask layers) {
    const Shape circle{.center = origin, .radius = radius};
    // A zero direction has no unit vector, so it stays zero.
    const Vec2 unit = direction == Vec2() ? direction : glm::normalize(direction);
    std::vector<Hit> hits;
    for (Collider* collider : Singleton<Triggers>().colliders)
        if (IsOn(*collider, layers))
            if (const auto met =
                    Cast(circle, unit, std::clamp(distance, 0.f, LongestCast), collider->WorldShape()))
                hits.push_back({collider, *met});
    // Stable, so that hits at equal distance, such as 0 for all that overlap the start, keep their
    // order in the list.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

} // namespace engine
