#pragma once
// Adds the action classes to the JSON type registry, so that histories,
// saves and room messages can name them in "$type". Called once at start-up
// (and by tests) before any action is read; calling it again does nothing.

namespace Vesko::Action {

void RegisterActionTypes();

}  // namespace Vesko::Action
