/*
 * Answers small questions for the front end from the application singleton, the menu factory or
 * the item passed in, and keeps no state of its own. The theme functions and the event check fetch
 * the live object and forward to an overload that takes it as a parameter, so the rule itself can
 * also run on given inputs. Where a singleton is absent, the lookup falls back to a fixed answer.
 */
#include "frontend/UFrontEnd.h"

#include <string_view>

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/time/DateTime.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/UCollections.h"
#include "game/utils/UPlayersBoard.h"
#include "game/utils/UStoredData.h"
#include "progression/VanityController.h"

namespace Vesko::U {

namespace {

// The channel these helpers logged on while they lived with the rules' helpers.
constexpr std::string_view kChannel = "Utils";

}  // namespace

// [SECTION] Themes

std::vector<std::string> GetOwnedThemeIds() {
  const AppController* app = AppController::Instance();
  if (!app || !app->m_DataStore) {
    QztLogger::M::LogError(kChannel, "GetOwnedThemeIds: no content database");
    return {};
  }
  return GetOwnedThemeIds(*app->m_DataStore);
}

std::string GetRandomOwnedThemeId() { return SelectRandom(GetOwnedThemeIds()); }

std::string GetThemeIdForFrontendBackground() { return GetThemeIdForFrontendBackground(GetOwnedThemeIds()); }

// [SECTION] Front end

bool IsDiscordEventRunning() {
  const UI::MenuSystem::MenuFactory* factory = UI::MenuSystem::MenuFactory::Instance();
  if (factory == nullptr) return false;
  return IsDiscordEventRunning(Engine::DateTime::Now(), factory->MenuType());
}

bool IsDiscordEventRunning(const Engine::DateTime& localNow, UI::MenuSystem::MenuFactory::EMenuType menuType) {
  using EMenuType = UI::MenuSystem::MenuFactory::EMenuType;
  if (menuType != EMenuType::Steam && menuType != EMenuType::Mobile) return false;
  // Both ends count: a time equal to start or end is inside, and 6 December 00:00:00 is outside.
  const auto start = Engine::DateTime::FromParts(2024, 11, 28, 0, 0, 0);
  const auto end = Engine::DateTime::FromParts(2024, 12, 5, 23, 59, 59);
  return localNow.Ticks() >= start->Ticks() && localNow.Ticks() <= end->Ticks();
}

bool IsShowingPrivacyPolicyButton() { return true; }

bool IsItemEquipable(const Data::VanityItem* item) {
  // No item counts as equipable. The test comes first because both returns below dereference the
  // pointer.
  if (item == nullptr) return true;
  const AppController* app = AppController::Instance();
  if (app && app->m_VanityController) return !app->m_VanityController->IsLockedByCaseFile(*item);
  // A temporary controller stands in when the application has none.
  return !VanityController().IsLockedByCaseFile(*item);
}

}  // namespace Vesko::U
