#pragma once
// Writes JSON text straight from a member table, without building a tree
// first: whole match states are written often (saves, room messages, the
// replay copy) and the tree cost more than the walk itself.
//
// The text is the tree writer's byte for byte. A walk the text cannot
// follow in order (a node written twice, members added to a node that
// already holds a value) gives nullopt, and the caller writes through the
// tree, which lets the last write win.

#include <optional>
#include <string>

#include "engine/json/Archive.h"

namespace Engine::Json {

std::optional<std::string> WriteDirect(const Options& options, void (*visit)(Archive&, void*), void* object);

}  // namespace Engine::Json
