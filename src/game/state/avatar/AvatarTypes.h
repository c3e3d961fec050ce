#pragma once
// Adds the avatar provider kinds to the JSON type registry; called once at
// start-up (and by tests and tools) before any seat or provider is read.

namespace Vesko {

void RegisterAvatarTypes();

}  // namespace Vesko
