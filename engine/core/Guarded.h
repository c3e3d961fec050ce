#pragma once
// One frame's callbacks run one after another; a callback that throws must
// not take the rest of the frame, or the program, with it. The failure is
// logged with what was being run, and the caller goes on.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace Engine {

// Runs fn; returns false (after an error line "Exception in <what><detail>:
// ...") when it threw. `what` is a string or a callable that makes one: a
// callable is asked only when fn threw, so a name that costs a lookup (a
// component's class name) costs nothing in the frames where nothing throws.
template <class What, class Fn>
bool CallGuarded(What&& what, std::string_view detail, Fn&& fn) {
  auto name = [&what]() -> std::string {
    if constexpr (std::is_invocable_v<What&>) return std::string(what());
    else return std::string(std::string_view(what));
  };
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in " + name() + std::string(detail) + ": " + e.what());
  } catch (...) {
    Log::Error("Exception in " + name() + std::string(detail) + ": unknown exception");
  }
  return false;
}

}  // namespace Engine
