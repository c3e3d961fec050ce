#pragma once
// A broken invariant of the action pipeline (an action run twice, an id or
// the executed flag set twice, a consequence added after the run). Thrown
// with fixed texts and never caught inside the match for this device's own
// actions: such a match cannot be trusted to stay in step with the other
// devices. A received action that breaks one is undone and dropped instead,
// since a peer's message must never end the program.

#include <stdexcept>

namespace Vesko::Action {

class ActionInvariantError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

}  // namespace Vesko::Action
