#pragma once
// One frame's callbacks run one after another; a callback that throws must
// not take the rest of the frame, or the program, with it. The failure is
// logged with what was being run, and the caller goes on.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

// Runs fn; returns false (after an error line "Exception in <what><detail>:
// ...") when it threw. The name is put together only then: this runs for
// every component in every frame.
template <class Fn>
bool CallGuarded(std::string_view what, std::string_view detail, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in " + std::string(what) + std::string(detail) + ": " + e.what());
  } catch (...) {
    Log::Error("Exception in " + std::string(what) + std::string(detail) + ": unknown exception");
  }
  return false;
}

}  // namespace Engine
