#pragma once

#include "Game/Prelude.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
} // namespace engine

namespace Game {

/// Opens the game's pages, at the addresses in the settings.
namespace GeneralHelper {

void GoToAppStore();
void GoToFacebookPage();

} // namespace GeneralHelper

namespace MathHelper {

inline glm::vec3 Uniform3(float v) {
    return {v, v, v};
}

inline Vec2 Uniform2(float v) {
    return {v, v};
}

} // namespace MathHelper

namespace ObjectHelper {

/// The children are there until the end of the frame.
void ClearAllChildren(GameObject& parent);

} // namespace ObjectHelper

/// Console lines that are easy to filter for: they begin with "mydebug: ".
namespace DebugSimple {

void LogCustom(LogLevel level, std::string_view message = {});
void Log(std::string_view message = {});
void LogWarning(std::string_view message = {});
void LogError(std::string_view message = {});

} // namespace DebugSimple

namespace AppDelegate {

/// Asks the host for 60 frames a second and a screen that stays on.
void OnBeforeSceneLoadRuntimeMethod();

} // namespace AppDelegate

} // namespace Game
