#pragma once
// The case-file progress screen shown after a match; the front end's menus
// make it (the registry's "CaseFileProgressMenu").

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class CaseFileProgressMenu : public Menu {
public:
  static constexpr const char* kMenuName = "CaseFileProgressMenu";
};

}  // namespace Vesko::UI::MenuSystem
