#pragma once

#include <array>

namespace content {

/// The scenes in which a developer tries one effect. Each is named after its component.
constexpr std::array TestSceneNames{"SceneTest", "TestAnimation", "TestAudio", "TestAudioTalking",
                                    "TestTextTypingV2"};

/// They start the game's services by themselves, but do not count as a launch.
void RegisterTestScenes();

} // namespace content
