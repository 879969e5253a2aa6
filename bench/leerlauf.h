#pragma once

// The end of the start's benchmark, "start to idle": with the environment variable
// FRIGANO_BENCH_LEERLAUF set, a program that links this file ends when its event loop first
// waits for input after a window was mapped and so painted (the first steps of the loop done,
// the window drawn). It calls frigano_leerlauf() there, where callgrind dumps its counts
// (--dump-before=frigano_leerlauf); with FRIGANO_BENCH_LEERLAUF_BILD=<file> it first draws
// the shown windows into <file>-<n>.png. Without the variables nothing changes.
extern "C" void frigano_leerlauf();
