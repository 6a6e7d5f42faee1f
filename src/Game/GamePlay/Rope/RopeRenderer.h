#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

/// Stretches the rope's quad, and says where its end is.
class RopeRenderer final : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    Ref<GameObject> markerTop;
    Ref<GameObject> markerBottom;
    /// What it is when the component is created is the length at rest.
    float ropeLength = 0;
    Signal<Vec2> bottomPositionChanged;

    Vec2 TopPosition() const { return markerTop->Position(); }
    Vec2 BottomPosition() const { return markerBottom->Position(); }
    float RopeLength() const { return ropeLength; }
    bool IsMinRopeLength() const { return ropeLength <= _originRopeLength; }

    void ResetRopeLength() { ApplyNewMeshLength(ropeLength = _originRopeLength); }
    void AddRopeLength(float added) { ApplyNewMeshLength(ropeLength += added); }
    /// Shows that length, unless it is negative, and leaves `ropeLength` as it is.
    void ApplyNewMeshLength(float newLength);

protected:
    void OnCreate() override;

private:
    float _originRopeLength = 0;
};

/// Makes the rope wobble.
class RopeElastic final : public Component {
public:
    static constexpr float AmplitudeDivisions = 1000;

    Ref<MeshRenderer> ropeRenderer;
    float accelerateMaxValue = 3;
    float accelerateMaxSpeed = 25;
    float elasticDuration = 0.6f;
    float maxElasticValue = 50;
    float shaderFrequency = 0.7f;
    /// The last amplitude that was set.
    float shaderAmplitude = 0;

    /// Starts over if the rope is wobbling already.
    void Jiggle(float intensityNormalized = 1);

private:
    Routine Wobble(float intensity);
    void SetWave(float amplitude, float frequency);

    RoutineHandle _wobble;
};

} // namespace Game
