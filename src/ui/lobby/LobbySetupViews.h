#pragma once
// The companion phone's set-up screens the lobby steps update: the
// username choice and the views that show a player name being edited.

#include <string>

namespace Vesko::UI::Lobby {

class SelectUsernameCompanionAppView {
public:
  virtual ~SelectUsernameCompanionAppView() = default;
  // Whether the platform's username is the one selected to join with.
  virtual void FEEDBACK_SetJoinAsPrimaryButtonState(bool selected) = 0;
};

class IChangeablePlayerName {
public:
  virtual ~IChangeablePlayerName() = default;
  virtual void FEEDBACK_UpdateDisplayedPlayerName(const std::string& newPlayerName) = 0;
};

}  // namespace Vesko::UI::Lobby
