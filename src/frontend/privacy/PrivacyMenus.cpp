/*
 * Gives the menu factory one builder for each of the two privacy menu names; a builder makes a new
 * shared menu object whenever it is run.
 */
#include "frontend/privacy/PrivacyMenus.h"

#include <memory>

#include "frontend/privacy/GDPRAgeGate.h"
#include "frontend/privacy/GDPRPrivacyPolicy.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterPrivacyMenus(UI::MenuSystem::MenuFactory& factory) {
  factory.Register(UI::MenuSystem::GDPRAgeGatePopup::kMenuName, [] { return std::make_shared<GDPRAgeGate>(); });
  factory.Register(UI::MenuSystem::GDPRPrivacyPolicyPopup::kMenuName,
                   [] { return std::make_shared<GDPRPrivacyPolicy>(); });
}

}  // namespace Vesko
