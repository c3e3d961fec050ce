#pragma once
// The theme list of the front end, a menu of its own; the front end's work
// fills in the view itself and the JSON of its remote event (wire code 3).

#include <optional>
#include <string>

#include "game/events/payloads/ThemeScrollEvent.h"
#include "ui/menus/Menu.h"

namespace Vesko {

class ThemeSelectionView : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "ThemeSelectionView";
  // The theme list's scroll position mirrored from a companion phone.
  using RemoteEvent = ThemeScrollEvent;

  // As the player's tap on the theme's entry.
  virtual void PickTheme(const std::string& themeId) { m_PickedThemeId = themeId; }
  // The theme picked last while the list was open; none before.
  const std::optional<std::string>& PickedThemeId() const { return m_PickedThemeId; }

private:
  std::optional<std::string> m_PickedThemeId;
};

}  // namespace Vesko
