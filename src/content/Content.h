#pragma once

namespace content {

constexpr const char* FirstScene = "SceneLaunch";

/// Registers every scene, template and asset record with the current engine. Nothing is built yet.
void RegisterAll();

} // namespace content
