#pragma once
// Sets (or, given nullptr, unsets) an environment variable for a test and puts it back as it was afterwards.
#include <cstdlib>
#include <string>

struct EnvironmentVariable {
  std::string name, old;
  bool wasSet;
  EnvironmentVariable(const char* n, const char* value) : name(n) {
    const char* v = std::getenv(n);
    wasSet = v != nullptr;
    if (v) old = v;
    if (value) setenv(n, value, 1);
    else unsetenv(n);
  }
  ~EnvironmentVariable() {
    if (wasSet) setenv(name.c_str(), old.c_str(), 1);
    else unsetenv(name.c_str());
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
};
