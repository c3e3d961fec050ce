#pragma once
// The front end's helpers of the static helper U: the themes of the
// application's content, the community event's window on the menu
// variant, a few switches and whether the case files still lock an item
// (the button sounds are the rules' helpers, game/utils/UButtonSounds.h).

#include <string>
#include <vector>

#include "game/utils/UButtonSounds.h"
#include "ui/menus/MenuFactory.h"

namespace Engine {
class DateTime;
}  // namespace Engine
namespace Vesko::Data {
class VanityItem;
}

namespace Vesko::U {

// [SECTION] Themes

// Every theme of the application's content database (U::GetOwnedThemeIds of
// that database); empty without one (logged).
std::vector<std::string> GetOwnedThemeIds();
std::string GetRandomOwnedThemeId();
// The last played theme when the application still has it, else
// "Harrowmere" (U::GetThemeIdForFrontendBackground of the owned themes).
std::string GetThemeIdForFrontendBackground();

// [SECTION] Front end

// While the community event runs: 28 November 2024 00:00:00 to 5 December
// 2024 23:59:59 local time, on the Steam and Mobile menu variants.
bool IsDiscordEventRunning();
bool IsDiscordEventRunning(const Engine::DateTime& localNow, UI::MenuSystem::MenuFactory::EMenuType menuType);
bool IsShowingPrivacyPolicyButton();
// False only for an item the case-file progression still locks (the
// application's cosmetics controller decides; without one the rules of a
// plain controller apply).
bool IsItemEquipable(const Data::VanityItem* item);

}  // namespace Vesko::U
