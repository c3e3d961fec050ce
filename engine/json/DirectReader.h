#pragma once
// Reads JSON text into a member table without building the library's tree:
// whole match states are read often (loading a save, a joiner's state, the
// replay copy) and the tree cost several times the walk itself.
//
// The text is checked whole before anything is read; the walk then sees
// what the tree reader shows it, and fails with the same message at the
// same place. Text it leaves to the tree reader gives false, with the
// object untouched: anything not strict JSON (the tree reader's parse error
// is the message), an object naming a key twice, nesting deeper than it
// keeps.

#include <string_view>

#include "engine/json/Archive.h"

namespace Engine::Json {

bool ReadDirect(std::string_view text, const Options& options, void (*visit)(Archive&, void*), void* object);

}  // namespace Engine::Json
