#pragma once
// Makes the menu factory build the boot screens: the splash and, by the
// application's kind, the title or the companion's title. Headless runs get
// the plain forms that do not wait (a splash of no time, a title that takes
// no input); a window run told to skip the splash plays its steps in no
// time, and one told not to wait at the title gets the plain title that
// passes at once (and skips the splash too).

#include "game/host/EAppType.h"

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

struct BootMenuOptions {
  bool headless = false;
  bool skipSplash = false;
  bool skipTitleWait = false;
  Host::EAppType appType = Host::EAppType::MainBinary;
};

void RegisterBootMenus(UI::MenuSystem::MenuFactory& factory, const BootMenuOptions& options);

}  // namespace Vesko
