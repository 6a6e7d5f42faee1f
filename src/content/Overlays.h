#pragma once

namespace content {

/// Registers the framework's two full-screen templates: the blocking overlay and the fade.
void RegisterOverlays();

} // namespace content
