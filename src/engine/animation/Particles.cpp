/*
 * Creates particles from bursts, ages them, and draws each from a formula of its age. Play fills
 * the list, Advance restarts or drops those whose life is over, and Draw changes nothing. The two
 * components drive their effect in the same way and differ only in how they prepare the painter.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float Pick(Between range) {
    return Random::Cosmetic().Range(range.min, range.max);
}

} // namespace

void ParticleEffect::Play() {
    _particles.clear();
    for (std::size_t burst = 0; burst < bursts.size(); ++burst)
        for (int i = 0; i < bursts[burst].count; ++i)
            _particles.push_back(Spawn(burst));
}

void ParticleEffect::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // The new particle takes the old one's place in the list, which keeps the bursts in
        // drawing order. It draws a fresh delay, so it may stay hidden for a while.
        if (loops && particle.age >= particle.life)
            particle = Spawn(particle.burst);
    }
    // Once the last particle is dropped, IsPlaying turns false.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// A flight is a formula of the particle's age, so it looks the same at any frame rate.
void ParticleEffect::Draw(const Painter& painter) const {
    for (const Particle& particle : _particles) {
        const float age = particle.age;
        // A negative age means that the particle's delay is not over.
        if (age < 0)
            continue;
        const Burst& burst = bursts[particle.burst];
        const float speedLeft = std::exp(-burst.drag * age);
        // The distance flown under drag, as seconds at full starting speed. With a drag of 2 and
        // an age of 1 it is about 0.43, and it never passes 0.5. Without drag the formula would
        // divide by zero, so the age itself serves.
        const float coasted = burst.drag > 0 ? (1 - speedLeft) / burst.drag : age;
        const Vec2 fall{0, -burst.gravity * age};
        // `fall` is the speed gained from gravity; its average over the flight is half of that,
        // hence half the age.
        const Vec2 position = particle.start + particle.velocity * coasted + fall * (age / 2);
        const Vec2 velocity = particle.velocity * speedLeft + fall;
        const float rotation = burst.facesFlight ? Degrees(std::atan2(velocity.y, velocity.x))
                                                 : particle.rotation + particle.spin * age;
        const float lived = age / particle.life;
        painter.Within(Affine::From(position, rotation, Vec2(particle.scale * Sample(burst.growth, lived))))
            .Tinted(Sample(burst.color, lived))
            .DrawSprite(burst.sprite);
    }
}

ParticleEffect::Particle ParticleEffect::Spawn(std::size_t burst) const {
    const Burst& kind = bursts[burst];
    // The x axis of a turned frame is the unit vector for that angle. Start and velocity share it,
    // so a particle flies straight out from the centre.
    const Vec2 direction = Affine::From({}, Pick(kind.direction), {1, 1}).x;
    // The delay is stored as a negative age: a delay of 0.5 makes the particle appear half a
    // second later.
    return {.burst = burst,
            .age = -Pick(kind.delay),
            .life = Pick(kind.life),
            .start = direction * Pick(kind.distance),
            .velocity = direction * Pick(kind.speed),
            .scale = Pick(kind.scale),
            .rotation = Pick(kind.rotation),
            .spin = Pick(kind.spin)};
}

void ParticleSystem::Draw(const Painter& world) const {
    effect.Draw(InArtPixels(world));
}

void ParticleSystem::OnCreate() {
    if (effect.playsOnCreate)
        effect.Play();
}

void ParticleSystem::LateUpdate() {
    effect.Advance(Time::Delta());
}

void ParticleGraphic::Draw(const Painter& painter, const Rect& /*rect*/) const {
    effect.Draw(painter.Tinted(color));
}

void ParticleGraphic::OnCreate() {
    if (effect.playsOnCreate)
        effect.Play();
}

void ParticleGraphic::LateUpdate() {
    effect.Advance(Time::Delta());
}

} // namespace engine
