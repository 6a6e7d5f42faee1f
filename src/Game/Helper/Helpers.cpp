/*
 * Collects small stateless helpers for opening pages, emptying objects, writing tagged log lines
 * and setting up the screen.
 */
#include "Game/Helper/Helpers.h"

#include "Game/Configs/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

namespace Game {

void GeneralHelper::GoToAppStore() {
    // The address is looked up at each call, so it follows the current settings.
    OpenUrl(Settings::Current().storeUrl);
}

void GeneralHelper::GoToFacebookPage() {
    OpenUrl(Settings::Current().socialUrl);
}

void ObjectHelper::ClearAllChildren(GameObject& parent) {
    // Destruction waits for the end of the frame, so the list can be walked meanwhile.
    for (GameObject& child : parent.Children())
        child.Destroy();
}

// The other log functions come through here, which keeps the prefix in one place.
void DebugSimple::LogCustom(LogLevel level, std::string_view message) {
    engine::Log::Write(level, "mydebug: " + std::string(message));
}

void DebugSimple::Log(std::string_view message) {
    LogCustom(LogLevel::Info, message);
}

void DebugSimple::LogWarning(std::string_view message) {
    LogCustom(LogLevel::Warning, message);
}

void DebugSimple::LogError(std::string_view message) {
    LogCustom(LogLevel::Error, message);
}

void AppDelegate::OnBeforeSceneLoadRuntimeMethod() {
    Screen& screen = Screen::Current();
    screen.neverSleep = true;
    screen.targetFrameRate = 60;
}

} // namespace Game
