#pragma once
// The controls' sounds: a button sound's audio name, and playing one
// through the application's audio (the presentation services the shell
// installs), once, without interrupting what plays. Before the shell has
// installed them nothing plays.

#include <string>

#include "game/utils/EButtonSound.h"

namespace Vesko::UI {

// Empty for None.
std::string ButtonSoundName(EButtonSound sound);
// Whether sounds can play now (the shell's audio is installed).
bool CanPlayUISounds();
// Nothing for an empty name or before the audio is installed.
void PlayUISound(const std::string& audioName);

}  // namespace Vesko::UI
