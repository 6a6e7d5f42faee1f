#pragma once

#include "Game/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace Game {

/// A prize card on the wheel's strip.
class ICard {
public:
    virtual ~ICard() = default;

    /// To the left, by `x`.
    virtual void Move(float x) = 0;
};

/// Leaves the strip at its left end and comes back in at the right.
class NormalCard : public ICard {
public:
    NormalCard(RectTransform& rectTransform, float minX, float maxX)
        : _rectTransform(rectTransform), _minX(minX), _maxX(maxX) {}

    void Move(float x) override;

protected:
    /// `overshoot` is how far beyond the left end the move went.
    virtual void OnWrapped(float /*overshoot*/) {}

private:
    Ref<RectTransform> _rectTransform;
    float _minX;
    float _maxX;
};

/// The drawn prize: it reports when it has wrapped `round` times and then gone `distance` further.
class RewardCard final : public NormalCard {
public:
    RewardCard(RectTransform& rectTransform, float minX, float maxX, int round, float distance,
               Action onDistanceReached);

    void Move(float x) override;
    /// Reports now, unless it has already. The steps of a spin may add up to a hair less than the whole.
    void Arrive();

private:
    void OnWrapped(float overshoot) override;

    int _roundLeft;
    float _distanceLeft;
    Action _onDistanceReached;
};

} // namespace Game
