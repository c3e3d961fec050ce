#pragma once
// The start-up of the game's own prompts: the tutorials' seen list and the
// rate-the-app flow's state are read by the application root's boot steps.
// Call before the root is created. skipTutorials: every tutorial step counts
// as seen (and is stored so), as for a player who has seen them all.

namespace Vesko {

void InstallPromptBoot(bool skipTutorials = false);

}  // namespace Vesko
