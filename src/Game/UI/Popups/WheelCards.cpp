/*
 * Moves prize cards leftwards along a looping strip and reports when the drawn prize has travelled
 * its full way. Each wrap in `NormalCard::Move` goes through `OnWrapped`, where `RewardCard`
 * counts down its rounds; after the last one, its own `Move` counts down the distance.
 */
#include "Game/UI/Popups/WheelCards.h"

#include "engine/scene/GameObject.h"

namespace Game {

void NormalCard::Move(float x) {
    GameObject& card = _rectTransform->Object();
    Vec2 position = card.LocalPosition() - Vec2(x, 0);
    // `_maxX` is added whole, so it must be above 0 for the loop to end. With `_minX` -200 and
    // `_maxX` 1000, a card at -210 overshoots by 10 and lands at 790. A long step may wrap several
    // times.
    for (; position.x <= _minX; position.x += _maxX)
        OnWrapped(_minX - position.x);
    card.SetLocalPosition(position);
}

RewardCard::RewardCard(RectTransform& rectTransform, float minX, float maxX, int round, float distance,
                       Action onDistanceReached)
    : NormalCard(rectTransform, minX, maxX), _roundLeft(round), _distanceLeft(distance),
      _onDistanceReached(std::move(onDistanceReached)) {}

void RewardCard::Move(float x) {
    // Tested before the base move: the move that makes the last wrap counts just its overshoot,
    // not `x` as well.
    if (_roundLeft <= 0)
        _distanceLeft -= x;
    NormalCard::Move(x);
    if (_roundLeft <= 0 && _distanceLeft <= 0)
        Arrive();
}

void RewardCard::Arrive() {
    // The action is emptied before it runs, so a second arrival finds nothing to call.
    if (const Action report = std::exchange(_onDistanceReached, nullptr))
        report();
}

void RewardCard::OnWrapped(float overshoot) {
    // Counting the whole of this move would report the card before the needle is on it.
    if (--_roundLeft == 0)
        _distanceLeft -= overshoot;
}

} // namespace Game
