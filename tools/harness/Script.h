#pragma once

#include "tools/harness/Simulation.h"

namespace harness {

/// Carries out one line of a replay script. Throws std::runtime_error for a line that is no command.
void runCommand(Simulation& game, const std::string& line);

} // namespace harness
