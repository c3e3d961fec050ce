#pragma once
// The codes of a match's messages between devices. They travel as numbers:
// never renumber them.

#include <cstdint>

namespace Vesko::Host {

enum class EMatchMessage : std::uint8_t {
  Action = 0,
  ActionHistory = 1,
  DiceRemoteEvent = 2,
  ThemeSelectionRemoveEvent = 3,
  WaitingOnRemoteFeedback = 4,
  LocalGameData = 5,
  Any = 6,
};

}  // namespace Vesko::Host
