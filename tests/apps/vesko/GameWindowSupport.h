#pragma once
// What the tests that run the game in a window share.

#include <stdlib.h>

#include <cstdlib>
#include <string>

namespace Testing {

// The GL drivers keep allocations past exit inside libraries they have
// already unloaded, so the leak checker can neither name nor suppress them.
// The windowed game runs keep every other sanitizer check.
inline void WithoutLeakCheckForTheGlDrivers() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string kept = options ? options : "";
  setenv("ASAN_OPTIONS", ((kept.empty() ? "" : kept + ":") + "detect_leaks=0").c_str(), 1);
}

}  // namespace Testing
