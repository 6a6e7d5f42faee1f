/*
 * Walks a mouse's body to and fro along a stretch measured from its root, and settles what a catch
 * or a blast does to it. SetItemData places the root and the target, turns them into `_left` and
 * `_right`, and sets `_canMove`, without which Update does nothing. Update then either counts
 * `_delay` down or calls Walk, which turns to GoBack at an end.
 */
#include "Game/GamePlay/Items/Mice.h"

#include "Game/Manager/IGenLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace Game {
namespace {

std::pair<float, float> LevelSides() {
    // Without a level manager the sides come from two marker objects in the scene.
    if (!ServiceLocator::Instance().Has<IGenLevelManager>())
        return {Ref(Scenes::Find("BoundLeft"))->Position().x, Ref(Scenes::Find("BoundRight"))->Position().x};
    auto& loader = Resolve<IGenLevelManager>();
    return {loader.GetBoundLeft(), loader.GetBoundRight()};
}

} // namespace

void Mouse::OnCreate() {
    ItemBase::OnCreate();
    _delay = Random::Range(0.f, 0.5f);
    Observe({.OnGamePauseState = [this](bool paused) {
        _paused = paused;
        animator->speed = paused ? 0 : 1;
    }});
    target->SetEnabled(false);
}

void Mouse::Update() {
    if (_paused || !_canMove)
        return;
    animator->SetBool(Move, _delay <= 0);
    if (_delay > 0)
        _delay -= Time::Delta();
    else
        Walk();
}

void Mouse::Walk() {
    GameObject& body = mouse->Object();
    // Multiplying by Facing undoes the root's mirroring, so that x grows to the right like `_left`
    // and `_right`; the same factor puts it back below.
    const float x = body.LocalPosition().x * Facing() + speed * _direction * Time::Delta();
    if (x < _left || x > _right)
        GoBack(body);
    // Clamping an overshoot, say 2.03 to a `_right` of 2, lets the next step start inside; from
    // outside, a shorter step could turn the mouse again.
    body.SetLocalPosition({std::clamp(x, _left, _right) * Facing(), body.LocalPosition().y});
}

void Mouse::GoBack(GameObject& body) {
    _direction = -_direction;
    body.SetLocalScale(body.LocalScale() * Vec2(-1, 1));
    _delay = maxDelay;
}

float Mouse::OffsetOf(Vec2 point) const {
    // Divided by the scale's y, because mirroring makes x negative and would flip the sign of the
    // offset.
    return (point.x - Object().Position().x) / Object().Scale().y;
}

void Mouse::SetPositionMove(Vec2 start, Vec2 end) {
    _left = std::min(OffsetOf(start), OffsetOf(end));
    _right = std::max(OffsetOf(start), OffsetOf(end));
}

Vec2 Mouse::HandlePosition(float x, float y) const {
    const auto [left, right] = LevelSides();
    // Clamps only when the sides lie on either side of zero: between -3 and 3, an x of 4 becomes
    // 3, while sides of 0 and 0 leave it at 4.
    return {left < 0 && right > 0 ? std::clamp(x, left, right) : x, y};
}

// The root must be in place already, as its x decides whether to mirror it.
void Mouse::SetTargetPosition(float x, float y) {
    if (x < Object().Position().x)
        Object().SetLocalScale({-1, 1});
    target->Object().SetPosition({x, y});
}

void Mouse::SetItemData(Vec2 origin, const ItemData* data) {
    if (data) {
        speed = data->speed;
        const Vec2 start = origin + data->position;
        const Vec2 end = origin + data->endPoint.value_or(data->position);
        Object().SetPosition(HandlePosition(start.x, start.y));
        SetTargetPosition(HandlePosition(end.x, end.y).x, end.y);
    }
    // Runs for null data too, with the root and target where they stand. Facing is read last,
    // since SetTargetPosition may have just mirrored the root.
    SetPositionMove(Object().Position(), target->Object().Position());
    _direction = Facing();
    _canMove = true;
}

ItemData Mouse::GetItemData(Vec2 origin) const {
    ItemData data = ItemBase::GetItemData(origin);
    data.endPoint = target->Object().Position() - origin;
    data.speed = speed;
    return data;
}

void Mouse::PickUp() {
    ItemBase::PickUp();
    _canMove = false;
    // The body may be caught anywhere on its walk, so it is brought back to the root; were
    // `_canMove` still set, Update would carry it off again.
    mouse->Object().SetLocalPosition({});
}

Vec2 Mouse::GetPosition() const {
    return mouse->Object().Position();
}

SpriteRenderer& Mouse::GetSpriteRenderer() const {
    return *mouse;
}

// Its load comes along, and stays on top of it.
void Mouse::SetSortingOrder(int order) {
    // One difference for all parts keeps their order: a body at 5 with a load at 6, moved to 20,
    // gives 20 and 21.
    const int raise = order - mouse->sortingOrder;
    for (const Ref<SpriteRenderer>& part : mouse->Object().GetAllInChildren<SpriteRenderer>())
        part->sortingOrder += raise;
}

int MouseWithDiamond::GetValue() const {
    return Has(&PersistentGameData::diamondBooster) ? valueWithBooster : value;
}

void MouseWithTnt::Explosive() {
    if (Detonate(explodeRadius))
        ReportExplosion();
}

// Explodes before Mouse::PickUp, while GetPosition still gives the place of the catch.
void MouseWithTnt::PickUp() {
    mouse->SetEnabled(false);
    imgNormal->SetActive(false);
    imgExplosive->SetActive(true);
    Explosive();
    Mouse::PickUp();
}

// Ignores the fuse time it is given and goes off at once.
void MouseWithTnt::ItemExplosive(float) {
    Explosive();
    Vanish();
}

} // namespace Game
