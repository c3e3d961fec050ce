#pragma once
// Told when a room could not be joined because it was made by a device that
// does not allow cross-play while this one does: it only informs, and its
// one button closes it.

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class CrossplayNotAllowedPopup : public Menu {
public:
  static constexpr const char* kMenuName = "CrossplayNotAllowedPopup";

  // The dismiss button: closes the popup through the menu manager.
  void OkPressed();
};

}  // namespace Vesko::UI::MenuSystem
