// How long a test waits for a process it started to end: the calculator
// after a quit or a signal, a later start run to its end, a scenario of a
// test run in a process of its own, a forked child, a tool (xdotool, a
// mount, gdb, ctest). One time for every such wait, with room for a
// sanitizer build on a busy two-core machine, where an end that takes a
// second on a quiet machine can take most of a minute. A process that ends
// in time costs no more for it. Header-only, no dependencies.
#pragma once

// In milliseconds.
inline constexpr int ProcessEndWaitMs = 120000;
