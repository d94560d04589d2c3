// The time from the creation of the process to the first statement of main,
// measured once by main and shown in the diagnostics report.
//
// The value is -1 until measured and stays -1 where the platform cannot
// tell when the process was created. Safe to read from any thread.
#pragma once

#include <QtGlobal>

// Measures the time since the process was created; main calls it first.
void recordLaunchToMain();
// That time in ns; -1 when unavailable.
qint64 launchToMainNanoseconds();
