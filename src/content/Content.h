#pragma once

namespace content {

constexpr const char* FirstScene = "SceneLaunch";

/// Registers the game's scenes, templates and asset records with the current engine. Nothing is built yet.
void RegisterAll();

} // namespace content
