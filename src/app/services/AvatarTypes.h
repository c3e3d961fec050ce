#pragma once
// Adds the avatar provider kinds to the JSON type registry; called once at
// start-up (and by tests) before any provider is read.

namespace Vesko {

void RegisterAvatarTypes();

}  // namespace Vesko
