#pragma once

namespace frigano {

// The program's start block: sets up the foundation, runs the program and ends it.
// Returns the process exit code.
int runFrigano(int argc, char **argv);

} // namespace frigano
