#pragma once

namespace Game {

/// Speeds are world units a second, times are seconds.
struct AccelerateSpeed {
    /// A throw eases from the first speed to the second, which is also that of an empty pull.
    float initialSpeed = 15;
    float finalSpeed = 5;
    float accelerationTime = 0.4f;
    /// The last speed of a throw, for display only.
    float debugSpeed = 0;
    /// Of a loaded pull, before it is divided by the weight.
    float pullSpeed = 8;
    float restTime = 0.3f;
    float pullTime = 0.7f;
};

/// How the rope runs.
class IAccelerator {
public:
    virtual ~IAccelerator() = default;

    /// By how much the rope lengthens in the next `dt` seconds.
    virtual float Update(float dt) = 0;
};

class AcceleratorThrow final : public IAccelerator {
public:
    explicit AcceleratorThrow(AccelerateSpeed& speed) : _speed(speed) {}

    float Update(float dt) override { return GetCurrentSpeed(dt) * dt; }
    /// After `dt` more seconds.
    float GetCurrentSpeed(float dt);
    static float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

private:
    AccelerateSpeed& _speed;
    float _elapsed = 0;
};

class AcceleratorConstantPull final : public IAccelerator {
public:
    explicit AcceleratorConstantPull(float speed) : _speed(speed) {}

    float Update(float dt) override { return -_speed * dt; }

private:
    float _speed;
};

/// The miner heaves, and catches his breath at half the speed, in turn.
class AcceleratorHeavyPull final : public IAccelerator {
public:
    AcceleratorHeavyPull(const AccelerateSpeed& speed, float weight) : _speed(speed), _weight(weight) {}

    float Update(float dt) override;

private:
    const AccelerateSpeed& _speed;
    float _weight;
    float _elapsed = 0;
    bool _resting = false;
};

} // namespace Game
