/*
 * Registers one maker function each for the splash and the title, choosing the variants once, from
 * the options given at registration.
 */
#include "frontend/boot/BootMenus.h"

#include <memory>

#include "frontend/boot/SplashScreen.h"
#include "frontend/boot/TitleScreen.h"
#include "frontend/boot/TitleScreenCompanion.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterBootMenus(UI::MenuSystem::MenuFactory& factory, const BootMenuOptions& options) {
  const char* splash = UI::MenuSystem::SplashScreen::kMenuName;
  const char* title = UI::MenuSystem::TitleScreen::kMenuName;
  // Headless is decided first and returns, so the skip flags and the application's kind have no
  // effect on such a run.
  if (options.headless) {
    factory.Register(splash, [] { return std::make_shared<UI::MenuSystem::SplashScreen>(0.0f); });
    factory.Register(title, [] { return std::make_shared<UI::MenuSystem::TitleScreen>(false); });
    return;
  }
  // Either flag alone gives 0, so skipTitleWait also shortens the splash.
  const float splashScale = options.skipSplash || options.skipTitleWait ? 0.0f : 1.0f;
  factory.Register(splash, [splashScale] { return std::make_shared<SplashScreen>(splashScale); });
  // Tested before the application's kind, so a companion told not to wait gets the plain title
  // too.
  if (options.skipTitleWait)
    factory.Register(title, [] { return std::make_shared<UI::MenuSystem::TitleScreen>(false); });
  else if (options.appType == Host::EAppType::CompanionApp)
    factory.Register(title, [] { return std::make_shared<TitleScreenCompanion>(); });
  else
    factory.Register(title, [] { return std::make_shared<TitleScreen>(); });
}

}  // namespace Vesko
