/*
 * Shapes the rope's quad to a given length and makes it wobble through two shader values. The
 * length shown may differ from `ropeLength`, which lets a caller draw blended lengths without
 * disturbing the real one.
 */
#include "Game/GamePlay/Rope/RopeRenderer.h"

#include "engine/render/Renderer.h"

namespace Game {

void RopeRenderer::OnCreate() {
    _originRopeLength = ropeLength;
    ApplyNewMeshLength(ropeLength);
}

void RopeRenderer::ApplyNewMeshLength(float newLength) {
    if (newLength < 0)
        return;
    std::vector<Vec2>& vertices = meshFilter->mesh.vertices;
    // Vertices 2 and 3 are the fixed edge; a length of 3 puts 0 and 1 three units below them.
    vertices[0].y = vertices[2].y - newLength;
    vertices[1].y = vertices[3].y - newLength;
    markerBottom->SetLocalPosition(markerTop->LocalPosition() - Vec2(0, newLength));
    bottomPositionChanged.Emit(BottomPosition());
}

void RopeElastic::Jiggle(float intensityNormalized) {
    // Two wobbles at once would overwrite each other's amplitude.
    _wobble.Stop();
    _wobble = StartRoutine(Wobble(elasticDuration * intensityNormalized));
}

Routine RopeElastic::Wobble(float intensity) {
    for (float remaining = elasticDuration * intensity; remaining > 0; co_await NextFrame()) {
        remaining -= Time::Delta();
        const float progress = 1 - remaining / elasticDuration * intensity;
        shaderAmplitude = intensity * maxElasticValue * accelerateMaxValue * progress *
                          std::sin(accelerateMaxSpeed * progress + 1) / AmplitudeDivisions;
        SetWave(shaderAmplitude, shaderFrequency);
    }
    // The last frame can leave some amplitude behind, which would keep the rope bent.
    SetWave(0, 0);
}

void RopeElastic::SetWave(float amplitude, float frequency) {
    ropeRenderer->material.SetFloat("_Amplitude", amplitude);
    ropeRenderer->material.SetFloat("_Frequency", frequency);
}

} // namespace Game
