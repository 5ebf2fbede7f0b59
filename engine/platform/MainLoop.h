#pragma once

namespace engine {

class Engine;

/// Plays in real time, with the window's input, until the window is closed or the application ends.
void runMainLoop(Engine& engine);

} // namespace engine
