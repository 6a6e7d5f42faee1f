#pragma once

namespace engine {

class Window;

/// From now on SIGINT, SIGTERM and SIGHUP end the main loop instead of the process.
void CatchQuitSignals();

/// Runs the current engine in real time, with sound, until the window is closed or a signal asks for the
/// end. However it ends, the engine has quit in order.
void RunMainLoop(Window& window);

} // namespace engine
