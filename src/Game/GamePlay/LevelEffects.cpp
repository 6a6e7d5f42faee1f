/*
 * Runs the level's brief effects: the camera's shake, flying debris and the blast area that sets
 * items off. Each runs on its own once started, through a routine, a tween or Update. All but the
 * shake end by destroying their object.
 */
#include "Game/GamePlay/LevelEffects.h"

#include "Game/GamePlay/DefaultGamePlayControl.h"
#include "Game/GamePlay/Items/IItem.h"
#include "engine/animation/Particles.h"
#include "engine/physics/Collider.h"

namespace Game {

void CameraShaking::OnCreate() {
    ResolveInjection(*this);
    _startPosition = cameraTransform->Position();
    if (const Ref<IInGameReferences> references = _gamePlayManager->References())
        references->SetCameraShaking(this);
}

void CameraShaking::Shake() {
    // Two routines would fight over the camera. The rest position dates from OnCreate, so a
    // restart in mid-shake does not shift it.
    _shake.Stop();
    _shake = StartRoutine(Shaking());
}

Routine CameraShaking::Shaking() {
    for (float remaining = shakeData.duration; remaining > 0; remaining -= Time::Delta()) {
        const Vec2 at = shakeData.frequency * static_cast<float>(Time::Now());
        const Vec2 noise(PerlinNoise(0, at.x), PerlinNoise(0, at.y));
        // Taking 0.5 off centres the noise: a magnitude of 0.2 moves the camera by up to 0.1
        // either way.
        cameraTransform->SetLocalPosition(_startPosition + (noise - 0.5f) * shakeData.magnitude);
        co_await NextFrame();
    }
    cameraTransform->SetLocalPosition(_startPosition);
}

void AutoDestroyedParticle::Update() {
    if (!particle->effect.IsPlaying())
        Object().Destroy();
}

void FlyingCharCoal::StartExplosion() {
    RandomStream& random = Random::Cosmetic();
    const float side = random.Range(0, 2) == 0 ? -1 : 1;
    const Vec2 aim{random.Range(-1.f, 1.f), side * random.Range(0.f, 0.5f)};
    // An aim of almost no length cannot be normalised; the piece then jumps on the spot.
    const Vec2 direction = glm::length(aim) > 0.00001f ? glm::normalize(aim) : Vec2();
    const float force = random.Range(forceRange.x, forceRange.y);
    Object().SetLocalScale(Object().LocalScale() * random.Range(1.f, 2.f));

    constexpr float height = 2;
    _sequence.Kill();
    _sequence = Sequence(*this);
    // The force sets both distance and spin: 2 means two units and two full turns, run side by
    // side.
    _sequence.Append(Tweens::Jump(Object(), direction * force, height, 1, duration).SetEase(Ease::InCubic))
        .Join(Tweens::Rotate(Object(), force * 360, duration))
        .OnComplete([this] { Object().Destroy(); });
}

void ObjExplosive::OnCreate() {
    Object().Get<Collider>()->onTriggerEnter.Connect(*this, &ObjExplosive::OnTriggerEnter);
}

void ObjExplosive::OnEnable() {
    // Moved up to the topmost object, so that the blast no longer hangs on the one it was spawned
    // under.
    if (GameObject& top = Object().Top(); &top != &Object())
        Object().SetParent(top, true);
    Tweens::Scale(Object(), {1, 1}, 0.2f).OnComplete([this] { Object().Destroy(); });
}

void ObjExplosive::OnTriggerEnter(Collider& other) {
    GameObject& body = ItemHelper::GetItemBody(other);
    Log::Info("TNT with {}", body.Name());
    // Bodies without an item are passed over. The item decides what to do with the fuse time;
    // MouseWithTnt ignores it.
    if (const Ref<IItem> item = body.Get<IItem>())
        item->ItemExplosive(DefaultGamePlayControl::FuseTime);
}

} // namespace Game
