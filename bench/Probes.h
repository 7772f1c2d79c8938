#pragma once
// The child processes the benchmarks start: this binary run as `kelmora-bench --probe ...` (main in
// StartupBench.cpp).
#include <string>

const std::string& probeSelf();      // this binary, found before any benchmark ran
int probeWindow(const char* scene);  // WindowBench.cpp
