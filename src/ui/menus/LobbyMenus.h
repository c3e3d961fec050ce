#pragma once
// The two menus the lobby opens for the local player: picking a seat's
// suspect and token, and editing the player's own profile.

#include <string>

#include "ui/menus/Menu.h"

namespace Vesko::Host {
class ILocalProfile;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class SuspectSelectionMenu : public Menu {
public:
  static constexpr const char* kMenuName = "SuspectSelectionMenu";
  // The seat whose suspect the menu edits.
  virtual void Init(Logic::GameContext* gameContext, const std::string& playerId) = 0;
};

class ProfileMenu : public Menu {
public:
  static constexpr const char* kMenuName = "ProfileMenu";
  virtual void SetGameContext(Logic::GameContext* gameContext) = 0;

  // Whether the player shows a cosmetic beyond the base ones: false exactly
  // when the equipped viri-sheet style, card back and dice all have ids
  // beginning with "Base" (an item the profile does not keep is the base one).
  static bool HasAlternateVanityItemEquipped(const Host::ILocalProfile& profile);
};

}  // namespace Vesko::UI::MenuSystem
