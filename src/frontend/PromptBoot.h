#pragma once
// The start-up of the game's own prompts: the tutorials' seen list and the
// rate-the-app flow's state are read by the application root's boot steps.
// Call before the root is created.

namespace Vesko {

void InstallPromptBoot();

}  // namespace Vesko
